/*
 * Runs the three talks of the local realm (army, people and trade, numbered by t) and answers the
 * player's commands in them. StartNegotiation sets the talk's trigger counter one short of its
 * opening value; NegotiationTick, called once per tick, opens the talk when that counter reaches
 * the value, moves the page on, lets the partner speak by dice against its five tone values,
 * weighs offers, refuses, prompts, demands and accepts, runs a delegated negotiator, lets the
 * temper drift and finally counts down to closing the window. The Apply functions change the same
 * per-talk GameState fields between ticks, and NegotiationView turns them into control states,
 * caption groups and texts. Concessions and threats made in one talk are kept in realm-wide
 * counters that the next opening reads and fades.
 */
#include "events/negotiation.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/command_list.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "events/unrest_messages.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "state/persons.h"
#include "turn/realm/goods.h"

namespace kalvor {

namespace {

using namespace talk;

// ---- The talks' numbers ------------------------------------------------------

struct TalkNumbers {
    WindowId window;
    int offers;                         // offers on the table (the arrest comes after them)
    int8_t closeCountdown;              // ticks from the end of the talk to the window's closing
    std::array<int, 4> servilityLimits; // patience below which the servile tone's stages come
    int aggressionDrift;                // divisor of aggression in the willingness drift
    bool greetingNeedsClock;            // the greeting waits for the page turn's clock
};

// Indexed by talk number; entry 0 is empty and is not reached where isTalk guards t. Only the
// people's talk has its own servility limits, a slower aggression drift (divisor 100) and a
// shorter close countdown than the army's.
const TalkNumbers kTalks[4] = {
    {},
    {WindowId::armeeverhandlung, 6, 4, {25, 15, 5, -5}, 80, true},
    {WindowId::volkverhandlung, 6, 2, {30, 20, 10, 0}, 100, true},
    {WindowId::handelverhandlung, 3, 2, {25, 15, 5, -5}, 80, false},
};

// Patience limits for stages 1..4 of every tone but servility: stage st fires once patience has
// fallen below limits[st-1]. Patience starts at 35 and drifts by W/100 − 1 each tick, so with
// willingness 50 it loses 1 a tick and passes below 25 after 11 ticks.
constexpr std::array<int, 4> kStageLimits = {25, 15, 5, -5};
// Stages of each tone; the last is the leave-taking.
constexpr std::array<int, 5> kToneStages = {4, 3, 2, 3, 2};
// A tone speaks in a tick when Random(die) falls below its value, so the larger die makes a tone
// rarer; index 0..4 follows the tone order servility, aggression, concern, fear, reserve used by
// the view.
constexpr std::array<int, 5> kSpeechDice = {750, 400, 270, 190, 110};
// The same test for prompts, with larger dice, so a prompt comes more seldom than a speech of the
// same tone.
constexpr std::array<int, 5> kPromptDice = {2000, 1200, 770, 570, 330};
// The value patience is reset to at every opening and every player answer.
constexpr int kFullPatience = 35;

// The persons who may negotiate, by the box their name goes on (2..7, 7
// the last box); a later one in service takes the box from an earlier one.
struct Negotiator {
    int box;
    int person;
};
// negotiatorOn keeps the last employed match for a box, so when persons 13 and 54 both serve, box
// 2 of the army shows 54.
constexpr Negotiator kArmyNegotiators[] = {{2, 13}, {2, 54}, {3, 8},  {3, 9},  {5, 12}, {5, 2},  {5, 18},
                                           {6, 27}, {6, 11}, {6, 3},  {7, 28}, {7, 29}, {7, 32}, {4, 93}};
constexpr Negotiator kPeopleNegotiators[] = {{5, 1},  {3, 8},  {3, 9},  {2, 13}, {2, 54}, {5, 78}, {5, 79}, {6, 80},
                                             {6, 82}, {7, 83}, {7, 84}, {7, 86}, {6, 91}, {4, 94}, {4, 92}};
constexpr Negotiator kTradeNegotiators[] = {{3, 21}, {3, 22}, {2, 35}, {2, 36}, {2, 37}, {3, 38}, {4, 39},
                                            {4, 42}, {2, 43}, {4, 44}, {5, 45}, {5, 46}, {5, 47}, {6, 48},
                                            {6, 49}, {6, 50}, {7, 51}, {7, 52}, {7, 53}, {2, 87}};

// Any t that is neither army nor people gets the merchants' list.
std::span<const Negotiator> negotiatorsOf(int t) {
    if (t == kArmy) return kArmyNegotiators;
    if (t == kPeople) return kPeopleNegotiators;
    return kTradeNegotiators;
}

// The person whose name stands on box `box`; 0: the box is empty.
int negotiatorOn(const GameState& s, int t, int box) {
    int p = 0;
    // No break: later entries override earlier ones on the same box.
    for (const Negotiator& n : negotiatorsOf(t))
        if (n.box == box && s.PersonEmployed[n.person] == 1) p = n.person;
    return p;
}

// The administrators who are made scapegoats.
constexpr int kAdministrators[] = {1, 78, 79, 80, 82, 83, 84, 86, 91};

// The goods' names in the panels, by good number.
constexpr const char* kGoodNames[19] = {"Gold",  "Cereals", "Slaves", "Wine",   "Oil",    "Wool",  "Furs",
                                        "Silk",  "Linen",   "Wood",   "Iron",   "Silver", "Copper", "Tin",
                                        "Glass", "Marble",  "Salt",   "Spice",  "Train-Oil"};
// Filled into the two goods combo boxes, while kGoodNames gives the captions of the proposal and
// offer panels; both are indexed by good number, 0 being gold.
constexpr const char* kGermanGoodNames[19] = {"Gold",  "Getreide", "Sklaven", "Wein",  "Öl",   "Wolle", "Felle",
                                              "Seide", "Leinen",   "Holz",    "Eisen", "Silber", "Kupfer", "Zinn",
                                              "Glas",  "Marmor",   "Salz",    "Gewürz", "Tran"};
// Good numbers, matching the positions in the name tables.
constexpr int kFurs = 6, kSilk = 7, kIron = 10, kSpice = 17, kTrainOil = 18;

// Gold (0) counts as a trade good; the range is inclusive of kGoodCount.
bool isTradeGood(int g) { return g >= 0 && g <= kGoodCount; }

// Whether the treaty terms name an exchange: two different goods, and an
// amount of each.
bool termsNameAnExchange(const GameState& s) {
    // Used both to keep an existing exchange at opening and to refuse trade offers without usable
    // terms.
    const int r = s.TreatyReceiveGood, g = s.TreatyGiveGood;
    return isTradeGood(r) && isTradeGood(g) && r != g && s.TreatyReceiveAmount > 0 && s.TreatyGiveAmount > 0;
}

// ---- Small helpers -------------------------------------------------------------

int32_t& tone(GameState& s, int t, int which) {
    // Maps the tone index to its field; any index outside the first four gives reserve.
    switch (which) {
        case kServility: return s.TalkServility[t];
        case kAggression: return s.TalkAggression[t];
        case kConcern: return s.TalkConcern[t];
        case kFear: return s.TalkFear[t];
        default: return s.TalkReserve[t];
    }
}

// Saturating add, so the tones never wrap on large changes.
void add(int32_t& v, int64_t d) { AddSat(v, d); }
// v × mul div dv, the multiplication first.
void scale(int32_t& v, int mul, int dv) { StoreSat(v, int64_t{v} * mul / dv); }

// Stage flags 1..4 are shared by all tones of a talk: a stage fired by one tone is skipped by the
// others until an answer clears them.
void clearStages(GameState& s, int t) {
    for (int i = 1; i <= 4; ++i) s.TalkStage[t][i] = 0;
}

// Every player answer restores patience and clears the stages, so the tone stages can run through
// again.
void answered(GameState& s, int t) {
    s.TalkPatience[t] = kFullPatience;
    clearStages(s, t);
}

// n: the answer count after this answer.
int nextAnswer(GameState& s, int t) {
    // The returned count divides the effects of later answers: the first answer acts in full, the
    // third gives -7/3 = -2.
    AddSat(s.TalkAnswerCount[t], 1);
    return s.TalkAnswerCount[t];
}

// Harsh words are remembered only while the partner has not been harsh
// five times himself.
void threaten(GameState& s, int t, int by) {
    if (s.TalkHarshCount[t] < 5) AddSat(s.NegotiationThreats, by);
}

void harsh(GameState& s, int t) { AddSat(s.TalkHarshCount[t], 1); }

// The arg is stored as a byte; for a tone speech it packs tone × 8 + stage, which the view
// unpacks. In the trade talk any speech but a demand or an outcome hides the proposal panel.
void say(GameState& s, int t, uint8_t speech, int arg) {
    s.TalkPartnerSpeech[t] = speech;
    s.TalkPartnerSpeechArg[t] = static_cast<uint8_t>(arg);
    if (t == kTrade && speech != kDemand && speech != kOutcome) s.TalkProposalShown = 0;
}

// In the trade talk the player's new words hide the offer panel.
void words(GameState& s, int t, uint8_t page, int choice) {
    s.TalkPlayerWords[t] = page;
    s.TalkPlayerWordsChoice[t] = static_cast<uint8_t>(choice);
    if (t == kTrade) s.TalkOfferShown = 0;
}

// ---- Consequences ----------------------------------------------------------------

void armyMotivation(Sim& sim, int64_t m) {
    GameState& s = sim.st();
    const int n = LocalNation(s);
    if (n == 0) return;
    AddSat(s.NationArmyMotivation[n], m);
    const int first = 256 + 20 * (s.LocalPlayer - 1);
    for (int a = first; a < first + 20; ++a)
        if (isArmySlot(a) && s.ArmySize[a] != 0) AddSat(s.ArmyMotivation[a], m);
}

// Moves the mood of every region the local nation owns and of the realm by the same amount.
void peopleMood(Sim& sim, int64_t m) {
    GameState& s = sim.st();
    const int n = LocalNation(s);
    if (n == 0) return;
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == n) AddSat(s.RegionMood[r], m);
    AddSat(s.RealmMood, m);
    // In a network game the others hear of the moods of this realm.
    PostNetRegionMoods(s);
}

// The partner leaves in anger (divided by the harshness already shown
// for the arrest).
void penalty(Sim& sim, int t, int divisor = 1) {
    // Marks the talk as ending; the trade talk only ends, the army loses motivation and the people
    // mood. With divisor 2 the loss is -1000/2 = -500.
    sim.st().TalkEnding[t] = 1;
    if (t == kArmy) armyMotivation(sim, -1000 / divisor);
    if (t == kPeople) peopleMood(sim, -1000 / divisor);
}

// The trade talk earns no reward here.
void reward(Sim& sim, int t) {
    if (t == kArmy) armyMotivation(sim, 1000);
    if (t == kPeople) peopleMood(sim, 1000);
}

// Gold moves only when there is a local nation.
void gold(GameState& s, int64_t d) {
    if (const int n = LocalNation(s)) AddSat(s.NationGold[n], d);
}

// The concession of offer or outcome k (1..6 of the offer table) of the
// army or the people; `payDivisor` divides the soldiers' pay of a tripled
// concession.
void concede(Sim& sim, int t, int k, int payDivisor) {
    // Offer 1 of the people halves taxes and offer 2 exempts them, the reverse of the demands
    // below. The army's offer 2 triples pay and divides the pay rate by payDivisor, which
    // acceptance sets to 3 or 2 from its speech draw.
    GameState& s = sim.st();
    switch (k) {
        case 1: t == kArmy ? PayConcession(s, 2, 2) : HalvedTaxConcession(s); break;
        case 2: t == kArmy ? PayConcession(s, 3, payDivisor) : TaxExemptionConcession(s); break;
        case 3: gold(s, -5000); break;
        case 4: DismissAdministrators(s); break;
        case 5: AddSat(s.ClerkGuidanceBonus, -1000); break;
        case 6: gold(s, -1000); break;
        default: break;
    }
}

// A demand granted: army 1 doubled pay, 2 tripled; people 1 no taxes, 2
// halved taxes; both 3 a premium of 5000, 4 a support of 1000.
void grantDemand(Sim& sim, int t, int d) {
    // The army's demands divide the pay rate by 2 in both cases; only the factor differs.
    GameState& s = sim.st();
    switch (d) {
        case 1: t == kArmy ? PayConcession(s, 2, 2) : TaxExemptionConcession(s); break;
        case 2: t == kArmy ? PayConcession(s, 3, 2) : HalvedTaxConcession(s); break;
        case 3: gold(s, -5000); break;
        case 4: gold(s, -1000); break;
        default: break;
    }
}

// ---- Trade amounts ----------------------------------------------------------------

int weight(int good) { return good == 0 ? 2 : 1; }

bool merchantServes(const GameState& s, int p) { return s.PersonEmployed[p] == 1; }

// The price event and the merchants in service change the amounts.
void adjustAmounts(GameState& s) {
    // Raises the good's amount by 12/10 when the price event names it, lowers it by 8/10 when it
    // names good + 100: 200 becomes 240 or 160.
    auto priceEvent = [&](int good, int32_t& amount) {
        // Gold has no price event: the event's good 0 means none.
        if (good < 1 || good > kGoodCount) return;
        if (s.RandomEventGood == good) scale(amount, 12, 10);
        if (s.RandomEventGood == good + 100) scale(amount, 8, 10);
    };
    priceEvent(s.TreatyReceiveGood, s.TreatyReceiveAmount);
    priceEvent(s.TreatyGiveGood, s.TreatyGiveAmount);
    // Each employed merchant raises what the realm receives of his good by 3/2 and lowers what it
    // gives by 2/3; the two spice merchants compound, so 100 received becomes 150 and then 225.
    constexpr std::array<std::pair<int, int>, 5> kTraders = {{{21, kFurs}, {22, kIron}, {42, kTrainOil}, {49, kSpice}, {50, kSpice}}};
    for (auto [p, good] : kTraders) {
        if (!merchantServes(s, p)) continue;
        if (s.TreatyReceiveGood == good) scale(s.TreatyReceiveAmount, 3, 2);
        if (s.TreatyGiveGood == good) scale(s.TreatyGiveAmount, 2, 3);
    }
}

// The amounts of a treaty the merchant or a negotiator proposes, from a
// base draw: the merchant's goods by their weight, the player's a little
// less than their worth. `unit` 10 for the treaties, 100 for the large
// single exchange.
void proposeAmounts(Sim& sim, int base, int unit, int bonus) {
    // With unit 10 the divisor is weight + 10, with unit 100 it is 10 × weight + 100, and the
    // quotient is truncated before multiplying by unit. Base 1000, unit 10, cereals received: 1000
    // / 11 = 90, so 900. If the draw a is 400 and the bonus 25, gold given is (900 + 25 − 100) /
    // 12 = 68, so 680, before the price event and merchants adjust both.
    GameState& s = sim.st();
    const int wR = weight(s.TreatyReceiveGood), wG = weight(s.TreatyGiveGood);
    const int scale10 = unit / 10;  // 1 or 10
    const int32_t r = base / (scale10 * wR + 10 * scale10) * unit;
    const int32_t a = sim.Random(r);
    s.TreatyReceiveAmount = r;
    s.TreatyGiveAmount = (r + bonus - a / 4) / (scale10 * wG + 10 * scale10) * unit;
    adjustAmounts(s);
}

// The trigger counter that StartNegotiation sets and NegotiationTick compares.
uint16_t& counterOf(GameState& s, int t) {
    if (t == kArmy) return s.ArmeeverhandlungTrigger;
    if (t == kPeople) return s.VolkverhandlungTrigger;
    return s.HandelverhandlungTrigger;
}

// ---- The talk step's parts ------------------------------------------------------------

void partnerTalks(Sim& sim, int t) {
    // Tones are tried in order; each whose dice pass may greet once (army and people only after
    // the trigger counter has passed kScriptOpens) and then fires every unfired stage whose limit
    // patience is below. Servile army talk with patience 12 fires stages 1 and 2 (12 < 25, 12 <
    // 15) in one tick, the later speech overwriting the earlier.
    GameState& s = sim.st();
    const TalkNumbers& k = kTalks[t];
    const bool clockAllows = !k.greetingNeedsClock || counterOf(s, t) > kScriptOpens;
    for (int which = 0; which < 5; ++which) {
        if (sim.Random(kSpeechDice[static_cast<size_t>(which)]) >= tone(s, t, which)) continue;
        // A partner who has taken his leave says no more.
        if (s.TalkEnding[t]) return;
        const bool harshTone = which == kAggression;
        if (!s.TalkGreeted[t] && clockAllows) {
            s.TalkGreeted[t] = 1;
            say(s, t, kTone, which * 8);
            if (harshTone) harsh(s, t);
        }
        const std::array<int, 4>& limits = which == kServility ? k.servilityLimits : kStageLimits;
        const int stages = kToneStages[static_cast<size_t>(which)];
        for (int st = 1; st <= stages; ++st) {
            if (s.TalkStage[t][st] || s.TalkPatience[t] >= limits[static_cast<size_t>(st - 1)]) continue;
            s.TalkStage[t][st] = 1;
            say(s, t, kTone, which * 8 + st);
            // The aggressive greeting and the first two aggressive stages count as harsh; the
            // harsh count later divides the arrest's penalty.
            if (harshTone && st <= 2) harsh(s, t);
            // Reaching a tone's last stage makes the partner leave in anger and stops this tick's
            // speech.
            if (st == stages) {
                penalty(sim, t);
                return;
            }
        }
    }
}

// A made offer is refused when Random(600) − willingness exceeds its appeal, so higher willingness
// or appeal favours acceptance. The refused flag is not cleared here except by the trade worth
// rule, so once set it also covers the offers weighed after it in the same tick.
void weighOffers(Sim& sim, int t) {
    GameState& s = sim.st();
    for (int k = 1; k <= kTalks[t].offers; ++k) {
        if (!s.TalkOfferMade[t][k]) continue;
        int64_t score = sim.Random(600) - int64_t{s.TalkWillingness[t]};
        if (t == kTrade) {
            const int64_t wR = weight(s.TreatyReceiveGood), wG = weight(s.TreatyGiveGood);
            const int64_t R = s.TreatyReceiveAmount, G = s.TreatyGiveAmount;
            // Worth is weight + 9 tenths of each amount: receiving 900 cereals and giving 750 gold
            // adds (900 − 825) / 10 = 7 to the score.
            if (k == 1)
                score += ((wR + 9) * R / 10 - (wG + 9) * G / 10) / 10;
            else
                score += ((wR + 9) * R / 10 - G - (wG + 9) / 10) / (k == 3 ? 100 : 10);
            if (score > s.TalkOfferAppeal[t][k]) s.TalkOfferRefused[t] = 1;
            // Twice the worth either way decides alone.
            if (2 * wR * R < wG * G) s.TalkOfferRefused[t] = 0;
            if (wR * R > 2 * wG * G) s.TalkOfferRefused[t] = 1;
        } else if (score > s.TalkOfferAppeal[t][k]) {
            s.TalkOfferRefused[t] = 1;
        }
        if (!s.TalkOfferRefused[t]) s.TalkOfferAccepted[t] = 1;
    }
}

// Every tone whose dice pass speaks a refusal, the later overwriting the earlier, and each clears
// the refused flag and takes all offers off the table.
void refusals(Sim& sim, int t) {
    GameState& s = sim.st();
    if (!s.TalkOfferRefused[t]) return;
    for (int which = 0; which < 5; ++which) {
        if (sim.Random(kSpeechDice[static_cast<size_t>(which)]) >= tone(s, t, which)) continue;
        say(s, t, kRefusal, which);
        s.TalkOfferRefused[t] = 0;
        for (int k = 1; k <= 6; ++k) s.TalkOfferMade[t][k] = 0;
        if (which == kAggression) harsh(s, t);
    }
}

// Only the first tone whose dice pass prompts; the prompt uses up the partner's expectation of an
// offer.
void prompts(Sim& sim, int t) {
    GameState& s = sim.st();
    if (!s.TalkExpectsOffer[t]) return;
    for (int which = 0; which < 5; ++which) {
        if (sim.Random(kPromptDice[static_cast<size_t>(which)]) >= tone(s, t, which)) continue;
        say(s, t, kPrompt, which);
        if (which == kAggression) harsh(s, t);
        s.TalkExpectsOffer[t] = 0;
        return;
    }
}

// The draws are chained, so demand 1 is the likeliest and demand 4 exists only for the army and
// the people.
void demands(Sim& sim, int t) {
    GameState& s = sim.st();
    if (!s.TalkExpectsOffer[t]) return;
    int d = 0;
    if (sim.Random(4) == 1)
        d = 1;
    else if (sim.Random(10) == 1)
        d = 2;
    else if (sim.Random(20) == 1)
        d = 3;
    else if (t != kTrade && sim.Random(10) == 1)
        d = 4;
    if (d == 0) return;
    // A trade demand is a proposed exchange: kind 2 is the small one, kind 1 the middle one, and
    // demand 3 the large single exchange on unit 100, which leaves the proposed kind as it was.
    if (t == kTrade) {
        DrawTradeGoods(sim);
        if (d == 1) {
            proposeAmounts(sim, sim.Random(1601) + 200, 10, 25);
            // Each employed silk merchant applies the 3/2 and 2/3 change again on top of
            // adjustAmounts.
            for (int p : {51, 52, 53}) {
                if (!merchantServes(s, p)) continue;
                if (s.TreatyReceiveGood == kSilk) scale(s.TreatyReceiveAmount, 3, 2);
                if (s.TreatyGiveGood == kSilk) scale(s.TreatyGiveAmount, 2, 3);
            }
            s.TalkProposedKind = 2;
        } else if (d == 2) {
            proposeAmounts(sim, sim.Random(8001) + 1000, 10, 50);
            s.TalkProposedKind = 1;
        } else {
            proposeAmounts(sim, sim.Random(50001) + 5000, 100, 250);
        }
        s.TalkProposalShown = 1;
    } else {
        // The demand is remembered in the realm-wide list that a granting reaction walks through.
        s.NegotiationOffers[d] = 1;
    }
    say(s, t, kDemand, d);
    s.TalkExpectsOffer[t] = 0;
    s.TalkPartnerDemanded[t] = 1;
}

// Only the army and the people vary the acceptance speech; speech 0 makes a tripled-pay concession
// divide the pay rate by 3.
void acceptance(Sim& sim, int t) {
    GameState& s = sim.st();
    if (!s.TalkOfferAccepted[t]) return;
    const int speech = sim.Random(2);
    say(s, t, kAccept, t == kTrade ? 0 : speech);
    // However many trade offers lie on the table, the goods change hands
    // once: the offers differ only in the treaty they make.
    bool exchange = false;
    for (int k = 1; k <= kTalks[t].offers; ++k) {
        if (!s.TalkOfferMade[t][k]) continue;
        if (t == kTrade) {
            if (k == 1 || k == 2) {
                // Trade offer 1 makes treaty kind 2 and offer 2 kind 1, each starting this year;
                // offer 3 is the single exchange with no treaty.
                s.TreatyKind = k == 1 ? 2 : 1;
                s.TreatyStartYear = s.Year;
            }
            exchange = true;
        } else {
            concede(sim, t, k, speech == 0 ? 3 : 2);
        }
        s.TalkOfferMade[t][k] = 0;
    }
    if (exchange) MakeTradeExchange(sim);
    // Each accepted talk raises the willingness of the next ones at their opening.
    AddSat(s.NegotiationConcessions, 1);
    s.TalkEnding[t] = 1;
    reward(sim, t);
    s.TalkOfferAccepted[t] = 0;
}

}  // namespace

