// The monthly review of the computer armies' orders.
#include "tests/armies/month_fixture.h"

#include <functional>
#include <utility>

namespace computer_orders_test {
using namespace kalvor;

using kalvor::testing::MonthFixture;

struct Orders : MonthFixture {
    Orders() { placeArmy(); }
    void placeArmy() {
        st.NationAtPeace[3] = 0;
        army(10, 100, 100, 3, troop::kHeavyInfantry, 5000);
        st.ArmySiegePower[10] = 10;
        st.ArmyTargetX[10] = 150;
        st.ArmyTargetY[10] = 150;
    }
    void capital(int r, int x, int y, int garrison) {
        st.CapitalX[r] = static_cast<uint16_t>(x);
        st.CapitalY[r] = static_cast<uint8_t>(y);
        st.RegionGarrison[r] = garrison;
        st.RegionWall[r] = 7;
        st.RegionOwner[r] = 9;
        st.NationWarTargets[3][r] = 1;
    }
};

TEST_F(Orders, TheLastWeakWarTargetCapitalInReachWins) {
    capital(4, 105, 105, 10);
    capital(6, 95, 110, 10);
    capital(7, 90, 90, 100000000);  // too strong
    capital(8, 130, 100, 10);       // too far
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[10], 7);
    EXPECT_EQ(st.ArmyTargetX[10], 95);
    EXPECT_EQ(st.ArmyTargetY[10], 110);
}

TEST_F(Orders, ANationAtPeaceGivesNoAttackOrderButStillFeedsItsArmies) {
    st.NationAtPeace[3] = 1;
    capital(4, 105, 105, 10);
    st.ArmySupply[10] = 0;  // below 5000 / 200
    st.ProductionLayer(99, 98) = 25;
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[10], 30);
    EXPECT_EQ(st.ArmyTargetX[10], 99);
    EXPECT_EQ(st.ArmyTargetY[10], 98);
    EXPECT_EQ(st.ArmySavedTargetX[10], 150);
    // On arrival it goes back to its real target and order.
    st.ArmyPosX[10] = 99;
    st.ArmyPosY[10] = 98;
    st.ArmySupply[10] = 1000;
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[10], 0);
    EXPECT_EQ(st.ArmyTargetX[10], 150);
    EXPECT_EQ(st.ArmyTargetY[10], 150);
}

TEST_F(Orders, AWeakHostileFortificationInTheWindowIsAttacked) {
    st.FortificationLayer(104, 104) = 2;
    st.GarrisonLayer(104, 104) = 1;
    st.FortressDefenceLayer(104, 104) = 1;
    st.OwnerLayer(104, 104) = 9;
    st.FortificationLayer(108, 108) = 1;  // a friendly one: no target
    st.GarrisonLayer(108, 108) = 1;
    st.FortressDefenceLayer(108, 108) = 1;
    st.OwnerLayer(108, 108) = 5;
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[10], 8);
    EXPECT_EQ(st.ArmyTargetX[10], 104);
    EXPECT_EQ(st.ArmyTargetY[10], 104);
}

// Where several tiles of the 20 x 20 window pass, the target is the last
// in the window's order: the easternmost column, and in it the
// southernmost tile. A tile beyond the window does not count.
TEST_F(Orders, OfSeveralTilesInTheWindowTheLastWins) {
    auto weakHostileCastle = [&](int x, int y) {
        st.FortificationLayer(x, y) = 1;
        st.GarrisonLayer(x, y) = 1;
        st.FortressDefenceLayer(x, y) = 1;
        st.OwnerLayer(x, y) = 9;
    };
    struct Tile {
        int x, y;
    };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int order;
        Tile target;
    };
    const Case cases[] = {
        {"fortifications",
         [&] {
             for (Tile t : {Tile{104, 95}, Tile{104, 104}, Tile{95, 108}, Tile{110, 105}, Tile{110, 92}, Tile{111, 100},
                            Tile{100, 111}})
                 weakHostileCastle(t.x, t.y);
         },
         8, {110, 105}},
        {"open hostile tiles",
         [&] {
             for (Tile t : {Tile{93, 109}, Tile{107, 96}, Tile{107, 91}, Tile{91, 110}, Tile{111, 95}})
                 st.OwnerLayer(t.x, t.y) = 9;
         },
         9, {107, 96}},
        {"any hostile tile",
         [&] {
             st.OwnerLayer(96, 100) = 9;
             st.FortificationLayer(96, 100) = 6;  // a building site
             st.OwnerLayer(102, 104) = 9;
             st.FortificationLayer(102, 104) = 7;
             st.OwnerLayer(102, 93) = 9;
             st.FortificationLayer(102, 93) = 2;  // a stronghold too strong to attack
             st.GarrisonLayer(102, 93) = 200;
             st.FortressDefenceLayer(102, 93) = 200;
         },
         10, {102, 104}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st.FortificationLayer.fill(0);
        st.OwnerLayer.fill(0);
        placeArmy();
        st.ArmyAiOrder[10] = 0;
        c.setUp();
        ComputerArmyOrders(sim);
        EXPECT_EQ(st.ArmyAiOrder[10], c.order);
        EXPECT_EQ(st.ArmyTargetX[10], c.target.x);
        EXPECT_EQ(st.ArmyTargetY[10], c.target.y);
    }
}

