/*
 * Declares Thelp2, the game window that shows the help index.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Thelp2 : public GameWindow {
public:
    explicit Thelp2(Game& game);
};

}  // namespace kalvor
