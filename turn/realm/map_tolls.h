// What the local player's map costs and earns over the year: the upkeep of
// every installation on his tiles, and the toll his fortresses collect
// from foreign regions' tiles inside their zones.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

// The yearly upkeep in gold of the installations on tile (x, y), whoever
// owns it; sites under construction cost nothing.
int32_t TileUpkeep(const GameState& st, int x, int y);

// The yearly upkeep and toll phase of the local realm `nation`.
void YearlyMapUpkeepAndTolls(Sim& sim, int nation);

}  // namespace kalvor
