// The three negotiations: the concessions and the delegated outcomes by
// their tables, scripted talks with a seeded generator (a silent partner
// who leaves, a refusal that blocks acceptance, an accepted pay offer),
// the trade talk's goods and weighing, and the talk's window as the
// player sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_list.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "events/negotiation.h"
#include "events/ui/event_window.h"
#include "state/persons.h"
#include "tests/support/test_game.h"
#include "turn/realm/goods.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

constexpr int kLocal = 47;  // the local player's nation

// A game whose main map is up, with the local player's realm: one own
// region and one army.
struct Talks {
    Sim sim{12345};
    GameState& s = sim.st();

    Talks() {
        s.LocalPlayer = 1;
        sim.show(WindowId::Hauptkarte2);
        s.RegionOwner[5] = kLocal;
        s.RegionMood[5] = 5000;
        s.RealmMood = 5000;
        s.NationArmyMotivation[kLocal] = 5000;
        s.ArmySize[256] = 100;
        s.ArmyMotivation[256] = 5000;
        s.ArmyMotivation[257] = 5000;  // an empty slot
        s.NationGold[kLocal] = 20000;
    }

    // The talk opens as its raiser and its clock open it.
    void open(int t) {
        ASSERT_TRUE(StartNegotiation(sim, t));
        tick(t);
        ASSERT_TRUE(sim.shown(NegotiationWindow(t)));
    }
    void tick(int t) { PollEventWindow(sim, *FindEventWindow(NegotiationWindow(t))); }
    // Past the introduction page, talking himself, on the style page.
    void talkHimself(int t) {
        open(t);
        while (s.TalkPage[t] == talk::kIntroduction) tick(t);
        ASSERT_TRUE(sim.issue(1, cmd::NegotiationChoice{.Talk = static_cast<uint8_t>(t), .Choice = 1}));
        tick(t);
        ASSERT_EQ(s.TalkPage[t], talk::kStyle);
    }
    // A partner with a fixed temper: the dice of the tones left at 0 never
    // hit, since no draw is below 0.
    void temper(int t, int32_t servility, int32_t aggression, int32_t concern, int32_t fear, int32_t reserve,
                int32_t willingness) {
        s.TalkServility[t] = servility;
        s.TalkAggression[t] = aggression;
        s.TalkConcern[t] = concern;
        s.TalkFear[t] = fear;
        s.TalkReserve[t] = reserve;
        s.TalkWillingness[t] = willingness;
    }
    bool issue(const auto& c) { return static_cast<bool>(sim.issue(1, c)); }
};

// ---- The concessions -------------------------------------------------------------

TEST(NegotiationConcessions, PayAndTaxConcessionsByTheTable) {
    struct Case {
        const char* what;
        int factor, rateDivisor;
        uint8_t divisorBefore, rate;
        uint8_t divisorAfter, rateAfter;
    };
    const Case cases[] = {
        {"a first doubling leaves 4", 2, 2, 0, 5, 4, 2},
        {"a second doubling 8", 2, 2, 4, 10, 8, 5},
        {"a first tripling leaves 9", 3, 3, 0, 10, 9, 3},
        {"a tripling halving the pay", 3, 2, 0, 10, 9, 5},
        {"a tripling after a doubling", 3, 2, 4, 15, 12, 7},
        {"the divisor saturates", 2, 2, 200, 15, 255, 7},
    };
    for (const Case& c : cases) {
        Talks t;
        t.s.Year = 23;
        t.s.ArmyPayDivisor = c.divisorBefore;
        t.s.SoldierPayRate = c.rate;
        PayConcession(t.s, c.factor, c.rateDivisor);
        EXPECT_EQ(t.s.ArmyPayDivisor, c.divisorAfter) << c.what;
        EXPECT_EQ(t.s.SoldierPayRate, c.rateAfter) << c.what;
        EXPECT_EQ(t.s.ArmyPayRateBefore, c.rate) << c.what;
        EXPECT_EQ(t.s.ArmyPayConcessionYear, 23) << c.what;
    }
    Talks t;
    t.s.Year = 40;
    t.s.TaxRate = 21;
    HalvedTaxConcession(t.s);
    EXPECT_EQ(t.s.TaxRate, 10);
    EXPECT_EQ(t.s.TaxRateBefore, 21);
    EXPECT_EQ(t.s.TaxDivisor, 4);
    EXPECT_EQ(t.s.TaxConcessionYear, 40);
    HalvedTaxConcession(t.s);
    EXPECT_EQ(t.s.TaxDivisor, 8);
    EXPECT_EQ(t.s.TaxRate, 5);
    t.s.TaxRate = 30;
    TaxExemptionConcession(t.s);
    EXPECT_EQ(t.s.TaxRate, 0);
    EXPECT_EQ(t.s.TaxExemption, 1);
}

