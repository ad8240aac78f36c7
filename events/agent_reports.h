// Another player's agents in this player's realm, in a network game: what
// the message of their deed brings (the losses of the regions, taken as
// far as the deed can go) and the report window that tells of it and, for
// an assassination or a kidnapping, takes its loss here: a relative or an
// adviser of this machine's player.
#pragma once

#include <cstdint>

#include "core/message_payloads.h"

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

// The kinds of report a deed's message leaves pending (AgentReportKind).
namespace agent_report {
inline constexpr uint8_t kNone = 0, kKilled = 1, kDamage = 2, kConversion = 3, kUnrest = 4, kCaught = 5;
}

// What the report window shows (AgentReportShown).
namespace agent_report_shown {
inline constexpr uint8_t kRelative = 1, kAdviser = 2, kNoAdviser = 3, kDamage = 4, kConversion = 5, kUnrest = 6,
                         kCaught = 7;
}

// Leaves report `kind` of player `player`'s agents pending (for a killing,
// whom: agent_loss); a report still pending gives way to it.
void LeaveAgentReport(GameState& s, int kind, int player, int loss = 0);

// The deed's losses as the message tells them, taken only for the regions
// of nation `target` and only as far as the deed can go from what this
// machine holds: prosperity down to 99 in a hundred, a mood down by 100, a
// faith up by one conversion. The pagans stay as they are.
void TakeAgentDamage(GameState& s, int target, const msg::AgentDamage& m);
void TakeAgentUnrest(GameState& s, int target, const msg::AgentUnrest& m);
void TakeAgentConversion(GameState& s, int target, const msg::AgentConversion& m);

// The adviser whom hostile agents kill: five passes over the persons, each
// taking the first in service who draws 0 in 5 (a later pass's over an
// earlier's); 0 when no pass drew anybody.
int DrawAdviserVictim(Sim& sim);

// The report window's tick: a pending report shows, and an assassination
// or kidnapping takes its loss here. True when a report was pending.
bool TakeAgentReport(Sim& sim);
void AgentReportView(const GameState& s, EventView& view);

}  // namespace kalvor
