/*
 * Declares a game window that is built from a fixed, empty, movable layout.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tentdeckung : public GameWindow {
public:
    explicit Tentdeckung(Game& game);
};

}  // namespace kalvor
