/*
 * Declares Tverwaltung, a game window constructed from the game alone.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tverwaltung : public GameWindow {
public:
    explicit Tverwaltung(Game& game);
};

}  // namespace kalvor
