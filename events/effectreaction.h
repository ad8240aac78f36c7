/*
 * Declares a GameWindow subclass whose only member is a constructor from the Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Teffectreaction : public GameWindow {
public:
    explicit Teffectreaction(Game& game);
};

}  // namespace kalvor
