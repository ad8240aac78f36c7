// The commands of the credits, basic-rights and troops windows: taking a
// credit, the court's acts, donations and rights, the soldiers' pay, the
// manoeuvres, the smithies' work and the troops window's tally. Each check
// holds the bound its rule sets; the apply runs the rule.
#include "core/command_list.h"

#include "core/sim_class.h"
#include "turn/realm/army_pay.h"
#include "turn/realm/court_acts.h"
#include "turn/realm/credits.h"

namespace kalvor {

namespace {
// The court acts by their number in the command, 1..5.
constexpr CourtAct kActs[] = {CourtAct::Orations, CourtAct::Travels, CourtAct::Feasts, CourtAct::Alms,
                              CourtAct::Tournaments};
// Turns the command's act number into its court act: 1 orations, 2 travels, 3 feasts, 4 alms, 5
// tournaments. The act must be 1..5, since act - 1 indexes kActs.
CourtAct actOf(int act) { return kActs[act - 1]; }

// Indexed by the command's Right - 1: 1 slave-trade ban, 2 repressive justice, 3 liberty of
// opinion.
constexpr BasicRight kRights[] = {BasicRight::SlaveTradeBan, BasicRight::RepressiveJustice,
                                  BasicRight::LibertyOfOpinion};
// Indexed by the command's Part - 1: 1 iron, 2 wood, 3 bronze.
constexpr WeaponPart kParts[] = {WeaponPart::Iron, WeaponPart::Wood, WeaponPart::Bronze};
}  // namespace

// Each check wraps the reason from its rule's refusal function into a Refusal; each apply runs the
// rule on the simulation and returns 0.
Refusal CheckAcceptCredit(const GameState& s, int player, const cmd::AcceptCredit& c) {
    return {CreditOfferRefusal(s, player, c.Slot)};
}
int ApplyAcceptCredit(Sim& sim, int player, const cmd::AcceptCredit& c) {
    AcceptCreditOffer(sim, player, c.Slot);
    return 0;
}

Refusal CheckSetCourtAct(const GameState& s, int player, const cmd::SetCourtAct& c) {
    // The act number is mapped before the refusal is asked, so the check also needs Act in 1..5.
    return {CourtActRefusal(s, player, actOf(c.Act), c.Count)};
}
int ApplySetCourtAct(Sim& sim, int player, const cmd::SetCourtAct& c) {
    SetCourtActCount(sim, player, actOf(c.Act), c.Count);
    return 0;
}

Refusal CheckSetDonation(const GameState& s, int player, const cmd::SetDonation& c) {
    return {DonationRefusal(s, player, c.Confession, c.Level)};
}
int ApplySetDonation(Sim& sim, int player, const cmd::SetDonation& c) {
    SetDonation(sim, player, c.Confession, c.Level);
    return 0;
}

// Neither the right nor its new state enters the check: only the player is weighed, the same as
// for liberty of religion below.
Refusal CheckSetBasicRight(const GameState& s, int player, const cmd::SetBasicRight&) {
    return {BasicRightRefusal(s, player)};
}
int ApplySetBasicRight(Sim& sim, int player, const cmd::SetBasicRight& c) {
    // Granted 1 grants the right; any other value withdraws it.
    SetBasicRight(sim, player, kRights[c.Right - 1], c.Granted == 1);
    return 0;
}

Refusal CheckSetLibertyOfReligion(const GameState& s, int player, const cmd::SetLibertyOfReligion&) {
    return {BasicRightRefusal(s, player)};
}
int ApplySetLibertyOfReligion(Sim& sim, int player, const cmd::SetLibertyOfReligion& c) {
    SetLibertyOfReligion(sim, player, c.Granted == 1);
    return 0;
}

Refusal CheckSetSoldierPay(const GameState& s, int player, const cmd::SetSoldierPay& c) {
    return {SoldierPayRefusal(s, player, c.Rate)};
}
int ApplySetSoldierPay(Sim& sim, int player, const cmd::SetSoldierPay& c) {
    SetSoldierPayRate(sim, player, c.Rate);
    return 0;
}

Refusal CheckSetManoeuvres(const GameState& s, int player, const cmd::SetManoeuvres& c) {
    return {ManoeuvresRefusal(s, player, c.Count)};
}
int ApplySetManoeuvres(Sim& sim, int player, const cmd::SetManoeuvres& c) {
    SetManoeuvres(sim, player, c.Count);
    return 0;
}

Refusal CheckSetWeaponParts(const GameState& s, int player, const cmd::SetWeaponParts& c) {
    // Only whether the smithies are to work is checked; the part is chosen in the apply.
    return {WeaponPartsRefusal(s, player, c.On == 1)};
}
int ApplySetWeaponParts(Sim& sim, int player, const cmd::SetWeaponParts& c) {
    // Part 2 with On 1, for example, turns wood production on; any other On turns it off.
    SetWeaponPartProduction(sim, player, kParts[c.Part - 1], c.On == 1);
    return 0;
}

Refusal CheckRecountForces(const GameState& s, int player, const cmd::RecountForces&) {
    return {RecountRefusal(s, player)};
}
int ApplyRecountForces(Sim& sim, int player, const cmd::RecountForces&) {
    // Recounts the player's forces for the troops window's tally.
    RecountForces(sim, player);
    return 0;
}

}  // namespace kalvor
