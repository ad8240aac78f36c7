// The player's own agents abroad, on the missions the agents window sets
// against each nation. About once a year (the world turn arms the windows)
// each mission may succeed, with its effect on the target, and an agent
// may be caught, which costs the target's opinion of the realm. Against a
// computer nation the effects are applied here; against another player's
// nation the loss reaches that player's machine as a message, and its
// report window tells of it (events/agent_reports.h).
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;
struct EventView;

// The missions in the order a success is tried (espionage has none: it
// only feeds what the player knows of each nation).
namespace own_mission {
inline constexpr int kAssassination = 1, kSabotage = 2, kRobbery = 3, kKidnapping = 4, kBribery = 5, kRumours = 6,
                     kMissioning = 7;
inline constexpr int kCount = 7;
}  // namespace own_mission

// Whether mission `kind` (1..7 of own_mission) is ordered against `nation`.
bool OwnMissionOrdered(const GameState& s, int nation, int kind);
// Mission `kind` against `nation` succeeds when Random(N) gives 0, with
// N = ((caution + 20) x missions in all x F) / D and D = (W / 100) x
// (ClerkMotivation + ClerkGuidance) / K + H + 1, W the agents (with the
// clergymen for missioning) and H what the helpful persons in service add.
int64_t OwnMissionOdds(const GameState& s, int nation, int kind);

// A region's believers of a faith after missionaries worked there: a
// faith still small (the people more than three times its believers plus
// one) gains a twentieth of the people, a larger one a tenth of itself;
// never more than the region's people.
int64_t ConvertedByMissionaries(int64_t inhabitants, int64_t believers);

// What a success does to its target.
enum class AgentEffect : uint8_t { Unrest, Damage, Alliances, ChristianConversion, IslamicConversion };
void ApplyAgentEffect(Sim& sim, int nation, AgentEffect effect);

// The successes' window takes its event: for every other nation with more
// than 30000 subjects, the first ordered mission that succeeds. True when
// one did; the window then tells the last.
bool TakeOwnAgentSuccesses(Sim& sim);
void OwnAgentSuccessView(const GameState& s, EventView& view);

// An own agent is caught in `nation` when Random(N) gives 0, with N =
// ((caution + 20) x 1000) / ((Agents / 100) x (ClerkGuidance / 100)); -1
// when the divisor is 0 (too few agents or a guidance too weak to be
// counted): then nobody is caught there.
int64_t OwnAgentCaptureOdds(const GameState& s, int nation);
// The opinion of computer nation n after an agent of mission `kind`
// (0 espionage .. 7 missioning, in the capture's order) was caught there,
// hostile to the realm or not.
int32_t OpinionAfterCapture(int32_t opinion, int kind, bool hostile);
// The capture window takes its event: at most one agent is caught, of a
// mission ordered against the nation that catches him. True when one was.
bool TakeOwnAgentCapture(Sim& sim);
void OwnAgentCaptureView(const GameState& s, EventView& view);

}  // namespace kalvor
