/*
 * Declares Tstatistik, a game window built from the game alone.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tstatistik : public GameWindow {
public:
    explicit Tstatistik(Game& game);
};

}  // namespace kalvor
