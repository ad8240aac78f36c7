// The regions 1..100, each with one capital whose tile carries the terrain
// code 200 + region: the per-region tables, the goods each region produces,
// the buildings of each capital and its 12 by 12 building grid, and the
// capitals' positions and distances.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "state/fixed_string.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

inline constexpr int kRegionCount = 100;

constexpr bool isRegion(int r) { return r >= 1 && r <= kRegionCount; }

template <typename T>
using PerRegion = Arr<T, 1, kRegionCount>;

struct RegionTable {
    // Identity and ownership.
#define KALVOR_FIELDS_RegionTable(F) \
    F(RegionName, unsaved, PerRegion<FixedString<20>>) \
    F(RegionCityName, unsaved, PerRegion<FixedString<20>>) \
    F(RegionOwner, saved, PerRegion<uint8_t>) /* nation 1..52 */ \
    F(RegionTileCount, saved, PerRegion<uint16_t>) \
    F(HomeRegionFlag, unsaved, PerRegion<uint8_t>) /* generator scratch */ \
    F(RegionCoastal, saved, PerRegion<uint8_t>) /* the capital lies on the sea */ \
 \
    /* People and economy. */ \
    F(RegionInhabitants, saved, PerRegion<int32_t>) \
    F(RegionProsperity, saved, PerRegion<uint16_t>) /* 10000 average */ \
    F(RegionMood, saved, PerRegion<uint16_t>) \
    F(RegionChristians, saved, PerRegion<int32_t>) \
    F(RegionMoslems, saved, PerRegion<int32_t>) \
    F(RegionPagans, saved, PerRegion<int32_t>) \
    F(RegionPopulationGrowth, saved, PerRegion<int8_t>) /* per mille a year */ \
    F(RegionProsperityGrowth, saved, PerRegion<int8_t>) \
    F(RegionVolunteers, saved, PerRegion<int32_t>) /* may become negative */ \
    F(RegionTaxRate, saved, PerRegion<uint8_t>) /* per cent, with regional rates */ \
    F(RegionGoodsShare, saved, PerRegion<uint8_t>) \
    F(GeologyRegionTable, saved, Arr2<uint8_t, 1, 7, 1, kRegionCount>) /* [find kind][region] */ \
 \
    /* Capital and defence. */ \
    F(RegionCitySize, saved, PerRegion<uint8_t>) /* 1..12 */ \
    F(RegionGarrison, saved, PerRegion<int32_t>) \
    F(RegionWall, saved, PerRegion<uint8_t>) /* 7 normal, 10 enhanced */ \
    F(RegionRecruitProgress, saved, PerRegion<uint16_t>) /* 220 completes a recruitment */ \
    F(RegionRecruitArmy, saved, PerRegion<uint8_t>) /* army slot - 255 */ \
    F(CityRecruitRate, saved, PerRegion<uint8_t>) /* 0 none, else its speed class */ \
    F(RegionSiegeSound, saved, PerRegion<uint8_t>) /* 0 none, 1 started, 2 running, 3 fallen */ \
    F(RegionSortieFlag, saved, PerRegion<uint8_t>) /* computer step scratch */ \
    F(RegionGarrisonArmy, saved, PerRegion<int16_t>) /* computer step scratch */ \
 \
    /* People bonuses of the local player. */ \
    F(RegionHillBonus, saved, PerRegion<uint16_t>) \
    F(RegionDesertBonus, saved, PerRegion<uint16_t>) \
    F(UgrianRegionBonus, saved, PerRegion<int16_t>) \
    F(ParthianRegionBonus, saved, PerRegion<uint8_t>)
    KALVOR_STATE_FIELDS(RegionTable, KALVOR_FIELDS_RegionTable)
    // Each machine's own: what only the host works out (the maritime
    // capitals, the growth rates it draws, the computer nations' sorties),
    // the moods every machine draws for itself at the start, the capitals'
    // garrisons and walls, which every machine works out with its own
    // player's people, and its player's regional rates, recruitments,
    // siege reports, bonuses and geological finds.
#define KALVOR_OWN_RegionTable(O) \
    O(RegionCoastal) O(RegionMood) O(RegionPopulationGrowth) O(RegionProsperityGrowth) O(RegionTaxRate) \
    O(RegionGoodsShare) \
    O(RegionGarrison) O(RegionWall) O(RegionRecruitProgress) O(RegionRecruitArmy) O(CityRecruitRate) \
    O(RegionSiegeSound) O(RegionSortieFlag) O(RegionGarrisonArmy) O(RegionHillBonus) O(RegionDesertBonus) \
    O(UgrianRegionBonus) O(ParthianRegionBonus) O(GeologyRegionTable)
    KALVOR_STATE_OWN_FIELDS(RegionTable, KALVOR_OWN_RegionTable)
};

