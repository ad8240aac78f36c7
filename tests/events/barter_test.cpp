// Barter offers: the merchant's goods and amounts by the merchants in the
// player's service, the exchange he offers, the nation's weighing of the
// player's offer at its boundaries, and what the exchanges move.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "core/command_list.h"
#include "core/sim.h"
#include "events/barter.h"
#include "events/event_windows.h"
#include "events/ui/event_window.h"
#include "state/state_schema.h"
#include "tests/support/test_game.h"
#include "turn/realm/goods.h"

namespace barter_test {
using namespace kalvor;

constexpr int N = 47;

struct Barter {
    Sim sim{9};
    GameState& s = sim.st();
    Barter() {
        s.LocalPlayer = 1;
        s.NationGold[N] = 50000;
        for (int g = 1; g <= kGoodCount; ++g) StockOf(s, g) = 40000;
        sim.show(WindowId::Hauptkarte2);
    }
    template <typename T>
    bool issue(const T& record) {
        return static_cast<bool>(sim.issue(1, toCommand(record)));
    }
    void serve(const std::vector<int>& persons) {
        for (int p : persons) s.PersonEmployed[p] = 1;
    }
};

// Draws given in order, by the range asked: each call takes the next value
// and checks that it was asked for the range the test expects.
struct Script {
    std::deque<std::pair<int, int>> draws;  // range, value
    int operator()(int n) {
        EXPECT_FALSE(draws.empty()) << "an unexpected draw of " << n;
        if (draws.empty()) return 0;
        auto [range, value] = draws.front();
        draws.pop_front();
        EXPECT_EQ(n, range);
        return value;
    }
};

// The merchant's offer: receive good r (1..19 as drawn less one), give
// good g, amount draw a, divisor draw c, title draw.
void merchant(Barter& b, int drawReceive, int drawGive, int a, int c) {
    Script sc;
    sc.draws = {{25, drawReceive}, {25, drawGive}, {30001, a}, {301, c}};
    auto ref = std::make_shared<Script>(sc);
    DrawMerchantOffer(b.s, [ref](int n) {
        if (ref->draws.empty()) return 0;  // the title's and the new amount's
        return (*ref)(n);
    });
    EXPECT_TRUE(ref->draws.empty());
}

// The divisor runs from 1000 to 1300, or from 800 to 1100 with the two
// trade masters (persons 35, 36) in service.
TEST(MerchantOffer, TheAmountsByTheDivisor) {
    struct Case {
        int c;
        bool masters;
        int32_t give;
    };
    for (const Case& k : {Case{0, false, 10000}, Case{300, false, 7692}, Case{0, true, 12500}, Case{300, true, 9090},
                          Case{0, false, 10000}}) {
        Barter b;
        if (k.masters) b.serve({35, 36});
        merchant(b, 3, 8, 5000, k.c);  // Wine for Linen
        EXPECT_EQ(b.s.MerchantReceiveGood, 4);
        EXPECT_EQ(b.s.MerchantGiveGood, 9);
        EXPECT_EQ(b.s.MerchantReceiveAmount, 10000);
        EXPECT_EQ(b.s.MerchantGiveAmount, k.give) << k.c << " " << k.masters;
    }
    Barter b;
    b.serve({35});
    merchant(b, 3, 8, 5000, 0);
    EXPECT_EQ(b.s.MerchantGiveAmount, 11111) << "one master: divisor 900";
}

// The goods' own weights: on the good received and on the good given, each
// with the merchant in service who deals in it.
TEST(MerchantOffer, TheGoodsWeights) {
    struct Case {
        int receive, give;  // draws (good - 1)
        int person;         // 0: none in service
        int32_t asked;      // for 10000 received at divisor 1000
    };
    const Case cases[] = {
        {0, 3, 0, 11000},   // gold received: × 11 div 10
        {21, 3, 0, 11000},  // a draw of 22 is gold too
        {6, 3, 0, 10000},   {6, 3, 21, 12500},  // Furs, person 21
        {10, 3, 22, 12500},                     // Iron, person 22
        {18, 3, 42, 12500},                     // Train-Oil received, person 42
        {3, 0, 0, 9000},    {3, 0, 43, 11250},  // gold given: × 9 div (10 - 2 p43)
        {3, 1, 44, 12500},  {3, 2, 45, 12500},  {3, 4, 46, 12500},  {3, 12, 47, 12500},
        {3, 13, 38, 12500}, {3, 14, 48, 12500}, {3, 16, 37, 12500}, {3, 18, 42, 12500},
        {3, 7, 51, 12500},  {3, 17, 50, 12500}, {3, 9, 0, 10000},   {3, 15, 0, 10000},
        {3, 17, 49, 12500}, {3, 7, 52, 12500},  {3, 7, 53, 12500},  {3, 17, 0, 10000},
        {3, 5, 39, 12500},  {3, 1, 0, 10000},   {3, 18, 0, 10000},  {6, 3, 22, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.receive) + " " + std::to_string(c.give) + " " + std::to_string(c.person));
        Barter b;
        if (c.person) b.serve({c.person});
        merchant(b, c.receive, c.give, 5000, 0);
        EXPECT_EQ(b.s.MerchantGiveAmount, c.asked);
    }
    // Silk with all three silk merchants: × 5 div 2.
    Barter b;
    b.serve({51, 52, 53});
    merchant(b, 3, 7, 5000, 0);
    EXPECT_EQ(b.s.MerchantGiveAmount, 25000);
}

