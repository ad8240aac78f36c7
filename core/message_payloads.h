// The payloads of the network messages, one record each (core/record.h):
// the fields in the order they lie in the block from its byte 4 on, with
// their widths and the values a receiver accepts. Several types share a
// payload where their layouts are the same (the host's and the joined
// player's version of one message, the blocks of the army list). Which
// message takes which record is the message list's (core/message_list.def).
#pragma once

#include <cstdint>

#include "core/record.h"
#include "state/table.h"

namespace kalvor::msg {

inline constexpr int32_t kI32Max = INT32_MAX;
inline constexpr int32_t kI32Min = INT32_MIN;

// A message with nothing but its type.
struct Empty {
#define KALVOR_RECORD_Empty(F)
    KALVOR_RECORD(Empty, KALVOR_RECORD_Empty)
};

// Settings: the new-game settings, host to all. The two per-machine settings and
// the players' names are not in it.
struct Settings {
#define KALVOR_RECORD_Settings(F) \
    F(RandomProduction, 0, 1, uint8_t) \
    F(InvisibleLandscape, 0, 1, uint8_t) \
    F(AllArmiesVisible, 0, 1, uint8_t) \
    F(OptionalAims, 0, 1, Arr<uint8_t, 1, 8>) \
    F(AiRegionDistribution, 1, 3, uint8_t) \
    F(AiProsperity, 1, 4, uint8_t) \
    F(AiInhabitants, 1, 4, uint8_t) \
    F(AiMood, 1, 4, uint8_t) \
    F(AiCapital, 1, 4, uint8_t) \
    F(OwnInhabitants, 1, 4, uint8_t) \
    F(OwnProsperity, 1, 4, uint8_t) \
    F(OwnMood, 1, 4, uint8_t) \
    F(OwnCapital, 1, 4, uint8_t) \
    F(MapType, 1, 3, uint8_t) \
    F(AiAggressionPlayers, 1, 3, uint8_t) \
    F(AiAggressionAi, 1, 3, uint8_t) \
    F(RelativesFrequency, 1, 4, uint8_t) \
    F(CharactersFrequency, 1, 4, uint8_t) \
    F(InventionsFrequency, 1, 4, uint8_t) \
    F(EconomyFrequency, 1, 4, uint8_t) \
    F(SeaPercent, 5, 70, uint8_t) \
    F(DominantLandscape, 0, 4, uint8_t) \
    F(StartRegionCount, 1, 10, uint8_t) \
    F(Difficulty, 0, 2, uint8_t) \
    F(MapHeight, 153, 230, uint8_t) \
    F(Unused36, 0, 0, Pad<2>) \
    F(MapWidth, 220, 330, uint16_t)
    KALVOR_RECORD(Settings, KALVOR_RECORD_Settings)
};

// ---- The start transfer ------------------------------------------------------
// The generated world, host to all, in this order: the region tables
// (RegionGoods .. RegionFigures), each joined player's number and treasury
// (PlayerStart), the terrain (Terrain), the structure, river and road
// layers (Fortifications .. Roads) and the diplomacy table (Diplomacy);
// each joined player answers with its people (PeopleReply) and the host
// starts everyone at once (GameStart).

// RegionGoods: two of the regions' goods flags (the goods in their order,
// two a message, from gold and cereals in the first type to salt and spice
// in the last).
struct RegionGoodsPair {
#define KALVOR_RECORD_RegionGoodsPair(F) \
    F(First, 0, 1, Arr<uint8_t, 1, 100>) \
    F(Second, 0, 1, Arr<uint8_t, 1, 100>)
    KALVOR_RECORD(RegionGoodsPair, KALVOR_RECORD_RegionGoodsPair)
};
// RegionGoodAndOwners: the last good (train-oil) and every region's owner.
struct RegionGoodAndOwners {
#define KALVOR_RECORD_RegionGoodAndOwners(F) \
    F(TrainOil, 0, 1, Arr<uint8_t, 1, 100>) \
    F(Owner, 0, 52, Arr<uint8_t, 1, 100>)
    KALVOR_RECORD(RegionGoodAndOwners, KALVOR_RECORD_RegionGoodAndOwners)
};
// RegionWallsAndCapitalRows: every region's wall and its capital's row.
struct RegionWallsAndCapitalRows {
#define KALVOR_RECORD_RegionWallsAndCapitalRows(F) \
    F(Wall, 0, 255, Arr<uint8_t, 1, 100>) \
    F(CapitalY, 1, 230, Arr<uint8_t, 1, 100>)
    KALVOR_RECORD(RegionWallsAndCapitalRows, KALVOR_RECORD_RegionWallsAndCapitalRows)
};
// CapitalColumns: every capital's column.
struct CapitalColumns {
#define KALVOR_RECORD_CapitalColumns(F) F(CapitalX, 1, 330, Arr<int16_t, 1, 100>)
    KALVOR_RECORD(CapitalColumns, KALVOR_RECORD_CapitalColumns)
};
// RegionGarrisons: every region's garrison, its low 16 bits.
struct RegionGarrisons {
#define KALVOR_RECORD_RegionGarrisons(F) F(Garrison, 0, 65535, Arr<uint16_t, 1, 100>)
    KALVOR_RECORD(RegionGarrisons, KALVOR_RECORD_RegionGarrisons)
};
// RegionFigures: a region figure of regions 1..50 (the first type and
// every second one after it) or 51..100 (the others): volunteers,
// inhabitants, Christians, Moslems, pagans.
struct RegionFigureHalf {
#define KALVOR_RECORD_RegionFigureHalf(F) F(Value, kI32Min, kI32Max, Arr<int32_t, 1, 50>)
    KALVOR_RECORD(RegionFigureHalf, KALVOR_RECORD_RegionFigureHalf)
};
// PlayerStart: to one joined player: the players' treasuries, its number
// and the host's people.
struct PlayerStart {
#define KALVOR_RECORD_PlayerStart(F) \
    F(Gold, kI32Min, kI32Max, Arr<int32_t, 2, 6>) \
    F(Player, 2, 6, uint8_t) \
    F(HostPeople, 1, 16, uint8_t)
    KALVOR_RECORD(PlayerStart, KALVOR_RECORD_PlayerStart)
};
// Terrain: the terrain, 128 tiles a block in rows from the top, each row
// from the west: block b (type TerrainFirst + b) holds tiles
// 128 b + 1 .. 128 b + 128 of the 75,900; the last block's four places
// after tile (330, 230) carry nothing.
inline constexpr int kTerrainPerBlock = 128;
struct TerrainBlock {
#define KALVOR_RECORD_TerrainBlock(F) F(Code, 0, 300, Arr<uint16_t, 1, kTerrainPerBlock>)
    KALVOR_RECORD(TerrainBlock, KALVOR_RECORD_TerrainBlock)
};
// Fortifications .. Rivers: entries of a structure or river layer, 60 a
// block: the value and the tile of each; the value 100 ends the layer (its
// tile is 0, 0).
inline constexpr int kLayerEntries = 60;
inline constexpr int kLayerEnd = 100;
struct LayerBlock {
#define KALVOR_RECORD_LayerBlock(F) \
    F(Value, 0, kLayerEnd, Arr<uint8_t, 1, kLayerEntries>) \
    F(Column, 0, 330, Arr<int16_t, 1, kLayerEntries>) \
    F(Row, 0, 230, Arr<uint8_t, 1, kLayerEntries>)
    KALVOR_RECORD(LayerBlock, KALVOR_RECORD_LayerBlock)
};
// Roads: road tiles, 80 a block; the column 400 ends the roads (its row
// is 0).
inline constexpr int kRoadEntries = 80;
inline constexpr int kRoadEnd = 400;
struct RoadBlock {
#define KALVOR_RECORD_RoadBlock(F) \
    F(Column, 0, kRoadEnd, Arr<int16_t, 1, kRoadEntries>) \
    F(Row, 0, 230, Arr<uint8_t, 1, kRoadEntries>)
    KALVOR_RECORD(RoadBlock, KALVOR_RECORD_RoadBlock)
};
// Diplomacy: the diplomacy table, four of its columns a block: block k
// (type DiplomacyFirst + k - 1) holds DiplomacyMatrix[a][4 (k - 1) + j],
// a = 1..52 and j = 1..4, a first.
inline constexpr int kDiplomacyColumnsPerBlock = 4;
struct DiplomacyBlock {
#define KALVOR_RECORD_DiplomacyBlock(F) F(Relation, 0, 20, Arr<uint8_t, 1, 52 * kDiplomacyColumnsPerBlock>)
    KALVOR_RECORD(DiplomacyBlock, KALVOR_RECORD_DiplomacyBlock)
};
// PeopleReply: a joined player's people, to the host.
struct PeopleReply {
#define KALVOR_RECORD_PeopleReply(F) \
    F(People, 1, 16, uint8_t) \
    F(Player, 2, 6, uint8_t)
    KALVOR_RECORD(PeopleReply, KALVOR_RECORD_PeopleReply)
};
// GameStart: the start, to all. It carries the people of every player (0 where
// the host knows none) and the number of players the world was made for,
// so that every machine names every human nation alike and counts the
// same players.
struct GameStart {
#define KALVOR_RECORD_GameStart(F) \
    F(People, 0, 16, Arr<uint8_t, 1, 6>) \
    F(Players, 1, 6, uint8_t)
    KALVOR_RECORD(GameStart, KALVOR_RECORD_GameStart)
};

// MonthInhabitants: inhabitants of regions 1..50 and the game speed;
// MonthInhabitantsRest: of 51..100.
struct MonthInhabitants {
#define KALVOR_RECORD_MonthInhabitants(F) \
    F(Inhabitants, kI32Min, kI32Max, Arr<int32_t, 1, 50>) \
    F(GameSpeed, 0, 3, uint8_t)
    KALVOR_RECORD(MonthInhabitants, KALVOR_RECORD_MonthInhabitants)
};
struct MonthInhabitantsRest {
#define KALVOR_RECORD_MonthInhabitantsRest(F) F(Inhabitants, kI32Min, kI32Max, Arr<int32_t, 1, 50>)
    KALVOR_RECORD(MonthInhabitantsRest, KALVOR_RECORD_MonthInhabitantsRest)
};

// ArmyList: the army list, 19 armies a block; army 400 ends the list.
inline constexpr int kArmyListEntries = 19;
inline constexpr int kArmyListEnd = 400;
struct ArmyList {
#define KALVOR_RECORD_ArmyList(F) \
    F(Army, 1, kArmyListEnd, Arr<int16_t, 1, kArmyListEntries>) \
    F(PosX, 1, 330, Arr<int16_t, 1, kArmyListEntries>) \
    F(TargetX, 0, 330, Arr<int16_t, 1, kArmyListEntries>) \
    F(ContactKind, 0, 3, Arr<uint8_t, 1, kArmyListEntries>) \
    F(ForcedMarch, 0, 1, Arr<uint8_t, 1, kArmyListEntries>) \
    F(StrengthIndex, 0, 255, Arr<uint8_t, 1, kArmyListEntries>) \
    F(TargetY, 0, 230, Arr<uint8_t, 1, kArmyListEntries>) \
    F(PosY, 1, 230, Arr<uint8_t, 1, kArmyListEntries>) \
    F(ProgressX, 0, 255, Arr<uint8_t, 1, kArmyListEntries>) \
    F(ProgressY, 0, 255, Arr<uint8_t, 1, kArmyListEntries>)
    KALVOR_RECORD(ArmyList, KALVOR_RECORD_ArmyList)
};

// RegionOwners: the owner of every region.
struct RegionOwners {
#define KALVOR_RECORD_RegionOwners(F) F(Owner, 0, 52, Arr<uint8_t, 1, 100>)
    KALVOR_RECORD(RegionOwners, KALVOR_RECORD_RegionOwners)
};
// RegionProsperity (and StartRegionProsperity): the prosperity of every region.
struct RegionProsperities {
#define KALVOR_RECORD_RegionProsperities(F) F(Prosperity, -32768, 32767, Arr<int16_t, 1, 100>)
    KALVOR_RECORD(RegionProsperities, KALVOR_RECORD_RegionProsperities)
};

// RegionProsperity, the monthly chain's last message: the prosperity of
// every region, then, in the bytes the prosperity leaves free, the host's
// shared state as it stood when it posted the chain, hashed table by table
// (state/state_schema.h, SharedTableHashes; tables past the last place are
// folded into it). All zero: no hashes came.
inline constexpr int kMonthTableHashes = 14;
struct MonthProsperity {
#define KALVOR_RECORD_MonthProsperity(F) \
    F(Prosperity, -32768, 32767, Arr<int16_t, 1, 100>) \
    F(TableHash, 0, UINT32_MAX, Arr<uint32_t, 1, kMonthTableHashes>)
    KALVOR_RECORD(MonthProsperity, KALVOR_RECORD_MonthProsperity)
};

// HostRelations, JoinedRelations (and HostOwnRelations, JoinedOwnRelations):
// nation n's relations, DiplomacyMatrix[i][n].
struct Relations {
#define KALVOR_RECORD_Relations(F) \
    F(Relation, 0, 20, Arr<uint8_t, 1, 52>) \
    F(Nation, 1, 52, uint8_t)
    KALVOR_RECORD(Relations, KALVOR_RECORD_Relations)
};

// FortressTile: a fortress tile's garrison and its region's volunteers.
struct FortressTile {
#define KALVOR_RECORD_FortressTile(F) \
    F(Volunteers, kI32Min, kI32Max, int32_t) \
    F(Garrison, 0, 255, uint8_t) \
    F(Unused9, 0, 0, Pad<1>) \
    F(TileX, 1, 330, int16_t) \
    F(TileY, 1, 230, uint8_t)
    KALVOR_RECORD(FortressTile, KALVOR_RECORD_FortressTile)
};
// CapitalPeople: the mood and confessions of a capital's region.
struct CapitalPeople {
#define KALVOR_RECORD_CapitalPeople(F) \
    F(Mood, 0, 65535, int32_t) \
    F(Christians, kI32Min, kI32Max, int32_t) \
    F(Moslems, kI32Min, kI32Max, int32_t) \
    F(Pagans, kI32Min, kI32Max, int32_t) \
    F(Region, 1, 100, uint8_t)
    KALVOR_RECORD(CapitalPeople, KALVOR_RECORD_CapitalPeople)
};
// CapitalForces: the volunteers, wall and garrison of a capital's region.
struct CapitalForces {
#define KALVOR_RECORD_CapitalForces(F) \
    F(Volunteers, kI32Min, kI32Max, int32_t) \
    F(Wall, 0, 255, uint8_t) \
    F(Unused9, 0, 0, Pad<3>) \
    F(Garrison, kI32Min, kI32Max, int32_t) \
    F(Region, 1, 100, uint8_t)
    KALVOR_RECORD(CapitalForces, KALVOR_RECORD_CapitalForces)
};

// NewArmy: a newly raised army.
struct NewArmy {
#define KALVOR_RECORD_NewArmy(F) \
    F(Size, 0, 65535, uint16_t) \
    F(Nation, 1, 52, uint8_t) \
    F(Kind, 1, 16, uint8_t) \
    F(Army, 1, 375, int16_t)
    KALVOR_RECORD(NewArmy, KALVOR_RECORD_NewArmy)
};

// ArmyDetails: the details of one army, the host's answer to ArmySelected.
// Byte 9 holds the
// army's number as far as a byte holds it; the whole number follows the
// defined fields, so that a joined player's own armies (256..375) can be
// named.
struct ArmyDetails {
#define KALVOR_RECORD_ArmyDetails(F) \
    F(Condition, 0, 255, uint8_t) \
    F(RestCount, 0, 255, uint8_t) \
    F(Exhaustion, 0, 255, uint8_t) \
    F(AtHome, 0, 1, uint8_t) \
    F(HomeRegion, 0, 100, uint8_t) \
    F(ArmyLow, 0, 255, uint8_t) \
    F(Size, -32768, 32767, int16_t) \
    F(Motivation, -32768, 32767, int16_t) \
    F(Experience, -32768, 32767, int16_t) \
    F(Supply, 0, 65535, uint16_t) \
    F(Army, 1, 375, int16_t)
    KALVOR_RECORD(ArmyDetails, KALVOR_RECORD_ArmyDetails)
};

// HostTileInstallations, JoinedTileInstallations: the installations of one tile.
struct TileInstallations {
#define KALVOR_RECORD_TileInstallations(F) \
    F(Fortification, 0, 8, uint8_t) \
    F(AgrarianDepot, 0, 4, uint8_t) \
    F(ObservationPost, 0, 6, uint8_t) \
    F(Settlement, 0, 8, uint8_t) \
    F(TileX, 1, 330, int16_t) \
    F(TileY, 1, 230, uint8_t)
    KALVOR_RECORD(TileInstallations, KALVOR_RECORD_TileInstallations)
};

// HostCapitalBuilding, JoinedCapitalBuilding: a building ordered in a
// capital: the square's new code, the region, the anchor square; then the
// building's type, which a receiver needs to lay out the whole site.
struct CapitalBuilding {
#define KALVOR_RECORD_CapitalBuilding(F) \
    F(GridCode, 0, 35, uint8_t) \
    F(Region, 1, 100, uint8_t) \
    F(Column, 1, 12, uint8_t) \
    F(Row, 1, 12, uint8_t) \
    F(Building, 1, 15, uint8_t)
    KALVOR_RECORD(CapitalBuilding, KALVOR_RECORD_CapitalBuilding)
};

// RandomEvent, RealmEvent: a random event: its kind and its region or good.
struct NationEvent {
#define KALVOR_RECORD_NationEvent(F) \
    F(Kind, 0, 255, uint8_t) \
    F(Arg, 0, 255, uint8_t)
    KALVOR_RECORD(NationEvent, KALVOR_RECORD_NationEvent)
};

// HostEndNews, JoinedEndNews: another player's warning and end.
struct EndNews {
#define KALVOR_RECORD_EndNews(F) \
    F(WarningCode, 0, 255, uint8_t) \
    F(EndCode, 0, 255, uint8_t) \
    F(Player, 1, 6, uint8_t)
    KALVOR_RECORD(EndNews, KALVOR_RECORD_EndNews)
};

// HostPersonNews, JoinedPersonNews: a person who entered the service of
// `Player` (kind 1) or died in it (kind 2); nobody else can enlist him.
namespace person_news {
inline constexpr uint8_t kEnlisted = 1, kLost = 2;
}
struct PersonNews {
#define KALVOR_RECORD_PersonNews(F) \
    F(Person, 1, 94, uint8_t) \
    F(Kind, 1, 2, uint8_t) \
    F(Player, 1, 6, uint8_t)
    KALVOR_RECORD(PersonNews, KALVOR_RECORD_PersonNews)
};

// FortressRequest: a joined player asks for the volunteers and garrison of
// the fortress tile its fortress window shows.
struct FortressRequest {
#define KALVOR_RECORD_FortressRequest(F) \
    F(TileX, 1, 330, int16_t) \
    F(TileY, 1, 230, uint8_t)
    KALVOR_RECORD(FortressRequest, KALVOR_RECORD_FortressRequest)
};
// CapitalPeopleRequest, CapitalForcesRequest: a joined player asks for the
// people or the forces of the capital its capital window shows.
struct CapitalRequest {
#define KALVOR_RECORD_CapitalRequest(F) F(Region, 1, 100, uint8_t)
    KALVOR_RECORD(CapitalRequest, KALVOR_RECORD_CapitalRequest)
};

// RegionUpload: a joined player's region, once a year.
struct RegionUpload {
#define KALVOR_RECORD_RegionUpload(F) \
    F(Inhabitants, kI32Min, kI32Max, int32_t) \
    F(Moslems, kI32Min, kI32Max, int32_t) \
    F(Christians, kI32Min, kI32Max, int32_t) \
    F(Pagans, kI32Min, kI32Max, int32_t) \
    F(Volunteers, kI32Min, kI32Max, int32_t) \
    F(Prosperity, -32768, 32767, int16_t) \
    F(Mood, -32768, 32767, int16_t) \
    F(Region, 1, 100, uint8_t)
    KALVOR_RECORD(RegionUpload, KALVOR_RECORD_RegionUpload)
};

// ArmySelected: a joined player selected an army and asks for its details.
struct ArmySelected {
#define KALVOR_RECORD_ArmySelected(F) F(Army, 1, 375, int16_t)
    KALVOR_RECORD(ArmySelected, KALVOR_RECORD_ArmySelected)
};

// NationUpload: a joined player's troop values, armies and relations, once a year.
struct NationUpload {
#define KALVOR_RECORD_NationUpload(F) \
    F(FieldPower, 0, 255, Arr<uint8_t, 1, 10>) \
    F(SiegePower, 0, 255, Arr<uint8_t, 1, 10>) \
    F(Speed, 0, 255, Arr<uint8_t, 1, 16>) \
    F(DeviceFieldPower, 0, 65535, Arr<uint16_t, 1, 6>) \
    F(DeviceSiegePower, 0, 65535, Arr<uint16_t, 1, 6>) \
    F(Motivation, 0, 65535, Arr<uint16_t, 1, 20>) \
    F(Experience, 0, 65535, Arr<uint16_t, 1, 20>) \
    F(Guidance, kI32Min, kI32Max, int32_t) \
    F(ArmyExperience, kI32Min, kI32Max, int32_t) \
    F(Relation, 0, 20, Arr<uint8_t, 1, 52>) \
    F(Player, 2, 6, uint8_t)
    KALVOR_RECORD(NationUpload, KALVOR_RECORD_NationUpload)
};

// ArmyOrder: a joined player's army order.
struct ArmyOrder {
#define KALVOR_RECORD_ArmyOrder(F) \
    F(TargetY, 1, 230, uint8_t) \
    F(ForcedMarch, 0, 1, uint8_t) \
    F(TargetX, 1, 330, int16_t) \
    F(Army, 256, 375, int16_t)
    KALVOR_RECORD(ArmyOrder, KALVOR_RECORD_ArmyOrder)
};

// ArmyRemoved: an army removed on the host, with the reason (1 battle or
// siege, 2 the yearly turn, 3 worn out).
struct ArmyRemoved {
#define KALVOR_RECORD_ArmyRemoved(F) \
    F(Army, 1, 375, int16_t) \
    F(Reason, 1, 3, uint8_t)
    KALVOR_RECORD(ArmyRemoved, KALVOR_RECORD_ArmyRemoved)
};

// TileTaken: a tile taken by army `Army`; FortChanged: the same with a
// fortification changed to `FortValue`.
struct TileTaken {
#define KALVOR_RECORD_TileTaken(F) \
    F(Motivation, 0, 65535, uint16_t) \
    F(Experience, 0, 65535, uint16_t) \
    F(Army, 1, 375, int16_t) \
    F(TileX, 1, 330, int16_t) \
    F(TileY, 1, 230, uint8_t)
    KALVOR_RECORD(TileTaken, KALVOR_RECORD_TileTaken)
};
struct FortChanged {
#define KALVOR_RECORD_FortChanged(F) \
    F(Motivation, 0, 65535, uint16_t) \
    F(Experience, 0, 65535, uint16_t) \
    F(Army, 1, 375, int16_t) \
    F(TileX, 1, 330, int16_t) \
    F(TileY, 1, 230, uint8_t) \
    F(FortValue, 0, 8, uint8_t)
    KALVOR_RECORD(FortChanged, KALVOR_RECORD_FortChanged)
};

// RaisedArmy: an army a joined player raised.
struct RaisedArmy {
#define KALVOR_RECORD_RaisedArmy(F) \
    F(Size, 0, 65535, uint16_t) \
    F(Motivation, 0, 65535, uint16_t) \
    F(Experience, 0, 65535, uint16_t) \
    F(PosX, 1, 330, int16_t) \
    F(PosY, 1, 230, uint8_t) \
    F(Kind, 1, 16, uint8_t) \
    F(Owner, 47, 52, uint8_t) \
    F(HomeRegion, 1, 100, uint8_t) \
    F(Army, 256, 375, int16_t)
    KALVOR_RECORD(RaisedArmy, KALVOR_RECORD_RaisedArmy)
};

// ---- Unrest --------------------------------------------------------------------

// HostRegionMoods, JoinedRegionMoods: every region's mood after the
// sender's people were appeased or angered; the receiver takes those of
// the sender's own regions.
struct RegionMoods {
#define KALVOR_RECORD_RegionMoods(F) F(Mood, 0, 65535, Arr<uint16_t, 1, 100>)
    KALVOR_RECORD(RegionMoods, KALVOR_RECORD_RegionMoods)
};

// HostArmyOperation, JoinedArmyOperation: the army operation against an
// uprising cost lives in `Region` (0: the uprising named none) and in the
// sender's armies; the size of its last army slot `Army`.
struct ArmyOperation {
#define KALVOR_RECORD_ArmyOperation(F) \
    F(Inhabitants, kI32Min, kI32Max, int32_t) \
    F(Region, 0, 100, uint8_t) \
    F(Unused9, 0, 0, Pad<1>) \
    F(Size, 0, 65535, uint16_t) \
    F(Army, 256, 375, int16_t)
    KALVOR_RECORD(ArmyOperation, KALVOR_RECORD_ArmyOperation)
};

// HostRegionPopulation, JoinedRegionPopulation: the inhabitants of one of
// the sender's regions after a mood event or the settlers of a colony
// changed them.
struct RegionPopulation {
#define KALVOR_RECORD_RegionPopulation(F) \
    F(Inhabitants, kI32Min, kI32Max, int32_t) \
    F(Region, 1, 100, uint8_t)
    KALVOR_RECORD(RegionPopulation, KALVOR_RECORD_RegionPopulation)
};

// ---- Agents ----------------------------------------------------------------------
// A player's agents struck another player's nation (`Target`, 47..52) for
// player `Player`, or were caught there: a joined player's message goes to
// the host, which takes it when its own nation is the target and passes
// it on to the target's player otherwise; the host's goes to the target's
// player alone. Each takes of the values only what the deed can do to the
// target's own regions.

// JoinedAgentKill, HostAgentKill: a relative (1) or an adviser (2) of the
// target's ruler was killed; the target's machine draws whom it lost.
namespace agent_loss {
inline constexpr uint8_t kRelative = 1, kAdviser = 2;
}
struct AgentKill {
#define KALVOR_RECORD_AgentKill(F) \
    F(Target, 47, 52, uint8_t) \
    F(Player, 1, 6, uint8_t) \
    F(Loss, 1, 2, uint8_t)
    KALVOR_RECORD(AgentKill, KALVOR_RECORD_AgentKill)
};
// JoinedAgentDamage, HostAgentDamage: saboteurs or bribed clerks cost the
// target's regions a hundredth of their prosperity: every region's.
struct AgentDamage {
#define KALVOR_RECORD_AgentDamage(F) \
    F(Prosperity, 0, 65535, Arr<uint16_t, 1, 100>) \
    F(Player, 1, 6, uint8_t) \
    F(Target, 47, 52, uint8_t)
    KALVOR_RECORD(AgentDamage, KALVOR_RECORD_AgentDamage)
};
// JoinedAgentConversion, HostAgentConversion: missionaries converted
// people of the target's region `Region`: its three faiths' believers.
struct AgentConversion {
#define KALVOR_RECORD_AgentConversion(F) \
    F(Region, 1, 100, uint8_t) \
    F(Target, 47, 52, uint8_t) \
    F(Player, 1, 6, uint8_t) \
    F(Unused7, 0, 0, Pad<1>) \
    F(Christians, 0, kI32Max, int32_t) \
    F(Moslems, 0, kI32Max, int32_t) \
    F(Pagans, 0, kI32Max, int32_t)
    KALVOR_RECORD(AgentConversion, KALVOR_RECORD_AgentConversion)
};
// JoinedAgentUnrest, HostAgentUnrest: rumours or robbers cost the target's
// regions a hundred of their mood: every region's mood.
struct AgentUnrest {
#define KALVOR_RECORD_AgentUnrest(F) \
    F(Unused4, 0, 0, Pad<1>) \
    F(Target, 47, 52, uint8_t) \
    F(Player, 1, 6, uint8_t) \
    F(Unused7, 0, 0, Pad<1>) \
    F(Mood, 0, 65535, Arr<uint16_t, 1, 100>)
    KALVOR_RECORD(AgentUnrest, KALVOR_RECORD_AgentUnrest)
};
// JoinedAgentsCaught, HostAgentsCaught: player `Player`'s agent was caught
// in the target's realm.
struct AgentsCaught {
#define KALVOR_RECORD_AgentsCaught(F) \
    F(Player, 1, 6, uint8_t) \
    F(Target, 47, 52, uint8_t)
    KALVOR_RECORD(AgentsCaught, KALVOR_RECORD_AgentsCaught)
};

// ---- The nations' military totals ------------------------------------------

// NationForces, OwnNationForces: a nation's military totals, as its
// yearly tally left them (the troops of kinds 1..16, men or devices and
// ships; the strength, devices and ships; the field, siege and naval
// powers; the armies' motivation, experience and guidance) and its
// prosperity, which the aims of the game weigh too. YearEnd: the
// host's world turn has sent every nation's figures of the year.
struct NationForces {
#define KALVOR_RECORD_NationForces(F) \
    F(Troops, kI32Min, kI32Max, Arr<int32_t, 1, 16>) \
    F(Strength, kI32Min, kI32Max, int32_t) \
    F(FieldPower, kI32Min, kI32Max, int32_t) \
    F(SiegePower, kI32Min, kI32Max, int32_t) \
    F(NavalPower, kI32Min, kI32Max, int32_t) \
    F(Devices, 0, 65535, uint16_t) \
    F(Ships, 0, 65535, uint16_t) \
    F(ArmyMotivation, 0, 65535, uint16_t) \
    F(ArmyExperience, 0, 65535, uint16_t) \
    F(ArmyGuidance, 0, 65535, uint16_t) \
    F(Prosperity, 0, 65535, uint16_t) \
    F(Nation, 1, 52, uint8_t) \
    F(YearEnd, 0, 1, uint8_t)
    KALVOR_RECORD(NationForces, KALVOR_RECORD_NationForces)
};

}  // namespace kalvor::msg