TEST(NegotiationConcessions, TheAdministratorsAreDismissedWhetherServingOrNot) {
    Talks t;
    for (int p : {1, 78, 80, 91, 81}) {
        t.s.PersonEmployed[p] = 1;
        t.s.PersonFee[p] = 40;
    }
    DismissAdministrators(t.s);
    for (int p : {1, 78, 79, 80, 82, 83, 84, 86, 91}) {
        EXPECT_EQ(t.s.PersonEmployed[p], 0) << p;
        EXPECT_EQ(t.s.PersonFee[p], 0) << p;
        EXPECT_EQ(t.s.PersonState[p], person_state::kGone) << p;
    }
    EXPECT_EQ(t.s.PersonEmployed[81], 1) << "not an administrator";
}

// ---- The delegated outcomes -----------------------------------------------------------

TEST(NegotiationDelegation, OutcomesByDrawAndNegotiator) {
    // An orator (box 2) or a lady (box 3) turns the failed draw 1 into
    // blaming the clerks; only they do.
    for (int talk : {talk::kArmy, talk::kPeople})
        for (int box = 2; box <= 7; ++box)
            for (int draw = 1; draw <= 8; ++draw) {
                const int expected = draw == 1 && (box == 2 || box == 3) ? 6 : draw;
                EXPECT_EQ(DelegatedOutcome(talk, draw, box), expected) << talk << " box " << box << " draw " << draw;
            }
    // The trade talk: a merchant of box 2 turns the failed draw into a
    // single exchange.
    for (int box = 2; box <= 7; ++box)
        for (int draw = 1; draw <= 4; ++draw)
            EXPECT_EQ(DelegatedOutcome(talk::kTrade, draw, box), draw == 1 && box == 2 ? 4 : draw);
}

// Sends the orator (person 13, box 2) and forces the outcome: the effect
// of each outcome of the army's and the people's tables.
TEST(NegotiationDelegation, EachOutcomeHasItsEffect) {
    struct Case {
        int talk, outcome;
        int32_t gold;          // change of the treasury
        int32_t clerks;        // change of the clerks' guidance bonus
        int motivationOrMood;  // +1000 reward, -1000 penalty
        uint8_t payRate, taxRate;
        bool dismissed;
    };
    const Case cases[] = {
        {talk::kArmy, 1, 0, 0, -1000, 10, 20, false},    {talk::kArmy, 8, 0, 0, -1000, 10, 20, false},
        {talk::kArmy, 2, 0, 0, 1000, 5, 20, false},      {talk::kArmy, 3, 0, 0, 1000, 5, 20, false},
        {talk::kArmy, 4, -5000, 0, 1000, 10, 20, false}, {talk::kArmy, 5, 0, 0, 1000, 10, 20, true},
        {talk::kArmy, 6, 0, -1000, 1000, 10, 20, false}, {talk::kArmy, 7, -1000, 0, 1000, 10, 20, false},
        {talk::kPeople, 1, 0, 0, -1000, 10, 20, false},  {talk::kPeople, 2, 0, 0, 1000, 10, 10, false},
        {talk::kPeople, 3, 0, 0, 1000, 10, 0, false},    {talk::kPeople, 4, -5000, 0, 1000, 10, 20, false},
        {talk::kPeople, 5, 0, 0, 1000, 10, 20, true},    {talk::kPeople, 6, 0, -1000, 1000, 10, 20, false},
        {talk::kPeople, 7, -1000, 0, 1000, 10, 20, false},
    };
    for (const Case& c : cases) {
        Talks t;
        t.s.SoldierPayRate = 10;
        t.s.TaxRate = 20;
        t.s.PersonEmployed[80] = 1;
        ApplyDelegatedOutcome(t.sim, c.talk, c.outcome);
        const std::string what = std::to_string(c.talk) + "/" + std::to_string(c.outcome);
        EXPECT_EQ(t.s.NationGold[kLocal], 20000 + c.gold) << what;
        EXPECT_EQ(t.s.ClerkGuidanceBonus, c.clerks) << what;
        if (c.talk == talk::kArmy) {
            EXPECT_EQ(t.s.NationArmyMotivation[kLocal], 5000 + c.motivationOrMood) << what;
            EXPECT_EQ(t.s.ArmyMotivation[256], 5000 + c.motivationOrMood) << what;
            EXPECT_EQ(t.s.ArmyMotivation[257], 5000) << what << ": an empty slot";
        } else {
            EXPECT_EQ(t.s.RegionMood[5], 5000 + c.motivationOrMood) << what;
            EXPECT_EQ(t.s.RealmMood, 5000 + c.motivationOrMood) << what;
        }
        EXPECT_EQ(t.s.SoldierPayRate, c.payRate) << what;
        EXPECT_EQ(t.s.TaxRate, c.taxRate) << what;
        EXPECT_EQ(t.s.PersonEmployed[80] == 0, c.dismissed) << what;
    }
}

