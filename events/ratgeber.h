/*
 * Declares the Tratgeber game window, which has only a constructor that takes the game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tratgeber : public GameWindow {
public:
    explicit Tratgeber(Game& game);
};

}  // namespace kalvor
