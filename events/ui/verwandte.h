/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tverwandte : public GameWindow {
public:
    explicit Tverwandte(Game& game);
};

}  // namespace kalvor
