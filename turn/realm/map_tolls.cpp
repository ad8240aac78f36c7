#include "turn/realm/map_tolls.h"

#include <array>
#include <cstddef>

#include "core/sim.h"
#include "state/guarded.h"
#include "state/map_layers.h"
#include "world/map_scan.h"

namespace kalvor {

namespace {
}  // namespace

int32_t TileUpkeep(const GameState& s, int x, int y) {
    int32_t cost = 0;
    switch (s.FortificationLayer(x, y)) {
        case fortification::kCastle: cost += 20; break;
        case fortification::kStronghold: cost += 100; break;
        case fortification::kNavalPort: cost += 150; break;
        default: break;
    }
    switch (s.AgrarianDepotLayer(x, y)) {
        case agrarian::kDepot: cost += 40; break;
        case agrarian::kDepotFacility: cost += 200; break;
        default: break;
    }
    switch (s.SettlementLayer(x, y)) {
        case settlement::kTownship: cost += 6; break;
        case settlement::kTown: cost += 12; break;
        case settlement::kCity: cost += 18; break;
        case settlement::kCommercialPort: cost += 8; break;
        default: break;
    }
    switch (s.ObservationPostLayer(x, y)) {
        case observation::kLighthouse: cost += 50; break;
        case observation::kScoutStation: cost += 200; break;
        case observation::kReconnaisanceCentre: cost += 400; break;
        default: break;
    }
    if (s.RoadLayer(x, y) != 0) cost += 10;
    return cost;
}

void YearlyMapUpkeepAndTolls(Sim& sim, int N) {
    GameState& s = sim.st();
    if (!IsPlayerNation(N)) return;
    // The year's sums are taken wide and booked once, so that no treasury
    // wraps and the order of the tiles does not matter; the layers are
    // walked column by column, as they are stored.
    int64_t upkeep = 0, tolls = 0;
    std::array<int64_t, kNationCount + 1> lost{};
    bool ownsTiles = false;
    // The nation's tiles are found many at a time.
    const uint8_t* owners = s.OwnerLayer.data();
    const auto nation = static_cast<uint8_t>(N);
    mapscan::ScanCells(
        [&](std::size_t first, std::size_t count, uint8_t* own) {
            for (std::size_t i = 0; i < count; ++i) own[i] = static_cast<uint8_t>(owners[first + i] == nation);
        },
        [&](std::size_t c) {
            const int x = mapscan::cellX(c), y = mapscan::cellY(c);
            ownsTiles = true;
            upkeep += TileUpkeep(s, x, y);
            if (s.FortZoneLayer(x, y) == 0) return;
            const int region = s.RegionLayer(x, y);
            if (region < 1 || region > kRegionCount) return;
            const int R = s.RegionOwner[region];
            if (R == N) return;
            // The toll is taken from the low byte of the tile's production.
            const int64_t v = s.ProductionLayer(x, y) & 0xFF;
            // The region's owner loses its own tile tax; a region without
            // an owner loses nothing. No computer nation's building budget
            // is charged here.
            if (R >= 1 && R <= kNationCount) lost[static_cast<size_t>(R)] += v * s.NationTaxRate[R] / 115;
            tolls += v * s.TaxRate / 100;
        });
    // The computer nations' steps add this year's losses to foreign
    // fortresses afresh.
    if (ownsTiles) s.BorderFortressLosses = 0;
    AddSat(s.NationGold[N], tolls - upkeep);
    StoreSat(s.BorderFortressEarnings, tolls);
    for (int R = 1; R <= kNationCount; ++R)
        if (lost[static_cast<size_t>(R)] != 0) AddSat(s.NationGold[R], -lost[static_cast<size_t>(R)]);
}

}  // namespace kalvor
