/*
 * Declares a game window class constructed from nothing but the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Treichsvolk : public GameWindow {
public:
    explicit Treichsvolk(Game& game);
};

}  // namespace kalvor
