/*
 * Declares a game window whose only member is its constructor, which takes the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tdiploevent : public GameWindow {
public:
    explicit Tdiploevent(Game& game);
};

}  // namespace kalvor
