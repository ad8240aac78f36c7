/*
 * Declares Toptionen, a game window constructed from the game alone.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Toptionen : public GameWindow {
public:
    explicit Toptionen(Game& game);
};

}  // namespace kalvor
