/*
 * Fills an EventView with the text groups of two windows: the end warning, chosen from the state's
 * warning codes, and the secession notice, chosen by the year.
 */
#include "events/end_warnings.h"

#include <string>

#include "events/event_windows.h"
#include "state/game_state.h"

namespace kalvor {

void EndWarningView(const GameState& s, EventView& view) {
    // Every showing clears the region's line; codes without a text (0, 101)
    // write nothing else.
    view.groups.push_back("always");
    // Codes 5 and 6 share the group of code 4, so WarningCode 6 pushes "4".
    const int code = s.WarningCode == 5 || s.WarningCode == 6 ? 4 : s.WarningCode;
    view.groups.push_back(std::to_string(code));
    const int enemy = s.EnemyWarningCode;
    if (enemy >= 1 && enemy <= 12) view.groups.push_back("enemy coronation");
    if (enemy >= 201 && enemy <= 208) view.groups.push_back("enemy aim");
}

void SecessionNoticeView(const GameState& s, EventView& view) {
    struct Years {
        int first, last;
        const char* group;
    };
    static constexpr Years kSecessions[] = {
        {20, 29, "asturia"}, {40, 59, "cordoba"}, {60, 79, "abbasides"}, {80, 99, "idrisides"}};
    // The year ranges do not overlap, so at most one group is pushed; years such as 30..39 push
    // none.
    for (const Years& y : kSecessions)
        if (s.Year >= y.first && s.Year <= y.last) view.groups.push_back(y.group);
}

}  // namespace kalvor
