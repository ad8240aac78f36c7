// A computer nation's war targets and the yearly orders of its armies
// (player 1's machine only): the regions of every nation it is at war with
// become its targets; idle armies take up garrison, patrol to a near own
// capital or raid round home; at peace they hold the capitals they stand
// in, at war they hold, sortie against an enemy capital, reinforce a
// capital that sent a sortie or strike at a hostile tile; ships attack an
// enemy coast. Each army also draws on its home region's volunteers.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

void ComputerWarTargetsAndOrders(Sim& sim, int nation);

// The two halves, in the order the phase runs them.
void ComputeWarTargets(Sim& sim, int nation);
void OrderComputerArmy(Sim& sim, int nation, int army);

// Order codes of the computer armies' yearly orders.
namespace aiorder {
inline constexpr uint8_t kNone = 0, kGarrison = 1, kRaid = 2, kHold = 3, kReinforce = 4, kSortie = 5,
                         kShipAttack = 19, kStrike = 24, kPatrol = 25;
// Orders that end when the army reaches its target.
constexpr bool endsOnArrival(int order) { return order == kRaid || (order >= kReinforce && order <= kPatrol); }
}  // namespace aiorder

}  // namespace kalvor
