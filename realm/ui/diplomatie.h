/*
 * Declares Tdiplomatie, a GameWindow constructed only from its game.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tdiplomatie : public GameWindow {
public:
    explicit Tdiplomatie(Game& game);
};

}  // namespace kalvor
