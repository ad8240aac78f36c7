// The year's trade opportunities: whether a realm is courted at all, the
// odds of the merchant's offer, his negotiation and the nations' offers
// with the merchants' favour, and which nation offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sim.h"
#include "tests/turn/realm/realm_fixture.h"
#include "turn/realm/trade_offers.h"

namespace trade_offers_test {
using namespace kalvor;

using kalvor::testing::Realm;

constexpr uint16_t kResting = 700;

struct Trade : Realm {
    std::vector<int> ranges;
    Trade() {
        s.StockTotal = 20000;
        s.CreditRisk = 0;
        s.EconomyFrequency = 2;
        s.HandeleventTrigger = s.HandelverhandlungTrigger = s.NationhandelTrigger = kResting;
    }
    // The year's draws: the favour's draw gives `k`, every other Random(n)
    // gives `value`; the ranges asked are kept.
    void draw(int k, int value, bool talkOpen = false) {
        ranges.clear();
        DrawTradeOffers(s, talkOpen, [&](int n) {
            ranges.push_back(n);
            return ranges.size() == 1 ? k : value;
        });
    }
};

// The odds with frequency E, risk R and favour b: the merchant's offer
// Random(2E + R div 2 - b), his negotiation Random(100E + 50R - 50b), each
// nation's Random(10E + 3R - 3b); the favour by the first draw: the two
// trading towns, the seafaring people twice, nothing.
TEST(TradeOffers, TheOddsByFrequencyRiskAndFavour) {
    struct Case {
        int k;
        int e, risk;
        int merchant, talk, nation;
    };
    const Case cases[] = {
        {0, 2, 11, 2 * 2 + 5 - 1, 200 + 550 - 50, 20 + 33 - 3},  // town 12 held
        {1, 4, 0, 8, 400, 40},                                   // town 13 not held
        {2, 1, 49, 2 + 24 - 1, 100 + 2450 - 50, 10 + 147 - 3},    // the seafarers
        {3, 1, 7, 2 + 3 - 1, 100 + 350 - 50, 10 + 21 - 3},
        {4, 2, 0, 4, 200, 20},                                   // no favour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        Trade t;
        t.s.SpecialRegionOwned[12] = 1;
        t.s.SpecialRegionOwned[13] = 0;
        t.s.NormanBonus = 1;
        t.s.EconomyFrequency = static_cast<uint8_t>(c.e);
        t.s.CreditRisk = static_cast<uint8_t>(c.risk);
        t.s.OrderTrade[9][1] = 1;
        t.s.TradeScore[9][1] = 1501;
        t.draw(c.k, 0);
        EXPECT_EQ(t.ranges, (std::vector<int>{5, c.merchant, c.talk, c.nation}));
        EXPECT_EQ(t.s.HandeleventTrigger, 0);
        EXPECT_EQ(t.s.HandelverhandlungTrigger, 0);
        EXPECT_EQ(t.s.NationhandelTrigger, 0);
        EXPECT_EQ(t.s.TradeOfferNation, 9);
    }
}

// The favour reads one source by its draw: 0 town 12, 1 town 13, 2 and 3
// the seafaring people, 4 none. Each case holds its own source alone, or
// every source but its own.
TEST(TradeOffers, TheFavourReadsTheSourceOfItsDraw) {
    struct Case {
        int k;
        int town;  // the town the draw reads; 0: the seafarers or none
        bool own;  // only the draw's own source is held, else all others
        int favour;
    };
    const Case cases[] = {
        {0, 12, true, 1}, {0, 12, false, 0}, {1, 13, true, 1}, {1, 13, false, 0},
        {2, 0, true, 1},  {2, 0, false, 0},  {3, 0, true, 1},  {3, 0, false, 0},
        {4, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + (c.own ? " own source" : " the other sources"));
        Trade t;
        for (int town = 1; town <= 15; ++town)
            t.s.SpecialRegionOwned[town] = (town == c.town) == c.own ? 1 : 0;
        t.s.NormanBonus = (c.town == 0) == c.own ? 1 : 0;
        t.s.OrderTrade[9][1] = 1;
        t.s.TradeScore[9][1] = 1501;
        t.draw(c.k, 0);
        // Frequency 2, no risk: Random(4 - b), Random(200 - 50 b), Random(20 - 3 b).
        EXPECT_EQ(t.ranges, (std::vector<int>{5, 4 - c.favour, 200 - 50 * c.favour, 20 - 3 * c.favour}));
    }
}

// Only goods worth more than 5000 and a credit risk below 50 bring offers.
TEST(TradeOffers, OnlyARealmWithGoodsAndCreditIsCourted) {
    struct Case {
        int32_t stock;
        int risk;
        bool courted;
    };
    for (const Case& c : {Case{5000, 0, false}, Case{5001, 0, true}, Case{20000, 50, false}, Case{20000, 49, true}}) {
        Trade t;
        t.s.StockTotal = c.stock;
        t.s.CreditRisk = static_cast<uint8_t>(c.risk);
        t.draw(4, 0);
        EXPECT_EQ(t.s.HandeleventTrigger == 0, c.courted) << c.stock << " " << c.risk;
        EXPECT_EQ(t.s.HandelverhandlungTrigger == 0, c.courted) << c.stock << " " << c.risk;
    }
}

// A draw other than 0 raises nothing; a negotiation on screen keeps the
// merchant's talk away, not his barter.
TEST(TradeOffers, MissedDrawsAndATalkOnScreen) {
    Trade t;
    t.draw(4, 1);
    EXPECT_EQ(t.s.HandeleventTrigger, kResting);
    EXPECT_EQ(t.s.HandelverhandlungTrigger, kResting);
    t.draw(4, 0, true);
    EXPECT_EQ(t.s.HandeleventTrigger, 0);
    EXPECT_EQ(t.s.HandelverhandlungTrigger, kResting);
}

// Only nations with the trade order and a trade score above 1500 offer;
// of several, the highest-numbered.
TEST(TradeOffers, TheNationsWithTheOrderAndTheScoreOfferTheLastStands) {
    Trade t;
    t.s.OrderTrade[3][1] = 1;
    t.s.TradeScore[3][1] = 1500;
    t.s.OrderTrade[7][1] = 1;
    t.s.TradeScore[7][1] = 1501;
    t.s.OrderTrade[20][1] = 1;
    t.s.TradeScore[20][1] = 90000;
    t.s.OrderTrade[30][1] = 0;
    t.s.TradeScore[30][1] = 90000;
    t.draw(4, 0);
    EXPECT_EQ(t.ranges.size(), 3u + 2u) << "two nations draw";
    EXPECT_EQ(t.s.TradeOfferNation, 20);
    EXPECT_EQ(t.s.NationhandelTrigger, 0);
}

// With many occasions, no risk and the favour, the merchant comes every
// year with the game's own generator.
TEST(TradeOffers, ManyOccasionsAndTheFavourBringTheMerchantEveryYear) {
    Trade t;
    t.s.EconomyFrequency = 1;
    t.s.SpecialRegionOwned[12] = t.s.SpecialRegionOwned[13] = 1;
    t.s.NormanBonus = 1;
    int offers = 0, favoured = 0;
    for (int y = 0; y < 500; ++y) {
        t.s.HandeleventTrigger = kResting;
        DrawTradeOffers(t.s, false, [&](int n) { return t.sim->Random(n); });
        offers += t.s.HandeleventTrigger == 0 ? 1 : 0;
    }
    // Four draws in five favour the realm; those always bring him, the
    // others one year in two.
    favoured = 500 * 4 / 5;
    EXPECT_GE(offers, favoured);
    EXPECT_LT(offers, 500);
}

}  // namespace trade_offers_test
