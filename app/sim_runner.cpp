#include "app/sim_runner.h"

#include <cstdio>

#include "app/sim.h"
#include "app/state_schema.h"
#include "turn/clock_rows.h"
#include "world/new_game.h"
#include "world/new_game_defaults.h"

namespace kalvor {

void StartWindowlessGame(Sim& sim, uint8_t mapType) {
    GameState& s = sim.st();
    // What the program start does before any window is up.
    s.LocalPlayer = 1;
    s.PlayerPeople[1] = static_cast<uint8_t>(kStartPeoples[sim.Random(9)]);
    // What the windows' own creation sets at program start: the mini map's
    // scroll speed and mode, the start menu's transfer cursor.
    s.ScrollSpeed = 5;
    s.MinimapMode = minimap::kGeography;
    s.SyncTileY = 1;
    SetNewGameDefaults(s);
    s.MapType = mapType;
    s.HumanPlayerCount = 1;
    StartNewGame(sim);
    // "Close" of the story window resumes the game's timers: every row of
    // the game clock runs from now (the one row the resume leaves alone
    // runs from the start anyway).
    sim.clock().setAllEnabled(true);
    sim.show(WindowId::Hauptkarte2);
    s.GameSpeed = 3;
}

int MonthsPassed(const Sim& sim) {
    const GameState& s = sim.st();
    return s.Year * 12 + s.Month;
}

bool RunMonths(Sim& sim, int months) {
    const int target = MonthsPassed(sim) + months;
    // The month row's interval is the step; a calendar that does not move
    // for a whole game year of ticks stands still.
    const uint64_t step = static_cast<uint64_t>(sim.clock().row(kMonthRow).interval);
    int idle = 0;
    while (MonthsPassed(sim) < target) {
        const int before = MonthsPassed(sim);
        sim.advance(step);
        idle = MonthsPassed(sim) == before ? idle + 1 : 0;
        if (idle > 36) return false;
    }
    return true;
}

std::string YearLine(const Sim& sim) {
    const GameState& s = sim.st();
    const int nation = playerNation(s.LocalPlayer);
    int regions = 0;
    for (int r = 1; r <= kRegionCount; ++r) regions += s.RegionOwner[r] == nation ? 1 : 0;
    int armies = 0;
    for (int a = 1; a <= kArmySlotCount; ++a) armies += s.ArmyPosX[a] != 0 ? 1 : 0;
    int alive = 0;
    for (int n = 1; n <= kNationCount; ++n) alive += s.NationProvinces[n] != 0 ? 1 : 0;
    char line[160];
    std::snprintf(line, sizeof line, "%02d/%d  gold %d  regions %d  armies %d  nations %d  hash %016llx",
                  s.Month, 700 + s.Year, s.NationGold[nation], regions, armies, alive,
                  static_cast<unsigned long long>(StateHash(s)));
    return line;
}

}  // namespace kalvor
