// The commands of the credits, basic-rights and troops windows: taking a
// credit, the court's acts, donations and rights, the soldiers' pay, the
// manoeuvres, the smithies' work and the troops window's tally. Each check
// holds the bound its rule sets; the apply runs the rule.
#pragma once

#include "core/command_list.h"

namespace kalvor {

class Sim;
struct GameState;

Refusal CheckAcceptCredit(const GameState& st, int player, const cmd::AcceptCredit& c);
int ApplyAcceptCredit(Sim& sim, int player, const cmd::AcceptCredit& c);
Refusal CheckSetCourtAct(const GameState& st, int player, const cmd::SetCourtAct& c);
int ApplySetCourtAct(Sim& sim, int player, const cmd::SetCourtAct& c);
Refusal CheckSetDonation(const GameState& st, int player, const cmd::SetDonation& c);
int ApplySetDonation(Sim& sim, int player, const cmd::SetDonation& c);
Refusal CheckSetBasicRight(const GameState& st, int player, const cmd::SetBasicRight& c);
int ApplySetBasicRight(Sim& sim, int player, const cmd::SetBasicRight& c);
Refusal CheckSetLibertyOfReligion(const GameState& st, int player, const cmd::SetLibertyOfReligion& c);
int ApplySetLibertyOfReligion(Sim& sim, int player, const cmd::SetLibertyOfReligion& c);
Refusal CheckSetSoldierPay(const GameState& st, int player, const cmd::SetSoldierPay& c);
int ApplySetSoldierPay(Sim& sim, int player, const cmd::SetSoldierPay& c);
Refusal CheckSetManoeuvres(const GameState& st, int player, const cmd::SetManoeuvres& c);
int ApplySetManoeuvres(Sim& sim, int player, const cmd::SetManoeuvres& c);
Refusal CheckSetWeaponParts(const GameState& st, int player, const cmd::SetWeaponParts& c);
int ApplySetWeaponParts(Sim& sim, int player, const cmd::SetWeaponParts& c);
Refusal CheckRecountForces(const GameState& st, int player, const cmd::RecountForces& c);
int ApplyRecountForces(Sim& sim, int player, const cmd::RecountForces& c);

}  // namespace kalvor
