// The partner's side of the three negotiations, by the numbers of their
// tables: the tempers and appeals of the five partner types; the dice of
// his speeches, refusals and prompts; the patience at which each tone grows
// impatient and leaves; the weighing of offers (the merchant's by their
// worth); his demands and the merchant's proposals; the negotiator's draw;
// the drift of his temper and the jitter of the restless types; what the
// earlier talks leave him; and the talk's clock.
//
// A die is checked through the game's own generator: the test reads the
// draw the tick is about to make from a copy of the generator's state
// (the draws before it are those the talk step makes in its order) and
// sets the partner's temper just at it and just past it. So each die's
// size and comparison is pinned exactly, without counting odds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <initializer_list>
#include <string>

#include "core/sim.h"
#include "events/event_windows.h"
#include "events/negotiation.h"
#include "state/random.h"

namespace negotiation_partner_test {
using namespace kalvor;
using namespace kalvor::talk;

constexpr int kLocal = 47;  // the local player's nation
constexpr int kAllTalks[] = {kArmy, kPeople, kTrade};
// The dice of the tones in the order they are thrown: servility,
// aggression, concern, fear, reserve.
constexpr std::array<int, 5> kSpeechDie = {750, 400, 270, 190, 110};
constexpr std::array<int, 5> kPromptDie = {2000, 1200, 770, 570, 330};

std::string talkName(int t) { return t == kArmy ? "army" : t == kPeople ? "people" : "trade"; }

// The draws the next tick makes, read ahead on a copy of the generator.
struct Ahead {
    RandomWords w;
    explicit Ahead(const GameState& s) : w(s.RandomGeneratorState) {}
    int draw(int n) { return rng::draw(w, n); }
    template <size_t N>
    void skip(const std::array<int, N>& sizes, size_t count = N) {
        for (size_t i = 0; i < count; ++i) draw(sizes[i]);
    }
};

// An open talk of the local realm (one own region, one army) with a
// partner of type 3, the one type that jitters in none of the three talks,
// past the page turn, on the introduction page's state so that the choice
// box stays as it is.
struct Partner {
    Sim sim;
    GameState& s = sim.st();
    int t;

