/*
 * Declares a GameWindow subclass whose only member is a constructor from the Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tagentopfer : public GameWindow {
public:
    explicit Tagentopfer(Game& game);
};

}  // namespace kalvor
