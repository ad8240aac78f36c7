// The arithmetic of a scrolling background: a band of a picture (its scroll
// region) shown at a place of the back buffer and rotated sideways by a
// step every frame, the columns that leave one edge coming back at the
// other.
#pragma once

#include <array>
#include <cstdint>

#include "media/surface.h"

namespace kalvor::media {

enum class ScrollDirection { Scrollleft, Scrollright };

// left, top, width and height select the band of the picture; x and y place
// it on the back buffer.
struct ScrollRegion {
    uint16_t left = 0, top = 0, height = 100, x = 0, y = 0, width = 100;
};

// Narrows the band to the part of a picture of that size that exists (a
// band that starts beyond the picture keeps nothing).
void KeepRegionInside(ScrollRegion& r, int pictureWidth, int pictureHeight);

// The scroll position after one frame. Scrolling left the position grows by
// the step and, once it reaches the band's end, starts again at left + step
// (kept inside the band when the step is longer than the band); scrolling
// right it shrinks and, once below left, starts again at the band's last
// column.
int32_t NextScrollPosition(int32_t position, ScrollDirection d, uint16_t step, const ScrollRegion& r);

// The two copies that draw the band for a position: the columns from the
// position to the band's end at (x, y), then those from left to the position
// right after them. A copy with nothing to draw has an empty source.
struct BandCopy {
    int x = 0, y = 0;
    EdgeRect source;
};
std::array<BandCopy, 2> BandCopies(int32_t position, const ScrollRegion& r);

}  // namespace kalvor::media
