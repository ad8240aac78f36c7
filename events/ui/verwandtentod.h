/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tverwandtentod : public GameWindow {
public:
    explicit Tverwandtentod(Game& game);
};

}  // namespace kalvor