    explicit Partner(int talk, uint64_t seed = 31) : sim(seed), t(talk) {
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
        counter() = t == kTrade ? 40 : kScriptOpens + 5;
        s.TalkPartnerType[t] = 3;
        quiet();
    }
    uint16_t& counter() {
        return t == kArmy ? s.ArmeeverhandlungTrigger : t == kPeople ? s.VolkverhandlungTrigger : s.HandelverhandlungTrigger;
    }
    // A partner who has nothing to say: every tone 0 (no die falls below
    // 0), greeted, patient, nothing on the table, nothing expected.
    void quiet() {
        temper(0, 0, 0, 0, 0, 0);
        s.TalkGreeted[t] = 1;
        s.TalkPatience[t] = 35;
        for (int i = 1; i <= 4; ++i) s.TalkStage[t][i] = 0;
        for (int k = 1; k <= 6; ++k) s.TalkOfferMade[t][k] = 0;
        for (int d = 1; d <= 4; ++d) s.NegotiationOffers[d] = 0;
        s.TalkExpectsOffer[t] = s.TalkOfferRefused[t] = s.TalkOfferAccepted[t] = 0;
        s.TalkEnding[t] = s.TalkDelegated[t] = s.TalkDelegationTicks[t] = s.TalkPartnerDemanded[t] = 0;
        s.TalkPartnerSpeech[t] = s.TalkPartnerSpeechArg[t] = 0;
        s.TalkHarshCount[t] = 0;
        s.TalkCloseCountdown[t] = 100;
        s.TalkPage[t] = kIntroduction;
    }
    void temper(int32_t servility, int32_t aggression, int32_t concern, int32_t fear, int32_t reserve,
                int32_t willingness) {
        s.TalkServility[t] = servility;
        s.TalkAggression[t] = aggression;
        s.TalkConcern[t] = concern;
        s.TalkFear[t] = fear;
        s.TalkReserve[t] = reserve;
        s.TalkWillingness[t] = willingness;
    }
    int32_t& tone(int which) {
        switch (which) {
            case kServility: return s.TalkServility[t];
            case kAggression: return s.TalkAggression[t];
            case kConcern: return s.TalkConcern[t];
            case kFear: return s.TalkFear[t];
            default: return s.TalkReserve[t];
        }
    }
    // What the partner's leaving costs: the army's motivation, the
    // realm's mood; the merchant just goes.
    int32_t standing() const {
        return t == kArmy ? int32_t{s.NationArmyMotivation[kLocal]} : t == kPeople ? s.RealmMood : 0;
    }
    void tick() { NegotiationTick(sim, t); }
};

// ---- The partners ---------------------------------------------------------------

// lo + RandInt(n); `onFirst`: the first appeal plus RandInt(n).
struct Span {
    int lo = 0, n = 1;
    bool onFirst = false;
};
constexpr Span D(int n) { return {0, n}; }
constexpr Span D(int lo, int n) { return {lo, n}; }
constexpr Span K(int v) { return {v, 1}; }
constexpr Span A1(int n) { return {0, n, true}; }

// Aggression, fear, concern, servility, reserve, willingness; the appeals
// of the offers in the order of the offer table.
struct TypeRow {
    int talk, type;
    std::array<Span, 6> temper;
    std::array<Span, 6> appeal;
};

const TypeRow kTypes[] = {
    // The commanders.
    {kArmy, 1, {D(80, 60), D(30), D(60), D(30), D(90), D(60, 41)}, {D(64), A1(64), D(13), D(41), D(26), D(50)}},
    {kArmy, 2, {D(30), D(60), D(50, 150), D(50, 50), D(50, 100), D(100, 100)}, {D(128), A1(129), D(50), D(150), D(100), D(100)}},
    {kArmy, 3, {D(50, 100), D(50, 100), D(100), D(50, 100), D(100), D(100, 10)}, {D(65), A1(65), D(13), D(41), D(26), D(200, 55)}},
    {kArmy, 4, {D(50), D(100, 150), D(50), D(150, 100), D(50), D(50, 150)}, {D(50), K(50), D(50), D(250), D(250), D(100, 150)}},
    {kArmy, 5, {D(50), D(30), D(50, 100), D(30), D(150, 100), D(200, 55)}, {D(255), K(255), D(51), D(161), D(101), D(50)}},
    // The people's leaders.
    {kPeople, 1, {D(50, 100), D(100), D(100), D(50, 100), D(100), D(50, 31)}, {D(128), A1(129), D(26), D(81), D(51), D(100)}},
    {kPeople, 2, {D(100), D(50, 100), D(50), D(100, 100), D(50), D(50, 81)}, {D(128), A1(129), D(26), D(81), D(51), D(200)}},
    {kPeople, 3, {D(50, 100), D(50, 100), D(50), D(50, 100), D(50, 100), D(50, 31)}, {D(65), A1(65), D(13), D(41), D(26), D(50)}},
    {kPeople, 4, {D(50), D(25), D(100), D(50), D(50), D(50, 181)}, {D(255), K(255), D(51), D(161), D(101), D(200)}},
    {kPeople, 5, {D(50), D(50), D(50, 100), D(100), D(50, 100), D(50, 181)}, {D(255), K(255), D(51), D(161), D(101), D(50)}},
    // The merchants: three offers.
    {kTrade, 1, {D(80, 60), D(30), D(60), D(30), D(90), D(60, 41)}, {D(100), D(175), D(50, 200)}},
    {kTrade, 2, {D(30), D(60), D(50, 150), D(50, 50), D(50, 100), D(100, 100)}, {D(75), D(125), D(200)}},
    {kTrade, 3, {D(50, 100), D(50, 100), D(100), D(50, 100), D(100), D(100, 10)}, {D(50), D(75), D(100)}},
    {kTrade, 4, {D(50), D(100, 150), D(50), D(150, 100), D(50), D(50, 150)}, {D(75), D(125), D(200)}},
    {kTrade, 5, {D(50), D(30), D(50, 100), D(30), D(150, 100), D(200, 55)}, {D(75), D(125), D(200)}},
};

// Over many openings every temper value and appeal of each type runs
// exactly from the table's least to its greatest value, and the five types
// come about equally often. Earlier talks are kept out (they shift the
// tempers, which another test pins).
TEST(NegotiationPartners, TempersAndAppealsOfEachTypeByTheTable) {
    constexpr int kOpenings = 30000;
    for (int t : kAllTalks) {
        SCOPED_TRACE(talkName(t));
        const int offers = t == kTrade ? 3 : 6;
        Sim sim(4242);
        GameState& s = sim.st();
        std::array<int, 8> count{};
        std::array<std::array<int, 12>, 8> lo{}, hi{};
        for (auto& row : lo) row.fill(INT_MAX);
        for (auto& row : hi) row.fill(INT_MIN);
        for (int i = 0; i < kOpenings; ++i) {
            s.NegotiationThreats = s.NegotiationConcessions = 0;
            OpenNegotiation(sim, t);
            const int type = s.TalkPartnerType[t];
            ASSERT_GE(type, 1);
            ASSERT_LE(type, 5);
            ++count[static_cast<size_t>(type)];
            const int32_t v[12] = {s.TalkAggression[t],   s.TalkFear[t],        s.TalkConcern[t],
                                   s.TalkServility[t],    s.TalkReserve[t],     s.TalkWillingness[t],
                                   s.TalkOfferAppeal[t][1], s.TalkOfferAppeal[t][2], s.TalkOfferAppeal[t][3],
                                   s.TalkOfferAppeal[t][4], s.TalkOfferAppeal[t][5], s.TalkOfferAppeal[t][6]};
            const TypeRow* row = nullptr;
            for (const TypeRow& r : kTypes)
                if (r.talk == t && r.type == type) row = &r;
            for (int k = 0; k < 6 + offers; ++k) {
                const Span& span = k < 6 ? row->temper[static_cast<size_t>(k)] : row->appeal[static_cast<size_t>(k - 6)];
                const int32_t value = span.onFirst ? v[k] - v[6] : v[k];
                auto& l = lo[static_cast<size_t>(type)][static_cast<size_t>(k)];
                auto& h = hi[static_cast<size_t>(type)][static_cast<size_t>(k)];
                l = std::min(l, value);
                h = std::max(h, value);
            }
        }
        static const char* const kWhat[12] = {"aggression", "fear",     "concern",  "servility", "reserve",  "willingness",
                                              "appeal 1",   "appeal 2", "appeal 3", "appeal 4",  "appeal 5", "appeal 6"};
        for (const TypeRow& row : kTypes) {
            if (row.talk != t) continue;
            const auto type = static_cast<size_t>(row.type);
            EXPECT_NEAR(count[type], kOpenings / 5, kOpenings / 50) << "type " << row.type << " one time in five";
            for (int k = 0; k < 6 + offers; ++k) {
                const Span& span = k < 6 ? row.temper[static_cast<size_t>(k)] : row.appeal[static_cast<size_t>(k - 6)];
                EXPECT_EQ(lo[type][static_cast<size_t>(k)], span.lo) << "type " << row.type << " " << kWhat[k] << " least";
                EXPECT_EQ(hi[type][static_cast<size_t>(k)], span.lo + span.n - 1)
                    << "type " << row.type << " " << kWhat[k] << " greatest";
            }
        }
    }
}

// Threats and concessions of earlier talks: the next partner of any talk
// starts with the threats added to his aggression and twice over to his
// fear, the concessions to his willingness; both memories fade by five at
// every opening, into the negative.
TEST(NegotiationPartners, EarlierTalksCountAtEveryOpeningAndFadeByFive) {
    struct Case {
        int32_t threats, concessions;
    };
    for (int t : kAllTalks)
        for (const Case& c : {Case{20, 3}, Case{-7, 0}, Case{0, 12}, Case{4, -4}}) {
            SCOPED_TRACE(talkName(t) + " " + std::to_string(c.threats) + "/" + std::to_string(c.concessions));
            Sim with(808), without(808);
            with.st().NegotiationThreats = c.threats;
            with.st().NegotiationConcessions = c.concessions;
            OpenNegotiation(with, t);
            OpenNegotiation(without, t);
            const GameState &a = with.st(), &b = without.st();
            ASSERT_EQ(a.TalkPartnerType[t], b.TalkPartnerType[t]);
            EXPECT_EQ(a.TalkAggression[t] - b.TalkAggression[t], c.threats);
            EXPECT_EQ(a.TalkFear[t] - b.TalkFear[t], 2 * c.threats);
            EXPECT_EQ(a.TalkWillingness[t] - b.TalkWillingness[t], c.concessions);
            EXPECT_EQ(a.TalkConcern[t], b.TalkConcern[t]);
            EXPECT_EQ(a.TalkServility[t], b.TalkServility[t]);
            EXPECT_EQ(a.TalkReserve[t], b.TalkReserve[t]);
            EXPECT_EQ(a.NegotiationThreats, c.threats - 5);
            EXPECT_EQ(a.NegotiationConcessions, c.concessions - 5);
        }
}

// ---- The dice ---------------------------------------------------------------------

// Each tone's die of the partner's talk (the greeting shows it), of his
// refusals and of his prompts: it hits when its draw falls below the tone,
// not when it equals it. The dice are thrown in the tones' order; the
// harsh tone's greeting, refusal and prompt count as harsh words.
TEST(NegotiationDice, SpeechRefusalAndPromptDiceBySizeAndOrder) {
    enum Kind { Greeting, Refusal, Prompt };
    for (int t : kAllTalks)
        for (Kind kind : {Greeting, Refusal, Prompt})
            for (int k = 0; k < 5; ++k) {
                SCOPED_TRACE(talkName(t) + " kind " + std::to_string(kind) + " tone " + std::to_string(k));
                Partner p(t);
                for (int trial = 0; trial < 24; ++trial) {
                    p.quiet();
                    Ahead a(p.s);
                    int d = 0;
                    if (kind == Greeting) {
                        p.s.TalkGreeted[t] = 0;
                        a.skip(kSpeechDie, static_cast<size_t>(k));
                        d = a.draw(kSpeechDie[static_cast<size_t>(k)]);
                    } else if (kind == Refusal) {
                        p.s.TalkOfferRefused[t] = 1;
                        a.skip(kSpeechDie);  // the talk's dice come first
                        a.skip(kSpeechDie, static_cast<size_t>(k));
                        d = a.draw(kSpeechDie[static_cast<size_t>(k)]);
                    } else {
                        p.s.TalkExpectsOffer[t] = 1;
                        a.skip(kSpeechDie);
                        a.skip(kPromptDie, static_cast<size_t>(k));
                        d = a.draw(kPromptDie[static_cast<size_t>(k)]);
                    }
                    const bool hit = trial % 2 == 0;
                    p.tone(k) = hit ? d + 1 : d;
                    p.tick();
                    const int harsh = hit && k == kAggression ? 1 : 0;
                    switch (kind) {
                        case Greeting:
                            ASSERT_EQ(p.s.TalkGreeted[t], hit ? 1 : 0) << "draw " << d;
                            if (hit) {
                                EXPECT_EQ(p.s.TalkPartnerSpeech[t], kTone);
                                EXPECT_EQ(p.s.TalkPartnerSpeechArg[t], k * 8) << "this tone's greeting";
                            }
                            break;
                        case Refusal:
                            ASSERT_EQ(p.s.TalkOfferRefused[t], hit ? 0 : 1) << "draw " << d;
                            if (hit) {
                                EXPECT_EQ(p.s.TalkPartnerSpeech[t], kRefusal);
                                EXPECT_EQ(p.s.TalkPartnerSpeechArg[t], k);
                            }
                            break;
                        case Prompt:
                            ASSERT_EQ(p.s.TalkPartnerSpeech[t] == kPrompt, hit) << "draw " << d;
                            if (hit) {
                                EXPECT_EQ(p.s.TalkPartnerSpeechArg[t], k);
                                EXPECT_EQ(p.s.TalkExpectsOffer[t], 0);
                            }
                            break;
                    }
                    EXPECT_EQ(p.s.TalkHarshCount[t], harsh);
                }
            }
}

// The tones' impatience: each tone that speaks says its stage 1 when the
// patience is below 25, stage 2 below 15, stage 3 below 5, stage 4 below
// -5 (the people's servile leader: 30, 20, 10, 0), never at the limit
// itself. Servility has four stages, aggression three, concern two, fear
// three, reserve two; the last is his leave-taking, which costs the
// army's motivation or the realm's mood 1000. The harsh tone's first two
// stages count as harsh words.
TEST(NegotiationPatience, EachToneSaysItsStagesBelowTheirLimitsAndLeavesAtItsLast) {
    struct Tone {
        int which, stages;
    };
    const Tone kTones[] = {{kServility, 4}, {kAggression, 3}, {kConcern, 2}, {kFear, 3}, {kReserve, 2}};
    constexpr std::array<int, 4> kLimits = {25, 15, 5, -5};
    constexpr std::array<int, 4> kPeoplesServileLimits = {30, 20, 10, 0};
    for (int t : kAllTalks)
        for (const Tone& tone : kTones)
            for (int stage = 1; stage <= tone.stages; ++stage) {
                const auto& limits = t == kPeople && tone.which == kServility ? kPeoplesServileLimits : kLimits;
                const int limit = limits[static_cast<size_t>(stage - 1)];
                for (int patience : {limit, limit - 1}) {
                    SCOPED_TRACE(talkName(t) + " tone " + std::to_string(tone.which) + " stage " +
                                 std::to_string(stage) + " patience " + std::to_string(patience));
                    Partner p(t);
                    p.tone(tone.which) = kSpeechDie[static_cast<size_t>(tone.which)];  // the die always hits
                    for (int earlier = 1; earlier < stage; ++earlier) p.s.TalkStage[t][earlier] = 1;
                    p.s.TalkPatience[t] = patience;
                    const int32_t standing = p.standing();
                    p.tick();
                    const bool said = patience < limit;
                    const bool leaves = said && stage == tone.stages;
                    EXPECT_EQ(p.s.TalkStage[t][stage], said ? 1 : 0);
                    if (said) {
                        EXPECT_EQ(p.s.TalkPartnerSpeech[t], kTone);
                        EXPECT_EQ(p.s.TalkPartnerSpeechArg[t], tone.which * 8 + stage);
                    }
                    for (int later = stage + 1; later <= 4; ++later) EXPECT_EQ(p.s.TalkStage[t][later], 0) << later;
                    EXPECT_EQ(p.s.TalkEnding[t], leaves ? 1 : 0);
                    EXPECT_EQ(p.standing(), standing - (leaves && t != kTrade ? 1000 : 0));
                    EXPECT_EQ(p.s.TalkHarshCount[t], said && tone.which == kAggression && stage <= 2 ? 1 : 0);
                }
            }
}

// ---- The weighing -------------------------------------------------------------------

// The commander and the people's leader refuse an offer when RandInt(600)
// less his willingness exceeds the offer's appeal: with the willingness
// set so that the two are equal the offer is accepted; one less, refused.
TEST(NegotiationWeighing, AnOfferIsRefusedWhenTheDrawLessWillingnessExceedsItsAppeal) {
    for (int t : {kArmy, kPeople})
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(talkName(t) + " offer " + std::to_string(k));
            Partner p(t);
            for (int trial = 0; trial < 12; ++trial) {
                p.quiet();
                const int appeal = 37 * k + trial;
                p.s.TalkOfferAppeal[t][k] = static_cast<uint8_t>(appeal);
                p.s.TalkOfferMade[t][k] = 1;
                Ahead a(p.s);
                a.skip(kSpeechDie);  // the talk's dice come first
                const int d = a.draw(600);
                const bool refused = trial % 2 == 1;
                p.s.TalkWillingness[t] = d - appeal - (refused ? 1 : 0);
                p.tick();
                EXPECT_EQ(p.s.TalkOfferRefused[t], refused ? 1 : 0) << "draw " << d;
                EXPECT_EQ(p.s.TalkPartnerSpeech[t] == kAccept, !refused) << "draw " << d;
            }
        }
}

