/*
 * A game window whose only member is a constructor taking the game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tgrundrechtevent : public GameWindow {
public:
    explicit Tgrundrechtevent(Game& game);
};

}  // namespace kalvor
