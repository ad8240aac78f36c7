/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tgeoforsch : public GameWindow {
public:
    explicit Tgeoforsch(Game& game);
};

}  // namespace kalvor
