// The monthly review of the computer armies' orders.
#include "tests/armies/month_fixture.h"

using namespace kalvor;
using kalvor::testing::MonthFixture;

namespace {

struct Orders : MonthFixture {
    Orders() {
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

}  // namespace