// 1 where the region produces the good; goods 0 (gold) .. 18 in the order of
// the goods list.
struct RegionGoodTable {
#define KALVOR_FIELDS_RegionGoodTable(F) \
    F(RegionGoodGold, saved, PerRegion<uint8_t>) \
    F(RegionGoodCereals, saved, PerRegion<uint8_t>) \
    F(RegionGoodSlaves, saved, PerRegion<uint8_t>) \
    F(RegionGoodWine, saved, PerRegion<uint8_t>) \
    F(RegionGoodOil, saved, PerRegion<uint8_t>) \
    F(RegionGoodWool, saved, PerRegion<uint8_t>) \
    F(RegionGoodFurs, saved, PerRegion<uint8_t>) \
    F(RegionGoodSilk, saved, PerRegion<uint8_t>) \
    F(RegionGoodLinen, saved, PerRegion<uint8_t>) \
    F(RegionGoodWood, saved, PerRegion<uint8_t>) \
    F(RegionGoodIron, saved, PerRegion<uint8_t>) \
    F(RegionGoodSilver, saved, PerRegion<uint8_t>) \
    F(RegionGoodCopper, saved, PerRegion<uint8_t>) \
    F(RegionGoodTin, saved, PerRegion<uint8_t>) \
    F(RegionGoodGlass, saved, PerRegion<uint8_t>) \
    F(RegionGoodMarble, saved, PerRegion<uint8_t>) \
    F(RegionGoodSalt, saved, PerRegion<uint8_t>) \
    F(RegionGoodSpice, saved, PerRegion<uint8_t>) \
    F(RegionGoodTrainOil, saved, PerRegion<uint8_t>)
    KALVOR_STATE_FIELDS(RegionGoodTable, KALVOR_FIELDS_RegionGoodTable)

    // The flags of good g (0..18) by its number.
    PerRegion<uint8_t>& RegionGood(int g) {
        assert(g >= 0 && g <= 18);
        return this->*kGoodMembers()[static_cast<std::size_t>(g)];
    }
    const PerRegion<uint8_t>& RegionGood(int g) const {
        assert(g >= 0 && g <= 18);
        return this->*kGoodMembers()[static_cast<std::size_t>(g)];
    }

private:
    using Member = PerRegion<uint8_t> RegionGoodTable::*;
    static constexpr std::array<Member, 19> kGoodMembers() {
        return {&RegionGoodTable::RegionGoodGold,   &RegionGoodTable::RegionGoodCereals,
                &RegionGoodTable::RegionGoodSlaves, &RegionGoodTable::RegionGoodWine,
                &RegionGoodTable::RegionGoodOil,    &RegionGoodTable::RegionGoodWool,
                &RegionGoodTable::RegionGoodFurs,   &RegionGoodTable::RegionGoodSilk,
                &RegionGoodTable::RegionGoodLinen,  &RegionGoodTable::RegionGoodWood,
                &RegionGoodTable::RegionGoodIron,   &RegionGoodTable::RegionGoodSilver,
                &RegionGoodTable::RegionGoodCopper, &RegionGoodTable::RegionGoodTin,
                &RegionGoodTable::RegionGoodGlass,  &RegionGoodTable::RegionGoodMarble,
                &RegionGoodTable::RegionGoodSalt,   &RegionGoodTable::RegionGoodSpice,
                &RegionGoodTable::RegionGoodTrainOil};
    }
};