// Wool and Furs given bring a new amount received (7000 and up); the amount
// asked stays as weighed before.
TEST(MerchantOffer, WoolAndFursGivenBringANewAmount) {
    for (int give : {5, 6}) {
        Barter b;
        Script sc;
        sc.draws = {{25, 3}, {25, give}, {30001, 5000}, {301, 0}, {30001, 100}, {3, 2}};
        DrawMerchantOffer(b.s, std::ref(sc));
        EXPECT_EQ(b.s.MerchantReceiveAmount, 7100);
        EXPECT_EQ(b.s.MerchantGiveAmount, 10000);
        EXPECT_EQ(b.s.MerchantOfferTitle, 2);
    }
}

// Over many offers the goods are always two different goods of 1..19, and
// gold comes most often.
TEST(MerchantOffer, TwoDifferentValidGoodsAndGoldMostOften) {
    Barter b;
    std::map<int, int> seen;
    for (int i = 0; i < 5000; ++i) {
        TakeMerchantOffer(b.sim);
        ASSERT_TRUE(isBarterGood(b.s.MerchantReceiveGood));
        ASSERT_TRUE(isBarterGood(b.s.MerchantGiveGood));
        ASSERT_NE(b.s.MerchantReceiveGood, b.s.MerchantGiveGood);
        ++seen[b.s.MerchantReceiveGood];
        ++seen[b.s.MerchantGiveGood];
    }
    for (int g = 2; g <= kBarterGoodCount; ++g) EXPECT_GT(seen[1], 2 * seen[g]) << g;
}

// Accepting moves both stocks once; the treasury stands for gold.
TEST(MerchantOffer, AcceptingExchangesOnce) {
    Barter b;
    b.s.MerchantReceiveGood = 1;
    b.s.MerchantGiveGood = 11;
    b.s.MerchantReceiveAmount = 7000;
    b.s.MerchantGiveAmount = 9000;
    ASSERT_TRUE(b.issue(cmd::AcceptMerchantOffer{}));
    EXPECT_EQ(b.s.NationGold[N], 57000);
    EXPECT_EQ(b.s.StockIron, 31000);
    const uint64_t after = StateHash(b.s);
    EXPECT_FALSE(b.issue(cmd::AcceptMerchantOffer{})) << "the offer is settled";
    EXPECT_EQ(StateHash(b.s), after);
}

