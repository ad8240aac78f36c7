// The player's side of the three negotiations, by the rows of their
// tables: what each opening style, each answer on the page that asks for
// an offer, each reaction to a demand and each offer does to the partner's
// temper and to the memory of harsh words; and how the price events and
// the merchants in the player's service change the amounts of a trade
// treaty. The expected values are worked out by hand from the tables.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/command_list.h"
#include "core/sim.h"
#include "events/negotiation.h"
#include "state/random.h"
#include "turn/realm/goods.h"

namespace negotiation_answers_test {
using namespace kalvor;
using namespace kalvor::talk;

constexpr int kLocal = 47;  // the local player's nation
constexpr int kAllTalks[] = {kArmy, kPeople, kTrade};

std::string talkName(int t) { return t == kArmy ? "army" : t == kPeople ? "people" : "trade"; }

// The partner's temper: aggression, fear, concern, servility, reserve,
// willingness.
struct Temper {
    int32_t a, f, c, s, r, w;
};

// An open talk of the local realm in which the player talks himself, with
// a partner of a fixed temper and a patience run low, on the page a test
// puts it on.
struct Answers {
    Sim sim;
    GameState& s = sim.st();
    int t;

    explicit Answers(int talk, uint64_t seed = 19) : sim(seed), t(talk) {
        s.LocalPlayer = 1;
        sim.show(WindowId::Hauptkarte2);
        s.RegionOwner[5] = kLocal;
        s.RegionMood[5] = 5000;
        s.RealmMood = 5000;
        s.NationArmyMotivation[kLocal] = 5000;
        s.ArmySize[256] = 100;
        s.ArmyMotivation[256] = 5000;
        s.NationGold[kLocal] = 20000;
        OpenNegotiation(sim, t);
        sim.show(NegotiationWindow(t));
        s.TalkSelfNegotiates[t] = 1;
        s.TalkStylePageSet[t] = 1;
        s.NegotiationThreats = s.NegotiationConcessions = 0;
        set({100, 103, 100, 100, 100, 100});
        s.TalkPatience[t] = 10;
        // The trade panel holds two goods, so that an offer can be made.
        s.TreatyReceiveGood = 3;
        s.TreatyGiveGood = 10;
        s.TreatyReceiveAmount = s.TreatyGiveAmount = 500;
    }
    void set(const Temper& m) {
        s.TalkAggression[t] = m.a;
        s.TalkFear[t] = m.f;
        s.TalkConcern[t] = m.c;
        s.TalkServility[t] = m.s;
        s.TalkReserve[t] = m.r;
        s.TalkWillingness[t] = m.w;
    }
    Temper temper() const {
        return {s.TalkAggression[t], s.TalkFear[t],    s.TalkConcern[t],
                s.TalkServility[t], s.TalkReserve[t], s.TalkWillingness[t]};
    }
    bool choose(int c) {
        return static_cast<bool>(
            sim.issue(1, cmd::NegotiationChoice{.Talk = static_cast<uint8_t>(t), .Choice = static_cast<uint8_t>(c)}));
    }
    bool offer(int k) {
        return static_cast<bool>(
            sim.issue(1, cmd::NegotiationOffer{.Talk = static_cast<uint8_t>(t), .Offer = static_cast<uint8_t>(k)}));
    }
    // What the partner's leaving costs: the army's motivation, the realm's
    // and the region's mood; the merchant just goes.
    std::vector<int32_t> standing() const {
        return {s.NationArmyMotivation[kLocal], s.ArmyMotivation[256], s.RealmMood, s.RegionMood[5]};
    }
    std::vector<int32_t> standingAfterPenalty(const std::vector<int32_t>& before, int cost) const {
        std::vector<int32_t> after = before;
        if (t == kArmy) after[0] -= cost, after[1] -= cost;
        if (t == kPeople) after[2] -= cost, after[3] -= cost;
        return after;
    }
};

void expectTemper(const Temper& got, const Temper& want) {
    EXPECT_EQ(got.a, want.a) << "aggression";
    EXPECT_EQ(got.f, want.f) << "fear";
    EXPECT_EQ(got.c, want.c) << "concern";
    EXPECT_EQ(got.s, want.s) << "servility";
    EXPECT_EQ(got.r, want.r) << "reserve";
    EXPECT_EQ(got.w, want.w) << "willingness";
}

// ---- The opening styles ------------------------------------------------------------

// The seven opening styles, the same in the three talks, on a partner of
// aggression, concern, servility, reserve and willingness 100 and fear 103
// (103 tells a multiplication done first from one done last). A demand on
// the table keeps the click to the style alone. The harsh styles are
// remembered only while the partner has been harsh fewer than five times.
// The last style ends the talk; it costs the army's motivation or the
// people's mood, the merchant simply goes.
TEST(NegotiationStyles, EachOpeningStyleByTheTable) {
    struct Row {
        int button;
        Temper after;
        int threats;
    };
    const Row rows[] = {
        {1, {90, 123, 100, 103, 97, 100}, 0},    // fear × 6 div 5
        {2, {95, 93, 103, 100, 100, 100}, 0},    // fear × 10 div 11
        {3, {100, 103, 103, 97, 100, 99}, 0},    // RandInt(1) = 0: willingness -1
        {4, {105, 113, 100, 100, 103, 100}, 0},  // fear × 11 div 10
        {5, {107, 117, 97, 100, 100, 100}, 1},   // fear × 8 div 7
        {6, {110, 123, 97, 100, 100, 100}, 2},   // fear × 6 div 5
    };
    for (int t : kAllTalks)
        for (const Row& row : rows)
            for (int harsh : {4, 5}) {
                SCOPED_TRACE(talkName(t) + " style " + std::to_string(row.button) + " harsh " + std::to_string(harsh));
                Answers x(t);
                x.s.TalkPage[t] = kStyle;
                x.s.TalkPartnerDemanded[t] = 1;
                x.s.TalkAnswerCount[t] = 1;
                x.s.TalkHarshCount[t] = static_cast<uint8_t>(harsh);
                x.s.TalkStage[t][1] = 1;
                ASSERT_TRUE(x.choose(row.button));
                expectTemper(x.temper(), row.after);
                EXPECT_EQ(x.s.NegotiationThreats, harsh < 5 ? row.threats : 0);
                EXPECT_EQ(x.s.TalkPatience[t], 35);
                EXPECT_EQ(x.s.TalkStage[t][1], 1) << "the style page leaves the stages said";
                EXPECT_EQ(x.s.TalkExpectsOffer[t], 1);
                EXPECT_EQ(x.s.TalkAnswerCount[t], 1);
                EXPECT_EQ(x.s.TalkEnding[t], 0);
            }
    for (int t : kAllTalks) {
        SCOPED_TRACE(talkName(t) + " terminate");
        Answers x(t);
        x.s.TalkPage[t] = kStyle;
        x.s.TalkPartnerDemanded[t] = 1;
        x.s.TalkExpectsOffer[t] = 1;
        const auto before = x.standing();
        const Temper temper = x.temper();
        ASSERT_TRUE(x.choose(7));
        expectTemper(x.temper(), temper);
        EXPECT_EQ(x.s.TalkExpectsOffer[t], 0);
        EXPECT_EQ(x.s.TalkEnding[t], 1);
        EXPECT_EQ(x.standing(), x.standingAfterPenalty(before, 1000));
    }
}

// ---- The page that asks for an offer --------------------------------------------------

// The answers to "Please An Offer:": n is the answer count after this
// answer, and the changes marked by n are divided by it (toward zero). The
// third answer does not count; it lowers the willingness when
// RandInt(answer count) = 0, always with a count of 0 or 1. Every answer
// but the last resets the patience, clears the stages said and leaves the
// partner expecting an offer. The last ends the talk: at a cost with the
// army, without one with the people, and the merchant simply goes.
TEST(NegotiationRequests, EachAnswerToTheRequestForAnOfferByTheTable) {
    struct Row {
        int button;
        int a, f, c, s, r, threats;  // as the table gives them
        bool byN;
    };
    const Row rows[] = {
        {1, -7, -7, 0, 5, 0, 0, true},   {2, -5, -5, 5, 5, 0, 0, true},  {3, 0, 0, 3, -3, 3, 0, false},
        {4, 5, 5, 0, 0, 5, 0, true},     {5, 8, 8, -5, 0, 0, 2, true},   {6, 10, 10, -5, 0, 0, 4, true},
    };
    for (int t : kAllTalks)
        for (const Row& row : rows)
            for (int countBefore : {0, 1})
                for (int harsh : {4, 5}) {
                    SCOPED_TRACE(talkName(t) + " answer " + std::to_string(row.button) + " count " +
                                 std::to_string(countBefore) + " harsh " + std::to_string(harsh));
                    Answers x(t);
                    x.set({100, 100, 100, 100, 100, 100});
                    x.s.TalkPage[t] = kOfferRequest;
                    x.s.TalkAnswerCount[t] = static_cast<uint16_t>(countBefore);
                    x.s.TalkHarshCount[t] = static_cast<uint8_t>(harsh);
                    x.s.TalkStage[t][2] = 1;
                    ASSERT_TRUE(x.choose(row.button));
                    const int n = row.byN ? countBefore + 1 : 1;
                    expectTemper(x.temper(), {100 + row.a / n, 100 + row.f / n, 100 + row.c / n, 100 + row.s / n,
                                              100 + row.r / n, row.byN ? 100 : 99});
                    EXPECT_EQ(x.s.NegotiationThreats, harsh < 5 ? row.threats / n : 0);
                    EXPECT_EQ(x.s.TalkAnswerCount[t], row.byN ? countBefore + 1 : countBefore);
                    EXPECT_EQ(x.s.TalkPatience[t], 35);
                    EXPECT_EQ(x.s.TalkStage[t][2], 0);
                    EXPECT_EQ(x.s.TalkExpectsOffer[t], 1);
                    EXPECT_EQ(x.s.TalkEnding[t], 0);
                }
    for (int t : kAllTalks) {
        SCOPED_TRACE(talkName(t) + " let me alone");
        Answers x(t);
        x.s.TalkPage[t] = kOfferRequest;
        x.s.TalkExpectsOffer[t] = 1;
        const auto before = x.standing();
        ASSERT_TRUE(x.choose(7));
        EXPECT_EQ(x.s.TalkExpectsOffer[t], 0);
        EXPECT_EQ(x.s.TalkEnding[t], 1);
        EXPECT_EQ(x.standing(), x.standingAfterPenalty(before, t == kArmy ? 1000 : 0));
    }
}

// The concise answers lower the willingness one time in as many as the
// player has answered: with three answers given, about a third of the
// clicks, on the style page and on the page that asks for an offer.
TEST(NegotiationRequests, TheConciseAnswerLowersTheWillingnessOneTimeInTheAnswerCount) {
    for (uint8_t page : {kStyle, kOfferRequest}) {
        SCOPED_TRACE(int{page});
        Answers x(kArmy, 123);
        x.s.TalkPage[kArmy] = page;
        x.s.TalkPartnerDemanded[kArmy] = page == kStyle ? 1 : 0;
        x.s.TalkAnswerCount[kArmy] = 3;
        int lowered = 0;
        for (int i = 0; i < 3000; ++i) {
            const int32_t w = x.s.TalkWillingness[kArmy];
            ASSERT_TRUE(x.choose(3));
            lowered += x.s.TalkWillingness[kArmy] < w ? 1 : 0;
        }
        EXPECT_EQ(x.s.TalkAnswerCount[kArmy], 3);
        EXPECT_NEAR(lowered, 1000, 100) << "one in three (one in four or two would be 750 or 1500)";
    }
}

// ---- The reactions to a demand ------------------------------------------------------------

// The reactions to the partner's demand on a partner of fear 103: the
// three refusals and the putting off clear the demand, wait for an offer
// and turn the box to "Offering:"; the bluff clears the demand too; the
// harsh ones are remembered while the partner has been harsh fewer than
// five times; the acceptance grants the demand and ends the talk well; the
// last ends it at the army's or the people's cost.
TEST(NegotiationReactions, EachReactionToADemandByTheTable) {
    struct Row {
        int button;
        Temper after;
        int threats;
    };
    const Row rows[] = {
        {1, {95, 98, 103, 103, 97, 100}, 0},
        {2, {105, 113, 97, 100, 103, 100}, 0},   // fear × 11 div 10
        {3, {107, 117, 97, 100, 100, 100}, 1},   // fear × 8 div 7
        {4, {95, 103, 103, 103, 97, 100}, 0},
        {6, {110, 123, 100, 100, 103, 100}, 2},  // fear × 6 div 5
    };
    for (int t : kAllTalks)
        for (const Row& row : rows)
            for (int harsh : {4, 5}) {
                SCOPED_TRACE(talkName(t) + " reaction " + std::to_string(row.button) + " harsh " + std::to_string(harsh));
                Answers x(t);
                x.s.TalkPage[t] = kReaction;
                x.s.TalkPartnerDemanded[t] = 1;
                x.s.NegotiationOffers[3] = 1;
                x.s.TalkHarshCount[t] = static_cast<uint8_t>(harsh);
                x.s.TalkStage[t][3] = 1;
                ASSERT_TRUE(x.choose(row.button));
                expectTemper(x.temper(), row.after);
                EXPECT_EQ(x.s.NegotiationThreats, harsh < 5 ? row.threats : 0);
                EXPECT_EQ(x.s.TalkPatience[t], 35);
                EXPECT_EQ(x.s.TalkStage[t][3], 0);
                EXPECT_EQ(x.s.TalkPartnerDemanded[t], 0);
                EXPECT_EQ(x.s.NegotiationOffers[3], 0);
                EXPECT_EQ(x.s.TalkExpectsOffer[t], 1);
                EXPECT_EQ(x.s.TalkEnding[t], 0);
                if (row.button <= 4) {
                    EXPECT_EQ(x.s.TalkPage[t], kOffering);
                }
            }
    for (int t : {kArmy, kPeople}) {
        SCOPED_TRACE(talkName(t) + " accept");
        Answers x(t);
        x.s.TalkPage[t] = kReaction;
        x.s.TalkPartnerDemanded[t] = 1;
        x.s.NegotiationOffers[3] = 1;  // the premium of 5000
        const auto before = x.standing();
        const Temper temper = x.temper();
        ASSERT_TRUE(x.choose(5));
        expectTemper(x.temper(), temper);
        EXPECT_EQ(x.s.NegotiationConcessions, 1);
        EXPECT_EQ(x.s.TalkEnding[t], 1);
        EXPECT_EQ(x.s.NationGold[kLocal], 15000);
        EXPECT_EQ(x.s.NegotiationOffers[3], 0);
        EXPECT_EQ(x.standing(), x.standingAfterPenalty(before, -1000)) << "the reward";
    }
    for (int t : kAllTalks) {
        SCOPED_TRACE(talkName(t) + " finish");
        Answers x(t);
        x.s.TalkPage[t] = kReaction;
        x.s.TalkPartnerDemanded[t] = 1;
        const auto before = x.standing();
        ASSERT_TRUE(x.choose(7));
        EXPECT_EQ(x.s.TalkEnding[t], 1);
        EXPECT_EQ(x.standing(), x.standingAfterPenalty(before, 1000));
    }
}

// ---- The offers -----------------------------------------------------------------------------

// The offers of the three talks on a partner of aggression, fear and
// willingness 100: n is the answer count after the offer; the changes
// marked by n are divided by it; the commander and the merchant lose n div
// 3 of their willingness with every offer, the people's leader none. Each
// offer goes on the table, resets the patience and clears the stages.
TEST(NegotiationOffers, EachOfferByTheTable) {
    struct Row {
        int talk, offer;
        int a, aByN, fByN;
        bool willingness;  // the willingness falls by n div 3
        bool ends;
    };
    const Row rows[] = {
        {kArmy, 1, 0, -2, -6, true, false},    {kArmy, 2, 0, -4, -10, true, false},
        {kArmy, 3, 4, 0, -2, true, false},     {kArmy, 4, 2, 0, -4, true, false},
        {kArmy, 5, 2, 0, -4, true, false},     {kArmy, 6, 0, 0, -6, true, false},
        {kPeople, 1, 0, -3, -6, false, false}, {kPeople, 2, 0, -6, -10, false, false},
        {kPeople, 3, 4, 0, -2, false, false},  {kPeople, 4, 2, 0, -4, false, false},
        {kPeople, 5, 2, 0, -4, false, false},  {kPeople, 6, 0, 0, -6, false, false},
        {kTrade, 1, 0, -2, -6, true, false},   {kTrade, 2, 0, -4, -10, true, false},
        {kTrade, 3, 4, 0, -2, true, false},
        {kTrade, 4, 2, 0, -4, true, true},  // the arrest of the merchant
    };
    for (const Row& row : rows)
        for (int n : {1, 2, 9}) {
            SCOPED_TRACE(talkName(row.talk) + " offer " + std::to_string(row.offer) + " n " + std::to_string(n));
            Answers x(row.talk);
            const int t = row.talk;
            x.set({100, 100, 100, 100, 100, 100});
            x.s.TalkPage[t] = kOfferRequest;
            x.s.TalkAnswerCount[t] = static_cast<uint16_t>(n - 1);
            x.s.TalkStage[t][1] = 1;
            ASSERT_TRUE(x.offer(row.offer));
            expectTemper(x.temper(), {100 + row.a + row.aByN / n, 100 + row.fByN / n, 100, 100, 100,
                                      100 - (row.willingness ? n / 3 : 0)});
            EXPECT_EQ(x.s.TalkAnswerCount[t], n);
            EXPECT_EQ(x.s.TalkOfferMade[t][row.offer], row.ends ? 0 : 1);
            EXPECT_EQ(x.s.TalkPatience[t], 35);
            EXPECT_EQ(x.s.TalkStage[t][1], 0);
            EXPECT_EQ(x.s.TalkEnding[t], row.ends ? 1 : 0);
        }
}

// The arrest of the commander's or the leader's negotiator ends the talk at
// a cost of 1000 divided by the harsh words he has said plus one, and is
// remembered as 10 threats while he has said fewer than five.
TEST(NegotiationOffers, TheArrestCostsByTheHarshWordsSaid) {
    struct Case {
        int harsh, cost, threats;
    };
    for (int t : {kArmy, kPeople})
        for (const Case& c : {Case{0, 1000, 10}, Case{3, 250, 10}, Case{4, 200, 10}, Case{5, 166, 0}}) {
            SCOPED_TRACE(talkName(t) + " harsh " + std::to_string(c.harsh));
            Answers x(t);
            x.s.TalkPage[t] = kOfferRequest;
            x.s.TalkHarshCount[t] = static_cast<uint8_t>(c.harsh);
            const auto before = x.standing();
            ASSERT_TRUE(x.offer(7));
            EXPECT_EQ(x.s.TalkEnding[t], 1);
            EXPECT_EQ(x.standing(), x.standingAfterPenalty(before, c.cost));
            EXPECT_EQ(x.s.NegotiationThreats, c.threats);
        }
}

// ---- The trade treaty's amounts ----------------------------------------------------------------

// The same deal drawn twice from one seed, once plainly and once with the
// adjustments' cause: the price event or the merchants in service. The
// cause draws nothing, so both draw the same goods and base amounts.
struct TwinDeals {
    Sim plain, adjusted;
    explicit TwinDeals(int event, const std::vector<int>& merchants) : plain(1), adjusted(1) {
        for (Sim* sim : {&plain, &adjusted}) {
            sim->st().LocalPlayer = 1;
            sim->st().NationGold[kLocal] = 100000;
        }
        adjusted.st().RandomEventGood = static_cast<uint8_t>(event);
        for (int p : merchants) adjusted.st().PersonEmployed[p] = 1;
    }
};

int32_t scaled(int32_t amount, const std::vector<std::pair<int, int>>& steps) {
    for (auto [mul, den] : steps) amount = amount * mul / den;
    return amount;
}

// A negotiator's unlimited treaty: a price event of the good received
// (its number) raises what the merchant gives by 12 tenths, one of 100 +
// the good lowers it to 8 tenths, and the same for the good the player
// gives; then each merchant in service with his good (21 Furs, 22 Iron, 42
// Train-Oil, 49 and 50 Spice) makes the merchant give half as much again of
// it and the player two thirds of it. Silk merchants leave a negotiator's
// deal alone.
TEST(TradeAmounts, PriceEventsAndMerchantsInServiceChangeTheAmounts) {
    constexpr int kWine = 3, kFurs = 6, kSilk = 7, kIron = 10, kSpice = 17, kTrainOil = 18;
    enum Side { Receive, Give };
    struct Row {
        const char* what;
        int event;
        std::vector<int> merchants;
        Side side;
        int good;
        std::vector<std::pair<int, int>> steps;
    };
    const std::vector<Row> rows = {
        {"price event of the good received", kWine, {}, Receive, kWine, {{12, 10}}},
        {"the other price event of the good received", 100 + kWine, {}, Receive, kWine, {{8, 10}}},
        {"price event of the good given", kWine, {}, Give, kWine, {{12, 10}}},
        {"the other price event of the good given", 100 + kWine, {}, Give, kWine, {{8, 10}}},
        {"fur merchant, furs received", 0, {21}, Receive, kFurs, {{3, 2}}},
        {"fur merchant, furs given", 0, {21}, Give, kFurs, {{2, 3}}},
        {"iron merchant, iron received", 0, {22}, Receive, kIron, {{3, 2}}},
        {"iron merchant, iron given", 0, {22}, Give, kIron, {{2, 3}}},
        {"train-oil merchant, received", 0, {42}, Receive, kTrainOil, {{3, 2}}},
        {"train-oil merchant, given", 0, {42}, Give, kTrainOil, {{2, 3}}},
        {"spice merchant 49, received", 0, {49}, Receive, kSpice, {{3, 2}}},
        {"spice merchant 49, given", 0, {49}, Give, kSpice, {{2, 3}}},
        {"spice merchant 50, received", 0, {50}, Receive, kSpice, {{3, 2}}},
        {"spice merchant 50, given", 0, {50}, Give, kSpice, {{2, 3}}},
        {"both spice merchants", 0, {49, 50}, Receive, kSpice, {{3, 2}, {3, 2}}},
        {"a fur merchant and iron", 0, {21}, Receive, kIron, {}},
        {"a silk merchant and silk", 0, {51, 52, 53}, Receive, kSilk, {}},
        {"price event, then the merchant", kFurs, {21}, Receive, kFurs, {{12, 10}, {3, 2}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TwinDeals twins(row.event, row.merchants);
        int found = 0;
        for (uint64_t seed = 1; seed <= 4000 && found < 3; ++seed) {
            twins.plain.reseed(seed);
            twins.adjusted.reseed(seed);
            ApplyDelegatedOutcome(twins.plain, kTrade, 2);
            ApplyDelegatedOutcome(twins.adjusted, kTrade, 2);
            const GameState &p = twins.plain.st(), &a = twins.adjusted.st();
            ASSERT_EQ(p.TreatyReceiveGood, a.TreatyReceiveGood);
            ASSERT_EQ(p.TreatyGiveGood, a.TreatyGiveGood);
            if ((row.side == Receive ? p.TreatyReceiveGood : p.TreatyGiveGood) != row.good) continue;
            ++found;
            if (row.side == Receive) {
                EXPECT_EQ(a.TreatyReceiveAmount, scaled(p.TreatyReceiveAmount, row.steps));
                EXPECT_EQ(a.TreatyGiveAmount, p.TreatyGiveAmount);
            } else {
                EXPECT_EQ(a.TreatyGiveAmount, scaled(p.TreatyGiveAmount, row.steps));
                EXPECT_EQ(a.TreatyReceiveAmount, p.TreatyReceiveAmount);
            }
        }
        EXPECT_EQ(found, 3) << "deals with the good";
    }
}

// A negotiator's deal: two random goods (RandInt(24), above 18 gold; equal
// goods move the player's on by one, past the last good round to gold),
// then R := (base) div (wR + 10) × 10 and G := (R - RandInt(R) div 4) div
// (wG + 10) × 10, w 2 for gold, the base RandInt(1601) + 200 for the
// unlimited treaty, RandInt(8001) + 1000 for the ten years' one and
// RandInt(50001) + 5000 for the single exchange, which makes no treaty. The
// draws are read ahead from a copy of the game's generator.
TEST(TradeAmounts, TheNegotiatorsDealsByTheirFormulas) {
    struct Case {
        int outcome, baseRange, baseLeast;
        uint8_t kind;  // the treaty made; the single exchange leaves the one before
    };
    for (const Case& c : {Case{2, 1601, 200, 2}, Case{3, 8001, 1000, 1}, Case{4, 50001, 5000, 1}}) {
        SCOPED_TRACE(c.outcome);
        Sim sim(606);
        GameState& s = sim.st();
        s.LocalPlayer = 1;
        s.Year = 12;
        for (int trial = 0; trial < 200; ++trial) {
            s.TreatyKind = 1;
            s.TreatyStartYear = 3;
            RandomWords ahead = s.RandomGeneratorState;
            auto draw = [&ahead](int n) { return rng::draw(ahead, n); };
            int receive = draw(24), give = draw(24);
            if (receive > 18) receive = 0;
            if (give > 18) give = 0;
            if (receive == give) give = give == 18 ? 0 : give + 1;
            const int wR = receive == 0 ? 2 : 1, wG = give == 0 ? 2 : 1;
            const int32_t r = (draw(c.baseRange) + c.baseLeast) / (wR + 10) * 10;
            const int32_t g = (r - draw(r) / 4) / (wG + 10) * 10;
            ApplyDelegatedOutcome(sim, kTrade, c.outcome);
            ASSERT_EQ(s.TreatyReceiveGood, receive);
            ASSERT_EQ(s.TreatyGiveGood, give);
            EXPECT_EQ(s.TreatyReceiveAmount, r);
            EXPECT_EQ(s.TreatyGiveAmount, g);
            EXPECT_EQ(s.TreatyKind, c.kind);
            EXPECT_EQ(s.TreatyStartYear, c.outcome == 4 ? 3 : 12);
        }
    }
}

// The merchant's own proposal of an unlimited treaty: after the price
// events and the merchants, each silk merchant in service (51, 52, 53)
// makes him give half as much silk again and the player two thirds of his
// silk; the ten years' treaty has no such adjustment.
TEST(TradeAmounts, SilkMerchantsChangeOnlyTheMerchantsUnlimitedTreaty) {
    constexpr int kSilk = 7;
    struct Row {
        std::vector<int> merchants;
        int demand;
        bool received;
        std::pair<int, int> factor;
    };
    const Row rows[] = {
        {{51}, 1, true, {3, 2}},  {{52}, 1, true, {3, 2}},  {{53}, 1, true, {3, 2}},
        {{52}, 1, false, {2, 3}}, {{51}, 2, true, {1, 1}},  {{53}, 2, false, {1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("merchant " + std::to_string(row.merchants[0]) + " demand " + std::to_string(row.demand) +
                     (row.received ? " received" : " given"));
        Answers plain(kTrade), adjusted(kTrade);
        for (int p : row.merchants) adjusted.s.PersonEmployed[p] = 1;
        int found = 0;
        for (uint64_t seed = 1; seed <= 20000 && found < 2; ++seed) {
            for (Answers* x : {&plain, &adjusted}) {
                x->sim.reseed(seed);
                x->set({0, 0, 0, 0, 0, 0});  // a partner with no prompt: he demands
                x->s.TalkPartnerType[kTrade] = 3;
                x->s.TalkGreeted[kTrade] = 1;
                x->s.TalkPartnerDemanded[kTrade] = 0;
                x->s.TalkExpectsOffer[kTrade] = 1;
                x->s.TalkEnding[kTrade] = 0;
                x->s.TalkPatience[kTrade] = 35;
                NegotiationTick(x->sim, kTrade);
            }
            const GameState &p = plain.s, &a = adjusted.s;
            if (!p.TalkPartnerDemanded[kTrade] || p.TalkPartnerSpeechArg[kTrade] != row.demand) continue;
            if ((row.received ? p.TreatyReceiveGood : p.TreatyGiveGood) != kSilk) continue;
            ++found;
            ASSERT_EQ(a.TalkPartnerSpeechArg[kTrade], row.demand);
            const auto [mul, den] = row.factor;
            EXPECT_EQ(a.TreatyReceiveAmount, row.received ? p.TreatyReceiveAmount * mul / den : p.TreatyReceiveAmount);
            EXPECT_EQ(a.TreatyGiveAmount, row.received ? p.TreatyGiveAmount : p.TreatyGiveAmount * mul / den);
        }
        EXPECT_EQ(found, 2) << "proposals with silk";
    }
}

}  // namespace negotiation_answers_test
