// The commands of the statistics window: an indicator shown or hidden, the
// chart's scale.
#pragma once

#include "core/command_list.h"

namespace kalvor {

class Sim;
struct GameState;

Refusal CheckSetStatIndicator(const GameState& st, int player, const cmd::SetStatIndicator& c);
int ApplySetStatIndicator(Sim& sim, int player, const cmd::SetStatIndicator& c);
Refusal CheckSetStatScale(const GameState& st, int player, const cmd::SetStatScale& c);
int ApplySetStatScale(Sim& sim, int player, const cmd::SetStatScale& c);

}  // namespace kalvor
