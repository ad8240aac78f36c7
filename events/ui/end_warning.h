// The warning that the game may end soon: a possible coronation, the
// danger of being dethroned, or an aim of the game within reach; or the
// same about another player.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tvorinfo : public GameWindow {
public:
    explicit Tvorinfo(Game& game);
    // Activation: the lines of the warning in force.
    void FormActivate(const ui::Event& e);
};

}  // namespace kalvor
