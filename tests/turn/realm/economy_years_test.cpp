// A realm run through twenty years of its economic step: its treasury,
// subjects, mood and stocks stay in their ranges, and higher taxes bring
// more gold and a worse mood.
#include <gtest/gtest.h>

#include "tests/turn/realm/realm_fixture.h"
#include "turn/clock/yearly_turn.h"

namespace economy_years_test {
using namespace kalvor;

using kalvor::testing::Realm;

struct Year {
    int32_t gold, income, subjects, mood;
};

// Runs the realm's step for `years` years; the rate changes to `later`
// from year `change` on.
std::vector<Year> run(Realm& f, int years, int rate, int later = -1, int change = 99) {
    std::vector<Year> out;
    GameState& s = f.s;
    for (int y = 0; y < years; ++y) {
        s.Year = static_cast<uint8_t>(y);
        s.TaxRate = static_cast<uint8_t>(y >= change ? later : rate);
        const int32_t before = s.NationGold[Realm::N];
        LocalRealmYear(*f.sim);
        out.push_back({s.NationGold[Realm::N], s.TaxEarningsGold, s.NationSubjects[Realm::N], s.RealmMood});
        (void)before;
    }
    return out;
}

void expectInRange(const Realm& f, int year) {
    const GameState& s = f.s;
    EXPECT_GT(s.NationSubjects[Realm::N], 0) << year;
    EXPECT_GE(s.RealmMood, 0) << year;
    EXPECT_LE(s.RealmMood, 65535) << year;
    EXPECT_GT(s.NationProsperity[Realm::N], 0) << year;
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != Realm::N) continue;
        EXPECT_GT(s.RegionInhabitants[r], 0) << year << " region " << r;
        EXPECT_GT(s.RegionMood[r], 2000) << year << " region " << r << " turned hostile";
        EXPECT_LE(s.RegionMood[r], 40000) << year << " region " << r;
    }
    for (int g = 1; g <= kGoodCount; ++g) EXPECT_GE(StockOf(s, g), 0) << year << " good " << g;
    EXPECT_GE(s.SiloFill, 0);
    EXPECT_LE(s.SiloFill, 100);
    EXPECT_LE(s.MaxTaxRate, 90);
    EXPECT_LE(s.ClerkPayRate, 15);
}

TEST(EconomyYears, TwentyYearsOfAnOrdinaryRealmStayInRange) {
    Realm f;
    GameState& s = f.s;
    s.RegionSilos[1] = 2;
    s.RegionMarketplaces[2] = 1;
    s.RegionChurches[3] = 1;
    s.RegionSchools[4] = 1;
    s.RegionLibraries[4] = 1;
    s.RegionStadiums[5] = 1;
    s.PalaceCount = 1;
    s.GoodsShare = 20;
    int32_t stocks = s.StockTotal;
    const std::vector<Year> years = run(f, 20, 20);
    for (int y = 0; y < 20; ++y) {
        SCOPED_TRACE(y);
        expectInRange(f, y);
        EXPECT_GT(years[static_cast<std::size_t>(y)].income, 0);
    }
    // The gold and goods move from year to year.
    EXPECT_NE(years.front().gold, years.back().gold);
    EXPECT_GT(s.StockTotal, stocks);
    EXPECT_GT(s.StockCereals, 0);
}

// The same realm from the same seed, once at a low rate throughout and
// once raising the rate in year 5: more gold comes in, and the mood falls.
TEST(EconomyYears, RaisingTaxesRaisesIncomeAndLowersTheMood) {
    Realm low, high;
    const std::vector<Year> a = run(low, 12, 10);
    const std::vector<Year> b = run(high, 12, 10, 40, 5);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(a[static_cast<std::size_t>(y)].gold, b[static_cast<std::size_t>(y)].gold);
    for (int y = 5; y < 12; ++y) {
        SCOPED_TRACE(y);
        EXPECT_GT(b[static_cast<std::size_t>(y)].income, a[static_cast<std::size_t>(y)].income);
        EXPECT_LT(b[static_cast<std::size_t>(y)].mood, a[static_cast<std::size_t>(y)].mood);
    }
    EXPECT_GT(b.back().gold, a.back().gold);
    // The regions feel it too, after the year's spread.
    int64_t moodLow = 0, moodHigh = 0;
    for (int r = 1; r <= 8; ++r) {
        moodLow += low.s.RegionMood[r];
        moodHigh += high.s.RegionMood[r];
    }
    EXPECT_LT(moodHigh, moodLow);
}

// A hundred regions at the highest rates, for twenty years.
TEST(EconomyYears, AHundredRegionsAtTheHighestRates) {
    Realm f(100);
    GameState& s = f.s;
    for (int r = 1; r <= 100; ++r) {
        s.RegionStadiums[r] = 3;
        s.RegionAqueducts[r] = 2;
        s.RegionSilos[r] = 1;
    }
    s.ClerkPayRate = 15;
    s.GoodsShare = 100;
    s.NationStrength[Realm::N] = 2000000000;
    for (int y = 0; y < 20; ++y) {
        s.Year = static_cast<uint8_t>(y);
        s.TaxRate = 90;
        LocalRealmYear(*f.sim);
        ASSERT_GT(s.NationSubjects[Realm::N], 0) << y;
        ASSERT_LE(s.MaxTaxRate, 90) << y;
        for (int g = 1; g <= kGoodCount; ++g) ASSERT_GE(StockOf(s, g), 0) << y;
    }
}

}  // namespace economy_years_test
