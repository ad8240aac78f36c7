// The infrastructure window: the player picks one of fifteen installation
// kinds by its symbol, and the tiles of his realm where it may stand are
// marked for the main map, where dragging over them places the orders.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tinfra : public GameWindow {
public:
    explicit Tinfra(Game& game);

    void FormCreate(const ui::Event&);
    void FormActivate(const ui::Event&);
    void Image1MouseDown(const ui::Event&);
    void Image2MouseDown(const ui::Event&);

private:
    void choose(int column, const ui::Event& e);
    // A symbol pressed and let go over the main map.
    void symbolReleased(const ui::Event& e);
    void paintSymbols();
};

}  // namespace kalvor
