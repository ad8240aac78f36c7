/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tminister3 : public GameWindow {
public:
    explicit Tminister3(Game& game);
};

}  // namespace kalvor
