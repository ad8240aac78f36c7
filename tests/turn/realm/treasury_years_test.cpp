// The treasury and the court over twenty game years of a small realm: a
// credit taken raises the gold at once and costs more when it falls due,
// credits are repaid in slot order, and the court's acts lift the mood
// year after year.
#include <gtest/gtest.h>

#include "tests/turn/realm/realm_fixture.h"
#include "turn/realm/court_acts.h"
#include "turn/realm/credits.h"
#include "turn/clock/yearly_turn.h"

namespace treasury_years_test {
using namespace kalvor;

using kalvor::testing::Realm;

struct RichRealm : Realm {
    RichRealm() {
        s.NationGold[N] = 300000;  // rated far above the lenders' threshold every year
        for (int k = 1; k <= kCreditSlots; ++k) CreditSlotOf(s, k).state = creditstate::kFree;
    }
    void year(int y) {
        s.Year = static_cast<uint8_t>(y);
        LocalRealmYear(*sim);
    }
};

TEST(TreasuryYears, CreditRaisesTheGoldNowAndCostsMoreLater) {
    RichRealm taker, saver;
    taker.year(0);
    saver.year(0);
    CreditSlot offer = CreditSlotOf(taker.s, 1);
    ASSERT_GT(offer.amount, 0);
    const int32_t amount = offer.amount;
    const int due = offer.years;
    const int32_t debt = CompoundCredit(amount, offer.rate, offer.years);
    ASSERT_GT(debt, amount);
    // The saver's first slot runs a credit of nothing that falls due after
    // the test, so that both realms draw the same offers for slots 2 and 3.
    CreditSlot idle = CreditSlotOf(saver.s, 1);
    idle.state = creditstate::kRunning;
    idle.amount = 0;
    idle.dueYear = 200;

    const int32_t before = taker.s.NationGold[Realm::N];
    ASSERT_TRUE(AcceptCreditOffer(*taker.sim, 1, 1));
    EXPECT_EQ(taker.s.NationGold[Realm::N], before + amount);
    EXPECT_EQ(taker.s.CreditAmount1, debt);
    EXPECT_EQ(taker.s.CreditDueYear1, due);

    for (int y = 1; y <= 20; ++y) {
        taker.year(y);
        saver.year(y);
        const int64_t lead = int64_t{taker.s.NationGold[Realm::N]} - saver.s.NationGold[Realm::N];
        if (y < due) {
            EXPECT_EQ(lead, amount) << "year " << y;
            EXPECT_EQ(taker.s.Credit1State, creditstate::kRunning) << "year " << y;
        } else {
            EXPECT_EQ(lead, int64_t{amount} - debt) << "year " << y;
        }
    }
    EXPECT_EQ(taker.s.CreditRisk, 0) << "paid in full when due";
}

TEST(TreasuryYears, CreditsFallingDueTogetherAreRepaidInFullIntoDebt) {
    // The debtor owes two credits due in year 5; the other realm runs two
    // credits of nothing due long after, so that both draw the same offers.
    RichRealm debtor, other;
    for (RichRealm* r : {&debtor, &other})
        for (int k : {1, 2}) {
            CreditSlot c = CreditSlotOf(r->s, k);
            c.state = creditstate::kRunning;
            c.dueYear = r == &debtor ? 5 : 200;
        }
    debtor.s.CreditAmount1 = 10000;
    debtor.s.CreditAmount2 = 2000000;
    for (int y = 0; y <= 4; ++y) {
        debtor.year(y);
        other.year(y);
    }
    EXPECT_EQ(debtor.s.NationGold[Realm::N], other.s.NationGold[Realm::N]);
    debtor.year(5);
    other.year(5);
    EXPECT_EQ(int64_t{debtor.s.NationGold[Realm::N]} - other.s.NationGold[Realm::N], -2010000);
    EXPECT_LT(debtor.s.NationGold[Realm::N], 0);
    EXPECT_EQ(debtor.s.Credit1State, creditstate::kFree);
    EXPECT_EQ(debtor.s.Credit2State, creditstate::kFree);
    // The short repayment and the debt raise the risk; the other realm has none.
    EXPECT_GT(debtor.s.CreditRisk, 9);
    EXPECT_EQ(other.s.CreditRisk, 0);
    // Year after year the debt keeps the risk up while it decays a twentieth.
    for (int y = 6; y <= 20; ++y) debtor.year(y);
    EXPECT_GT(debtor.s.CreditRisk, 0);
}

TEST(TreasuryYears, CourtActsLiftTheMoodEveryYear) {
    Realm plain, court;
    court.s.Orations = 3;
    court.s.Feasts = 5;
    court.s.Tournaments = 5;
    court.s.StockWine = 0;
    plain.s.StockWine = 0;
    for (Realm* r : {&plain, &court}) r->s.NationGold[Realm::N] = 500000;

    plain.s.Year = court.s.Year = 0;
    LocalRealmYear(*plain.sim);
    LocalRealmYear(*court.sim);
    // 30 for the orations, 75 for the feasts, 25 for the tournaments; the
    // liberty of opinion granted from the start adds a hundredth of them.
    EXPECT_EQ(int64_t{court.s.RealmMood} - plain.s.RealmMood, 131);
    // The feasts are paid in gold without wine: 500 a year.
    EXPECT_EQ(int64_t{plain.s.NationGold[Realm::N]} - court.s.NationGold[Realm::N], 500);

    for (int y = 1; y < 20; ++y) {
        plain.s.Year = court.s.Year = static_cast<uint8_t>(y);
        LocalRealmYear(*plain.sim);
        LocalRealmYear(*court.sim);
        EXPECT_GT(court.s.RealmMood, plain.s.RealmMood) << "year " << y;
    }
    // Habituation: twenty years of two orations too many, four feasts.
    EXPECT_EQ(court.s.OrationFatigue, 40);
    EXPECT_EQ(court.s.FeastFatigue, 80);
    EXPECT_EQ(plain.s.OrationFatigue, -20);
}

}  // namespace treasury_years_test
