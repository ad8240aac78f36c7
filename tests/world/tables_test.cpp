// The game state's tables: the widths and index ranges that the save file,
// the network messages and the formulas depend on, the column-by-column
// storage of the map, the piece table, and the zero state of a reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/game_state.h"

namespace tables_test {
using namespace kalvor;

// Element type and index ranges of a table, outermost index first.
template <typename T>
struct Shape {
    using Elem = T;
    // The primary template handles any type that is neither Arr nor Layer: that type is itself the
    // element and adds no index range, which ends the recursion and gives scalar fields an empty
    // range list, matching `none` below.
    static void dims(std::vector<std::pair<int, int>>&) {}
};
// Arr<T, Lo, Hi> records its own range Lo..Hi and then recurses into T, so nested arrays list
// their ranges outermost first; CityGrid, for example, yields {{1,100},{1,12},{1,12}}.
template <typename T, int Lo, int Hi>
struct Shape<Arr<T, Lo, Hi>> {
    using Elem = typename Shape<T>::Elem;
    static void dims(std::vector<std::pair<int, int>>& d) {
        d.emplace_back(Lo, Hi);
        Shape<T>::dims(d);
    }
};
// A Layer adds two ranges, columns then rows, and does not recurse into T. Inside an Arr it comes
// after the Arr's range, so RoadPieceLayers gives {{1,3},{1,330},{1,230}} when kMapColumns and
// kMapRows are 330 and 230, as the cases expect.
template <typename T>
struct Shape<Layer<T>> {
    using Elem = T;
    static void dims(std::vector<std::pair<int, int>>& d) {
        d.emplace_back(1, kMapColumns);
        d.emplace_back(1, kMapRows);
    }
};

// Integer types are named by signedness and bit count, so int16_t gives "i16" and uint8_t gives
// "u8". Any other element type must expose a static capacity, so a string type with capacity 35
// gives "str35".
template <typename T>
std::string widthName() {
    if constexpr (std::is_integral_v<T>)
        return (std::is_signed_v<T> ? "i" : "u") + std::to_string(sizeof(T) * 8);
    else
        return "str" + std::to_string(T::capacity);
}

// Holds a width name and index ranges worked out from a field's type alone, in the same notation
// as the expected values.
struct Described {
    std::string width;
    std::vector<std::pair<int, int>> dims;
};

// The argument is used only to deduce the field's type; its contents are never read, so the result
// is the same whatever the state holds.
template <typename T>
Described describe(const T&) {
    Described d{widthName<typename Shape<T>::Elem>(), {}};
    Shape<T>::dims(d.dims);
    return d;
}

using Dims = std::vector<std::pair<int, int>>;

// Pairs a field's derived description with the expected width and ranges. The name is streamed
// into each failure message so the mismatching field can be found in the long list.
struct Expected {
    const char* name;
    Described actual;
    const char* width;
    Dims dims;
};

// A wrong width loses values (a byte army number cannot reach the players'
// armies 256..375) and a wrong range shifts every line of the save file.
TEST(Tables, FieldsHaveTheirWidthsAndRanges) {
    // The state holds tables such as StatHistory (2 × 729 × 200 bytes) and several planes of
    // 75,900 cells, so it is allocated on the heap rather than as a local.
    auto st = std::make_unique<GameState>();
    // The player ranges follow the computer ranges: 46 computer nations plus 6 players give 52
    // nations, and 255 computer armies plus the players' 120 give 375 armies.
    const Dims nations{{1, 52}}, computer{{1, 46}}, regions{{1, 100}}, armies{{1, 375}}, computerArmies{{1, 255}},
        map{{1, 330}, {1, 230}}, none{};
    // Each row is checked on its own, so their order does not matter. A new field needs a row here
    // with its width and ranges written out.
    const Expected cases[] = {
        // Nations and players.
        {"NationName", describe(st->NationName), "str35", nations},
        {"NationGold", describe(st->NationGold), "i32", nations},
        {"NationProsperity", describe(st->NationProsperity), "u16", nations},
        {"NationProvinces", describe(st->NationProvinces), "u8", nations},
        {"NationReligion", describe(st->NationReligion), "u8", computer},
        {"TroopsCatapults", describe(st->TroopsCatapults), "u16", nations},
        {"TroopsMountainWarriors", describe(st->TroopsMountainWarriors), "i32", nations},
        {"NationArmyExperience", describe(st->NationArmyExperience), "u16", nations},
        {"NationWarTargets", describe(st->NationWarTargets), "u8", {{1, 46}, {1, 100}}},
        {"AiTroopMix", describe(st->AiTroopMix), "u8", {{1, 46}, {1, 16}}},
        {"AiQuotaRams", describe(st->AiQuotaRams), "u16", computer},
        {"AiQuotaExtra", describe(st->AiQuotaExtra), "i32", computer},
        {"NationAgentAlert", describe(st->NationAgentAlert), "u16", nations},
        {"PlayerName", describe(st->PlayerName), "str30", {{1, 6}}},
        {"HumanPlayerCount", describe(st->HumanPlayerCount), "i32", none},
        // Diplomacy.
        {"DiplomacyMatrix", describe(st->DiplomacyMatrix), "u8", {{1, 52}, {1, 52}}},
        {"NationRelation", describe(st->NationRelation), "i32", {{1, 46}, {1, 6}}},
        {"MarriageTies", describe(st->MarriageTies), "u8", {{1, 46}, {1, 6}}},
        {"OrderTrade", describe(st->OrderTrade), "u8", {{1, 52}, {1, 6}}},
        {"DiplomatOrderCount", describe(st->DiplomatOrderCount), "i16", none},
        // Regions and capitals.
        {"RegionName", describe(st->RegionName), "str20", regions},
        {"RegionCityName", describe(st->RegionCityName), "str20", regions},
        {"RegionInhabitants", describe(st->RegionInhabitants), "i32", regions},
        {"RegionMood", describe(st->RegionMood), "u16", regions},
        {"RegionVolunteers", describe(st->RegionVolunteers), "i32", regions},
        {"RegionPopulationGrowth", describe(st->RegionPopulationGrowth), "i8", regions},
        {"UgrianRegionBonus", describe(st->UgrianRegionBonus), "i16", regions},
        {"GeologyRegionTable", describe(st->GeologyRegionTable), "u8", {{1, 7}, {1, 100}}},
        {"RegionGoodTrainOil", describe(st->RegionGoodTrainOil), "u8", regions},
        {"RegionDungeonsLoad", describe(st->RegionDungeonsLoad), "u16", regions},
        {"CityGrid", describe(st->CityGrid), "u8", {{1, 100}, {1, 12}, {1, 12}}},
        {"CapitalX", describe(st->CapitalX), "u16", regions},
        {"CapitalY", describe(st->CapitalY), "u8", regions},
        {"CityDistanceX", describe(st->CityDistanceX), "i32", {{1, 100}, {1, 100}}},
        // Map layers.
        {"TerrainCodeLayer", describe(st->TerrainCodeLayer), "u16", map},
        {"ProductionLayer", describe(st->ProductionLayer), "u16", map},
        {"ProductionCapLayer", describe(st->ProductionCapLayer), "u16", map},
        {"ReservedLayer", describe(st->ReservedLayer), "u16", map},
        {"OwnerLayer", describe(st->OwnerLayer), "u8", map},
        {"ScoutingLayer", describe(st->ScoutingLayer), "u8", map},
        {"RoadPieceLayers", describe(st->RoadPieceLayers), "u8", {{1, 3}, {1, 330}, {1, 230}}},
        {"RiverSourceX", describe(st->RiverSourceX), "u16", {{1, 24}}},
        // Armies.
        {"ArmySize", describe(st->ArmySize), "u16", armies},
        {"ArmyPosX", describe(st->ArmyPosX), "u16", armies},
        {"ArmyPosY", describe(st->ArmyPosY), "u8", armies},
        {"ArmySupply", describe(st->ArmySupply), "i32", armies},
        {"ArmyProgressX", describe(st->ArmyProgressX), "i32", armies},
        {"ArmyContactArmy", describe(st->ArmyContactArmy), "u16", armies},
        {"ArmySeenCount", describe(st->ArmySeenCount), "u16", armies},
        {"ArmyTrailX", describe(st->ArmyTrailX), "u16", {{1, 375}, {1, 3}}},
        {"ArmyTrailY", describe(st->ArmyTrailY), "u8", {{1, 375}, {1, 3}}},
        {"ArmyAwaitingMuster", describe(st->ArmyAwaitingMuster), "u8", computerArmies},
        {"ArmySavedTargetX", describe(st->ArmySavedTargetX), "u16", computerArmies},
        {"ArmyAlarmCounter", describe(st->ArmyAlarmCounter), "u8", computerArmies},
        {"LossBalance", describe(st->LossBalance), "i32", none},
        {"FieldPowerCatapults", describe(st->FieldPowerCatapults), "u16", {{1, 6}}},
        {"SpeedCatapults", describe(st->SpeedCatapults), "u8", {{1, 6}}},
        // Working variables: the army slots need 16 bits.
        {"CurArmy", describe(st->CurArmy), "u16", none},
        {"OtherArmy", describe(st->OtherArmy), "u16", none},
        {"ArmyToRemove", describe(st->ArmyToRemove), "u16", none},
        {"TileX", describe(st->TileX), "u16", none},
        {"TileY", describe(st->TileY), "u8", none},
        {"LoopI", describe(st->LoopI), "u8", none},
        // Clock, economy, events.
        {"TurnStep", describe(st->TurnStep), "u16", none},
        {"Year", describe(st->Year), "u8", none},
        {"LeadingClerks", describe(st->LeadingClerks), "i32", none},
        {"ManoeuvreGain", describe(st->ManoeuvreGain), "i16", none},
        {"TaxEarningsTrainOil", describe(st->TaxEarningsTrainOil), "u16", none},
        {"Creditworthiness", describe(st->Creditworthiness), "i32", {{1, 6}}},
        {"JobX", describe(st->JobX), "u16", {{1, 50}}},
        {"CityJobProgress", describe(st->CityJobProgress), "u16", {{1, 50}}},
        {"AleateventTrigger", describe(st->AleateventTrigger), "u16", none},
        {"PersonFee", describe(st->PersonFee), "u8", {{1, 94}}},
        {"RelativeName", describe(st->RelativeName), "str15", {{1, 170}}},
        {"ColonyPopulation", describe(st->ColonyPopulation), "i32", {{1, 11}}},
        {"StatHistory", describe(st->StatHistory), "u8", {{1, 2}, {1, 729}, {1, 200}}},
        {"FortressRecruitPenalty", describe(st->FortressRecruitPenalty), "u8", {{1, 120}}},
        {"ReservedFlags", describe(st->ReservedFlags), "u8", {{1, 270}}},
        // Network queues.
        {"OutgoingSyncCode", describe(st->OutgoingSyncCode), "i16", none},
        {"OutboxType", describe(st->OutboxType), "u16", {{1, kOutboxCapacity}}},
        {"OutboxPayload", describe(st->OutboxPayload), "u8", {{1, kOutboxCapacity}, {1, kOutboxPayloadBytes}}},
        {"OutboxDropped", describe(st->OutboxDropped), "u32", none},
    };
    // EXPECT rather than ASSERT, so a single run reports every field whose width or ranges differ,
    // not just the first.
    for (const Expected& c : cases) {
        EXPECT_EQ(c.actual.width, c.width) << c.name;
        EXPECT_EQ(c.actual.dims, c.dims) << c.name;
    }
}

// Cell (x, y) is element (x - 1) * 230 + (y - 1): the cells of a column lie
// together, which is the order every plane is stored and transferred in.
TEST(Tables, LayersAreStoredColumnByColumn) {
    auto st = std::make_unique<GameState>();
    // Each expected index is (x - 1) * 230 + (y - 1). For example, (3, 5) gives 2 * 230 + 4 = 464,
    // and (330, 230) gives 329 * 230 + 229 = 75899, the last of the 75,900 cells.
    const struct {
        int x, y;
        std::size_t index;
    } cells[] = {{1, 1, 0}, {1, 2, 1}, {1, 230, 229}, {2, 1, 230}, {3, 5, 464}, {330, 230, 75899}};
    for (const auto& c : cells) {
        // Clearing the plane before each write means the checked element can only hold 4321
        // because of this write, not because of an earlier pass.
        st->TerrainCodeLayer.fill(0);
        st->TerrainCodeLayer(c.x, c.y) = 4321;
        EXPECT_EQ(st->TerrainCodeLayer.data()[c.index], 4321) << c.x << "," << c.y;
        // Plane 3 is the last of RoadPieceLayers' three u8 planes. It must use the same index
        // formula as the u16 terrain plane, so the layout does not depend on the element type.
        st->RoadPieceLayers[3](c.x, c.y) = 9;
        EXPECT_EQ(st->RoadPieceLayers[3].data()[c.index], 9) << c.x << "," << c.y;
    }
    // count is static and type-level: 330 × 230 = 75,900 cells for every plane.
    EXPECT_EQ(Layer<uint8_t>::count, 75900u);
}

// Outside the grid a neighbour reads as sea (terrain) or 0 (other planes)
// without touching memory.
TEST(Tables, CellsOutsideTheGridReadAsSeaOrNothing) {
    auto st = std::make_unique<GameState>();
    // The planes are filled with 3 and 7, values different from the defaults, so a returned
    // default cannot be mistaken for stored content.
    st->TerrainCodeLayer.fill(3);
    st->OwnerLayer.fill(7);
    // Each point lies one step past an edge on one axis, or below both edges. (330, 231) sits in
    // the last column but one row too far.
    const std::pair<int, int> outside[] = {{0, 1}, {1, 0}, {331, 1}, {1, 231}, {-5, -5}, {330, 231}};
    for (auto [x, y] : outside) {
        EXPECT_FALSE(inMap(x, y)) << x << "," << y;
        // The terrain plane is given kSea as its explicit default; the one-argument form used on
        // OwnerLayer falls back to 0.
        EXPECT_EQ(st->TerrainCodeLayer.valueAt(x, y, terrain::kSea), terrain::kSea) << x << "," << y;
        EXPECT_EQ(st->OwnerLayer.valueAt(x, y), 0) << x << "," << y;
    }
    // The far corner is inside the grid, so the stored 3 comes back instead of the default.
    EXPECT_TRUE(inMap(330, 230));
    EXPECT_EQ(st->TerrainCodeLayer.valueAt(330, 230, terrain::kSea), 3);
}

#ifndef NDEBUG
// Built only when NDEBUG is not defined. The empty pattern accepts any death message. The cases
// cover index 0 below a base of 1, index 256 past ArmyAwaitingMuster's 255, column 0 and column
// 331 of a plane, and 13 as CityGrid's innermost index.
TEST(TablesDeathTest, OutOfRangeAccessIsCaughtInDebugBuilds) {
    auto st = std::make_unique<GameState>();
    EXPECT_DEATH(st->RegionOwner[0] = 1, "");
    EXPECT_DEATH(st->ArmyAwaitingMuster[256] = 1, "");
    EXPECT_DEATH(st->OwnerLayer(0, 5) = 1, "");
    EXPECT_DEATH(st->TerrainCodeLayer(331, 1) = 1, "");
    EXPECT_DEATH(st->CityGrid[1][13][1] = 1, "");
}
#endif

// Each piece joins two neighbours; pieceCode finds it from either end and
// has none for a turn between two of N, E, S, W or for two adjacent
// directions.
TEST(Tables, PieceTableJoinsTwoNeighbours) {
    // kPieceJoins is read at 1..kPieceCount. For each piece, pieceCode must return the same code
    // whichever end is given first, and pieceJoins must accept both ends.
    for (int c = 1; c <= kPieceCount; ++c) {
        const PieceJoin j = kPieceJoins[c];
        EXPECT_EQ(pieceCode(j.a, j.b), c);
        EXPECT_EQ(pieceCode(j.b, j.a), c);
        EXPECT_TRUE(pieceJoins(c, j.a) && pieceJoins(c, j.b));
    }
    // Non-zero codes are the expected pieces for straight and diagonal joins. A code of 0 means no
    // piece exists: for a right angle (N-E, S-W), for neighbouring headings (N-NE, SW-W), or for
    // one heading twice (E-E).
    const struct {
        Heading a, b;
        uint8_t code;
    } cases[] = {{kNW, kE, 1},  {kN, kS, 6},   {kNE, kSW, 10}, {kE, kW, 14}, {kSE, kW, 16},
                 {kN, kE, 0},   {kS, kW, 0},   {kN, kNE, 0},   {kSW, kW, 0}, {kE, kE, 0}};
    // The headings are cast to int so failure messages show them as numbers.
    for (const auto& c : cases) EXPECT_EQ(pieceCode(c.a, c.b), c.code) << int(c.a) << "-" << int(c.b);
    // These agree with the pairs above: kN gives 6 like pieceCode(kN, kS), kW gives 14 like (kE,
    // kW), and kNE gives 10 like (kNE, kSW).
    EXPECT_EQ(straightPiece(kN), 6);
    EXPECT_EQ(straightPiece(kSE), 2);
    EXPECT_EQ(straightPiece(kW), 14);
    EXPECT_EQ(straightPiece(kNE), 10);
}

// Names keep their width in characters, also for letters of more than one
// byte.
TEST(Tables, NamesAreCutToTheirWidthInCharacters) {
    auto st = std::make_unique<GameState>();
    // The name is cut to the first 20 characters, "Ærøskøbing" (10) plus " an der sc" (10). Æ and
    // the two ø take more than one byte each, so a byte-based cut would end earlier or split a
    // letter.
    st->RegionName[1] = "Ærøskøbing an der schönen Donau";
    EXPECT_EQ(st->RegionName[1].length(), 20u);
    EXPECT_EQ(st->RegionName[1].str(), "Ærøskøbing an der sc");
    // 170 is the last index of RelativeName. A name shorter than the 15-character width is kept
    // whole.
    st->RelativeName[170] = "Ødger";
    EXPECT_EQ(st->RelativeName[170].str(), "Ødger");
}

// reset() returns every group to the zero state of program start.
TEST(Tables, ResetZeroesEveryGroup) {
    // Values go into the last index of each table, some of them negative and some in text fields.
    // A reset that stops one element short, skips a group, or clears only some types would leave
    // one of them behind.
    auto st = std::make_unique<GameState>();
    GameState& s = *st;
    s.TaskbarWindow = 9;
    s.MapWidth = 330;
    s.NationName[52] = "Kingdom";
    s.NationGold[52] = -5;
    s.AgentMissioning[52] = 1;
    s.LocalPlayer = 3;
    s.PlayerName[6] = "Player";
    s.DiplomacyMatrix[52][52] = 20;
    s.NationRelation[46][6] = 5000;
    s.OrderPeace[52][6] = 1;
    s.RegionCityName[100] = "Capital";
    s.RegionVolunteers[100] = -7;
    s.RegionGoodTrainOil[100] = 1;
    s.RegionCityPorts[100] = 2;
    s.CityGrid[100][12][12] = 19;
    s.CityDistanceY[100][100] = 4;
    s.TerrainCodeLayer(330, 230) = 300;
    s.RoadPieceLayers[3](330, 230) = 16;
    s.RiverSourceY[24] = 5;
    s.ArmySize[375] = 10;
    s.ArmyAlarmCounter[255] = 1;
    s.SoundGate = 2;
    s.SpeedMountainWarriors[6] = 3;
    s.MilitaryTechLevels[3] = 1;
    s.CurArmy = 375;
    s.GameSpeed = 2;
    s.AleateventAccumulator = 1;
    s.StockTrainOil = -1;
    s.SpecialRegionOwned[15] = 1;
    s.CityJobProgress[50] = 99;
    s.JobProgress[50] = 99;
    s.WarningRegionName = "Raetia";
    s.TargetAreaRange = 4;
    s.NationhandelTrigger = 9999;
    s.HighMilitaryMotivationEvent = 1;
    s.NegotiationOffers[4] = 1;
    s.PersonFeeTotal = 3;
    s.RelativeName[170] = "Ødger";
    s.ColonyTaxTotal = 1;
    s.MilitaryVolunteersLatch = 1;
    s.StatHistory[2][729][200] = 108;
    s.InventionNames[30] = "Tuber";
    s.CreditGroupVisible = 1;
    s.ReservedFlags[270] = 1;
    s.SelectedArmy = 375;
    s.OutgoingSyncCode = 10792;
    s.EndCountdown = 2;
    s.OutboxPayload[kOutboxCapacity][kOutboxPayloadBytes] = 3;
    s.OutboxDropped = 50;
    s.HelpTopicIndex = 1001;

    // reset() is called on the same object, so every check below reads the state it left.
    s.reset();

    // Unsigned fields are compared with 0u, so both sides of the comparison are unsigned.
    EXPECT_EQ(s.TaskbarWindow, 0u);
    EXPECT_EQ(s.MapWidth, 0);
    EXPECT_TRUE(s.NationName[52].empty());
    EXPECT_EQ(s.NationGold[52], 0);
    EXPECT_EQ(s.AgentMissioning[52], 0);
    EXPECT_EQ(s.LocalPlayer, 0);
    EXPECT_TRUE(s.PlayerName[6].empty());
    EXPECT_EQ(s.DiplomacyMatrix[52][52], 0);
    EXPECT_EQ(s.NationRelation[46][6], 0);
    EXPECT_EQ(s.OrderPeace[52][6], 0);
    EXPECT_TRUE(s.RegionCityName[100].empty());
    EXPECT_EQ(s.RegionVolunteers[100], 0);
    EXPECT_EQ(s.RegionGoodTrainOil[100], 0);
    EXPECT_EQ(s.RegionCityPorts[100], 0);
    EXPECT_EQ(s.CityGrid[100][12][12], 0);
    EXPECT_EQ(s.CityDistanceY[100][100], 0);
    EXPECT_EQ(s.TerrainCodeLayer(330, 230), 0);
    EXPECT_EQ(s.RoadPieceLayers[3](330, 230), 0);
    EXPECT_EQ(s.RiverSourceY[24], 0);
    EXPECT_EQ(s.ArmySize[375], 0);
    EXPECT_EQ(s.ArmyAlarmCounter[255], 0);
    EXPECT_EQ(s.SoundGate, 0);
    EXPECT_EQ(s.SpeedMountainWarriors[6], 0);
    EXPECT_EQ(s.MilitaryTechLevels[3], 0);
    EXPECT_EQ(s.CurArmy, 0);
    EXPECT_EQ(s.GameSpeed, 0);
    EXPECT_EQ(s.AleateventAccumulator, 0);
    EXPECT_EQ(s.StockTrainOil, 0);
    EXPECT_EQ(s.SpecialRegionOwned[15], 0);
    EXPECT_EQ(s.CityJobProgress[50], 0);
    EXPECT_EQ(s.JobProgress[50], 0);
    EXPECT_TRUE(s.WarningRegionName.empty());
    EXPECT_EQ(s.TargetAreaRange, 0);
    EXPECT_EQ(s.NationhandelTrigger, 0);
    EXPECT_EQ(s.HighMilitaryMotivationEvent, 0);
    EXPECT_EQ(s.NegotiationOffers[4], 0);
    EXPECT_EQ(s.PersonFeeTotal, 0);
    EXPECT_TRUE(s.RelativeName[170].empty());
    EXPECT_EQ(s.ColonyTaxTotal, 0);
    EXPECT_EQ(s.MilitaryVolunteersLatch, 0);
    EXPECT_EQ(s.StatHistory[2][729][200], 0);
    EXPECT_TRUE(s.InventionNames[30].empty());
    EXPECT_EQ(s.CreditGroupVisible, 0);
    EXPECT_EQ(s.ReservedFlags[270], 0);
    EXPECT_EQ(s.SelectedArmy, 0);
    EXPECT_EQ(s.OutgoingSyncCode, 0);
    EXPECT_EQ(s.EndCountdown, 0);
    EXPECT_EQ(s.OutboxPayload[kOutboxCapacity][kOutboxPayloadBytes], 0);
    EXPECT_EQ(s.OutboxDropped, 0u);
    EXPECT_EQ(s.HelpTopicIndex, 0);
}

// A good's flags by its number 0 (gold) .. 18 (train oil).
TEST(Tables, RegionGoodsByNumber) {
    // RegionGood(n) selects a good's table by number: 0 is gold, 9 is wood, 17 is spice and 18 is
    // train oil. Writing through it must appear in the named member, and comparing addresses
    // checks that the same table is returned rather than a copy.
    auto st = std::make_unique<GameState>();
    st->RegionGood(0)[1] = 1;
    st->RegionGood(9)[50] = 1;
    st->RegionGood(18)[100] = 1;
    EXPECT_EQ(st->RegionGoodGold[1], 1);
    EXPECT_EQ(st->RegionGoodWood[50], 1);
    EXPECT_EQ(st->RegionGoodTrainOil[100], 1);
    EXPECT_EQ(&st->RegionGood(17), &st->RegionGoodSpice);
}

}  // namespace tables_test
