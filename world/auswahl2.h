/*
 * Declares Tauswahl2, a game window built from a 320 by 240 layout.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tauswahl2 : public GameWindow {
public:
    explicit Tauswahl2(Game& game);
};

}  // namespace kalvor
