// The regions 1..100, each with one capital whose tile carries the terrain
// code 200 + region: the per-region tables, the goods each region produces,
// the buildings of each capital and its 12 by 12 building grid, and the
// capitals' positions and distances.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

inline constexpr int kRegionCount = 100;

constexpr bool isRegion(int r) { return r >= 1 && r <= kRegionCount; }

template <typename T>
using PerRegion = Arr<T, 1, kRegionCount>;

struct RegionTable {
    // Identity and ownership.
    PerRegion<FixedString<20>> RegionName;
    PerRegion<FixedString<20>> RegionCityName;
    PerRegion<uint8_t> RegionOwner;  // nation 1..52
    PerRegion<uint16_t> RegionTileCount;
    PerRegion<uint8_t> HomeRegionFlag;  // generator scratch
    PerRegion<uint8_t> RegionCoastal;   // the capital lies on the sea

    // People and economy.
    PerRegion<int32_t> RegionInhabitants;
    PerRegion<uint16_t> RegionProsperity;  // 10000 average
    PerRegion<uint16_t> RegionMood;
    PerRegion<int32_t> RegionChristians;
    PerRegion<int32_t> RegionMoslems;
    PerRegion<int32_t> RegionPagans;
    PerRegion<int8_t> RegionPopulationGrowth;  // per mille a year
    PerRegion<int8_t> RegionProsperityGrowth;
    PerRegion<int32_t> RegionVolunteers;  // may become negative
    PerRegion<uint8_t> RegionTaxRate;     // per cent, with regional rates
    PerRegion<uint8_t> RegionGoodsShare;
    Arr2<uint8_t, 1, 7, 1, kRegionCount> GeologyRegionTable;  // [find kind][region]

    // Capital and defence.
    PerRegion<uint8_t> RegionCitySize;  // 1..12
    PerRegion<int32_t> RegionGarrison;
    PerRegion<uint8_t> RegionWall;               // 7 normal, 10 enhanced
    PerRegion<uint16_t> RegionRecruitProgress;   // 220 completes a recruitment
    PerRegion<uint8_t> RegionRecruitArmy;        // army slot - 255
    PerRegion<uint8_t> CityRecruitRate;          // 0 none, else its speed class
    PerRegion<uint8_t> RegionSiegeSound;         // 0 none, 1 started, 2 running, 3 fallen
    PerRegion<uint8_t> RegionSortieFlag;         // computer step scratch
    PerRegion<int16_t> RegionGarrisonArmy;       // computer step scratch

    // People bonuses of the local player.
    PerRegion<uint16_t> RegionHillBonus;
    PerRegion<uint16_t> RegionDesertBonus;
    PerRegion<int16_t> UgrianRegionBonus;
    PerRegion<uint8_t> ParthianRegionBonus;
};

// 1 where the region produces the good; goods 0 (gold) .. 18 in the order of
// the goods list.
struct RegionGoodTable {
    PerRegion<uint8_t> RegionGoodGold;
    PerRegion<uint8_t> RegionGoodCereals;
    PerRegion<uint8_t> RegionGoodSlaves;
    PerRegion<uint8_t> RegionGoodWine;
    PerRegion<uint8_t> RegionGoodOil;
    PerRegion<uint8_t> RegionGoodWool;
    PerRegion<uint8_t> RegionGoodFurs;
    PerRegion<uint8_t> RegionGoodSilk;
    PerRegion<uint8_t> RegionGoodLinen;
    PerRegion<uint8_t> RegionGoodWood;
    PerRegion<uint8_t> RegionGoodIron;
    PerRegion<uint8_t> RegionGoodSilver;
    PerRegion<uint8_t> RegionGoodCopper;
    PerRegion<uint8_t> RegionGoodTin;
    PerRegion<uint8_t> RegionGoodGlass;
    PerRegion<uint8_t> RegionGoodMarble;
    PerRegion<uint8_t> RegionGoodSalt;
    PerRegion<uint8_t> RegionGoodSpice;
    PerRegion<uint8_t> RegionGoodTrainOil;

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
    PerRegion<uint8_t> RegionStadiums;
    PerRegion<uint16_t> RegionStadiumsLoad;
    PerRegion<uint8_t> RegionTheatres;
    PerRegion<uint16_t> RegionTheatresLoad;
    PerRegion<uint8_t> RegionBaths;
    PerRegion<uint16_t> RegionBathsLoad;
    PerRegion<uint8_t> RegionMarketplaces;
    PerRegion<uint16_t> RegionMarketplacesLoad;
    PerRegion<uint8_t> RegionAqueducts;
    PerRegion<uint16_t> RegionAqueductsLoad;
    PerRegion<uint8_t> RegionLibraries;
    PerRegion<uint16_t> RegionLibrariesLoad;
    PerRegion<uint8_t> RegionMosques;
    PerRegion<uint16_t> RegionMosquesLoad;
    PerRegion<uint8_t> RegionChurches;
    PerRegion<uint16_t> RegionChurchesLoad;
    PerRegion<uint8_t> RegionSchools;
    PerRegion<uint16_t> RegionSchoolsLoad;
    PerRegion<uint8_t> RegionDungeons;
    PerRegion<uint16_t> RegionDungeonsLoad;
    PerRegion<uint8_t> RegionBuildingSpare;  // kept only for the save file
    PerRegion<uint8_t> RegionSilos;
    PerRegion<uint8_t> RegionCityPorts;
};

// Square codes of CityGrid.
namespace citysquare {
inline constexpr uint8_t kNothing = 0, kDwelling = 1, kDwelling2 = 2, kMeadow = 4, kChurch = 5, kMosque = 6,
                         kMarketplace = 7, kStadium = 8, kPalace = 9, kCityPort = 10, kAdminCentre = 11,
                         kAqueduct = 12, kSchool = 13, kDungeon = 14, kSmithy = 15, kTheatre = 16, kBaths = 17,
                         kLibrary = 18, kSilo = 19, kDwellingFirstExtra = 20, kDwellingLastExtra = 25,
                         kSiteFirst = 30, kSiteLast = 35;
}  // namespace citysquare

struct CityGridTable {
    // [region][column 1..12][row 1..12]: the building squares of each capital.
    Arr3<uint8_t, 1, kRegionCount, 1, 12, 1, 12> CityGrid;
    // The capital view's own marks of where the building being placed may go.
    Arr3<uint8_t, 1, kRegionCount, 1, 12, 1, 12> CityGridMask;
    // Realm-wide counts over the player's capitals.
    uint8_t PalaceCount = 0;
    uint8_t SmithyCount = 0;
    uint8_t AdminCentreCount = 0;
    uint8_t SiloCount = 0;
};

struct CapitalTable {
    PerRegion<uint16_t> CapitalX;  // column of the capital tile
    PerRegion<uint8_t> CapitalY;   // row of the capital tile
    // |CapitalX[i] - CapitalX[j]| and |CapitalY[i] - CapitalY[j]|.
    Arr2<int32_t, 1, kRegionCount, 1, kRegionCount> CityDistanceX;
    Arr2<int32_t, 1, kRegionCount, 1, kRegionCount> CityDistanceY;
    PerRegion<int32_t> CityGapScratchX;  // generator scratch
    PerRegion<int32_t> CityGapScratchY;
};

}  // namespace kalvor
