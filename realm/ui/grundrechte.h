/*
 * Declares a game window type that adds only a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tgrundrechte : public GameWindow {
public:
    explicit Tgrundrechte(Game& game);
};

}  // namespace kalvor
