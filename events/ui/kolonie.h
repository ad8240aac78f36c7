/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tkolonie : public GameWindow {
public:
    explicit Tkolonie(Game& game);
};

}  // namespace kalvor
