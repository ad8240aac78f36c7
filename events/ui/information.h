/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tinformation : public GameWindow {
public:
    explicit Tinformation(Game& game);
};

}  // namespace kalvor