// The merchant adds the offer's worth to RandInt(600) less his
// willingness: for the unlimited treaty ((wR + 9) R div 10 - (wG + 9) G
// div 10) div 10, for the limited treaty ((wR + 9) R div 10 - G - (wG + 9)
// div 10) div 10, for the single exchange the same divided by 100; w is 2
// for gold and 1 for a good, and the divisions truncate toward zero. The
// worths below are worked out by hand; the amounts stay within twice of
// each other, where the worth alone decides.
TEST(TradeWeighing, TheMerchantWeighsAnOfferByItsWorth) {
    constexpr uint8_t kGold = 0, kWine = 3, kIron = 10;
    struct Case {
        int offer;
        uint8_t receive, give;
        int32_t receiveAmount, giveAmount;
        int worth;
    };
    const Case cases[] = {
        {1, kWine, kIron, 1100, 1000, 10},    // (1100 - 1000) div 10
        {1, kGold, kIron, 1000, 1000, 10},    // gold asked weighs 11 tenths: (1100 - 1000) div 10
        {1, kWine, kGold, 1000, 1000, -10},   // gold given likewise: (1000 - 1100) div 10
        {1, kGold, kIron, 1000, 1501, -40},   // -401 div 10, toward zero
        {2, kWine, kIron, 1101, 1000, 10},    // (1101 - 1000 - 1) div 10
        {2, kGold, kIron, 1000, 1000, 9},     // (1100 - 1000 - 1) div 10
        {2, kWine, kIron, 1000, 1400, -40},   // -401 div 10
        {3, kWine, kGold, 20000, 9999, 100},  // (20000 - 9999 - 1) div 100
        {3, kGold, kIron, 2000, 3900, -17},   // (2200 - 3900 - 1) div 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offer " + std::to_string(c.offer) + ": " + std::to_string(c.receiveAmount) + " of " +
                     std::to_string(c.receive) + " for " + std::to_string(c.giveAmount) + " of " +
                     std::to_string(c.give));
        Partner p(kTrade);
        for (int trial = 0; trial < 12; ++trial) {
            p.quiet();
            p.s.TreatyReceiveGood = c.receive;
            p.s.TreatyGiveGood = c.give;
            p.s.TreatyReceiveAmount = c.receiveAmount;
            p.s.TreatyGiveAmount = c.giveAmount;
            const int appeal = 90 + trial;
            p.s.TalkOfferAppeal[kTrade][c.offer] = static_cast<uint8_t>(appeal);
            p.s.TalkOfferMade[kTrade][c.offer] = 1;
            Ahead a(p.s);
            a.skip(kSpeechDie);
            const int d = a.draw(600);
            const bool refused = trial % 2 == 1;
            p.s.TalkWillingness[kTrade] = d + c.worth - appeal - (refused ? 1 : 0);
            p.tick();
            EXPECT_EQ(p.s.TalkOfferRefused[kTrade], refused ? 1 : 0) << "draw " << d;
            EXPECT_EQ(p.s.TalkPartnerSpeech[kTrade] == kAccept, !refused) << "draw " << d;
        }
    }
}

