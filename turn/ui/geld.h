/*
 * Declares Tgeld, a GameWindow whose only member is its constructor.
 */
#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tgeld : public GameWindow {
public:
    explicit Tgeld(Game& game);
};

}  // namespace kalvor
