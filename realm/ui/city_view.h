// The drawing of a capital for the capital window's view page: walls,
// roads and squares, every building of the grid once at its anchor
// square, the animated buildings and the walking citizens. Every picture
// is prepared once; a drawing only copies rectangles.
#pragma once

#include <array>

#include "platform/bitmap.h"
#include "platform/bitmap_files.h"
#include "platform/image_list.h"
#include "realm/citizens.h"

namespace kalvor {

struct GameState;
struct LocalState;

class CityViewPictures {
public:
    // Loads the 19 single pictures, the 20 masked sprites (the picture's
    // background turned black, its mask monochrome) and the 12 image lists.
    void load(ui::BitmapFiles& files);

    const ui::Bitmap& picture(int n) const { return pictures_[static_cast<size_t>(n)]; }
    // Draws sprite n (1..20) masked at (x, y).
    void drawSprite(ui::Bitmap& target, int n, int x, int y) const;
    const ui::ImageList& list(int n) const { return lists_[static_cast<size_t>(n)]; }
    // The placement marker (the main map's building-option picture).
    const ui::Bitmap& marker() const { return marker_; }

private:
    std::array<ui::Bitmap, 20> pictures_;  // 1..19
    std::array<ui::Bitmap, 21> sprites_, spriteMasks_;  // 1..20
    std::array<ui::ImageList, 13> lists_;  // 1..12
    ui::Bitmap marker_, markerMask_;
    friend void DrawCityView(const GameState&, LocalState&, int, const CityViewPictures&, CityAnimation&, ui::Bitmap&);
};

// Draws the capital of region `city` onto `target` (its picture is 50n + 10
// wide and 25n + 25 high for size class n). Every drawing moves the
// citizens a step (MoveCitizens, on this machine's part of the state
// `view`) between the ground and the buildings; the animations step here.
void DrawCityView(const GameState& st, LocalState& view, int city, const CityViewPictures& pics, CityAnimation& anim,
                  ui::Bitmap& target);

}  // namespace kalvor