// A negotiator sent: the outcome comes on his first tick, the talk ends on
// the second, and the window closes when the countdown runs out.
TEST(NegotiationDelegation, TheNegotiatorsTalkEndsTheWindow) {
    Talks t;
    t.s.PersonEmployed[13] = 1;  // an orator on box 2
    t.open(talk::kArmy);
    while (t.s.TalkPage[talk::kArmy] == talk::kIntroduction) t.tick(talk::kArmy);
    EXPECT_FALSE(t.issue(cmd::NegotiationChoice{.Talk = 1, .Choice = 4})) << "box 4 has nobody";
    ASSERT_TRUE(t.issue(cmd::NegotiationChoice{.Talk = 1, .Choice = 2}));
    t.tick(talk::kArmy);
    const int outcome = t.s.TalkOutcome[talk::kArmy];
    EXPECT_GE(outcome, 2) << "an orator never fails on the first draw";
    EXPECT_EQ(t.s.TalkEnding[talk::kArmy], 0);
    t.tick(talk::kArmy);
    EXPECT_EQ(t.s.TalkEnding[talk::kArmy], 1);
    for (int i = 0; i < 4; ++i) t.tick(talk::kArmy);
    EXPECT_FALSE(t.sim.shown(WindowId::armeeverhandlung));
}

// ---- Scripted talks --------------------------------------------------------------------

// The commander's aggressive tone always hits (its die is 400) and his
// willingness is low: with the player silent he greets, grows impatient
// stage by stage and leaves at his third stage, costing the troops'
// motivation once.
TEST(NegotiationTalk, ASilentPartnerRunsThroughHisStagesAndLeaves) {
    Talks t;
    const int a = talk::kArmy;
    t.open(a);
    t.temper(a, 0, 400, 0, 0, 0, -300);
    std::vector<int> said;
    for (int i = 0; i < 40 && t.sim.shown(WindowId::armeeverhandlung); ++i) {
        t.s.TalkConcern[a] = 0;  // no other tone speaks
        t.s.TalkAggression[a] = 400;
        t.tick(a);
        if (t.s.TalkPartnerSpeech[a] == talk::kTone &&
            (said.empty() || said.back() != t.s.TalkPartnerSpeechArg[a]))
            said.push_back(t.s.TalkPartnerSpeechArg[a]);
    }
    const int A = talk::kAggression * 8;
    EXPECT_EQ(said, (std::vector<int>{A, A + 1, A + 2, A + 3})) << "greeting, stages 1, 2 and the leave-taking";
    EXPECT_FALSE(t.sim.shown(WindowId::armeeverhandlung));
    EXPECT_EQ(t.s.NationArmyMotivation[kLocal], 4000) << "one penalty";
    EXPECT_EQ(t.s.ArmyMotivation[256], 4000);
    EXPECT_EQ(t.s.TalkHarshCount[a], 3) << "the greeting and two stages were harsh";
}

// The people's leader is offered something he finds too little: the
// refusal stands, and no offer is accepted, until one of his refusal dice
// hits; afterwards a better-liked offer is accepted.
TEST(NegotiationTalk, ARefusalBlocksAcceptanceUntilARefusalDieHits) {
    Talks t;
    const int p = talk::kPeople;
    t.talkHimself(p);
    t.s.TalkOfferAppeal[p][6] = 0;
    t.temper(p, 0, 0, 0, 0, 0, -10000);
    ASSERT_TRUE(t.issue(cmd::NegotiationOffer{.Talk = 2, .Offer = 6}));
    for (int i = 0; i < 12; ++i) {
        t.temper(p, 0, 0, 0, 0, 0, -10000);
        t.s.TalkExpectsOffer[p] = 0;
        t.tick(p);
        ASSERT_EQ(t.s.TalkOfferRefused[p], 1) << "tick " << i;
        ASSERT_EQ(t.s.TalkOfferAccepted[p], 0);
        ASSERT_EQ(t.s.TalkOfferMade[p][6], 1);
        t.temper(p, 0, 0, 0, 0, 0, 10000);  // even a willing partner cannot accept now
        t.s.TalkOfferMade[p][1] = 1;
        t.tick(p);
        ASSERT_EQ(t.s.TalkEnding[p], 0) << "nothing accepted while the refusal stands";
        t.s.TalkOfferMade[p][1] = 0;
    }
    // The reserved tone's refusal die (110) always hits at 110.
    t.temper(p, 0, 0, 0, 0, 110, -10000);
    t.s.TalkPatience[p] = 35;
    t.tick(p);
    EXPECT_EQ(t.s.TalkPartnerSpeech[p], talk::kRefusal);
    EXPECT_EQ(t.s.TalkOfferRefused[p], 0);
    EXPECT_EQ(t.s.TalkOfferMade[p][6], 0) << "the offers are off the table";

    t.s.TaxRate = 30;
    t.temper(p, 0, 0, 0, 0, 0, 10000);
    ASSERT_TRUE(t.issue(cmd::NegotiationOffer{.Talk = 2, .Offer = 1}));
    t.tick(p);
    EXPECT_EQ(t.s.TalkPartnerSpeech[p], talk::kAccept);
    EXPECT_EQ(t.s.TaxRate, 15) << "the halved taxes";
    EXPECT_EQ(t.s.RegionMood[5], 6000);
    EXPECT_EQ(t.s.TalkEnding[p], 1);
}

