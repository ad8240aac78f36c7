// A computer nation's war targets and the yearly orders of its armies.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/turn/computers/computer_nation_fixture.h"
#include "turn/computers/ai_war.h"

using namespace kalvor;
using namespace kalvor::aiorder;
using kalvor::testing::NationWorld;

namespace {

constexpr int kOwn = 10;      // the nation giving orders
constexpr int kEnemy = 20;  // its enemy

// Own capitals at (50, 50) (region 1) and (70, 80) (region 2), the enemy's
// at (100, 50) (region 3).
struct OrdersWorld : NationWorld {
    explicit OrdersWorld(uint64_t seed = 7) : NationWorld(seed) {
        region(1, kOwn, 50, 50);
        region(2, kOwn, 70, 80);
        region(3, kEnemy, 100, 50);
    }
    void order(int slot) { OrderComputerArmy(sim, kOwn, slot); }
    void atPeace() { s.NationAtPeace[kOwn] = 1; }
    void atWar() {
        war(kOwn, kEnemy);
        ComputeWarTargets(sim, kOwn);
    }
};

}  // namespace

TEST(ComputerWarTargets, TheRegionsOfEveryEnemy) {
    OrdersWorld w;
    GameState& s = w.s;
    w.region(4, 21, 150, 150);
    w.region(5, 22, 160, 160);
    w.war(kOwn, 21, 12);
    w.war(kOwn, 22, 13);  // arch-enemy beyond the war band: no target
    ComputeWarTargets(w.sim, kOwn);
    EXPECT_EQ(s.NationAtPeace[kOwn], 0);
    for (int r = 1; r <= kRegionCount; ++r) EXPECT_EQ(s.NationWarTargets[kOwn][r], r == 4 ? 1 : 0) << r;

    w.war(kOwn, 21, 4);
    ComputeWarTargets(w.sim, kOwn);
    EXPECT_EQ(s.NationAtPeace[kOwn], 1);
    EXPECT_EQ(s.NationWarTargets[kOwn][4], 0);
}

TEST(ComputerOrders, IdleArmiesGarrisonPatrolAndRaid) {
    struct Case {
        const char* what;
        int kind, size, x, y;
        uint8_t order;
        int targetX, targetY;
        int16_t garrison;  // of region 1
    };
    const Case cases[] = {
        // Archers take up garrison, then patrol to the other capital; the
        // garrison record stays.
        {"archers garrison and patrol", troop::kArchers, 1200, 50, 50, kPatrol, 70, 80, 1200},
        {"heavy infantry patrols", troop::kHeavyInfantry, 1200, 50, 50, kPatrol, 70, 80, 0},
        // The near capital lies in the army's column, the other is too far.
        {"no patrol along a column", troop::kHeavyInfantry, 1200, 50, 20, kNone, 0, 0, 0},
        {"too far to patrol", troop::kHeavyInfantry, 1200, 10, 10, kNone, 0, 0, 0},
        {"patrol up to 30 tiles", troop::kHeavyInfantry, 1200, 20, 20, kPatrol, 50, 50, 0},
    };
    for (const Case& c : cases) {
        OrdersWorld w;
        w.atPeace();
        w.army(40, kOwn, c.kind, c.size, c.x, c.y);
        w.order(40);
        // At peace an army standing in an own capital holds it.
        const uint8_t expected = c.x == 50 && c.y == 50 ? kHold : c.order;
        EXPECT_EQ(w.s.ArmyAiOrder[40], expected) << c.what;
        EXPECT_EQ(w.s.ArmyTargetX[40], c.targetX) << c.what;
        EXPECT_EQ(w.s.ArmyTargetY[40], c.targetY) << c.what;
        EXPECT_EQ(w.s.RegionGarrisonArmy[1], c.garrison) << c.what;
    }
}