// The merchant's offer is an exchange: the same good on both sides, a good
// outside 1..19 or nothing on one side is refused and moves nothing. The
// nation's offer names two goods too.
TEST(MerchantOffer, AnExchangeNeedsTwoGoodsAndSomethingOnEachSide) {
    struct Case {
        int receive, give;
        int32_t ra, ga;
    };
    for (const Case& c : {Case{4, 4, 100, 100}, Case{0, 4, 100, 100}, Case{20, 4, 100, 100}, Case{4, 5, 0, 100},
                          Case{4, 5, 100, 0}, Case{4, 5, -100, 100}}) {
        Barter b;
        b.s.MerchantReceiveGood = static_cast<uint8_t>(c.receive);
        b.s.MerchantGiveGood = static_cast<uint8_t>(c.give);
        b.s.MerchantReceiveAmount = c.ra;
        b.s.MerchantGiveAmount = c.ga;
        const uint64_t before = StateHash(b.s);
        EXPECT_FALSE(b.issue(cmd::AcceptMerchantOffer{})) << c.receive << " " << c.give << " " << c.ra << " " << c.ga;
        EXPECT_EQ(StateHash(b.s), before);
    }
    Barter b;
    b.s.TradeOfferNation = 4;
    EXPECT_FALSE(b.issue(cmd::OfferNationBarter{.Receive = 2, .Give = 2, .ReceiveSteps = 10, .GiveSteps = 10}));
}

// The realm gives only what it holds: an offer that asks more of a good
// than its stores (or more gold than its treasury) hold is refused, tells
// why and moves nothing; the whole stock may go.
TEST(MerchantOffer, TheRealmGivesOnlyWhatItHolds) {
    struct Case {
        const char* what;
        int give;
        int32_t held, asked;
        bool taken;
    };
    const Case cases[] = {
        {"7,476 Linen of 100", 9, 100, 7476, false},
        {"one Linen short", 9, 7475, 7476, false},
        {"all the Linen", 9, 7476, 7476, true},
        {"one gold short", 1, 9000, 9001, false},
        {"all the gold", 1, 9001, 9001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Barter b;
        b.s.MerchantReceiveGood = c.give == 1 ? 4 : 1;
        b.s.MerchantReceiveAmount = 5000;
        b.s.MerchantGiveGood = static_cast<uint8_t>(c.give);
        b.s.MerchantGiveAmount = c.asked;
        if (c.give == 1)
            b.s.NationGold[N] = c.held;
        else
            StockOf(b.s, c.give - 1) = c.held;
        const uint64_t before = StateHash(b.s);
        const IssueResult r = b.sim.issue(1, toCommand(cmd::AcceptMerchantOffer{}));
        EXPECT_EQ(static_cast<bool>(r), c.taken);
        if (c.taken) {
            EXPECT_EQ(BarterStock(b.s, c.give), 0);
        } else {
            EXPECT_EQ(r.refused.code, barter_refusal::kShort);
            EXPECT_EQ(StateHash(b.s), before);
        }
    }
    // The nation's invitation likewise: 2,000 Cereals offered of 1,999.
    Barter n;
    n.s.TradeOfferNation = 4;
    n.s.StockCereals = 1999;
    const IssueResult r =
        n.sim.issue(1, toCommand(cmd::OfferNationBarter{.Receive = 4, .Give = 2, .ReceiveSteps = 10, .GiveSteps = 10}));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.refused.code, barter_refusal::kShort);
    n.s.StockCereals = 2000;
    EXPECT_TRUE(n.issue(cmd::OfferNationBarter{.Receive = 4, .Give = 2, .ReceiveSteps = 10, .GiveSteps = 10}));
}

// In its window an offer the realm cannot meet stays up and says why in
// place of the greeting; met, it goes, and the greeting is back.
TEST(MerchantOffer, TheWindowTellsWhyItCannotBeMet) {
    kalvor::testing::TestGame t;
    GameState& s = t.st();
    s.LocalPlayer = 1;
    t.sim().show(WindowId::Hauptkarte2);
    s.HandeleventTrigger = 0;
    PollEventWindow(t.sim(), *FindEventWindow(WindowId::handelevent));
    t.sim().flushNotices();
    ASSERT_TRUE(t.sim().shown(WindowId::handelevent));
    EventWindow& w = *t.g().w.handelevent;
    const std::string greeting = w.label("Label2").caption();
    s.MerchantReceiveGood = 1;
    s.MerchantReceiveAmount = 20000;
    s.MerchantGiveGood = 9;
    s.MerchantGiveAmount = 7476;
    s.StockLinen = 100;
    const int32_t gold = s.NationGold[N];
    t.desktop().clickControl(w.button("Button1"));
    t.sim().flushNotices();
    EXPECT_TRUE(t.sim().shown(WindowId::handelevent));
    EXPECT_EQ(w.label("Label2").caption(), "Your stores do not hold what the merchant asks,");
    EXPECT_EQ(w.label("Label3").caption(), "and he gives nothing on credit.");
    EXPECT_EQ(s.StockLinen, 100);
    EXPECT_EQ(s.NationGold[N], gold);

    s.StockLinen = 8000;
    t.desktop().clickControl(w.button("Button1"));
    t.sim().flushNotices();
    EXPECT_FALSE(t.sim().shown(WindowId::handelevent));
    EXPECT_EQ(s.StockLinen, 524);
    EXPECT_EQ(s.NationGold[N], gold + 20000);
    EXPECT_EQ(w.label("Label2").caption(), greeting);
}

