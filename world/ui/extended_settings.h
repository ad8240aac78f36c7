// The extended settings window: size, sea share and landscape of generated
// maps, exploration, the frequency of four kinds of events, and the return
// of every setting of the four settings windows to its default.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tauswahl3 : public GameWindow {
public:
    explicit Tauswahl3(Game& game);
    // A joined machine: the host's map, exploration and event settings.
    void refresh() override;

    void wasserchange(const ui::Event&);
    void kartenlangchange(const ui::Event&);
    void kartenhochchange(const ui::Event&);
    void CheckBox1Click(const ui::Event&);
    void CheckBox2Click(const ui::Event&);
    // "Revival Of The Original Settings" (the layout's handler "default").
    void defaultSettings(const ui::Event&);
    void auswahl3ende(const ui::Event&);
};

}  // namespace kalvor