// Trade outcome 1 is no deal; outcomes 2..4 draw goods and amounts with no bonus and exchange them
// at once, 2 and 3 also starting a treaty. For the army and the people outcomes 2..7 concede and
// reward, while 1 and anything above 7 penalise. It does not end the talk; delegation does.
void ApplyDelegatedOutcome(Sim& sim, int t, int outcome) {
    if (!isTalk(t)) return;
    GameState& s = sim.st();
    if (t == kTrade) {
        if (outcome == 1) return;
        DrawTradeGoods(sim);
        // Outcome 4 uses the large base but unit 10, unlike the partner's own large demand.
        const int base = outcome == 2 ? sim.Random(1601) + 200 : outcome == 3 ? sim.Random(8001) + 1000 : sim.Random(50001) + 5000;
        proposeAmounts(sim, base, 10, 0);
        s.TalkProposalShown = 1;
        if (outcome == 2 || outcome == 3) {
            s.TreatyKind = outcome == 2 ? 2 : 1;
            s.TreatyStartYear = s.Year;
        }
        MakeTradeExchange(sim);
        return;
    }
    switch (outcome) {
        case 2: concede(sim, t, 1, 2); break;
        case 3: t == kArmy ? PayConcession(s, 3, 2) : TaxExemptionConcession(s); break;
        case 4: gold(s, -5000); break;
        case 5: DismissAdministrators(s); break;
        case 6: AddSat(s.ClerkGuidanceBonus, -1000); break;
        case 7: gold(s, -1000); break;
        default: penalty(sim, t); return;
    }
    reward(sim, t);
}

