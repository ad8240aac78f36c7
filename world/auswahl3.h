/*
 * Declares Tauswahl3, a game window built from a 320 by 240 layout.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tauswahl3 : public GameWindow {
public:
    explicit Tauswahl3(Game& game);
};

}  // namespace kalvor