TEST_F(Orders, AnArmyOnADetourIsNotSentElsewhere) {
    st.ArmyAiOrder[10] = 37;
    st.FortificationLayer(104, 104) = 1;  // a weak hostile castle in the window
    st.GarrisonLayer(104, 104) = 1;
    st.FortressDefenceLayer(104, 104) = 1;
    st.OwnerLayer(104, 104) = 9;
    capital(4, 105, 105, 10);
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[10], 37);
    EXPECT_EQ(st.ArmyTargetX[10], 150);
}

TEST_F(Orders, SupplyExactlyAtTheLimitMakesNoDetour) {
    st.NationAtPeace[3] = 1;
    st.ArmySupply[10] = 5000 / 200;
    st.ProductionLayer(99, 98) = 25;
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[10], 0);
}

TEST_F(Orders, AWeakerEnemyInReachIsAttackedButEmptySlotsAreNot) {
    st.ArmyTerrainSpeed[10] = 4;
    st.ArmyMarchFactor[10] = 4;  // reach 4
    army(12, 102, 101, 9, troop::kLightInfantry, 1000);
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[10], 11);
    EXPECT_EQ(st.ArmyTargetX[10], 102);

    // An army near the corner and an empty hostile slot (at column 0, row 0)
    // within its reach: the empty slot is no enemy.
    army(20, 2, 2, 3, troop::kHeavyInfantry, 5000);
    st.ArmyTargetX[20] = 60;
    st.ArmyTargetY[20] = 60;
    st.ArmyTerrainSpeed[20] = 10;
    st.ArmyMarchFactor[20] = 4;
    st.ArmyOwner[30] = 9;
    st.ArmySize[30] = 0;
    st.ArmyPosX[30] = 0;
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[20], 0);
    EXPECT_EQ(st.ArmyTargetX[20], 60);
}

TEST_F(Orders, SiegeTrainsRecruitEscortsOnlyAmongTheFirstSlots) {
    army(11, 101, 101, 3, troop::kCatapults, 5);
    army(12, 102, 99, 3, troop::kArchers, 1000);
    army(200, 99, 101, 3, troop::kArchers, 1000);
    st.ArmyTargetX[11] = 120;
    st.ArmyTargetY[11] = 130;
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyTargetX[12], 120);
    EXPECT_EQ(st.ArmyTargetY[12], 130);
    EXPECT_NE(st.ArmyAiOrder[200], 6);
}

TEST_F(Orders, AMountedArmyEvadesAMuchStrongerFootArmy) {
    army(10, 100, 100, 3, troop::kLightCavalry, 1000);
    st.ArmyTerrainSpeed[10] = 4;
    st.ArmyMarchFactor[10] = 4;
    army(12, 102, 98, 9, troop::kHeavyInfantry, 30000);
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[10], 14);
    EXPECT_EQ(st.ArmyTargetX[10], 97);   // east of it: 5 west of the enemy
    EXPECT_EQ(st.ArmyTargetY[10], 103);  // north of it: 5 south
    // On its own tile the enemy changes nothing.
    st.ArmyAiOrder[10] = 0;
    st.ArmyPosX[12] = 100;
    st.ArmyPosY[12] = 100;
    st.ArmyTargetX[10] = 1;
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyTargetX[10], 1);
}

TEST_F(Orders, FleetsAttackWeakerFleetsAndFleeStrongerOnes) {
    st.TerrainCodeLayer.fill(terrain::kSea);
    army(10, 100, 100, 3, troop::kGalleys, 10);
    st.ArmyFieldPower[10] = 2000;
    st.ArmyMarchFactor[10] = 4;  // reach 4
    army(12, 102, 101, 9, troop::kGalleys, 5);
    st.ArmyFieldPower[12] = 2000;
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[10], 22);
    EXPECT_EQ(st.ArmyTargetX[10], 102);
    // A ship with order 22 is left alone by the fleet rules.
    st.ArmySize[12] = 100;
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[10], 22);
    st.ArmyAiOrder[10] = 0;
    ComputerArmyOrders(sim);
    EXPECT_EQ(st.ArmyAiOrder[10], 23);
    EXPECT_EQ(st.ArmyTargetX[10], 105);  // the last sea tile of its flight window
    EXPECT_EQ(st.ArmyTargetY[10], 105);
}

