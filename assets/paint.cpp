/*
 * Provides the drawing helpers behind the picture painters: integer hashing and a seeded generator
 * for repeatable randomness, value noise that wraps at a chosen period, colour arithmetic on
 * 0..255 channels, point geometry, and a canvas. The canvas keeps a bitmap plus a byte per pixel
 * recording whether any figure drew there. Every fill routes through fillIf, which tests each
 * pixel centre against a shape predicate and calls set, so painting and coverage stay in step.
 * Coverage then drives outlines, the mask and the white-keyed export, so those should be called
 * after the figures are drawn.
 */
#include "assets/paint.h"

#include <algorithm>
#include <cmath>

namespace kalvor::art {

uint64_t hashText(std::string_view s) {
    // XORs each byte into the state and then multiplies, so the same text always gives the same
    // 64-bit value.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

uint32_t hash3(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Keeps the top 24 bits and divides by 2^24, giving [0, 1); the largest value is 16777215 /
// 16777216.
double hashUnit(int32_t x, int32_t y, uint32_t seed) { return (hash3(x, y, seed) >> 8) / 16777216.0; }

// A zero seed is replaced by a fixed nonzero constant.
Rng::Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

uint32_t Rng::next() {
    // splitmix64
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// Reduces by modulo, so n of zero or less yields 0 rather than dividing by zero.
int Rng::below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }

double Rng::unit() { return (next() >> 8) / 16777216.0; }

namespace {
int wrap(int v, int m) {
    // C++ % keeps the sign of v, so wrap(-1, 4) gives -1 and is lifted to 3; m must be nonzero.
    int r = v % m;
    return r < 0 ? r + m : r;
}
double fade(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double valueNoise(double x, double y, int cell, int periodX, int periodY, uint32_t seed) {
    // Lattice points per period: cell 16 and period 64 give 4, so point 4 wraps to point 0 and x =
    // 64 matches x = 0. A period shorter than the cell collapses to one point, making the noise
    // constant along that axis.
    int px = std::max(1, periodX / cell), py = std::max(1, periodY / cell);
    double fx = x / cell, fy = y / cell;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    // Eased fractions make the bilinear blend below smooth across cell edges.
    double tx = fade(fx - ix), ty = fade(fy - iy);
    auto v = [&](int a, int b) { return hashUnit(wrap(a, px), wrap(b, py), seed); };
    double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
    double bot = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
    return top + (bot - top) * ty;
}

double fractalNoise(double x, double y, int cell, int periodX, int periodY, uint32_t seed) {
    double sum = 0, amp = 1, total = 0;
    // Tries at most four octaves (cell, cell/2, cell/4, cell/8). A skipped octave still uses up
    // one of the four, but weight only halves after a used one. With cell 16 and period 24, 16 is
    // skipped and 8, 4 and 2 get weights 1, 0.5 and 0.25.
    for (int c = cell, o = 0; c >= 1 && o < 4; c /= 2, ++o) {
        if (periodX % c || periodY % c) continue;
        // A different seed per octave keeps octaves from sharing lattice values.
        sum += amp * valueNoise(x, y, c, periodX, periodY, seed + 7919u * o);
        total += amp;
        amp *= 0.5;
    }
    // Dividing by the summed weights keeps the result in 0..1; if no octave was usable the
    // midpoint is returned.
    return total > 0 ? sum / total : 0.5;
}

double latticeNoise(double u, double v, int nx, int ny, uint32_t seed) {
    double sum = 0, amp = 1, total = 0;
    for (int o = 0; o < 3; ++o) {
        int ix = static_cast<int>(std::floor(u)), iy = static_cast<int>(std::floor(v));
        double tx = fade(u - ix), ty = fade(v - iy);
        auto g = [&](int a, int b) { return hashUnit(wrap(a, nx), wrap(b, ny), seed + 131u * o); };
        double top = g(ix, iy) + (g(ix + 1, iy) - g(ix, iy)) * tx;
        double bot = g(ix, iy + 1) + (g(ix + 1, iy + 1) - g(ix, iy + 1)) * tx;
        sum += amp * (top + (bot - top) * ty);
        total += amp;
        // Doubling the coordinates and the lattice size together keeps every octave wrapping at
        // the same rectangle; the three weights total 1.75.
        amp *= 0.5, u *= 2, v *= 2, nx *= 2, ny *= 2;
    }
    return sum / total;
}

double rectNoise(double x, double y, int w, int h, double cell, uint32_t seed) {
    // Rounds the cell count so that it divides the rectangle exactly: w = 100 with cell 30 gives 3
    // steps. Then x = 100 maps to u = 3, which wraps back to u = 0.
    int nx = std::max(1, static_cast<int>(std::lround(w / cell))), ny = std::max(1, static_cast<int>(std::lround(h / cell)));
    return latticeNoise(x * nx / w, y * ny / h, nx, ny, seed);
}

Color rgbd(double r, double g, double b) {
    // Clamps before rounding, so out-of-range inputs saturate at 0 or 255.
    auto c = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return ui::rgb(c(r), c(g), c(b));
}

Color mix(Color a, Color b, double t) {
    t = clamp01(t);
    return rgbd(ui::red(a) + (ui::red(b) - ui::red(a)) * t, ui::green(a) + (ui::green(b) - ui::green(a)) * t,
                ui::blue(a) + (ui::blue(b) - ui::blue(a)) * t);
}

// Factors above 1 brighten until a channel saturates at 255.
Color scale(Color c, double f) { return rgbd(ui::red(c) * f, ui::green(c) * f, ui::blue(c) * f); }

Color hsv(double h, double s, double v) {
    // Wraps negative hues too: -30 becomes 330, then 5.5 sextants, so i = 5 takes the default
    // case. s and v are expected in 0..1.
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 60.0;
    int i = static_cast<int>(h);
    double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    switch (i) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
    }
    return rgbd(r * 255, g * 255, b * 255);
}

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

double smoothstep(double e0, double e1, double x) {
    double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

double distToSegment(Pt p, Pt a, Pt b) {
    double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    // Projects p onto the line and clamps to the segment ends; a zero-length segment measures from
    // a.
    double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return dist(p, {a.x + t * dx, a.y + t * dy});
}

bool insidePolygon(const std::vector<Pt>& poly, Pt p) {
    bool in = false;
    // Even-odd test along a ray to the right of p; j starts at the last vertex so the closing edge
    // is included.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Pt &a = poly[i], &b = poly[j];
        // The strict y comparisons count a shared vertex once, and they guarantee a.y != b.y
        // before the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Coverage is row-major, one byte per pixel; the background starts uncovered.
Canvas::Canvas(int w, int h, Color background) : pic_(w, h, background), cov_(static_cast<size_t>(w) * h, 0) {}

bool Canvas::covered(int x, int y) const {
    // Outside the canvas counts as uncovered, so figures touching the border get rim pixels there.
    return x >= 0 && y >= 0 && x < width() && y < height() && cov_[static_cast<size_t>(y) * width() + x];
}

void Canvas::setCovered(int x, int y, bool c) {
    if (x >= 0 && y >= 0 && x < width() && y < height()) cov_[static_cast<size_t>(y) * width() + x] = c;
}

void Canvas::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    pic_.setPixel(x, y, c);
    cov_[static_cast<size_t>(y) * width() + x] = 1;
}

void Canvas::blend(int x, int y, Color c, double a) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    // Changes colour only; coverage is left as it was.
    pic_.setPixel(x, y, mix(pic_.pixel(x, y), c, a));
}

void Canvas::fillIf(int x0, int y0, int x1, int y1, const std::function<bool(double, double)>& in,
                    const Paint& paint) {
    // Clamps the box to the canvas; both ends are inclusive, and each pixel is tested at its
    // centre.
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, width() - 1), y1 = std::min(y1, height() - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (in(x + 0.5, y + 0.5)) set(x, y, paint(x, y));
}

void Canvas::fillRect(double x0, double y0, double x1, double y1, Color c) {
    // Half-open test on centres: x0 = 0, x1 = 2 fills pixels 0 and 1 (centres 0.5 and 1.5).
    fillIf(static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)),
           static_cast<int>(std::ceil(y1)),
           [&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; },
           [c](int, int) { return c; });
}

void Canvas::fillCircle(double cx, double cy, double r, Color c) { fillEllipse(cx, cy, r, r, c); }

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, Color c) {
    fillEllipse(cx, cy, rx, ry, [c](int, int) { return c; });
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, const Paint& paint) {
    if (rx <= 0 || ry <= 0) return;
    // The box is padded by one pixel because the integer cast truncates.
    fillIf(static_cast<int>(cx - rx - 1), static_cast<int>(cy - ry - 1), static_cast<int>(cx + rx + 1),
           static_cast<int>(cy + ry + 1),
           [&](double x, double y) {
               double dx = (x - cx) / rx, dy = (y - cy) / ry;
               return dx * dx + dy * dy <= 1.0;
           },
           paint);
}

void Canvas::fillPolygon(const std::vector<Pt>& poly, Color c) { fillPolygon(poly, [c](int, int) { return c; }); }

void Canvas::fillPolygon(const std::vector<Pt>& poly, const Paint& paint) {
    if (poly.size() < 3) return;
    double minx = poly[0].x, maxx = minx, miny = poly[0].y, maxy = miny;
    for (auto& p : poly) {
        minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    }
    fillIf(static_cast<int>(minx) - 1, static_cast<int>(miny) - 1, static_cast<int>(maxx) + 1,
           static_cast<int>(maxy) + 1, [&](double x, double y) { return insidePolygon(poly, {x, y}); }, paint);
}

void Canvas::thickLine(Pt a, Pt b, double w, Color c) { thickLine(a, b, w, [c](int, int) { return c; }); }

// Distance to the segment gives round caps at both ends.
void Canvas::thickLine(Pt a, Pt b, double w, const Paint& paint) {
    double r = w / 2;
    fillIf(static_cast<int>(std::min(a.x, b.x) - r - 1), static_cast<int>(std::min(a.y, b.y) - r - 1),
           static_cast<int>(std::max(a.x, b.x) + r + 1), static_cast<int>(std::max(a.y, b.y) + r + 1),
           [&](double x, double y) { return distToSegment({x, y}, a, b) <= r; }, paint);
}

void Canvas::outline(Color c) {
    std::vector<std::pair<int, int>> rim;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (covered(x, y) && (!covered(x - 1, y) || !covered(x + 1, y) || !covered(x, y - 1) ||
                                  !covered(x, y + 1)))
                rim.emplace_back(x, y);
    // Painting happens after the scan; these pixels are already covered, so coverage does not
    // change.
    for (auto [x, y] : rim) set(x, y, c);
}

void Canvas::outlineOutside(Color c) {
    std::vector<std::pair<int, int>> rim;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (!covered(x, y) &&
                (covered(x - 1, y) || covered(x + 1, y) || covered(x, y - 1) || covered(x, y + 1)))
                rim.emplace_back(x, y);
    // Painting only after the scan keeps the ring one pixel wide, because set covers each rim
    // pixel and would otherwise make pixels further out qualify.
    for (auto [x, y] : rim) set(x, y, c);
}

Bitmap Canvas::whiteKeyed() const {
    Bitmap out(width(), height(), ui::kWhite);
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (covered(x, y)) {
                Color c = pic_.pixel(x, y);
                // Drawn pure white is nudged just off white, so white appears only where nothing
                // was drawn.
                out.setPixel(x, y, c == ui::kWhite ? 0xFEFEFE : c);
            }
    return out;
}

Bitmap Canvas::mask() const {
    Bitmap out(width(), height(), ui::kWhite);
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (covered(x, y)) out.setPixel(x, y, ui::kBlack);
    return out;
}

void bevel(Bitmap& b, int width, bool raised, double strength) {
    int w = b.width(), h = b.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance to the nearest bitmap edge; only pixels closer than `width` change, so a
            // width of zero or less changes nothing.
            int d = std::min({x, y, w - 1 - x, h - 1 - y});
            if (d >= width) continue;
            // the top and left rims catch the light of a raised surface
            bool lit = d == x || d == y;
            // Falls linearly from strength at the edge: width 4 and strength 0.35 give 0.35 at d =
            // 0 and 0.175 at d = 2.
            double f = strength * (1.0 - static_cast<double>(d) / width);
            Color c = b.pixel(x, y);
            // When raised, the top and left rims move toward white and the others toward black;
            // otherwise the two are swapped.
            b.setPixel(x, y, (lit == raised) ? mix(c, ui::kWhite, f) : mix(c, ui::kBlack, f));
        }
}

void Canvas::fillAll(const Paint& paint) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) set(x, y, paint(x, y));
}

}  // namespace kalvor::art
