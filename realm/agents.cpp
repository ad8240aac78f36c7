/*
 * Keeps the local player's agent missions as one byte flag per nation and mission in the state's
 * AgentMissionTable, along with a running count. missionColumn maps mission numbers 1..8 to a
 * pointer to the matching per-nation column, so reading and switching share one lookup.
 * SetAgentMission consults AgentMissionRefusal first, and only then flips the flag and moves
 * AgentMissionCount by one.
 */
#include "realm/agents.h"

#include "core/sim.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
using MissionColumn = PerNation<uint8_t> AgentMissionTable::*;

// Numbers outside 1..8 give nullptr, which callers check before dereferencing.
MissionColumn missionColumn(int mission) {
    switch (mission) {
        case 1: return &AgentMissionTable::AgentEspionage;
        case 2: return &AgentMissionTable::AgentSabotage;
        case 3: return &AgentMissionTable::AgentAssassination;
        case 4: return &AgentMissionTable::AgentBribery;
        case 5: return &AgentMissionTable::AgentRobbery;
        case 6: return &AgentMissionTable::AgentKidnapping;
        case 7: return &AgentMissionTable::AgentRumouring;
        case 8: return &AgentMissionTable::AgentMissioning;
        default: return nullptr;
    }
}
}  // namespace

bool AgentMissionSet(const GameState& s, int nation, int mission) {
    const MissionColumn column = missionColumn(mission);
    // Any out-of-range nation or mission reads nothing and gives false.
    if (column == nullptr || nation < 1 || nation > kNationCount) return false;
    return (static_cast<const AgentMissionTable&>(s).*column)[nation] != 0;
}

int AgentMissionsSet(const GameState& s) {
    int set = 0;
    for (int n = 1; n <= kNationCount; ++n)
        for (int m = 1; m <= kAgentMissionKinds; ++m) set += AgentMissionSet(s, n, m) ? 1 : 0;
    return set;
}

const char* AgentMissionRefusal(const GameState& s, int player, int nation, int mission, bool on) {
    // Checks run in this order, so the first one that fails names the refusal.
    if (player < 1 || player > kPlayerCount || player != s.LocalPlayer) return "the agents serve this machine's player";
    if (nation < 1 || nation > kNationCount) return "no such nation";
    if (missionColumn(mission) == nullptr) return "no such mission";
    if (AgentMissionSet(s, nation, mission) == on) return "the mission runs as asked already";
    return nullptr;
}

bool SetAgentMission(Sim& sim, int player, int nation, int mission, bool on) {
    GameState& s = sim.st();
    // Passing the refusal guarantees the flag changes, which keeps AgentMissionCount in step with
    // the flags.
    if (AgentMissionRefusal(s, player, nation, mission, on)) return false;
    uint8_t& flag = (static_cast<AgentMissionTable&>(s).*missionColumn(mission))[nation];
    flag = on ? 1 : 0;
    AddSat(s.AgentMissionCount, on ? 1 : -1);
    return true;
}

}  // namespace kalvor
