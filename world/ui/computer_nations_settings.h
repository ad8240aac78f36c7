// The settings window of the computer nations: how the world generator
// shares regions, inhabitants, prosperity, mood, start gold and hostility
// among them, and whether goods are placed as in history.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tauswahl : public GameWindow {
public:
    explicit Tauswahl(Game& game);
    // A joined machine: the host's settings for the computer nations.
    void refresh() override;

    void menuende(const ui::Event&);
};

}  // namespace kalvor
