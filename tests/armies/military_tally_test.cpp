// The tally of the local player's forces.
#include "tests/armies/month_fixture.h"

using namespace kalvor;
using kalvor::testing::MonthFixture;

namespace {

// Sets nation 47's motivation, experience and guidance and the pay rate, so that the expected
// salary and field power below can be worked out from these numbers.
struct Tally : MonthFixture {
    Tally() {
        st.NationArmyMotivation[47] = 10000;
        st.NationArmyExperience[47] = 5000;
        st.NationArmyGuidance[47] = 2000;
        st.SoldierPayRate = 5;
    }
};

TEST_F(Tally, NoArmiesNoFigures) {
    // A stale archer total of 77 must come back as 0, so the tally has to clear old totals rather
    // than add to them.
    st.TroopsArchers[47] = 77;
    st.ArmyKind[260] = troop::kCatapults;  // size 0: not counted
    TallyNationForces(st);
    EXPECT_EQ(st.PlayerArmyCount, 0);
    EXPECT_EQ(st.TroopsArchers[47], 0);
    EXPECT_EQ(st.NationStrength[47], 0);
    EXPECT_EQ(st.ArmySalary, 0);
    EXPECT_EQ(st.NationFieldPower[47], 0);
}

TEST_F(Tally, TotalsPayAndPowers) {
    army(256, 10, 10, 47, troop::kLightInfantry, 100);
    army(257, 10, 11, 47, troop::kCatapults, 1);
    // Kind 0 raises the army count but no troop total.
    army(258, 10, 12, 47, 0, 500);  // counted as an army, in no kind
    TallyNationForces(st);
    EXPECT_EQ(st.PlayerArmyCount, 3);
    EXPECT_EQ(st.TroopsLightInfantry[47], 100);
    EXPECT_EQ(st.TroopsCatapults[47], 1);
    EXPECT_EQ(st.NationStrength[47], 200);
    EXPECT_EQ(st.NationDevices[47], 1);
    // (200 + 1000) / 50 = 24, times pay rate 5 gives a salary of 120.
    EXPECT_EQ(st.ArmySalary, (200 + 1000) / 50 * 5);
    EXPECT_EQ(st.FieldPowerLightInfantry[1], 4);
    EXPECT_EQ(st.FieldPowerCatapults[1], 300);
    EXPECT_EQ(st.SiegePowerCatapults[1], 3000);
    // F = 100 x 4 + 1 x 300; M 10, E 5, G 2.
    EXPECT_EQ(st.NationFieldPower[47], 10 * 700 * 5 * 2 / 1000);
}

TEST_F(Tally, PeopleInventionsAndPersons) {
    st.PlayerPeople[1] = 14;
    st.MilitaryInventions[8] = 1;  // musket, no longbow
    st.PersonEmployed[93] = 1;
    TallyNationForces(st);
    EXPECT_EQ(st.FieldPowerLightInfantry[1], 5);
    EXPECT_EQ(st.FieldPowerHeavyInfantry[1], 7);
    EXPECT_EQ(st.SiegePowerMountedArchers[1], 2 * 5 + 3);
    EXPECT_EQ(st.MilitaryTechLevels[1], 5);
    EXPECT_EQ(st.NationArmyGuidance[47], 2200);
    // A second run adds another 200 to guidance, from 2200 to 2400.
    TallyNationForces(st);
    EXPECT_EQ(st.NationArmyGuidance[47], 2400) << "every run adds the gain";
    // 65500 plus the 200 gain would be 65700, so the expected 65535 shows the value is capped
    // there rather than wrapping.
    st.NationArmyGuidance[47] = 65500;
    TallyNationForces(st);
    EXPECT_EQ(st.NationArmyGuidance[47], 65535);
}

}  // namespace
