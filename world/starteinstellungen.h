/*
 * Declares a settings window that is built from the game alone.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tstarteinstellungen : public GameWindow {
public:
    explicit Tstarteinstellungen(Game& game);
};

}  // namespace kalvor
