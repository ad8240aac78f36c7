// The commands of the main map and the army window: an army's march
// order, its forced march, and a joined player's request for an army's
// details.
#pragma once

#include "core/command_list.h"

namespace kalvor {

class Sim;
struct GameState;

Refusal CheckOrderArmy(const GameState& st, int player, const cmd::OrderArmy& c);
int ApplyOrderArmy(Sim& sim, int player, const cmd::OrderArmy& c);
Refusal CheckSetForcedMarch(const GameState& st, int player, const cmd::SetForcedMarch& c);
int ApplySetForcedMarch(Sim& sim, int player, const cmd::SetForcedMarch& c);
Refusal CheckEndExhaustedMarch(const GameState& st, int player, const cmd::EndExhaustedMarch& c);
int ApplyEndExhaustedMarch(Sim& sim, int player, const cmd::EndExhaustedMarch& c);
Refusal CheckRequestArmyDetails(const GameState& st, int player, const cmd::RequestArmyDetails& c);
int ApplyRequestArmyDetails(Sim& sim, int player, const cmd::RequestArmyDetails& c);

}  // namespace kalvor
