#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tkredite : public GameWindow {
public:
    explicit Tkredite(Game& game);
};

}  // namespace kalvor