// The commander accepts the doubled salary: the pay is halved, the
// divisor of a first concession is 4, the troops are content. The tripled
// one divides the pay by 3 after the first acceptance speech and by 2
// after the second.
TEST(NegotiationTalk, AnAcceptedArmyTalkHalvesThePay) {
    for (int offer : {1, 2}) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            Talks t;
            t.sim.reseed(seed);
            const int a = talk::kArmy;
            t.s.SoldierPayRate = 12;
            t.talkHimself(a);
            t.temper(a, 0, 0, 0, 0, 0, 10000);
            const int32_t concessions = t.s.NegotiationConcessions;
            ASSERT_TRUE(t.issue(cmd::NegotiationOffer{.Talk = 1, .Offer = static_cast<uint8_t>(offer)}));
            t.tick(a);
            ASSERT_EQ(t.s.TalkPartnerSpeech[a], talk::kAccept);
            const int speech = t.s.TalkPartnerSpeechArg[a];
            if (offer == 1) {
                EXPECT_EQ(t.s.SoldierPayRate, 6);
                EXPECT_EQ(t.s.ArmyPayDivisor, 4);
            } else {
                EXPECT_EQ(t.s.SoldierPayRate, speech == 0 ? 4 : 6);
                EXPECT_EQ(t.s.ArmyPayDivisor, 9);
            }
            EXPECT_EQ(t.s.ArmyPayRateBefore, 12);
            EXPECT_EQ(t.s.NationArmyMotivation[kLocal], 6000);
            EXPECT_EQ(t.s.NegotiationConcessions, concessions + 1);
        }
    }
}

// A demand accepted on the reaction page: the first of the army is the
// doubled salary, the second the tripled; of the people no taxes, then
// the halved ones.
TEST(NegotiationTalk, AcceptedDemandsAreGranted) {
    struct Case {
        int talk, demand;
        uint8_t pay, tax;
        int32_t gold;
    };
    const Case cases[] = {{talk::kArmy, 1, 6, 30, 20000},    {talk::kArmy, 2, 6, 30, 20000},
                          {talk::kArmy, 3, 12, 30, 15000},   {talk::kArmy, 4, 12, 30, 19000},
                          {talk::kPeople, 1, 12, 0, 20000},  {talk::kPeople, 2, 12, 15, 20000},
                          {talk::kPeople, 3, 12, 30, 15000}, {talk::kPeople, 4, 12, 30, 19000}};
    for (const Case& c : cases) {
        Talks t;
        t.s.SoldierPayRate = 12;
        t.s.TaxRate = 30;
        t.talkHimself(c.talk);
        t.s.NegotiationOffers[c.demand] = 1;
        t.s.TalkPartnerDemanded[c.talk] = 1;
        t.temper(c.talk, 0, 0, 0, 0, 0, 1000);
        t.tick(c.talk);
        ASSERT_EQ(t.s.TalkPage[c.talk], talk::kReaction);
        ASSERT_TRUE(t.issue(cmd::NegotiationChoice{.Talk = static_cast<uint8_t>(c.talk), .Choice = 5}));
        EXPECT_EQ(t.s.SoldierPayRate, c.pay) << c.talk << "/" << c.demand;
        EXPECT_EQ(t.s.TaxRate, c.tax) << c.talk << "/" << c.demand;
        EXPECT_EQ(t.s.NationGold[kLocal], c.gold) << c.talk << "/" << c.demand;
        EXPECT_EQ(t.s.NegotiationOffers[c.demand], 0);
        EXPECT_EQ(t.s.TalkEnding[c.talk], 1);
    }
}

// A click on the style page is answered twice: as the opening and, the
// box now asking for an offer, as the answer with the same button there.
// "Accept" is refused while nothing is demanded.
TEST(NegotiationTalk, TheStyleClickAlsoAnswersTheRequestForAnOffer) {
    Talks t;
    const int a = talk::kArmy;
    t.talkHimself(a);
    t.s.TalkAnswerCount[a] = 0;
    t.temper(a, 0, 100, 0, 50, 0, 100);
    ASSERT_TRUE(t.issue(cmd::NegotiationChoice{.Talk = 1, .Choice = 1}));
    EXPECT_EQ(t.s.TalkPage[a], talk::kOfferRequest);
    EXPECT_EQ(t.s.TalkAnswerCount[a], 1);
    // Exuberant: aggression -10, fear x 6 div 5; then -7 div 1 each.
    EXPECT_EQ(t.s.TalkAggression[a], 100 - 10 - 7);
    EXPECT_EQ(t.s.TalkFear[a], 60 - 7);
    EXPECT_EQ(t.s.TalkExpectsOffer[a], 1);
    EXPECT_EQ(t.s.TalkPlayerWords[a], talk::kOfferRequest);
}

