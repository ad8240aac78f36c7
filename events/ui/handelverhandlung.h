/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Thandelverhandlung : public GameWindow {
public:
    explicit Thandelverhandlung(Game& game);
};

}  // namespace kalvor
