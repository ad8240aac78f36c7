/*
 * Declares the help window, a game window with no members of its own.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Thelp : public GameWindow {
public:
    explicit Thelp(Game& game);
};

}  // namespace kalvor
