/*
 * Declares a game window, Tgeld, built from the Game it is given.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tgeld : public GameWindow {
public:
    explicit Tgeld(Game& game);
};

}  // namespace kalvor
