// Small drawing toolkit shared by the picture painters: a seeded random
// generator, periodic noise (so tiles repeat without seams), colour helpers
// and a canvas that records which pixels a figure covers (for masks).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace kalvor::art {

using ui::Bitmap;
using ui::Color;

// ---- randomness -----------------------------------------------------------

uint64_t hashText(std::string_view s);
uint32_t hash3(int32_t x, int32_t y, uint32_t seed);
double hashUnit(int32_t x, int32_t y, uint32_t seed);  // 0..1

// xorshift-style generator seeded from a picture's name: the same name
// always paints the same picture.
class Rng {
public:
    explicit Rng(uint64_t seed);
    uint32_t next();
    int below(int n);                 // 0..n-1, 0 for n <= 1
    double unit();                    // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    uint64_t s_;
};

// ---- noise ----------------------------------------------------------------

// Smooth value noise 0..1 on a lattice of `cell` pixels that repeats every
// periodX by periodY pixels (both multiples of the cell).
double valueNoise(double x, double y, int cell, int periodX, int periodY, uint32_t seed);
// Sum of octaves with cells from `cell` down to 1/8 of it (only cells that
// divide both periods are used); result 0..1.
double fractalNoise(double x, double y, int cell, int periodX, int periodY, uint32_t seed);

// Noise that repeats over any rectangle: `u`, `v` in lattice units, the
// lattice wrapping after nx by ny points. Several octaves, result 0..1.
double latticeNoise(double u, double v, int nx, int ny, uint32_t seed);
// Noise repeating every w by h pixels with about `cell` pixels per lattice step.
double rectNoise(double x, double y, int w, int h, double cell, uint32_t seed);

// ---- colours --------------------------------------------------------------

Color mix(Color a, Color b, double t);        // t = 0 gives a
Color scale(Color c, double f);               // multiply brightness
Color rgbd(double r, double g, double b);     // clamped 0..255
Color hsv(double h, double s, double v);      // h in degrees
double smoothstep(double e0, double e1, double x);
double clamp01(double x);

// ---- geometry -------------------------------------------------------------

struct Pt {
    double x = 0, y = 0;
};
double dist(Pt a, Pt b);
double distToSegment(Pt p, Pt a, Pt b);
bool insidePolygon(const std::vector<Pt>& poly, Pt p);

// ---- canvas ---------------------------------------------------------------

// A picture with a coverage plane: drawing marks pixels as covered, so the
// same drawing yields the picture, its mask or its white-keyed form.
class Canvas {
public:
    Canvas(int w, int h, Color background = ui::kWhite);

    int width() const { return pic_.width(); }
    int height() const { return pic_.height(); }
    Bitmap& pic() { return pic_; }
    const Bitmap& pic() const { return pic_; }
    bool covered(int x, int y) const;
    void setCovered(int x, int y, bool c);
    Color get(int x, int y) const { return pic_.pixel(x, y); }
    void set(int x, int y, Color c);         // draws and covers
    void blend(int x, int y, Color c, double a);

    // Shapes sampled at pixel centres; colour by function of the pixel.
    using Paint = std::function<Color(int x, int y)>;
    void fillRect(double x0, double y0, double x1, double y1, Color c);
    void fillCircle(double cx, double cy, double r, Color c);
    void fillCircle(double cx, double cy, double r, const Paint& paint) { fillEllipse(cx, cy, r, r, paint); }
    void fillEllipse(double cx, double cy, double rx, double ry, Color c);
    void fillPolygon(const std::vector<Pt>& poly, Color c);
    void fillPolygon(const std::vector<Pt>& poly, const Paint& paint);
    void fillEllipse(double cx, double cy, double rx, double ry, const Paint& paint);
    void thickLine(Pt a, Pt b, double width, Color c);
    void thickLine(Pt a, Pt b, double width, const Paint& paint);
    // Shades every covered pixel by light from the upper left according to
    // the shape's own outline (a cheap relief).
    void outline(Color c);                   // covered pixels next to uncovered ones
    void outlineOutside(Color c);            // uncovered pixels next to covered ones
    // Paints every pixel of the canvas, covering it all.
    void fillAll(const Paint& paint);

    // The picture with white wherever nothing is drawn; drawn pixels never
    // use pure white, so a file that is its own mask keeps them.
    Bitmap whiteKeyed() const;
    // Mask file: black where drawn, white elsewhere.
    Bitmap mask() const;
    // Picture for a separate mask: drawn pixels, white elsewhere.
    Bitmap withWhiteBackground() const { return whiteKeyed(); }

private:
    void fillIf(int x0, int y0, int x1, int y1, const std::function<bool(double, double)>& in,
                const Paint& paint);
    Bitmap pic_;
    std::vector<uint8_t> cov_;
};

// Darkens an opaque bitmap's rim to give a bevel (raised when `raised`).
void bevel(Bitmap& b, int width, bool raised, double strength = 0.35);

}  // namespace kalvor::art
