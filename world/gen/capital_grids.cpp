// Every capital starts with a size class and a full 12 x 12 building grid:
// dwelling houses, public buildings drawn with chances that follow the
// confessions, and meadow on every square left free.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/sim.h"
#include "world/gen/data/world_tables.h"
#include "world/gen/init_new_world_phases.h"

namespace kalvor::worldgen {

namespace {

using Grid = Arr2<uint8_t, 1, 12, 1, 12>;

// Places a building on all its squares, only where every one of them is
// still free; a building never lies half on another.
void place(Grid& g, uint8_t code, std::initializer_list<std::pair<int, int>> squares) {
    for (auto [x, y] : squares)
        if (g[x][y] != 0) return;
    for (auto [x, y] : squares) g[x][y] = code;
}

// Chance of a house of worship: 1 in (inhabitants x 12) div believers, no
// chance without believers.
bool worshipDraw(Sim& sim, int32_t inhabitants, int32_t believers) {
    if (believers <= 0) return false;
    const int64_t range = static_cast<int64_t>(inhabitants) * 12 / believers;
    return sim.Random(static_cast<int>(std::clamp<int64_t>(range, 0, INT32_MAX))) == 1;
}

void fillSquare(Sim& sim, const GameState& st, int r, Grid& g, int x, int y) {
    const int s = st.RegionCitySize[r];
    const int32_t i = st.RegionInhabitants[r];

    if (st.RegionProsperity[r] <= 10000) {
        const int k = sim.Random(20);
        if (k == 0)
            g[x][y] = 1;
        else if (k == 1)
            g[x][y] = 2;
        else if (k <= 7)
            g[x][y] = static_cast<uint8_t>(18 + k);
    } else {
        const int k = sim.Random(23);
        if (k <= 1)
            g[x][y] = 1;
        else if (k == 2)
            g[x][y] = 2;
        else if (k <= 8)
            g[x][y] = static_cast<uint8_t>(17 + k);
    }

    const bool innerColumn = x >= 3 && x <= s;
    if (innerColumn && y >= 3 && y <= s) {
        if (worshipDraw(sim, i, st.RegionChristians[r])) place(g, 5, {{x, y}, {x, y - 1}});
        if (worshipDraw(sim, i, st.RegionMoslems[r])) place(g, 6, {{x, y}, {x, y - 1}});
        if (sim.Random(4) == 1) place(g, 7, {{x, y}, {x - 1, y}, {x, y - 1}, {x - 1, y - 1}});
        if (sim.Random(13) == 1) place(g, 8, {{x, y}, {x - 1, y}, {x, y - 1}, {x - 1, y - 1}});
        if (sim.Random(7) == 1) place(g, 9, {{x, y}, {x - 1, y}, {x, y - 1}, {x - 1, y - 1}});
        if (sim.Random(4) == 1)
            place(g, 11, {{x, y}, {x - 1, y}, {x - 2, y}, {x, y - 1}, {x - 1, y - 1}, {x - 2, y - 1}});
    }
    if (innerColumn) {
        if (sim.Random(12) == 1) place(g, 12, {{x, y}, {x - 1, y}, {x - 2, y}});
        if (sim.Random(30) == 1) place(g, 13, {{x, y}, {x - 1, y}});
        if (sim.Random(20) == 1) place(g, 14, {{x, y}, {x - 1, y}});
        if (sim.Random(20) == 1) place(g, 15, {{x, y}, {x - 1, y}});
    }
    if (sim.Random(120) == 1) place(g, 16, {{x, y}});
    if (sim.Random(120) == 1) place(g, 17, {{x, y}});
    if (sim.Random(120) == 1) place(g, 18, {{x, y}});
    if (sim.Random(80) == 1) place(g, 19, {{x, y}});
}

}  // namespace

void BuildCapitalGrids(Sim& sim) {
    GameState& st = sim.st();
    for (int r = 1; r <= 100; ++r) {
        const int32_t i = st.RegionInhabitants[r];
        for (int c = 1; c <= 12; ++c)
            if (i >= gen::kSizeClassRanges[c].lo && i <= gen::kSizeClassRanges[c].hi)
                st.RegionCitySize[r] = static_cast<uint8_t>(c);
    }
    for (int r = 1; r <= 100; ++r)
        for (int x = 1; x <= 12; ++x)
            for (int y = 1; y <= 12; ++y) fillSquare(sim, st, r, st.CityGrid[r], x, y);
    for (int r = 1; r <= 100; ++r)
        for (int x = 1; x <= 12; ++x)
            for (int y = 1; y <= 12; ++y)
                if (st.CityGrid[r][x][y] == 0) st.CityGrid[r][x][y] = 4;
}

}  // namespace kalvor::worldgen
