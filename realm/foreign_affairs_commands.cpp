// The commands of the foreign-affairs windows: the diplomats' orders, the
// declaration of war, the acceptance of a tribute and the agents' missions.
#include "core/command_list.h"

#include "core/sim_class.h"
#include "realm/agents.h"
#include "realm/foreign_affairs.h"

namespace kalvor {

// Each Check turns the refusal text into a Refusal, and returns an empty one when the action may
// go ahead.
Refusal CheckGiveDiplomatOrder(const GameState& s, int player, const cmd::GiveDiplomatOrder& c) {
    if (const char* why = DiplomatOrderRefusal(s, player, c.Nation, c.Order, c.On != 0)) return {why};
    return {};
}
// The call's own result is not read. A refused call leaves the state unchanged, and the command
// returns 0 either way.
int ApplyGiveDiplomatOrder(Sim& sim, int player, const cmd::GiveDiplomatOrder& c) {
    SetDiplomatOrder(sim, player, c.Nation, c.Order, c.On != 0);
    return 0;
}

Refusal CheckDeclareWarOn(const GameState& s, int player, const cmd::DeclareWarOn& c) {
    if (const char* why = DeclarationRefusal(s, player, c.Nation)) return {why};
    return {};
}
// Declaration follows the same pattern: DeclarationRefusal decides and DeclareWar applies.
int ApplyDeclareWarOn(Sim& sim, int player, const cmd::DeclareWarOn& c) {
    DeclareWar(sim, player, c.Nation);
    return 0;
}

Refusal CheckAcceptTributeOffer(const GameState& s, int player, const cmd::AcceptTributeOffer&) {
    if (const char* why = TributeRefusal(s, player)) return {why};
    return {};
}
int ApplyAcceptTributeOffer(Sim& sim, int player, const cmd::AcceptTributeOffer&) {
    AcceptTribute(sim, player);
    // The answers window is hidden after the call, whatever AcceptTribute returned.
    sim.hide(WindowId::diploevent);
    return 0;
}

// Agent missions are checked and applied by the agents' own refusal and setter functions.
Refusal CheckSendAgents(const GameState& s, int player, const cmd::SendAgents& c) {
    if (const char* why = AgentMissionRefusal(s, player, c.Nation, c.Mission, c.On != 0)) return {why};
    return {};
}
int ApplySendAgents(Sim& sim, int player, const cmd::SendAgents& c) {
    SetAgentMission(sim, player, c.Nation, c.Mission, c.On != 0);
    return 0;
}

}  // namespace kalvor
