// The relatives' year: the living grow a year older and the empty slots
// forget their age; each relative in an unmarried career does its work for
// the realm, one by one; great-grandchildren past sixteen count as grown
// up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/sim.h"
#include "tests/support/draws.h"
#include "turn/realm/relatives_year.h"

namespace kalvor {
namespace relatives_year_test {

using testing::Draw;
using testing::DrawNot;
using testing::SeedForDraws;

constexpr int N = 47;

struct Family {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(3);
    GameState& s = sim->st();
    Family() {
        s.LocalPlayer = 1;
        s.ClerkGuidance = 10000;
        s.NationArmyGuidance[N] = 10000;
        s.Orations = 3;
        for (int r : {4, 9}) {
            s.RegionOwner[r] = N;
            s.RegionMood[r] = 10000;
        }
        s.RegionOwner[5] = 12;
        s.RegionMood[5] = 10000;
    }
    void relative(int slot, int status, int age = 30) {
        s.RelativeAlive[slot] = 1;
        s.RelativeStatus[slot] = static_cast<uint8_t>(status);
        s.RelativeAge[slot] = static_cast<uint8_t>(age);
    }
};

TEST(RelativesYear, TheLivingAgeAndEmptySlotsForgetTheirAge) {
    Family f;
    f.relative(19, 0, 16);
    f.s.RelativeAge[20] = 23;  // an empty slot that still holds an age
    f.relative(21, 109, 255);
    AgeRelatives(*f.sim);
    EXPECT_EQ(f.s.RelativeAge[19], 17);
    EXPECT_EQ(f.s.RelativeAge[20], 0);
    EXPECT_EQ(f.s.RelativeAge[21], 255);  // the oldest stay at the top
}

// Each career's yearly work on the realm, from the career table; the
// married and the careers without work change nothing.
TEST(RelativesYear, EachCareerDoesItsYearlyWork) {
    struct Case {
        int status;
        std::function<void(const GameState&)> expect;
    };
    const Case cases[] = {
        {3, [](const GameState& s) { EXPECT_EQ(s.ClerkGuidance, 9997); }},
        {5, [](const GameState& s) { EXPECT_EQ(s.BuilderRelativeFlag, 1); }},
        {6, [](const GameState& s) { EXPECT_EQ(s.AutoAdministration + s.AutoClerkStaffing + s.AutoInternalAffairs, 3); }},
        {11, [](const GameState& s) { EXPECT_EQ(s.AutoAdministration + s.AutoClerkStaffing + s.AutoInternalAffairs, 3); }},
        {8, [](const GameState& s) { EXPECT_EQ(s.NationArmyGuidance[N], 10015); }},
        {9, [](const GameState& s) {
             EXPECT_EQ(s.RegionMood[4], 10030);
             EXPECT_EQ(s.RegionMood[9], 10030);
             EXPECT_EQ(s.RegionMood[5], 10000);  // not an own region
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Family f;
        f.relative(29, c.status);
        RelativesCareers(*f.sim, N);
        c.expect(f.s);
    }
    // No work: the married keep their career in the status but not its work.
    for (int status : {0, 2, 7, 10, 101, 103, 105, 106, 108, 109, 111}) {
        SCOPED_TRACE(status);
        Family f;
        f.s.BuilderRelativeFlag = 1;
        f.relative(29, status);
        RelativesCareers(*f.sim, N);
        EXPECT_EQ(f.s.ClerkGuidance, 10000);
        EXPECT_EQ(f.s.BuilderRelativeFlag, 0);  // no architect: the flag falls
        EXPECT_EQ(f.s.AutoAdministration, 0);
        EXPECT_EQ(f.s.NationArmyGuidance[N], 10000);
        EXPECT_EQ(f.s.RegionMood[4], 10000);
    }
}

TEST(RelativesYear, TwoSoldiersWorkTwiceAndIdleAdministratorsLeaveTheFlagsAlone) {
    Family f;
    f.relative(29, 8);
    f.relative(30, 8);
    f.relative(31, 6);
    f.s.RelativeAdministratorsIdle = 1;
    f.s.AutoClerkStaffing = 1;
    RelativesCareers(*f.sim, N);
    EXPECT_EQ(f.s.NationArmyGuidance[N], 10030);
    EXPECT_EQ(f.s.AutoAdministration, 0);
    EXPECT_EQ(f.s.AutoClerkStaffing, 1);  // left as it was, not cleared
}

// A diplomat weighs the orders less one year in ten (Random(10) = 1).
TEST(RelativesYear, ADiplomatLightensTheOrdersOneYearInTen) {
    Family f;
    f.relative(29, 4);
    f.s.DiplomatOrderCount = 5;
    ASSERT_TRUE(SeedForDraws(*f.sim, {Draw{10, 1}}));
    RelativesCareers(*f.sim, N);
    EXPECT_EQ(f.s.DiplomatOrderCount, 4);
    ASSERT_TRUE(SeedForDraws(*f.sim, {DrawNot(10, 1)}));
    RelativesCareers(*f.sim, N);
    EXPECT_EQ(f.s.DiplomatOrderCount, 4);
    int hits = 0;
    for (int i = 0; i < 20000; ++i) {
        f.s.DiplomatOrderCount = 100;
        RelativesCareers(*f.sim, N);
        hits += 100 - f.s.DiplomatOrderCount;
    }
    EXPECT_TRUE(testing::ShareIsOneIn(hits, 20000, 10));
}

// A cleric's flock grows by a ten-thousandth of the Christians, at most
// 255 a year; the confessions are then fitted to the subjects (here the
// subjects are just so many that the fit leaves the counts alone).
TEST(RelativesYear, AClericsFlockGrowsByATenThousandthUpTo255) {
    struct Case {
        int32_t christians, gain;
    };
    for (const Case c : {Case{1000000, 100}, Case{2549999, 254}, Case{3000000, 255}}) {
        SCOPED_TRACE(c.christians);
        Family f;
        f.relative(29, 1);
        f.s.RealmChristians = c.christians;
        f.s.NationSubjects[N] = 10 * ((c.christians + c.gain) / 10 + 1);
        RelativesCareers(*f.sim, N);
        EXPECT_EQ(f.s.RealmChristians, c.christians + c.gain);
    }
}

}  // namespace relatives_year_test
}  // namespace kalvor
