/*
 * Declares a GameWindow subclass whose only constructor takes the Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tterraindisplay : public GameWindow {
public:
    explicit Tterraindisplay(Game& game);
};

}  // namespace kalvor
