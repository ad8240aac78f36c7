/*
 * Writes a fixed default into every setting it lists, whatever each held before.
 */
#include "world/new_game_defaults.h"

#include "state/game_state.h"

namespace kalvor {

void SetNewGameDefaults(GameState& s) {
    s.RandomProduction = 0;
    s.InvisibleLandscape = 0;
    s.AllArmiesVisible = 0;
    s.AiRegionDistribution = 1;
    s.AiProsperity = 1;
    s.AiInhabitants = 1;
    s.AiMood = 1;
    s.AiCapital = 3;
    s.OwnInhabitants = 1;
    s.OwnProsperity = 1;
    s.OwnMood = 1;
    s.OwnCapital = 3;
    s.CpuSpeedClass = 1;
    s.MapType = 1;
    s.AiAggressionPlayers = 2;
    s.AiAggressionAi = 2;
    s.RelativesFrequency = 3;
    s.CharactersFrequency = 2;
    s.InventionsFrequency = 2;
    s.EconomyFrequency = 2;
    s.SeaPercent = 40;
    s.DominantLandscape = 0;
    s.StartRegionCount = 5;
    // Mode 3 selects the 1024x768 row of ScreenLayoutFor.
    s.ScreenMode = 3;
    s.Difficulty = 1;
    // 230 rows and 330 columns are the largest map the settings' ranges allow.
    s.MapHeight = 230;
    s.MapWidth = 330;
    // The aims of the normal difficulty, as the story window's boxes start.
    for (int a = 1; a <= 8; ++a) s.OptionalAims[a] = a >= 3 && a <= 6 ? 1 : 0;
    // Only a player number from 1 to kPlayerCount gets the name; with 0 no name is written.
    if (s.LocalPlayer >= 1 && s.LocalPlayer <= kPlayerCount) s.PlayerName[s.LocalPlayer] = kDefaultPlayerName;
}

}  // namespace kalvor