TEST_F(Orders, WindowsAtTheMapCornerStayOnTheMap) {
    army(10, 1, 1, 3, troop::kHeavyInfantry, 5000);
    st.ArmySupply[10] = -100000;
    st.OwnerLayer.fill(9);
    ComputerArmyOrders(sim);
    EXPECT_GE(st.ArmyTargetX[10], 1);
    EXPECT_GE(st.ArmyTargetY[10], 1);
}

// The review's windows and strength gates, each at its edge and one step
// beyond. Nation 3's heavy infantry in slot 10 stands at (100, 100): 5000
// men of siege power 10 and field power 4, exhaustion 0, so that its might
// against walls is 150 x 5000 x 10 / 75 = 100000 and its strength in the
// field P = 5000 x 4 x 150 = 3000000; facing enemy armies it marches with
// factor 4, so that its reach is 4 x 4 / 4 = 4.
struct WindowCase {
    const char* what;
    std::function<void(Orders&)> set;
    int order, targetX, targetY;  // expected; the target stays (150, 150) without an order
};

void hostileTile(GameState& st, int x, int y) { st.OwnerLayer(x, y) = 9; }
void fort(GameState& st, int x, int y, int kind, int garrison, int defence) {
    st.FortificationLayer(x, y) = static_cast<uint8_t>(kind);
    st.GarrisonLayer(x, y) = static_cast<uint8_t>(garrison);
    st.FortressDefenceLayer(x, y) = static_cast<uint8_t>(defence);
    hostileTile(st, x, y);
}
void food(GameState& st, int x, int y) { st.ProductionLayer(x, y) = 20; }
// An army of nation 9 in slot 12; army 10 marches with factor 4.
void enemy(Orders& t, int kind, int size, int x, int y) {
    t.st.ArmyMarchFactor[10] = 4;
    t.army(12, x, y, 9, kind, size);
}

