/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Ttodfunktionaer : public GameWindow {
public:
    explicit Ttodfunktionaer(Game& game);
};

}  // namespace kalvor
