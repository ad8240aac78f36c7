/*
 * Declares Tnationtext, a GameWindow built from a Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tnationtext : public GameWindow {
public:
    explicit Tnationtext(Game& game);
};

}  // namespace kalvor
