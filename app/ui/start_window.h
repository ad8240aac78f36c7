// The start window: the program's main window (a thin black strip at the
// top of the screen). Its creation prepares what the other windows' own
// creation relies on; closing it ends the program; its destruction gives
// the task bar back and releases the shared pictures.
#pragma once

#include "core/ui/game_window.h"
#include "world/new_game_defaults.h"  // kStartPeoples

namespace kalvor {

class Tstart : public GameWindow {
public:
    explicit Tstart(Game& game);

    void zufall(const ui::Event&);     // creation
    void bilderende(const ui::Event&); // destruction
};

}  // namespace kalvor