TEST(ComputerOrders, SmallCavalryRaidsRoundHome) {
    int raids = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        for (int size : {3999, 4000}) {
            OrdersWorld w(seed);
            w.atPeace();
            w.s.RegionTileCount[1] = 200;  // range 8
            w.army(100, kOwn, troop::kLightCavalry, size, 10, 10);  // too far to patrol
            w.order(100);
            const int order = w.s.ArmyAiOrder[100];
            if (size >= 4000) {
                EXPECT_EQ(order, kNone) << "a big cavalry army never raids";
                continue;
            }
            if (order != kRaid) continue;
            ++raids;
            EXPECT_EQ(w.s.TargetAreaX, 50);
            EXPECT_EQ(w.s.TargetAreaRange, 8);
            EXPECT_LE(std::abs(w.s.ArmyTargetX[100] - 50), 4);
            EXPECT_LE(std::abs(w.s.ArmyTargetY[100] - 50), 4);
        }
    }
    EXPECT_GT(raids, 10);
}

TEST(ComputerOrders, AtWarArmiesSortieAgainstEnemyCapitalsOverLand) {
    struct Case {
        const char* what;
        bool seaOnTheWay;
        uint8_t order;
    };
    const Case cases[] = {{"over land", false, kSortie}, {"across water", true, kHold}};
    for (const Case& c : cases) {
        OrdersWorld w;
        GameState& s = w.s;
        w.atWar();
        if (c.seaOnTheWay) s.TerrainCodeLayer(85, 50) = terrain::kSea;  // 15 tiles before the enemy
        // Mountain warriors neither garrison nor hold at random.
        w.army(251, kOwn, troop::kMountainWarriors, 3000, 50, 50, kHold);
        w.order(251);
        if (c.order == kSortie) {
            EXPECT_EQ(s.ArmyAiOrder[251], kSortie) << c.what;
            EXPECT_EQ(s.ArmyTargetX[251], 95) << c.what;
            EXPECT_EQ(s.ArmyTargetY[251], 50) << c.what;
            EXPECT_EQ(s.RegionSortieFlag[1], 1) << c.what;
        } else {
            // No sortie: the hold is lifted at war, and it may go to
            // reinforce or strike instead; it never sorties.
            EXPECT_NE(s.ArmyAiOrder[251], kSortie) << c.what;
            EXPECT_EQ(s.RegionSortieFlag[1], 0) << c.what;
        }
    }
}

TEST(ComputerOrders, ACapitalThatSentASortieIsReinforced) {
    OrdersWorld w;
    GameState& s = w.s;
    w.region(4, kOwn, 60, 150);
    // Within 50 of region 4 but beyond a patrol's 30, too far from the
    // enemy to sortie.
    w.region(5, kOwn, 20, 140);
    w.atWar();
    s.RegionSortieFlag[4] = 1;
    w.army(252, kOwn, troop::kMountainWarriors, 3000, 20, 140);
    w.order(252);
    EXPECT_EQ(s.ArmyAiOrder[252], kReinforce);
    EXPECT_EQ(s.ArmyTargetX[252], 60);
    EXPECT_EQ(s.ArmyTargetY[252], 150);
}

TEST(ComputerOrders, StrikeAtTheLastHostileTileNearAStructure) {
    for (bool structure : {true, false}) {
        OrdersWorld w;
        GameState& s = w.s;
        w.atWar();
        // Far from every own capital, so the idle army does not patrol.
        w.army(253, kOwn, troop::kMountainWarriors, 3000, 130, 130);
        s.OwnerLayer(130, 130) = kOwn;
        if (structure) s.SettlementLayer(130, 129) = settlement::kTown;  // just north
        s.OwnerLayer(140, 120) = kEnemy;
        s.OwnerLayer(160, 110) = kEnemy;
        s.OwnerLayer(160, 112) = kEnemy;  // the last in scan order (columns outer)
        s.OwnerLayer(171, 140) = kEnemy;  // outside the window
        w.order(253);
        EXPECT_EQ(s.ArmyAiOrder[253], structure ? kStrike : kNone);
        EXPECT_EQ(s.ArmyTargetX[253], structure ? 160 : 0);
        EXPECT_EQ(s.ArmyTargetY[253], structure ? 112 : 0);
    }
}