// The earlier talks count: threats raise the next partner's aggression
// and fear, concessions his willingness, and both memories fade by 5.
TEST(NegotiationTalk, EarlierTalksCountAtTheOpening) {
    Talks a, b;
    a.s.NegotiationThreats = 20;
    a.s.NegotiationConcessions = 3;
    OpenNegotiation(a.sim, talk::kPeople);
    OpenNegotiation(b.sim, talk::kPeople);
    EXPECT_EQ(a.s.TalkAggression[2] - b.s.TalkAggression[2], 20);
    EXPECT_EQ(a.s.TalkFear[2] - b.s.TalkFear[2], 40);
    EXPECT_EQ(a.s.TalkWillingness[2] - b.s.TalkWillingness[2], 3);
    EXPECT_EQ(a.s.NegotiationThreats, 15);
    EXPECT_EQ(a.s.NegotiationConcessions, -2);
}

// The arrest of the people's negotiator costs 1000 mood divided by the
// harshness shown plus one and is remembered.
TEST(NegotiationTalk, TheArrestCostsByTheHarshnessShown) {
    for (auto [harsh, cost] : {std::pair{0, 1000}, std::pair{4, 200}}) {
        Talks t;
        t.talkHimself(talk::kPeople);
        t.s.TalkHarshCount[2] = static_cast<uint8_t>(harsh);
        t.s.NegotiationThreats = 0;
        ASSERT_TRUE(t.issue(cmd::NegotiationOffer{.Talk = 2, .Offer = 7}));
        EXPECT_EQ(t.s.RegionMood[5], 5000 - cost);
        EXPECT_EQ(t.s.NegotiationThreats, 10);
        EXPECT_EQ(t.s.TalkEnding[2], 1);
    }
}

// ---- Faults mended ----------------------------------------------------------------------

// The weapon parts are the smithies': a talk neither freezes them nor
// rounds them to tens.
TEST(NegotiationFaults, ATalkLeavesTheWeaponPartsAlone) {
    Talks t;
    t.s.IronParts = 1234;
    t.s.WoodParts = 70007;
    t.s.BronzeParts = 9;
    t.talkHimself(talk::kArmy);
    t.s.IronParts = 1500;  // the smithies work on during the talk
    ASSERT_TRUE(t.issue(cmd::NegotiationChoice{.Talk = 1, .Choice = 7}));
    for (int i = 0; i < 6; ++i) t.tick(talk::kArmy);
    ASSERT_FALSE(t.sim.shown(WindowId::armeeverhandlung));
    EXPECT_EQ(t.s.IronParts, 1500);
    EXPECT_EQ(t.s.WoodParts, 70007);
    EXPECT_EQ(t.s.BronzeParts, 9);
}

// Terminating on the style page costs one penalty, not two.
TEST(NegotiationFaults, TerminatingTheTalkCostsOnePenalty) {
    Talks t;
    t.talkHimself(talk::kArmy);
    ASSERT_TRUE(t.issue(cmd::NegotiationChoice{.Talk = 1, .Choice = 7}));
    EXPECT_EQ(t.s.NationArmyMotivation[kLocal], 4000);
    EXPECT_FALSE(t.issue(cmd::NegotiationChoice{.Talk = 1, .Choice = 7})) << "the talk is over";
}

// The answer count stops at its top instead of wrapping to 0, which would
// divide by zero; moods and motivation stop at 0 instead of wrapping.
TEST(NegotiationFaults, CountsAndMoodsSaturate) {
    Talks t;
    t.talkHimself(talk::kPeople);
    t.s.TalkAnswerCount[2] = 65535;
    t.s.TalkPage[2] = talk::kOfferRequest;
    ASSERT_TRUE(t.issue(cmd::NegotiationChoice{.Talk = 2, .Choice = 1}));
    EXPECT_EQ(t.s.TalkAnswerCount[2], 65535);
    ASSERT_TRUE(t.issue(cmd::NegotiationOffer{.Talk = 2, .Offer = 2}));
    EXPECT_EQ(t.s.TalkAnswerCount[2], 65535);

    Talks m;
    m.s.RegionMood[5] = 300;
    m.s.NationArmyMotivation[kLocal] = 200;
    m.s.ArmyMotivation[256] = 999;
    ApplyDelegatedOutcome(m.sim, talk::kPeople, 1);
    ApplyDelegatedOutcome(m.sim, talk::kArmy, 8);
    EXPECT_EQ(m.s.RegionMood[5], 0);
    EXPECT_EQ(m.s.NationArmyMotivation[kLocal], 0);
    EXPECT_EQ(m.s.ArmyMotivation[256], 0);
    m.s.RegionMood[5] = 65000;
    ApplyDelegatedOutcome(m.sim, talk::kPeople, 7);
    EXPECT_EQ(m.s.RegionMood[5], 65535);
}

// ---- The trade talk -------------------------------------------------------------------

TEST(TradeTalk, RandomGoodsAreAlwaysTwoDifferentGoods) {
    Talks t;
    for (int i = 0; i < 5000; ++i) {
        DrawTradeGoods(t.sim);
        ASSERT_LE(t.s.TreatyReceiveGood, 18);
        ASSERT_LE(t.s.TreatyGiveGood, 18);
        ASSERT_NE(t.s.TreatyReceiveGood, t.s.TreatyGiveGood);
    }
}

