/*
 * Declares a GameWindow subclass whose only constructor takes the Game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tarmeedisplay : public GameWindow {
public:
    explicit Tarmeedisplay(Game& game);
};

}  // namespace kalvor