// A stock near its top saturates instead of wrapping.
TEST(MerchantOffer, StocksSaturate) {
    Barter b;
    b.s.StockSalt = INT32_MAX - 5;
    AddToBarterStock(b.s, 17, 1000);
    EXPECT_EQ(b.s.StockSalt, INT32_MAX);
    b.s.NationGold[N] = INT32_MIN + 5;
    AddToBarterStock(b.s, 1, -1000);
    EXPECT_EQ(b.s.NationGold[N], INT32_MIN);
}

// The nation's weighing: the player must give more than a random share of
// 70 to 100 per cent of what he asks, less 10 points for the first trade
// master, 1 for the second and 30 for a merchant of the good asked; a
// second chance by the good given, at its own base and merchant's weight.
TEST(NationOffer, TheWeighingAtItsBoundaries) {
    struct Case {
        int receiveGood, giveGood;
        int32_t receive, give;
        std::vector<int> persons;
        int first, second;  // the draws; -1: no second draw
        bool accepted;
    };
    const Case cases[] = {
        // As first shown: 10000 gold asked for 10000 Cereals.
        {1, 2, 10000, 10000, {}, 30, 30, false},
        {1, 2, 10000, 10000, {}, 29, 30, true},
        {1, 2, 10000, 10000, {}, 30, 29, true},
        // Wine given has no second test: 90 % given needs a share below 90.
        {1, 4, 10000, 9000, {}, 19, -1, true},
        {1, 4, 10000, 9000, {}, 20, -1, false},
        {1, 4, 10000, 9000, {35}, 29, -1, true},
        {1, 4, 10000, 9000, {35}, 30, -1, false},
        {1, 4, 10000, 9000, {36}, 20, -1, true},
        {1, 4, 10000, 9000, {36}, 21, -1, false},
        // Furs asked with their merchant: 30 points less.
        {7, 4, 10000, 6000, {21}, 19, -1, true},
        {7, 4, 10000, 6000, {21}, 20, -1, false},
        {7, 4, 10000, 6000, {}, 0, -1, false},
        {11, 4, 10000, 6000, {22}, 19, -1, true},
        {19, 4, 10000, 6000, {42}, 19, -1, true},
        // Gold given: base 80, person 43 weighs 15.
        {4, 1, 10000, 9000, {}, 30, 9, true},
        {4, 1, 10000, 9000, {}, 30, 10, false},
        {4, 1, 10000, 9000, {43}, 30, 24, true},
        {4, 1, 10000, 9000, {43}, 30, 25, false},
        // The others: base 70, their merchant weighs 20.
        {4, 2, 10000, 7000, {44}, 30, 19, true},
        {4, 2, 10000, 7000, {44}, 30, 20, false},
        {4, 3, 10000, 7000, {45}, 30, 19, true},
        {4, 5, 10000, 7000, {46}, 30, 19, true},
        {4, 6, 10000, 7000, {39}, 30, 19, true},
        {4, 13, 10000, 7000, {47}, 30, 19, true},
        {4, 14, 10000, 7000, {38}, 30, 19, true},
        {4, 15, 10000, 7000, {48}, 30, 19, true},
        {4, 17, 10000, 7000, {37}, 30, 19, true},
        {4, 17, 10000, 7000, {}, 30, 0, false},
        {4, 8, 10000, 7000, {51, 52}, 30, 29, true},
        {4, 8, 10000, 7000, {51}, 30, 19, true},
        {4, 8, 10000, 7000, {51}, 30, 20, false},
        {4, 18, 10000, 7000, {49, 50}, 30, 29, true},
        {4, 18, 10000, 7000, {50}, 30, 20, false},
        {4, 18, 10000, 7000, {49}, 30, 19, true},
        {4, 18, 10000, 7000, {49}, 30, 20, false},
        {4, 8, 10000, 7000, {52}, 30, 19, true},
        {4, 8, 10000, 7000, {53}, 30, 19, true},
        {4, 8, 10000, 7000, {53}, 30, 20, false},
        // Nothing asked: a gift, taken at any share. Nothing given: refused
        // at any share above 0, also when nothing is asked either; with
        // all five merchants the silk's share may fall below 0, and then
        // the nation takes any offer.
        {4, 2, 0, 200, {}, 30, 30, true},
        {7, 4, 20000, 0, {35, 36, 21}, 0, -1, false},
        {1, 2, 20000, 0, {44}, 0, 0, false},
        {1, 4, 0, 0, {}, 0, -1, false},
        {1, 8, 20000, 0, {35, 36, 51, 52, 53}, 30, 1, false},
        {1, 8, 20000, 0, {35, 36, 51, 52, 53}, 30, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.receiveGood) + " for " + std::to_string(c.giveGood) + ", draws " +
                     std::to_string(c.first) + " " + std::to_string(c.second));
        Barter b;
        b.serve(c.persons);
        b.s.TradeReceiveGood = static_cast<uint8_t>(c.receiveGood);
        b.s.TradeGiveGood = static_cast<uint8_t>(c.giveGood);
        b.s.TradeReceiveAmount = c.receive;
        b.s.TradeGiveAmount = c.give;
        Script sc;
        sc.draws = {{31, c.first}};
        if (c.second >= 0) sc.draws.push_back({31, c.second});
        EXPECT_EQ(NationAcceptsOffer(b.s, std::ref(sc)), c.accepted);
        EXPECT_TRUE(sc.draws.empty());
    }
}

