// The main map window: the visible part of the tile map, drawn from the
// window's 24 image lists, redrawn and scrolled by its own 40 ms display
// timer and by the mouse at the picture's edges.
#pragma once

#include <memory>
#include <optional>

#include "core/ui/game_window.h"
#include "mapview/map_orders.h"
#include "mapview/ui/map_renderer.h"
#include "mapview/ui/map_sprites.h"

namespace kalvor {

class THauptkarte2 : public GameWindow {
public:
    explicit THauptkarte2(Game& game);
    ~THauptkarte2() override;

    // Creation: fills the 24 image lists (nothing is drawn).
    void FormCreate(const ui::Event& e);
    // Activation: fills the view cache and draws the view.
    void kartenaktiv(const ui::Event& e);
    // The 40 ms display tick: scrolls, serves redraw requests and draws.
    void zeit(const ui::Event& e);
    // Mouse move over the picture: edge scrolling.
    void scrolling(const ui::Event& e);
    // Press on the picture: a left press gives an armed move order, selects
    // the armies under it and opens the army or square window, and the
    // capital or fortress window; a right press drops an armed order.
    // While a building kind is chosen the press starts a placement: the
    // capital or fortress under it opens only if the button is let go on
    // the same square and the drag placed nothing.
    void kartenclick(const ui::Event& e);
    // A left press on the map picture at (x, y): what it meant.
    MapPress press(int x, int y);
    // Release of any button: the cursor shows whether an order waits; it
    // ends a placement, and a press that was a click opens what it held back.
    void Image211MouseUp(const ui::Event& e);
    void Image211DblClick(const ui::Event& e);

    // Draws one complete frame onto the map picture.
    void RenderMapFrame();

    // The picture lists; other windows draw from them by position.
    MapImageLists ImageLists;
    const ui::ImageList& ImageList(int n) const { return ImageLists.list(n); }
    const MapRenderer* renderer() const { return renderer_.get(); }
    ui::Image& mapImage() { return image("Image211"); }

private:
    void showOrderCursor();
    std::unique_ptr<MapRenderer> renderer_;
    // A press on a capital or fortress that started a placement: its window
    // waits for the release (pixel of the press, its tile and the view
    // cell's terrain code).
    struct HeldOpen {
        int x, y, tileX, tileY, code;
    };
    std::optional<HeldOpen> heldOpen_;
};

}  // namespace kalvor
