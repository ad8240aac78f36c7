// The start window: the program's main window (a thin black strip at the
// top of the screen). Its creation prepares what the other windows' own
// creation relies on; closing it ends the program; its destruction gives
// the task bar back and releases the shared pictures.
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tstart : public GameWindow {
public:
    explicit Tstart(Game& game);

    void zufall(const ui::Event&);     // creation
    void bilderende(const ui::Event&); // destruction
};

// The peoples player 1 is drawn from at program start.
inline constexpr int kStartPeoples[9] = {5, 6, 7, 8, 10, 11, 12, 13, 14};

}  // namespace kalvor