// The nation's answer: an accepted offer moves both stocks, raises the
// nation's opinion of the player by 100 and pays it 1000 gold; the window
// shows the answer and closes itself four ticks of its second timer later
// (three after a refusal); it answers once.
TEST(NationOffer, TheAnswerAndTheWindowsClose) {
    Barter b;
    b.s.NationRelation[6][1] = 5000;
    b.s.NationGold[6] = 100;
    b.s.TradeOfferNation = 6;
    b.s.NationhandelTrigger = 0;
    PollEventWindow(b.sim, *FindEventWindow(WindowId::nationhandel));
    ASSERT_TRUE(b.sim.shown(WindowId::nationhandel));
    EXPECT_EQ(b.s.TradeReceiveAmount, 10000);
    // 5000 Wine for 20000 Iron: accepted whatever the draws.
    ASSERT_TRUE(b.issue(cmd::OfferNationBarter{.Receive = 4, .Give = 11, .ReceiveSteps = 25, .GiveSteps = 100}));
    EXPECT_EQ(b.s.TradeOfferFlag, 1);
    EXPECT_EQ(b.s.StockWine, 45000);
    EXPECT_EQ(b.s.StockIron, 20000);
    EXPECT_EQ(b.s.NationRelation[6][1], 5100);
    EXPECT_EQ(b.s.NationGold[6], 1100);
    EXPECT_FALSE(b.issue(cmd::OfferNationBarter{.Receive = 4, .Give = 11, .ReceiveSteps = 25, .GiveSteps = 100}));
    bool foundAnswer = false;
    for (const EventText& t : EventContentOf(b.s, *FindEventWindow(WindowId::nationhandel)).captions)
        if (t.control == "Label2") foundAnswer = t.text == "Your interlocutor accepts your offer.";
    EXPECT_TRUE(foundAnswer);
    const EventWindowDef& d = *FindEventWindow(WindowId::nationhandel);
    for (int i = 0; i < 3; ++i) {
        d.close(b.sim);
        EXPECT_TRUE(b.sim.shown(WindowId::nationhandel)) << i;
    }
    d.close(b.sim);
    EXPECT_FALSE(b.sim.shown(WindowId::nationhandel));
    EXPECT_FALSE(b.issue(cmd::OfferNationBarter{.Receive = 4, .Give = 11, .ReceiveSteps = 25, .GiveSteps = 100}))
        << "the nation is gone";

    // 20000 gold asked for 200 Wine: refused whatever the draws.
    Barter r;
    r.s.TradeOfferNation = 6;
    ASSERT_TRUE(r.issue(cmd::OfferNationBarter{.Receive = 1, .Give = 4, .ReceiveSteps = 100, .GiveSteps = 1}));
    EXPECT_EQ(r.s.TradeOfferFlag, 0);
    EXPECT_EQ(r.s.TradeOfferRoll, 3);
    EXPECT_EQ(r.s.NationGold[N], 50000);
}

