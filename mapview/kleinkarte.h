/*
 * Declares Tkleinkarte, a GameWindow that is built only from a Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tkleinkarte : public GameWindow {
public:
    explicit Tkleinkarte(Game& game);
};

}  // namespace kalvor
