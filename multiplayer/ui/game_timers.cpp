#include "multiplayer/ui/game_timers.h"

#include <string>

#include "app/ui/game.h"
#include "app/ui/game_window.h"
#include "mapview/ui/main_map.h"

namespace kalvor {

const std::pair<std::string_view, std::string_view> kWindowGameTimers[13] = {
    {"armeedisplay", "Timer1"}, {"diploevent", "Timer1"}, {"erstwahl", "Timer2"},    {"fortschritt", "Timer1"},
    {"geld", "Timer1"},         {"kredite", "Timer1"},    {"nationhandel", "Timer2"}, {"nationtext", "Timer1"},
    {"personen", "Timer1"},     {"reichsvolk", "Timer1"}, {"statistik", "Timer1"},   {"statistik", "Timer2"},
    {"truppen", "Timer1"},
};

namespace {
void switchAll(Game& game, bool on) {
    GameClock& clock = game.clock();
    for (int i = 0; i < clock.size(); ++i)
        if (clock.row(i).pausedWithGame) clock.setEnabled(i, on);
    if (game.w.Hauptkarte2) game.w.Hauptkarte2->setEnabled(on);
    for (const auto& [window, timer] : kWindowGameTimers)
        for (const auto& win : game.windows())
            if (win->name() == window)
                if (ui::Timer* t = win->findTimer(timer)) t->setEnabled(on);
}
}  // namespace

void PauseGameTimers(Game& game) { switchAll(game, false); }
void ResumeGameTimers(Game& game) { switchAll(game, true); }

}  // namespace kalvor
