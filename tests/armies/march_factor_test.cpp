// The march factor of the yearly turn's army pass: base values, seasonal
// drift, the condition, forced march and the players' own speeds.
#include <gtest/gtest.h>

#include "core/sim.h"
#include "armies/march_factor.h"

namespace kalvor {
namespace {

struct March : ::testing::Test {
    Sim sim{11};
    GameState& st = sim.st();

    void SetUp() override {
        st.TerrainCodeLayer.fill(terrain::kMeadow);
        st.LocalPlayer = 1;
        army(1, troop::kLightCavalry, 1);
    }
    void army(int a, int kind, int owner, int x = 10, int y = 10) {
        st.ArmyPosX[a] = static_cast<uint16_t>(x);
        st.ArmyPosY[a] = static_cast<uint8_t>(y);
        st.ArmyKind[a] = static_cast<uint8_t>(kind);
        st.ArmyOwner[a] = static_cast<uint8_t>(owner);
        st.ArmyCondition[a] = 100;
    }
    // How often, in n draws, the value v of army a rises, falls or stays.
    std::array<int, 3> drifts(int a, int v, int n = 600) {
        std::array<int, 3> seen{};
        for (int i = 0; i < n; ++i) {
            const int d = DriftSeasonalValue(sim, a, v) - v;
            ++seen[static_cast<size_t>(d + 1)];
        }
        return seen;
    }
};

TEST(MarchValues, BaseByKindAndPeople) {
    EXPECT_EQ(BaseMarchValue(troop::kLightCavalry, 1), 10);
    EXPECT_EQ(BaseMarchValue(troop::kLightCavalry, 8), 12);
    EXPECT_EQ(BaseMarchValue(troop::kLightCavalry, 44), 12);
    EXPECT_EQ(BaseMarchValue(troop::kLightCavalry, 12), 11);
    EXPECT_EQ(BaseMarchValue(troop::kGalleys, 17), 14);
    EXPECT_EQ(BaseMarchValue(troop::kGalleys, 19), 10);
    EXPECT_EQ(BaseMarchValue(troop::kCamelWarriors, 46), 8);
    EXPECT_EQ(BaseMarchValue(troop::kSailingShips, 9), 14);
    EXPECT_EQ(BaseMarchValue(troop::kRamDevices, 3), 2);
    EXPECT_EQ(BaseMarchValue(0, 3), 0);
    EXPECT_EQ(PlainMarchValue(troop::kLightCavalry), 10);
}

TEST(MarchValues, ConditionBendsTheValue) {
    struct Case {
        int c, v, out;
    };
    for (const Case k : {Case{100, 10, 10}, Case{80, 10, 10}, Case{125, 10, 10}, Case{79, 10, 9}, Case{60, 10, 9},
                         Case{59, 10, 7}, Case{126, 10, 11}, Case{150, 10, 11}, Case{151, 10, 13}})
        EXPECT_EQ(BendByCondition(k.v, k.c), k.out) << "condition " << k.c;
}

TEST_F(March, DriftFollowsSeasonAndGround) {
    // Light cavalry on a meadow in May: up with chance 1 in 2.
    st.Month = 5;
    auto d = drifts(1, 10);
    EXPECT_EQ(d[0], 0);
    EXPECT_GT(d[2], 200);
    EXPECT_GT(d[1], 200);
    // Autumn on green land: down; on desert: up, always for high values.
    st.Month = 10;
    EXPECT_EQ(drifts(1, 14)[0], 600);
    st.TerrainCodeLayer(10, 10) = 140;
    EXPECT_EQ(drifts(1, 14)[2], 600);
    // January, July and before the first month nothing drifts.
    for (int m : {0, 1, 7}) {
        st.Month = static_cast<uint8_t>(m);
        EXPECT_EQ(drifts(1, 14)[1], 600) << m;
    }
    // At sea or on a capital never.
    st.Month = 4;
    for (int code : {int(terrain::kSea), 230}) {
        st.TerrainCodeLayer(10, 10) = static_cast<uint16_t>(code);
        EXPECT_EQ(drifts(1, 14)[1], 600) << code;
    }
    // The value is held to 1..20 first; the result may leave it.
    st.TerrainCodeLayer(10, 10) = terrain::kMeadow;
    EXPECT_EQ(DriftSeasonalValue(sim, 1, 25), 21);
    st.Month = 9;
    for (int i = 0; i < 100; ++i) EXPECT_LE(DriftSeasonalValue(sim, 1, 0), 1);
}

TEST_F(March, PlayersSpeedReplacesTheBase) {
    // Heavy cavalry of player 1 at sea (no drift), condition 100, forced
    // march, the tallied speed 9: 8 x 3 div 2 = 12, then 12 + 9 - 8 = 13.
    army(300, troop::kHeavyCavalry, 47);
    st.TerrainCodeLayer(10, 10) = terrain::kSea;
    st.ArmyForcedMarch[300] = 1;
    st.SpeedHeavyCavalry[1] = 9;
    UpdateArmyMarchFactor(sim, 300);
    EXPECT_EQ(st.ArmyMarchFactor[300], 13);
    // Before the player's forces are tallied the base stands.
    st.SpeedHeavyCavalry[1] = 0;
    UpdateArmyMarchFactor(sim, 300);
    EXPECT_EQ(st.ArmyMarchFactor[300], 12);
    // A speed far below the base stops at 0 instead of wrapping.
    army(301, troop::kSailingShips, 47);
    st.SpeedSailingShips[1] = 1;
    st.ArmyForcedMarch[301] = 0;
    st.TerrainCodeLayer.fill(terrain::kSea);
    st.ArmyCondition[301] = 30;  // on the one step in twelve: 14 -> 11 -> 10
    for (int i = 0; i < 50; ++i) {
        UpdateArmyMarchFactor(sim, 301);
        EXPECT_LE(st.ArmyMarchFactor[301], 1);
    }
}

TEST_F(March, ForcedMarchCostsExhaustionWhileStepping) {
    army(300, troop::kLightInfantry, 47);
    st.ArmyForcedMarch[300] = 1;
    st.ArmyExhaustion[300] = 10;
    UpdateArmyMarchFactor(sim, 300);
    EXPECT_EQ(st.ArmyExhaustion[300], 10);
    st.ArmyStepDirection[300] = kE;
    UpdateArmyMarchFactor(sim, 300);
    EXPECT_EQ(st.ArmyExhaustion[300], 13);
    st.ArmyExhaustion[300] = 254;
    UpdateArmyMarchFactor(sim, 300);
    EXPECT_EQ(st.ArmyExhaustion[300], 255);
}

TEST_F(March, OnlyComputerArmiesMarchByChance) {
    st.TerrainCodeLayer.fill(terrain::kSea);
    army(2, troop::kLightInfantry, 5);     // a computer nation's
    army(300, troop::kLightInfantry, 47);  // this machine's player's
    army(280, troop::kLightInfantry, 48);  // another human player's
    int computerStarts = 0, computerEnds = 0;
    for (int i = 0; i < 3000; ++i) {
        const int before = st.ArmyForcedMarch[2];
        for (int a : {2, 300, 280}) UpdateArmyMarchFactor(sim, a);
        computerStarts += before == 0 && st.ArmyForcedMarch[2] == 1;
        computerEnds += before == 1 && st.ArmyForcedMarch[2] == 0;
        EXPECT_EQ(st.ArmyForcedMarch[300], 0);
        ASSERT_EQ(st.ArmyForcedMarch[280], 0) << "step " << i;
    }
    EXPECT_GT(computerStarts, 3);
    EXPECT_GT(computerEnds, 3);
    // An army at exhaustion 50 never starts one; at 100 never ends one.
    st.ArmyForcedMarch[2] = 0;
    st.ArmyExhaustion[2] = 50;
    for (int i = 0; i < 1000; ++i) UpdateArmyMarchFactor(sim, 2);
    EXPECT_EQ(st.ArmyForcedMarch[2], 0);
    st.ArmyForcedMarch[2] = 1;
    st.ArmyExhaustion[2] = 100;
    for (int i = 0; i < 1000; ++i) UpdateArmyMarchFactor(sim, 2);
    EXPECT_EQ(st.ArmyForcedMarch[2], 1);
}

}  // namespace
}  // namespace kalvor
