// Once a year the map's production ceilings, settlement bonuses and depot
// stocks are rebuilt from what stands on it; the computer nations' average
// prosperity is recomputed and values the year carried out of range are
// brought back.
#include <array>
#include <cstddef>

#include "core/sim.h"
#include "turn/world/world_phases.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
bool isCoast(int terrain) { return terrain >= 21 && terrain <= 66; }

// The production ceiling of bare ground; -1 where the ground sets none
// (capitals and anything else keep theirs).
int groundCeiling(int terrain) {
    if (terrain == 1 || terrain == 4 || terrain == 5 || (terrain >= 113 && terrain <= 158)) return 0;
    if (terrain == 2 || terrain == 7 || (terrain >= 67 && terrain <= 112)) return 4;
    if (terrain == 3 || isCoast(terrain)) return 10;
    return -1;
}

// The square a settlement lifts around itself, and whether only coast
// tiles take part.
struct SettlementReach {
    int side, factor;
    bool coastOnly;
};

SettlementReach reachOf(int settlement) {
    switch (settlement) {
        case 1: return {3, 3, false};
        case 2: return {5, 3, false};
        case 3: return {7, 3, false};
        case 4: return {7, 4, true};
        default: return {0, 0, false};
    }
}

void scaleCeiling(GameState& s, int x, int y, int64_t numerator, int64_t denominator) {
    StoreSat(s.ProductionCapLayer(x, y), int64_t{s.ProductionCapLayer(x, y)} * numerator / denominator);
}
}  // namespace

void MapUpkeepAndClamps(Sim& sim) {
    GameState& s = sim.st();
    // Each tile's ceiling comes from its own cells only, so the layers are
    // walked as they are stored, column by column.
    const uint16_t* terrain = s.TerrainCodeLayer.data();
    const uint8_t* depot = s.AgrarianDepotLayer.data();
    uint16_t* cap = s.ProductionCapLayer.data();
    for (std::size_t c = 0; c < kMapCells; ++c) {
        const int ceiling = groundCeiling(terrain[c]);
        if (ceiling >= 0) cap[c] = static_cast<uint16_t>(ceiling);
        if (depot[c] == 1) cap[c] = 50;
        if (depot[c] == 2) cap[c] = 100;
    }
    s.SettlementBonusLayer.fill(0);

    // The bonuses go row by row from the north, each row from the west: a
    // tile takes the bonus of the first settlement that reaches it. Only
    // land with a settlement, road, river or working depot does anything
    // here; those tiles (none of whose codes the walk changes) and the rows
    // that hold any are marked first, many at a time.
    std::array<uint8_t, kMapCells> works;
    std::array<uint8_t, kMapRows> rowWorks{};
    const uint8_t* settlement = s.SettlementLayer.data();
    const uint8_t* road = s.RoadLayer.data();
    const uint8_t* river = s.RiverLayer.data();
    for (std::size_t col = 0; col < kMapCells; col += kMapRows)
        for (std::size_t i = 0; i < kMapRows; ++i) {
            const std::size_t c = col + i;
            const auto w = static_cast<uint8_t>(
                (terrain[c] > 1) & ((static_cast<uint8_t>(settlement[c] - 1) <= 3) | (road[c] != 0) |
                                    (river[c] != 0) | (depot[c] == 3) | (depot[c] == 4)));
            works[c] = w;
            rowWorks[i] = static_cast<uint8_t>(rowWorks[i] | w);
        }
    for (int y = 1; y <= kMapRows; ++y) {
        if (rowWorks[static_cast<std::size_t>(y - 1)] == 0) continue;
        for (int x = 1; x <= kMapColumns; ++x) {
            if (works[Layer<uint8_t>::index(x, y)] == 0) continue;
            const SettlementReach reach = reachOf(s.SettlementLayer(x, y));
            const int h = reach.side / 2;
            if (reach.side > 0)
                for (int ty = y - h; ty <= y + h; ++ty)
                    for (int tx = x - h; tx <= x + h; ++tx) {
                        if (!inMap(tx, ty) || s.SettlementBonusLayer(tx, ty) != 0) continue;
                        if (reach.coastOnly && !isCoast(s.TerrainCodeLayer(tx, ty))) continue;
                        scaleCeiling(s, tx, ty, reach.factor, 1);
                        s.SettlementBonusLayer(tx, ty) = 1;
                    }
            if (s.RoadLayer(x, y) != 0) scaleCeiling(s, x, y, 2, 1);
            if (s.RiverLayer(x, y) != 0) scaleCeiling(s, x, y, 5, 2);
            if (s.AgrarianDepotLayer(x, y) == 3) s.DepotStockLayer(x, y) = 20;
            if (s.AgrarianDepotLayer(x, y) == 4) s.DepotStockLayer(x, y) = 100;
        }
    }

    Arr<int64_t, 1, kComputerNationCount> prosperity{};
    for (int r = 1; r <= kRegionCount; ++r)
        if (isComputerNation(s.RegionOwner[r])) prosperity[s.RegionOwner[r]] += s.RegionProsperity[r];
    for (int n = 1; n <= kComputerNationCount; ++n)
        StoreSat(s.NationProsperity[n], DivOr<int64_t>(prosperity[n], s.NationProvinces[n]));

    for (int32_t* parts : {&s.IronParts, &s.WoodParts, &s.BronzeParts})
        if (*parts > 100000) *parts = 100000;
    // Prosperity, mood and corruption saturate instead of wrapping, so a
    // high value is a real one, never a wrapped fall below 0: they are
    // held to their working ranges rather than thrown back to the bottom.
    for (int r = 1; r <= kRegionCount; ++r) {
        s.RegionProsperity[r] = static_cast<uint16_t>(Clamp(s.RegionProsperity[r], 1500, 58000));
        s.RegionMood[r] = static_cast<uint16_t>(Clamp(s.RegionMood[r], 1500, 61000));
    }
    if (s.Corruption > 50000) s.Corruption = 50000;
    if (s.DiplomatOrderCount > 1000 || s.DiplomatOrderCount < 0) s.DiplomatOrderCount = 0;
}

}  // namespace kalvor
