/*
 * Stores pictures at one fixed size and draws each onto a target by one of three paths, chosen by
 * how its mask was added. A mask of only pure black and white becomes one byte per pixel and is
 * drawn by a branch-free blend. Any other mask stays a bitmap for Bitmap::drawMasked, and a
 * picture without a mask is drawn plainly. Every add and clear changes pictures_, masks_ and
 * holes_ together, so one index selects all three.
 */
#include "platform/image_list.h"

#include <algorithm>

namespace kalvor::ui {

namespace image_list {

// Draws src where holes has 0, as Bitmap::drawMasked does with a mask that
// is black there and white where holes has 1.
void drawThroughHoles(Bitmap& target, const Bitmap& src, const std::vector<uint8_t>& holes, int dx, int dy) {
    const int w = src.width();
    // Only the part inside the target's clip is drawn; sx and sy map it back into the source, and
    // the holes row is found with the picture's width, since both were fitted to the list's size.
    const Rect dst = Rect{dx, dy, w, src.height()}.intersect(target.clip());
    for (int y = 0; y < dst.h; ++y) {
        const int sy = dst.y - dy + y, sx = dst.x - dx;
        const Color* s = src.row(sy) + sx;
        const uint8_t* hole = holes.data() + static_cast<size_t>(sy) * static_cast<size_t>(w) + sx;
        Color* d = target.row(dst.y + y) + dst.x;
        // All ones where a hole keeps the destination: the loop stays free
        // of branches, as the mask's raster operations are.
        for (int x = 0; x < dst.w; ++x) {
            // 0u - 1 wraps to all ones and 0u - 0 stays zero: a hole byte of 1 keeps the
            // destination, 0 copies the source.
            const Color keep = 0u - hole[x];
            d[x] = ((d[x] & keep) | (s[x] & ~keep)) & 0xFFFFFF;
        }
    }
}

}  // namespace image_list

Bitmap ImageList::fit(const Bitmap& b, Color pad) const {
    // Any other size is drawn at the top left of a new bitmap filled with pad, which cuts a larger
    // picture at the right and bottom and pads a smaller one there.
    if (b.width() == width_ && b.height() == height_) return b;
    Bitmap r(width_, height_, pad);
    r.draw(b, 0, 0);
    return r;
}

void ImageList::addMask(const Bitmap& mask) {
    // Padding with white turns any area the mask did not cover into a hole that shows what lies
    // below.
    Bitmap m = fit(mask, kWhite);
    const std::vector<Color>& px = m.pixels();
    if (!std::all_of(px.begin(), px.end(), [](Color c) { return c == kBlack || c == kWhite; })) {
        masks_.push_back(std::move(m));
        holes_.emplace_back();
        return;
    }
    std::vector<uint8_t> holes(px.size());
    // A 16x16 mask of only black and white becomes 256 bytes, 1 for each white pixel.
    std::transform(px.begin(), px.end(), holes.begin(), [](Color c) { return c == kWhite ? 1 : 0; });
    masks_.emplace_back();
    holes_.push_back(std::move(holes));
}

int ImageList::add(const Bitmap& picture) {
    pictures_.push_back(fit(picture, kBlack));
    masks_.emplace_back();
    holes_.emplace_back();
    return count() - 1;
}

int ImageList::add(const Bitmap& picture, const Bitmap& mask) {
    pictures_.push_back(fit(picture, kBlack));
    addMask(mask);
    return count() - 1;
}

int ImageList::addMasked(const Bitmap& picture, Color transparent) {
    // The padding takes the transparent colour the mask is built from. addMask runs before the
    // picture is pushed, and the count() - 1 afterwards is still the new index.
    Bitmap p = fit(picture, transparent);
    addMask(makeMask(p, transparent));
    pictures_.push_back(std::move(p));
    return count() - 1;
}

void ImageList::clear() {
    pictures_.clear();
    masks_.clear();
    holes_.clear();
}

void ImageList::draw(Bitmap& target, int x, int y, int i) const {
    if (i < 0 || i >= count()) return;
    const auto k = static_cast<size_t>(i);
    // At most one of holes_ and masks_ is non-empty for a picture, so the order of these checks
    // picks the path.
    if (!holes_[k].empty()) image_list::drawThroughHoles(target, pictures_[k], holes_[k], x, y);
    else if (!masks_[k].empty()) target.drawMasked(pictures_[k], masks_[k], x, y);
    else target.draw(pictures_[k], x, y);
}

}  // namespace kalvor::ui