TEST(TradeTalk, AnExchangeNeedsTwoDifferentGoods) {
    Talks t;
    t.s.StockWine = 1000;
    t.s.StockIron = 1000;
    struct Case {
        uint8_t receive, give;
        int32_t wine, iron, gold;
    };
    const Case cases[] = {{3, 10, 1500, 900, 20000},   // wine for iron
                          {0, 10, 1000, 900, 20500},   // gold for iron
                          {255, 10, 1000, 1000, 20000},  // no good asked: nothing given
                          {3, 255, 1000, 1000, 20000},
                          {10, 10, 1000, 1000, 20000}};
    for (const Case& c : cases) {
        Talks u;
        u.s.StockWine = u.s.StockIron = 1000;
        u.s.TreatyReceiveGood = c.receive;
        u.s.TreatyGiveGood = c.give;
        u.s.TreatyReceiveAmount = 500;
        u.s.TreatyGiveAmount = 100;
        MakeTradeExchange(u.sim);
        EXPECT_EQ(u.s.StockWine, c.wine) << int{c.receive} << "/" << int{c.give};
        EXPECT_EQ(u.s.StockIron, c.iron) << int{c.receive} << "/" << int{c.give};
        EXPECT_EQ(u.s.NationGold[kLocal], c.gold) << int{c.receive} << "/" << int{c.give};
    }
}

// The same good on both sides clears the side just chosen and shows the
// warning; an offer then is refused.
TEST(TradeTalk, EqualGoodsCannotBeExchanged) {
    Talks t;
    t.talkHimself(talk::kTrade);
    ASSERT_TRUE(t.issue(cmd::ChooseTreatyGood{.Side = 1, .Item = 4}));  // wine
    ASSERT_TRUE(t.issue(cmd::ChooseTreatyGood{.Side = 2, .Item = 4}));
    EXPECT_EQ(t.s.TreatyReceiveGood, 3);
    EXPECT_EQ(t.s.TreatyGiveGood, kNoTreatyGood);
    EXPECT_EQ(t.s.TalkEqualGoods, 1);
    ASSERT_TRUE(t.issue(cmd::SetTreatyAmount{.Side = 1, .Steps = 2}));
    ASSERT_TRUE(t.issue(cmd::SetTreatyAmount{.Side = 2, .Steps = 3}));
    EXPECT_EQ(t.s.TreatyReceiveAmount, 1000);
    EXPECT_EQ(t.s.TreatyGiveAmount, 1500);
    EXPECT_FALSE(t.issue(cmd::NegotiationOffer{.Talk = 3, .Offer = 3}));
    ASSERT_TRUE(t.issue(cmd::ChooseTreatyGood{.Side = 2, .Item = 1}));  // gold
    EXPECT_EQ(t.s.TalkEqualGoods, 0);
    EXPECT_TRUE(t.issue(cmd::NegotiationOffer{.Talk = 3, .Offer = 3}));
}

// The merchant never refuses an offer in which he gets more than twice
// the weighted worth he gives, and always refuses one in which the player
// asks more than twice what he gives; in between his willingness decides.
TEST(TradeTalk, OffersAreWeighedByTheirWorthAtTheBoundaries) {
    struct Case {
        uint8_t receive, give;
        int32_t receiveAmount, giveAmount, willingness;
        bool accepted;
    };
    const Case cases[] = {
        {3, 10, 1000, 2001, -100000, true},   // he gets just over twice: accepted however unwilling
        {3, 10, 1000, 2000, -100000, false},  // exactly twice: his willingness decides
        {0, 10, 1000, 4001, -100000, true},   // gold weighs double
        {3, 10, 2001, 1000, 100000, false},   // the player asks just over twice: refused however willing
        {3, 10, 2000, 1000, 100000, true},
        {0, 10, 1001, 1000, 100000, false},   // gold asked weighs double
    };
    for (const Case& c : cases) {
        Talks t;
        t.talkHimself(talk::kTrade);
        t.s.TreatyReceiveGood = c.receive;
        t.s.TreatyGiveGood = c.give;
        t.s.TreatyReceiveAmount = c.receiveAmount;
        t.s.TreatyGiveAmount = c.giveAmount;
        ASSERT_TRUE(t.issue(cmd::NegotiationOffer{.Talk = 3, .Offer = 2}));
        t.temper(talk::kTrade, 0, 0, 0, 0, 0, c.willingness);
        t.s.TalkOfferAppeal[3][2] = 100;
        t.s.TalkExpectsOffer[3] = 0;
        t.tick(talk::kTrade);
        EXPECT_EQ(t.s.TalkPartnerSpeech[3] == talk::kAccept, c.accepted)
            << c.receiveAmount << " for " << c.giveAmount;
        if (c.accepted) {
            EXPECT_EQ(t.s.TreatyKind, 1) << "a limited treaty";
            EXPECT_EQ(t.s.TreatyStartYear, t.s.Year);
        }
    }
}

