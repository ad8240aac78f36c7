/*
 * Fills the advice view: an unknown nonzero topic adds nothing; otherwise the adviser's group
 * comes first, then a nonzero topic's number as its own group.
 */
#include "events/advice.h"

#include <string>

#include "events/event_windows.h"
#include "state/game_state.h"
#include "turn/world/advice_topics.h"

namespace kalvor {

void AdviceView(const GameState& s, EventView& view) {
    if (s.AdviceTopic != 0 && !advice::isTopic(s.AdviceTopic)) return;
    view.groups.push_back(s.AdviceFromRelative == 1 ? "relative" : "administrator");
    if (s.AdviceTopic != 0) view.groups.push_back(std::to_string(s.AdviceTopic));
}

}  // namespace kalvor