namespace {

// TalkDelegated holds the box of the sent negotiator, which DelegatedOutcome reads. The outcome is
// drawn and applied on the first delegated tick only; the trade talk ends after the fourth tick,
// the others on the second.
void delegation(Sim& sim, int t) {
    GameState& s = sim.st();
    if (!s.TalkDelegated[t]) return;
    AddSat(s.TalkDelegationTicks[t], 1);
    const int ticks = s.TalkDelegationTicks[t];
    if (ticks == 1) {
        const int draw = t == kTrade ? sim.Random(4) + 1 : sim.Random(8) + 1;
        const int outcome = DelegatedOutcome(t, draw, s.TalkDelegated[t]);
        s.TalkOutcome[t] = static_cast<uint8_t>(outcome);
        say(s, t, kOutcome, outcome);
        ApplyDelegatedOutcome(sim, t, outcome);
    }
    if (t == kTrade ? ticks > 3 : ticks == 2) s.TalkEnding[t] = 1;
}

// Runs every tick after the other steps. Servility 150, aggression 80, reserve 60 in the army talk
// give willingness 1 − 1 − 0 − 1 = -1 a tick; aggression rises by 2 − F/20, so fear 40 or more
// stops its growth.
void drift(Sim& sim, int t) {
    GameState& s = sim.st();
    int32_t &W = s.TalkWillingness[t], &A = s.TalkAggression[t], &F = s.TalkFear[t], &C = s.TalkConcern[t],
            &S = s.TalkServility[t], &R = s.TalkReserve[t];
    add(W, S / 150 - A / kTalks[t].aggressionDrift - R / 150 - 1);
    add(A, -(F / 20) + 2);
    if (S > 150) add(A, S / 50);
    add(s.TalkPatience[t], W / 100 - 1);
    if (F > 150) add(W, F / 30);
    // A partner showing little of any tone grows concerned.
    if (int64_t{A} + F + S + 2 * int64_t{R} + C < 150) add(C, 10);
    if (R > 100) add(A, -1);
    const int type = s.TalkPartnerType[t];
    // Type 1 partners of the army and trade talks grow more aggressive by chance; type 2 people
    // leaders swing each tone by 10 − Random(21).
    if (type == 1 && t != kPeople) add(A, sim.Random(5));
    if (type == 2 && t == kPeople)
        for (int32_t* v : {&A, &F, &R, &S, &C}) add(*v, 10 - sim.Random(21));
}

// ---- The partners' tempers ------------------------------------------------------------

void drawArmyPartner(Sim& sim, GameState& s, int t, int type) {
    auto r = [&](int n) { return sim.Random(n); };
    std::array<int32_t, 6> v{};  // aggression, fear, concern, servility, reserve, willingness
    std::array<int, 6> ap{};
    switch (type) {
        case 1: v = {80 + r(60), r(30), r(60), r(30), r(90), 60 + r(41)}; ap[0] = r(64); ap[1] = ap[0] + r(64); ap[2] = r(13); ap[3] = r(41); ap[4] = r(26); ap[5] = r(50); break;
        case 2: v = {r(30), r(60), 50 + r(150), 50 + r(50), 50 + r(100), 100 + r(100)}; ap[0] = r(128); ap[1] = ap[0] + r(129); ap[2] = r(50); ap[3] = r(150); ap[4] = r(100); ap[5] = r(100); break;
        case 3: v = {50 + r(100), 50 + r(100), r(100), 50 + r(100), r(100), 100 + r(10)}; ap[0] = r(65); ap[1] = ap[0] + r(65); ap[2] = r(13); ap[3] = r(41); ap[4] = r(26); ap[5] = 200 + r(55); break;
        case 4: v = {r(50), 100 + r(150), r(50), 150 + r(100), r(50), 50 + r(150)}; ap = {r(50), 50, r(50), r(250), r(250), 100 + r(150)}; break;
        default: v = {r(50), r(30), 50 + r(100), r(30), 150 + r(100), 200 + r(55)}; ap = {r(255), 255, r(51), r(161), r(101), r(50)}; break;
    }
    s.TalkAggression[t] = v[0]; s.TalkFear[t] = v[1]; s.TalkConcern[t] = v[2];
    s.TalkServility[t] = v[3]; s.TalkReserve[t] = v[4]; s.TalkWillingness[t] = v[5];
    for (int k = 1; k <= 6; ++k) StoreSat(s.TalkOfferAppeal[t][k], ap[static_cast<size_t>(k - 1)]);
}

void drawPeoplePartner(Sim& sim, GameState& s, int t, int type) {
    auto r = [&](int n) { return sim.Random(n); };
    std::array<int32_t, 6> v{};
    std::array<int, 6> ap{};
    switch (type) {
        case 1: v = {50 + r(100), r(100), r(100), 50 + r(100), r(100), 50 + r(31)}; ap[0] = r(128); ap[1] = ap[0] + r(129); ap[2] = r(26); ap[3] = r(81); ap[4] = r(51); ap[5] = r(100); break;
        case 2: v = {r(100), 50 + r(100), r(50), 100 + r(100), r(50), 50 + r(81)}; ap[0] = r(128); ap[1] = ap[0] + r(129); ap[2] = r(26); ap[3] = r(81); ap[4] = r(51); ap[5] = r(200); break;
        case 3: v = {50 + r(100), 50 + r(100), r(50), 50 + r(100), 50 + r(100), 50 + r(31)}; ap[0] = r(65); ap[1] = ap[0] + r(65); ap[2] = r(13); ap[3] = r(41); ap[4] = r(26); ap[5] = r(50); break;
        case 4: v = {r(50), r(25), r(100), r(50), r(50), 50 + r(181)}; ap = {r(255), 255, r(51), r(161), r(101), r(200)}; break;
        default: v = {r(50), r(50), 50 + r(100), r(100), 50 + r(100), 50 + r(181)}; ap = {r(255), 255, r(51), r(161), r(101), r(50)}; break;
    }
    s.TalkAggression[t] = v[0]; s.TalkFear[t] = v[1]; s.TalkConcern[t] = v[2];
    s.TalkServility[t] = v[3]; s.TalkReserve[t] = v[4]; s.TalkWillingness[t] = v[5];
    for (int k = 1; k <= 6; ++k) StoreSat(s.TalkOfferAppeal[t][k], ap[static_cast<size_t>(k - 1)]);
}

// The merchant's tempers use the same type tables as the army's commander, but only the three
// trade offers get an appeal.
void drawMerchant(Sim& sim, GameState& s, int t, int type) {
    auto r = [&](int n) { return sim.Random(n); };
    std::array<int32_t, 6> v{};
    std::array<int, 3> ap{};
    switch (type) {
        case 1: v = {80 + r(60), r(30), r(60), r(30), r(90), 60 + r(41)}; ap = {r(100), r(175), 50 + r(200)}; break;
        case 2: v = {r(30), r(60), 50 + r(150), 50 + r(50), 50 + r(100), 100 + r(100)}; ap = {r(75), r(125), r(200)}; break;
        case 3: v = {50 + r(100), 50 + r(100), r(100), 50 + r(100), r(100), 100 + r(10)}; ap = {r(50), r(75), r(100)}; break;
        case 4: v = {r(50), 100 + r(150), r(50), 150 + r(100), r(50), 50 + r(150)}; ap = {r(75), r(125), r(200)}; break;
        default: v = {r(50), r(30), 50 + r(100), r(30), 150 + r(100), 200 + r(55)}; ap = {r(75), r(125), r(200)}; break;
    }
    s.TalkAggression[t] = v[0]; s.TalkFear[t] = v[1]; s.TalkConcern[t] = v[2];
    s.TalkServility[t] = v[3]; s.TalkReserve[t] = v[4]; s.TalkWillingness[t] = v[5];
    for (int k = 1; k <= 3; ++k) StoreSat(s.TalkOfferAppeal[t][k], ap[static_cast<size_t>(k - 1)]);
}

// Only one talk may run at a time.
bool anyTalkOpen(const Sim& sim) {
    return sim.shown(WindowId::armeeverhandlung) || sim.shown(WindowId::volkverhandlung) ||
           sim.shown(WindowId::handelverhandlung);
}

}  // namespace

