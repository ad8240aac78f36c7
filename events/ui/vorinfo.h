/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tvorinfo : public GameWindow {
public:
    explicit Tvorinfo(Game& game);
};

}  // namespace kalvor
