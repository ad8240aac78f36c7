/*
 * Declares the statistics window's class, a GameWindow made from a Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tstatistik : public GameWindow {
public:
    explicit Tstatistik(Game& game);
};

}  // namespace kalvor
