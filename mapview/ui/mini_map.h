// The mini map: the whole tile map at one pixel per tile in one of five
// views, with the red frame of the part the main map shows. Clicking it
// moves the main map there; the labels name the tile under the mouse; two
// lists centre the main map on a region's capital.
//
// The pixels live on the window's own canvas (client pixel (x, y) is tile
// (x, y)); nothing stores where the frame is: it is found again by its
// colour.
#pragma once

#include "core/ui/game_window.h"
#include "platform/bitmap.h"

namespace kalvor {

class Tkleinkarte : public GameWindow {
public:
    explicit Tkleinkarte(Game& game);

    static constexpr int kClientWidth = 332;
    static constexpr int kClientHeight = 386;
    // Rows 0..231 of the canvas: the tiles and the frame's lowest possible
    // edge one row below the map.
    static constexpr int kCanvasHeight = 232;

    // ---- drawing, used by the main map and the tool bar too ----
    // Paints tile (x, y) in the current view; a pixel off the map gets the
    // window's background.
    void PaintViewPixel(int x, int y);
    // Erases the view frame inside the rectangle of client pixels
    // x0..x1, y0..y1: every pure red pixel is repainted.
    void EraseFrame(int x0, int y0, int x1, int y1);
    // The main map's view left the origin (oldX, oldY) by a jump: the frame
    // drawn there goes; the main map's next tick draws the new one.
    // The view jumped to an army's contact (the rules' notice); the mini
    // map comes up where it stands, as the whole-map icon shows it.
    void viewMoved(int oldX, int oldY);
    // Draws the frame of the current view origin.
    void DrawViewFrame();
    // Repaints every tile in the current view.
    void RepaintAll();
    // Marks the tiles of armies in sight in their owners' colours.
    void PaintArmyMarkers();
    // The five-pixel cross of a capital.
    void PaintCapitalCross(int x, int y, ui::Color c);

    const ui::Bitmap& canvas() const { return canvas_; }
    ui::Color pixel(int x, int y) const { return canvas_.pixel(x, y); }

    // ---- handlers ----
    void first(const ui::Event& e);
    void initial(const ui::Event& e);
    void coord(const ui::Event& e);
    void coorddisplay(const ui::Event& e);
    void eigenregionsuche(const ui::Event& e);
    void regionsuche(const ui::Event& e);
    void speedchange(const ui::Event& e);
    void geoaufbau(const ui::Event& e);
    void politisches(const ui::Event& e);
    void territ(const ui::Event& e);
    void armyshow(const ui::Event& e);
    void diplom(const ui::Event& e);
    void armyupdate(const ui::Event& e);
    void Label3DblClick(const ui::Event& e);

protected:
    void paint(ui::Bitmap& t, int ox, int oy) override;

private:
    void setPixel(int x, int y, ui::Color c);
    void switchView(uint8_t mode);
    void capitalCrosses();
    void centreOnRegion(int region);

    ui::Bitmap canvas_;
};

}  // namespace kalvor
