// The month's pass over the whole map: owners, border stones, regrowth of
// production and the depots' stocks.
#include <algorithm>
#include <array>
#include <cstring>

#include "armies/army_common.h"
#include "armies/monthly_phases.h"
#include "world/map_scan.h"

namespace kalvor {

namespace {

// Regrowth by month 1..12: a gap up to `small` closes by 1 with chance
// 1 / (`chance` div gap); a larger gap grows by gap div `divisor`.
struct Regrowth {
    int small, chance, divisor;
};
constexpr Regrowth kRegrowth[13] = {
    {0, 0, 0},                                         // no month yet: nothing grows
    {30, 30, 30}, {30, 30, 30}, {25, 25, 25}, {20, 20, 20}, {15, 15, 15}, {10, 10, 10},
    {10, 10, 10}, {10, 10, 10}, {5, 6, 5},    {5, 6, 5},    {20, 20, 20}, {30, 30, 30},
};

// One column's owner step and border stones. A tile's north and west
// neighbours have had their owner step before it and its east and south
// neighbours have not, as in a row-by-row walk: the border stones read the
// column's owners from before its step for the south neighbour, and the
// next column as it stands.
void ownersAndBorders(GameState& st, int x, const std::array<uint8_t, 256>& ownerOfRegion) {
    uint8_t* owner = &st.OwnerLayer(x, 1);
    std::array<uint8_t, kMapRows> before;
    std::copy_n(owner, kMapRows, before.begin());
    const uint16_t* terrain = &st.TerrainCodeLayer(x, 1);
    const uint8_t* zone = &st.FortZoneLayer(x, 1);
    const uint8_t* region = &st.RegionLayer(x, 1);
    // The owners the region codes give: a region's tiles lie in long runs
    // down a column, so eight cells of one code take their owner at once.
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    std::array<uint8_t, kMapRows> fresh;
    std::size_t r = 0;
    for (; r + 8 <= kMapRows; r += 8) {
        uint64_t codes;
        std::memcpy(&codes, region + r, sizeof codes);
        if (codes == (codes & 0xFF) * kOnes) {
            const uint64_t owners = ownerOfRegion[codes & 0xFF] * kOnes;
            std::memcpy(fresh.data() + r, &owners, sizeof owners);
        } else {
            for (std::size_t k = r; k < r + 8; ++k) fresh[k] = ownerOfRegion[region[k]];
        }
    }
    for (; r < kMapRows; ++r) fresh[r] = ownerOfRegion[region[r]];
    for (std::size_t i = 0; i < kMapRows; ++i) {
        const auto take = static_cast<uint8_t>(-static_cast<int>((terrain[i] > 1) & (zone[i] == 0)));
        owner[i] = static_cast<uint8_t>((fresh[i] & take) | (owner[i] & ~take));
    }
    // Off the map's east and west edges every owner reads as 0.
    static constexpr std::array<uint8_t, kMapRows> kNoOwners{};
    const uint8_t* west = x > 1 ? &st.OwnerLayer(x - 1, 1) : kNoOwners.data();
    const uint8_t* east = x < kMapColumns ? &st.OwnerLayer(x + 1, 1) : kNoOwners.data();
    uint8_t* border = &st.BorderLayer(x, 1);
    // The stones are worked out for the whole column into a scratch column,
    // without branches, so that it goes many tiles at a time; a tile with
    // no owner keeps its stone, and so does the last row.
    auto foreign = [](int o, int k) { return static_cast<uint8_t>((o != 0) & (o != k)); };
    constexpr std::size_t kLast = kMapRows - 1;  // the last row's index
    std::array<uint8_t, kMapRows> stones;
    stones[0] = foreign(west[0], owner[0]) | foreign(east[0], owner[0]) | foreign(before[1], owner[0]);
    for (std::size_t i = 1; i < kLast; ++i)
        stones[i] = foreign(owner[i - 1], owner[i]) | foreign(west[i], owner[i]) | foreign(east[i], owner[i]) |
                    foreign(before[i + 1], owner[i]);
    for (std::size_t i = 0; i < kLast; ++i) {
        const auto owned = static_cast<uint8_t>(-static_cast<int>(owner[i] != 0));
        border[i] = static_cast<uint8_t>((stones[i] & owned) | (border[i] & ~owned));
    }
}

}  // namespace

void MonthlyTilePass(Sim& sim) {
    GameState& st = sim.st();
    const int month = st.Month <= 12 ? st.Month : 0;
    const Regrowth& grow = kRegrowth[month];
    // Column by column, as the layers are stored. The owner a land tile
    // takes from its region code, 0 for a code of no region.
    std::array<uint8_t, 256> ownerOfRegion{};
    for (int r = 1; r <= kRegionCount; ++r) ownerOfRegion[static_cast<std::size_t>(r)] = st.RegionOwner[r];
    for (int x = 1; x <= kMapColumns; ++x) ownersAndBorders(st, x, ownerOfRegion);
    // The owners and border stones draw nothing and read no production, so
    // they come first; the regrowth and the depots draw, tile by tile in
    // the order of the storage. The tiles where something grows or a depot
    // works are found many at a time: most land is at its ceiling and
    // holds no depot.
    const uint16_t* terrain = st.TerrainCodeLayer.data();
    const uint16_t* cap = st.ProductionCapLayer.data();
    const uint8_t* depot = st.AgrarianDepotLayer.data();
    uint16_t* production = st.ProductionLayer.data();
    uint8_t* stocks = st.DepotStockLayer.data();
    const auto growing = static_cast<uint8_t>(grow.small != 0);
    mapscan::ScanCells(
        [&](std::size_t first, std::size_t count, uint8_t* works) {
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t i = first + k;
                works[k] = static_cast<uint8_t>((terrain[i] != 1) & (((cap[i] > production[i]) & growing) |
                                                                    (depot[i] == 3) | (depot[i] == 4)));
            }
        },
        [&](std::size_t i) {
            const int d = int{cap[i]} - int{production[i]};
            if (d > 0 && grow.small != 0) {
                if (d <= grow.small) {
                    if (sim.Random(grow.chance / d) == 0) ++production[i];
                } else {
                    AddSat(production[i], std::max(1, d / grow.divisor));
                }
            }
            uint8_t& stock = stocks[i];
            switch (depot[i]) {
                case 3:
                    if (sim.Random(2) == 1) AddSat(stock, 1);
                    if (sim.Random(12) == 1) stock = static_cast<uint8_t>(stock * 9 / 10);
                    break;
                case 4:
                    if (sim.Random(2) == 1) AddSat(stock, 5);
                    if (month == 5 || month == 8 || month == 9 || month == 10) AddSat(stock, 5);
                    if (sim.Random(12) == 1) stock = static_cast<uint8_t>(stock * 49 / 50);
                    break;
                default: break;
            }
        });
}

