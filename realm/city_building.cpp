#include "realm/city_building.h"

#include <algorithm>

#include "core/sim.h"
#include "state/guarded.h"
#include "state/local_player.h"

namespace kalvor {

namespace {
constexpr int kBarEnd = 32767;

// Prices and footprints of the buildings a capital can order, in the order
// of the three building bars.
constexpr CityBuilding kBuildings[kCityBuildingCount] = {
    {1, "Theatre", 16, 30, 1, 1, 40, 133, 400, 6, 0, 41},
    {2, "Baths", 17, 30, 1, 1, 50, 167, 500, 6, 42, 82},
    {3, "Library", 18, 30, 1, 1, 50, 167, 500, 6, 83, 123},
    {4, "Silo", 19, 30, 1, 1, 40, 100, 400, 6, 124, 164},
    {5, "School", 13, 31, 2, 1, 60, 150, 600, 6, 165, 255},
    {6, "Dungeon", 14, 31, 2, 1, 0, 0, 1000, 6, 256, 346},
    {7, "Smithy", 15, 31, 2, 1, 0, 0, 600, 6, 347, kBarEnd},
    {8, "Stadium", 8, 33, 2, 2, 200, 667, 2000, 4, 0, 92},
    {9, "Marketplace", 7, 33, 2, 2, 1200, 750, 3000, 4, 93, 184},
    {10, "City Port", 10, 33, 2, 2, 400, 200, 2000, 4, 185, 276},
    {11, "Administration Centre", 11, 35, 3, 2, 900, 3000, 9000, 4, 277, kBarEnd},
    {12, "Palace", 9, 33, 2, 2, 500, 2500, 5000, 5, 0, 93},
    {13, "Aqueduct", 12, 34, 3, 1, 1600, 1000, 4000, 5, 94, 236},
    {14, "Church", 5, 32, 1, 2, 200, 667, 2000, 5, 237, 279},
    {15, "Mosque", 6, 32, 1, 2, 200, 667, 2000, 5, 280, kBarEnd},
};

// Each building's footprint and site are those its square code has on
// every capital's grid.
constexpr bool footprintsAgree() {
    for (const CityBuilding& b : kBuildings) {
        const citysquare::Footprint f = citysquare::footprintOf(b.code);
        if (f.across != b.across || f.down != b.down || f.site != b.site) return false;
    }
    return true;
}
static_assert(footprintsAgree(), "a building's footprint differs from its square code's");

int citySize(const GameState& s, int city) {
    return isRegion(city) ? static_cast<int>(Clamp(s.RegionCitySize[city], 0, 12)) : 0;
}

}  // namespace

const CityBuilding* cityBuilding(int type) {
    return type >= 1 && type <= kCityBuildingCount ? &kBuildings[type - 1] : nullptr;
}

int CityBuildTypeAt(int bar, int x) {
    if (x < 0) return 0;
    for (const CityBuilding& b : kBuildings)
        if (b.bar == bar && x >= b.fromX && x <= b.toX) return b.type;
    return 0;
}

void PayFromStock(GameState& s, int material, int amount) {
    int32_t* stock = material == 1 ? &s.StockWood : material == 2 ? &s.StockMarble : nullptr;
    const int n = LocalNation(s);
    if (!stock || n == 0 || amount < 0 || *stock < amount) return;
    *stock -= amount;
    AddSat(s.NationGold[n], amount);
}

int MapJobsInUse(const GameState& s) {
    int used = 0;
    for (int j = 1; j <= kJobSlots; ++j) used += s.JobKind[j] != 0;
    return used;
}

void ClearCityGridMask(LocalState& view, int city) {
    if (!isRegion(city)) return;
    for (int a = 1; a <= 12; ++a)
        for (int b = 1; b <= 12; ++b) view.CityGridMask[city][a][b] = 0;
}

namespace {
// Whether a footprint of across x down squares fits with its top left on
// (a, b): inside the city, every square a meadow.
bool fits(const GameState& s, int city, int a, int b, int across, int down) {
    const int n = citySize(s, city);
    if (a < 1 || b < 1 || a + across - 1 > n || b + down - 1 > n) return false;
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < down; ++j)
            if (s.CityGrid[city][a + i][b + j] != citysquare::kMeadow) return false;
    return true;
}

// The realm may start a building now: fewer than fifty map jobs, gold in
// the treasury, the ruler at home.
bool mayBuild(const GameState& s, int nation) {
    return nation != 0 && MapJobsInUse(s) < kJobSlots && s.NationGold[nation] > 0 && s.InExile == 0;
}

int freeCityJob(const GameState& s) {
    for (int j = 1; j <= kJobSlots; ++j)
        if (s.CityJobKind[j] == 0) return j;
    return 0;
}
}  // namespace

int MarkFreeSquares(const GameState& s, LocalState& view, int city, int across, int down) {
    if (!isRegion(city)) return 0;
    const int n = citySize(s, city);
    int marked = 0;
    for (int b = 1; b + down - 1 <= n; ++b)
        for (int a = 1; a + across - 1 <= n; ++a) {
            if (!fits(s, city, a, b, across, down)) continue;
            view.CityGridMask[city][a][b] = 1;
            ++marked;
        }
    return marked;
}

bool ChooseCityBuilding(const GameState& s, LocalState& view, int type) {
    const CityBuilding* b = cityBuilding(type);
    const int city = s.SelectedCity;
    if (!b || !isRegion(city) || !mayBuild(s, LocalNation(s))) return false;
    view.CityBuildType = b->type;
    ClearCityGridMask(view, city);
    MarkFreeSquares(s, view, city, b->across, b->down);
    return true;
}

