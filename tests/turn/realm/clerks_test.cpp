// The administration's year: pay factor, costs, guidance and motivation,
// the tax ceiling, the physicians' load, crime and corruption, the end of a
// tax concession and the trade treaty.
#include <gtest/gtest.h>

#include "tests/turn/realm/realm_fixture.h"

namespace clerks_test {
using namespace kalvor;

using kalvor::testing::Realm;

TEST(Clerks, PayFactorAndTheWageBill) {
    const int factors[] = {0, 100, 132, 155, 174, 190, 205, 218, 230, 241, 251, 261, 270, 279, 287, 295};
    for (int rate = 0; rate <= 15; ++rate) EXPECT_EQ(PayFactorFor(rate), factors[rate]) << rate;
    // 120 clerks of which 20 lead, at rate 5.
    EXPECT_EQ(ClerkWageBill(120, 20, 5), 20);

    Realm f;
    GameState& s = f.s;
    s.ClerkPayRate = 0;
    s.NationGold[Realm::N] = 0;
    YearlyClerksAndCosts(*f.sim, Realm::N);
    EXPECT_EQ(s.PayFactor, 0);
    EXPECT_EQ(s.ClerkGuidance, 7000) << "only the constant part without pay";
    EXPECT_EQ(s.ClerkMotivation, 0);
    EXPECT_EQ(s.ClerkCost, 0);
    EXPECT_EQ(s.NationGold[Realm::N], 0);

    // A wage step from a damaged save is held at 15.
    s.ClerkPayRate = 200;
    YearlyClerksAndCosts(*f.sim, Realm::N);
    EXPECT_EQ(s.ClerkPayRate, 15);
    EXPECT_EQ(s.PayFactor, 295);
}

// The guidance, by hand: 50 leading clerks over 100,000 subjects give
// 50 x 40,000 div 100,000 = 20, times the pay factor's twentieth (190 at
// step 5: 9), times the administration centres and one (2), times the
// coordination inventions and ten (12): 4,320; then 7,000, 5,000 for the
// Romans, the events' lasting 300 and 80 for the first administrator
// person (20 for the second).
TEST(Clerks, GuidanceByTheLeadingClerksPayCentresAndBonuses) {
    struct Case {
        const char* what;
        uint8_t payRate, roman, secondAdministrator;
        int guidance;
    };
    const Case cases[] = {
        {"no pay", 0, 0, 0, 7000 + 300 + 80},
        {"no pay, Romans", 0, 1, 0, 7000 + 5000 + 300 + 80},
        {"paid at step 5", 5, 0, 0, 4320 + 7000 + 300 + 80},
        {"paid at step 5, Romans", 5, 1, 0, 4320 + 7000 + 5000 + 300 + 80},
        {"paid at step 5, Romans, both administrators", 5, 1, 1, 4320 + 7000 + 5000 + 300 + 80 + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Realm f;
        GameState& s = f.s;
        s.LeadingClerks = 50;
        s.NationSubjects[Realm::N] = 100000;
        s.ClerkPayRate = c.payRate;
        s.AdminCentreCount = 1;
        s.BuildingProgress[4] = 2;
        s.RomanBonus = c.roman;
        s.ClerkGuidanceBonus = 300;
        s.PersonEmployed[1] = 1;
        s.PersonEmployed[91] = c.secondAdministrator;
        YearlyClerksAndCosts(*f.sim, Realm::N);
        EXPECT_EQ(s.ClerkGuidance, c.guidance);
    }
}

TEST(Clerks, PalacesAndAdministrationCentresCostBeforeTheClerks) {
    Realm f;
    GameState& s = f.s;
    s.ClerkPayRate = 0;
    s.PalaceCount = 2;
    s.AdminCentreCount = 1;
    s.NationGold[Realm::N] = 1000;
    YearlyClerksAndCosts(*f.sim, Realm::N);
    EXPECT_EQ(s.NationGold[Realm::N], 800);
}

// A realm far larger than the bill's field: it pays the whole bill, and the
// field shows its top instead of a wrapped small number.
TEST(Clerks, TheBillOfAHugeAdministrationDoesNotWrap) {
    Realm f;
    GameState& s = f.s;
    s.TaxCollectors = 10000000;
    s.ClerkPayRate = 15;
    s.NationGold[Realm::N] = 0;
    YearlyClerksAndCosts(*f.sim, Realm::N);
    const int64_t bill = ClerkWageBill(ClerkHeadCount(s), LeadingClerksCount(s), 15);
    EXPECT_GT(bill, 65535);
    EXPECT_EQ(s.ClerkCost, 65535);
    EXPECT_EQ(s.NationGold[Realm::N], -bill);
}

TEST(Clerks, TaxCeilingAndPhysiciansAtTheExtremes) {
    struct Case {
        const char* name;
        int32_t subjects, strength, physicians;
        bool persons;
        int ceiling;
        int load;
    } cases[] = {
        // The product of strength and 2,500,000 passes 32 bits.
        {"a strong small realm", 1000, 2000000000, 0, false, 90, 0},
        {"both tax-collector persons", 1000, 2000000000, 0, true, 90, 0},
        {"no subjects", 0, 0, 1000, true, 20, 0},
        {"no subjects, no persons", 0, 0, 1000, false, 0, 0},
        {"no physicians", 2000000, 0, 0, false, -1, 0},
        {"overworked physicians", 2000000000, 0, 100, false, -1, 2000},
    };
    for (const Case& c : cases) {
        Realm f;
        GameState& s = f.s;
        s.NationSubjects[Realm::N] = c.subjects;
        s.NationStrength[Realm::N] = c.strength;
        s.Physicians = c.physicians;
        s.PersonEmployed[65] = s.PersonEmployed[66] = c.persons ? 1 : 0;
        YearlyClerksAndCosts(*f.sim, Realm::N);
        if (c.ceiling >= 0) {
            EXPECT_EQ(s.MaxTaxRate, c.ceiling) << c.name;
        }
        EXPECT_LE(s.MaxTaxRate, 90) << c.name;
        EXPECT_EQ(s.PhysicianLoad, c.load) << c.name;
    }
}

TEST(Clerks, CrimeAndCorruptionStayInTheirRange) {
    // A rich, happy, well-policed realm drives both formulas below 0.
    Realm f;
    GameState& s = f.s;
    s.NationSubjects[Realm::N] = 1000;
    s.SecurityClerks = 1000000;
    s.RealmMood = 60000;
    s.NationProsperity[Realm::N] = 60000;
    s.ClerkPayRate = 15;
    s.ClerkGuidanceBonus = 50000;
    for (int year = 0; year < 10; ++year) {
        s.RealmMood = 60000;  // the region pass would rebuild it
        s.NationProsperity[Realm::N] = 60000;
        s.NationSubjects[Realm::N] = 1000;
        YearlyClerksAndCosts(*f.sim, Realm::N);
        EXPECT_LE(s.Criminality, 1000) << "a fresh small figure, year " << year;
        EXPECT_EQ(s.Corruption, 0) << "corruption stops at 0 instead of wrapping, year " << year;
    }
    // Fewer than 25 subjects: the police's share is 0, the step goes on.
    s.NationSubjects[Realm::N] = 24;
    s.RealmMood = 0;
    s.NationProsperity[Realm::N] = 0;
    s.Criminality = 40000;
    YearlyClerksAndCosts(*f.sim, Realm::N);
    EXPECT_GE(s.Criminality, 30000);
}

TEST(Clerks, TheRealmSumsAndTaxTotalsStartAfresh) {
    Realm f;
    GameState& s = f.s;
    s.RealmChristians = 5;
    s.TaxEarningsWine = 9;
    s.ColonyTaxTotal = 3;
    YearlyClerksAndCosts(*f.sim, Realm::N);
    EXPECT_EQ(s.NationSubjects[Realm::N], 0);
    EXPECT_EQ(s.RealmMood, 0);
    EXPECT_EQ(s.NationProsperity[Realm::N], 0);
    EXPECT_EQ(s.RealmChristians, 0);
    EXPECT_EQ(s.TaxEarningsWine, 0);
    EXPECT_EQ(s.TaxEarningsGold, 3);
}

TEST(TradeTreaty, ExchangesYearlyAndALimitedOneEndsAfterTenYears) {
    Realm f;
    GameState& s = f.s;
    s.TreatyKind = 1;
    s.TreatyStartYear = 5;
    s.TreatyGiveGood = 9;  // wood
    s.TreatyGiveAmount = 100;
    s.TreatyReceiveGood = 0;  // gold
    s.TreatyReceiveAmount = 250;
    s.StockWood = 150;
    s.NationGold[Realm::N] = 0;
    for (int year = 5; year <= 16; ++year) {
        s.Year = static_cast<uint8_t>(year);
        YearlyTaxConcessionAndTreaty(*f.sim, Realm::N);
    }
    // Years 5..14 exchange; in year 15 the treaty ends before the exchange.
    EXPECT_EQ(s.TreatyKind, 0);
    EXPECT_EQ(s.StockWood, 150 - 10 * 100) << "nothing checks the stock";
    EXPECT_EQ(s.NationGold[Realm::N], 10 * 250);

    // An unlimited treaty of one good with itself nets the difference; a
    // good number past the list moves nothing.
    s.TreatyKind = 2;
    s.TreatyGiveGood = s.TreatyReceiveGood = 3;
    s.TreatyGiveAmount = 10;
    s.TreatyReceiveAmount = 25;
    s.StockWine = 0;
    YearlyTaxConcessionAndTreaty(*f.sim, Realm::N);
    EXPECT_EQ(s.StockWine, 15);
    s.TreatyReceiveGood = 19;
    YearlyTaxConcessionAndTreaty(*f.sim, Realm::N);
    EXPECT_EQ(s.StockWine, 5);
}

TEST(TradeTreaty, ATaxConcessionEndsInItsTenthYearOnly) {
    Realm f;
    GameState& s = f.s;
    s.TaxConcessionYear = 4;
    s.TaxExemption = 1;
    s.TaxDivisor = 2;
    for (int year = 4; year < 14; ++year) {
        s.Year = static_cast<uint8_t>(year);
        YearlyTaxConcessionAndTreaty(*f.sim, Realm::N);
        EXPECT_EQ(s.TaxExemption, 1) << year;
    }
    s.Year = 14;
    YearlyTaxConcessionAndTreaty(*f.sim, Realm::N);
    EXPECT_EQ(s.TaxExemption, 0);
    EXPECT_EQ(s.TaxDivisor, 0);
}

}  // namespace clerks_test
