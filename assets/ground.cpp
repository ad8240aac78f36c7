/*
 * Builds tiling ground textures once, on first use, and serves them by pixel coordinate, alongside
 * helpers that paint peaks, mounds, trees, firs, houses, towers, palms and boats onto a Canvas.
 * Each accessor wraps both coordinates into the kTile square, so any integer position, negatives
 * included, reads a texel and the patterns repeat every kTile pixels. otherDistance measures how
 * far a texel centre lies from flagged tile edges and corners, and drawPeak textures its flanks
 * with rockAt.
 */
#include "assets/ground.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <numbers>

namespace kalvor::art {

namespace {


// The remainder keeps the sign of v in C++, so a negative remainder is shifted up a tile: v = -1
// gives kTile - 1.
int wrapT(int v) {
    int r = v % kTile;
    return r < 0 ? r + kTile : r;
}

// All tables are indexed [y][x]; crown stays within 0 to 1, being the max of 0 and 1 - d2 with d2
// at most 1.
struct Textures {
    Color meadow[kTile][kTile];
    Color sea[kTile][kTile];
    Color sand[kTile][kTile];
    Color rock[kTile][kTile];
    Color canopy[kTile][kTile];
    double crown[kTile][kTile];
    double noise[3][kTile][kTile];

    Textures() {
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                double px = x + 0.5, py = y + 0.5;
                for (int k = 0; k < 3; ++k)
                    noise[k][y][x] = fractalNoise(px, py, 25, kTile, kTile, 101 + 31 * k) * 2 - 1;
                // meadow: green with patches, blades and now and then a flower
                double n1 = fractalNoise(px, py, 25, kTile, kTile, 11);
                double n2 = valueNoise(px, py, 5, kTile, kTile, 12);
                double h = hashUnit(x, y, 13);
                Color g = mix(ui::rgb(84, 128, 50), ui::rgb(122, 158, 66), n1 * 1.2 - 0.1);
                // Fine noise spreads brightness from 0.9 upward, and a per-texel hash darkens
                // texels below 0.08 by 0.12 and brightens those above 0.94 by 0.1, giving
                // scattered dark and light blades.
                g = scale(g, 0.9 + 0.2 * n2 + (h < 0.08 ? -0.12 : h > 0.94 ? 0.1 : 0));
                double f = hashUnit(x, y, 14);
                if (f < 0.006) g = ui::rgb(228, 214, 92);
                else if (f < 0.009) g = ui::rgb(236, 236, 226);
                meadow[y][x] = g;
                // sea: deep blue, soft swell and short bright wave crests
                double s1 = fractalNoise(px, py, 25, kTile, kTile, 21);
                // The swell's sine runs twice across and once down the tile, phase-warped by noise
                // field 0; only crests above 0.96 where a coarse 4 by 2 hash passes get the bright
                // tint, so crests show as broken dashes.
                double wave = std::sin(2 * std::numbers::pi * (2 * px + 1 * py) / kTile + 5 * noise[0][y][x]);
                Color s = mix(ui::rgb(30, 70, 132), ui::rgb(44, 96, 158), s1);
                if (wave > 0.96 && hashUnit(x / 4, y / 2, 22) > 0.55) s = mix(s, ui::rgb(150, 190, 220), 0.45);
                else if (wave < -0.85) s = scale(s, 0.94);
                sea[y][x] = s;
                // sand: warm with dune ripples
                double ripple = std::sin(2 * std::numbers::pi * (3 * px + 2 * py) / kTile + 3 * noise[1][y][x]);
                double s3 = fractalNoise(px, py, 25, kTile, kTile, 31);
                Color d = mix(ui::rgb(206, 174, 108), ui::rgb(232, 206, 140), s3);
                d = scale(d, 1.0 + 0.06 * ripple + (hashUnit(x, y, 32) - 0.5) * 0.06);
                sand[y][x] = d;
                // rock: grey brown with cracks
                double r1 = fractalNoise(px, py, 10, kTile, kTile, 41);
                Color r = mix(ui::rgb(104, 96, 86), ui::rgb(150, 142, 128), r1);
                // Where a second noise lies within 0.03 of 0.5, texels form thin contour lines and
                // darken to 75% as cracks.
                if (std::abs(valueNoise(px, py, 10, kTile, kTile, 42) - 0.5) < 0.03) r = scale(r, 0.75);
                rock[y][x] = scale(r, 0.94 + 0.12 * hashUnit(x, y, 43));
            }
        buildCanopy();
    }

