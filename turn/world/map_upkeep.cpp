// Once a year the map's production ceilings, settlement bonuses and depot
// stocks are rebuilt from what stands on it; the computer nations' average
// prosperity is recomputed and values the year carried out of range are
// brought back.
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
    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x) {
            const int ceiling = groundCeiling(s.TerrainCodeLayer(x, y));
            if (ceiling >= 0) s.ProductionCapLayer(x, y) = static_cast<uint16_t>(ceiling);
            if (s.AgrarianDepotLayer(x, y) == 1) s.ProductionCapLayer(x, y) = 50;
            if (s.AgrarianDepotLayer(x, y) == 2) s.ProductionCapLayer(x, y) = 100;
            s.SettlementBonusLayer(x, y) = 0;
        }
    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x) {
            if (s.TerrainCodeLayer(x, y) <= 1) continue;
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