// ---- Demands and proposals -------------------------------------------------------------

// A partner who expects an offer and has no prompt for it demands: the
// first demand when RandInt(4) = 1, else the second when RandInt(10) = 1,
// else the third when RandInt(20) = 1, else (army and people) the fourth
// when RandInt(10) = 1. The merchant's demand is a proposal: two random
// goods (RandInt(24), above 18 gold; equal goods move the player's on by
// one) and amounts by the proposal's formula: the unlimited treaty R :=
// (RandInt(1601) + 200) div (wR + 10) × 10, G := (R + 25 - RandInt(R) div
// 4) div (wG + 10) × 10; the ten years' treaty the same with RandInt(8001)
// + 1000 and + 50; the single exchange R := (RandInt(50001) + 5000) div
// (10 wR + 100) × 100, G := (R + 250 - RandInt(R) div 4) div (10 wG + 100)
// × 100, the proposed kind unchanged.
TEST(NegotiationDemands, TheDemandsByTheirDrawsAndTheMerchantsProposals) {
    for (int t : kAllTalks) {
        SCOPED_TRACE(talkName(t));
        Partner p(t);
        std::array<int, 5> seen{};
        for (int trial = 0; trial < 600; ++trial) {
            p.quiet();
            p.s.TalkExpectsOffer[t] = 1;
            p.s.TalkProposedKind = 7;
            p.s.TalkProposalShown = 0;
            Ahead a(p.s);
            a.skip(kSpeechDie);
            a.skip(kPromptDie);  // no prompt hits a silent partner
            int demand = 0;
            if (a.draw(4) == 1)
                demand = 1;
            else if (a.draw(10) == 1)
                demand = 2;
            else if (a.draw(20) == 1)
                demand = 3;
            else if (t != kTrade && a.draw(10) == 1)
                demand = 4;
            int receive = 0, give = 0, kind = 7;
            int32_t receiveAmount = 0, giveAmount = 0;
            if (t == kTrade && demand != 0) {
                receive = a.draw(24);
                give = a.draw(24);
                if (receive > 18) receive = 0;
                if (give > 18) give = 0;
                // Equal goods: the player's moves on by one; past the last
                // good it comes round to gold, so that he never gives a good
                // that is none.
                if (receive == give) give = give == 18 ? 0 : give + 1;
                const int wR = receive == 0 ? 2 : 1, wG = give == 0 ? 2 : 1;
                if (demand == 1 || demand == 2) {
                    const int base = demand == 1 ? a.draw(1601) + 200 : a.draw(8001) + 1000;
                    receiveAmount = base / (wR + 10) * 10;
                    const int r = a.draw(receiveAmount);
                    giveAmount = (receiveAmount + (demand == 1 ? 25 : 50) - r / 4) / (wG + 10) * 10;
                    kind = demand == 1 ? 2 : 1;
                } else {
                    receiveAmount = (a.draw(50001) + 5000) / (10 * wR + 100) * 100;
                    const int f = a.draw(receiveAmount);
                    giveAmount = (receiveAmount + 250 - f / 4) / (10 * wG + 100) * 100;
                }
            }
            p.tick();
            ++seen[static_cast<size_t>(demand)];
            if (demand == 0) {
                ASSERT_EQ(p.s.TalkPartnerDemanded[t], 0);
                EXPECT_EQ(p.s.TalkExpectsOffer[t], 1) << "he still expects an offer";
                continue;
            }
            ASSERT_EQ(p.s.TalkPartnerDemanded[t], 1) << "demand " << demand;
            EXPECT_EQ(p.s.TalkPartnerSpeech[t], kDemand);
            EXPECT_EQ(p.s.TalkPartnerSpeechArg[t], demand);
            EXPECT_EQ(p.s.TalkExpectsOffer[t], 0);
            EXPECT_EQ(p.s.TalkPage[t], kReaction);
            if (t != kTrade) {
                for (int e = 1; e <= 4; ++e) EXPECT_EQ(p.s.NegotiationOffers[e], e == demand ? 1 : 0) << e;
                continue;
            }
            SCOPED_TRACE("proposal " + std::to_string(demand));
            EXPECT_EQ(p.s.TreatyReceiveGood, receive);
            EXPECT_EQ(p.s.TreatyGiveGood, give);
            EXPECT_EQ(p.s.TreatyReceiveAmount, receiveAmount);
            EXPECT_EQ(p.s.TreatyGiveAmount, giveAmount);
            EXPECT_EQ(p.s.TalkProposedKind, kind);
            EXPECT_EQ(p.s.TalkProposalShown, 1);
        }
        for (int d = 1; d <= 3; ++d) EXPECT_GT(seen[static_cast<size_t>(d)], 0) << "demand " << d;
        EXPECT_EQ(seen[4] > 0, t != kTrade) << "the merchant has no fourth demand";
    }
}

