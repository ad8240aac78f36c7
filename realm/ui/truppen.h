/*
 * Declares Ttruppen, a game window whose only member takes the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Ttruppen : public GameWindow {
public:
    explicit Ttruppen(Game& game);
};

}  // namespace kalvor
