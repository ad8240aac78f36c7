// The upkeep of the player's map installations and the tolls of his
// border fortresses.
#include <gtest/gtest.h>

#include "core/sim.h"
#include "turn/realm/map_tolls.h"

namespace map_tolls_test {
using namespace kalvor;

constexpr int N = 47;
constexpr int kNeighbour = 12;  // a computer nation

struct Land {
    Sim sim{1};
    // Declared after sim so that it binds to the state sim owns. Members initialise in declaration
    // order, so swapping these two lines would read sim before it exists.
    GameState& s = sim.st();
    Land() {
        s.LocalPlayer = 1;
        s.NationGold[N] = 10000;
        s.NationGold[kNeighbour] = 10000;
        s.TaxRate = 20;
        // The neighbour's rate sets what a toll takes from it: a tile producing 200 costs it 200 x
        // 11 / 115 = 19.
        s.NationTaxRate[kNeighbour] = 11;
        s.RegionOwner[1] = N;
        s.RegionOwner[2] = kNeighbour;
        s.RegionOwner[3] = 0;  // a region nobody holds
    }
    // Writes both layers as bytes. The owner defaults to the player N, so a tile can lie in a
    // foreign region yet still belong to the player.
    void tile(int x, int y, int region, int owner = N) {
        s.RegionLayer(x, y) = static_cast<uint8_t>(region);
        s.OwnerLayer(x, y) = static_cast<uint8_t>(owner);
    }
};

// Settlement 3 costs 18 and a road costs 10, so the castle case's 48 leaves 20 for fort 1.
TEST(MapUpkeep, EachInstallationItsPrice) {
    struct Case {
        const char* what;
        int fort, depot, settlement, post;
        bool road;
        int32_t upkeep;
    } cases[] = {
        {"bare", 0, 0, 0, 0, false, 0},
        {"castle, city and road", 1, 0, 3, 0, true, 48},
        {"stronghold", 2, 0, 0, 0, false, 100},
        {"naval port", 3, 0, 0, 0, false, 150},
        {"ruin and sites", 4, 0, 5, 4, false, 0},
        {"site of naval port", 8, 0, 8, 6, false, 0},
        {"agrarian areas", 0, 1, 0, 0, false, 0},
        {"agrarian centre", 0, 2, 0, 0, false, 0},
        {"depot", 0, 3, 0, 0, false, 40},
        {"depot facility", 0, 4, 0, 0, false, 200},
        {"township", 0, 0, 1, 0, false, 6},
        {"town", 0, 0, 2, 0, false, 12},
        {"commercial port", 0, 0, 4, 0, false, 8},
        {"lighthouse", 0, 0, 0, 1, false, 50},
        {"scout station", 0, 0, 0, 2, false, 200},
        {"reconnaissance centre", 0, 0, 0, 3, false, 400},
        {"everything at its dearest", 3, 4, 3, 3, true, 150 + 200 + 18 + 400 + 10},
    };
    // Each case builds a fresh Land, so no gold carries over between cases. The dearest case sums
    // fort 3 at 150, depot 4 at 200, settlement 3 at 18, post 3 at 400 and a road at 10.
    for (const Case& c : cases) {
        Land l;
        l.tile(330, 230, 1);  // the map's far corner counts too
        l.s.FortificationLayer(330, 230) = static_cast<uint8_t>(c.fort);
        l.s.AgrarianDepotLayer(330, 230) = static_cast<uint8_t>(c.depot);
        l.s.SettlementLayer(330, 230) = static_cast<uint8_t>(c.settlement);
        l.s.ObservationPostLayer(330, 230) = static_cast<uint8_t>(c.post);
        l.s.RoadLayer(330, 230) = c.road ? 1 : 0;
        // The single tile's price must equal what the yearly pass takes from the player's gold.
        EXPECT_EQ(TileUpkeep(l.s, 330, 230), c.upkeep) << c.what;
        YearlyMapUpkeepAndTolls(l.sim, N);
        EXPECT_EQ(l.s.NationGold[N], 10000 - c.upkeep) << c.what;
    }
}

TEST(MapUpkeep, OnlyThePlayersTilesCost) {
    Land l;
    // A stronghold costs 100 on the player's own tile, but here the owner layer names the
    // neighbour, so the pass charges neither nation.
    l.tile(5, 5, 2, kNeighbour);
    l.s.FortificationLayer(5, 5) = 2;
    YearlyMapUpkeepAndTolls(l.sim, N);
    EXPECT_EQ(l.s.NationGold[N], 10000);
    EXPECT_EQ(l.s.NationGold[kNeighbour], 10000);
}

TEST(BorderTolls, FromForeignTilesInTheFortressZone) {
    struct Case {
        const char* what;
        int region;
        int production;
        int taxRate;
        int32_t earned, neighbourLoses;
    } cases[] = {
        {"a foreign tile", 2, 200, 20, 40, 19},  // 200 x 20 / 100; 200 x 11 / 115
        {"production 300 counts its low byte, 44", 2, 300, 20, 8, 4},
        {"production 255", 2, 255, 100, 255, 24},
        {"national rate 0", 2, 200, 0, 0, 19},
        {"own region", 1, 200, 20, 0, 0},
        {"a region nobody holds", 3, 200, 20, 40, 0},
        {"no region", 0, 200, 20, 0, 0},
    };
    // A production of 300 keeps only 44, giving 44 x 20 / 100 = 8 and 44 x 11 / 115 = 4. The
    // unheld region 3 still pays the player, but no nation there loses gold.
    for (const Case& c : cases) {
        Land l;
        l.tile(7, 9, c.region);
        l.s.FortZoneLayer(7, 9) = 1;
        l.s.ProductionLayer(7, 9) = static_cast<uint16_t>(c.production);
        l.s.TaxRate = static_cast<uint8_t>(c.taxRate);
        l.s.BorderFortressEarnings = 999;  // last year's
        YearlyMapUpkeepAndTolls(l.sim, N);
        EXPECT_EQ(l.s.NationGold[N], 10000 + c.earned) << c.what;
        // The stored earnings hold this year's sum alone; the 999 is replaced, not added to.
        EXPECT_EQ(l.s.BorderFortressEarnings, c.earned) << c.what;
        EXPECT_EQ(l.s.NationGold[kNeighbour], 10000 - c.neighbourLoses) << c.what;
    }
}

TEST(BorderTolls, OutsideTheZoneNoToll) {
    Land l;
    // The fort zone layer stays 0 here, so the foreign tile's production brings no toll.
    l.tile(7, 9, 2);
    l.s.ProductionLayer(7, 9) = 200;
    YearlyMapUpkeepAndTolls(l.sim, N);
    EXPECT_EQ(l.s.NationGold[N], 10000);
    EXPECT_EQ(l.s.NationGold[kNeighbour], 10000);
}

// The computer nations' building budgets are theirs alone: a toll the
// player takes never charges one, and nothing is written beyond the
// computer nations' table.
TEST(BorderTolls, NoBuildingBudgetIsCharged) {
    Land l;
    for (int n = 1; n <= kComputerNationCount; ++n) {
        l.s.NationInfraBudget[n] = 5000;
        l.s.NationInfraFactor[n] = 3;
    }
    // With the neighbour on turn, a toll that charged the nation whose turn it is would show up in
    // its budget.
    l.s.TurnNation = kNeighbour;
    for (int x = 1; x <= 20; ++x) {
        l.tile(x, 1, 2);
        l.s.FortZoneLayer(x, 1) = 1;
        l.s.ProductionLayer(x, 1) = 250;
    }
    YearlyMapUpkeepAndTolls(l.sim, N);
    for (int n = 1; n <= kComputerNationCount; ++n) EXPECT_EQ(l.s.NationInfraBudget[n], 5000) << n;
    // Each of the twenty tiles of 250 at rate 20 brings 250 x 20 / 100 = 50.
    EXPECT_EQ(l.s.NationGold[N], 10000 + 20 * 50);
}

TEST(BorderTolls, LossesOfLastYearClearedByTheFirstOwnTile) {
    Land l;
    l.s.BorderFortressLosses = 300;
    YearlyMapUpkeepAndTolls(l.sim, N);
    EXPECT_EQ(l.s.BorderFortressLosses, 300) << "a realm without a tile keeps them";
    // One region-1 tile owned by N is enough to clear the losses, even without a fort zone.
    l.tile(2, 2, 1);
    YearlyMapUpkeepAndTolls(l.sim, N);
    EXPECT_EQ(l.s.BorderFortressLosses, 0);
}

TEST(BorderTolls, EarningsStopAtTheirWord) {
    Land l;
    l.s.TaxRate = 100;
    for (int x = 1; x <= 300; ++x) {
        l.tile(x, 3, 2);
        l.s.FortZoneLayer(x, 3) = 1;
        l.s.ProductionLayer(x, 3) = 255;
    }
    YearlyMapUpkeepAndTolls(l.sim, N);
    EXPECT_EQ(l.s.BorderFortressEarnings, 65535);  // 76,500 earned
    // The gold takes the full 300 x 255, even though the stored earnings stop at 65535.
    EXPECT_EQ(l.s.NationGold[N], 10000 + 300 * 255);
}

}  // namespace map_tolls_test
