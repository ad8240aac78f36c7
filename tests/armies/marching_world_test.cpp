// A small hand-made world on the game clock: armies of several kinds walk
// to their targets, round a lake, and stop in contacts in the order of
// precedence. The yearly turn's army pass gives them their march factors
// and finds the contacts; the 10 ms timer moves them.
#include <gtest/gtest.h>

#include "core/sim.h"
#include "armies/movement.h"

namespace kalvor {
namespace {

// Land in columns 5..60, rows 5..40, sea around it; a lake in columns
// 20..24, rows 9..13; hills and a forest; a river along row 42 at sea.
struct MarchingWorld : ::testing::Test {
    Sim sim{5};
    GameState& st = sim.st();

    void SetUp() override {
        st.TerrainCodeLayer.fill(terrain::kSea);
        paint(5, 5, 60, 40, terrain::kMeadow);
        paint(20, 9, 24, 13, terrain::kSea);
        paint(30, 25, 34, 40, terrain::kHill);
        paint(40, 5, 45, 20, terrain::kForest);
        st.CpuSpeedClass = 1;
        st.LocalPlayer = 1;
        st.GameSpeed = 3;
        st.GameStarted = 1;
        for (int a = 1; a <= kNationCount; ++a)
            for (int b = 1; b <= kNationCount; ++b) st.DiplomacyMatrix[a][b] = a == b ? relation::kSelf : relation::kPeace;
    }
    void paint(int x0, int y0, int x1, int y1, int code) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) st.TerrainCodeLayer(x, y) = static_cast<uint16_t>(code);
    }
    void army(int a, int x, int y, int kind, int owner, int tx, int ty) {
        st.ArmyPosX[a] = static_cast<uint16_t>(x);
        st.ArmyPosY[a] = static_cast<uint8_t>(y);
        st.ArmyProgressX[a] = st.ArmyProgressY[a] = 50;
        st.ArmyKind[a] = static_cast<uint8_t>(kind);
        st.ArmyOwner[a] = static_cast<uint8_t>(owner);
        st.ArmySize[a] = 1000;
        st.ArmyCondition[a] = 100;
        st.ArmyMotivation[a] = 10000;  // in good heart: nobody deserts on the way
        st.ArmyExperience[a] = 1000;
        st.ArmySupply[a] = 100;
        st.ArmyTargetX[a] = static_cast<uint16_t>(tx);
        st.ArmyTargetY[a] = static_cast<uint8_t>(ty);
    }
    bool arrived(int a) { return st.ArmyPosX[a] == st.ArmyTargetX[a] && st.ArmyPosY[a] == st.ArmyTargetY[a]; }
    // Runs the clock in 100 ms slices until `done` or the limit; checks
    // after every slice that no army stands where its kind cannot go.
    template <typename F>
    void runUntil(F done, int limitMs = 200000) {
        for (int t = 0; t < limitMs && !done(); t += 100) {
            sim.advance(100);
            for (int a = 1; a <= kArmySlotCount; ++a) {
                if (st.ArmyPosX[a] == 0) continue;
                const int code = st.TerrainCodeLayer(st.ArmyPosX[a], st.ArmyPosY[a]);
                if (troop::isShipKind(st.ArmyKind[a]))
                    ASSERT_TRUE(code == terrain::kSea || code > 200 ||
                                st.RiverLayer(st.ArmyPosX[a], st.ArmyPosY[a]) != 0)
                        << "fleet " << a << " on land";
                else
                    ASSERT_NE(code, terrain::kSea) << "army " << a << " in the water at " << st.ArmyPosX[a];
            }
        }
    }
};

TEST_F(MarchingWorld, ArmiesOfEveryKindReachTheirTargets) {
    army(1, 15, 11, troop::kLightInfantry, 1, 30, 11);    // round the lake
    army(2, 22, 20, troop::kHeavyCavalry, 2, 22, 6);      // north across the lake's row
    army(3, 10, 22, troop::kCatapults, 3, 38, 22);        // on meadows: too slow for hills
    army(4, 28, 30, troop::kMountainWarriors, 4, 38, 30); // over the hills
    army(5, 3, 3, troop::kGalleys, 5, 3, 44);             // along the coast at sea
    army(6, 50, 38, troop::kCamelWarriors, 6, 8, 6);
    army(300, 27, 11, troop::kArchers, 47, 16, 11);       // the player's, round the lake westward
    st.SpeedArchers[1] = 3;
    runUntil([&] {
        for (int a : {1, 2, 3, 4, 5, 6, 300})
            if (!arrived(a)) return false;
        return true;
    });
    for (int a : {1, 2, 3, 4, 5, 6, 300}) EXPECT_TRUE(arrived(a)) << "army " << a << " stands at " << st.ArmyPosX[a] << ", " << int(st.ArmyPosY[a]);
    // Arrived armies keep their targets and stand still.
    EXPECT_EQ(st.ArmyTargetX[1], 30);
    EXPECT_EQ(st.ArmyStepDirection[1], kNoHeading);
}

TEST_F(MarchingWorld, ArmiesStopInContactsByPrecedence) {
    st.DiplomacyMatrix[1][2] = relation::kWar;
    // Army 1 walks east into a hostile army standing on its way.
    army(1, 10, 30, troop::kLightInfantry, 1, 40, 30);
    army(2, 25, 30, troop::kLightInfantry, 2, 25, 30);
    // Army 3 walks toward a hostile capital with a garrisoned tile north of
    // it and an army south of it; all three come in reach at once, and the
    // capital wins.
    army(3, 10, 20, troop::kLightInfantry, 1, 40, 20);
    st.TerrainCodeLayer(30, 20) = 207;
    st.CapitalX[7] = 30;
    st.CapitalY[7] = 20;
    st.RegionOwner[7] = 2;
    st.GarrisonLayer(30, 19) = 30;
    st.OwnerLayer(30, 19) = 2;
    army(4, 30, 21, troop::kArchers, 2, 30, 21);
    runUntil([&] { return st.ArmyContactKind[1] != 0 && st.ArmyContactKind[3] != 0; });

    EXPECT_EQ(st.ArmyContactKind[1], contact::kArmy);
    EXPECT_EQ(st.ArmyContactArmy[1], 2);
    EXPECT_EQ(st.ArmyPosX[1], 24);
    EXPECT_EQ(st.ArmyPosX[3], 29);
    EXPECT_EQ(st.ArmyContactKind[3], contact::kCapital);
    EXPECT_EQ(st.ArmyContactRegion[3], 7);
    // The hostile army's own search (nation 2 is at peace with nation 1 in
    // its own row) opens nothing: hostility is one-sided.
    EXPECT_EQ(st.ArmyContactKind[2], contact::kNone);

    // A contact freezes the army where it stands, for good.
    const int x1 = st.ArmyPosX[1], px1 = st.ArmyProgressX[1];
    sim.advance(5000);
    EXPECT_EQ(st.ArmyPosX[1], x1);
    EXPECT_EQ(st.ArmyProgressX[1], px1);
}

}  // namespace
}  // namespace kalvor
