/*
 * Checks and applies the commands of the money, administration and options windows, and works out
 * the bounds those checks use. Each check returns an empty Refusal or one with a reason; each
 * apply writes the value into the game state and returns 0. A tax-rate apply recounts the expected
 * earnings through sumIf, but only when the changed rate belongs to the mode now in force. A clerk
 * apply recounts the head count before the wage bill. Every tax table used is that of this
 * machine's nation.
 */
#include "turn/realm/turn_commands.h"

#include "core/command_list.h"
#include "core/sim.h"
#include "state/net_role.h"
#include "turn/realm/economy.h"
#include "state/guarded.h"
#include "state/local_player.h"

namespace kalvor {

namespace {
// Each row holds the count field, the bar's step and the subjects per step at 2,500 motivation.
// Tax collectors, for example, move in steps of 100 with one step per 30,000 subjects; the leading
// clerks move by 10; the agents' 0 picks their own formula.
constexpr std::array<ClerkKind, kClerkKinds> kClerks{{
    {&ClerkTable::TaxCollectors, 100, 30000},
    {&ClerkTable::SecurityClerks, 100, 50000},
    {&ClerkTable::LeadingClerks, 10, 50000},
    {&ClerkTable::Teachers, 100, 100000},
    {&ClerkTable::Clergymen, 100, 100000},
    {&ClerkTable::Diplomats, 100, 100000},
    {&ClerkTable::Agents, 100, 0},
    {&ClerkTable::Informants, 100, 100000},
    {&ClerkTable::Physicians, 100, 100000},
    {&ClerkTable::Masons, 100, 100000},
}};

// The tax rates work on the realm's own tables: the nation of the player
// who issues, which is this machine's (a tax command travels in no message).
int nationOf(const GameState& s, int) { return LocalNation(s); }

// False when this machine has no nation (0), when r is no region, or when another nation owns r.
bool ownRegion(const GameState& s, int player, int r) {
    const int n = nationOf(s, player);
    return n != 0 && isRegion(r) && s.RegionOwner[r] == n;
}

// The money window's expected earnings follow every change of a rate.
void sumIf(Sim& sim, int player, bool regional) {
    // Recounts only when the changed rate belongs to the mode in force: a national rate set while
    // regional rates run leaves the earnings alone. ApplySetRegionalRates passes c.On == 1, so a
    // switch always recounts under the mode just chosen.
    if ((sim.st().RegionalRates == 1) == regional) {
        if (regional)
            SumRegionalTaxes(sim, nationOf(sim.st(), player));
        else
            SumNationalTaxes(sim, nationOf(sim.st(), player));
    }
}

// Reads ClerkTotal, so callers must store the new head count first.
void updateClerkCost(GameState& s) {
    StoreSat(s.ClerkCost, ClerkWageBill(s.ClerkTotal, LeadingClerksCount(s), s.ClerkPayRate));
}
}  // namespace

// Later rules override earlier ones. A running concession with TaxRateBefore 40 and TaxDivisor 2
// gives a ceiling of 20, and an exemption gives 0 whatever else holds.
int TaxCeiling(const GameState& s) {
    int ceiling = s.MaxTaxRate;
    if (s.TaxDivisor > 0) ceiling = s.TaxRateBefore / s.TaxDivisor;
    if (s.TaxExemption == 1) ceiling = 0;
    return ceiling;
}

const std::array<ClerkKind, kClerkKinds>& ClerkKinds() { return kClerks; }

int ClerkStepsMaximum(const GameState& s, int kind) {
    if (kind < 1 || kind > kClerkKinds) return 0;
    const ClerkKind& k = kClerks[static_cast<size_t>(kind - 1)];
    const int n = LocalNation(s);
    const int64_t S = n ? s.NationSubjects[n] : 0;
    const int64_t M = s.ClerkMotivation;
    int64_t max;
    // Worked case for the ordinary kinds: 2,000,000 subjects at 100,000 per step and motivation
    // 5,000 give 20 × (5,000 / 2,500) = 40 steps. A motivation below 2,500 gives 0 steps through
    // integer division.
    if (k.subjectsPerStep == 0) {
        // The more the agents are watched for, the fewer can be sent.
        const int64_t alert = n ? s.NationAgentAlert[n] : 1;
        // Worked case: 1,200,000 subjects, alert 2 and motivation 5,000 give 600,000 × 5 / 60,000
        // = 50 steps. An alert below 1 counts as 1, and with no nation both S and the result are
        // 0.
        max = DivOr(S, alert < 1 ? int64_t{1} : alert) * (M / 1000) / 60000;
    } else {
        max = S / k.subjectsPerStep * (M / 2500);
    }
    return static_cast<int>(Clamp(max, 0, INT32_MAX));
}

int64_t ClerkCountOf(const GameState& s, int kind) {
    if (kind < 1 || kind > kClerkKinds) return 0;
    const ClerkKind& k = kClerks[static_cast<size_t>(kind - 1)];
    // The leading clerks come from LeadingClerksCount rather than their table field.
    return k.count == &ClerkTable::LeadingClerks ? LeadingClerksCount(s) : s.*k.count;
}

int MaxGameSpeed(const GameState& s) {
    // The speed drops to 2 only when both hold: a processor class above 4 and a single-player
    // role.
    return s.CpuSpeedClass > 4 && RoleOf(s) == NetRole::Single ? 2 : 3;
}

Refusal CheckSetTaxRate(const GameState& s, int, const cmd::SetTaxRate& c) {
    // Only the ceiling bounds the rate here; it has no lower bound.
    if (c.Rate > TaxCeiling(s)) return {"the rate is above the tax ceiling"};
    return {};
}
int ApplySetTaxRate(Sim& sim, int player, const cmd::SetTaxRate& c) {
    sim.st().TaxRate = c.Rate;
    sumIf(sim, player, false);
    return 0;
}

Refusal CheckSetGoodsShare(const GameState&, int, const cmd::SetGoodsShare&) { return {}; }
int ApplySetGoodsShare(Sim& sim, int player, const cmd::SetGoodsShare& c) {
    sim.st().GoodsShare = c.Share;
    sumIf(sim, player, false);
    return 0;
}

Refusal CheckSetRegionalRates(const GameState&, int, const cmd::SetRegionalRates&) { return {}; }
int ApplySetRegionalRates(Sim& sim, int player, const cmd::SetRegionalRates& c) {
    sim.st().RegionalRates = c.On;
    sumIf(sim, player, c.On == 1);
    return 0;
}

// Ownership is checked before the ceiling, so a foreign region is refused for that reason first.
Refusal CheckSetRegionTaxRate(const GameState& s, int player, const cmd::SetRegionTaxRate& c) {
    if (!ownRegion(s, player, c.Region)) return {"not a region of the realm"};
    if (c.Rate > TaxCeiling(s)) return {"the rate is above the tax ceiling"};
    return {};
}
int ApplySetRegionTaxRate(Sim& sim, int player, const cmd::SetRegionTaxRate& c) {
    sim.st().RegionTaxRate[c.Region] = c.Rate;
    sumIf(sim, player, true);
    return 0;
}

Refusal CheckSetRegionGoodsShare(const GameState& s, int player, const cmd::SetRegionGoodsShare& c) {
    if (!ownRegion(s, player, c.Region)) return {"not a region of the realm"};
    return {};
}
int ApplySetRegionGoodsShare(Sim& sim, int player, const cmd::SetRegionGoodsShare& c) {
    sim.st().RegionGoodsShare[c.Region] = c.Share;
    sumIf(sim, player, true);
    return 0;
}

Refusal CheckSetClerks(const GameState& s, int, const cmd::SetClerks& c) {
    // The steps are bounded by ClerkStepsMaximum, which is 0 for any kind outside 1..10.
    if (c.Steps > ClerkStepsMaximum(s, c.Kind)) return {"more clerks than the realm can employ"};
    return {};
}
int ApplySetClerks(Sim& sim, int, const cmd::SetClerks& c) {
    GameState& s = sim.st();
    const ClerkKind& k = kClerks[static_cast<size_t>(c.Kind - 1)];
    // The count is steps times the bar's step: 7 steps give 700 tax collectors, but only 70
    // leading clerks.
    const int64_t count = int64_t{c.Steps} * k.step;
    // The leading clerks are counted in 16 bits.
    if (k.count == &ClerkTable::LeadingClerks)
        s.LeadingClerks = Saturate<uint16_t>(count);
    else
        StoreSat(s.*k.count, count);
    // The total is recounted before updateClerkCost, which reads it.
    StoreSat(s.ClerkTotal, ClerkHeadCount(s));
    updateClerkCost(s);
    return 0;
}

Refusal CheckSetClerkPay(const GameState&, int, const cmd::SetClerkPay&) { return {}; }
int ApplySetClerkPay(Sim& sim, int, const cmd::SetClerkPay& c) {
    GameState& s = sim.st();
    // Any pay rate is taken; the yearly cost follows it at once.
    s.ClerkPayRate = c.Rate;
    updateClerkCost(s);
    return 0;
}

Refusal CheckSetGameSpeed(const GameState& s, int, const cmd::SetGameSpeed& c) {
    // A speed above 2 is refused on a slow machine that plays alone.
    if (c.Speed > MaxGameSpeed(s)) return {"faster than this machine plays"};
    return {};
}
int ApplySetGameSpeed(Sim& sim, int, const cmd::SetGameSpeed& c) {
    sim.st().GameSpeed = c.Speed;
    return 0;
}

}  // namespace kalvor
