/*
 * Declares Tdiplstat, a GameWindow constructed only from its game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tdiplstat : public GameWindow {
public:
    explicit Tdiplstat(Game& game);
};

}  // namespace kalvor