    void buildCanopy() {
        // Trees on a jittered lattice, drawn with wrap-around so the forest
        // repeats every tile; the crown's height shapes the forest's edge.
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                canopy[y][x] = scale(ui::rgb(28, 58, 26), 0.85 + 0.2 * hashUnit(x, y, 51));
                crown[y][x] = 0;
            }
        struct T {
            double x, y, r;
            int kind;
        };
        std::vector<T> trees;
        const int cell = 10;
        for (int j = 0; j < kTile / cell; ++j)
            for (int i = 0; i < kTile / cell; ++i) {
                // One tree per 10-pixel cell, placed within the middle 60% of the cell, odd rows
                // shifted 5 pixels; radius 5.2 plus up to 1.8 times a hash, and the darker kind
                // where a hash is under 0.3.
                double tx = i * cell + cell * (0.2 + 0.6 * hashUnit(i, j, 52)) + (j % 2) * 5;
                double ty = j * cell + cell * (0.2 + 0.6 * hashUnit(i, j, 53));
                trees.push_back({tx, ty, 5.2 + 1.8 * hashUnit(i, j, 54), hashUnit(i, j, 55) < 0.3 ? 1 : 0});
            }
        // Painting top to bottom lets lower trees overlap higher ones in canopy, while crown keeps
        // the highest value of all overlaps.
        std::sort(trees.begin(), trees.end(), [](const T& a, const T& b) { return a.y < b.y; });
        for (const T& t : trees)
            for (int oy = -1; oy <= 1; ++oy)
                for (int ox = -1; ox <= 1; ++ox) {
                    // Each tree is stamped at nine offsets of one tile and pixels outside the tile
                    // are dropped, so a crown crossing an edge, or pushed past it by the row
                    // shift, reappears on the opposite side.
                    double cx = t.x + ox * kTile, cy = t.y + oy * kTile;
                    for (int y = static_cast<int>(cy - t.r - 1); y <= cy + t.r + 1; ++y)
                        for (int x = static_cast<int>(cx - t.r - 1); x <= cx + t.r + 1; ++x) {
                            if (x < 0 || y < 0 || x >= kTile || y >= kTile) continue;
                            double dx = (x + 0.5 - cx) / t.r, dy = (y + 0.5 - cy) / t.r;
                            double d2 = dx * dx + dy * dy;
                            if (d2 > 1) continue;
                            // light from the upper left
                            double lit = std::clamp(0.55 - 0.45 * (dx + dy) / 1.4 - 0.3 * d2, 0.0, 1.0);
                            Color base = t.kind ? ui::rgb(40, 92, 48) : ui::rgb(54, 108, 40);
                            Color c = mix(scale(base, 0.55), mix(base, ui::rgb(128, 170, 74), 0.45), lit);
                            c = scale(c, 0.92 + 0.16 * hashUnit(x, y, 56));
                            if (d2 > 0.8) c = scale(c, 0.8);
                            canopy[y][x] = c;
                            crown[y][x] = std::max(crown[y][x], 1 - d2);
                        }
                }
    }
};

// Built once on the first call; C++ initialises a function-local static only once even under
// concurrent first calls, which matters because generateAll paints from several threads and
// cityGrass reads meadowAt.
const Textures& tex() {
    static const Textures t;
    return t;
}

}  // namespace

Color meadowAt(int x, int y) { return tex().meadow[wrapT(y)][wrapT(x)]; }
Color seaAt(int x, int y) { return tex().sea[wrapT(y)][wrapT(x)]; }
Color sandAt(int x, int y) { return tex().sand[wrapT(y)][wrapT(x)]; }
Color rockAt(int x, int y) { return tex().rock[wrapT(y)][wrapT(x)]; }
Color canopyAt(int x, int y) { return tex().canopy[wrapT(y)][wrapT(x)]; }
double canopyHeight(int x, int y) { return tex().crown[wrapT(y)][wrapT(x)]; }
double tileNoise(int x, int y, int which) { return tex().noise[which % 3][wrapT(y)][wrapT(x)]; }

// Distance from the texel centre to the nearest flagged edge or corner, kTile when none is
// flagged: o[N], o[S], o[W] and o[E] add the distance to the y = 0, y = kTile, x = 0 and x = kTile
// edges, the other four flags the distance to a tile corner. Example: texel (2, 5) with only o[N]
// and o[W] set gives 2.5.
double otherDistance(int ix, int iy, const std::array<bool, 8>& o) {
    double x = ix + 0.5, y = iy + 0.5, t = kTile, d = kTile;
    if (o[N]) d = std::min(d, y);
    if (o[S]) d = std::min(d, t - y);
    if (o[W]) d = std::min(d, x);
    if (o[E]) d = std::min(d, t - x);
    if (o[NW]) d = std::min(d, std::hypot(x, y));
    if (o[NE]) d = std::min(d, std::hypot(t - x, y));
    if (o[SW]) d = std::min(d, std::hypot(x, t - y));
    if (o[SE]) d = std::min(d, std::hypot(t - x, t - y));
    return d;
}

