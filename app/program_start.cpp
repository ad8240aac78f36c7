#include "app/program_start.h"

#include "core/sim.h"
#include "turn/realm/economy.h"
#include "world/new_game_defaults.h"

namespace kalvor {

void StartProgram(Sim& sim) {
    GameState& s = sim.st();
    // The start window: the generator, the local player and its people.
    sim.seedFromClock();
    s.LocalPlayer = 1;
    s.PlayerPeople[1] = static_cast<uint8_t>(kStartPeoples[sim.Random(9)]);
    // The options window's speed, the mini map's scroll speed and mode, the
    // first-choice menu's transfer cursor, the money and administration
    // windows' tax rate and clerks' pay, the capital view's page and its
    // "no capital chosen", the basic settings window's settings.
    s.GameSpeed = 2;
    s.ScrollSpeed = 5;
    s.MinimapMode = minimap::kGeography;
    s.SyncTileY = 1;
    SetEconomyStartDefaults(s);
    s.CityViewPage = 2;
    s.SelectedCity = 101;
    SetNewGameDefaults(s);
    // The hostile agents' capture window: every nation's caution.
    StartAgentAlert(s);
}

}  // namespace kalvor
