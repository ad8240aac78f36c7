/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tsezession : public GameWindow {
public:
    explicit Tsezession(Game& game);
};

}  // namespace kalvor
