#include "turn/world_turn.h"

#include "app/game.h"
#include "events/beratung.h"
#include "mapview/hauptkarte2.h"
#include "turn/phases_pending.h"
#include "turn/speed_gate.h"

namespace kalvor {

namespace {
constexpr uint8_t kAdviceDelay = 30;  // ticks before a topic may be given again

enum AdviceGroup { kGroupA = 1, kGroupB = 2, kGroupC = 3, kGroupD = 4 };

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

void AdvicePrelude(Game& game) {
    GameState& s = game.st();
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
    if (s.AdviceGroupEnabled[kGroupA]) PickAdviceTopic(game);
    if (s.AdviceGroupEnabled[kGroupB]) PickAdviceTopicPeople(game);
    if (s.AdviceGroupEnabled[kGroupC]) PickAdviceTopicCredit(game);
    if (s.AdviceGroupEnabled[kGroupD]) PickAdviceTopicForces(game);

    GameWindow* advice = game.w.beratung;
    if (s.AdviceTopic >= 1 && s.AdviceTopic <= 62) {
        s.AdviceCooldown[s.AdviceTopic] = kAdviceDelay;
        if (advice) {
            advice->bringToFront();
            advice->show();
        }
    } else if (advice) {
        advice->hide();
    }
}

void WorldTurn(Game& game) {
    GameState& s = game.st();
    const bool host = s.LocalPlayer == 1;
    // The own agents' windows report again once their last report is old.
    if (s.EigagenttatTrigger > 2) s.EigagenttatTrigger = 0;
    if (s.EigagentfangTrigger > 4) s.EigagentfangTrigger = 0;
    if (host) ScriptedSecessions(game);
    AdvanceMapJobs(game);
    HaltIdleComputerArmies(game);
    NationArmyTotals(game);
    AdvanceCityJobs(game);
    WorldRegionPass(game);
    UpdateSpecialRegionsOwned(game);
    WorldTilePass(game);
    if (host) ComputerBuildingProjects(game);
    AutomaticManagement(game);
    RandomWorldEvents(game);
    MapUpkeepAndClamps(game);
    // The end of the game is judged only while the game is on view, and
    // not in its first two years.
    const GameWindow* map = game.w.Hauptkarte2;
    if (map && map->visible() && s.Year > 1) AimsAndEndOfGame(game);
}

void GeneralTurnTick(Game& game) {
    AdvicePrelude(game);
    GameState& s = game.st();
    if (!PassSpeedGate(s.GeneralTurnAccumulator, s.GameSpeed)) return;
    WorldTurn(game);
}

}  // namespace kalvor
