// A picture in memory: 32-bit pixels 0x00RRGGBB, row by row. Every window
// canvas, image list entry and loaded file is one of these, so drawing is
// the same with and without a display.
#pragma once

#include "platform/toolkit_only.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kalvor::ui {

using Color = uint32_t;  // 0x00RRGGBB

constexpr Color rgb(int r, int g, int b) {
    return (static_cast<Color>(r & 255) << 16) | (static_cast<Color>(g & 255) << 8) |
           static_cast<Color>(b & 255);
}
constexpr int red(Color c) { return static_cast<int>((c >> 16) & 255); }
constexpr int green(Color c) { return static_cast<int>((c >> 8) & 255); }
constexpr int blue(Color c) { return static_cast<int>(c & 255); }

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    Rect intersect(const Rect& o) const;
    bool empty() const { return w <= 0 || h <= 0; }
};

// How a source pixel combines with the destination pixel.
enum class RasterOp { Copy, And, Or };

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int w, int h, Color fill = kBlack);

    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ == 0 || h_ == 0; }
    void resize(int w, int h, Color fill = kBlack);

    Color pixel(int x, int y) const {
        return (x >= 0 && y >= 0 && x < w_ && y < h_) ? px_[static_cast<size_t>(y) * w_ + x] : 0;
    }
    void setPixel(int x, int y, Color c) {
        if (clip_.contains(x, y)) px_[static_cast<size_t>(y) * w_ + x] = c;
    }
    Color* row(int y) { return px_.data() + static_cast<size_t>(y) * w_; }
    const Color* row(int y) const { return px_.data() + static_cast<size_t>(y) * w_; }
    const std::vector<Color>& pixels() const { return px_; }

    // Drawing is limited to the clip rectangle (the whole bitmap unless set);
    // reading pixels is not.
    void setClip(Rect r) { clip_ = r.intersect({0, 0, w_, h_}); }
    void resetClip() { clip_ = {0, 0, w_, h_}; }
    Rect clip() const { return clip_; }

    void fill(Color c);
    void fillRect(Rect r, Color c);
    void frameRect(Rect r, Color c);  // one pixel outline
    void line(int x0, int y0, int x1, int y1, Color c);

    // Copies src's rectangle `from` to (dx, dy), combining by op.
    void draw(const Bitmap& src, int dx, int dy, RasterOp op = RasterOp::Copy);
    void draw(const Bitmap& src, Rect from, int dx, int dy, RasterOp op = RasterOp::Copy);
    // Stretches src to fill dest (nearest neighbour).
    void stretch(const Bitmap& src, Rect dest);
    // Draws src leaving out every pixel of the transparent colour.
    void drawTransparent(const Bitmap& src, int dx, int dy, Color transparent);
    // Draws src where the mask is black; white mask pixels leave the
    // destination as it was.
    void drawMasked(const Bitmap& src, const Bitmap& mask, int dx, int dy);

    bool operator==(const Bitmap& o) const { return w_ == o.w_ && h_ == o.h_ && px_ == o.px_; }

private:
    int w_ = 0, h_ = 0;
    Rect clip_;
    std::vector<Color> px_;
};

// A picture with holes kept as the runs of pixels each of its rows shows:
// drawing copies each run whole and passes over the holes, which leave the
// destination as it was, as a drawing through a mask does.
class RunSprite {
public:
    RunSprite() = default;
    // The picture `draw` paints onto a w x h bitmap (placed at its top-left
    // corner): a pixel it leaves black on black and white on white is a
    // hole, one it sets alike on both belongs to the picture. Not valid
    // when it mixes any pixel with what lies below.
    static RunSprite capture(int w, int h, const std::function<void(Bitmap&)>& draw);
    bool valid() const { return valid_; }
    // Draws the picture's runs at (x, y), within the target's clip.
    void draw(Bitmap& target, int x, int y) const;

private:
    struct Run {
        int y, x, n;  // row, first column, pixels
        size_t at;    // the first pixel in pixels_
    };
    bool valid_ = false;
    std::vector<Run> runs_;  // row by row, left to right
    std::vector<Color> pixels_;
};

// Windows BMP files: reads 1, 4, 8, 24 and 32 bits per pixel (uncompressed,
// bottom-up or top-down); writes 24-bit. A damaged file gives no bitmap and
// an error text.
std::optional<Bitmap> readBmp(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
std::optional<Bitmap> loadBmpFile(const std::string& path, std::string* error = nullptr);
std::vector<uint8_t> encodeBmp(const Bitmap& b);
bool saveBmpFile(const Bitmap& b, const std::string& path);

// A mask made from a picture whose own `transparent` colour marks the
// holes: black where the picture shows, white where it is transparent.
Bitmap makeMask(const Bitmap& pic, Color transparent);

}  // namespace kalvor::ui
