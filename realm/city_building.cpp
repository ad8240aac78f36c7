#include "realm/city_building.h"

#include "core/sim.h"
#include "world/guarded.h"
#include "world/local_player.h"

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

int citySize(const GameState& s, int city) {
    return isRegion(city) ? static_cast<int>(Clamp(s.RegionCitySize[city], 0, 12)) : 0;
}

void queueCityBuildSync(GameState& s, int a, int b) {
    if (s.MultiplayerMode != 3) return;
    s.CityBuildSyncA = static_cast<uint16_t>(a);
    s.CityBuildSyncB = static_cast<uint8_t>(b);
    s.OutgoingSyncCode = s.HostFlag ? 739 : 751;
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

void ClearCityGridMask(GameState& s, int city) {
    if (!isRegion(city)) return;
    for (int a = 1; a <= 12; ++a)
        for (int b = 1; b <= 12; ++b) s.CityGridMask[city][a][b] = 0;
}

int MarkFreeSquares(GameState& s, int city, int across, int down) {
    const int n = citySize(s, city);
    int marked = 0;
    for (int b = 1; b + down - 1 <= n; ++b)
        for (int a = 1; a + across - 1 <= n; ++a) {
            bool free = true;
            for (int i = 0; i < across && free; ++i)
                for (int j = 0; j < down && free; ++j) free = s.CityGrid[city][a + i][b + j] == citysquare::kMeadow;
            if (!free) continue;
            s.CityGridMask[city][a][b] = 1;
            ++marked;
        }
    return marked;
}

bool ChooseCityBuilding(Sim& sim, int type) {
    GameState& s = sim.st();
    const CityBuilding* b = cityBuilding(type);
    const int n = LocalNation(s);
    const int city = s.SelectedCity;
    if (!b || n == 0 || !isRegion(city)) return false;
    if (MapJobsInUse(s) >= kJobSlots || s.NationGold[n] <= 0 || s.InExile != 0) return false;
    s.CityBuildType = b->type;
    ClearCityGridMask(s, city);
    MarkFreeSquares(s, city, b->across, b->down);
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

void CancelCityBuilding(GameState& s) {
    ClearCityGridMask(s, s.SelectedCity);
    s.CityBuildType = 0;
}

int PlaceCityBuilding(Sim& sim, int x, int y) {
    GameState& s = sim.st();
    const int city = s.SelectedCity;
    const CityBuilding* b = cityBuilding(s.CityBuildType);
    const int nation = LocalNation(s);
    int slot = 0;
    int a = 0, bb = 0;
    if (b && nation != 0 && isRegion(city) && CitySquareAt(citySize(s, city), x, y, a, bb) &&
        s.CityGridMask[city][a][bb] == 1) {
        for (int j = 1; j <= kJobSlots && slot == 0; ++j)
            if (s.CityJobKind[j] == 0) slot = j;
        // With every capital job slot taken the order is refused: the grid
        // and the treasury stay as they are.
        if (slot != 0) {
            s.CityJobKind[slot] = b->code;
            s.CityJobCity[slot] = static_cast<uint8_t>(city);
            s.CityJobProgress[slot] = 0;
            s.CityJobRow[slot] = static_cast<uint8_t>(a);
            s.CityJobColumn[slot] = static_cast<uint8_t>(bb);
            for (int i = 0; i < b->across; ++i)
                for (int j = 0; j < b->down; ++j) s.CityGrid[city][a + i][bb + j] = b->site;
            if (b->wood > 0) {
                PayFromStock(s, 1, b->wood);
                PayFromStock(s, 2, b->marble);
            }
            AddSat(s.NationGold[nation], -int64_t{b->gold});
            queueCityBuildSync(s, a, bb);
        }
    }
    CancelCityBuilding(s);
    return slot;
}

}  // namespace kalvor
