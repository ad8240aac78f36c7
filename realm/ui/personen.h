/*
 * Declares a game window class constructed from nothing but the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tpersonen : public GameWindow {
public:
    explicit Tpersonen(Game& game);
};

}  // namespace kalvor
