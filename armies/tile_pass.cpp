// The month's pass over the whole map: owners, border stones, regrowth of
// production and the depots' stocks.
#include "armies/army_common.h"
#include "armies/monthly_phases.h"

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

int ownerOr0(const GameState& st, int x, int y) { return inMap(x, y) ? st.OwnerLayer(x, y) : 0; }

}  // namespace

void MonthlyTilePass(Sim& sim) {
    GameState& st = sim.st();
    const int month = st.Month <= 12 ? st.Month : 0;
    const Regrowth& grow = kRegrowth[month];
    // Column by column, as the layers are stored. A tile's north and west
    // neighbours have had their owner step before it and its east and south
    // neighbours have not, in this order as in a row-by-row walk, so the
    // border stones come out the same.
    for (int x = 1; x <= kMapColumns; ++x)
        for (int y = 1; y <= kMapRows; ++y) {
            const int terrain = st.TerrainCodeLayer(x, y);
            if (terrain > 1 && st.FortZoneLayer(x, y) == 0) {
                const int r = st.RegionLayer(x, y);
                st.OwnerLayer(x, y) = isRegion(r) ? st.RegionOwner[r] : 0;
            }
            const int k = st.OwnerLayer(x, y);
            if (k != 0 && y < kMapRows) {
                auto foreign = [&](int nx, int ny) {
                    const int o = ownerOr0(st, nx, ny);
                    return o != 0 && o != k;
                };
                st.BorderLayer(x, y) =
                    foreign(x, y - 1) || foreign(x - 1, y) || foreign(x + 1, y) || foreign(x, y + 1) ? 1 : 0;
            }
            if (terrain == 1) continue;
            const int d = int{st.ProductionCapLayer(x, y)} - int{st.ProductionLayer(x, y)};
            if (d > 0 && grow.small != 0) {
                if (d <= grow.small) {
                    if (sim.Random(grow.chance / d) == 0) ++st.ProductionLayer(x, y);
                } else {
                    AddSat(st.ProductionLayer(x, y), std::max(1, d / grow.divisor));
                }
            }
            uint8_t& stock = st.DepotStockLayer(x, y);
            switch (st.AgrarianDepotLayer(x, y)) {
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
        }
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
            for (int a = 1; a <= 12; ++a)
                for (int b = 1; b <= 12; ++b)
                    if ((a > s || b > s) && grid[a][b] >= 5 && grid[a][b] <= 19) grid[a][b] = 4;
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
