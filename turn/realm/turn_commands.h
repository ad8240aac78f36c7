// The rules that bound the commands of the money, administration and
// options windows (the tax rates, the clerks and their pay, the game
// speed): the tax ceiling, the clerks' maximum, the slow machine's top
// speed. The commands' checks hold them, so that the core holds them
// whoever issues; the checks and applies are in turn_commands.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "state/economy_state.h"

namespace kalvor {

struct GameState;

// The highest tax rate the realm may set: the ceiling of the yearly turn,
// the rate before a concession divided by its divisor while one runs, 0
// while the realm is exempt.
int TaxCeiling(const GameState& st);

// The ten kinds of clerks of the administration, in its order: the count
// each sets, the step of its bar and the subjects per step at 2,500
// motivation (0: the agents' own formula).
struct ClerkKind {
    int32_t ClerkTable::*count;
    int step;
    int64_t subjectsPerStep;
};
inline constexpr int kClerkKinds = 10;
const std::array<ClerkKind, kClerkKinds>& ClerkKinds();
// The most steps of clerk kind 1..10 the realm's subjects and its clerks'
// motivation allow; 0 for any other kind.
int ClerkStepsMaximum(const GameState& st, int kind);
// The clerks of kind 1..10 as the administration counts them.
int64_t ClerkCountOf(const GameState& st, int kind);

// The top game speed: 2 for a slow machine (processor class 5 or 6) that
// plays alone, else 3.
int MaxGameSpeed(const GameState& st);

}  // namespace kalvor