// The strike, case by case: the army stands on a tile of a nation whose
// relation is 1..4 or 13..20, below a structure; the window runs over
// column offsets -40..+39 (outer) and row offsets -40..+39 (inner) round
// the army, and the last tile of a nation at war (5..12) in that order is
// the target.
TEST(ComputerOrders, StrikeWindowAndItsGates) {
    struct Tile {
        int x, y, owner;
    };
    struct Case {
        const char* what;
        int groundRelation;  // of the nation towards the owner of the army's tile
        int structure;       // 1..4: the layer with a structure at (130, 129); 5: south of the army
        std::vector<Tile> enemyLand;
        int enemyRelation;
        int targetX, targetY;  // 0: no strike
    };
    const Case cases[] = {
        {"40 columns west is in the window", 4, 1, {{89, 130, 20}, {90, 130, 20}}, 12, 90, 130},
        {"39 columns east is in the window", 4, 1, {{169, 130, 20}, {170, 130, 20}}, 12, 169, 130},
        {"40 rows north is in the window", 4, 1, {{130, 89, 20}, {130, 90, 20}}, 12, 130, 90},
        {"39 rows south is in the window", 4, 1, {{130, 169, 20}, {130, 170, 20}}, 12, 130, 169},
        {"41 west, 40 east, 41 north and 40 south are not", 4, 1,
         {{89, 130, 20}, {170, 130, 20}, {130, 89, 20}, {130, 170, 20}}, 12, 0, 0},
        {"columns outer, rows inner", 4, 1, {{139, 160, 20}, {140, 100, 20}}, 12, 140, 100},
        {"the corners", 4, 1, {{169, 169, 20}, {90, 90, 20}}, 12, 169, 169},
        {"a nation at war 5", 4, 1, {{140, 100, 20}}, 5, 140, 100},
        {"not at war with 4", 4, 1, {{140, 100, 20}}, 4, 0, 0},
        {"nor with 13", 4, 1, {{140, 100, 20}}, 13, 0, 0},
        {"from ground of relation 1", 1, 2, {{140, 100, 20}}, 12, 140, 100},
        {"from ground of relation 13", 13, 3, {{140, 100, 20}}, 12, 140, 100},
        {"from its own ground", 20, 4, {{140, 100, 20}}, 12, 140, 100},
        {"not from ground of relation 5", 5, 1, {{140, 100, 20}}, 12, 0, 0},
        {"not from ground of relation 12", 12, 1, {{140, 100, 20}}, 12, 0, 0},
        {"not from no one's ground", -1, 1, {{140, 100, 20}}, 12, 0, 0},
        {"not without a structure just north", 4, 5, {{140, 100, 20}}, 12, 0, 0},
    };
    for (const Case& c : cases) {
        OrdersWorld w;
        GameState& s = w.s;
        w.atWar();
        // The army's ground belongs to nation 30, or to no one.
        const int ground = c.groundRelation == 20 ? kOwn : 30;
        if (c.groundRelation > 0 && c.groundRelation != 20) s.DiplomacyMatrix[kOwn][30] = static_cast<uint8_t>(c.groundRelation);
        w.army(253, kOwn, troop::kMountainWarriors, 3000, 130, 130);
        s.OwnerLayer(130, 130) = static_cast<uint8_t>(c.groundRelation < 0 ? 0 : ground);
        switch (c.structure) {
            case 1: s.FortificationLayer(130, 129) = fortification::kRuinOfCastle; break;
            case 2: s.AgrarianDepotLayer(130, 129) = agrarian::kDepot; break;
            case 3: s.ObservationPostLayer(130, 129) = observation::kLighthouse; break;
            case 4: s.SettlementLayer(130, 129) = settlement::kTown; break;
            default: s.SettlementLayer(130, 131) = settlement::kTown; break;
        }
        s.DiplomacyMatrix[kOwn][20] = static_cast<uint8_t>(c.enemyRelation);
        s.DiplomacyMatrix[kOwn][25] = relation::kWar;  // at war elsewhere whatever the case
        ComputeWarTargets(w.sim, kOwn);
        for (const Tile& t : c.enemyLand) s.OwnerLayer(t.x, t.y) = static_cast<uint8_t>(t.owner);
        w.order(253);
        EXPECT_EQ(s.ArmyAiOrder[253], c.targetX ? kStrike : kNone) << c.what;
        EXPECT_EQ(std::pair(int(s.ArmyTargetX[253]), int(s.ArmyTargetY[253])), std::pair(c.targetX, c.targetY))
            << c.what;
    }
}

