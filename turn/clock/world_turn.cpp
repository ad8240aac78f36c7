#include "turn/clock/world_turn.h"

#include "core/sim.h"
#include "state/net_role.h"
#include "state/local_player.h"
#include "turn/realm/construction_jobs.h"
#include "turn/world/advice_topics.h"
#include "turn/world/nation_forces.h"
#include "turn/world/world_phases.h"
#include "core/game_clock.h"

namespace kalvor {

namespace {
using advice::Picker;
constexpr int kGroupA = static_cast<int>(Picker::Administration), kGroupB = static_cast<int>(Picker::People),
              kGroupC = static_cast<int>(Picker::Credit), kGroupD = static_cast<int>(Picker::Forces);

// The topic groups each enlisted person advises on.
void enableGroupsOf(int person, Arr<uint8_t, 1, 4>& groups) {
    auto on = [&groups](std::initializer_list<int> gs) {
        for (int g : gs) groups[g] = 1;
    };
    switch (person) {
        case 1: case 17: case 23: case 78: case 79: case 83: case 86: case 91: case 92: case 94:
            on({kGroupA, kGroupB, kGroupC, kGroupD});
            break;
        case 35: case 36: case 37: case 43: case 66: case 84: on({kGroupA, kGroupC}); break;
        case 85: on({kGroupB}); break;
        case 87: on({kGroupC}); break;
        case 80: case 88: on({kGroupD}); break;
        default: break;
    }
}

bool isAdministratorCareer(int status) { return status == 6 || status == 11 || status == 106 || status == 111; }
}  // namespace

void AdvicePrelude(Sim& sim) {
    GameState& s = sim.st();
    if (s.Year == 0) return;
    for (int t = 1; t <= 62; ++t)
        if (s.AdviceCooldown[t] > 0) --s.AdviceCooldown[t];
    s.AdviceGroupEnabled.fill(0);
    s.AdviceTopic = 0;
    s.AdviceFromRelative = 0;
    for (int p = 1; p <= kPersonCount; ++p)
        if (s.PersonEmployed[p] == 1) enableGroupsOf(p, s.AdviceGroupEnabled);
    if (s.RelativeAdministratorsIdle == 0) {
        for (int r = 1; r <= kRelativeSlots; ++r) {
            if (!isAdministratorCareer(s.RelativeStatus[r])) continue;
            s.AdviceGroupEnabled.fill(1);
            s.AdviceFromRelative = 1;
        }
    }
    // Every group may overwrite the topic of the one before; the last wins.
    const int nation = LocalNation(s);
    for (int g = kGroupA; g <= kGroupD; ++g)
        if (s.AdviceGroupEnabled[g]) PickAdviceTopics(sim, nation, static_cast<Picker>(g));

    if (advice::isTopic(s.AdviceTopic)) {
        s.AdviceCooldown[s.AdviceTopic] = advice::kDelay;
        sim.bringToFront(WindowId::beratung);
        sim.show(WindowId::beratung);
    } else {
        sim.hide(WindowId::beratung);
    }
}

void WorldTurn(Sim& sim) {
    GameState& s = sim.st();
    const bool host = DecidesForTheWorld(s);
    // The own agents' windows report again once their last report is old.
    if (s.EigagenttatTrigger > 2) s.EigagenttatTrigger = 0;
    if (s.EigagentfangTrigger > 4) s.EigagentfangTrigger = 0;
    if (host) ScriptedSecessions(sim);
    AdvanceMapJobs(sim);
    HaltIdleComputerArmies(sim);
    NationArmyTotals(sim);
    AdvanceCityJobs(sim);
    WorldRegionPass(sim);
    UpdateSpecialRegionsOwned(sim);
    WorldTilePass(sim);
    if (host) ComputerBuildingProjects(sim);
    AutomaticManagement(sim);
    RandomWorldEvents(sim);
    MapUpkeepAndClamps(sim);
    // The end of the game is judged only while the game is on view, and
    // not in its first two years; a joined machine judges it when the
    // host's figures of its world turn have come.
    if (JudgesAimsInWorldTurn(s) && sim.shown(WindowId::Hauptkarte2) && s.Year > 1) AimsAndEndOfGame(sim);
    PostWorldTurnForces(s);
}

}  // namespace kalvor