void drawPeak(Canvas& c, double cx, double baseY, double halfW, double h, bool snow, uint32_t seed) {
    // The summit shifts sideways by a hash of the centre and height, so peaks at different places
    // lean differently; the left flank mixes a light grey into the rock texture and the right a
    // dark one.
    double topX = cx + halfW * 0.15 * (hashUnit(static_cast<int>(cx), static_cast<int>(h), seed) - 0.5);
    double topY = baseY - h;
    std::vector<Pt> left = {{cx - halfW, baseY}, {topX, topY}, {topX, baseY}};
    std::vector<Pt> right = {{topX, topY}, {cx + halfW, baseY}, {topX, baseY}};
    auto rockLit = [&](int x, int y) {
        return mix(ui::rgb(150, 140, 124), rockAt(x, y), 0.35);
    };
    auto rockDark = [&](int x, int y) { return scale(mix(ui::rgb(92, 84, 76), rockAt(x, y), 0.35), 0.85); };
    c.fillPolygon(left, rockLit);
    c.fillPolygon(right, rockDark);
    // a ridge line down the middle and a few cracks
    c.thickLine({topX, topY}, {topX + halfW * 0.1, baseY - h * 0.2}, 1.0, ui::rgb(70, 62, 56));
    if (snow) {
        // The snow cap reaches 36% of the height down from the summit, its outer corners k half
        // widths out near the flanks, with two inner points set higher for a jagged lower edge.
        double sh = h * 0.36;
        double k = sh / h;
        std::vector<Pt> cap = {{topX - halfW * k, topY + sh},
                               {topX - halfW * k * 0.4, topY + sh * 0.8},
                               {topX, topY},
                               {topX + halfW * k * 0.5, topY + sh * 0.85},
                               {topX + halfW * k, topY + sh}};
        c.fillPolygon(cap, [&](int x, int) { return x < topX ? ui::rgb(246, 246, 250) : ui::rgb(196, 204, 218); });
    }
    // outline of the two flanks
    c.thickLine({cx - halfW, baseY}, {topX, topY}, 1.0, ui::rgb(60, 52, 48));
    c.thickLine({topX, topY}, {cx + halfW, baseY}, 1.0, ui::rgb(60, 52, 48));
}

void drawMound(Canvas& c, double cx, double baseY, double rx, double ry, Color base) {
    c.fillEllipse(cx + 2, baseY + 1, rx, ry * 0.35, scale(base, 0.55));  // shadow on the ground
    for (int y = static_cast<int>(baseY - ry); y < baseY; ++y)
        for (int x = static_cast<int>(cx - rx); x <= cx + rx; ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - baseY) / ry;
            double d2 = dx * dx + dy * dy;
            if (d2 > 1) continue;
            // Light falls from the left; the rim band beyond d2 0.86 darkens to 78% as an outline.
            double lit = std::clamp(0.6 - 0.6 * dx + 0.3 * dy, 0.0, 1.0);
            Color col = mix(scale(base, 0.7), mix(base, ui::rgb(196, 200, 120), 0.35), lit);
            col = scale(col, 0.94 + 0.1 * hashUnit(x, y, 61));
            if (d2 > 0.86) col = scale(col, 0.78);
            c.set(x, y, col);
        }
}

void drawTree(Canvas& c, double cx, double cy, double r, Color leaf) {
    c.fillEllipse(cx + 1.5, cy + r * 0.9, r * 0.9, r * 0.35, ui::rgb(50, 70, 30));
    c.fillRect(cx - 0.8, cy, cx + 0.8, cy + r * 1.1, ui::rgb(90, 62, 36));
    // Drawn after the shadow and trunk so the crown covers the trunk's top; light comes from the
    // upper left as in the forest canopy.
    c.fillEllipse(cx, cy, r, r, [&](int x, int y) {
        double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
        double lit = std::clamp(0.6 - 0.5 * (dx + dy), 0.0, 1.0);
        return scale(mix(scale(leaf, 0.6), mix(leaf, ui::rgb(170, 200, 90), 0.4), lit),
                     0.92 + 0.16 * hashUnit(x, y, 62));
    });
}

