// Ten game years of 375 armies marching over the generated Europe map on
// the game clock: no army leaves the map or stands where its kind cannot
// go, and the armies reach their targets or stop in contact.
#include <gtest/gtest.h>

#include "tests/support/marching_armies.h"

namespace kalvor {
namespace {

TEST(EuropeMarch, TenYearsOfArmiesStayOnTheirGround) {
    Sim sim{21};
    GameState& st = sim.st();
    std::vector<bool> straight;
    testing::MakeMarchingWorld(sim, 21, 12, &straight);
    st.GameSpeed = 3;
    st.GameStarted = 1;
    sim.show(WindowId::Hauptkarte2);  // the month runs only while the map is on view
    // A joined machine walks every army but gives the computer armies no
    // orders of its own, so the targets stay those set here.
    st.LocalPlayer = 2;

    // At triple speed a year of months lasts 20 seconds.
    for (int second = 0; second < 205; ++second) {
        sim.advance(1000);
        for (int a = 1; a <= kArmySlotCount; ++a) {
            const int x = st.ArmyPosX[a], y = st.ArmyPosY[a];
            if (x == 0) continue;  // disbanded on the way
            // Every army is kept fresh: this test follows where armies walk;
            // wear and hunger on the march have tests of their own.
            st.ArmyExhaustion[a] = 0;
            st.ArmySupply[a] = 100;
            st.ArmySize[a] = 1000;
            ASSERT_TRUE(inMap(x, y)) << "army " << a << " left the map at second " << second;
            ASSERT_TRUE(testing::MayStand(st, st.ArmyKind[a], x, y))
                << "army " << a << " of kind " << int(st.ArmyKind[a]) << " at " << x << ", " << y;
        }
    }
    EXPECT_GE(st.Year, 10);

    // An army whose way runs straight over plain ground arrives unless a
    // hostile neighbour stopped it. The others walk greedily round what is in
    // their way; some circle a lake or a bay for good, as the armies always
    // have, until their owner gives them another target.
    int straightOnes = 0, arrived = 0, inContact = 0, circling = 0;
    int disbanded = 0;
    for (int a = 1; a <= kArmySlotCount; ++a) {
        if (st.ArmyPosX[a] == 0) {
            ++disbanded;
            continue;
        }
        const bool there = st.ArmyPosX[a] == st.ArmyTargetX[a] && st.ArmyPosY[a] == st.ArmyTargetY[a];
        const bool contact = st.ArmyContactKind[a] != contact::kNone;
        arrived += there;
        inContact += contact;
        if (straight[static_cast<size_t>(a)]) {
            ++straightOnes;
            EXPECT_TRUE(there || contact) << "army " << a << " of kind " << int(st.ArmyKind[a]) << " stands at "
                                          << st.ArmyPosX[a] << ", " << int(st.ArmyPosY[a]);
        } else if (!there && !contact) {
            ++circling;
        }
    }
    EXPECT_GT(straightOnes, 100);
    EXPECT_GT(arrived, 250);
    RecordProperty("arrived", arrived);
    RecordProperty("in_contact", inContact);
    RecordProperty("circling", circling);
    RecordProperty("disbanded", disbanded);
    EXPECT_EQ(disbanded, 0);
}

}  // namespace
}  // namespace kalvor