// ---- The rules' interface ----------------------------------------------------------------

WindowId NegotiationWindow(int t) { return isTalk(t) ? kTalks[t].window : WindowId::None; }

// Refuses a non-talk number or any talk already on screen. The counter starts one short of the
// value at which NegotiationTick opens the talk: 0 against 1 for trade, kScriptOpens − 1 for the
// others.
bool StartNegotiation(Sim& sim, int t) {
    if (!isTalk(t) || anyTalkOpen(sim)) return false;
    counterOf(sim.st(), t) = t == kTrade ? 0 : kScriptOpens - 1;
    return true;
}

void OpenNegotiation(Sim& sim, int t) {
    if (!isTalk(t)) return;
    GameState& s = sim.st();
    s.TalkSelfNegotiates[t] = 0;
    s.TalkDelegated[t] = 0;
    s.TalkStylePageSet[t] = 0;
    s.TalkPartnerDemanded[t] = 0;
    s.TalkGreeted[t] = 0;
    s.TalkEnding[t] = 0;
    clearStages(s, t);
    // The demands list is shared by all talks, so each opening clears it.
    for (int d = 1; d <= 4; ++d) s.NegotiationOffers[d] = 0;
    s.TalkPatience[t] = kFullPatience;
    s.TalkCloseCountdown[t] = kTalks[t].closeCountdown;
    s.TalkDelegationTicks[t] = 0;
    s.TalkOutcome[t] = 0;
    s.TalkPage[t] = kIntroduction;
    s.TalkPartnerSpeech[t] = 0;
    s.TalkPlayerWords[t] = 0;
    s.TalkReactionCaptions[t] = 0;
    // The type picks the case of the temper tables; any value above 4 falls to their default case.
    const int type = sim.Random(5) + 1;
    s.TalkPartnerType[t] = static_cast<uint8_t>(type);
    if (t == kArmy) drawArmyPartner(sim, s, t, type);
    if (t == kPeople) drawPeoplePartner(sim, s, t, type);
    if (t == kTrade) {
        drawMerchant(sim, s, t, type);
        s.TalkProposedKind = 0;
        s.TalkProposalShown = 0;
        s.TalkOfferShown = 0;
        // The goods boxes open on the merchant's cereals for the realm's
        // gold, each bar at its first step, unless they hold an exchange
        // already: the last talk's choice, or the terms of the treaty in
        // force, which they must not change.
        if (s.TreatyKind == 0 && !termsNameAnExchange(s)) {
            // Cereals for gold, one step of each.
            s.TreatyReceiveGood = 1;
            s.TreatyGiveGood = 0;
            s.TreatyReceiveAmount = s.TreatyGiveAmount = kTreatyAmountStep;
            s.TalkEqualGoods = 0;
        }
    }
    // The earlier talks count, and fade.
    add(s.TalkWillingness[t], s.NegotiationConcessions);
    add(s.TalkFear[t], 2 * int64_t{s.NegotiationThreats});
    add(s.TalkAggression[t], s.NegotiationThreats);
    AddSat(s.NegotiationConcessions, -5);
    AddSat(s.NegotiationThreats, -5);
}

