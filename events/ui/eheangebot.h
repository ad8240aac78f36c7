/*
 * Declares a game window that is built from a fixed, empty, movable layout.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Teheangebot : public GameWindow {
public:
    explicit Teheangebot(Game& game);
};

}  // namespace kalvor