void drawFir(Canvas& c, double cx, double baseY, double h, Color leaf) {
    c.fillRect(cx - 0.7, baseY - 2, cx + 0.7, baseY, ui::rgb(80, 56, 34));
    for (int t = 0; t < 3; ++t) {
        // Each lower tier starts a quarter of h further down and is 0.1h wider per side. Example:
        // h 20 at base 30 gives tiers from rows 10, 15 and 20 down to 23.2, 25.6 and 28.
        double top = baseY - h + t * h * 0.25, bot = baseY - 2 - (2 - t) * h * 0.12;
        double w = h * (0.22 + 0.1 * t);
        c.fillPolygon({{cx, top}, {cx + w, bot}, {cx - w, bot}},
                      [&](int x, int) { return x + 0.5 < cx ? mix(leaf, ui::rgb(120, 160, 80), 0.3) : scale(leaf, 0.7); });
    }
}

void drawHouse(Canvas& c, double x, double y, double w, double h, Color wall, Color roof) {
    double roofH = h * 0.55;
    c.fillRect(x, y + roofH * 0.6, x + w, y + h, wall);
    c.fillRect(x + w * 0.6, y + roofH * 0.6, x + w, y + h, scale(wall, 0.8));
    c.fillPolygon({{x - 0.5, y + roofH}, {x + w * 0.5, y}, {x + w + 0.5, y + roofH}},
                  [&](int px, int) { return px + 0.5 < x + w * 0.5 ? roof : scale(roof, 0.75); });
    c.fillRect(x + w * 0.35, y + h - std::max(2.0, h * 0.3), x + w * 0.35 + std::max(1.0, w * 0.25), y + h,
               ui::rgb(70, 48, 30));
}

void drawTower(Canvas& c, double x, double y, double w, double h, Color wall, Color roof) {
    c.fillRect(x, y + w, x + w, y + h, wall);
    c.fillRect(x + w * 0.55, y + w, x + w, y + h, scale(wall, 0.78));
    c.fillPolygon({{x - 1, y + w + 0.5}, {x + w * 0.5, y - w * 0.4}, {x + w + 1, y + w + 0.5}},
                  [&](int px, int) { return px + 0.5 < x + w * 0.5 ? roof : scale(roof, 0.72); });
    c.fillRect(x + w * 0.35, y + w + 2, x + w * 0.65, y + w + 4, ui::rgb(40, 30, 26));
}

void drawPalm(Canvas& c, double x, double baseY, double h) {
    // The trunk bends right as 3t² over its h rows with every third row darker; the six fronds fan
    // symmetrically about straight up in 0.55-radian steps, each in two segments that thin toward
    // the tip.
    for (int i = 0; i < h; ++i) {
        double t = i / h;
        double px = x + 3 * t * t;
        c.fillRect(px - 1, baseY - i - 1, px + 1, baseY - i, i % 3 ? ui::rgb(120, 86, 48) : ui::rgb(96, 66, 36));
    }
    double tx = x + 3, ty = baseY - h;
    for (int k = 0; k < 6; ++k) {
        double a = -std::numbers::pi / 2 + (k - 2.5) * 0.55;
        Pt tip{tx + std::cos(a) * 8, ty + std::sin(a) * 5 + 3};
        c.thickLine({tx, ty}, {(tx + tip.x) / 2, ty + std::sin(a) * 4 - 1}, 2.0, ui::rgb(52, 120, 44));
        c.thickLine({(tx + tip.x) / 2, ty + std::sin(a) * 4 - 1}, tip, 1.5, ui::rgb(40, 100, 36));
    }
}

void drawBoat(Canvas& c, double cx, double cy, double len, bool sail) {
    // The hull narrows to 70% at its bottom 3 pixels down; a mast 0.8 len tall and a sail to its
    // right come only with `sail`, and a pale strip under the hull is drawn last.
    double hl = len / 2;
    c.fillPolygon({{cx - hl, cy}, {cx + hl, cy}, {cx + hl * 0.7, cy + 3}, {cx - hl * 0.7, cy + 3}},
                  ui::rgb(110, 70, 38));
    c.fillRect(cx - hl, cy - 0.5, cx + hl, cy + 0.5, ui::rgb(150, 104, 60));
    if (sail) {
        c.fillRect(cx - 0.5, cy - len * 0.8, cx + 0.5, cy, ui::rgb(80, 56, 34));
        c.fillPolygon({{cx + 0.5, cy - len * 0.75}, {cx + hl * 0.8, cy - 1.5}, {cx + 0.5, cy - 1.5}},
                      ui::rgb(236, 226, 200));
    }
    c.fillRect(cx - hl - 1, cy + 3, cx + hl + 1, cy + 4, ui::rgb(170, 200, 220));
}

}  // namespace kalvor::art
