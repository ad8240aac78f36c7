// The commands of the foreign-affairs windows: the diplomats' orders, the
// declaration of war, the acceptance of a tribute and the agents' missions.
#pragma once

#include "core/command_list.h"

namespace kalvor {

class Sim;
struct GameState;

Refusal CheckGiveDiplomatOrder(const GameState& st, int player, const cmd::GiveDiplomatOrder& c);
int ApplyGiveDiplomatOrder(Sim& sim, int player, const cmd::GiveDiplomatOrder& c);
Refusal CheckDeclareWarOn(const GameState& st, int player, const cmd::DeclareWarOn& c);
int ApplyDeclareWarOn(Sim& sim, int player, const cmd::DeclareWarOn& c);
// The answers window goes once the tribute is accepted.
Refusal CheckAcceptTributeOffer(const GameState& st, int player, const cmd::AcceptTributeOffer& c);
int ApplyAcceptTributeOffer(Sim& sim, int player, const cmd::AcceptTributeOffer& c);
Refusal CheckSendAgents(const GameState& st, int player, const cmd::SendAgents& c);
int ApplySendAgents(Sim& sim, int player, const cmd::SendAgents& c);

}  // namespace kalvor
