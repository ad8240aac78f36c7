/*
 * Clips copies and stores pixels for `Surface`. `ClipBlit` trims a source rectangle and moves its
 * target point so that the copy fits a clip rectangle. A surface holds width × height 32-bit
 * pixels row by row, and `setClip` keeps its clip inside those bounds. `blitClip` first limits the
 * source rectangle to the source surface, then clips it against this surface's clip, then copies
 * row by row, optionally skipping pixels equal to the source's key.
 */
#include "media/surface.h"

#include <algorithm>

namespace kalvor::media {

// Example: x = 5, width 10, clip {0, 0, 8, 8}: right = 15 exceeds 8, so s.right drops by 7 and 3
// columns remain. With x = -3 the left edge moves in by 3 and x becomes 0.
std::optional<ClippedBlit> ClipBlit(int x, int y, EdgeRect s, EdgeRect c) {
    const int w = s.width(), h = s.height();
    if (w <= 0 || h <= 0) return std::nullopt;
    // 64-bit sums: coordinates come from the caller unchecked.
    const int64_t right = int64_t{x} + w, bottom = int64_t{y} + h;
    // A copy that only touches an edge (x equal to c.right) passes this test, and the empty source
    // it leaves is caught at the end.
    if (x > c.right || y > c.bottom || right < c.left || bottom < c.top) return std::nullopt;
    if (right > c.right) s.right -= static_cast<int>(right - c.right);
    if (x < c.left) {
        s.left += c.left - x;
        x = c.left;
    }
    if (bottom > c.bottom) s.bottom -= static_cast<int>(bottom - c.bottom);
    if (y < c.top) {
        s.top += c.top - y;
        y = c.top;
    }
    // An empty result covers a copy that only touched an edge of the clip.
    if (s.empty()) return std::nullopt;  // it only touched the clip edge
    return ClippedBlit{x, y, s};
}

std::unique_ptr<Surface> Surface::make(int width, int height, std::string* error) {
    if (width < 1 || height < 1 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) {
        if (error) *error = "Could not create memory surface (" + std::to_string(width) + ", " + std::to_string(height) + ")";
        return nullptr;
    }
    return std::unique_ptr<Surface>(new Surface(width, height));
}

Surface::Surface(int w, int h)
    : width_(w), height_(h), clip_{0, 0, w, h}, px_(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}

void Surface::setClip(EdgeRect r) {
    // Each edge is clamped to the surface, then right and bottom are raised to at least left and
    // top, so the clip can be empty but never inverted: {5, 0, 2, 4} becomes {5, 0, 5, 4}.
    clip_ = {std::clamp(r.left, 0, width_), std::clamp(r.top, 0, height_), std::clamp(r.right, 0, width_),
             std::clamp(r.bottom, 0, height_)};
    clip_.right = std::max(clip_.right, clip_.left);
    clip_.bottom = std::max(clip_.bottom, clip_.top);
}

uint32_t Surface::pixel(int x, int y) const {
    // Out-of-range reads give 0 instead of failing.
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? px_[static_cast<std::size_t>(y) * width_ + x] : 0;
}

void Surface::setPixel(int x, int y, uint32_t value) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) px_[static_cast<std::size_t>(y) * width_ + x] = value;
}

void Surface::erase(uint32_t value) { std::fill(px_.begin(), px_.end(), value); }

void Surface::blitClip(int x, int y, const Surface& src, EdgeRect from, bool transparent) {
    // Keep the source rectangle inside the source, moving the target with
    // what is cut off at the left and the top.
    if (from.left < 0) {
        // Example: from.left = -2 moves x right by 2, so the remaining source pixels land where
        // they would have.
        x -= from.left;
        from.left = 0;
    }
    if (from.top < 0) {
        y -= from.top;
        from.top = 0;
    }
    // Right and bottom are cut to the source size; a rectangle left empty is refused by ClipBlit's
    // width/height check.
    from.right = std::min(from.right, src.width_);
    from.bottom = std::min(from.bottom, src.height_);
    const std::optional<ClippedBlit> b = ClipBlit(x, y, from, clip_);
    if (!b) return;
    // The 8-bit key is widened and compared with whole pixel values.
    const uint32_t key = src.key_;
    for (int r = 0; r < b->source.height(); ++r) {
        const uint32_t* in = src.row(b->source.top + r) + b->source.left;
        // The clipped target lies inside clip_, which setClip keeps inside this surface, so these
        // row pointers stay in range.
        uint32_t* out = row(b->y + r) + b->x;
        if (transparent) {
            for (int i = 0; i < b->source.width(); ++i)
                if (in[i] != key) out[i] = in[i];
        } else {
            std::copy_n(in, b->source.width(), out);
        }
    }
}

}  // namespace kalvor::media
