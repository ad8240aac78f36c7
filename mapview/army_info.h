// What the army window says about the army last selected on the map: its
// kind and owner, and ten values told as exactly as the player's knowledge
// allows: nothing at level 0, rounded numbers and coarse words at 1, finer
// ones at 2 and 3. Own armies are judged by the realm's informers, foreign
// ones by the espionage on their owner.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvor {

struct GameState;

// The ten value rows, in the order the texts are kept.
enum ArmyInfoRow : int {
    kInfoSoldiers, kInfoSpeed, kInfoCombatPower, kInfoSupply, kInfoExhaustion,
    kInfoExperience, kInfoMotivation, kInfoGuidance, kInfoCondition, kInfoHomeCity,
};
inline constexpr int kArmyInfoRows = 10;
inline constexpr std::size_t kArmyInfoWidth = 13;  // characters a value label shows
using ArmyInfoTexts = std::array<std::string, kArmyInfoRows>;

// The kind's name as the window writes it; empty for a kind outside 1..16.
std::string_view TroopKindName(int kind);

// 0..3: the informers' level for the player's own army, the espionage
// level on the owner for any other.
int ArmyInfoLevel(const GameState& st, int army);
// Whether the army belongs to this machine's player.
bool IsOwnArmy(const GameState& st, int army);

// Level 0: every value reads "Unknown".
void ClearArmyInfo(ArmyInfoTexts& texts);
// Levels 1..3: the rows that fall in a band of the level get their text;
// a value outside every band leaves the row's text as it was.
void FormatArmyInfo(const GameState& st, int army, int level, ArmyInfoTexts& texts);

// The region under the army, "Sea" where there is none.
std::string ArmyPlaceName(const GameState& st, int army);

// Forced march as the window shows it: on forced march and not worn out
// past 99. An army worn out on forced march shows none, and the window
// ends its march (the EndExhaustedMarch command).
bool ShowsForcedMarch(const GameState& st, int army);
bool WornOutOnForcedMarch(const GameState& st, int army);

// The strength figure of an army, in 32-bit integer arithmetic evaluated
// step by step as the stars have always been counted. Player 1 works it out
// for its map and for the army list it sends each month.
int32_t StrengthIndex(const GameState& st, int army);
// The figure as a byte keeps it (ArmyStrengthIndex, the army list): held
// to 0..255, so that a figure past a byte still shows no stars rather than
// its low bits' (260 would show as 4).
uint8_t HeldStrengthIndex(const GameState& st, int army);
// Whether the main map's next frame on player 1's machine shows the army's
// stars from a figure kept before its strength changed: one of the
// player's own armies on view, while the informers report.
bool KeptStrengthIsStale(const GameState& st, int army);

}  // namespace kalvor
