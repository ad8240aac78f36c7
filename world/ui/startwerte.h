/*
 * Declares a window whose only member is its constructor.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tstartwerte : public GameWindow {
public:
    // Hands the game and a fixed layout to GameWindow, then calls build().
    explicit Tstartwerte(Game& game);
};

}  // namespace kalvor