bool CitySquareAt(int n, int x, int y, int& a, int& b) {
    for (int bb = 1; bb <= n; ++bb)
        for (int aa = 1; aa <= n; ++aa)
            if (x >= 50 * aa - 40 && x <= 50 * aa && y >= 25 * bb - 5 && y <= 25 * bb + 15) {
                a = aa;
                b = bb;
                return true;
            }
    return false;
}

bool CityBuildOrderAt(const GameState& s, int x, int y, int& a, int& b) {
    const int city = s.SelectedCity;
    if (!cityBuilding(s.CityBuildType) || !isRegion(city)) return false;
    return CitySquareAt(citySize(s, city), x, y, a, b) && s.CityGridMask[city][a][b] == 1;
}

void CancelCityBuilding(LocalState& view) {
    ClearCityGridMask(view, view.SelectedCity);
    view.CityBuildType = 0;
}

const char* CityBuildingRefusal(const GameState& s, int player, int city, int a, int b, int type) {
    const CityBuilding* bd = cityBuilding(type);
    if (!bd || !isRegion(city) || player < 1 || player > kPlayerCount) return "no such building or capital";
    if (s.RegionOwner[city] != playerNation(player)) return "not a capital of the player's realm";
    // The builder's own machine has found the squares free in its grid;
    // another machine, whose grid of that capital was drawn apart, lays the
    // site out wherever it lies within the grid.
    if (player != s.LocalPlayer) {
        if (a < 1 || b < 1 || a + bd->across - 1 > 12 || b + bd->down - 1 > 12) return "the building lies off the grid";
        return nullptr;
    }
    if (!fits(s, city, a, b, bd->across, bd->down)) return "the building does not fit there";
    // The treasury, the map jobs and the exile were weighed when the
    // building was chosen: what became of them before the press does not
    // undo the order, and the price may leave the treasury in debt.
    if (freeCityJob(s) == 0) return "every capital job slot is in use";
    return nullptr;
}

int OrderCityBuilding(Sim& sim, int player, int city, int a, int b, int type) {
    GameState& s = sim.st();
    const CityBuilding* bd = cityBuilding(type);
    for (int i = 0; i < bd->across; ++i)
        for (int j = 0; j < bd->down; ++j) s.CityGrid[city][a + i][b + j] = bd->site;
    if (player != s.LocalPlayer) return 0;
    const int slot = freeCityJob(s);
    s.CityJobKind[slot] = bd->code;
    s.CityJobCity[slot] = static_cast<uint8_t>(city);
    s.CityJobProgress[slot] = 0;
    s.CityJobRow[slot] = static_cast<uint8_t>(a);
    s.CityJobColumn[slot] = static_cast<uint8_t>(b);
    if (bd->wood > 0) {
        PayFromStock(s, 1, bd->wood);
        PayFromStock(s, 2, bd->marble);
    }
    AddSat(s.NationGold[playerNation(player)], -int64_t{bd->gold});
    return slot;
}

// ---- Facilities lost --------------------------------------------------------------

namespace {
// Each facility's count, square code and footprint (squares across and
// down from its top left square), as the month's recount finds them.
struct CapitalFacility {
    PerRegion<uint8_t> RegionBuildingTable::*count;
    uint8_t code;
    int across, down;
};
constexpr CapitalFacility kCapitalFacilityRows[kCapitalFacilities] = {
    {&RegionBuildingTable::RegionStadiums, citysquare::kStadium, 2, 2},
    {&RegionBuildingTable::RegionTheatres, citysquare::kTheatre, 1, 1},
    {&RegionBuildingTable::RegionBaths, citysquare::kBaths, 1, 1},
    {&RegionBuildingTable::RegionMarketplaces, citysquare::kMarketplace, 2, 2},
    {&RegionBuildingTable::RegionAqueducts, citysquare::kAqueduct, 3, 1},
    {&RegionBuildingTable::RegionLibraries, citysquare::kLibrary, 1, 1},
    {&RegionBuildingTable::RegionMosques, citysquare::kMosque, 1, 2},
    {&RegionBuildingTable::RegionChurches, citysquare::kChurch, 1, 2},
    {&RegionBuildingTable::RegionSchools, citysquare::kSchool, 2, 1},
    {&RegionBuildingTable::RegionDungeons, citysquare::kDungeon, 2, 1},
};
bool isFacility(int f) { return f >= 1 && f <= kCapitalFacilities; }
}  // namespace

int CapitalFacilityCount(const GameState& st, int region, int facility) {
    if (!isRegion(region) || !isFacility(facility)) return 0;
    return (static_cast<const RegionBuildingTable&>(st).*kCapitalFacilityRows[facility - 1].count)[region];
}

void LoseCapitalFacility(GameState& st, int region, int facility) {
    if (!isRegion(region) || !isFacility(facility)) return;
    const CapitalFacility& f = kCapitalFacilityRows[facility - 1];
    AddSat((static_cast<RegionBuildingTable&>(st).*f.count)[region], -1);
    auto& grid = st.CityGrid[region];
    const int size = std::clamp<int>(st.RegionCitySize[region], 1, 12);
    auto whole = [&](int a, int b) {
        if (a + f.across - 1 > 12 || b + f.down - 1 > 12) return false;
        for (int i = 0; i < f.across; ++i)
            for (int j = 0; j < f.down; ++j)
                if (grid[a + i][b + j] != f.code) return false;
        return true;
    };
    for (int b = 1; b <= size; ++b)
        for (int a = 1; a <= size; ++a)
            if (whole(a, b)) {
                for (int i = 0; i < f.across; ++i)
                    for (int j = 0; j < f.down; ++j) grid[a + i][b + j] = citysquare::kMeadow;
                return;
            }
}

}  // namespace kalvor