// ---- The negotiator ------------------------------------------------------------------------

// A negotiator sent (on a box that changes no outcome) draws the outcome
// on his first tick: RandInt(8) + 1 of the army's and the people's eight,
// RandInt(4) + 1 of the merchant's four. His talk ends on his second tick,
// the merchant's on the fourth; a failed army or people talk ends at once
// with the partner's leaving.
TEST(NegotiationDelegation, TheNegotiatorsDrawAndTheTickHisTalkEnds) {
    struct Case {
        int talk, outcomes, endingTick;
    };
    for (const Case& c : {Case{kArmy, 8, 2}, Case{kPeople, 8, 2}, Case{kTrade, 4, 4}}) {
        SCOPED_TRACE(talkName(c.talk));
        Partner p(c.talk);
        for (int trial = 0; trial < 40; ++trial) {
            p.quiet();
            p.s.TalkDelegated[c.talk] = 4;
            Ahead a(p.s);
            const int outcome = a.draw(c.outcomes) + 1;
            const bool fails = c.talk != kTrade && (outcome == 1 || outcome == 8);
            for (int tick = 1; tick <= 5; ++tick) {
                p.tick();
                if (tick == 1) {
                    ASSERT_EQ(p.s.TalkOutcome[c.talk], outcome);
                }
                EXPECT_EQ(p.s.TalkEnding[c.talk], fails || tick >= c.endingTick ? 1 : 0) << "tick " << tick;
            }
        }
    }
}

