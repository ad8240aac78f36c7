/*
 * Declares Thauptkarte, a GameWindow that is built only from a Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Thauptkarte : public GameWindow {
public:
    explicit Thauptkarte(Game& game);
};

}  // namespace kalvor