// Returns false only for a non-talk number. The steps run in a fixed order: offers are weighed
// before refusals clear them, and acceptance reads the flag weighing set in the same tick.
bool NegotiationTick(Sim& sim, int t) {
    if (!isTalk(t)) return false;
    GameState& s = sim.st();
    const uint16_t counter = counterOf(s, t);
    const uint16_t opens = t == kTrade ? 1 : kScriptOpens;
    if (counter == opens) OpenNegotiation(sim, t);
    // The introduction gives way to the negotiator page two ticks after opening for trade and
    // three for the others.
    if (counter == (t == kTrade ? 3 : kScriptOpens + 3) && s.TalkPage[t] == kIntroduction) s.TalkPage[t] = kNegotiator;

    // 1. The choice box.
    if (s.TalkPage[t] != kIntroduction) {
        // Until the player chooses to talk himself, every tick returns the box to the negotiator
        // page, delegated or not; the style page is set only once, so later pages are kept.
        if (!s.TalkSelfNegotiates[t])
            s.TalkPage[t] = kNegotiator;
        else if (!s.TalkStylePageSet[t]) {
            s.TalkPage[t] = kStyle;
            s.TalkStylePageSet[t] = 1;
        }
    }
    // 2. to 8. The partner.
    if (!s.TalkDelegated[t]) partnerTalks(sim, t);
    weighOffers(sim, t);
    refusals(sim, t);
    prompts(sim, t);
    demands(sim, t);
    acceptance(sim, t);
    // 9. A demand waits for the player's reaction.
    if (s.TalkPartnerDemanded[t]) s.TalkPage[t] = kReaction;
    // 10. The negotiator's talk.
    delegation(sim, t);
    // 12. The temper drifts.
    drift(sim, t);
    // 13. The end. The weapon parts are the smithies' business: a talk
    // neither freezes nor rounds them.
    if (s.TalkEnding[t]) {
        // The army's countdown of 4 hides its window on the fourth tick after the end; the others
        // close on the second.
        AddSat(s.TalkCloseCountdown[t], -1);
        if (s.TalkCloseCountdown[t] < 1) sim.hide(kTalks[t].window);
    }
    sim.refresh(kTalks[t].window);
    return true;
}

