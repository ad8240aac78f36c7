/*
 * Declares a window built from an empty, movable layout for the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tbollwerke : public GameWindow {
public:
    explicit Tbollwerke(Game& game);
};

}  // namespace kalvor
