#pragma once

#include "app/ui/game_window.h"

namespace kalvor {

class Tstadtansicht2 : public GameWindow {
public:
    explicit Tstadtansicht2(Game& game);
};

}  // namespace kalvor
