// Which machine runs what: the computer orders, combats, war damage,
// arrears and desertion only on player 1's machine; upkeep, sight and the
// map passes on every machine.
#include "armies/monthly_step.h"
#include "tests/armies/month_fixture.h"
#include "turn/clock/yearly_turn.h"

using namespace kalvor;
using kalvor::testing::MonthFixture;

namespace {

struct Frame : MonthFixture {
    Frame() {
        sim.show(WindowId::Hauptkarte2);
        army(10, 30, 30, 3, troop::kHeavyInfantry, 30000);
        st.ArmyFieldPower[10] = 100;
        army(11, 31, 30, 9, troop::kLightInfantry, 200);
        st.ArmyFieldPower[11] = 1;
        contactArmy(10, 11);
        st.ArmyExhaustion[10] = 30;
    }
    void months(int n) {
        for (int i = 0; i < n; ++i) MonthlyStep(sim);
    }
};

TEST_F(Frame, AJoinedMachineWearsArmiesButFightsNoBattle) {
    st.LocalPlayer = 2;
    months(12);
    EXPECT_EQ(st.ArmySize[11], 200);
    EXPECT_EQ(st.ArmyExhaustion[10], 0);
}

TEST_F(Frame, PlayerOnesMachineFightsTheContactsOut) {
    months(24);
    EXPECT_EQ(st.ArmyPosX[11], 0) << "one month in three is a battle; the weak army falls in the first";
    EXPECT_NE(st.ArmyPosX[10], 0);
}

TEST_F(Frame, DesertionOnlyOnPlayerOnesMachine) {
    st.ArmyMotivation[11] = 100;
    st.LocalPlayer = 2;
    ArmyPass(sim);
    EXPECT_NE(st.ArmyPosX[11], 0);
    st.LocalPlayer = 1;
    ArmyPass(sim);
    EXPECT_EQ(st.ArmyPosX[11], 0);
}

}  // namespace