// ---- The drift -----------------------------------------------------------------------------

// One tick's drift of a partner without jitter, worked out by hand from the
// rules in their order: willingness += servility div 150 - aggression div
// 80 (the people's: 100) - reserve div 150 - 1; aggression += 2 - fear div
// 20, and servility div 50 more when servility is above 150; patience +=
// willingness div 100 - 1; willingness += fear div 30 when fear is above
// 150; concern += 10 when aggression + fear + servility + 2 reserve +
// concern is below 150; aggression -1 when reserve is above 100. Inputs
// such as 22500 = 150 × 150 tell a divisor from its neighbours.
TEST(NegotiationDrift, TheTemperDriftsByItsRules) {
    constexpr int kAny = 0;
    struct Case {
        const char* what;
        int talk;  // kAny: all three
        int32_t servility, aggression, concern, fear, reserve, willingness;
        int32_t willingnessAfter, aggressionAfter, concernAfter, patienceAfter;
    };
    const Case cases[] = {
        {"servility 22500", kAny, 22500, 0, 0, 0, 0, 0, 149, 452, 0, 35},
        {"servility 150 adds no aggression", kAny, 150, 0, 0, 0, 0, 0, 0, 2, 0, 34},
        {"servility 151 adds 3", kAny, 151, 0, 0, 0, 0, 0, 0, 5, 0, 34},
        {"aggression 6400", kArmy, 0, 6400, 0, 0, 0, 0, -81, 6402, 0, 34},
        {"aggression 6400", kTrade, 0, 6400, 0, 0, 0, 0, -81, 6402, 0, 34},
        {"aggression 10000", kPeople, 0, 10000, 0, 0, 0, 0, -101, 10002, 0, 33},
        {"reserve 22500", kAny, 0, 0, 0, 0, 22500, 0, -151, 1, 0, 33},
        {"reserve 100 leaves aggression", kAny, 0, 0, 0, 0, 100, 0, -1, 2, 0, 34},
        {"reserve 101 takes one", kAny, 0, 0, 0, 0, 101, 0, -1, 1, 0, 34},
        {"fear 900, willingness 80", kAny, 0, 0, 0, 900, 0, 80, 109, -43, 0, 34},
        {"fear 150 adds no willingness", kAny, 0, 0, 0, 150, 0, 0, -1, -5, 10, 34},
        {"fear 151 adds 5", kAny, 0, 0, 0, 151, 0, 0, 4, -5, 10, 34},
        {"willingness 10001", kAny, 0, 0, 0, 0, 0, 10001, 10000, 2, 10, 134},
        {"the sum 149", kAny, 0, -1, 0, 0, 74, 0, -1, 1, 10, 34},
        {"the sum 150", kAny, 0, 0, 0, 0, 74, 0, -1, 2, 0, 34},
    };
    for (const Case& c : cases)
        for (int t : kAllTalks) {
            if (c.talk != kAny && c.talk != t) continue;
            SCOPED_TRACE(talkName(t) + ": " + c.what);
            Partner p(t);
            p.temper(c.servility, c.aggression, c.concern, c.fear, c.reserve, c.willingness);
            p.tick();
            EXPECT_EQ(p.s.TalkWillingness[t], c.willingnessAfter);
            EXPECT_EQ(p.s.TalkAggression[t], c.aggressionAfter);
            EXPECT_EQ(p.s.TalkConcern[t], c.concernAfter);
            EXPECT_EQ(p.s.TalkPatience[t], c.patienceAfter);
            EXPECT_EQ(p.s.TalkServility[t], c.servility);
            EXPECT_EQ(p.s.TalkFear[t], c.fear);
            EXPECT_EQ(p.s.TalkReserve[t], c.reserve);
        }
}

