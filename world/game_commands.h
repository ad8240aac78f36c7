// What the commands before and around a game change: the new-game
// settings each setting command may set, the difficulty presets and the
// besieged centre's start conditions. The commands themselves (each
// setting, the map type, the difficulty, the defaults and the end of the
// game) are checked and applied in game_commands.cpp. A host's settings go
// to the joined players (the Settings message); a joined machine takes the
// host's and issues none of these.
#pragma once

#include <cstdint>
#include <span>

#include "state/new_game_settings.h"

namespace kalvor {

// One setting that ChangeSetting may change: its number (1..), name, field
// and the values it takes.
struct NewGameSettingRow {
    int number;
    const char* name;
    uint8_t NewGameSettings::*field;  // nullptr: MapWidth (16 bits) or an aim
    int aim;                          // 1..8 for OptionalAims, else 0
    int lo, hi;
};
std::span<const NewGameSettingRow> NewGameSettingRows();
// The row of a setting number, nullptr when there is none.
const NewGameSettingRow* FindNewGameSetting(int number);
// The number of the setting that `field` is; 0 when none.
int NewGameSettingNumber(uint8_t NewGameSettings::*field);
inline constexpr int kNewGameSettingMapWidth = 25;
inline constexpr int kNewGameSettingFirstAim = 26;  // aims 1..8 are 26..33

// The difficulty presets: 2 easy, 1 normal, 0 difficult.
struct DifficultyPreset {
    uint8_t difficulty, aiCapital, ownCapital, startRegions, aggressionPlayers, aggressionAi;
    uint8_t aims[8];
};
const DifficultyPreset* DifficultyPresetFor(int level);

// The besieged centre's start conditions (map type 3), in the order they
// are set.
struct ScenarioSetting {
    uint8_t NewGameSettings::*field;
    uint8_t value;
};
std::span<const ScenarioSetting> BesiegedCentreSettings();
// The start regions the besieged centre begins with.
inline constexpr uint8_t kBesiegedCentreStartRegions = 5;

}  // namespace kalvor
