// The fortress window: one castle, stronghold or naval port of the map
// with its ruler, volunteers and garrison; at an own fortress the player
// orders an army, which trains over time and then stands on the tile.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tbollwerke : public GameWindow {
public:
    explicit Tbollwerke(Game& game);

    void FormCreate(const ui::Event&);
    void FormActivate(const ui::Event&);
    void Button1Click(const ui::Event&);
    void ScrollBar1Change(const ui::Event&);
    void Timer2Timer(const ui::Event&);

    // The main map's click on a fortified tile at pixel (x, y) of the map.
    void OpenFortress(int clickX, int clickY);
    void RefreshFortressWindow();
    void refresh() override;

    // The fortress tile under the stored click.
    int tileX();
    int tileY();
    // The fortress under the click stands on a tile of this player's nation.
    bool ownFortress();

private:
    void paintScene();
    void paintPicture();
    void setLines(int code);
};

}  // namespace kalvor
