/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tratgeber : public GameWindow {
public:
    explicit Tratgeber(Game& game);
};

}  // namespace kalvor