// A negotiator's limited treaty: one exchange at once, and the treaty
// runs until the yearly turn ends it.
TEST(TradeTalk, TheNegotiatorsTreatyMakesOneExchangeAtOnce) {
    Talks t;
    t.s.Year = 12;
    ApplyDelegatedOutcome(t.sim, talk::kTrade, 3);
    EXPECT_EQ(t.s.TreatyKind, 1);
    EXPECT_EQ(t.s.TreatyStartYear, 12);
    EXPECT_NE(t.s.TreatyReceiveGood, t.s.TreatyGiveGood);
    const int receive = t.s.TreatyReceiveGood;
    const int32_t have = receive == 0 ? t.s.NationGold[kLocal] : StockOf(t.s, receive);
    EXPECT_EQ(have, (receive == 0 ? 20000 : 0) + t.s.TreatyReceiveAmount);
    EXPECT_GT(t.s.TreatyReceiveAmount, 0);
}

// Two offers on the table when the merchant accepts make one exchange:
// 1,000 Wine for 3,000 Iron (he gets more than twice: accepted whatever
// his temper) move once, and the unlimited treaty stands.
TEST(TradeTalk, AnAcceptanceExchangesOnceForAllItsOffers) {
    Talks t;
    t.talkHimself(talk::kTrade);
    t.s.StockWine = 0;
    t.s.StockIron = 10000;
    t.s.TreatyReceiveGood = 3;
    t.s.TreatyGiveGood = 10;
    t.s.TreatyReceiveAmount = 1000;
    t.s.TreatyGiveAmount = 3000;
    ASSERT_TRUE(t.issue(cmd::NegotiationOffer{.Talk = 3, .Offer = 1}));
    ASSERT_TRUE(t.issue(cmd::NegotiationOffer{.Talk = 3, .Offer = 3}));
    t.temper(talk::kTrade, 0, 0, 0, 0, 0, 0);
    t.s.TalkExpectsOffer[3] = 0;
    t.tick(talk::kTrade);
    ASSERT_EQ(t.s.TalkPartnerSpeech[3], talk::kAccept);
    EXPECT_EQ(t.s.StockWine, 1000);
    EXPECT_EQ(t.s.StockIron, 7000);
    EXPECT_EQ(t.s.TreatyKind, 2);
}

