/*
 * Declares a game window type that adds only a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tinfra : public GameWindow {
public:
    explicit Tinfra(Game& game);
};

}  // namespace kalvor