int CitySizeClass(int32_t inhabitants) {
    constexpr int32_t kUpper[12] = {40000,   100000,  200000,  350000,  550000,  800000,
                                    1100000, 1400000, 1800000, 2300000, 3000000, 11000000};
    if (inhabitants < 1000 || inhabitants > 11000000) return 0;
    for (int c = 0; c < 12; ++c)
        if (inhabitants <= kUpper[c]) return c + 1;
    return 0;
}

void UpdateCapitalGrids(Sim& sim) {
    GameState& st = sim.st();
    st.PalaceCount = 0;
    st.AdminCentreCount = 0;
    st.SmithyCount = 0;
    const int local = LocalNation(st);
    for (int r = 1; r <= kRegionCount; ++r) {
        auto& grid = st.CityGrid[r];
        // A partner square outside the grid never matches.
        auto at = [&](int a, int b) -> int { return a >= 1 && a <= 12 && b >= 1 && b <= 12 ? grid[a][b] : 0; };
        auto in = [&](int a, int b, int lo, int hi) { return at(a, b) >= lo && at(a, b) <= hi; };

        if (const int c = CitySizeClass(st.RegionInhabitants[r]); c != 0) st.RegionCitySize[r] = static_cast<uint8_t>(c);
        st.RegionChurches[r] = st.RegionMosques[r] = st.RegionMarketplaces[r] = st.RegionStadiums[r] = 0;
        st.RegionCityPorts[r] = st.RegionAqueducts[r] = st.RegionSchools[r] = st.RegionDungeons[r] = 0;
        st.RegionTheatres[r] = st.RegionBaths[r] = st.RegionLibraries[r] = st.RegionSilos[r] = 0;

        // A region that never had a size class has no city to count.
        const int s = st.RegionCitySize[r] > 12 ? 12 : st.RegionCitySize[r];
        if (s == 0) continue;

        if (s < 12) {
            // Buildings that cross the city's edge give up their inner squares.
            for (int a = 1; a <= s; ++a) {
                const int c = at(a, s);
                if ((c == 5 || c == 6) && in(a, s + 1, 5, 6)) {
                    grid[a][s] = 4;
                } else if (c >= 7 && c <= 10 && in(a, s + 1, 7, 10) && in(a + 1, s, 7, 10) && in(a + 1, s + 1, 7, 10)) {
                    grid[a][s] = 4;
                    grid[a + 1][s] = 4;
                } else if (c == 11 && at(a, s + 1) == 11 && at(a + 1, s) == 11 && at(a + 1, s + 1) == 11 &&
                           at(a + 2, s) == 11 && at(a + 2, s + 1) == 11) {
                    grid[a][s] = grid[a + 1][s] = grid[a + 2][s] = 4;
                }
            }
            for (int b = 1; b <= s; ++b) {
                const int c = at(s, b);
                if (c == 12 && s <= 10 && at(s + 1, b) == 12 && at(s + 2, b) == 12)
                    grid[s][b] = 4;
                else if (c >= 13 && c <= 15 && in(s + 1, b, 13, 15))
                    grid[s][b] = 4;
            }
            // Every square outside the s x s city.
            for (int a = 1; a <= 12; ++a)
                for (int b = a > s ? 1 : s + 1; b <= 12; ++b)
                    if (grid[a][b] >= 5 && grid[a][b] <= 19) grid[a][b] = 4;
        }

        const bool own = st.RegionOwner[r] == local && local != 0;
        auto quad = [&](int a, int b, int c) { return at(a, b + 1) == c && at(a + 1, b) == c && at(a + 1, b + 1) == c; };
        for (int b = 1; b <= s; ++b)
            for (int a = 1; a <= s; ++a) {
                switch (grid[a][b]) {
                    case 5: if (at(a, b + 1) == 5) AddSat(st.RegionChurches[r], 1); break;
                    case 6: if (at(a, b + 1) == 6) AddSat(st.RegionMosques[r], 1); break;
                    case 7: if (quad(a, b, 7)) AddSat(st.RegionMarketplaces[r], 1); break;
                    case 8: if (quad(a, b, 8)) AddSat(st.RegionStadiums[r], 1); break;
                    case 10: if (quad(a, b, 10)) AddSat(st.RegionCityPorts[r], 1); break;
                    case 9: if (own && quad(a, b, 9)) AddSat(st.PalaceCount, 1); break;
                    case 11:
                        if (own && at(a + 1, b) == 11 && at(a + 2, b) == 11 && at(a, b + 1) == 11 &&
                            at(a + 1, b + 1) == 11 && at(a + 2, b + 1) == 11)
                            AddSat(st.AdminCentreCount, 1);
                        break;
                    case 12: if (at(a + 1, b) == 12 && at(a + 2, b) == 12) AddSat(st.RegionAqueducts[r], 1); break;
                    case 13: if (at(a + 1, b) == 13) AddSat(st.RegionSchools[r], 1); break;
                    case 14: if (at(a + 1, b) == 14) AddSat(st.RegionDungeons[r], 1); break;
                    case 15: if (own && at(a + 1, b) == 15) AddSat(st.SmithyCount, 1); break;
                    case 16: AddSat(st.RegionTheatres[r], 1); break;
                    case 17: AddSat(st.RegionBaths[r], 1); break;
                    case 18: AddSat(st.RegionLibraries[r], 1); break;
                    case 19: AddSat(st.RegionSilos[r], 1); break;
                    default: break;
                }
            }
    }
}

}  // namespace kalvor
