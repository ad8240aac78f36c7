// The saved games the end-to-end walks load (tests/e2e/): each a new game
// made ready for what its walk plays, so that the walk need not wait years
// for its event. The walks write them with kalvor-walk-saves
// (tools/walk_saves/main.cpp); the unit tests load each and check that it
// brings what its walk waits for (tests/tools/walk_saves_test.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/sim_runner.h"
#include "core/sim.h"
#include "savegame/save_file.h"
#include "state/local_player.h"

namespace kalvor::walk_saves {

// The ruler's grown-up son and daughter, both unmarried, a wife, and
// every computer nation a close ally that holds the player in high regard
// and carries his diplomats' marriage order: a marriage offer comes within
// the loaded game's first year.
inline constexpr int kSon = 20, kDaughter = 87;
inline void MakeMarriageOfferDue(GameState& s) {
    const int N = LocalNation(s);
    for (int slot = 19; slot <= 91; ++slot) s.RelativeAlive[slot] = s.RelativeStatus[slot] = s.RelativeAge[slot] = 0;
    s.RelativeAlive[kSon] = 1;
    s.RelativeAge[kSon] = 20;
    s.RelativeStatus[kSon] = 4;  // a diplomat
    s.RelativeAlive[kDaughter] = 1;
    s.RelativeAge[kDaughter] = 18;
    s.RelativeStatus[kDaughter] = 10;
    s.RelativeAlive[75] = 1;
    s.RelativeAge[75] = 36;
    s.RelativeStatus[75] = 110;
    for (int n = 1; n <= kComputerNationCount; ++n) {
        s.OrderMarriage[n][1] = 1;
        s.DiplomacyMatrix[n][N] = s.DiplomacyMatrix[N][n] = 0;
        s.NationRelation[n][1] = 30000;
        s.MarriageWilling[n][1] = 1;
    }
    s.EheangebotTrigger = 0;
}

// The rebellious army's talk armed (its clock's next tick opens it, also
// while the game is paused) with Cethegus, the orator, in service to be
// sent.
inline constexpr int kOrator = 13;
inline void MakeArmyTalkDue(GameState& s) {
    s.PersonEmployed[kOrator] = 1;
    s.PersonState[kOrator] = 0;
    s.SoldierPayRate = 8;
    s.ArmeeverhandlungTrigger = 9999;
}

struct WalkSave {
    std::string_view name;  // as the walks ask for it
    uint64_t seed;          // of the new game it starts from
    void (*make)(GameState&);
};
inline constexpr std::array<WalkSave, 2> kWalkSaves{{
    {"marriage-offer", 21, MakeMarriageOfferDue},
    {"army-talk", 7, MakeArmyTalkDue},
}};

// Writes the saved game of that name to `path`: a new game of the Europe
// map from its seed, made ready. An unknown name writes nothing.
inline SaveResult WriteWalkSave(std::string_view name, const std::string& path) {
    for (const WalkSave& w : kWalkSaves) {
        if (w.name != name) continue;
        Sim sim(w.seed);
        StartWindowlessGame(sim, 1);
        w.make(sim.st());
        return SaveGameFile(sim, path);
    }
    return SaveResult::failure("no saved game is called \"" + std::string(name) + "\"");
}

}  // namespace kalvor::walk_saves
