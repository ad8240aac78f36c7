// Credits: the yearly rating, the offers and their thresholds, the set-up
// of a taken slot, repayments in slot order, the credit risk, and taking
// an offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "core/sim.h"
#include "state/state_schema.h"
#include "turn/realm/credits.h"

namespace credits_test {
using namespace kalvor;

constexpr int N = 47;

// Fixture shared by every credits test: a simulation seeded with 11, player 1 as the local player,
// and each credit slot marked free, so that no slot is repaid or set up unless a test fills it in.
struct Bank {
    Sim sim{11};
    GameState& s = sim.st();
    Bank() {
        s.LocalPlayer = 1;
        for (int k = 1; k <= kCreditSlots; ++k) CreditSlotOf(s, k).state = creditstate::kFree;
    }
    // The next draws the yearly phase will make, without making them.
    RandomWords ahead() const { return s.RandomGeneratorState; }
};

// Each expected rating is written out term by term. Only the earnings term moves with the risk:
// 300 at risk 0, and 120 at risk 30, which is 60,000 / 500. A rating of 0 at risk 255 shows that a
// maximal risk with empty inputs stays at 0.
TEST(Credits, RatingFromGoldStocksAndEarnings) {
    struct Case {
        int32_t gold, stocks, earnings;
        int share, risk;
        int32_t rating;
    } cases[] = {
        {100000, 40000, 3000, 20, 0, 10000 + 2000 + 300 + 3000},
        {100000, 40000, 3000, 20, 30, 10000 + 2000 + 120 + 3000},  // 60000 / 500
        {-50000, 40000, 3000, 20, 0, -5000 + 2000 + 300 + 3000},
        {0, 0, 0, 0, 255, 0},
        // Sums beyond 32 bits stop at the limits instead of wrapping.
        {INT32_MAX, INT32_MAX, INT32_MAX, 100, 0, INT32_MAX},
        {INT32_MIN, INT32_MIN, INT32_MIN, 100, 0, INT32_MIN},
    };
    for (const Case& c : cases) {
        Bank b;
        b.s.NationGold[N] = c.gold;
        b.s.StockTotal = c.stocks;
        b.s.TaxEarningsGold = c.earnings;
        b.s.GoodsShare = static_cast<uint8_t>(c.share);
        b.s.CreditRisk = static_cast<uint8_t>(c.risk);
        EXPECT_EQ(RateCreditworthiness(b.s, N), c.rating) << c.gold << " " << c.risk;
    }
}

// Offers at the lenders' thresholds, with and without the credit expert;
// the expected sums follow the offer formulas with the draws foreseen.
TEST(Credits, OffersAtTheThresholds) {
    // A rating of 5,000 (gold 50,000) brings offers and 4,999 does not; with the credit expert
    // employed the threshold halves to 2,500.
    struct Case {
        int32_t gold;  // the rating is a tenth of it
        bool expert;
        bool offered;
    } cases[] = {{50000, false, true}, {49990, false, false}, {25000, true, true}, {24990, true, false}};
    for (const Case& c : cases) {
        Bank b;
        b.s.NationGold[N] = c.gold;
        b.s.PersonEmployed[67] = c.expert ? 1 : 0;
        // Stamping lender 9 on every slot lets a refused year show that the previous lender's
        // number is left in place.
        for (int k = 1; k <= kCreditSlots; ++k) CreditSlotOf(b.s, k).lender = 9;
        // W is the rating that YearlyCredits stores and E is 1 with the expert. For example, W =
        // 5,000, E = 0 and a factor of 8 give a slot amount of 8 x 5,000 / 10 = 4,000.
        const int64_t W = c.gold / 10, E = c.expert ? 1 : 0;
        // A copy of the generator lets the test replay the phase's draws. Each offered slot takes
        // four draws in this order: amount factor, term divisor, rate, lender. Any other order
        // leaves the final state comparison unequal.
        RandomWords r = b.ahead();
        YearlyCredits(b.sim, N);
        EXPECT_EQ(b.s.Creditworthiness[1], W);
        for (int k = 1; k <= kCreditSlots; ++k) {
            CreditSlot slot = CreditSlotOf(b.s, k);
            EXPECT_EQ(slot.state, creditstate::kFree);
            if (!c.offered) {
                EXPECT_EQ(slot.amount, 0);
                EXPECT_EQ(slot.years, 0);
                EXPECT_EQ(slot.rate, 0);
                EXPECT_EQ(slot.lender, 9) << "the last lender stays";
                continue;
            }
            const int64_t f = rng::draw(r, 5) + 8;
            // Only slot 1 divides by 10 - 5E, so the expert doubles its amount. The later slots
            // subtract 5E instead.
            const int64_t amount = k == 1 ? f * W / (10 - 5 * E) : f * W / 10 - 5 * E;
            const int64_t term = std::min<int64_t>((W + 1) / (3000 + rng::draw(r, 4001)) + 15 - 8 * E, 30);
            const int64_t rate = (rng::draw(r, 20001) + 1) / (W / 2 + 1) + 3 - 3 * E;
            const int lender = std::min(rng::draw(r, 30) + 1, 25);
            EXPECT_EQ(slot.amount, amount) << k;
            EXPECT_EQ(slot.years, term) << k;
            EXPECT_EQ(slot.rate, rate) << k;
            EXPECT_EQ(slot.lender, lender) << k;
        }
        // No draw is made in a year without offers, so the copy and the real generator must still
        // agree then.
        EXPECT_EQ(b.s.RandomGeneratorState.v, r.v) << "four draws an offer, none without";
    }
}

TEST(Credits, TermNeverAboveThirtyYears) {
    Bank b;
    // (3,000,001) / 7,000 is already 428, so the cap of 30 decides the term here.
    b.s.NationGold[N] = 30000000;  // a rating of 3,000,000
    YearlyCredits(b.sim, N);
    for (int k = 1; k <= kCreditSlots; ++k) EXPECT_EQ(CreditSlotOf(b.s, k).years, 30);
}

// Interest is added once a year and truncated each time: 1,000 at 7% becomes 1,070, 1,144 and
// 1,224. The debt saturates at INT32_MAX, and an amount above it in the int64 input also returns
// the limit.
TEST(Credits, CompoundingByTheYear) {
    struct Case {
        int64_t amount;
        int rate, years;
        int32_t debt;
    } cases[] = {
        {1000, 10, 2, 1210},
        {1000, 7, 3, 1224},  // 1070, 1144, 1224
        {1000, 0, 30, 1000},
        {1000, 10, 0, 1000},
        {0, 15, 30, 0},
        {2000000000, 15, 30, INT32_MAX},  // stops at the limit, never wraps
        {int64_t{INT32_MAX} + 5, 1, 1, INT32_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(CompoundCredit(c.amount, c.rate, c.years), c.debt) << c.amount;
}

TEST(Credits, TakenSlotIsSetUpWithoutPayingOut) {
    Bank b;
    b.s.Year = 5;
    b.s.NationGold[N] = 100;
    // CreditSlotOf gives a handle whose writes reach the state and whose reads follow it; the
    // checks below rely on that after YearlyCredits.
    CreditSlot c = CreditSlotOf(b.s, 2);
    c.state = creditstate::kTaken;
    c.amount = 1000;
    c.years = 2;
    c.rate = 10;
    // The taken slot becomes running, with a due year of Year + years (5 + 2 = 7) and its amount
    // replaced by the compounded debt. The gold stays at 100 because no payout happens here.
    YearlyCredits(b.sim, N);
    EXPECT_EQ(c.state, creditstate::kRunning);
    EXPECT_EQ(c.dueYear, 7);
    EXPECT_EQ(c.amount, 1210);
    EXPECT_EQ(b.s.NationGold[N], 100);
}

// Case two traced: 1,500 - 1,000 = 500, and the second debt finds only 500, so the risk rises by
// 10 and 10 x 19 / 20 truncates to 9. The last case: 250 + 10 + 200,000 saturates at 255, and 255
// x 19 / 20 = 242.
TEST(Credits, RepaymentsInSlotOrderAndTheRisk) {
    struct Case {
        int32_t gold, first, second;
        int risk;
        int32_t goldAfter;
        int riskAfter;
    } cases[] = {
        // Both paid in full: no risk.
        {3000, 1000, 1000, 0, 1000, 0},
        // The second finds the gold short: +10, then a twentieth off.
        {1500, 1000, 1000, 0, -500, 9},
        // The first already falls short, and the second is compared with
        // the debt the first left: +20, then 19.
        {1000, 2000, 500, 0, -1500, 19},
        // A debt of 25,000 adds 2 more in the same step: 10 + 2 = 12, 11.
        {0, 25000, 0, 0, -25000, 11},
        // The byte stops at 255 before the decay: 242.
        {0, 2000000000, 0, 250, -2000000000, 242},
    };
    for (const Case& c : cases) {
        Bank b;
        b.s.Year = 12;
        b.s.NationGold[N] = c.gold;
        b.s.CreditRisk = static_cast<uint8_t>(c.risk);
        int k = 1;
        for (int32_t amount : {c.first, c.second}) {
            CreditSlot slot = CreditSlotOf(b.s, k++);
            // A zero amount leaves that slot free, so it takes no part in the repayment.
            if (amount == 0) continue;
            slot.state = creditstate::kRunning;
            slot.amount = amount;
            // A due year equal to the current year makes the slot repayable this year.
            slot.dueYear = 12;
        }
        YearlyCredits(b.sim, N);
        EXPECT_EQ(b.s.NationGold[N], c.goldAfter) << c.gold << " " << c.first;
        EXPECT_EQ(b.s.CreditRisk, c.riskAfter) << c.gold << " " << c.first;
        // A repaid slot returns to free even when the gold went negative paying it.
        EXPECT_EQ(b.s.Credit1State, creditstate::kFree);
        EXPECT_EQ(b.s.Credit2State, creditstate::kFree);
    }
}

// Going by the figures, a debt in gold, iron or train oil of at least 10,000 adds its count of ten
// thousands: 25,000, 30,000 and 10,000 give 2 + 3 + 1. Then 106 x 19 / 20 truncates to 100.
TEST(Credits, RiskFromDebtsAndItsDecay) {
    struct Case {
        int risk;
        int32_t gold, iron, trainOil;
        int riskAfter;
    } cases[] = {
        {0, 0, 0, 0, 0},                         // nothing owed, nothing gained
        {100, -25000, -30000, -10000, 100},  // 100 + 2 + 3 + 1 = 106, times 19 / 20
        {100, -9999, -9999, 0, 95},              // below 10,000 owed counts nothing
        {200, INT32_MIN, INT32_MIN, INT32_MIN, 242},  // saturates at 255, then decays
        {20, 5000, 0, 0, 19},
    };
    for (const Case& c : cases) {
        Bank b;
        b.s.CreditRisk = static_cast<uint8_t>(c.risk);
        b.s.NationGold[N] = c.gold;
        b.s.StockIron = c.iron;
        b.s.StockTrainOil = c.trainOil;
        YearlyCredits(b.sim, N);
        EXPECT_EQ(b.s.CreditRisk, c.riskAfter) << c.risk << " " << c.gold;
    }
}

// A due year one ahead of the current one leaves the credit running and the gold untouched.
TEST(Credits, SlotNotDueIsLeftRunning) {
    Bank b;
    b.s.Year = 12;
    b.s.NationGold[N] = 100;
    b.s.Credit1State = creditstate::kRunning;
    b.s.CreditAmount1 = 5000;
    b.s.CreditDueYear1 = 13;
    YearlyCredits(b.sim, N);
    EXPECT_EQ(b.s.Credit1State, creditstate::kRunning);
    EXPECT_EQ(b.s.NationGold[N], 100);
}

TEST(Credits, AcceptingAnOffer) {
    Bank b;
    b.s.Year = 3;
    b.s.NationGold[N] = 500;
    b.s.Credit2State = creditstate::kFree;
    b.s.CreditAmount2 = 1000;
    b.s.CreditYears2 = 2;
    b.s.CreditRate2 = 10;
    // Accepting pays the offered 1,000 out at once (500 becomes 1,500) and sets the due year to 3
    // + 2 = 5. The slot then holds the compounded debt 1,210.
    ASSERT_TRUE(AcceptCreditOffer(b.sim, 1, 2));
    EXPECT_EQ(b.s.NationGold[N], 1500);
    EXPECT_EQ(b.s.Credit2State, creditstate::kRunning);
    EXPECT_EQ(b.s.CreditDueYear2, 5);
    EXPECT_EQ(b.s.CreditAmount2, 1210);

    // A full treasury stops at its limit.
    Bank full;
    full.s.NationGold[N] = INT32_MAX - 10;
    full.s.CreditAmount1 = 1000;
    full.s.CreditYears1 = 1;
    // The payout saturates at INT32_MAX instead of wrapping.
    ASSERT_TRUE(AcceptCreditOffer(full.sim, 1, 1));
    EXPECT_EQ(full.s.NationGold[N], INT32_MAX);
}

// Refused cases: a player other than 1, player 0, slots 0 and 4, a slot already running or taken,
// and an offer of amount 0.
TEST(Credits, AcceptingRefusedChangesNothing) {
    struct Case {
        const char* what;
        int player, slot;
        uint8_t state;
        int32_t amount;
    } cases[] = {
        {"another machine's player", 2, 1, creditstate::kFree, 1000},
        {"no player", 0, 1, creditstate::kFree, 1000},
        {"slot 0", 1, 0, creditstate::kFree, 1000},
        {"slot 4", 1, 4, creditstate::kFree, 1000},
        {"a running credit", 1, 1, creditstate::kRunning, 1000},
        {"a slot taken, not set up", 1, 1, creditstate::kTaken, 1000},
        {"an offer without amount", 1, 1, creditstate::kFree, 0},
    };
    for (const Case& c : cases) {
        Bank b;
        b.s.Credit1State = c.state;
        b.s.CreditAmount1 = c.amount;
        b.s.CreditYears1 = 10;
        b.s.CreditRate1 = 5;
        // Comparing a hash of the whole state shows that a refusal writes no field at all.
        const uint64_t before = StateHash(b.s);
        EXPECT_FALSE(AcceptCreditOffer(b.sim, c.player, c.slot)) << c.what;
        EXPECT_EQ(StateHash(b.s), before) << c.what;
    }
}

}  // namespace credits_test
