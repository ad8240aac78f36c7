// The three negotiations: with a rebellious army's commander, with a
// leader of the rebellious people and with a foreign merchant. One engine
// runs them all on their windows' ticks: the partner is drawn with a
// hidden temper, speaks by his tones, grows impatient while the player is
// silent, weighs offers, makes demands of his own and leaves or agrees;
// the concessions (pay, taxes, gold, officials, a trade treaty) take
// effect at once. Each talk keeps its own column of the talk table
// (state/event_state.h).
#pragma once

#include <cstdint>

#include "state/window_list.h"

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

namespace talk {
inline constexpr int kArmy = 1;
inline constexpr int kPeople = 2;
inline constexpr int kTrade = 3;

// The pages of the choice box (TalkPage).
inline constexpr uint8_t kIntroduction = 0;
inline constexpr uint8_t kNegotiator = 1;
inline constexpr uint8_t kStyle = 2;
inline constexpr uint8_t kOfferRequest = 3;
inline constexpr uint8_t kReaction = 4;
inline constexpr uint8_t kOffering = 5;  // the box asks for nothing: the talk goes on through offers

// The partner's speeches (TalkPartnerSpeech).
inline constexpr uint8_t kTone = 1;      // arg: tone × 8 + stage (0 the greeting)
inline constexpr uint8_t kRefusal = 2;   // arg: tone
inline constexpr uint8_t kPrompt = 3;    // arg: tone
inline constexpr uint8_t kDemand = 4;    // arg: the demand
inline constexpr uint8_t kAccept = 5;    // arg: the speech
inline constexpr uint8_t kOutcome = 6;   // arg: the delegated outcome

// The tones, in the order of the dice.
inline constexpr int kServility = 0, kAggression = 1, kConcern = 2, kFear = 3, kReserve = 4;
}  // namespace talk

// Why an offer is refused (the refusal's code; the talk's window tells
// the player): the partner asks for none yet, the trade's goods are not
// two different ones, or an amount is missing.
namespace offer_refusal {
inline constexpr int kNotAsked = 1, kGoods = 2, kAmounts = 3;
}

// The goods of the trade talk's bars: so many a step.
inline constexpr int kTreatyAmountStep = 500;
inline constexpr int kTreatyAmountSteps = 1000;  // the bars' last step
// A goods box of the trade talk left empty (the same good chosen on both
// sides clears the box just changed): past the goods, 0 gold .. 18.
inline constexpr uint8_t kNoTreatyGood = 19;

inline bool isTalk(int t) { return t >= talk::kArmy && t <= talk::kTrade; }
WindowId NegotiationWindow(int talk);

// Raises talk 1..3 as the unrest answers and the merchant's arrival do:
// nothing (false) while any of the three negotiation windows is open;
// otherwise its counter is armed and the window opens on its clock.
bool StartNegotiation(Sim& sim, int talk);

// The opening on the tick that opens the window: the partner and his
// temper are drawn and the earlier talks count.
void OpenNegotiation(Sim& sim, int talk);
// One tick of the talk while its window is shown (opening and page turn
// included); true.
bool NegotiationTick(Sim& sim, int talk);
// What the window shows.
void NegotiationView(const GameState& s, int talk, EventView& view);

// The consequences, for the tables and their tests.
void PayConcession(GameState& s, int factor, int rateDivisor);  // factor 2 doubled, 3 tripled
void HalvedTaxConcession(GameState& s);
void TaxExemptionConcession(GameState& s);
void DismissAdministrators(GameState& s);
// The delegated outcome of army and people (1..8) for a draw 1..8 and the
// negotiator's box 2..7; of trade (1..4) for a draw 1..4.
int DelegatedOutcome(int talk, int draw, int negotiatorBox);
// What a delegated outcome does (trade: draws the treaty's goods and
// amounts and makes the first exchange).
void ApplyDelegatedOutcome(Sim& sim, int talk, int outcome);
// The trade panel's goods: two random goods, never equal, never outside
// 0..18; and one exchange of the treaty terms.
void DrawTradeGoods(Sim& sim);
void MakeTradeExchange(Sim& sim);

template <int Talk>
bool NegotiationTickOf(Sim& sim) {
    return NegotiationTick(sim, Talk);
}
template <int Talk>
void NegotiationViewOf(const GameState& s, EventView& view) {
    NegotiationView(s, Talk, view);
}

}  // namespace kalvor
