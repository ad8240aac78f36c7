// One own region through the pass: its buildings, growth, mood drift and
// share of the realm sums, with the narrow fields held in their range.
#include <gtest/gtest.h>

#include "tests/turn/realm/realm_fixture.h"

namespace region_pass_test {
using namespace kalvor;

using kalvor::testing::Realm;

// A realm of one region without buildings, goods or clerks, whose realm
// sums the pass builds afresh.
struct Region : Realm {
    Region() : Realm(1) {
        for (int g = 0; g <= 18; ++g) s.RegionGood(g)[1] = 0;
        s.Teachers = s.Clergymen = 0;
        s.TaxRate = 0;
        s.ColonyTaxTotal = 0;
        ResetTaxTotals(*sim);
        s.NationSubjects[N] = 0;
        s.RealmMood = 0;
        s.NationProsperity[N] = 0;
        s.RealmChristians = s.RealmMoslems = s.RealmPagans = 0;
        StartRegionPass(*sim);
    }
    void pass() {
        RegionTaxesAndBuildings(*sim, N, 1);
        RegionGrowth(*sim, N, 1);
    }
};

TEST(RegionGrowth, MoodIsDrawnBackToTenThousand) {
    const std::pair<int, int> cases[] = {{10000, 10000}, {5000, 5050},   {20000, 19950}, {25000, 24850},
                                         {65000, 65000}, {35000, 34642}, {0, 0},         {60000, 58333}};
    for (auto [before, after] : cases) {
        Region f;
        f.s.RegionMood[1] = static_cast<uint16_t>(before);
        f.s.RegionInhabitants[1] = 1000;
        RegionGrowth(*f.sim, Realm::N, 1);
        EXPECT_EQ(f.s.RegionMood[1], after) << before;
    }
}

TEST(RegionGrowth, PopulationFollowsProsperityAndMood) {
    struct Case {
        int prosperity, mood;
        int32_t after;
    } cases[] = {{10000, 10000, 50000}, {10000, 30000, 51000}, {5000, 4000, 49000}, {0, 0, 49000}};
    for (const Case& c : cases) {
        Region f;
        f.s.RegionInhabitants[1] = 50000;
        f.s.RegionProsperity[1] = static_cast<uint16_t>(c.prosperity);
        f.s.RegionMood[1] = static_cast<uint16_t>(c.mood);
        RegionGrowth(*f.sim, Realm::N, 1);
        EXPECT_EQ(f.s.RegionInhabitants[1], c.after) << c.prosperity << " " << c.mood;
        EXPECT_EQ(f.s.NationSubjects[Realm::N], c.after);
        EXPECT_EQ(f.s.NationProsperity[Realm::N], c.prosperity);
    }
}

TEST(RegionGrowth, FindsFavourTheRegionsOfTheirOwnGood) {
    // Silver found: a silver region prospers, a gold region does not.
    Region silver;
    silver.s.GeologyFinds[2] = 1;
    silver.s.RegionGoodSilver[1] = 1;
    silver.s.RegionInhabitants[1] = 1000;
    RegionGrowth(*silver.sim, Realm::N, 1);
    EXPECT_EQ(silver.s.RegionProsperity[1], 10000 + 700);

    Region gold;
    gold.s.GeologyFinds[2] = 1;
    gold.s.RegionGoodGold[1] = 1;
    gold.s.RegionInhabitants[1] = 1000;
    RegionGrowth(*gold.sim, Realm::N, 1);
    EXPECT_EQ(gold.s.RegionProsperity[1], 10000);

    // Each of the seven finds tests its own good.
    const int goods[] = {0, 0, 11, 12, 13, 16, 10, 15};
    for (int k = 1; k <= 7; ++k) {
        Region f;
        f.s.GeologyFinds[k] = 1;
        f.s.RegionGood(goods[k])[1] = 1;
        f.s.RegionInhabitants[1] = 1000;
        RegionGrowth(*f.sim, Realm::N, 1);
        EXPECT_EQ(f.s.RegionProsperity[1], 10700) << k;
    }

    // A region without prosperity gains nothing from its cereals and stops
    // nothing.
    Region poor;
    poor.s.RegionProsperity[1] = 0;
    poor.s.RegionGoodCereals[1] = 1;
    poor.s.AgrarianProgress = 3;
    poor.s.RegionInhabitants[1] = 1000;
    RegionGrowth(*poor.sim, Realm::N, 1);
    EXPECT_EQ(poor.s.RegionProsperity[1], 0);
}

TEST(RegionBuildings, UtilisationsAndEffects) {
    {
        // Baths round the inhabitants to a multiple of 2,000.
        Region f;
        f.s.RegionBaths[1] = 1;
        f.s.RegionInhabitants[1] = 1999999;
        RegionTaxesAndBuildings(*f.sim, Realm::N, 1);
        EXPECT_EQ(f.s.RegionInhabitants[1], 2000000);
        f.s.RegionInhabitants[1] = 3997;
        RegionTaxesAndBuildings(*f.sim, Realm::N, 1);
        EXPECT_EQ(f.s.RegionInhabitants[1], 2000);
    }
    {
        // A utilisation far past 65,535 is full use, not its low 16 bits.
        Region f;
        f.s.RegionStadiums[1] = 1;
        f.s.RegionInhabitants[1] = 2000000000;
        f.s.RegionProsperity[1] = 65535;
        f.s.RegionMood[1] = 10000;
        RegionTaxesAndBuildings(*f.sim, Realm::N, 1);
        EXPECT_EQ(f.s.RegionStadiumsLoad[1], 2000);
        EXPECT_EQ(f.s.RegionMood[1], 10000 + 200);
    }
    {
        // A euphoric region stays euphoric: its mood stops at the top.
        Region f;
        f.s.RegionStadiums[1] = 10;
        f.s.RegionSilos[1] = 200;
        f.s.RegionInhabitants[1] = 2000000;
        f.s.RegionMood[1] = 65000;
        RegionTaxesAndBuildings(*f.sim, Realm::N, 1);
        EXPECT_EQ(f.s.RegionMood[1], 65535);
    }
    {
        // Idle dungeons raise crime by up to a ninth; busy ones lower it.
        Region f;
        f.s.RegionDungeons[1] = 1;
        f.s.RegionInhabitants[1] = 100;
        f.s.Criminality = 9000;
        RegionTaxesAndBuildings(*f.sim, Realm::N, 1);
        EXPECT_EQ(f.s.Criminality, 10000);
        f.s.RegionInhabitants[1] = 1000000;
        RegionTaxesAndBuildings(*f.sim, Realm::N, 1);
        EXPECT_EQ(f.s.Criminality, 10000 * 10000 / 11000);
    }
    {
        // Upkeep, whatever the buildings do.
        Region f;
        f.s.RegionStadiums[1] = 1;
        f.s.RegionMarketplaces[1] = 2;
        f.s.RegionSilos[1] = 3;
        f.s.NationGold[Realm::N] = 1000;
        RegionTaxesAndBuildings(*f.sim, Realm::N, 1);
        EXPECT_EQ(f.s.NationGold[Realm::N], 1000 - 25 - 100 - 6);
    }
}

TEST(RegionBuildings, LoadsWithoutTeachersOrClergyStayZero) {
    Region f;
    GameState& s = f.s;
    s.RegionSchools[1] = 2;
    s.RegionChurches[1] = 1;
    s.RegionChristians[1] = 500000;
    s.RegionInhabitants[1] = 1000000;
    s.Teachers = 0;
    s.Clergymen = 0;
    f.pass();
    EXPECT_EQ(s.TeacherLoad, 0);
    EXPECT_EQ(s.ClergyLoad, 0);
    EXPECT_EQ(s.RegionSchoolsLoad[1], 0);
    EXPECT_GT(s.RegionChurchesLoad[1], 0) << "churches still please the people";

    // A handful of teachers (fewer than ten) divides by nothing and
    // changes nothing.
    s.Teachers = 5;
    StartRegionPass(*f.sim);
    f.pass();
    EXPECT_EQ(s.TeacherLoad, 0);
    // Many people per teacher: the load is capped at full.
    s.Teachers = 100;
    StartRegionPass(*f.sim);
    f.pass();
    EXPECT_EQ(s.TeacherLoad, 2000);
    EXPECT_EQ(s.TeacherLoadAverage, 100);
}

TEST(Confessions, FittingToTheRealmAndToARegion) {
    Realm f(1);
    GameState& s = f.s;
    s.NationSubjects[Realm::N] = 1000000;
    s.RealmMoslems = 600000;
    s.RealmChristians = 300000;
    s.RealmPagans = 300000;
    FitNationConfessions(*f.sim, Realm::N);
    EXPECT_EQ(s.ConfessionScale, 41);
    EXPECT_EQ(s.RealmMoslems, 492000);
    EXPECT_EQ(s.RealmChristians, 246000);
    EXPECT_EQ(s.RealmPagans, 246000);

    s.RealmMoslems = s.RealmChristians = s.RealmPagans = 0;
    FitNationConfessions(*f.sim, Realm::N);
    EXPECT_EQ(s.RealmMoslems + s.RealmChristians + s.RealmPagans, 0);

    // Without subjects the totals are not capped from above.
    s.NationSubjects[Realm::N] = 0;
    s.RealmPagans = 100;
    FitNationConfessions(*f.sim, Realm::N);
    EXPECT_EQ(s.RealmPagans, 0) << "a scale of 0 from no subjects";

    s.RegionInhabitants[1] = 100000;
    s.RegionMoslems[1] = 50000;
    s.RegionChristians[1] = 50000;
    s.RegionPagans[1] = 0;
    FitRegionConfessions(*f.sim, Realm::N, 1);
    EXPECT_EQ(s.ConfessionScale, 90);
    EXPECT_EQ(s.RegionMoslems[1], 45000);
    EXPECT_EQ(s.RegionChristians[1], 45000);

    // Negative counts from a damaged state do not divide by 0.
    s.RegionMoslems[1] = -10000;
    s.RegionChristians[1] = s.RegionPagans[1] = 0;
    FitRegionConfessions(*f.sim, Realm::N, 1);
    s.RealmMoslems = -10;
    s.RealmChristians = s.RealmPagans = 0;
    FitNationConfessions(*f.sim, Realm::N);
    EXPECT_EQ(s.RealmMoslems, 0);
}

}  // namespace region_pass_test