// The restless types: the army's and the merchant's type 1 gain RandInt(5)
// aggression every tick; the people's type 2 changes aggression, fear,
// reserve, servility and concern by 10 - RandInt(21) each; the others keep
// to the drift. A silent partner's drift alone gives aggression 2 and
// concern 10.
TEST(NegotiationDrift, TheRestlessTypesJitterEveryTick) {
    for (int t : kAllTalks)
        for (int type = 1; type <= 5; ++type) {
            SCOPED_TRACE(talkName(t) + " type " + std::to_string(type));
            const bool aggressive = type == 1 && t != kPeople;
            const bool restless = type == 2 && t == kPeople;
            Partner p(t);
            p.s.TalkPartnerType[t] = static_cast<uint8_t>(type);
            std::array<int, 5> lo{}, hi{};
            lo.fill(INT_MAX);
            hi.fill(INT_MIN);
            for (int i = 0; i < 400; ++i) {
                p.quiet();
                p.tick();
                // aggression, fear, reserve, servility, concern
                const int32_t jitter[5] = {p.s.TalkAggression[t] - 2, p.s.TalkFear[t], p.s.TalkReserve[t],
                                           p.s.TalkServility[t], p.s.TalkConcern[t] - 10};
                for (size_t k = 0; k < 5; ++k) {
                    lo[k] = std::min(lo[k], jitter[k]);
                    hi[k] = std::max(hi[k], jitter[k]);
                }
            }
            for (size_t k = 0; k < 5; ++k) {
                const int expectLo = restless ? -10 : 0;
                const int expectHi = restless ? 10 : aggressive && k == 0 ? 4 : 0;
                EXPECT_EQ(lo[k], expectLo) << k;
                EXPECT_EQ(hi[k], expectHi) << k;
            }
        }
}

