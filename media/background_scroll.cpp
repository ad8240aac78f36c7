#include "media/background_scroll.h"

#include <algorithm>

namespace kalvor::media {

void KeepRegionInside(ScrollRegion& r, int pictureWidth, int pictureHeight) {
    // Widths are unsigned 16-bit: the room left is computed in int and never
    // goes below 0, so a band beyond the picture keeps no columns instead of
    // wrapping round to some 65,000.
    const int roomX = std::max(0, pictureWidth - r.left), roomY = std::max(0, pictureHeight - r.top);
    if (r.left + r.width > pictureWidth) r.width = static_cast<uint16_t>(std::min(roomX, 0xFFFF));
    if (r.top + r.height > pictureHeight) r.height = static_cast<uint16_t>(std::min(roomY, 0xFFFF));
}

int32_t NextScrollPosition(int32_t position, ScrollDirection d, uint16_t step, const ScrollRegion& r) {
    if (r.width == 0) return r.left;
    if (d == ScrollDirection::Scrollleft) {
        position += step;
        if (position >= r.left + r.width) position = r.left + step % r.width;
    } else {
        position -= step;
        if (position < r.left) position = r.left + r.width - 1;
    }
    return position;
}

std::array<BandCopy, 2> BandCopies(int32_t position, const ScrollRegion& r) {
    const int end = r.left + r.width, bottom = r.top + r.height;
    const int p = std::clamp<int32_t>(position, r.left, end);
    return {{
        {r.x, r.y, {p, r.top, end, bottom}},
        {r.x + end - p, r.y, {r.left, r.top, p, bottom}},
    }};
}

}  // namespace kalvor::media
