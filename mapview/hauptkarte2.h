/*
 * Declares THauptkarte2, a GameWindow that is built only from a Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class THauptkarte2 : public GameWindow {
public:
    explicit THauptkarte2(Game& game);
};

}  // namespace kalvor