// ---- The clock ------------------------------------------------------------------------------

// The army's and the people's talk open on the tick that takes the arming
// (9999 to 10000) and turn to the talk page at 10003, the fourth tick; the
// trade talk opens at 1 and turns at 3, its third tick. Once the talk ends
// the window closes on the 4th tick (army) or the 2nd (people, trade).
TEST(NegotiationClock, PageTurnAndClosingByTheTalk) {
    struct Case {
        int talk, pageTurnTick, closingTicks;
    };
    for (const Case& c : {Case{kArmy, 4, 4}, Case{kPeople, 4, 2}, Case{kTrade, 3, 2}}) {
        SCOPED_TRACE(talkName(c.talk));
        Sim sim(55);
        GameState& s = sim.st();
        s.LocalPlayer = 1;
        sim.show(WindowId::Hauptkarte2);
        const WindowId w = NegotiationWindow(c.talk);
        const EventWindowDef& row = *FindEventWindow(w);
        ASSERT_TRUE(StartNegotiation(sim, c.talk));
        for (int tick = 1; tick <= c.pageTurnTick; ++tick) {
            PollEventWindow(sim, row);
            ASSERT_TRUE(sim.shown(w)) << "tick " << tick;
            EXPECT_EQ(s.TalkPage[c.talk], tick < c.pageTurnTick ? kIntroduction : kNegotiator) << "tick " << tick;
        }
        ASSERT_EQ(s.TalkEnding[c.talk], 0);
        s.TalkEnding[c.talk] = 1;
        for (int tick = 1; tick <= c.closingTicks; ++tick) {
            PollEventWindow(sim, row);
            EXPECT_EQ(sim.shown(w), tick < c.closingTicks) << "closing tick " << tick;
        }
    }
}

}  // namespace negotiation_partner_test
