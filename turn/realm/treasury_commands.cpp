// The commands of the credits, basic-rights and troops windows: taking a
// credit, the court's acts, donations and rights, the soldiers' pay, the
// manoeuvres, the smithies' work and the troops window's tally. Each check
// holds the bound its rule sets; the apply runs the rule.
#include "core/command_list.h"

#include "core/sim.h"
#include "turn/realm/army_pay.h"
#include "turn/realm/court_acts.h"
#include "turn/realm/credits.h"

namespace kalvor {

namespace {
// The court acts by their number in the command, 1..5.
constexpr CourtAct kActs[] = {CourtAct::Orations, CourtAct::Travels, CourtAct::Feasts, CourtAct::Alms,
                              CourtAct::Tournaments};
CourtAct actOf(int act) { return kActs[act - 1]; }

constexpr BasicRight kRights[] = {BasicRight::SlaveTradeBan, BasicRight::RepressiveJustice,
                                  BasicRight::LibertyOfOpinion};
constexpr WeaponPart kParts[] = {WeaponPart::Iron, WeaponPart::Wood, WeaponPart::Bronze};
}  // namespace

Refusal CheckAcceptCredit(const GameState& s, int, const cmd::AcceptCredit& c) {
    const CreditSlotValues slot = CreditSlotOf(s, c.Slot);
    if (slot.state != creditstate::kFree || slot.amount <= 0) return {"no offer stands in that slot"};
    return {};
}
int ApplyAcceptCredit(Sim& sim, int player, const cmd::AcceptCredit& c) {
    AcceptCreditOffer(sim, player, c.Slot);
    return 0;
}

Refusal CheckSetCourtAct(const GameState&, int, const cmd::SetCourtAct& c) {
    if (c.Count > CourtActLimit(actOf(c.Act))) return {"more than the act's limit a year"};
    return {};
}
int ApplySetCourtAct(Sim& sim, int player, const cmd::SetCourtAct& c) {
    SetCourtActCount(sim, player, actOf(c.Act), c.Count);
    return 0;
}

Refusal CheckSetDonation(const GameState&, int, const cmd::SetDonation&) { return {}; }
int ApplySetDonation(Sim& sim, int player, const cmd::SetDonation& c) {
    SetDonation(sim, player, c.Confession, c.Level);
    return 0;
}

Refusal CheckSetBasicRight(const GameState&, int, const cmd::SetBasicRight&) { return {}; }
int ApplySetBasicRight(Sim& sim, int player, const cmd::SetBasicRight& c) {
    SetBasicRight(sim, player, kRights[c.Right - 1], c.Granted == 1);
    return 0;
}

Refusal CheckSetLibertyOfReligion(const GameState&, int, const cmd::SetLibertyOfReligion&) { return {}; }
int ApplySetLibertyOfReligion(Sim& sim, int player, const cmd::SetLibertyOfReligion& c) {
    SetLibertyOfReligion(sim, player, c.Granted == 1);
    return 0;
}

Refusal CheckSetSoldierPay(const GameState& s, int, const cmd::SetSoldierPay& c) {
    const PayRateRange r = SoldierPayRateRange(s);
    if (c.Rate < r.lo || c.Rate > r.hi) return {"the rate lies outside what the pay concession allows"};
    return {};
}
int ApplySetSoldierPay(Sim& sim, int player, const cmd::SetSoldierPay& c) {
    SetSoldierPayRate(sim, player, c.Rate);
    return 0;
}

Refusal CheckSetManoeuvres(const GameState&, int, const cmd::SetManoeuvres&) { return {}; }
int ApplySetManoeuvres(Sim& sim, int player, const cmd::SetManoeuvres& c) {
    SetManoeuvres(sim, player, c.Count);
    return 0;
}

Refusal CheckSetWeaponParts(const GameState& s, int, const cmd::SetWeaponParts& c) {
    if (c.On == 1 && s.SmithyCount == 0) return {"no smithy to make them"};
    return {};
}
int ApplySetWeaponParts(Sim& sim, int player, const cmd::SetWeaponParts& c) {
    SetWeaponPartProduction(sim, player, kParts[c.Part - 1], c.On == 1);
    return 0;
}

Refusal CheckRecountForces(const GameState&, int, const cmd::RecountForces&) { return {}; }
int ApplyRecountForces(Sim& sim, int player, const cmd::RecountForces&) {
    RecountForces(sim, player);
    return 0;
}

}  // namespace kalvor
