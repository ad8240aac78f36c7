/*
 * Declares Tadult, a game window made from nothing but its game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tadult : public GameWindow {
public:
    explicit Tadult(Game& game);
};

}  // namespace kalvor
