/*
 * Declares Tdiploevent, a GameWindow that is constructed from the Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tdiploevent : public GameWindow {
public:
    explicit Tdiploevent(Game& game);
};

}  // namespace kalvor