// Buildings of each capital (counts recounted monthly from the grid) and,
// for ten kinds, their utilisation (2000 = full).
struct RegionBuildingTable {
#define KALVOR_FIELDS_RegionBuildingTable(F) \
    F(RegionStadiums, saved, PerRegion<uint8_t>) \
    F(RegionStadiumsLoad, saved, PerRegion<uint16_t>) \
    F(RegionTheatres, saved, PerRegion<uint8_t>) \
    F(RegionTheatresLoad, saved, PerRegion<uint16_t>) \
    F(RegionBaths, saved, PerRegion<uint8_t>) \
    F(RegionBathsLoad, saved, PerRegion<uint16_t>) \
    F(RegionMarketplaces, saved, PerRegion<uint8_t>) \
    F(RegionMarketplacesLoad, saved, PerRegion<uint16_t>) \
    F(RegionAqueducts, saved, PerRegion<uint8_t>) \
    F(RegionAqueductsLoad, saved, PerRegion<uint16_t>) \
    F(RegionLibraries, saved, PerRegion<uint8_t>) \
    F(RegionLibrariesLoad, saved, PerRegion<uint16_t>) \
    F(RegionMosques, saved, PerRegion<uint8_t>) \
    F(RegionMosquesLoad, saved, PerRegion<uint16_t>) \
    F(RegionChurches, saved, PerRegion<uint8_t>) \
    F(RegionChurchesLoad, saved, PerRegion<uint16_t>) \
    F(RegionSchools, saved, PerRegion<uint8_t>) \
    F(RegionSchoolsLoad, saved, PerRegion<uint16_t>) \
    F(RegionDungeons, saved, PerRegion<uint8_t>) \
    F(RegionDungeonsLoad, saved, PerRegion<uint16_t>) \
    F(RegionBuildingSpare, saved, PerRegion<uint8_t>) /* kept only for the save file */ \
    F(RegionSilos, saved, PerRegion<uint8_t>) \
    F(RegionCityPorts, saved, PerRegion<uint8_t>)
    KALVOR_STATE_FIELDS(RegionBuildingTable, KALVOR_FIELDS_RegionBuildingTable)
    // Counted from each machine's own capital grids.
    KALVOR_STATE_SCOPE(RegionBuildingTable, own)
};

// Square codes of CityGrid.
namespace citysquare {
inline constexpr uint8_t kNothing = 0, kDwelling = 1, kDwelling2 = 2, kMeadow = 4, kChurch = 5, kMosque = 6,
                         kMarketplace = 7, kStadium = 8, kPalace = 9, kCityPort = 10, kAdminCentre = 11,
                         kAqueduct = 12, kSchool = 13, kDungeon = 14, kSmithy = 15, kTheatre = 16, kBaths = 17,
                         kLibrary = 18, kSilo = 19, kDwellingFirstExtra = 20, kDwellingLastExtra = 25,
                         kSiteFirst = 30, kSiteLast = 35;

// A building's footprint on the grid (squares across and down) and the
// code of its building site, by the finished building's code 5..19; none
// for any other code.
struct Footprint {
    uint8_t across, down, site;
};
constexpr Footprint footprintOf(int code) {
    if (code == kChurch || code == kMosque) return {1, 2, 32};
    if (code >= kMarketplace && code <= kCityPort) return {2, 2, 33};
    if (code == kAdminCentre) return {3, 2, 35};
    if (code == kAqueduct) return {3, 1, 34};
    if (code >= kSchool && code <= kSmithy) return {2, 1, 31};
    if (code >= kTheatre && code <= kSilo) return {1, 1, 30};
    return {0, 0, 0};
}
}  // namespace citysquare

struct CityGridTable {
    // [region][column 1..12][row 1..12]: the building squares of each capital.
#define KALVOR_FIELDS_CityGridTable(F) \
    F(CityGrid, saved, Arr3<uint8_t, 1, kRegionCount, 1, 12, 1, 12>) \
    /* Realm-wide counts over the player's capitals. */ \
    F(PalaceCount, saved, uint8_t) \
    F(SmithyCount, saved, uint8_t) \
    F(AdminCentreCount, saved, uint8_t) \
    F(SiloCount, saved, uint8_t)
    KALVOR_STATE_FIELDS(CityGridTable, KALVOR_FIELDS_CityGridTable)
    // Every machine draws the capitals' grids for itself at the start (the
    // buildings ordered later reach the others), and counts its player's.
    KALVOR_STATE_SCOPE(CityGridTable, own)
};

struct CapitalTable {
#define KALVOR_FIELDS_CapitalTable(F) \
    F(CapitalX, saved, PerRegion<uint16_t>) /* column of the capital tile */ \
    F(CapitalY, saved, PerRegion<uint8_t>) /* row of the capital tile */ \
    /* |CapitalX[i] - CapitalX[j]| and |CapitalY[i] - CapitalY[j]|. */ \
    F(CityDistanceX, saved, Arr2<int32_t, 1, kRegionCount, 1, kRegionCount>) \
    F(CityDistanceY, saved, Arr2<int32_t, 1, kRegionCount, 1, kRegionCount>) \
    F(CityGapScratchX, unsaved, PerRegion<int32_t>) /* generator scratch */ \
    F(CityGapScratchY, unsaved, PerRegion<int32_t>)
    KALVOR_STATE_FIELDS(CapitalTable, KALVOR_FIELDS_CapitalTable)
};

}  // namespace kalvor
