/*
 * Declares a game window that is built from a fixed, empty, movable layout.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Teffectreaction : public GameWindow {
public:
    explicit Teffectreaction(Game& game);
};

}  // namespace kalvor