// The goods boxes open on the merchant's Cereals for the realm's gold, 500
// of each, where they hold no exchange and no treaty runs; the last talk's
// exchange, and the terms of a treaty in force, stay.
TEST(TradeTalk, TheBoxesOpenOnCerealsForGold) {
    struct Case {
        const char* what;
        uint8_t kind, receive, give;
        int32_t receiveAmount, giveAmount;
        uint8_t openReceive, openGive;
        int32_t openReceiveAmount, openGiveAmount;
    };
    const Case cases[] = {
        {"a new game's first talk", 0, 0, 0, 0, 0, 1, 0, 500, 500},
        {"a box left empty", 0, 255, 4, 1000, 1000, 1, 0, 500, 500},
        {"no amount", 0, 4, 5, 0, 1000, 1, 0, 500, 500},
        {"the last talk's exchange", 0, 4, 5, 1000, 1500, 4, 5, 1000, 1500},
        {"a treaty in force", 1, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Talks t;
        t.s.TreatyKind = c.kind;
        t.s.TreatyReceiveGood = c.receive;
        t.s.TreatyGiveGood = c.give;
        t.s.TreatyReceiveAmount = c.receiveAmount;
        t.s.TreatyGiveAmount = c.giveAmount;
        t.open(talk::kTrade);
        EXPECT_EQ(t.s.TreatyReceiveGood, c.openReceive);
        EXPECT_EQ(t.s.TreatyGiveGood, c.openGive);
        EXPECT_EQ(t.s.TreatyReceiveAmount, c.openReceiveAmount);
        EXPECT_EQ(t.s.TreatyGiveAmount, c.openGiveAmount);
    }
}

// Only one negotiation at a time.
TEST(NegotiationTalk, NoSecondTalkWhileOneIsOpen) {
    Talks t;
    t.open(talk::kTrade);
    EXPECT_FALSE(StartNegotiation(t.sim, talk::kArmy));
    EXPECT_FALSE(StartNegotiation(t.sim, talk::kPeople));
}

// ---- The window -----------------------------------------------------------------------------

// The army talk as the player sees it: the commander's description on the
// introduction page, then the negotiator page with the persons in service,
// the style page after "Yourself", and the player's words.
TEST(NegotiationWindow, TheArmyTalkThroughItsPages) {
    TestGame g;
    GameState& s = g.st();
    s.LocalPlayer = 1;
    s.InformerLevel = 2;
    s.PersonEmployed[13] = 1;
    g.sim().show(WindowId::Hauptkarte2);
    ASSERT_TRUE(StartNegotiation(g.sim(), talk::kArmy));
    const EventWindowDef& row = *FindEventWindow(WindowId::armeeverhandlung);
    PollEventWindow(g.sim(), row);
    g.sim().flushNotices();
    EventWindow& w = *g.g().w.armeeverhandlung;
    ASSERT_TRUE(w.visible());
    static const char* const kFirstLines[] = {"", "It appears commander Valerian.", "To the parley comes commander",
                                              "Commander Goran wishes an audience.", "Partner in the negotiation",
                                              "Commander Achmed Ibn Kemal al Turuk"};
    EXPECT_TRUE(w.label("Label1").caption().starts_with(kFirstLines[s.TalkPartnerType[1]])) << w.label("Label1").caption();
    EXPECT_TRUE(w.find("GroupBox2")->visible());
    EXPECT_FALSE(w.find("GroupBox15")->visible());
    for (int i = 0; i < 3; ++i) PollEventWindow(g.sim(), row);
    g.sim().flushNotices();
    EXPECT_FALSE(w.find("GroupBox2")->visible());
    ASSERT_TRUE(w.find("GroupBox15")->visible());
    EXPECT_EQ(w.find("GroupBox15")->caption(), "Select A Negotiator:");
    EXPECT_EQ(w.find("RadioButton1")->caption(), "Yourself");
    EXPECT_EQ(w.find("RadioButton2")->caption(), "Cethegus, Orator");
    EXPECT_TRUE(w.find("RadioButton2")->visible());
    EXPECT_FALSE(w.find("RadioButton5")->visible()) << "no commander in service";
    g.desktop().clickControl(w.button("Button1"));  // "Yourself" is checked
    PollEventWindow(g.sim(), row);
    g.sim().flushNotices();
    EXPECT_EQ(w.find("GroupBox15")->caption(), "Introduction Of Talk:");
    EXPECT_EQ(w.find("RadioButton6")->caption(), "Apprehension-Bluff");
    EXPECT_TRUE(w.find("GroupBox5")->visible());
    EXPECT_EQ(w.find("RadioButton14")->caption(), "Arrest The Negotiator");
    g.desktop().clickControl(w.button("Button1"));
    g.sim().flushNotices();
    EXPECT_TRUE(w.find("GroupBox7")->visible());
    // The click answered the style page and then the request for an offer.
    EXPECT_EQ(w.label("Label32").caption(), "\"I am aware of the desperate condition of");
    EXPECT_EQ(w.label("Label34").caption(), "you!\"");
    EXPECT_EQ(s.TalkPage[1], talk::kOfferRequest);
}

// The first trade talk: its boxes show Cereals and gold, and an offer is
// made at once. An offer that cannot be made says why under the offers,
// until the next answer.
TEST(NegotiationWindow, TheTradeTalksOfferAndWhyOneIsRefused) {
    TestGame g;
    GameState& s = g.st();
    s.LocalPlayer = 1;
    g.sim().show(WindowId::Hauptkarte2);
    ASSERT_TRUE(StartNegotiation(g.sim(), talk::kTrade));
    const EventWindowDef& row = *FindEventWindow(WindowId::handelverhandlung);
    for (int i = 0; i < 3; ++i) PollEventWindow(g.sim(), row);
    g.sim().flushNotices();
    EventWindow& w = *g.g().w.handelverhandlung;
    ASSERT_TRUE(w.visible());
    g.desktop().clickControl(w.button("Button1"));  // "You" is checked
    PollEventWindow(g.sim(), row);
    g.sim().flushNotices();
    ASSERT_TRUE(w.find("GroupBox5")->visible());
    EXPECT_EQ(w.get<ui::ComboBox>("ComboBox1").itemIndex(), 1) << "Getreide";
    EXPECT_EQ(w.get<ui::ComboBox>("ComboBox2").itemIndex(), 0) << "Gold";
    EXPECT_EQ(w.label("Label18").caption(), "500");
    EXPECT_EQ(w.label("Label19").caption(), "500");
    g.desktop().clickControl(w.button("Button2"));  // the unlimited treaty
    EXPECT_EQ(s.TalkOfferMade[3][1], 1);
    EXPECT_EQ(w.label("Label37").caption(), "");

    ASSERT_TRUE(g.sim().issue(1, cmd::ChooseTreatyGood{.Side = 2, .Item = 2}));  // Cereals on both sides
    g.sim().flushNotices();
    g.desktop().clickControl(w.button("Button2"));
    g.sim().flushNotices();
    EXPECT_EQ(w.label("Label37").caption(), "Choose two different goods for the exchange.");
    g.sim().refresh(WindowId::handelverhandlung);
    g.sim().flushNotices();
    EXPECT_EQ(w.label("Label37").caption(), "Choose two different goods for the exchange.")
        << "the window's redraw leaves it";
    ASSERT_TRUE(g.sim().issue(1, cmd::ChooseTreatyGood{.Side = 2, .Item = 1}));  // gold again
    g.desktop().clickControl(w.button("Button2"));
    EXPECT_EQ(w.label("Label37").caption(), "");
}

}  // namespace
