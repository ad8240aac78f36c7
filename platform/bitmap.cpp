/*
 * Implements the drawing primitives of Bitmap, the run-length RunSprite and BMP encoding and
 * decoding. Each drawing call intersects its target area with clip_ and then works on row
 * pointers, so pixels outside the clip are not written, while reads of the source are not limited
 * by the clip. RunSprite::capture renders a picture twice, over black and over white, to tell
 * holes from opaque pixels and keeps only opaque runs. readBmp checks header, palette and pixel
 * data sizes before decoding, and encodeBmp writes the 24-bit bottom-up form that readBmp accepts.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kalvor::ui {

// When the rectangles do not overlap, width or height comes out 0, so empty() holds; {0,0,10,10}
// with {5,8,10,10} gives {5,8,5,2}.
Rect Rect::intersect(const Rect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Bitmap::Bitmap(int w, int h, Color fill) { resize(w, h, fill); }

void Bitmap::resize(int w, int h, Color fill) {
    // Negative sizes become 0, giving an empty bitmap; the clip is reset to the whole new area,
    // dropping any earlier setClip.
    w_ = std::max(0, w);
    h_ = std::max(0, h);
    px_.assign(static_cast<size_t>(w_) * h_, fill);
    clip_ = {0, 0, w_, h_};
}

// Fills only the clip rectangle, which may be smaller than the bitmap.
void Bitmap::fill(Color c) { fillRect(clip_, c); }

void Bitmap::fillRect(Rect r, Color c) {
    r = r.intersect(clip_);
    for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(row(y) + r.x, r.w, c);
}

void Bitmap::frameRect(Rect r, Color c) {
    // Four one-pixel strips, each clipped on its own; corners are painted twice, and a rectangle
    // one pixel wide or high becomes a filled bar.
    if (r.empty()) return;
    fillRect({r.x, r.y, r.w, 1}, c);
    fillRect({r.x, r.y + r.h - 1, r.w, 1}, c);
    fillRect({r.x, r.y, 1, r.h}, c);
    fillRect({r.x + r.w - 1, r.y, 1, r.h}, c);
}

void Bitmap::line(int x0, int y0, int x1, int y1, Color c) {
    // Integer Bresenham: err combines dx with the negative dy, and each step moves in x, y or
    // both. Both endpoints are drawn, and every pixel goes through setPixel so the clip applies
    // point by point.
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        setPixel(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Bitmap::draw(const Bitmap& src, int dx, int dy, RasterOp op) {
    draw(src, {0, 0, src.w_, src.h_}, dx, dy, op);
}

void Bitmap::draw(const Bitmap& src, Rect from, int dx, int dy, RasterOp op) {
    // The source rectangle is first cut to src's own area so every row read lies inside it.
    from = from.intersect({0, 0, src.w_, src.h_});
    // Clip against the destination, moving the source origin along.
    Rect dst = Rect{dx, dy, from.w, from.h}.intersect(clip_);
    if (dst.empty()) return;
    // The source origin moves as far as clipping moved the destination: from {0,0,8,8} drawn at dx
    // -3 with the clip starting at 0 gives dst.x 0 and sx 3, skipping three source columns.
    int sx = from.x + (dst.x - dx), sy = from.y + (dst.y - dy);
    for (int y = 0; y < dst.h; ++y) {
        const Color* s = src.row(sy + y) + sx;
        Color* d = row(dst.y + y) + dst.x;
        switch (op) {
            // Copy moves each row with memcpy; And and Or combine the colour bits pixel by pixel.
            case RasterOp::Copy: std::memcpy(d, s, sizeof(Color) * dst.w); break;
            case RasterOp::And: for (int x = 0; x < dst.w; ++x) d[x] &= s[x]; break;
            case RasterOp::Or: for (int x = 0; x < dst.w; ++x) d[x] |= s[x]; break;
        }
    }
}

void Bitmap::stretch(const Bitmap& src, Rect dest) {
    if (src.empty() || dest.empty()) return;
    Rect clip = dest.intersect(clip_);
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        // Each destination pixel maps back from its offset in dest, not in the clipped area, so a
        // clipped stretch lines up with the unclipped one. Products use long long to avoid int
        // overflow; 10 source rows into 20 map row 5 to source row 2.
        int sy = static_cast<int>(static_cast<long long>(y - dest.y) * src.h_ / dest.h);
        const Color* s = src.row(sy);
        Color* d = row(y);
        for (int x = clip.x; x < clip.x + clip.w; ++x)
            d[x] = s[static_cast<long long>(x - dest.x) * src.w_ / dest.w];
    }
}

void Bitmap::drawTransparent(const Bitmap& src, int dx, int dy, Color transparent) {
    // Only an exact colour match is left out; source rows and columns start where clipping moved
    // the destination.
    Rect dst = Rect{dx, dy, src.w_, src.h_}.intersect(clip_);
    for (int y = 0; y < dst.h; ++y) {
        const Color* s = src.row(dst.y - dy + y) + (dst.x - dx);
        Color* d = row(dst.y + y) + dst.x;
        for (int x = 0; x < dst.w; ++x)
            if (s[x] != transparent) d[x] = s[x];
    }
}

void Bitmap::drawMasked(const Bitmap& src, const Bitmap& mask, int dx, int dy) {
    // Only the area covered by both src and mask is drawn. A black mask pixel clears the
    // destination and lets the picture through; a white one keeps the destination and blanks the
    // picture, and 0xFFFFFF keeps the top byte zero.
    int w = std::min(src.w_, mask.w_), h = std::min(src.h_, mask.h_);
    Rect dst = Rect{dx, dy, w, h}.intersect(clip_);
    for (int y = 0; y < dst.h; ++y) {
        int sy = dst.y - dy + y, sx = dst.x - dx;
        const Color* s = src.row(sy) + sx;
        const Color* m = mask.row(sy) + sx;
        Color* d = row(dst.y + y) + dst.x;
        // The classic pair of raster operations: AND with the mask, then OR
        // with the picture whose transparent area is black.
        for (int x = 0; x < dst.w; ++x) d[x] = (d[x] & m[x]) | (s[x] & ~m[x] & 0xFFFFFF);
    }
}

Bitmap makeMask(const Bitmap& pic, Color transparent) {
    // Starts all black, showing everything, and whitens exactly the pixels equal to transparent.
    Bitmap m(pic.width(), pic.height(), kBlack);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (pic.pixel(x, y) == transparent) m.setPixel(x, y, kWhite);
    return m;
}

RunSprite RunSprite::capture(int w, int h, const std::function<void(Bitmap&)>& draw) {
    RunSprite r;
    if (w <= 0 || h <= 0) return r;
    // Both renderings start from known backgrounds, so a pixel that comes out different on them,
    // other than black against white, can only have been blended with the background.
    Bitmap onBlack(w, h, kBlack), onWhite(w, h, kWhite);
    draw(onBlack);
    draw(onWhite);
    for (int y = 0; y < h; ++y) {
        const Color* b = onBlack.row(y);
        const Color* wh = onWhite.row(y);
        for (int x = 0; x < w;) {
            if (b[x] == kBlack && wh[x] == kWhite) {  // a hole
                ++x;
                continue;
            }
            const int first = x;
            // A run grows while both renderings agree, appending its pixels to pixels_ in row
            // order.
            for (; x < w && b[x] == wh[x]; ++x) r.pixels_.push_back(b[x]);
            // A pixel that is neither a hole nor alike on both means a blend, so the whole capture
            // is abandoned as invalid.
            if (x == first) return RunSprite{};  // mixed with what lies below
            // at indexes the run's first pixel: a run of 3 that leaves pixels_ holding 10 starts
            // at 7.
            r.runs_.push_back({y, first, x - first, r.pixels_.size() - static_cast<size_t>(x - first)});
        }
    }
    // Reached only when every pixel was a hole or opaque; a picture with no opaque pixel is valid
    // and draws nothing.
    r.valid_ = true;
    return r;
}

void RunSprite::draw(Bitmap& target, int x, int y) const {
    const Rect c = target.clip();
    for (const Run& run : runs_) {
        const int ty = y + run.y;
        if (ty < c.y || ty >= c.y + c.h) continue;
        // Rows outside the clip are skipped whole; a run is trimmed at both clip edges, and the
        // copy starts x0 - x - run.x pixels into it.
        const int x0 = std::max(x + run.x, c.x), x1 = std::min(x + run.x + run.n, c.x + c.w);
        if (x0 < x1)
            std::memcpy(target.row(ty) + x0, pixels_.data() + run.at + (x0 - x - run.x),
                        sizeof(Color) * static_cast<size_t>(x1 - x0));
    }
}

namespace {

uint32_t le32(const std::vector<uint8_t>& b, size_t o) {
    // The top byte is widened to uint32_t before the shift by 24, so a byte of 128 or more does
    // not shift into the sign of an int.
    return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<uint32_t>(b[o + 3]) << 24);
}
uint16_t le16(const std::vector<uint8_t>& b, size_t o) {
    return static_cast<uint16_t>(b[o] | (b[o + 1] << 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
bool fail(std::string* error, const char* msg) {
    if (error) *error = msg;
    return false;
}

}  // namespace

std::optional<Bitmap> readBmp(const std::vector<uint8_t>& b, std::string* error) {
    // 54 bytes is the 14-byte file header plus the smallest 40-byte info header, enough for every
    // fixed field read below.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        fail(error, "not a BMP file");
        return std::nullopt;
    }
    // Little-endian fields at their standard BMP offsets: pixel data offset, header size, width,
    // height, bits per pixel, compression and palette size.
    uint32_t dataOff = le32(b, 10);
    uint32_t hdrSize = le32(b, 14);
    if (hdrSize < 40 || 14 + hdrSize > b.size()) {
        fail(error, "unsupported BMP header");
        return std::nullopt;
    }
    int32_t w = static_cast<int32_t>(le32(b, 18));
    int32_t h = static_cast<int32_t>(le32(b, 22));
    uint16_t bpp = le16(b, 28);
    uint32_t compression = le32(b, 30);
    uint32_t colorsUsed = le32(b, 46);
    // A negative height marks rows stored top-down; otherwise the first stored row is the bottom
    // one.
    bool topDown = h < 0;
    if (h < 0) h = -h;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        fail(error, "BMP size out of range");
        return std::nullopt;
    }
    // Besides uncompressed data, compression 3 (bit fields) passes only at 32 bits, whose pixels
    // are read as blue, green, red and a skipped byte.
    if (compression != 0 && !(compression == 3 && bpp == 32)) {
        fail(error, "compressed BMP not supported");
        return std::nullopt;
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) {
        fail(error, "unsupported BMP depth");
        return std::nullopt;
    }
    std::vector<Color> palette;
    if (bpp <= 8) {
        // A palette size of 0 means the full 2^bpp entries, capped at 256; entries follow the
        // header, 4 bytes each in blue, green, red order.
        size_t n = colorsUsed ? colorsUsed : (1u << bpp);
        if (n > 256) n = 256;
        size_t po = 14 + hdrSize;
        if (po + 4 * n > b.size()) {
            fail(error, "BMP palette truncated");
            return std::nullopt;
        }
        for (size_t i = 0; i < n; ++i) palette.push_back(rgb(b[po + 4 * i + 2], b[po + 4 * i + 1], b[po + 4 * i]));
    }
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, rounded up to 128,
    // so 16 bytes.
    size_t stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
    // Comparing with b.size() - dataOff, once dataOff is known to fit, keeps dataOff + stride * h
    // from overflowing.
    if (dataOff > b.size() || stride * static_cast<size_t>(h) > b.size() - dataOff) {
        fail(error, "BMP pixel data truncated");
        return std::nullopt;
    }
    Bitmap bm(w, h);
    for (int y = 0; y < h; ++y) {
        // Bottom-up files read from the end, so output row 0 takes stored row h-1.
        const uint8_t* r = b.data() + dataOff + stride * static_cast<size_t>(topDown ? y : h - 1 - y);
        Color* d = bm.row(y);
        for (int x = 0; x < w; ++x) {
            switch (bpp) {
                case 32: d[x] = rgb(r[4 * x + 2], r[4 * x + 1], r[4 * x]); break;
                case 24: d[x] = rgb(r[3 * x + 2], r[3 * x + 1], r[3 * x]); break;
                default: {
                    // 4-bit pixels take the high nibble first, 1-bit pixels the most significant
                    // bit first; an index beyond the palette gives black.
                    unsigned idx;
                    if (bpp == 8) idx = r[x];
                    else if (bpp == 4) idx = (r[x / 2] >> ((x & 1) ? 0 : 4)) & 15;
                    else idx = (r[x / 8] >> (7 - (x & 7))) & 1;
                    d[x] = idx < palette.size() ? palette[idx] : kBlack;
                }
            }
        }
    }
    return bm;
}

std::optional<Bitmap> loadBmpFile(const std::string& path, std::string* error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        fail(error, "cannot open file");
        return std::nullopt;
    }
    // One read of the whole file: a character-wise copy is slow in debug builds.
    f.seekg(0, std::ios::end);
    // tellg returns -1 when the stream cannot report a position, which the size check rejects.
    const std::streamoff size = f.tellg();
    f.seekg(0, std::ios::beg);
    constexpr std::streamoff kLargest = std::streamoff(1) << 28;  // far above any picture; not a regular file
    if (size < 0 || size > kLargest) {
        fail(error, "cannot read file");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file skips the read and reaches readBmp, which rejects it as not a BMP.
    if (!bytes.empty() && !f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        fail(error, "cannot read file");
        return std::nullopt;
    }
    return readBmp(bytes, error);
}

std::vector<uint8_t> encodeBmp(const Bitmap& bm) {
    // A 14-byte file header and a 40-byte info header put the pixel data at 54. The positive
    // height means bottom-up rows, 2835 pixels per metre is about 72 dots per inch, and the
    // palette counts are 0 since 24 bits need none.
    const uint32_t w = static_cast<uint32_t>(bm.width()), h = static_cast<uint32_t>(bm.height());
    const uint32_t stride = ((w * 24 + 31) / 32) * 4;
    std::vector<uint8_t> b;
    b.reserve(54 + stride * h);
    b.push_back('B');
    b.push_back('M');
    put32(b, 54 + stride * h);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, w);
    put32(b, h);
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);
    put32(b, stride * h);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    // Rows go bottom to top, each pixel as blue, green, red, padded with zeros to stride: 5 pixels
    // take 15 bytes plus 1.
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
        const Color* r = bm.row(y);
        for (uint32_t x = 0; x < w; ++x) {
            b.push_back(static_cast<uint8_t>(blue(r[x])));
            b.push_back(static_cast<uint8_t>(green(r[x])));
            b.push_back(static_cast<uint8_t>(red(r[x])));
        }
        for (uint32_t p = w * 3; p < stride; ++p) b.push_back(0);
    }
    return b;
}

bool saveBmpFile(const Bitmap& bm, const std::string& path) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    auto bytes = encodeBmp(bm);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Gives the stream state after the write, so a failed write returns false.
    return static_cast<bool>(f);
}

}  // namespace kalvor::ui
