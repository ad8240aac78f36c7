// The close of a computer nation's year: the gold its forces cost and its
// military figures (player 1's machine only), the income its fortresses
// take from foreign regions round them, and the write-off of a hopeless
// debt (every machine).
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

// Upkeep of the troops counted this year, then strength, ships, devices
// and the field, siege and naval power.
void ComputerUpkeepAndPower(Sim& sim, int nation);

// Fortification zones of the nation on tiles of other nations' regions:
// the region's yield goes from its owner to the nation.
void FortressZoneIncome(Sim& sim, int nation);

// A treasury below -10,000,000 is written off to 0.
void ApplyDebtFloor(Sim& sim, int nation);
inline constexpr int32_t kDebtFloor = -10'000'000;

}  // namespace kalvor
