/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tinvention : public GameWindow {
public:
    explicit Tinvention(Game& game);
};

}  // namespace kalvor
