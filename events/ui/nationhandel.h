/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tnationhandel : public GameWindow {
public:
    explicit Tnationhandel(Game& game);
};

}  // namespace kalvor
