/*
 * Declares Tgrundrechte, a GameWindow whose only added member is its Game constructor.
 */
#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tgrundrechte : public GameWindow {
public:
    explicit Tgrundrechte(Game& game);
};

}  // namespace kalvor
