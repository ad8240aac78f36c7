// The commands before and around a game: the new-game settings (each
// setting, the map type with the besieged centre's conditions, the
// difficulty with its presets, the defaults), the start of the game and its
// end. A host's settings go to the joined players (message 1); a joined
// machine takes the host's and issues none of these.
#pragma once

#include <cstdint>
#include <span>

#include "core/command_list.h"
#include "state/new_game_settings.h"

namespace kalvor {

class Sim;
struct GameState;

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

Refusal CheckChangeSetting(const GameState& st, int player, const cmd::ChangeSetting& c);
int ApplyChangeSetting(Sim& sim, int player, const cmd::ChangeSetting& c);
Refusal CheckChooseMapType(const GameState& st, int player, const cmd::ChooseMapType& c);
int ApplyChooseMapType(Sim& sim, int player, const cmd::ChooseMapType& c);
Refusal CheckChooseDifficulty(const GameState& st, int player, const cmd::ChooseDifficulty& c);
int ApplyChooseDifficulty(Sim& sim, int player, const cmd::ChooseDifficulty& c);
Refusal CheckRestoreDefaultSettings(const GameState& st, int player, const cmd::RestoreDefaultSettings& c);
int ApplyRestoreDefaultSettings(Sim& sim, int player, const cmd::RestoreDefaultSettings& c);
Refusal CheckQuitGame(const GameState& st, int player, const cmd::QuitGame& c);
int ApplyQuitGame(Sim& sim, int player, const cmd::QuitGame& c);

}  // namespace kalvor
