// What a receiving machine does with the news of a player's agents against
// another player's nation (the rows JoinedAgentKill .. HostAgentsCaught of
// core/message_list.def).
//
// A joined player tells of its own agents only: it names itself as the
// acting player and another player's nation as the target; anything else
// is refused whole. The host takes a deed against its own nation and
// reports it in its own window; a deed against another joined player's
// nation it passes on to that player alone, with the host's values of the
// regions after the deed. A machine takes the host's news only of a deed
// against its own nation. Of the values, each machine takes only what the
// deed can do to the target's own regions (events/agent_reports.h).
#include "core/message_handlers.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "events/agent_reports.h"
#include "multiplayer/receiver.h"
#include "state/local_player.h"
#include "state/net_role.h"

namespace kalvor {

using namespace msg;
using Check = record::Check;

namespace agent_messages {

bool fromJoined(const Received& rc) {
    return rc.type >= msgid::JoinedAgentKill && rc.type <= msgid::JoinedAgentsCaught;
}

// Whether this machine takes the news at all: every field in range, and a
// joined player's news names the sender as acting player and another
// player's nation as the target. A joined player's unsound news is
// refused; the host's that does not concern this machine is left.
template <typename M>
bool sound(GameState& s, const Received& rc, const M& m, const Check& c) {
    if (fromJoined(rc)) {
        if (!c.allGood() || m.Player != rc.from || m.Target == playerNation(rc.from) || !RunningAs(s, NetRole::Host)) {
            RefuseMessage(s, rc.from);
            return false;
        }
        return true;
    }
    return c.allGood() && m.Target == LocalNation(s) && m.Player != s.LocalPlayer;
}

// The host passes a joined player's deed against another joined player on
// to that player, when it is still in the session.
template <typename M>
void passOn(GameState& s, uint16_t type, const M& m) {
    const int player = m.Target - kComputerNationCount;
    if (JoinedPlayerPresent(s, player)) PostMessage(s, type, m, player);
}

}  // namespace agent_messages

void OnAgentKill(Sim& sim, const Received& rc, const AgentKill& m, const Check& c) {
    GameState& s = sim.st();
    if (!agent_messages::sound(s, rc, m, c)) return;
    if (m.Target == LocalNation(s))
        LeaveAgentReport(s, agent_report::kKilled, m.Player, m.Loss);
    else
        agent_messages::passOn(s, msgid::HostAgentKill, m);
}

void OnAgentDamage(Sim& sim, const Received& rc, const AgentDamage& m, const Check& c) {
    GameState& s = sim.st();
    if (!agent_messages::sound(s, rc, m, c)) return;
    TakeAgentDamage(s, m.Target, m);
    if (m.Target == LocalNation(s)) return LeaveAgentReport(s, agent_report::kDamage, m.Player);
    AgentDamage on = m;
    for (int r = 1; r <= kRegionCount; ++r) on.Prosperity[r] = s.RegionProsperity[r];
    agent_messages::passOn(s, msgid::HostAgentDamage, on);
}

void OnAgentConversion(Sim& sim, const Received& rc, const AgentConversion& m, const Check& c) {
    GameState& s = sim.st();
    if (!agent_messages::sound(s, rc, m, c)) return;
    TakeAgentConversion(s, m.Target, m);
    if (m.Target == LocalNation(s)) return LeaveAgentReport(s, agent_report::kConversion, m.Player);
    AgentConversion on = m;
    on.Christians = std::max<int32_t>(s.RegionChristians[m.Region], 0);
    on.Moslems = std::max<int32_t>(s.RegionMoslems[m.Region], 0);
    on.Pagans = std::max<int32_t>(s.RegionPagans[m.Region], 0);
    agent_messages::passOn(s, msgid::HostAgentConversion, on);
}

void OnAgentUnrest(Sim& sim, const Received& rc, const AgentUnrest& m, const Check& c) {
    GameState& s = sim.st();
    if (!agent_messages::sound(s, rc, m, c)) return;
    TakeAgentUnrest(s, m.Target, m);
    if (m.Target == LocalNation(s)) return LeaveAgentReport(s, agent_report::kUnrest, m.Player);
    AgentUnrest on = m;
    for (int r = 1; r <= kRegionCount; ++r) on.Mood[r] = s.RegionMood[r];
    agent_messages::passOn(s, msgid::HostAgentUnrest, on);
}

void OnAgentsCaught(Sim& sim, const Received& rc, const AgentsCaught& m, const Check& c) {
    GameState& s = sim.st();
    if (!agent_messages::sound(s, rc, m, c)) return;
    if (m.Target == LocalNation(s))
        LeaveAgentReport(s, agent_report::kCaught, m.Player);
    else
        agent_messages::passOn(s, msgid::HostAgentsCaught, m);
}

}  // namespace kalvor
