/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tvolkverhandlung : public GameWindow {
public:
    explicit Tvolkverhandlung(Game& game);
};

}  // namespace kalvor
