/*
 * Declares the Tbollwerke game window, constructed from the Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tbollwerke : public GameWindow {
public:
    explicit Tbollwerke(Game& game);
};

}  // namespace kalvor