// Writes every state the panel needs each time: control visibility, list entries, caption groups
// keyed by partner type, page, speech and words, and the trade panels' texts.
void NegotiationView(const GameState& s, int t, EventView& view) {
    if (!isTalk(t)) return;
    const uint8_t page = s.TalkPage[t];
    const int type = s.TalkPartnerType[t];
    const bool intro = page == kIntroduction;
    const bool ending = s.TalkEnding[t] != 0;
    const bool delegatedOut = s.TalkDelegated[t] && s.TalkDelegationTicks[t] >= 1;
    // The choice box hides during the introduction, after the end, and once a delegated negotiator
    // has set out.
    const bool choiceBox = !intro && !ending && !delegatedOut;
    const bool offers = choiceBox && page >= kStyle && !s.TalkPartnerDemanded[t] && s.TalkSelfNegotiates[t];
    auto show = [&view](std::string control, bool on) { view.states.push_back({std::move(control), on ? 1 : 0, -1}); };
    auto choose = [&view](std::string control, int entry) { view.states.push_back({std::move(control), -1, entry}); };
    for (const auto& [control, on] : std::initializer_list<std::pair<const char*, bool>>{{"GroupBox2", intro},       {"GroupBox1", !intro},          {"Label6", !intro},
                    {"Label7", !intro},         {"Label14", !intro},            {"GroupBox15", choiceBox},
                    {"GroupBox5", offers},      {"GroupBox7", s.TalkPlayerWords[t] != 0}})
        show(control, on);
    // The informer level shown is capped at 3.
    const int level = s.InformerLevel > 3 ? 3 : s.InformerLevel;
    view.groups.push_back("type " + std::to_string(type) + " level " + std::to_string(level));
    view.groups.push_back("name " + std::to_string(type));
    if (page >= kNegotiator) {
        if (page == kOffering)
            view.groups.push_back("offering " + std::to_string(s.TalkReactionCaptions[t]));
        else
            view.groups.push_back("page " + std::to_string(page));
    }
    // The page of requests keeps the style page's captions.
    if (page == kOfferRequest) {
        // Inserted just before the page group pushed above, so the request page shows the style
        // captions and then its own.
        view.groups.insert(view.groups.end() - 1, "page 2");
    }
    const bool trade = t == kTrade;
    const std::string last = trade ? "RadioButton11" : "RadioButton13";
    // On the negotiator page a box shows only when someone serves on it, and its person's caption
    // group is added; on other pages all six boxes show.
    if (page == kNegotiator) {
        for (int box = 2; box <= 7; ++box) {
            const std::string name = box == 7 ? last : "RadioButton" + std::to_string(box);
            const int p = negotiatorOn(s, t, box);
            if (p) view.groups.push_back("person " + std::to_string(p));
            show(name, p != 0);
        }
    } else {
        for (int box = 2; box <= 7; ++box) show(box == 7 ? last : "RadioButton" + std::to_string(box), true);
    }
    static const char* const kTones[] = {"servility", "aggression", "concern", "fear", "reserve"};
    const int arg = s.TalkPartnerSpeechArg[t];
    switch (s.TalkPartnerSpeech[t]) {
        case kTone: {
            const int which = arg / 8 % 5, st = arg % 8;
            view.groups.push_back(st == 0 ? std::string("greeting ") + kTones[which]
                                          : "stage " + std::to_string(st) + " " + kTones[which]);
            break;
        }
        case kRefusal: view.groups.push_back(std::string("refusal ") + kTones[arg % 5]); break;
        case kPrompt: view.groups.push_back(std::string("prompt ") + kTones[arg % 5]); break;
        case kDemand: view.groups.push_back("demand " + std::to_string(arg)); break;
        case kAccept: view.groups.push_back("accept " + std::to_string(arg)); break;
        case kOutcome: view.groups.push_back("outcome " + std::to_string(arg)); break;
        // With no partner speech the six speech labels are emptied.
        default:
            for (int i = 8; i <= 13; ++i) view.texts.push_back({"Label" + std::to_string(i), ""});
            break;
    }
    static const char* const kPages[] = {"", "", "style", "request", "reaction", "offer"};
    if (s.TalkPlayerWords[t] >= kStyle && s.TalkPlayerWords[t] <= kOffering)
        view.groups.push_back(std::string("words ") + kPages[s.TalkPlayerWords[t]] + " " +
                              std::to_string(s.TalkPlayerWordsChoice[t]));
    if (trade) {
        auto name = [](int g) { return isTradeGood(g) ? std::string(kGoodNames[g]) : std::string(); };
        std::vector<std::string> german(std::begin(kGermanGoodNames), std::end(kGermanGoodNames));
        view.lists.push_back({"ComboBox1", german});
        view.lists.push_back({"ComboBox2", german});
        choose("ComboBox1", isTradeGood(s.TreatyReceiveGood) ? s.TreatyReceiveGood : -1);
        choose("ComboBox2", isTradeGood(s.TreatyGiveGood) ? s.TreatyGiveGood : -1);
        view.texts.push_back({"Label18", std::to_string(s.TreatyReceiveAmount)});
        view.texts.push_back({"Label19", std::to_string(s.TreatyGiveAmount)});
        // The bars stand where the amounts are (an amount the merchant
        // named between two steps, on the step below it): a loaded talk
        // shows its own, and the next move of a bar goes on from there.
        auto step = [](int32_t amount) { return static_cast<int>(Clamp(amount / kTreatyAmountStep, 1, kTreatyAmountSteps)); };
        choose("ScrollBar1", step(s.TreatyReceiveAmount));
        choose("ScrollBar2", step(s.TreatyGiveAmount));
        show("Label17", s.TalkEqualGoods != 0);
        show("ProposalPanel", s.TalkProposalShown != 0 && !intro);
        show("OfferPanel", s.TalkOfferShown != 0 && !intro);
        for (const char* l : {"Label23", "Label29"}) view.texts.push_back({l, name(s.TreatyReceiveGood)});
        for (const char* l : {"Label24", "Label30"}) view.texts.push_back({l, name(s.TreatyGiveGood)});
        for (const char* l : {"Label25", "Label31"}) view.texts.push_back({l, std::to_string(s.TreatyReceiveAmount)});
        for (const char* l : {"Label26", "Label36"}) view.texts.push_back({l, std::to_string(s.TreatyGiveAmount)});
    }
}

// ---- Consequences and tables ---------------------------------------------------------------

// A first concession sets the divisor to the factor and then multiplies it
// as every later one does: a first doubling leaves 4, a first tripling 9.
void PayConcession(GameState& s, int factor, int rateDivisor) {
    if (s.ArmyPayDivisor == 0) s.ArmyPayDivisor = static_cast<uint8_t>(factor);
    StoreSat(s.ArmyPayDivisor, int64_t{s.ArmyPayDivisor} * factor);
    s.ArmyPayRateBefore = s.SoldierPayRate;
    s.ArmyPayConcessionYear = s.Year;
    s.SoldierPayRate = static_cast<uint8_t>(s.SoldierPayRate / rateDivisor);
}

// The tax counterpart of a doubled pay concession: a first halving leaves divisor 4.
void HalvedTaxConcession(GameState& s) {
    if (s.TaxDivisor == 0) s.TaxDivisor = 2;
    StoreSat(s.TaxDivisor, int64_t{s.TaxDivisor} * 2);
    s.TaxRateBefore = s.TaxRate;
    s.TaxConcessionYear = s.Year;
    s.TaxRate = static_cast<uint8_t>(s.TaxRate / 2);
}

