// The player's agents' missions against each nation, as the agents window
// switches them: which run, and how many run in all. What the missions
// achieve is the agents' deeds' business; the yearly turn reads espionage
// and the number of missions for what the player knows of each nation.
// The missions are this machine's player's alone.
#pragma once

namespace kalvor {

class Sim;
struct GameState;

// The eight missions in the agents window's order.
enum class AgentMission : int {
    Espionage = 1,
    Sabotage = 2,
    Assassination = 3,
    Bribery = 4,
    Robbery = 5,
    Kidnapping = 6,
    Rumouring = 7,
    Missioning = 8,
};
inline constexpr int kAgentMissionKinds = 8;

// Whether `mission` (1..8) runs against `nation` (1..52); false for any
// argument out of range.
bool AgentMissionSet(const GameState& s, int nation, int mission);

// The orders set against all nations, of all eight missions.
int AgentMissionsSet(const GameState& s);

// Why the agents could not be sent or called back as asked, nullptr when
// they can.
const char* AgentMissionRefusal(const GameState& s, int player, int nation, int mission, bool on);

// Sends the agents on `mission` against `nation`, or calls them back; the
// count of missions follows. Refused for a player other than this
// machine's, a nation or mission out of range, and a mission already as
// asked.
bool SetAgentMission(Sim& sim, int player, int nation, int mission, bool on);

}  // namespace kalvor
