/*
 * Declares a window type whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tagenten : public GameWindow {
public:
    explicit Tagenten(Game& game);
};

}  // namespace kalvor
