/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Thandelevent : public GameWindow {
public:
    explicit Thandelevent(Game& game);
};

}  // namespace kalvor
