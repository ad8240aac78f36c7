// The news of a player's agents against another player's nation (the rows
// JoinedAgentKill .. HostAgentsCaught of core/message_list.def): what the
// acting player's machine sends, and what a receiving machine does with it.
//
// A joined player tells of its own agents only: it names itself as the
// acting player and another player's nation as the target; anything else
// is refused whole. The host takes a deed against its own nation and
// reports it in its own window; a deed against another joined player's
// nation it passes on to that player alone, with the host's values of the
// regions after the deed. A machine takes the host's news only of a deed
// against its own nation. Of the values, each machine takes only what the
// deed can do to the target's own regions (events/agent_reports.h).
#include "events/agent_messages.h"

#include <algorithm>

#include "core/message_handlers.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/report_ledger.h"
#include "core/sim.h"
#include "events/agent_reports.h"
#include "events/unrest_messages.h"
#include "state/local_player.h"
#include "state/net_role.h"

namespace kalvor {

namespace agent_messages {

bool fromJoined(const Received& rc) {
    return rc.type >= msgid::JoinedAgentKill && rc.type <= msgid::JoinedAgentsCaught;
}

// Whether this machine takes the news at all: every field in range, and a
// joined player's news names the sender as acting player and another
// player's nation as the target. A joined player's unsound news is
// refused; the host's that does not concern this machine is left.
template <typename M>
bool sound(GameState& s, const Received& rc, const M& m, const record::Check& c) {
    if (fromJoined(rc)) {
        if (!c.allGood() || m.Player != rc.from || m.Target == playerNation(rc.from) || !RunningAs(s, NetRole::Host)) {
            RefuseMessage(s, rc.from);
            return false;
        }
        return true;
    }
    return c.allGood() && m.Target == LocalNation(s) && m.Player != s.LocalPlayer;
}

// Whether the acting player's agents could have brought this deed against
// the target by now: a success's deed, one region of a conversion, or a
// capture. Counted when they could; refused and counted when not.
enum class Deed { Success, Conversion, Capture };
template <typename M>
bool withinReach(Sim& sim, const Received& rc, const M& m, Deed deed, int region = 0) {
    GameState& s = sim.st();
    const uint64_t now = sim.clock().now();
    const int target = m.Target - kComputerNationCount;
    bool taken = false;
    switch (deed) {
        case Deed::Success: taken = TakeAgentDeed(s, now, m.Player, target); break;
        case Deed::Conversion: taken = TakeAgentConversion(s, now, m.Player, target, region, m.Target); break;
        case Deed::Capture: taken = TakeAgentCapture(s, now, m.Player); break;
    }
    if (!taken) RefuseMessage(s, rc.from);
    return taken;
}

// The host passes a joined player's deed against another joined player on
// to that player, when it is still in the session.
template <typename M>
void passOn(GameState& s, uint16_t type, const M& m) {
    const int player = m.Target - kComputerNationCount;
    if (JoinedPlayerPresent(s, player)) PostMessage(s, type, m, player);
}

// The player whose nation `target` is, when this machine may tell of a
// deed against it: a player's nation other than the local one, on the
// host still in the session. 0 otherwise.
int agentTargetPlayer(const GameState& st, int target) {
    if (!NetworkGameRunning(st) || target <= kComputerNationCount || target > kNationCount) return 0;
    const int player = target - kComputerNationCount;
    if (player == st.LocalPlayer) return 0;
    if (RoleOf(st) == NetRole::Host && !JoinedPlayerPresent(st, player)) return 0;
    return player;
}
template <typename P>
void postAgentNews(GameState& st, int target, uint16_t hostType, uint16_t joinedType, const P& m) {
    const int player = agentTargetPlayer(st, target);
    if (player == 0) return;
    if (RoleOf(st) == NetRole::Host)
        PostMessage(st, hostType, m, player);
    else
        PostMessage(st, joinedType, m);
}
}  // namespace agent_messages

// ---- Sent ---------------------------------------------------------------------

void PostNetAgentKill(GameState& st, int target, int loss) {
    if (loss != msg::agent_loss::kRelative && loss != msg::agent_loss::kAdviser) return;
    agent_messages::postAgentNews(st, target, msgid::HostAgentKill, msgid::JoinedAgentKill,
                                  msg::AgentKill{.Target = static_cast<uint8_t>(target),
                                                 .Player = static_cast<uint8_t>(st.LocalPlayer),
                                                 .Loss = static_cast<uint8_t>(loss)});
}

void PostNetAgentDamage(GameState& st, int target) {
    msg::AgentDamage m;
    for (int r = 1; r <= kRegionCount; ++r) m.Prosperity[r] = st.RegionProsperity[r];
    m.Player = static_cast<uint8_t>(st.LocalPlayer);
    m.Target = static_cast<uint8_t>(target);
    agent_messages::postAgentNews(st, target, msgid::HostAgentDamage, msgid::JoinedAgentDamage, m);
}

void PostNetAgentConversion(GameState& st, int region, int target) {
    if (!isRegion(region)) return;
    auto count = [](int32_t v) { return v < 0 ? 0 : v; };
    agent_messages::postAgentNews(st, target, msgid::HostAgentConversion, msgid::JoinedAgentConversion,
                                  msg::AgentConversion{.Region = static_cast<uint8_t>(region),
                                                       .Target = static_cast<uint8_t>(target),
                                                       .Player = static_cast<uint8_t>(st.LocalPlayer),
                                                       .Christians = count(st.RegionChristians[region]),
                                                       .Moslems = count(st.RegionMoslems[region]),
                                                       .Pagans = count(st.RegionPagans[region])});
}

void PostNetAgentUnrest(GameState& st, int target) {
    msg::AgentUnrest m;
    m.Target = static_cast<uint8_t>(target);
    m.Player = static_cast<uint8_t>(st.LocalPlayer);
    for (int r = 1; r <= kRegionCount; ++r) m.Mood[r] = st.RegionMood[r];
    agent_messages::postAgentNews(st, target, msgid::HostAgentUnrest, msgid::JoinedAgentUnrest, m);
}

void PostNetAgentsCaught(GameState& st, int target) {
    agent_messages::postAgentNews(st, target, msgid::HostAgentsCaught, msgid::JoinedAgentsCaught,
                                  msg::AgentsCaught{.Player = static_cast<uint8_t>(st.LocalPlayer),
                                                    .Target = static_cast<uint8_t>(target)});
}

// ---- Taken ----------------------------------------------------------------------

void OnAgentKill(Sim& sim, const Received& rc, const msg::AgentKill& m, const record::Check& c) {
    GameState& s = sim.st();
    if (!agent_messages::sound(s, rc, m, c) ||
        !agent_messages::withinReach(sim, rc, m, agent_messages::Deed::Success))
        return;
    if (m.Target == LocalNation(s))
        LeaveAgentReport(s, agent_report::kKilled, m.Player, m.Loss);
    else
        agent_messages::passOn(s, msgid::HostAgentKill, m);
}

void OnAgentDamage(Sim& sim, const Received& rc, const msg::AgentDamage& m, const record::Check& c) {
    GameState& s = sim.st();
    if (!agent_messages::sound(s, rc, m, c) ||
        !agent_messages::withinReach(sim, rc, m, agent_messages::Deed::Success))
        return;
    TakeAgentDamage(s, m.Target, m);
    if (m.Target == LocalNation(s)) return LeaveAgentReport(s, agent_report::kDamage, m.Player);
    msg::AgentDamage on = m;
    for (int r = 1; r <= kRegionCount; ++r) on.Prosperity[r] = s.RegionProsperity[r];
    agent_messages::passOn(s, msgid::HostAgentDamage, on);
}

void OnAgentConversion(Sim& sim, const Received& rc, const msg::AgentConversion& m, const record::Check& c) {
    GameState& s = sim.st();
    if (!agent_messages::sound(s, rc, m, c) ||
        !agent_messages::withinReach(sim, rc, m, agent_messages::Deed::Conversion, m.Region))
        return;
    TakeAgentConversion(s, m.Target, m);
    if (m.Target == LocalNation(s)) return LeaveAgentReport(s, agent_report::kConversion, m.Player);
    msg::AgentConversion on = m;
    on.Christians = std::max<int32_t>(s.RegionChristians[m.Region], 0);
    on.Moslems = std::max<int32_t>(s.RegionMoslems[m.Region], 0);
    on.Pagans = std::max<int32_t>(s.RegionPagans[m.Region], 0);
    agent_messages::passOn(s, msgid::HostAgentConversion, on);
}

void OnAgentUnrest(Sim& sim, const Received& rc, const msg::AgentUnrest& m, const record::Check& c) {
    GameState& s = sim.st();
    if (!agent_messages::sound(s, rc, m, c) ||
        !agent_messages::withinReach(sim, rc, m, agent_messages::Deed::Success))
        return;
    TakeAgentUnrest(s, m.Target, m);
    if (m.Target == LocalNation(s)) {
        // The victim's machine holds its own regions' moods: it tells the
        // others what the rumours left of them (the host takes them as a
        // joined player's, the others as the host's), so that no machine
        // keeps a mood of its own reckoning.
        PostNetRegionMoods(s);
        return LeaveAgentReport(s, agent_report::kUnrest, m.Player);
    }
    msg::AgentUnrest on = m;
    for (int r = 1; r <= kRegionCount; ++r) on.Mood[r] = s.RegionMood[r];
    agent_messages::passOn(s, msgid::HostAgentUnrest, on);
}

void OnAgentsCaught(Sim& sim, const Received& rc, const msg::AgentsCaught& m, const record::Check& c) {
    GameState& s = sim.st();
    if (!agent_messages::sound(s, rc, m, c) ||
        !agent_messages::withinReach(sim, rc, m, agent_messages::Deed::Capture))
        return;
    if (m.Target == LocalNation(s))
        LeaveAgentReport(s, agent_report::kCaught, m.Player);
    else
        agent_messages::passOn(s, msgid::HostAgentsCaught, m);
}

}  // namespace kalvor
