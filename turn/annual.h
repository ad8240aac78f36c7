#pragma once

#include "app/game_window.h"

namespace kalvor {

class Tannual : public GameWindow {
public:
    explicit Tannual(Game& game);
};

}  // namespace kalvor
