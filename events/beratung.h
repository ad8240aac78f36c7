/*
 * Declares a GameWindow subclass whose only member is a constructor from the Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tberatung : public GameWindow {
public:
    explicit Tberatung(Game& game);
};

}  // namespace kalvor
