#include "turn/realm/credits.h"

#include <algorithm>

#include "core/sim.h"
#include "turn/realm/goods.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
// The credit expert halves the rating a lender asks for.
constexpr int kCreditExpert = 67;
constexpr int kMaxTerm = 30;
constexpr int kLenders = 25;


// A new offer in free slot k for rating W, or none below the lenders'
// threshold. The draws come in the order amount, term, rate, lender.
void drawOffer(Sim& sim, CreditSlot c, int k, int64_t W, int E) {
    if (W > 4999 / (E + 1)) {
        const int64_t factor = sim.Random(5) + 8;
        // The expert doubles the first slot's sum and takes 5 gold off the
        // others'.
        const int64_t amount = k == 1 ? factor * W / (10 - 5 * E) : factor * W / 10 - 5 * E;
        StoreSat(c.amount, amount);
        const int64_t term = (W + 1) / (3000 + sim.Random(4001)) + 15 - 8 * E;
        c.years = static_cast<uint8_t>(std::min<int64_t>(term, kMaxTerm));
        const int64_t rate = (int64_t{sim.Random(20001)} + 1) / (W / 2 + 1) + 3 - 3 * E;
        StoreSat(c.rate, rate);
        c.lender = static_cast<uint8_t>(std::min(sim.Random(30) + 1, kLenders));
    } else {
        // Nobody lends this year; the last lender's name stays.
        c.amount = 0;
        c.years = 0;
        c.rate = 0;
    }
}
}  // namespace

CreditSlot CreditSlotOf(GameState& s, int k) {
    switch (k) {
        case 1: return {s.Credit1State, s.CreditAmount1, s.CreditYears1, s.CreditRate1, s.CreditLender1, s.CreditDueYear1};
        case 2: return {s.Credit2State, s.CreditAmount2, s.CreditYears2, s.CreditRate2, s.CreditLender2, s.CreditDueYear2};
        default:
            return {s.Credit3State, s.CreditAmount3, s.CreditYears3, s.CreditRate3, s.CreditLender3, s.CreditDueYear3};
    }
}

CreditSlotValues CreditSlotOf(const GameState& s, int k) {
    switch (k) {
        case 1: return {s.Credit1State, s.CreditAmount1, s.CreditYears1, s.CreditRate1, s.CreditLender1, s.CreditDueYear1};
        case 2: return {s.Credit2State, s.CreditAmount2, s.CreditYears2, s.CreditRate2, s.CreditLender2, s.CreditDueYear2};
        default:
            return {s.Credit3State, s.CreditAmount3, s.CreditYears3, s.CreditRate3, s.CreditLender3, s.CreditDueYear3};
    }
}

int32_t CompoundCredit(int64_t amount, int rate, int years) {
    // Once the sum has reached the 32-bit limit it stays there.
    int64_t a = Saturate<int32_t>(amount);
    for (int y = 0; y < years; ++y) a = Saturate<int32_t>(a * (100 + rate) / 100);
    return static_cast<int32_t>(a);
}

int32_t RateCreditworthiness(const GameState& s, int nation) {
    const int64_t G = s.NationGold[nation];
    const int64_t earnings = s.TaxEarningsGold;
    return Saturate<int32_t>(G / 10 + int64_t{s.StockTotal} / 20 +
                             earnings * s.GoodsShare / (int64_t{s.CreditRisk} * 10 + 200) + earnings);
}

void YearlyCredits(Sim& sim, int nation) {
    GameState& s = sim.st();
    if (!IsPlayerNation(nation)) return;
    const int player = nation - kComputerNationCount;
    const int E = employed(s, kCreditExpert) ? 1 : 0;
    int32_t& gold = s.NationGold[nation];

    const int32_t W = RateCreditworthiness(s, nation);
    s.Creditworthiness[player] = W;

    for (int k = 1; k <= kCreditSlots; ++k) {
        CreditSlot c = CreditSlotOf(s, k);
        if (c.state == creditstate::kFree) drawOffer(sim, c, k, W, E);
    }

    // Slots taken but not set up (only a loaded game holds them): booked
    // without paying out, which the taking itself did.
    for (int k = 1; k <= kCreditSlots; ++k) {
        CreditSlot c = CreditSlotOf(s, k);
        if (c.state != creditstate::kTaken) continue;
        c.dueYear = static_cast<uint8_t>(s.Year + c.years);
        c.amount = CompoundCredit(c.amount, c.rate, c.years);
        c.state = creditstate::kRunning;
    }

    // Repayments due this year, in slot order, even into debt.
    for (int k = 1; k <= kCreditSlots; ++k) {
        CreditSlot c = CreditSlotOf(s, k);
        if (c.state != creditstate::kRunning || c.dueYear != s.Year) continue;
        if (gold < c.amount) AddSat(s.CreditRisk, 10);
        AddSat(gold, -int64_t{c.amount});
        c.state = creditstate::kFree;
    }

    // Debts in gold and in goods raise the risk; the byte stops at its top.
    if (gold < 0) AddSat(s.CreditRisk, -(int64_t{gold} / 10000));
    for (int g = 1; g <= kGoodCount; ++g) {
        const int32_t stock = StockOf(s, g);
        if (stock < 0) AddSat(s.CreditRisk, -(int64_t{stock} / 10000));
    }
    s.CreditRisk = static_cast<uint8_t>(s.CreditRisk * 19 / 20);
}

const char* CreditOfferRefusal(const GameState& s, int player, int slot) {
    if (player < 1 || player > kPlayerCount || player != s.LocalPlayer) return "the credits are this machine's player's";
    if (slot < 1 || slot > kCreditSlots) return "no such credit slot";
    const CreditSlotValues c = CreditSlotOf(s, slot);
    if (c.state != creditstate::kFree || c.amount <= 0) return "no offer stands in that slot";
    return nullptr;
}

bool AcceptCreditOffer(Sim& sim, int player, int slot) {
    GameState& s = sim.st();
    if (CreditOfferRefusal(s, player, slot)) return false;
    CreditSlot c = CreditSlotOf(s, slot);
    c.state = creditstate::kRunning;
    c.dueYear = static_cast<uint8_t>(s.Year + c.years);
    AddSat(s.NationGold[playerNation(player)], c.amount);
    c.amount = CompoundCredit(c.amount, c.rate, c.years);
    return true;
}

}  // namespace kalvor
