/*
 * Declares a GameWindow subclass whose only member is a constructor from the Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Teigagentfang : public GameWindow {
public:
    explicit Teigagentfang(Game& game);
};

}  // namespace kalvor
