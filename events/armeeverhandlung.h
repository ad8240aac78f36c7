/*
 * Declares a GameWindow subclass whose only member is a constructor from the Game.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tarmeeverhandlung : public GameWindow {
public:
    explicit Tarmeeverhandlung(Game& game);
};

}  // namespace kalvor
