// What the player knows, graded 0 (nothing) .. 3 (exact) and recomputed
// once a year on every machine for its own player: three levels about the
// own realm's taxes, security and religion from the clerks and informants
// against the realm's size and corruption, the informers' general level,
// and one level about every nation the player's agents spy on.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

// The level a value reaches: 1 above 50, 2 above 100, 3 above 150.
int InformationLevelFor(int64_t value);

// The value behind a clerk-based level: the clerks' worth `V` times the
// staff, against the realm's subjects times its corruption over `divisor`.
// No corruption counts as the least there is, and a realm small enough
// that nothing is left to divide by hides nothing from a staff at all;
// the value is held in a word, stopping at its top.
uint16_t ClerkInformationValue(int64_t V, int64_t staff, int64_t subjects, int64_t corruption, int64_t divisor);

// What the player's agents and diplomats learn of `nation` while they spy
// there, 0..3.
int EspionageLevelOf(const GameState& s, int nation);

// The five levels and every nation's espionage level for the player of
// `nation` (47..52); nothing for any other nation.
void YearlyInformationLevels(Sim& sim, int nation);

}  // namespace kalvor
