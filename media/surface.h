// A drawing surface of the screen component: a block of pixels in memory
// with a transparent colour, a clip rectangle and a clipped fast copy. On an
// 8-bit screen a pixel value is a palette index; on the other depths it is
// a colour 0x00RRGGBB, and the transparent colour's index stands for the
// value it equals (0, black).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalvor::media {

// A rectangle by its edges; right and bottom lie just outside it.
struct EdgeRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const EdgeRect&) const = default;
};

// Where a clipped copy lands and which part of the source it takes.
struct ClippedBlit {
    int x = 0, y = 0;
    EdgeRect source;
    bool operator==(const ClippedBlit&) const = default;
};

// Clips a copy of `source` to (x, y) against `clip`: the parts outside the
// clip rectangle are cut off the source, and a copy that starts left of or
// above the clip rectangle starts at its edge. Nothing when no pixel of the
// copy lies inside.
std::optional<ClippedBlit> ClipBlit(int x, int y, EdgeRect source, EdgeRect clip);

// The largest side of a surface; a size read from outside is checked
// against it before any pixel is allocated.
inline constexpr int kMaxSurfaceSide = 8192;

class Surface {
public:
    // A surface of that size, every pixel 0; nullptr with `error` set when
    // either side is not 1..kMaxSurfaceSide.
    static std::unique_ptr<Surface> make(int width, int height, std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    int pitch() const { return width_; }  // pixels from one row to the next
    EdgeRect rect() const { return {0, 0, width_, height_}; }

    EdgeRect clip() const { return clip_; }
    // Kept inside the surface.
    void setClip(EdgeRect r);

    uint8_t transparentColor() const { return key_; }
    void setColorKey(uint8_t index) { key_ = index; }

    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t value);
    uint32_t* row(int y) { return px_.data() + static_cast<std::size_t>(y) * width_; }
    const uint32_t* row(int y) const { return px_.data() + static_cast<std::size_t>(y) * width_; }
    const std::vector<uint32_t>& pixels() const { return px_; }

    // Fills the whole surface with `value`.
    void erase(uint32_t value);
    // Copies `from` of `src` to (x, y), clipped by this surface's clip
    // rectangle; with `transparent` the source's transparent colour is left
    // out. The part of `from` outside `src` is never read.
    void blitClip(int x, int y, const Surface& src, EdgeRect from, bool transparent);

private:
    Surface(int w, int h);
    int width_, height_;
    EdgeRect clip_;
    uint8_t key_ = 0;
    std::vector<uint32_t> px_;
};

}  // namespace kalvor::media
