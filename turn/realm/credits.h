// The realm's credits: once a year its creditworthiness is rated, the three
// credit slots are offered, set up or called in, and the credit risk is
// updated from unpaid repayments and from debts; the credits window lets
// the player take an offer. Credits are each machine's own affair: nothing
// here goes to the other players.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

inline constexpr int kCreditSlots = 3;

namespace creditstate {
inline constexpr uint8_t kTaken = 0;    // taken, to be set up at the next yearly step
inline constexpr uint8_t kRunning = 1;  // running: the amount is the total to repay
inline constexpr uint8_t kFree = 2;     // free: holds this year's offer, or none at amount 0
}  // namespace creditstate

// The fields of credit slot k (1..3), which the state keeps as separate
// values.
struct CreditSlot {
    uint8_t& state;
    int32_t& amount;
    uint8_t& years;
    uint8_t& rate;
    uint8_t& lender;
    uint8_t& dueYear;
};
CreditSlot CreditSlotOf(GameState& st, int k);

// The values of credit slot k (1..3), to read.
struct CreditSlotValues {
    uint8_t state;
    int32_t amount;
    uint8_t years;
    uint8_t rate;
    uint8_t lender;
    uint8_t dueYear;
};
CreditSlotValues CreditSlotOf(const GameState& st, int k);

// `amount` compounded once per year for `years` years at `rate` per cent,
// each year truncated; held inside 32 bits instead of wrapping.
int32_t CompoundCredit(int64_t amount, int rate, int years);

// The yearly rating of `nation`'s creditworthiness (a player's nation).
int32_t RateCreditworthiness(const GameState& st, int nation);

// The yearly credits phase of the local realm `nation`: rating, offers,
// set-up of taken slots, repayments due this year, credit risk.
void YearlyCredits(Sim& sim, int nation);

// ---- The player's decisions ---------------------------------------------------

// Player `player` takes the offer of credit slot `slot` (1..3): the gold is
// paid out at once, the slot runs and its amount becomes the compounded
// debt, due in the slot's term. Refused (false, nothing changed) unless the
// player is the one at this machine and the slot is free with an amount
// above 0; CreditOfferRefusal says why (nullptr: it is taken).
const char* CreditOfferRefusal(const GameState& st, int player, int slot);
bool AcceptCreditOffer(Sim& sim, int player, int slot);

}  // namespace kalvor
