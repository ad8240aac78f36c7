/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tminister2 : public GameWindow {
public:
    explicit Tminister2(Game& game);
};

}  // namespace kalvor
