// The date window: a small box that stays on top of the other windows and
// shows the month and the year, with the four timers that drive the game:
// army movement, the yearly turn, the world turn and the month.
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tannual : public GameWindow {
public:
    explicit Tannual(Game& game);

    void annualsize(const ui::Event&);
    void Image1DblClick(const ui::Event&);

    // Timer1, 10 ms: army movement.
    void armymove(const ui::Event&);
    // Timer2, 417 ms: one step of the yearly turn.
    void turn(const ui::Event&);
    // Timer3, 20000 ms: the advice, then the world turn.
    void generalturn(const ui::Event&);
    // Timer4, 1667 ms: the month, and the treasury shown on the box.
    void monatlich(const ui::Event&);

};

}  // namespace kalvor
