// The commands of the statistics window: an indicator shown or hidden, the
// chart's scale.
#include "core/command_list.h"

#include "core/sim_class.h"
#include "realm/statistics.h"

namespace kalvor {

Refusal CheckSetStatIndicator(const GameState& s, int player, const cmd::SetStatIndicator& c) {
    return {StatIndicatorRefusal(s, player, c.Indicator)};
}
int ApplySetStatIndicator(Sim& sim, int player, const cmd::SetStatIndicator& c) {
    SetStatIndicatorShown(sim, player, c.Indicator, c.Shown == 1);
    return 0;
}

Refusal CheckSetStatScale(const GameState& s, int player, const cmd::SetStatScale& c) {
    return {StatScaleRefusal(s, player, c.Scale)};
}
int ApplySetStatScale(Sim& sim, int player, const cmd::SetStatScale& c) {
    SetStatScale(sim, player, c.Scale);
    return 0;
}

}  // namespace kalvor
