// The map-square window: landscape, owner and region of the square last
// pressed on the main map, a navigable river, and up to seven lines of
// installations, production and scouting.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tterraindisplay : public GameWindow {
public:
    explicit Tterraindisplay(Game& game);

    // Activation: describes the square under the last press on the map.
    void aktivierung(const ui::Event& e);
    // Help on the square's most specific feature.
    void FormDblClick(const ui::Event& e);
    // Help on the owner's people.
    void Label2DblClick(const ui::Event& e);

    // The square of the last press on the map; false when it lies off the
    // map.
    bool squareOfPress(int& x, int& y);
    // The help topic of the square's features, -1 when none applies.
    int squareTopic(int x, int y);

private:
    void showTopic(int topic);
};

}  // namespace kalvor
