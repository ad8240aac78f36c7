// Taxes of one region in gold and goods, the year's totals and their floors
// and ceilings, at ordinary values and at the extremes.
#include <gtest/gtest.h>

#include "tests/turn/realm/realm_fixture.h"

namespace taxes_test {
using namespace kalvor;

using kalvor::testing::Realm;

// One region that produces only what a case asks for.
struct OneRegion : Realm {
    OneRegion() : Realm(1) {
        for (int g = 0; g <= 18; ++g) s.RegionGood(g)[1] = 0;
        s.ColonyTaxTotal = 0;
        ResetTaxTotals(*sim);
    }
};

TEST(Taxes, OneRegionAtOrdinaryValues) {
    struct Case {
        const char* name;
        int32_t inhabitants;
        int rate, share;
        bool cereals, gold, oil;
        int32_t crime;
        int32_t gold_, cereals_, oil_;
    } cases[] = {
        // 1,000,000 people at 20 % with a fifth in goods: D = 25,641, C = 73.
        {"the worked example", 1000000, 20, 20, true, false, false, 10000, 2263, 219, 0},
        {"exactly 30,000 pay nothing", 30000, 20, 20, true, false, false, 10000, 0, 0, 0},
        // D = 769, C = 2: 90,000 div 769 = 117, twice.
        {"30,001 pay", 30001, 90, 0, false, false, false, 0, 234, 0, 0},
        {"no rate, no taxes", 1000000, 0, 20, true, true, false, 10000, 0, 0, 0},
        // All in goods: the money part is 0, gold as a good remains.
        {"all in goods", 1000000, 20, 100, true, true, false, 10000, 1387, 1387, 0},
        // Oil applies the crime before the division: 100,000 x 73 div 25,641.
        {"oil truncates otherwise", 1000000, 20, 20, false, false, true, 10000, 2263, 0, 284},
        {"crime eats the yield but not below 0", 100000, 20, 20, true, false, false, 65535, 0, 0, 0},
    };
    for (const Case& c : cases) {
        OneRegion f;
        GameState& s = f.s;
        s.RegionInhabitants[1] = c.inhabitants;
        s.TaxRate = static_cast<uint8_t>(c.rate);
        s.GoodsShare = static_cast<uint8_t>(c.share);
        s.RegionGoodCereals[1] = c.cereals;
        s.RegionGoodGold[1] = c.gold;
        s.RegionGoodOil[1] = c.oil;
        s.Criminality = s.Corruption = static_cast<uint16_t>(c.crime);
        AddNationalTaxes(*f.sim, 1);
        EXPECT_EQ(s.TaxEarningsGold, c.gold_) << c.name;
        EXPECT_EQ(s.TaxEarningsCereals, c.cereals_) << c.name;
        EXPECT_EQ(s.TaxEarningsOil, c.oil_) << c.name;
    }
}

TEST(Taxes, ResetStartsFromTheColoniesAndRegionalRatesUseTheRegionsOwn) {
    Realm f(3);
    GameState& s = f.s;
    s.ColonyTaxTotal = 500;
    s.TaxEarningsCereals = 77;
    ResetTaxTotals(*f.sim);
    EXPECT_EQ(s.TaxEarningsGold, 500);
    EXPECT_EQ(s.TaxEarningsCereals, 0);

    s.TaxRate = 0;
    SumNationalTaxes(*f.sim, Realm::N);
    EXPECT_EQ(s.TaxEarningsGold, 500) << "nothing but the colonies at a rate of 0";
    for (int r = 1; r <= 3; ++r) s.RegionTaxRate[r] = 0;
    s.RegionTaxRate[2] = 40;
    SumRegionalTaxes(*f.sim, Realm::N);
    const int32_t regional = s.TaxEarningsGold;
    EXPECT_GT(regional, 500);
    // The same region alone at the national rate 40 earns the same.
    ResetTaxTotals(*f.sim);
    s.TaxRate = 40;
    AddNationalTaxes(*f.sim, 2);
    EXPECT_EQ(s.TaxEarningsGold, regional);
}

// A hundred huge regions at the highest rate: the 32-bit products of the
// formulas would overflow; the totals stop at their fields' limits.
TEST(Taxes, AHundredHugeRegionsAtTheHighestRateStayInTheirFields) {
    Realm f(1);
    GameState& s = f.s;
    for (int r = 1; r <= kRegionCount; ++r) {
        f.own(r, 2000000000);
        s.RegionProsperity[r] = 65535;
        for (int g = 0; g <= 18; ++g) s.RegionGood(g)[r] = 1;
    }
    s.Criminality = s.Corruption = 0;
    s.TaxRate = 90;
    s.GoodsShare = 50;
    SumNationalTaxes(*f.sim, Realm::N);
    EXPECT_EQ(s.TaxEarningsGold, INT32_MAX);
    for (int g = 1; g <= kGoodCount; ++g) EXPECT_EQ(TaxEarningsOf(s, g), 65535) << g;

    // Crime past the yield drives every region negative: nothing, not a wrap.
    s.Criminality = s.Corruption = 65535;
    for (int r = 1; r <= kRegionCount; ++r) s.RegionInhabitants[r] = 100000;
    SumNationalTaxes(*f.sim, Realm::N);
    EXPECT_EQ(s.TaxEarningsGold, 0);
    for (int g = 1; g <= kGoodCount; ++g) EXPECT_EQ(TaxEarningsOf(s, g), 0) << g;
}

TEST(Taxes, ARealmWithoutSubjectsEarnsOnlyTheColoniesTax) {
    Realm f(4);
    GameState& s = f.s;
    for (int r = 1; r <= 4; ++r) s.RegionInhabitants[r] = 0;
    s.ColonyTaxTotal = 12;
    SumNationalTaxes(*f.sim, Realm::N);
    EXPECT_EQ(s.TaxEarningsGold, 12);
}

}  // namespace taxes_test
