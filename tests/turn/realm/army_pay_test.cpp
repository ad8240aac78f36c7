// The player's armies over the year: motivation from the realm's mood,
// commanders and manoeuvres, the smithies, weapon parts standing in for
// pay, the pay itself and the volunteers; and the troops window's choices.
#include <gtest/gtest.h>

#include <climits>

#include "core/sim.h"
#include "state/state_schema.h"
#include "turn/realm/army_pay.h"
#include "armies/army_stages.h"

namespace army_pay_test {
using namespace kalvor;

constexpr int N = 47;
constexpr int kFirst = 256;  // player 1's first army slot

struct Troops {
    Sim sim{3};
    GameState& s = sim.st();
    Troops() {
        s.LocalPlayer = 1;
        s.RealmMood = 7500;  // moves no motivation: 7500 / 50 = 150
        s.NationGold[N] = 100000;
        s.SoldierPayRate = 5;
        s.NationArmyExperience[N] = 5000;
        for (int r = 1; r <= 10; ++r) s.RegionVolunteers[r] = 10000;
    }
    int army(int kind, int size, int home = 3) {
        const int a = kFirst + count++;
        s.ArmyKind[a] = static_cast<uint8_t>(kind);
        s.ArmySize[a] = static_cast<uint16_t>(size);
        s.ArmyPosX[a] = 10;
        s.ArmyPosY[a] = 10;
        s.ArmyHomeRegion[a] = static_cast<uint8_t>(home);
        s.ArmyMotivation[a] = 5000;
        s.ArmyExperience[a] = 1000;
        return a;
    }
    int count = 0;
};

TEST(ArmyPay, MotivationFollowsTheMood) {
    struct Case {
        int32_t mood;
        int motivation, after;
    } cases[] = {
        {10000, 5000, 5050},
        {0, 5000, 4850},
        {-100000, 1000, 0},       // stops at 0 instead of wrapping
        {4000000, 60000, 65535},  // stops at the word's top
    };
    for (const Case& c : cases) {
        Troops t;
        const int a = t.army(1, 100);
        t.s.RealmMood = c.mood;
        t.s.ArmyMotivation[a] = static_cast<uint16_t>(c.motivation);
        YearlyArmyPay(t.sim, N);
        EXPECT_EQ(t.s.ArmyMotivation[a], c.after) << c.mood;
    }
}

TEST(ArmyPay, ArmyBelowTheFloorStillDeserts) {
    Troops t;
    const int a = t.army(1, 100);
    t.s.RealmMood = -100000;
    t.s.ArmyMotivation[a] = 1000;
    YearlyArmyPay(t.sim, N);
    ArmyDesertion(t.sim, a);
    EXPECT_EQ(t.s.ArmyPosX[a], 0);
    EXPECT_EQ(t.s.ArmySize[a], 0);
}

// One army of each group with every part stock at 10000: the parts its kind
// needs stand in for that much of the tallied pay (a fiftieth of the kind's
// pay weight times the rate of 5), and its home region gives volunteers.
// The second row of a kind has a size whose quotients tell each of its
// divisors from the divisors next to it.
TEST(ArmyPay, PartsInsteadOfPayAndVolunteers) {
    struct Case {
        int kind, size;
        int iron, wood, bronze;
        int32_t tallied;
        int volunteers;
    } cases[] = {
        {1, 7100, 100, 28, 14, 1420, 355},
        {1, 31374, 441, 125, 62, 6270, 1568},
        {2, 3600, 100, 28, 14, 1440, 180},
        {2, 31374, 871, 250, 125, 12545, 1568},
        {3, 1400, 100, 28, 14, 1400, 70},
        {3, 5049, 360, 100, 50, 5045, 252},
        {4, 2500, 100, 25, 0, 2500, 125},
        {4, 5049, 201, 50, 0, 5045, 252},
        {5, 2100, 100, 25, 0, 2100, 105},
        {5, 3526, 167, 42, 0, 3525, 176},
        {15, 250, 10, 2, 0, 250, 12},
        {16, 710, 10, 2, 1, 140, 35},
        {9, 3, 6, 90, 3, 300, 15},
        {13, 3, 6, 90, 3, 300, 15},
        {14, 3, 12, 180, 6, 600, 15},
        {2, 35, 0, 0, 0, 10, 1},  // 35 / 36 = 0: nothing taken
    };
    for (const Case& c : cases) {
        Troops t;
        t.army(c.kind, c.size);
        SCOPED_TRACE(c.size);
        t.s.IronParts = t.s.WoodParts = t.s.BronzeParts = 10000;
        YearlyArmyPay(t.sim, N);
        const int parts = c.iron + c.wood + c.bronze;
        EXPECT_EQ(t.s.IronParts, 10000 - c.iron) << c.kind;
        EXPECT_EQ(t.s.WoodParts, 10000 - c.wood) << c.kind;
        EXPECT_EQ(t.s.BronzeParts, 10000 - c.bronze) << c.kind;
        EXPECT_EQ(t.s.ArmySalary, c.tallied - parts) << c.kind;
        EXPECT_EQ(t.s.NationGold[N], 100000 - (c.tallied - parts)) << c.kind;
        EXPECT_EQ(t.s.RegionVolunteers[3], 10000 - c.volunteers) << c.kind;
    }
}

// No army of light foot is large enough for its bronze divisor of 500 to
// show against 499 and 501 alone: an army of 499 men needs one part only
// at 499, one of 500 none at 501.
TEST(ArmyPay, LightFootNeedsABronzePartPer500Men) {
    Troops t;
    t.army(1, 499);
    t.army(1, 500);
    t.s.BronzeParts = 10;
    YearlyArmyPay(t.sim, N);
    EXPECT_EQ(t.s.BronzeParts, 9);
}

TEST(ArmyPay, ShortStockSkipsOnlyTheArmyItCannotServe) {
    Troops t;
    t.army(1, 7100);  // needs 100 iron
    t.army(1, 710);   // needs 10
    t.s.IronParts = 50;
    YearlyArmyPay(t.sim, N);
    EXPECT_EQ(t.s.IronParts, 40);
    EXPECT_EQ(t.s.ArmySalary, (14200 + 1420) / 50 * 5 - 10);
}

TEST(ArmyPay, CommandersAndManoeuvres) {
    struct Case {
        const char* what;
        int manoeuvres, experience, fatigue;
        int experienceAfter, armyAfter, fatigueAfter;
        int32_t goldCost;
    } cases[] = {
        {"none", 0, 5000, 10, 5000, 1000, 10, 0},
        // 2 x 150 + 5000 - 5 = 5295; gain 141 x 2 - 5 = 277.
        {"two", 2, 5000, 10, 5295, 1277, 11, 200},
        // Raw troops: the gain stops at the word's top, 750,000 / 65,535 = 11.
        {"raw troops", 1, 0, 0, 65535, 1011, 0, 100},
        // Worn out by manoeuvres: 3 x 12 + 60,000 - 30,000 = 30,036; the
        // gain 24 x 3 - 30,000 takes the armies' experience to 0.
        {"worn out", 3, 60000, 60000, 30036, 0, 60002, 300},
    };
    for (const Case& c : cases) {
        Troops t;
        const int a = t.army(7, 24);  // 24 archers: no pay at this size
        t.s.Manoeuvres = static_cast<uint8_t>(c.manoeuvres);
        t.s.NationArmyExperience[N] = static_cast<uint16_t>(c.experience);
        t.s.ManoeuvreFatigue = static_cast<uint16_t>(c.fatigue);
        YearlyArmyPay(t.sim, N);
        EXPECT_EQ(t.s.NationArmyExperience[N], c.experienceAfter) << c.what;
        EXPECT_EQ(t.s.ArmyExperience[a], c.armyAfter) << c.what;
        EXPECT_EQ(t.s.ManoeuvreFatigue, c.fatigueAfter) << c.what;
        EXPECT_EQ(t.s.NationGold[N], 100000 - c.goldCost) << c.what;
    }

    Troops t;
    t.s.PersonEmployed[2] = t.s.PersonEmployed[18] = 1;
    t.s.PersonEmployed[4] = 1;  // no commander
    t.s.NationArmyGuidance[N] = 1000;
    YearlyArmyPay(t.sim, N);
    EXPECT_EQ(t.s.NationArmyGuidance[N], 1200);
}

TEST(ArmyPay, Smithies) {
    struct Case {
        const char* what;
        int smithies;
        bool smith, iron, wood, bronze;
        int32_t ironStock, woodStock, copper, tin;
        int32_t ironParts, woodParts, bronzeParts;
        int32_t ironAfter, woodAfter, copperAfter, tinAfter, cost;
    } cases[] = {
        {"all three", 2, false, true, true, true, 540, 1620, 90, 12, 600, 1800, 120, 0, 0, 0, 0, 12},
        {"the smith returns", 2, true, true, true, true, 540, 1620, 90, 12, 600, 1800, 120, 54, 162, 9, 1, 12},
        {"one iron short", 2, false, true, false, false, 539, 0, 0, 0, 0, 0, 0, 539, 0, 0, 0, 4},
        {"tin short", 1, false, false, false, true, 0, 0, 45, 5, 0, 0, 0, 0, 0, 45, 5, 1},
        {"boxes off", 2, true, false, false, false, 540, 1620, 90, 12, 0, 0, 0, 540, 1620, 90, 12, 0},
        // No smithy: nothing made and nothing paid, but the smith's return.
        {"no smithy", 0, true, true, true, true, 0, 0, 0, 0, 0, 0, 0, 54, 162, 9, 1, 0},
    };
    for (const Case& c : cases) {
        Troops t;
        t.s.SmithyCount = static_cast<uint8_t>(c.smithies);
        t.s.PersonEmployed[71] = c.smith ? 1 : 0;
        t.s.IronPartsProduction = c.iron;
        t.s.WoodPartsProduction = c.wood;
        t.s.BronzePartsProduction = c.bronze;
        t.s.StockIron = c.ironStock;
        t.s.StockWood = c.woodStock;
        t.s.StockCopper = c.copper;
        t.s.StockTin = c.tin;
        YearlyArmyPay(t.sim, N);
        EXPECT_EQ(t.s.IronParts, c.ironParts) << c.what;
        EXPECT_EQ(t.s.WoodParts, c.woodParts) << c.what;
        EXPECT_EQ(t.s.BronzeParts, c.bronzeParts) << c.what;
        EXPECT_EQ(t.s.StockIron, c.ironAfter) << c.what;
        EXPECT_EQ(t.s.StockWood, c.woodAfter) << c.what;
        EXPECT_EQ(t.s.StockCopper, c.copperAfter) << c.what;
        EXPECT_EQ(t.s.StockTin, c.tinAfter) << c.what;
        EXPECT_EQ(t.s.NationGold[N], 100000 - c.cost) << c.what;
    }
}

TEST(ArmyPay, PayIntoDebtStopsAtTheLimit) {
    Troops t;
    t.army(14, 60000);  // 60,000 sailing ships: 2,400,000 gold a year at rate 1
    t.s.SoldierPayRate = 1;
    t.s.NationGold[N] = INT32_MIN + 5;
    YearlyArmyPay(t.sim, N);
    EXPECT_EQ(t.s.NationGold[N], INT32_MIN);
}

TEST(TroopsChoices, PayRateRangeUnderAConcession) {
    struct Case {
        int divisor, before;
        int lo, hi;
    } cases[] = {
        {0, 9, 1, 15},
        {2, 9, 1, 4},
        {4, 5, 1, 1},
        {4, 3, 0, 0},  // the concession left 0: the bar stands at 0 and its top is not below it
        {9, 5, 0, 0},
    };
    for (const Case& c : cases) {
        Troops t;
        t.s.ArmyPayDivisor = static_cast<uint8_t>(c.divisor);
        t.s.ArmyPayRateBefore = static_cast<uint8_t>(c.before);
        const PayRateRange r = SoldierPayRateRange(t.s);
        EXPECT_EQ(r.lo, c.lo) << c.divisor << "/" << c.before;
        EXPECT_EQ(r.hi, c.hi) << c.divisor << "/" << c.before;
        EXPECT_LE(r.lo, r.hi);
        EXPECT_TRUE(SetSoldierPayRate(t.sim, 1, c.hi));
        EXPECT_EQ(t.s.SoldierPayRate, c.hi);
        EXPECT_FALSE(SetSoldierPayRate(t.sim, 1, c.hi + 1));
    }
}

TEST(TroopsChoices, SettersCheckTheirArguments) {
    struct Case {
        const char* what;
        int smithies;
        bool (*apply)(Sim&);
        bool applied;
    } cases[] = {
        {"pay 15", 0, [](Sim& s) { return SetSoldierPayRate(s, 1, 15); }, true},
        {"pay 16", 0, [](Sim& s) { return SetSoldierPayRate(s, 1, 16); }, false},
        {"pay 0", 0, [](Sim& s) { return SetSoldierPayRate(s, 1, 0); }, false},
        {"another player's pay", 0, [](Sim& s) { return SetSoldierPayRate(s, 2, 3); }, false},
        {"3 manoeuvres", 0, [](Sim& s) { return SetManoeuvres(s, 1, 3); }, true},
        {"4 manoeuvres", 0, [](Sim& s) { return SetManoeuvres(s, 1, 4); }, false},
        {"another player's manoeuvres", 0, [](Sim& s) { return SetManoeuvres(s, 2, 1); }, false},
        {"iron with a smithy", 1, [](Sim& s) { return SetWeaponPartProduction(s, 1, WeaponPart::Iron, true); }, true},
        {"iron without", 0, [](Sim& s) { return SetWeaponPartProduction(s, 1, WeaponPart::Iron, true); }, false},
        {"bronze off without", 0, [](Sim& s) { return SetWeaponPartProduction(s, 1, WeaponPart::Bronze, false); },
         true},
        {"another player's wood", 1, [](Sim& s) { return SetWeaponPartProduction(s, 2, WeaponPart::Wood, true); },
         false},
    };
    for (const Case& c : cases) {
        Troops t;
        t.s.SmithyCount = static_cast<uint8_t>(c.smithies);
        const uint64_t before = StateHash(t.s);
        EXPECT_EQ(c.apply(t.sim), c.applied) << c.what;
        if (!c.applied) {
            EXPECT_EQ(StateHash(t.s), before) << c.what;
        }
    }
}

TEST(TroopsChoices, LastSmithyLostStopsProduction) {
    Troops t;
    t.s.SmithyCount = 1;
    ASSERT_TRUE(SetWeaponPartProduction(t.sim, 1, WeaponPart::Wood, true));
    StopWeaponPartsWithoutSmithy(t.s);
    EXPECT_EQ(t.s.WoodPartsProduction, 1);
    t.s.SmithyCount = 0;
    StopWeaponPartsWithoutSmithy(t.s);
    EXPECT_EQ(t.s.WoodPartsProduction, 0);
}

}  // namespace army_pay_test