void TaxExemptionConcession(GameState& s) {
    s.TaxExemption = 1;
    s.TaxConcessionYear = s.Year;
    s.TaxRate = 0;
}

void DismissAdministrators(GameState& s) {
    for (int p : kAdministrators) {
        s.PersonEmployed[p] = 0;
        s.PersonFee[p] = 0;
        s.PersonState[p] = person_state::kGone;
    }
}

// A trade negotiator from box 2 turns the no-deal draw into the large exchange; for the army and
// people, boxes 2 and 3 turn draw 1 into outcome 6.
int DelegatedOutcome(int t, int draw, int box) {
    if (t == kTrade) return box == 2 && draw == 1 ? 4 : draw;
    // An orator or a lady turns the failed talk of draw 1 into blaming the clerks.
    if ((box == 2 || box == 3) && draw == 1) return 6;
    return draw;
}

// Draws above kGoodCount become gold, which makes gold likelier than any other good. Equal goods
// move the give side up one, wrapping from kGoodCount to gold: 5 and 5 become 5 and 6.
void DrawTradeGoods(Sim& sim) {
    GameState& s = sim.st();
    int r = sim.Random(24), g = sim.Random(24);
    if (r > kGoodCount) r = 0;
    if (g > kGoodCount) g = 0;
    if (r == g) g = g == kGoodCount ? 0 : g + 1;
    s.TreatyReceiveGood = static_cast<uint8_t>(r);
    s.TreatyGiveGood = static_cast<uint8_t>(g);
}

// The trade event window is hidden even when no exchange is made. Gold goes to the nation's
// treasury, other goods to their stock.
void MakeTradeExchange(Sim& sim) {
    GameState& s = sim.st();
    const int give = s.TreatyGiveGood, receive = s.TreatyReceiveGood;
    sim.hide(WindowId::handelevent);
    // Both sides name a good, and not the same: nobody gives for nothing.
    if (!isTradeGood(give) || !isTradeGood(receive) || give == receive) return;
    auto account = [&](int good, int64_t amount) {
        if (good == 0)
            gold(s, amount);
        else
            AddSat(StockOf(s, good), amount);
    };
    account(give, -int64_t{s.TreatyGiveAmount});
    account(receive, s.TreatyReceiveAmount);
}

// ---- The player's decisions -----------------------------------------------------------------

namespace {

// Reads visibility from the game state, so the const Check functions can use it.
bool talkShown(const GameState& s, int t) {
    const int i = windowIndex(NegotiationWindow(t));
    return isWindow(i) && s.WindowVisible[i] != 0;
}

Refusal checkOpen(const GameState& s, int t) {
    if (!talkShown(s, t)) return {"the talk is not open"};
    if (s.TalkEnding[t]) return {"the talk is over"};
    return {};
}

// True when some offer has not yet been made this talk.
bool anyOfferOpen(const GameState& s, int t) {
    for (int k = 1; k <= kTalks[t].offers; ++k)
        if (!s.TalkOfferMade[t][k]) return true;
    return false;
}

// The opening words: the same seven styles in the three talks.
void styleChanges(Sim& sim, int t, int c) {
    GameState& s = sim.st();
    int32_t &A = s.TalkAggression[t], &F = s.TalkFear[t], &C = s.TalkConcern[t], &S = s.TalkServility[t],
            &R = s.TalkReserve[t];
    switch (c) {
        case 1: add(A, -10); scale(F, 6, 5); add(S, 3); add(R, -3); break;
        case 2: add(A, -5); scale(F, 10, 11); add(C, 3); break;
        case 3:
            add(S, -3); add(C, 3);
            if (sim.Random(s.TalkAnswerCount[t]) == 0) add(s.TalkWillingness[t], -1);
            break;
        case 4: add(A, 5); scale(F, 11, 10); add(R, 3); break;
        case 5: add(A, 7); scale(F, 8, 7); add(C, -3); threaten(s, t, 1); break;
        case 6: add(A, 10); scale(F, 6, 5); add(C, -3); threaten(s, t, 2); break;
        default: break;
    }
}

// Effects shrink with the answer count: 7/1, 7/2 = 3, 7/3 = 2, and from the eighth answer on -7/n
// is 0. Choice 3 returns before counting, so it does not dilute later answers.
void requestAnswer(Sim& sim, int t, int c) {
    GameState& s = sim.st();
    int32_t &A = s.TalkAggression[t], &F = s.TalkFear[t], &C = s.TalkConcern[t], &S = s.TalkServility[t],
            &R = s.TalkReserve[t];
    answered(s, t);
    words(s, t, kOfferRequest, c);
    // Leaves the page where it is; the ending flag closes the talk.
    if (c == 7) {
        // "Let me alone": the army's commander leaves in anger, the
        // people's leader and the merchant simply go.
        s.TalkExpectsOffer[t] = 0;
        if (t == kArmy) penalty(sim, t);
        s.TalkEnding[t] = 1;
        return;
    }
    s.TalkExpectsOffer[t] = 1;
    if (c == 3) {
        add(R, 3); add(S, -3); add(C, 3);
        if (sim.Random(s.TalkAnswerCount[t]) == 0) add(s.TalkWillingness[t], -1);
        return;
    }
    const int n = nextAnswer(s, t);
    switch (c) {
        case 1: add(A, -7 / n); add(F, -7 / n); add(S, 5 / n); break;
        case 2: add(A, -5 / n); add(F, -5 / n); add(C, 5 / n); add(S, 5 / n); break;
        case 4: add(A, 5 / n); add(F, 5 / n); add(R, 5 / n); break;
        case 5: add(A, 8 / n); add(F, 8 / n); add(C, -5 / n); threaten(s, t, 2 / n); break;
        case 6: add(A, 10 / n); add(F, 10 / n); add(C, -5 / n); threaten(s, t, 4 / n); break;
        default: break;
    }
}

// Choices 1..4 put the demand off and turn to the offer page with their captions; 5 grants the
// demands; 6 refuses harshly; any other choice ends the trade talk or makes the partner leave in
// anger.
void reaction(Sim& sim, int t, int c) {
    GameState& s = sim.st();
    int32_t &A = s.TalkAggression[t], &F = s.TalkFear[t], &C = s.TalkConcern[t], &S = s.TalkServility[t],
            &R = s.TalkReserve[t];
    answered(s, t);
    words(s, t, kReaction, c);
    auto clearDemands = [&] {
        s.TalkPartnerDemanded[t] = 0;
        for (int d = 1; d <= 4; ++d) s.NegotiationOffers[d] = 0;
    };
    switch (c) {
        case 1: add(A, -5); add(F, -5); add(C, 3); add(S, 3); add(R, -3); break;
        case 2: add(A, 5); scale(F, 11, 10); add(C, -3); add(R, 3); break;
        case 3: add(A, 7); scale(F, 8, 7); add(C, -3); threaten(s, t, 1); break;
        case 4: add(A, -5); add(S, 3); add(C, 3); add(R, -3); break;
        case 5:
            AddSat(s.NegotiationConcessions, 1);
            s.TalkEnding[t] = 1;
            // Accepting a trade proposal exchanges the goods; proposal kind 1 also starts a treaty
            // this year, kind 2 only sets the treaty kind.
            if (t == kTrade) {
                MakeTradeExchange(sim);
                if (s.TalkProposedKind == 1 || s.TalkProposedKind == 2) s.TreatyKind = s.TalkProposedKind;
                if (s.TalkProposedKind == 1) s.TreatyStartYear = s.Year;
            } else {
                reward(sim, t);
                for (int d = 1; d <= 4; ++d)
                    if (s.NegotiationOffers[d]) grantDemand(sim, t, d);
            }
            clearDemands();
            return;
        case 6:
            clearDemands();
            s.TalkExpectsOffer[t] = 1;
            add(A, 10); scale(F, 6, 5); add(R, 3); threaten(s, t, 2);
            if (t == kTrade) {
                s.TalkPage[t] = kOffering;
                s.TalkReactionCaptions[t] = 6;
            }
            return;
        default:
            if (t == kTrade)
                s.TalkEnding[t] = 1;
            else
                penalty(sim, t);
            return;
    }
    // The refusals and the putting off: the partner waits for an offer.
    s.TalkExpectsOffer[t] = 1;
    clearDemands();
    s.TalkPage[t] = kOffering;
    s.TalkReactionCaptions[t] = static_cast<uint8_t>(c);
}

}  // namespace