TEST(ComputerOrders, BesiegedCentreArmiesHeadNorthWestOfTheTarget) {
    struct Case {
        int capitalX, capitalY, targetX, targetY;
    };
    // Near the map's edge the point is kept on the map.
    const Case cases[] = {{100, 50, 95, 45}, {3, 4, 1, 1}, {6, 2, 1, 1}};
    for (const Case& c : cases) {
        NationWorld w;
        GameState& s = w.s;
        s.MapType = 3;
        w.region(1, kOwn, 200, 200);
        w.region(3, kEnemy, c.capitalX, c.capitalY);
        w.war(kOwn, kEnemy);
        ComputeWarTargets(w.sim, kOwn);
        w.army(254, kOwn, troop::kMountainWarriors, 3000, 150, 150);
        OrderComputerArmy(w.sim, kOwn, 254);
        EXPECT_EQ(s.ArmyAiOrder[254], kNone);
        EXPECT_EQ(s.ArmyTargetX[254], c.capitalX == 100 ? 95 : 1) << c.capitalX;
        EXPECT_EQ(s.ArmyTargetY[254], c.capitalX == 100 ? 45 : 1) << c.capitalX;
        EXPECT_TRUE(inMap(s.ArmyTargetX[254], s.ArmyTargetY[254]));
    }
}

TEST(ComputerOrders, ShipsAttackACoastalEnemyOverSeaOnlyAtWar) {
    for (bool atWar : {true, false}) {
        OrdersWorld w;
        GameState& s = w.s;
        // Sea west of the enemy's capital.
        for (int x = 60; x <= 99; ++x)
            for (int y = 40; y <= 60; ++y)
                if (s.RegionLayer(x, y) == 0) s.TerrainCodeLayer(x, y) = terrain::kSea;
        s.RegionCoastal[3] = 1;
        if (atWar)
            w.atWar();
        else
            w.atPeace();
        w.army(216, kOwn, troop::kGalleys, 5, 70, 50);
        w.order(216);
        EXPECT_EQ(s.ArmyAiOrder[216], atWar ? kShipAttack : kNone);
        if (atWar) {
            EXPECT_EQ(s.ArmyTargetX[216], 95);
            EXPECT_EQ(s.ArmyTargetY[216], 50);
        }
    }
}

TEST(ComputerOrders, ArrivalEndsMostOrdersAndArmiesDrawOnTheirVolunteers) {
    struct Case {
        uint8_t order;
        int kind, size;
        uint8_t after;
        int32_t drain;
    };
    const Case cases[] = {
        {kPatrol, troop::kLightInfantry, 2000, kNone, 100},
        {kSortie, troop::kLightInfantry, 2000, kNone, 100},
        {kGarrison, troop::kArchers, 2000, kGarrison, 100},
        {kShipAttack, troop::kGalleys, 6, kNone, 30},
    };
    for (const Case& c : cases) {
        OrdersWorld w;
        GameState& s = w.s;
        w.atWar();
        w.army(30, kOwn, c.kind, c.size, 150, 150, c.order);
        s.ArmyTargetX[30] = 150;
        s.ArmyTargetY[30] = 150;
        s.ArmyTrailX[30][2] = 149;
        s.ArmyHomeRegion[30] = 2;
        s.RegionVolunteers[2] = 1000;
        w.order(30);
        EXPECT_EQ(s.ArmyAiOrder[30], c.after) << int(c.order);
        EXPECT_EQ(s.ArmyTrailX[30][2], c.after == kNone ? 0 : 149) << int(c.order);
        EXPECT_EQ(s.RegionVolunteers[2], 1000 - c.drain) << int(c.order);
    }
}
