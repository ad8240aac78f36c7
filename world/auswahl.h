/*
 * Declares Tauswahl, a game window made for the running Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tauswahl : public GameWindow {
public:
    explicit Tauswahl(Game& game);
};

}  // namespace kalvor
