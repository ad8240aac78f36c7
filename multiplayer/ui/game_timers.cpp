#include "multiplayer/ui/game_timers.h"

#include <string>

#include "app/ui/game.h"
#include "app/ui/game_window.h"
#include "mapview/ui/main_map.h"

namespace kalvor {

const std::pair<std::string_view, std::string_view> kGameTimers[53] = {
    {"adult", "Timer1"}, {"agentenfang", "Timer1"}, {"agententat", "Timer1"}, {"agrarinvent", "Timer1"},
    {"aleatevent", "Timer1"},
    {"annual", "Timer1"}, {"annual", "Timer2"}, {"annual", "Timer3"}, {"annual", "Timer4"},
    {"armeedisplay", "Timer1"}, {"armeeverhandlung", "Timer1"}, {"bauinvent", "Timer1"}, {"bollwerke", "Timer1"},
    {"bollwerke", "Timer2"}, {"diploevent", "Timer1"}, {"effectevent", "Timer1"}, {"effectreaction", "Timer1"},
    {"eheangebot", "Timer1"}, {"eigagentfang", "Timer1"}, {"eigagenttat", "Timer1"}, {"entdeckung", "Timer1"},
    {"erstwahl", "Timer2"},
    {"fortschritt", "Timer1"}, {"geld", "Timer1"}, {"geoforsch", "Timer1"}, {"grundrechtevent", "Timer1"},
    {"handelevent", "Timer1"}, {"handelverhandlung", "Timer1"},
    {"invention", "Timer1"}, {"kleinkarte", "Timer2"}, {"kolonie", "Timer1"}, {"kredite", "Timer1"},
    {"minister1", "Timer1"}, {"minister2", "Timer1"}, {"minister3", "Timer1"}, {"minister4", "Timer1"},
    {"minister5", "Timer1"}, {"minister6", "Timer1"}, {"nationhandel", "Timer1"}, {"nationhandel", "Timer2"},
    {"nationtext", "Timer1"}, {"personen", "Timer1"}, {"ratgeber", "Timer1"}, {"reichsvolk", "Timer1"},
    {"stadtansicht2", "Timer1"}, {"stadtansicht2", "Timer2"}, {"statistik", "Timer1"}, {"statistik", "Timer2"},
    {"todfunktionaer", "Timer1"}, {"truppen", "Timer1"}, {"verwandte", "Timer1"}, {"verwandtentod", "Timer1"},
    {"volkverhandlung", "Timer1"},
};

namespace {
void switchAll(Game& game, bool on) {
    GameClock& clock = game.sim().clock();
    for (const auto& [window, timer] : kGameTimers) {
        // The main map window is switched right after the last timer of
        // the group before it, as one of the list.
        if (window == "invention" && timer == "Timer1" && game.w.Hauptkarte2) game.w.Hauptkarte2->setEnabled(on);
        // The timers that drive the game are rows of the game clock, the
        // rest belong to their windows; a timer whose work is split keeps
        // its rule half in the clock and its drawing half in the window,
        // and both halves are switched.
        const int row = clock.find(std::string(window) + "." + std::string(timer));
        if (row >= 0) clock.setEnabled(row, on);
        for (const auto& win : game.windows())
            if (win->name() == window)
                if (ui::Timer* t = win->findTimer(timer)) t->setEnabled(on);
    }
}
}  // namespace

void PauseGameTimers(Game& game) { switchAll(game, false); }
void ResumeGameTimers(Game& game) { switchAll(game, true); }

}  // namespace kalvor
