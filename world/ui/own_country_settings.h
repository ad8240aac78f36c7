// The settings window of the own country: the start conditions of the human
// players' own regions and how many regions each player starts with.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tauswahl2 : public GameWindow {
public:
    explicit Tauswahl2(Game& game);

    void region(const ui::Event&);
    void menuende(const ui::Event&);
    // A joined machine: the host's settings for the players' own regions.
    void refresh() override;
};

}  // namespace kalvor
