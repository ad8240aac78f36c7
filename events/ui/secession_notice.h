// The notice of a secession: a new realm splits off an old one.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tsezession : public GameWindow {
public:
    explicit Tsezession(Game& game);
    // Activation: the secession of the current year.
    void FormActivate(const ui::Event& e);
    // Help on Asturia before year 30, on the later secessions after.
    void FormDblClick(const ui::Event& e);
};

}  // namespace kalvor
