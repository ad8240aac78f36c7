/*
 * Declares Tarmeedisplay, a GameWindow that is built only from a Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tarmeedisplay : public GameWindow {
public:
    explicit Tarmeedisplay(Game& game);
};

}  // namespace kalvor
