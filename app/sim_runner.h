// A game with no window at all, as the headless runner and the tests run
// it: a new single-player game set up as the program start and the settings
// windows set it up, the main map marked as shown (the month runs only
// then), and months passed on the game clock's own virtual time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "savegame/save_file.h"

namespace kalvor {

class Sim;

// Player 1 of a new single-player game on the default settings with map
// type 1 Europe and Orient, 2 random or 3 besieged centre; the world is
// made and the game runs at GameSpeed 3.
void StartWindowlessGame(Sim& sim, uint8_t mapType);

// A saved game in a program with no window: a new game started as
// StartWindowlessGame does (Europe and Orient), then replaced by the file
// (see LoadGameFile). On failure the result names the line and the item,
// and the new game stays.
SaveResult LoadWindowlessGame(Sim& sim, const std::string& path);

// Months passed since the start of the game (month 1 of year 0 is 1).
int MonthsPassed(const Sim& sim);

// Moves the virtual clock on until `months` more months have passed.
// False when the calendar stands still (the game paused, or the calendar
// at its end after December 955). A game that has ended by its aims plays
// on here as the rules let it; the runner's years stop at the end.
bool RunMonths(Sim& sim, int months);

// Whether the local player's game has ended: an end code is set (a crown,
// a defeat, an aim reached, or the calendar's end after December 955).
bool GameOver(const Sim& sim);
// The runner's line for an ended game: the date, the end code and its text
// as the nation story window shows it.
std::string EndLine(const Sim& sim);

// One line of the runner's yearly report: the date, the local player's
// gold and regions, the armies in the field, the nations alive and the
// hash of what a save of the game holds (so a game saved, loaded and played
// on reports the same hashes as the game played straight).
std::string YearLine(const Sim& sim);

// The runner's years: plays up to `years` game years, handing `print` a
// YearLine at the end of each; a game that ends (or has ended) is played no
// further and its EndLine comes last; a calendar that stands still (a
// paused game) ends the run with a line that says so.
void RunYears(Sim& sim, int years, const std::function<void(const std::string&)>& print);

// The headless runner's command line:
//   --years N (--seed S --map europe|random|centre | --load FILE)
//   [--save FILE] [--dump FILE]
// A new game needs the seed and the map; a loaded game brings both.
struct SimArgs {
    int years = 0;  // 1..1000
    uint64_t seed = 0;
    uint8_t mapType = 0;  // 1 europe, 2 random, 3 centre; 0 with loadFile
    std::string loadFile;  // empty: a new game
    std::string saveFile;  // empty: no save after the run
    std::string dumpFile;  // empty: no dump
};
// Nothing for a missing, unknown, repeated-without-value or malformed
// argument, and for --load together with --seed or --map.
std::optional<SimArgs> ParseSimArgs(int argc, const char* const* argv);

}  // namespace kalvor