// Choice 1 on the negotiator page means talking oneself; any other choice is a box that must have
// a serving person, and none is taken while a negotiator is already out.
Refusal CheckNegotiationChoice(const GameState& s, int, const cmd::NegotiationChoice& c) {
    if (Refusal r = checkOpen(s, c.Talk)) return r;
    switch (s.TalkPage[c.Talk]) {
        case kNegotiator:
            if (c.Choice != 1 && negotiatorOn(s, c.Talk, c.Choice) == 0) return {"nobody to send"};
            if (s.TalkDelegated[c.Talk]) return {"a negotiator is on his way"};
            return {};
        case kStyle:
        case kOfferRequest: return {};
        case kReaction:
            if (c.Choice == 5 && !s.TalkPartnerDemanded[c.Talk]) return {"nothing is demanded"};
            return {};
        default: return {"the box asks for nothing"};
    }
}

// A style click both applies the style and, unless a demand waits, answers the request page with
// the same choice.
int ApplyNegotiationChoice(Sim& sim, int, const cmd::NegotiationChoice& c) {
    GameState& s = sim.st();
    const int t = c.Talk;
    switch (s.TalkPage[t]) {
        case kNegotiator:
            s.TalkSelfNegotiates[t] = c.Choice == 1;
            // The chosen box is stored as the delegation flag; delegation reads it as the box.
            if (c.Choice != 1) s.TalkDelegated[t] = c.Choice;
            break;
        case kStyle:
            s.TalkPatience[t] = kFullPatience;
            if (anyOfferOpen(s, t)) s.TalkExpectsOffer[t] = 1;
            words(s, t, kStyle, c.Choice);
            if (c.Choice == 7) {
                s.TalkExpectsOffer[t] = 0;
                t == kTrade ? void(s.TalkEnding[t] = 1) : penalty(sim, t);
                break;
            }
            styleChanges(sim, t, c.Choice);
            if (s.TalkPartnerDemanded[t]) break;
            // The box now asks for an offer, and the same click answers it.
            s.TalkPage[t] = kOfferRequest;
            requestAnswer(sim, t, c.Choice);
            break;
        case kOfferRequest: requestAnswer(sim, t, c.Choice); break;
        case kReaction: reaction(sim, t, c.Choice); break;
        default: break;
    }
    sim.refresh(NegotiationWindow(t));
    return 0;
}

// The arrest is the number after the last offer: 7 for army and people, 4 for trade. Trade offers
// other than the arrest need two different goods and both amounts.
Refusal CheckNegotiationOffer(const GameState& s, int, const cmd::NegotiationOffer& c) {
    if (Refusal r = checkOpen(s, c.Talk)) return r;
    const int t = c.Talk;
    if (!s.TalkSelfNegotiates[t] || s.TalkPage[t] < kStyle || s.TalkPartnerDemanded[t])
        return {"no offer is asked for", offer_refusal::kNotAsked};
    const int arrest = kTalks[t].offers + 1;
    if (t == kTrade && c.Offer > arrest) return {"no such offer"};
    if (t == kTrade && c.Offer < arrest && !termsNameAnExchange(s)) {
        const int r = s.TreatyReceiveGood, g = s.TreatyGiveGood;
        if (!isTradeGood(r) || !isTradeGood(g) || r == g) return {"two different goods are needed", offer_refusal::kGoods};
        return {"no amounts", offer_refusal::kAmounts};
    }
    return {};
}

// Arresting ends the trade talk; army and people take the penalty divided by harsh count + 1, so
// two harsh moves give -333, and the arrest records 10 threats for later talks.
int ApplyNegotiationOffer(Sim& sim, int, const cmd::NegotiationOffer& c) {
    GameState& s = sim.st();
    const int t = c.Talk;
    int32_t &A = s.TalkAggression[t], &F = s.TalkFear[t], &W = s.TalkWillingness[t];
    const int n = nextAnswer(s, t);
    const int arrest = kTalks[t].offers + 1;
    words(s, t, kOffering, c.Offer);
    if (c.Offer == arrest) {
        if (t == kTrade) {
            add(A, 2); add(F, -4 / n); add(W, -(n / 3));
            s.TalkEnding[t] = 1;
        } else {
            penalty(sim, t, s.TalkHarshCount[t] + 1);
            threaten(s, t, 10);
        }
    } else {
        s.TalkOfferMade[t][c.Offer] = 1;
        if (t == kTrade) s.TalkOfferShown = 1;
        const bool army = t == kArmy, people = t == kPeople;
        switch (c.Offer) {
            case 1: add(A, -((people ? 3 : 2) / n)); add(F, -6 / n); break;
            case 2: add(A, -((people ? 6 : 4) / n)); add(F, -10 / n); break;
            case 3: add(A, 4); add(F, -2 / n); break;
            case 4:
            case 5: add(A, 2); add(F, -4 / n); break;
            default: add(F, -6 / n); break;
        }
        // The commander and the merchant grow less willing with every offer.
        if (army || t == kTrade) add(W, -(n / 3));
    }
    answered(s, t);
    sim.refresh(NegotiationWindow(t));
    return 0;
}

Refusal CheckChooseTreatyGood(const GameState& s, int, const cmd::ChooseTreatyGood&) {
    if (!talkShown(s, kTrade)) return {"no trade talk"};
    return {};
}

// Item 0 clears the side, item i picks good i − 1. Picking the good the other side holds clears
// this side instead and raises the equal-goods flag shown in Label17.
int ApplyChooseTreatyGood(Sim& sim, int, const cmd::ChooseTreatyGood& c) {
    GameState& s = sim.st();
    uint8_t& mine = c.Side == 1 ? s.TreatyReceiveGood : s.TreatyGiveGood;
    const uint8_t other = c.Side == 1 ? s.TreatyGiveGood : s.TreatyReceiveGood;
    s.TalkEqualGoods = 0;
    mine = c.Item == 0 ? kNoTreatyGood : static_cast<uint8_t>(c.Item - 1);
    if (mine != kNoTreatyGood && mine == other) {
        mine = kNoTreatyGood;
        s.TalkEqualGoods = 1;
    }
    sim.refresh(WindowId::handelverhandlung);
    return 0;
}

Refusal CheckSetTreatyAmount(const GameState& s, int, const cmd::SetTreatyAmount&) {
    if (!talkShown(s, kTrade)) return {"no trade talk"};
    return {};
}

// The amount is the bar step count times the step size, the same scale the view divides back.
int ApplySetTreatyAmount(Sim& sim, int, const cmd::SetTreatyAmount& c) {
    GameState& s = sim.st();
    (c.Side == 1 ? s.TreatyReceiveAmount : s.TreatyGiveAmount) = int32_t{c.Steps} * kTreatyAmountStep;
    sim.refresh(WindowId::handelverhandlung);
    return 0;
}

}  // namespace kalvor
