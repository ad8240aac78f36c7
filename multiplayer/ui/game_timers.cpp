#include "multiplayer/ui/game_timers.h"

#include <string>

#include "core/ui/game.h"
#include "core/ui/game_window.h"
#include "mapview/ui/main_map.h"

namespace kalvor {

const std::pair<std::string_view, std::string_view> kWindowGameTimers[12] = {
    {"armeedisplay", "Timer1"}, {"diploevent", "Timer1"}, {"erstwahl", "Timer2"},    {"fortschritt", "Timer1"},
    {"geld", "Timer1"},         {"kredite", "Timer1"},    {"nationtext", "Timer1"},  {"personen", "Timer1"},
    {"reichsvolk", "Timer1"},   {"statistik", "Timer1"},  {"statistik", "Timer2"},   {"truppen", "Timer1"},
};

namespace {
void switchAll(Game& game, bool on) {
    GameClock& clock = game.clock();
    // The timers that drive the game are rows of the game clock, the rest
    // belong to their windows; a timer whose work is split keeps its rule
    // half in the clock and its drawing half in the window, and both
    // halves are switched.
    auto switchWindowTimer = [&](std::string_view window, std::string_view timer) {
        for (const auto& win : game.windows())
            if (win->name() == window)
                if (ui::Timer* t = win->findTimer(timer)) t->setEnabled(on);
    };
    for (int i = 0; i < clock.size(); ++i) {
        if (!clock.row(i).pausedWithGame) continue;
        clock.setEnabled(i, on);
        const std::string_view name = clock.row(i).name;
        if (const auto dot = name.find('.'); dot != std::string_view::npos)
            switchWindowTimer(name.substr(0, dot), name.substr(dot + 1));
    }
    if (game.w.Hauptkarte2) game.w.Hauptkarte2->setEnabled(on);
    for (const auto& [window, timer] : kWindowGameTimers) switchWindowTimer(window, timer);
}
}  // namespace

void PauseGameTimers(Game& game) { switchAll(game, false); }
void ResumeGameTimers(Game& game) { switchAll(game, true); }

}  // namespace kalvor