TEST_F(Orders, EveryWindowAndGateAtItsEdge) {
    using O = Orders;
    const WindowCase cases[] = {
        // A war-target capital 14 tiles off on either axis, whose garrison
        // x 3 x wall 7 stays below 100000.
        {"capital 14 east", [](O& t) { t.capital(4, 114, 100, 4761); }, 7, 114, 100},
        {"capital 15 east", [](O& t) { t.capital(4, 115, 100, 4761); }, 0, 150, 150},
        {"capital 14 west", [](O& t) { t.capital(4, 86, 100, 4761); }, 7, 86, 100},
        {"capital 15 west", [](O& t) { t.capital(4, 85, 100, 4761); }, 0, 150, 150},
        {"capital 14 south", [](O& t) { t.capital(4, 100, 114, 4761); }, 7, 100, 114},
        {"capital 15 north", [](O& t) { t.capital(4, 100, 85, 4761); }, 0, 150, 150},
        {"garrison 4762 is too strong", [](O& t) { t.capital(4, 105, 105, 4762); }, 0, 150, 150},
        {"a capital is not attacked under order 8",
         [](O& t) {
             t.st.ArmyAiOrder[10] = 8;
             t.capital(4, 105, 105, 10);
         },
         8, 150, 150},
        // Fortifications from (91, 91) to (110, 110); garrison 255 x 3 x
        // defence 130 stays below 100000, defence 131 does not.
        {"fortress 9 west", [](O& t) { fort(t.st, 91, 100, 1, 255, 130); }, 8, 91, 100},
        {"fortress 10 west", [](O& t) { fort(t.st, 90, 100, 1, 255, 130); }, 0, 150, 150},
        {"fortress 10 east", [](O& t) { fort(t.st, 110, 100, 2, 255, 130); }, 8, 110, 100},
        {"fortress 11 east", [](O& t) { fort(t.st, 111, 100, 2, 255, 130); }, 0, 150, 150},
        {"fortress 9 north", [](O& t) { fort(t.st, 100, 91, 3, 255, 130); }, 8, 100, 91},
        {"fortress 10 south", [](O& t) { fort(t.st, 100, 110, 3, 255, 130); }, 8, 100, 110},
        {"fortress 11 south", [](O& t) { fort(t.st, 100, 111, 3, 255, 130); }, 0, 150, 150},
        {"defence 131 is too strong", [](O& t) { fort(t.st, 105, 105, 1, 255, 131); }, 10, 105, 105},
        {"columns outer, rows inner",
         [](O& t) {
             fort(t.st, 105, 95, 1, 1, 1);
             fort(t.st, 104, 108, 1, 1, 1);
         },
         8, 105, 95},
        // Open hostile land in the same window: without an intact
        // fortification order 9, else order 10.
        {"open land 10 east", [](O& t) { hostileTile(t.st, 110, 110); }, 9, 110, 110},
        {"open land 11 east", [](O& t) { hostileTile(t.st, 111, 110); }, 0, 150, 150},
        {"open land 10 north", [](O& t) { hostileTile(t.st, 100, 90); }, 0, 150, 150},
        {"a ruin is open land", [](O& t) { fort(t.st, 95, 95, 4, 255, 255); }, 9, 95, 95},
        {"a castle's site is not", [](O& t) { fort(t.st, 95, 95, 6, 0, 0); }, 10, 95, 95},
        // The window skips the map's last column and row.
        {"the last column is skipped",
         [](O& t) {
             t.army(10, 325, 225, 3, troop::kHeavyInfantry, 5000);
             t.st.ArmySiegePower[10] = 10;
             t.st.ArmyTargetX[10] = 150;
             t.st.ArmyTargetY[10] = 150;
             hostileTile(t.st, 330, 225);
             hostileTile(t.st, 325, 230);
         },
         0, 150, 150},
        {"the column before it is not",
         [](O& t) {
             t.army(10, 325, 225, 3, troop::kHeavyInfantry, 5000);
             t.st.ArmyTargetX[10] = 150;
             t.st.ArmyTargetY[10] = 150;
             hostileTile(t.st, 329, 229);
         },
         9, 329, 229},
        // Enemy armies within the reach of 4 (3 tiles off at most):
        // foot below 3 P, mounted below 4 P.
        {"foot of 14999 men 3 tiles off", [](O& t) { enemy(t, troop::kLightInfantry, 14999, 103, 97); }, 11, 103, 97},
        {"foot of 15000 men", [](O& t) { enemy(t, troop::kLightInfantry, 15000, 103, 97); }, 0, 150, 150},
        {"foot 4 tiles off", [](O& t) { enemy(t, troop::kLightInfantry, 100, 104, 100); }, 0, 150, 150},
        {"horse of 19999 men", [](O& t) { enemy(t, troop::kLightCavalry, 19999, 97, 103); }, 12, 97, 103},
        {"horse of 20000 men", [](O& t) { enemy(t, troop::kLightCavalry, 20000, 97, 103); }, 0, 150, 150},
        // Archers: foot below 2 P, others below 3 P.
        {"archers against 9999 foot",
         [](O& t) {
             t.st.ArmyKind[10] = troop::kArchers;
             enemy(t, troop::kHeavyInfantry, 9999, 101, 101);
         },
         13, 101, 101},
        {"archers against 10000 foot",
         [](O& t) {
             t.st.ArmyKind[10] = troop::kArchers;
             enemy(t, troop::kHeavyInfantry, 10000, 101, 101);
         },
         0, 150, 150},
        {"archers against 14999 horse",
         [](O& t) {
             t.st.ArmyKind[10] = troop::kArchers;
             enemy(t, troop::kCamelWarriors, 14999, 101, 101);
         },
         13, 101, 101},
        // Supply below 5000 / 200 = 25: the first feeding tile of the rows
        // from (97, 97) to (102, 102); below -(5000 / 300) the rows from
        // (94, 94) to (105, 105); below -(5000 / 100) from (90, 90) to
        // (109, 109). The detour adds 30, 60 or 90 to the order.
        {"supply 24: food 3 north-west",
         [](O& t) {
             t.st.ArmySupply[10] = 24;
             food(t.st, 97, 97);
         },
         30, 97, 97},
        {"supply 24: food 4 west",
         [](O& t) {
             t.st.ArmySupply[10] = 24;
             food(t.st, 96, 97);
         },
         0, 150, 150},
        {"supply 24: food 2 south-east",
         [](O& t) {
             t.st.ArmySupply[10] = 24;
             food(t.st, 102, 102);
         },
         30, 102, 102},
        {"supply 24: food 3 east",
         [](O& t) {
             t.st.ArmySupply[10] = 24;
             food(t.st, 103, 102);
         },
         0, 150, 150},
        {"supply 24: rows outer, columns inner",
         [](O& t) {
             t.st.ArmySupply[10] = 24;
             food(t.st, 97, 98);
             food(t.st, 102, 97);
         },
         30, 102, 97},
        {"a capital feeds",
         [](O& t) {
             t.st.ArmySupply[10] = 24;
             t.st.TerrainCodeLayer(99, 99) = 201;
         },
         30, 99, 99},
        {"a depot's stock feeds",
         [](O& t) {
             t.st.ArmySupply[10] = 24;
             t.st.ProductionLayer(99, 99) = 10;
             t.st.DepotStockLayer(99, 99) = 10;
         },
         30, 99, 99},
        {"19 does not feed",
         [](O& t) {
             t.st.ArmySupply[10] = 24;
             t.st.ProductionLayer(99, 99) = 19;
         },
         0, 150, 150},
        {"supply -16: no middle search",
         [](O& t) {
             t.st.ArmySupply[10] = -16;
             food(t.st, 94, 94);
         },
         0, 150, 150},
        {"supply -17: food 6 north-west",
         [](O& t) {
             t.st.ArmySupply[10] = -17;
             food(t.st, 94, 94);
         },
         60, 94, 94},
        {"supply -17: food 7 north-west",
         [](O& t) {
             t.st.ArmySupply[10] = -17;
             food(t.st, 93, 93);
         },
         0, 150, 150},
        {"supply -17: food 5 south-east",
         [](O& t) {
             t.st.ArmySupply[10] = -17;
             food(t.st, 105, 105);
         },
         60, 105, 105},
        {"supply -17: food 6 east",
         [](O& t) {
             t.st.ArmySupply[10] = -17;
             food(t.st, 106, 100);
         },
         0, 150, 150},
        {"4800 men at supply -16: no middle search",
         [](O& t) {
             t.st.ArmySize[10] = 4800;
             t.st.ArmySupply[10] = -16;
             food(t.st, 94, 94);
         },
         0, 150, 150},
        {"supply -50: no large search",
         [](O& t) {
             t.st.ArmySupply[10] = -50;
             food(t.st, 90, 90);
         },
         0, 150, 150},
        {"supply -51: food 10 north-west",
         [](O& t) {
             t.st.ArmySupply[10] = -51;
             food(t.st, 90, 90);
         },
         90, 90, 90},
        {"supply -51: food 9 south-east",
         [](O& t) {
             t.st.ArmySupply[10] = -51;
             food(t.st, 109, 109);
         },
         90, 109, 109},
        {"supply -51: food 10 east",
         [](O& t) {
             t.st.ArmySupply[10] = -51;
             food(t.st, 110, 105);
         },
         0, 150, 150},
        {"supply -51: food 10 south",
         [](O& t) {
             t.st.ArmySupply[10] = -51;
             food(t.st, 105, 110);
         },
         0, 150, 150},
    };
    for (const WindowCase& c : cases) {
        resetWorld();
        placeArmy();
        c.set(*this);
        ComputerArmyOrders(sim);
        EXPECT_EQ(int(st.ArmyAiOrder[10]), c.order) << c.what;
        EXPECT_EQ(std::pair(int(st.ArmyTargetX[10]), int(st.ArmyTargetY[10])), std::pair(c.targetX, c.targetY))
            << c.what;
    }
}

// Fleets: a coastal war-target capital within 11 tiles whose garrison x
// wall x 3 stays below (150 - exhaustion) x size x siege power / 50.
TEST_F(Orders, AFleetsCapitalWindowAndGate) {
    struct Case {
        int x, y, garrison;
        int order;
    };
    // Ten galleys of siege power 100: 150 x 10 x 100 / 50 = 3000; wall 7.
    const Case cases[] = {{111, 100, 142, 20}, {112, 100, 142, 0}, {100, 89, 142, 20},
                          {100, 88, 142, 0},   {105, 95, 143, 0}};
    for (const Case& c : cases) {
        resetWorld();
        placeArmy();
        st.TerrainCodeLayer.fill(terrain::kSea);
        army(10, 100, 100, 3, troop::kGalleys, 10);
        st.ArmySiegePower[10] = 100;
        st.ArmyTargetX[10] = 150;
        st.ArmyTargetY[10] = 150;
        capital(4, c.x, c.y, c.garrison);
        st.RegionCoastal[4] = 1;
        ComputerArmyOrders(sim);
        EXPECT_EQ(int(st.ArmyAiOrder[10]), c.order) << c.x << "," << c.y << " garrison " << c.garrison;
    }
}

}  // namespace computer_orders_test