// A side at 0 is an offer like any other: the nation weighs it and
// answers. A gift is taken whatever the draws (and pays the nation and its
// opinion as any exchange does); a plea for nothing in return, or an offer
// of nothing for nothing, is refused. Giving nothing needs nothing in the
// stores, a treasury in debt included.
TEST(NationOffer, AGiftOrAPleaIsWeighedAndAnswered) {
    struct Case {
        const char* what;
        uint8_t receive, give, receiveSteps, giveSteps;
        int32_t gold;
        int flag;
        int32_t goldAfter, wineAfter;
    };
    const Case cases[] = {
        {"4,000 Wine given for nothing", 1, 4, 0, 20, 50000, 1, 50000, 36000},
        {"4,000 gold given for nothing", 4, 1, 0, 20, 50000, 1, 46000, 40000},
        {"4,000 Wine asked for nothing", 4, 1, 20, 0, 50000, 0, 50000, 40000},
        {"Wine asked for no gold, in debt", 4, 1, 20, 0, -300, 0, -300, 40000},
        {"nothing for nothing", 4, 1, 0, 0, 50000, 0, 50000, 40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Barter b;
        b.s.NationGold[N] = c.gold;
        b.s.TradeOfferNation = 6;
        b.s.NationRelation[6][1] = 5000;
        b.s.NationGold[6] = 100;
        const IssueResult r = b.sim.issue(
            1, toCommand(cmd::OfferNationBarter{.Receive = c.receive, .Give = c.give, .ReceiveSteps = c.receiveSteps,
                                                .GiveSteps = c.giveSteps}));
        ASSERT_TRUE(r) << r.refused.why;
        EXPECT_EQ(b.s.TradeOfferFlag, c.flag);
        EXPECT_EQ(b.s.TradeOfferRoll, c.flag == 1 ? 4 : 3) << "the nation has answered";
        EXPECT_EQ(b.s.NationGold[N], c.goldAfter);
        EXPECT_EQ(b.s.StockWine, c.wineAfter);
        EXPECT_EQ(b.s.NationRelation[6][1], c.flag == 1 ? 5100 : 5000);
        EXPECT_EQ(b.s.NationGold[6], c.flag == 1 ? 1100 : 100);
    }

    // In the window: the bar of what is asked put at 0, "Your Offer" gives
    // the Cereals away and the nation answers.
    kalvor::testing::TestGame t;
    GameState& s = t.st();
    s.LocalPlayer = 1;
    t.sim().hide(WindowId::erstwahl);
    t.sim().show(WindowId::Hauptkarte2);
    s.TradeOfferNation = 6;
    s.NationhandelTrigger = 0;
    PollEventWindow(t.sim(), *FindEventWindow(WindowId::nationhandel));
    t.sim().flushNotices();
    ASSERT_TRUE(t.sim().shown(WindowId::nationhandel));
    EventWindow& w = *t.g().w.nationhandel;
    s.StockCereals = 10000;
    w.scrollBar("ScrollBar1").setPosition(0);
    t.desktop().clickControl(w.button("Button1"));
    t.sim().flushNotices();
    EXPECT_EQ(w.label("Label2").caption(), "Your interlocutor accepts your offer.");
    EXPECT_EQ(s.StockCereals, 0);
}

}  // namespace barter_test
