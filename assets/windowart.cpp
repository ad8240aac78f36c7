// Window pictures: tool bar icons, the tiling window textures, the
// background and event pictures, the parchment with its border strips and
// the ornament frames of each group of peoples.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/ground.h"
#include "assets/painters.h"

namespace kalvor::art {

namespace {


// Draws `top` over `base` where `top` is covered.
void composite(Canvas& base, const Canvas& top) {
    // Copies only the pixels `top` marks as covered and walks base's size, so `top` must be at
    // least as large. Every caller here builds it at the same size.
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x)
            if (top.covered(x, y)) base.set(x, y, top.get(x, y));
}

// Parchment is large-scale noise between dark and light tan, with a fine per-pixel grain of ±2.5%
// and browned edges.
Color parchmentAt(int x, int y, int w, int h, uint32_t seed) {
    // The second hash uses seed + 1, so the grain does not repeat the large pattern.
    double n = rectNoise(x, y, w, h, 60, seed), f = hashUnit(x, y, seed + 1);
    Color c = mix(ui::rgb(214, 190, 142), ui::rgb(238, 224, 188), n);
    c = scale(c, 0.97 + 0.05 * f);
    // Distances to the nearer side and the nearer top or bottom, each as a fraction of that
    // dimension. max(1, ...) avoids dividing by zero on an empty canvas.
    double ex = std::min(x + 0.5, w - x - 0.5) / std::max(1, w), ey = std::min(y + 0.5, h - y - 0.5) / std::max(1, h);
    // Times six, so edge reaches 0.45 at 7.5% of the size in from the border.
    double edge = std::min(ex * 6, ey * 6);
    // The browning is strongest at the border, where only 40% of the parchment colour remains, and
    // gone once edge passes 0.45.
    return mix(ui::rgb(150, 112, 66), c, smoothstep(0.0, 0.45, edge) * 0.6 + 0.4);
}

// ---- figures for the pictures ---------------------------------------------

struct Person {
    // Defaults describe a red-robed, bare-headed figure with no shield.
    Color robe = ui::rgb(150, 40, 40);
    Color skin = ui::rgb(224, 184, 146);
    Color hair = ui::rgb(90, 60, 36);
    bool crown = false, halo = false, helmet = false, beard = false;
    int holds = 0;  // 0 nothing, 1 spear, 2 sword, 3 scroll, 4 banner
    // 0 means no shield. For a banner bearer (holds 4) the same colour is used for the flag.
    Color shield = 0;
};

// Every measure scales with the figure's height h, from the feet upward. With h = 100 and feet =
// 200, the head's radius is 13, its centre is at 113 and the robe starts at the neck, 126.
void person(Canvas& c, double x, double feet, double h, const Person& p) {
    double head = h * 0.13, neck = feet - h + head * 2;
    // The halo is drawn first so the head covers its middle.
    if (p.halo) c.fillCircle(x, feet - h + head, head * 1.7, ui::rgb(236, 196, 80));
    // The robe is a trapezoid from the neck to the feet, widening from 0.22 h to 0.4 h.
    c.fillPolygon({{x - h * 0.11, neck}, {x + h * 0.11, neck}, {x + h * 0.2, feet}, {x - h * 0.2, feet}},
                  [&](int px, int py) {
                      double fold = std::sin((px - x) / h * 40) * 0.08;
                      // Shading: the left half is lit at 1.05 and the right half shadowed at 0.85.
                      // A sine adds ±0.08 folds, and the robe darkens slightly toward the hem.
                      return scale(p.robe, (px < x ? 1.05 : 0.85) + fold - (py - neck) / h * 0.1);
                  });
    c.fillRect(x - h * 0.16, feet - h * 0.55, x + h * 0.16, feet - h * 0.52, scale(p.robe, 0.6));  // belt
    c.fillCircle(x, feet - h + head, head, p.skin);
    // The hair is an ellipse over the top of the head; a helmet, when set, is drawn over it.
    c.fillEllipse(x, feet - h + head * 0.45, head * 1.02, head * 0.6, p.hair);
    if (p.beard) c.fillEllipse(x, feet - h + head * 1.6, head * 0.7, head * 0.6, p.hair);
    if (p.helmet) {
        c.fillEllipse(x, feet - h + head * 0.6, head * 1.1, head * 0.8, ui::rgb(150, 156, 166));
        // The helmet's nose guard, a thin strip down the middle of the face.
        c.fillRect(x - 0.6, feet - h + head * 0.6, x + 0.6, feet - h + head * 1.4, ui::rgb(150, 156, 166));
    }
    if (p.crown) {
        double cy = feet - h + head * 0.2;
        // The crown is a seven-point outline with three spikes: the outer two at half a head's
        // height and the middle one at 0.7.
        c.fillPolygon({{x - head, cy + head * 0.3}, {x - head, cy - head * 0.5}, {x - head * 0.5, cy},
                       {x, cy - head * 0.7}, {x + head * 0.5, cy}, {x + head, cy - head * 0.5}, {x + head, cy + head * 0.3}},
                      ui::rgb(236, 196, 60));
    }
    // The held item starts at belt height, 0.55 h above the feet.
    double hand = feet - h * 0.55;
    switch (p.holds) {
        case 1:
            // The spear shaft runs from the feet to 1.15 h, beside the figure's right side. Its
            // tip reaches 1.25 h, above the head.
            c.thickLine({x + h * 0.22, feet}, {x + h * 0.22, feet - h * 1.15}, std::max(1.0, h * 0.025), ui::rgb(110, 76, 44));
            c.fillPolygon({{x + h * 0.22, feet - h * 1.25}, {x + h * 0.25, feet - h * 1.13}, {x + h * 0.19, feet - h * 1.13}},
                          ui::rgb(190, 196, 206));
            break;
        case 2:
            // The sword rises diagonally from the hand to the right.
            c.thickLine({x + h * 0.15, hand}, {x + h * 0.35, hand - h * 0.4}, std::max(1.0, h * 0.03), ui::rgb(220, 224, 232));
            break;
        case 3: c.fillRect(x - h * 0.05, hand - h * 0.05, x + h * 0.2, hand + h * 0.02, ui::rgb(236, 226, 196)); break;
        case 4:
            c.thickLine({x + h * 0.2, feet}, {x + h * 0.2, feet - h * 1.3}, std::max(1.0, h * 0.025), ui::rgb(110, 76, 44));
            // The banner uses the shield colour as its flag, or red when there is no shield.
            c.fillRect(x + h * 0.2, feet - h * 1.3, x + h * 0.55, feet - h * 1.05, p.shield ? p.shield : ui::rgb(180, 30, 30));
            break;
        default: break;
    }
    // A banner bearer gets no round shield, since his shield colour is already on the flag.
    if (p.shield && p.holds != 4) {
        c.fillCircle(x - h * 0.16, feet - h * 0.5, h * 0.15, scale(p.shield, 0.6));
        c.fillCircle(x - h * 0.16, feet - h * 0.5, h * 0.13, p.shield);
        c.fillCircle(x - h * 0.16, feet - h * 0.5, h * 0.03, ui::rgb(220, 200, 120));
    }
}

// The horse is built from h: its body is centred 0.42 h above the ground, the neck and head lean
// forward to the right, and it has four legs and a tail.
void rider(Canvas& c, double x, double ground, double h, Color coat, const Person& p, bool lance) {
    double bodyY = ground - h * 0.42;
    c.fillEllipse(x, bodyY, h * 0.32, h * 0.14, coat);
    c.thickLine({x + h * 0.25, bodyY - h * 0.05}, {x + h * 0.4, bodyY - h * 0.3}, h * 0.11, coat);
    c.fillEllipse(x + h * 0.45, bodyY - h * 0.32, h * 0.1, h * 0.06, scale(coat, 0.9));
    // Back legs (negative offsets) angle backward and front legs forward.
    for (double lx : {-0.22, -0.12, 0.16, 0.25})
        c.thickLine({x + lx * h, bodyY + h * 0.08}, {x + lx * h + (lx < 0 ? -h * 0.04 : h * 0.05), ground}, h * 0.045,
                    scale(coat, 0.75));
    c.thickLine({x - h * 0.31, bodyY - h * 0.02}, {x - h * 0.42, bodyY + h * 0.2}, h * 0.04, scale(coat, 0.5));
    // The rider is a copy of the person with his held item cleared, so the lance below replaces
    // any spear. He sits on the horse's back at 0.62 of h.
    Person q = p;
    q.holds = 0;
    person(c, x, bodyY + h * 0.05, h * 0.62, q);
    if (lance) {
        c.thickLine({x - h * 0.3, bodyY - h * 0.05}, {x + h * 0.75, bodyY - h * 0.45}, std::max(1.0, h * 0.025), ui::rgb(110, 76, 44));
        // The pennant near the lance's tip uses the shield colour, or red.
        c.fillRect(x + h * 0.55, bodyY - h * 0.5, x + h * 0.68, bodyY - h * 0.42, p.shield ? p.shield : ui::rgb(200, 40, 40));
    }
}

// The ship is centred on x, with its waterline at `water`. The hull, stems, mast, sail and gunwale
// shields are all sized from len.
void ship(Canvas& c, double x, double water, double len, Color sail, bool oars) {
    double hl = len / 2;
    c.fillPolygon({{x - hl, water - len * 0.12}, {x + hl, water - len * 0.12}, {x + hl * 0.75, water + len * 0.05},
                   {x - hl * 0.75, water + len * 0.05}},
                  ui::rgb(110, 70, 36));
    c.thickLine({x + hl, water - len * 0.12}, {x + hl * 1.1, water - len * 0.3}, len * 0.04, ui::rgb(110, 70, 36));
    c.thickLine({x - hl, water - len * 0.12}, {x - hl * 1.08, water - len * 0.26}, len * 0.04, ui::rgb(110, 70, 36));
    c.fillRect(x - len * 0.01, water - len * 0.8, x + len * 0.015, water - len * 0.1, ui::rgb(80, 54, 30));
    c.fillPolygon({{x - hl * 0.6, water - len * 0.75}, {x + hl * 0.6, water - len * 0.75}, {x + hl * 0.55, water - len * 0.2},
                   {x - hl * 0.55, water - len * 0.2}},
                  [&](int px, int) { return px < x ? sail : scale(sail, 0.85); });
    // Gold shields line the gunwale, one every tenth of the length.
    for (double sx = x - hl * 0.8; sx < x + hl * 0.8; sx += len * 0.1)
        c.fillCircle(sx, water - len * 0.12, len * 0.035, ui::rgb(200, 170, 80));
    if (oars)
        for (double ox = x - hl * 0.6; ox < x + hl * 0.6; ox += len * 0.08)
            c.thickLine({ox, water - len * 0.05}, {ox - len * 0.06, water + len * 0.12}, std::max(1.0, len * 0.012), ui::rgb(150, 110, 60));
}

// (x, base) is the wall's bottom-left corner. The wall is 0.6 h tall, the towers reach h and their
// roofs 1.25 h.
void castle(Canvas& c, double x, double base, double w, double h) {
    Color lit = ui::rgb(196, 186, 166), dark = ui::rgb(140, 130, 116);
    c.fillRect(x, base - h * 0.6, x + w, base, lit);
    // The right 45% of the wall is redrawn dark, so the castle looks lit from the left.
    c.fillRect(x + w * 0.55, base - h * 0.6, x + w, base, dark);
    // Merlons every tenth of the width, each half that wide.
    for (double bx = x; bx < x + w; bx += w / 10) c.fillRect(bx, base - h * 0.66, bx + w / 20, base - h * 0.6, lit);
    for (double tx : {x - w * 0.05, x + w * 0.42, x + w * 0.9}) {
        // Towers left of the middle use the lit stone and the rest the dark.
        c.fillRect(tx, base - h, tx + w * 0.15, base, tx < x + w * 0.5 ? lit : dark);
        c.fillPolygon({{tx - w * 0.02, base - h}, {tx + w * 0.075, base - h * 1.25}, {tx + w * 0.17, base - h}}, ui::rgb(160, 60, 44));
    }
    c.fillEllipse(x + w * 0.3, base - h * 0.12, w * 0.06, h * 0.14, ui::rgb(60, 40, 30));
    // Six dark window slits, 0.15 w apart.
    for (int i = 0; i < 6; ++i)
        c.fillRect(x + w * (0.1 + 0.15 * i), base - h * 0.45, x + w * (0.12 + 0.15 * i), base - h * 0.38, ui::rgb(50, 40, 36));
}

// A coin is a shadow disc offset down-right, a rim shaded diagonally, an inner face, and then
// either a head (face) or a cross.
void coin(Canvas& c, double x, double y, double r, bool face) {
    c.fillCircle(x + r * 0.08, y + r * 0.08, r, ui::rgb(120, 80, 10));
    c.fillCircle(x, y, r, [&](int px, int py) {
        // k runs from -1 at the top-left of the rim to +1 at the bottom-right. A pixel at (x - r,
        // y) gives k = -0.5 and the mix factor 0, the lightest gold.
        double k = ((px - x) + (py - y)) / (2 * r);
        return mix(ui::rgb(255, 230, 120), ui::rgb(190, 130, 20), clamp01(0.5 + k));
    });
    c.fillCircle(x, y, r * 0.82, ui::rgb(226, 176, 46));
    if (face) {
        c.fillCircle(x, y - r * 0.15, r * 0.3, ui::rgb(200, 150, 30));
        c.fillEllipse(x, y + r * 0.35, r * 0.45, r * 0.25, ui::rgb(200, 150, 30));
    } else {
        c.fillRect(x - r * 0.08, y - r * 0.5, x + r * 0.08, y + r * 0.5, ui::rgb(200, 150, 30));
        c.fillRect(x - r * 0.5, y - r * 0.08, x + r * 0.5, y + r * 0.08, ui::rgb(200, 150, 30));
    }
}

// The blade runs from hilt to tip with width w. The crossguard, grip and pommel extend the other
// way from the hilt, sized in multiples of w.
void sword(Canvas& c, Pt hilt, Pt tip, double w) {
    c.thickLine(hilt, tip, w, ui::rgb(214, 220, 230));
    double dx = tip.x - hilt.x, dy = tip.y - hilt.y, l = std::hypot(dx, dy);
    // Unit normal to the blade, used to lay the crossguard across it, 2.5 w to each side.
    Pt n{-dy / l, dx / l};
    c.thickLine({hilt.x + n.x * w * 2.5, hilt.y + n.y * w * 2.5}, {hilt.x - n.x * w * 2.5, hilt.y - n.y * w * 2.5}, w * 0.9,
                ui::rgb(190, 150, 50));
    // The grip runs 4 w back from the hilt, and the pommel sits at 4.5 w.
    c.thickLine(hilt, {hilt.x - dx / l * w * 4, hilt.y - dy / l * w * 4}, w * 0.8, ui::rgb(90, 50, 30));
    c.fillCircle(hilt.x - dx / l * w * 4.5, hilt.y - dy / l * w * 4.5, w * 0.7, ui::rgb(190, 150, 50));
}

// Turns a finished picture into stone tesserae with grout lines.
void mosaicize(Canvas& c, int t, uint32_t seed) {
    // Walks the picture in t by t blocks; blocks at the right and bottom may be smaller.
    for (int by = 0; by < c.height(); by += t)
        for (int bx = 0; bx < c.width(); bx += t) {
            long r = 0, g = 0, b = 0, n = 0;
            for (int y = by; y < std::min(by + t, c.height()); ++y)
                for (int x = bx; x < std::min(bx + t, c.width()); ++x) {
                    Color k = c.get(x, y);
                    r += ui::red(k), g += ui::green(k), b += ui::blue(k), ++n;
                }
            // n is at least 1, since each block starts inside the canvas.
            Color avg = ui::rgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
            // Each tessera's brightness varies by ±8%, hashed from the block's corner, so the same
            // picture always gives the same stones.
            avg = scale(avg, 0.92 + 0.16 * hashUnit(bx, by, seed));
            for (int y = by; y < std::min(by + t, c.height()); ++y)
                for (int x = bx; x < std::min(bx + t, c.width()); ++x)
                    c.set(x, y, (x == bx || y == by) ? scale(avg, 0.8) : avg);
        }
}

// ---- scenes -------------------------------------------------------------------

// Fades a picture towards a light ground, keeping `keep` of its contrast,
// where a window writes text over it.
void washOut(Canvas& c, Color ground, double keep, int fromRow = 0, int toRow = -1) {
    // A negative toRow means all the way to the bottom; both ends are clamped to the canvas.
    const int end = toRow < 0 ? c.height() : std::min(toRow, c.height());
    for (int y = std::max(0, fromRow); y < end; ++y)
        for (int x = 0; x < c.width(); ++x) c.set(x, y, mix(ground, c.get(x, y), keep));
}

// Kinds of background for the scene pictures.
enum Base { Parchment, Tapestry, Mosaic, Velvet, Sky };

// `tint` is used only by Velvet.
Canvas sceneBase(int w, int h, Base b, uint32_t seed, Color tint = ui::rgb(120, 24, 30)) {
    Canvas c(w, h);
    switch (b) {
        case Parchment: c.fillAll([&](int x, int y) { return parchmentAt(x, y, w, h, seed); }); break;
        case Tapestry:
            // Linen: noise between two tans, with a one-pixel checkerboard 4% darker as the weave.
            c.fillAll([&](int x, int y) {
                Color lin = mix(ui::rgb(214, 196, 156), ui::rgb(230, 216, 180), rectNoise(x, y, w, h, 40, seed));
                return (x + y) % 2 ? scale(lin, 0.96) : lin;
            });
            // Two embroidered red bands 8 pixels tall, one 6 pixels from the top and one 14 from
            // the bottom. Each has gold dots every 16 pixels.
            for (int y : {6, h - 14}) {  // embroidered bands
                c.fillRect(0, y, w, y + 8, ui::rgb(150, 60, 40));
                for (int x = 4; x < w; x += 16) c.fillCircle(x, y + 4, 2.5, ui::rgb(200, 170, 90));
            }
            break;
        case Mosaic:
            c.fillAll([&](int x, int y) {
                // Gold ground; (y < h / 2) counts as 1 in the upper half, lightening it slightly.
                return mix(ui::rgb(200, 150, 40), ui::rgb(240, 200, 90), rectNoise(x, y, w, h, 30, seed) * 0.8 + 0.1 * (y < h / 2));
            });
            // A green floor across the bottom 18%.
            c.fillRect(0, h * 0.82, w, h, ui::rgb(60, 110, 70));
            break;
        case Velvet:
            c.fillAll([&](int x, int y) {
                // Diagonal sine folds bent by noise give a brightness between 0.45 and 0.95 of the
                // tint.
                double fold = std::sin((x * 0.6 + y * 0.25) / w * 10 + 4 * rectNoise(x, y, w, h, 80, seed));
                return scale(tint, 0.7 + 0.25 * fold);
            });
            break;
        case Sky:
            c.fillAll([&](int x, int y) {
                double t = static_cast<double>(y) / h;
                // Blue at the top blending toward a pale horizon. The factor t × 1.3 reaches 1 at
                // about 77% of the height.
                Color s = mix(ui::rgb(110, 150, 200), ui::rgb(226, 210, 170), t * 1.3);
                // Clouds are whitened 35% wherever the noise exceeds 0.62.
                return mix(s, ui::rgb(240, 240, 236), rectNoise(x, y, w, h, 70, seed) > 0.62 ? 0.35 : 0);
            });
            break;
    }
    return c;
}

// Each column gets a ridge top raised above the horizon by 18 × noise × (h / 200 + 0.5), a factor
// of 27 at h = 200. The column is filled from there to the bottom.
void hills(Canvas& c, double horizon, Color col, uint32_t seed) {
    int w = c.width(), h = c.height();
    for (int x = 0; x < w; ++x) {
        double top = horizon - 18 * rectNoise(x, 0, w, 1, 90, seed) * (h / 200.0 + 0.5);
        for (int y = static_cast<int>(top); y < h; ++y)
            c.set(x, y, scale(col, 0.9 + 0.1 * std::sin(x * 0.05) - (y - top) / h * 0.2));
    }
}

void seaBand(Canvas& c, double top) {
    for (int y = static_cast<int>(top); y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // t runs from 0 at the sea's top to 1 at the bottom; max(1, ...) avoids dividing by
            // zero when top is at or below the last row.
            double t = (y - top) / std::max(1.0, c.height() - top);
            Color s = mix(ui::rgb(70, 120, 170), ui::rgb(30, 66, 120), t);
            // Glints appear where a wavy sine pattern exceeds 0.92, lightened halfway to pale
            // blue.
            if (std::sin(x * 0.2 + y * 0.9 + std::sin(y * 0.3) * 3) > 0.92) s = mix(s, ui::rgb(200, 220, 236), 0.5);
            c.set(x, y, s);
        }
}

// Draws figures onto a clear layer, rings them in ink and lays them over.
template <class F>
void inked(Canvas& base, F&& draw, Color ink = ui::rgb(50, 34, 24)) {
    // The layer starts with nothing covered, so only what `draw` paints is outlined and composited
    // over the base.
    Canvas layer(base.width(), base.height());
    draw(layer);
    layer.outlineOutside(ink);
    composite(base, layer);
}

// The persons window's pictures: the share of their height the persons
// list takes (the relatives' table lies below it), and how they fade for
// the text written over them.
constexpr double kPersonsListPart = 0.56;
// Parchment colour that the persons window's pictures fade toward.
constexpr Color kPersonsWash = ui::rgb(232, 220, 190);
// Share of the pictures' own contrast they keep, 38%.
constexpr double kPersonsKeep = 0.38;

// The seed drives both the textures and the random choices of robes, beards and positions, so each
// scene file comes out the same every time.
Canvas paintSceneNumber(int n, int w, int h, uint32_t seed) {
    Rng r(seed);
    auto robe = [&] {
        static const Color robes[6] = {ui::rgb(150, 40, 40), ui::rgb(40, 70, 140), ui::rgb(60, 110, 60),
                                       ui::rgb(120, 60, 130), ui::rgb(190, 140, 50), ui::rgb(200, 196, 186)};
        // One of six robe colours, drawn from the scene's generator.
        return robes[r.below(6)];
    };
    switch (n) {
        case 6: {  // dagger on cloth
            Canvas c = sceneBase(w, h, Velvet, seed, ui::rgb(110, 20, 30));
            // A single dagger drawn diagonally down to the left, its width 3% of the picture's
            // width.
            inked(c, [&](Canvas& l) { sword(l, {w * 0.62, h * 0.38}, {w * 0.25, h * 0.8}, w * 0.03); });
            return c;
        }
        case 7: case 31: {  // embroidered battle
            Canvas c = sceneBase(w, h, Tapestry, seed);
            inked(c, [&](Canvas& l) {
                double fh = h * 0.42, ground = h * 0.8;
                // Fits riders to the width, leaving one out, with at least one. At w = 300 and h =
                // 200, fh = 84 and 300 / 109.2 rounds down to 2, giving 1 rider.
                int riders = std::max(1, static_cast<int>(w / (fh * 1.3)) - 1);
                for (int i = 0; i < riders; ++i) {
                    Person p;
                    p.robe = i % 2 ? ui::rgb(60, 90, 60) : ui::rgb(40, 60, 110);
                    p.helmet = true;
                    p.shield = i % 2 ? ui::rgb(170, 60, 40) : ui::rgb(200, 170, 80);
                    // Riders 1.25 fh apart; odd and even ones alternate robe, shield and horse
                    // colours.
                    rider(l, fh * 0.6 + i * fh * 1.25, ground, fh, i % 2 ? ui::rgb(150, 70, 40) : ui::rgb(90, 70, 100), p, true);
                }
                if (n == 7)
                    for (int i = 0; i < 4; ++i) {
                        Person p;
                        p.robe = ui::rgb(120, 100, 60);
                        p.helmet = true;
                        p.shield = ui::rgb(60, 80, 130);
                        p.holds = 1;
                        // Scene 7 adds four spearmen standing close together from 80% of the
                        // width.
                        person(l, w * 0.8 + i * fh * 0.35, ground, fh * 0.8, p);
                    }
            });
            // The square window writes eight lines of text over the whole
            // picture, the troops window two tables: the embroidery stays a
            // faint shadow on the linen.
            washOut(c, ui::rgb(228, 214, 180), n == 31 ? 0.22 : 0.3);
            return c;
        }
        case 8: case 12: {  // ruler on a throne / governor in a columned hall
            Canvas c = sceneBase(w, h, Parchment, seed);
            inked(c, [&](Canvas& l) {
                if (n == 12)
                    for (int i = 0; i < 5; ++i) {
                        double cx = w * (0.1 + 0.2 * i);
                        // For scene 12, five columns at 10%, 30% and so on of the width, each with
                        // a capital, standing behind the throne.
                        l.fillRect(cx - w * 0.025, h * 0.15, cx + w * 0.025, h * 0.85, ui::rgb(222, 214, 196));
                        l.fillRect(cx - w * 0.04, h * 0.12, cx + w * 0.04, h * 0.16, ui::rgb(200, 190, 170));
                    }
                double tx = w * 0.5, base = h * 0.86, th = h * 0.62;
                // The throne's wooden frame, with a red cushion and back inside it.
                l.fillRect(tx - th * 0.3, base - th, tx + th * 0.3, base, ui::rgb(140, 90, 40));
                l.fillRect(tx - th * 0.26, base - th * 0.94, tx + th * 0.26, base - th * 0.3, ui::rgb(150, 30, 40));
                Person ruler;
                ruler.robe = ui::rgb(120, 30, 110);
                // Scene 8 is a crowned king with a spear; scene 12 a bareheaded governor with a
                // scroll.
                ruler.crown = n == 8;
                ruler.beard = true;
                ruler.holds = n == 8 ? 1 : 3;
                // The ruler's feet are raised a tenth of the throne's height, so he sits on it.
                person(l, tx, base - th * 0.1, th * 0.8, ruler);
                for (int side : {-1, 1}) {
                    Person g;
                    g.robe = robe();
                    g.helmet = n == 8;
                    g.holds = n == 8 ? 1 : 0;
                    // A guard or courtier on each side, 30% of the width from the throne. In scene
                    // 8 they wear helmets and carry spears.
                    person(l, tx + side * w * 0.3, base, th * 0.7, g);
                }
            });
            // The basic rights window's rows run across the whole throne room.
            if (n == 8) washOut(c, ui::rgb(232, 220, 190), 0.35);
            return c;
        }
        case 9: case 22: {  // warriors on the march / the levy assembled
            Canvas c = sceneBase(w, h, Sky, seed);
            hills(c, h * 0.55, ui::rgb(120, 140, 80), seed);
            inked(c, [&](Canvas& l) {
                // The march (9) is one row of large figures; the levy (22) is three rows of
                // smaller ones.
                double fh = h * (n == 9 ? 0.42 : 0.28);
                int rows = n == 9 ? 1 : 3;
                for (int row = 0; row < rows; ++row) {
                    // Each further row stands 0.45 fh higher and is shifted 0.2 fh to the right,
                    // so the rows stagger.
                    double ground = h * 0.9 - row * fh * 0.45;
                    for (double x = fh * 0.4 + row * fh * 0.2; x < w - fh * 0.3; x += fh * 0.42) {
                        Person p;
                        p.robe = robe();
                        p.helmet = true;
                        p.beard = r.below(2);
                        // About one in five carries a banner instead of a spear.
                        p.holds = r.below(5) == 0 ? 4 : 1;
                        p.shield = r.below(2) ? ui::rgb(170, 50, 40) : ui::rgb(60, 80, 140);
                        person(l, x, ground, fh * (0.9 + 0.15 * r.unit()), p);
                    }
                }
            });
            return c;
        }
        case 10: case 11: case 13: {  // court mosaics
            // The court mosaics are drawn straight onto the canvas without ink outlines and then
            // cut into 5-pixel tesserae.
            Canvas c = sceneBase(w, h, Mosaic, seed);
            int count = n == 11 ? 5 : 7;
            double fh = h * 0.72;
            for (int i = 0; i < count; ++i) {
                Person p;
                // The middle figure, count / 2, is the ruler: purple-robed, haloed, crowned and
                // slightly taller than the rest.
                p.robe = i == count / 2 ? ui::rgb(110, 30, 100) : robe();
                p.halo = i == count / 2;
                p.crown = i == count / 2;
                // In scene 13 every third figure, from the second on, carries a spear.
                p.holds = (n == 13 && i % 3 == 1) ? 1 : 0;
                p.hair = n == 11 || (n == 10 && i != count / 2) ? ui::rgb(60, 40, 30) : ui::rgb(90, 60, 36);
                person(c, w * (i + 0.5) / count, h * 0.92, fh * (i == count / 2 ? 1.05 : 0.95), p);
            }
            mosaicize(c, 5, seed);
            return c;
        }
        case 14: case 25: {  // siege
            Canvas c = sceneBase(w, h, Sky, seed);
            hills(c, h * 0.7, ui::rgb(130, 140, 80), seed);
            inked(c, [&](Canvas& l) {
                if (n == 14) {
                    // Scene 14 has the castle on the right and four spearmen attacking from the
                    // left.
                    castle(l, w * 0.45, h * 0.75, w * 0.45, h * 0.45);
                    for (int i = 0; i < 4; ++i) {
                        Person p;
                        p.robe = robe();
                        p.helmet = true;
                        p.holds = 1;
                        p.shield = ui::rgb(60, 80, 140);
                        person(l, w * (0.08 + 0.08 * i), h * 0.95, h * 0.35, p);
                    }
                } else {
                    castle(l, w * 0.05, h * 0.8, w * 0.55, h * 0.45);
                    double tx = w * 0.62, tw = w * 0.3;
                    // Scene 25 has the castle on the left and a siege tower on the right. The
                    // tower has a dark plank line every 20 rows and its right half is shaded.
                    l.fillPolygon({{tx, h * 0.28}, {tx + tw, h * 0.28}, {tx + tw * 1.08, h * 0.88}, {tx - tw * 0.08, h * 0.88}},
                                  [&](int x, int y) { return (y % 20 < 2) ? ui::rgb(100, 66, 36) : (x < tx + tw / 2 ? ui::rgb(150, 104, 60) : ui::rgb(126, 86, 50)); });
                    // Two wheels at the tower's foot.
                    for (double wx : {tx + tw * 0.15, tx + tw * 0.85}) l.fillCircle(wx, h * 0.89, w * 0.05, ui::rgb(90, 60, 30));
                }
            });
            return c;
        }
        case 15: {  // book miniature: gold frame, court
            // The persons window lists its persons over the upper part and
            // the relatives' table over the lower: the miniature keeps to
            // the upper part and the table lies on bare parchment, all of it
            // faded for the text.
            Canvas c = sceneBase(w, h, Parchment, seed);
            // Height of the upper part of the picture that holds the miniature.
            const double band = h * kPersonsListPart;
            // Gold frame, then a blue ground inside it, then a grid of gold dots every 12 pixels.
            c.fillRect(w * 0.08, band * 0.06, w * 0.92, band * 0.96, ui::rgb(200, 160, 60));
            c.fillRect(w * 0.1, band * 0.09, w * 0.9, band * 0.93, ui::rgb(40, 60, 120));
            for (int y = static_cast<int>(band * 0.09); y < band * 0.93 - 6; y += 12)
                for (int x = static_cast<int>(w * 0.1); x < w * 0.9 - 6; x += 12) c.fillCircle(x + 6, y + 6, 1.5, ui::rgb(200, 170, 80));
            inked(c, [&](Canvas& l) {
                for (int i = 0; i < 5; ++i) {
                    Person p;
                    p.robe = robe();
                    p.crown = i == 2;
                    p.beard = i % 2;
                    p.holds = i == 2 ? 3 : 0;
                    // Five figures standing at 90% of the band; the crowned middle one, with a
                    // scroll, is taller.
                    person(l, w * (0.2 + 0.15 * i), band * 0.9, band * (i == 2 ? 0.72 : 0.6), p);
                }
            });
            // Unlike the other scenes, the wash covers the whole picture.
            washOut(c, kPersonsWash, kPersonsKeep);
            return c;
        }
        case 16: {  // chest and plates
            // A chest on blue velvet, with three gold plates above it and coins scattered on its
            // lid.
            Canvas c = sceneBase(w, h, Velvet, seed, ui::rgb(30, 40, 90));
            inked(c, [&](Canvas& l) {
                double cx = w * 0.5, cy = h * 0.62, cw = w * 0.7, ch = h * 0.24;
                l.fillRect(cx - cw / 2, cy, cx + cw / 2, cy + ch, ui::rgb(120, 76, 40));
                l.fillEllipse(cx, cy, cw / 2, ch * 0.35, ui::rgb(140, 90, 48));
                // Three gold bands across the chest, at its middle and 35% to each side.
                for (double bx : {cx - cw * 0.35, cx, cx + cw * 0.35}) l.fillRect(bx - 3, cy - ch * 0.3, bx + 3, cy + ch, ui::rgb(190, 150, 60));
                for (int i = 0; i < 3; ++i) {
                    double px = w * (0.25 + 0.25 * i), py = h * (0.22 + 0.08 * (i % 2));
                    l.fillEllipse(px, py, w * 0.12, h * 0.05, ui::rgb(200, 150, 40));
                    l.fillEllipse(px, py, w * 0.09, h * 0.035, ui::rgb(240, 200, 90));
                }
                // Twelve coins on the lid, alternating head and cross.
                for (int i = 0; i < 12; ++i) coin(l, cx - cw * 0.4 + r.unit() * cw * 0.8, cy - 4 - r.unit() * 10, w * 0.035, i % 2);
            });
            return c;
        }
        case 17: {  // gold coins
            Canvas c = sceneBase(w, h, Velvet, seed, ui::rgb(90, 20, 30));
            // One large coin in the upper part, then 30 smaller ones across the lower part, every
            // third showing a head.
            coin(c, w * 0.5, h * 0.3, w * 0.28, true);
            for (int i = 0; i < 30; ++i) coin(c, w * (0.1 + 0.8 * r.unit()), h * (0.6 + 0.35 * r.unit()), w * (0.05 + 0.03 * r.unit()), i % 3 == 0);
            return c;
        }
        case 18: {  // family tree
            // Above the relatives' table, faded for the persons list written
            // over it (see the miniature); the table lies on bare parchment.
            Canvas c = sceneBase(w, h, Parchment, seed);
            // The tree is drawn within the upper band only, like the miniature.
            const double band = h * kPersonsListPart;
            inked(c, [&](Canvas& l) {
                // The trunk runs up the middle from the foot of the band.
                l.thickLine({w * 0.5, band * 0.97}, {w * 0.5, band * 0.2}, w * 0.03, ui::rgb(110, 76, 44));
                for (int lvl = 0; lvl < 3; ++lvl) {
                    // Levels of 2, 4 and 8 nodes, from 2 << lvl.
                    int nodes = 2 << lvl;
                    // The levels sit at 70%, 45% and 20% of the band, from bottom to top.
                    double y = band * (0.7 - 0.25 * lvl);
                    for (int i = 0; i < nodes; ++i) {
                        double x = w * (i + 0.5) / nodes;
                        // Each node gets a branch from the trunk, starting 0.12 of the band below
                        // the node's level.
                        l.thickLine({w * 0.5, y + band * 0.12}, {x, y}, w * 0.008, ui::rgb(110, 76, 44));
                        l.fillCircle(x, y, band * 0.075, ui::rgb(60, 110, 60));
                        l.fillCircle(x, y, band * 0.055, ui::rgb(236, 224, 190));
                    }
                }
                // The red and gold medallion at the trunk's base marks the root.
                l.fillCircle(w * 0.5, band * 0.86, band * 0.095, ui::rgb(150, 30, 40));
                l.fillCircle(w * 0.5, band * 0.86, band * 0.07, ui::rgb(236, 196, 80));
            });
            washOut(c, kPersonsWash, kPersonsKeep);
            return c;
        }
        case 21: {  // rune stone in a landscape
            Canvas c = sceneBase(w, h, Sky, seed);
            hills(c, h * 0.72, ui::rgb(110, 130, 70), seed);
            inked(c, [&](Canvas& l) {
                double cx = w * 0.5;
                // The stone's rounded top, its grey shaded with fine noise.
                l.fillEllipse(cx, h * 0.55, w * 0.1, h * 0.42, [&](int x, int y) {
                    return mix(ui::rgb(120, 116, 108), ui::rgb(170, 164, 150), rectNoise(x, y, w, h, 12, seed));
                });
                // The lower half of the stone is a rectangle down to the ground.
                l.fillRect(cx - w * 0.1, h * 0.55, cx + w * 0.1, h * 0.97, ui::rgb(140, 134, 124));
                // Sixty red dots trace a Lissajous figure (sin 2t, cos 3t) as the carved runes.
                for (int i = 0; i < 60; ++i) {
                    double t = i / 60.0 * 2 * std::numbers::pi;
                    l.fillCircle(cx + std::sin(t * 2) * w * 0.06, h * 0.55 + std::cos(t * 3) * h * 0.3, 1.4, ui::rgb(170, 40, 30));
                }
            });
            // The offers and the balance lines are written over the stone.
            washOut(c, ui::rgb(226, 222, 206), 0.5);
            return c;
        }
        case 23: {  // lancer
            Canvas c = sceneBase(w, h, Sky, seed);
            hills(c, h * 0.7, ui::rgb(120, 140, 80), seed);
            inked(c, [&](Canvas& l) {
                Person p;
                p.robe = ui::rgb(40, 70, 140);
                p.helmet = true;
                p.shield = ui::rgb(200, 40, 40);
                // A single lancer on a white horse, tall enough to fill most of the picture.
                rider(l, w * 0.42, h * 0.92, h * 0.62, ui::rgb(240, 236, 226), p, true);
            });
            return c;
        }
        case 24: case 26: {  // assembly / conversation
            Canvas c = sceneBase(w, h, Parchment, seed);
            inked(c, [&](Canvas& l) {
                // Scene 24 shows seven people, scene 26 two crowned figures with scrolls.
                int count = n == 24 ? 7 : 2;
                for (int i = 0; i < count; ++i) {
                    Person p;
                    p.robe = robe();
                    p.beard = r.below(2);
                    p.crown = n == 26;
                    p.holds = n == 26 ? 3 : 0;
                    double x = w * (i + 0.5) / count;
                    // In scene 26 the two stand at 30% and 70% of the width. In the assembly the
                    // figures are evenly spaced, with heights varying between 0.55 and 0.65 h.
                    person(l, n == 26 ? w * (0.3 + 0.4 * i) : x, h * 0.9, h * (n == 26 ? 0.7 : 0.55 + 0.1 * r.unit()), p);
                }
                // In scene 26, a table between the two figures.
                if (n == 26) l.fillRect(w * 0.42, h * 0.62, w * 0.58, h * 0.66, ui::rgb(120, 80, 40));
            });
            // The people window's seven lines cover the whole assembly.
            if (n == 24) washOut(c, ui::rgb(232, 220, 190), 0.28);
            return c;
        }
        case 27: {  // open book
            // The diplomatic status window writes its lines across both
            // pages, from the top left almost to the foot: the pages fill
            // the picture, unruled, and the red ribbon that marks the page
            // hangs out at the foot on the right, beside the lines' ends.
            Canvas c = sceneBase(w, h, Velvet, seed, ui::rgb(60, 40, 30));
            inked(c, [&](Canvas& l) {
                for (int side : {-1, 1}) {
                    // Each page runs from the spine to 1% of the width from the picture's side.
                    double x0 = w * 0.5, x1 = w * 0.5 + side * w * 0.49;
                    l.fillPolygon({{x0, h * 0.02}, {x1, h * 0.01}, {x1, h * 0.96}, {x0, h * 0.98}},
                                  [&](int x, int y) { return parchmentAt(x, y, w, h, seed + 3); });
                }
                // A thin line down the middle marks the spine.
                l.thickLine({w * 0.5, h * 0.02}, {w * 0.5, h * 0.98}, 1.0, ui::rgb(205, 182, 140));
                // The ribbon hangs from 93% of the height to the bottom edge at the right.
                l.fillRect(w * 0.88, h * 0.93, w * 0.91, h, ui::rgb(170, 30, 30));
            });
            return c;
        }
        case 28: case 29: case 30: {  // ships
            Canvas c = sceneBase(w, h, Sky, seed);
            seaBand(c, h * 0.62);
            inked(c, [&](Canvas& l) {
                // Scene 29 adds a castle on the shore at the left, standing on the waterline.
                if (n == 29) castle(l, w * 0.02, h * 0.62, w * 0.35, h * 0.3);
                // Three ships in scene 28, two in 29 and one large ship in 30.
                int ships = n == 28 ? 3 : n == 29 ? 2 : 1;
                for (int i = 0; i < ships; ++i) {
                    double len = n == 30 ? w * 0.55 : w * 0.28;
                    double x = n == 30 ? w * 0.5 : w * (n == 29 ? 0.55 + 0.28 * i : 0.2 + 0.3 * i);
                    // Odd ships sit a little lower and have pale sails, even ones red sails. Only
                    // scene 29's ships have no oars.
                    ship(l, x, h * (0.72 + 0.06 * (i % 2)), len, i % 2 ? ui::rgb(230, 220, 200) : ui::rgb(190, 60, 50), n != 29);
                    if (n == 30)
                        for (int k = 0; k < 6; ++k) {
                            Person p;
                            p.helmet = true;
                            p.holds = 1;
                            p.robe = robe();
                            // Six soldiers on the large ship. Their feet are placed at the gunwale
                            // height of a ship on the upper waterline.
                            person(l, x - len * 0.35 + k * len * 0.13, h * 0.72 - len * 0.12, len * 0.2, p);
                        }
                }
            });
            // The statistics window's legend and scales lie over the sky
            // and the town; the sea and the ships below stay as they are.
            if (n == 29) washOut(c, ui::rgb(236, 236, 232), 0.25, 0, static_cast<int>(h * 0.7));
            return c;
        }
        case 32: {  // headless knight
            Canvas c = sceneBase(w, h, Parchment, seed);
            inked(c, [&](Canvas& l) {
                Person p;
                p.robe = ui::rgb(90, 96, 110);
                p.holds = 2;
                p.shield = ui::rgb(40, 40, 40);
                // The knight is drawn whole first. The loop below then uncovers everything above
                // 35.5% of the height in the middle columns, removing his head and helmet.
                person(l, w * 0.5, h * 0.95, h * 0.8, p);
                // the head carried under the arm, the neck empty
                for (int y = 0; y < h * 0.355; ++y)
                    for (int x = static_cast<int>(w * 0.36); x < w * 0.64; ++x) l.setCovered(x, y, false);
                // A red ellipse over the cut marks the neck.
                l.fillEllipse(w * 0.5, h * 0.36, w * 0.07, h * 0.012, ui::rgb(150, 40, 40));  // the neck
                // The head is drawn again under his arm at the right, with its hair on top.
                l.fillCircle(w * 0.66, h * 0.55, h * 0.06, ui::rgb(224, 184, 146));
                l.fillEllipse(w * 0.66, h * 0.52, h * 0.065, h * 0.035, ui::rgb(60, 40, 30));
            });
            return c;
        }
        case 33: {  // arms and armour
            Canvas c = sceneBase(w, h, Velvet, seed, ui::rgb(50, 50, 70));
            inked(c, [&](Canvas& l) {
                // Two swords crossed from the upper corners, with a round shield over their
                // crossing.
                sword(l, {w * 0.25, h * 0.25}, {w * 0.75, h * 0.85}, w * 0.012);
                sword(l, {w * 0.75, h * 0.25}, {w * 0.25, h * 0.85}, w * 0.012);
                l.fillCircle(w * 0.5, h * 0.52, h * 0.22, ui::rgb(90, 40, 30));
                l.fillCircle(w * 0.5, h * 0.52, h * 0.2, ui::rgb(170, 40, 36));
                l.fillCircle(w * 0.5, h * 0.52, h * 0.05, ui::rgb(220, 190, 90));
                // A helmet with a nose guard above the shield.
                l.fillEllipse(w * 0.5, h * 0.18, w * 0.07, h * 0.08, ui::rgb(170, 176, 186));
                l.fillRect(w * 0.495, h * 0.18, w * 0.505, h * 0.28, ui::rgb(170, 176, 186));
                // A spear leaning at the left, with its head drawn as a polygon.
                l.thickLine({w * 0.15, h * 0.9}, {w * 0.2, h * 0.35}, w * 0.01, ui::rgb(110, 76, 44));
                l.fillPolygon({{w * 0.2, h * 0.33}, {w * 0.26, h * 0.36}, {w * 0.24, h * 0.44}, {w * 0.19, h * 0.42}}, ui::rgb(170, 176, 186));
            });
            return c;
        }
        // Any scene number not handled above gets plain parchment.
        default: return sceneBase(w, h, Parchment, seed);
    }
}

// ---- ornament bands -------------------------------------------------------------

// Colour of an ornament band at (u along the band, v across it from its
// outer edge), for a band of length L and thickness T with motifs every P.
Color bandColour(int style, double u, double v, double L, double T, double P, uint32_t seed) {
    // fmod of the positive coordinate u gives the place within the current motif. Subtracting P /
    // 2 centres it, so m runs from -P/2 to P/2.
    double m = std::fmod(u, P) - P / 2;  // position within the motif, centred
    double vc = v - T / 2;               // across, centred
    // Distance to the nearer long edge of the band.
    double rim = std::min(v, T - 1 - v);
    // Lattice noise with cells of about 6 pixels; the cell counts along and across are kept at
    // least 1.
    double grain = latticeNoise(u / 6, v / 6, std::max(1, static_cast<int>(L / 6)), std::max(1, static_cast<int>(T / 6) + 1), seed);
    Color gold = ui::rgb(214, 172, 70), goldLit = ui::rgb(250, 220, 130), goldDark = ui::rgb(140, 100, 30);
    // Adds the rim to a band's base colour.
    auto rimLine = [&](Color base, Color rimCol) -> Color {
        // In bands under 6 pixels thick, the outermost pixel rows are darkened and the rest is the
        // rim colour, with its upper half brightened.
        if (T < 6) return rim < 1 ? scale(rimCol, 0.6) : mix(rimCol, goldLit, 0.3 * (v < T / 2));
        if (rim < 1) return scale(rimCol, 0.55);
        // In thicker bands, a dark 1-pixel line is followed by a bevel up to 2.5 pixels in, lit on
        // the upper side and shaded on the lower. Inside that the base colour shows.
        if (rim < 2.5) return v < T / 2 ? mix(rimCol, goldLit, 0.4) : scale(rimCol, 0.85);
        return base;
    };
    switch (style) {
        case 1: {  // carved alpine stone with rosettes
            Color stone = mix(ui::rgb(120, 120, 118), ui::rgb(176, 174, 166), grain);
            // A six-petalled rosette, from cos(6 × angle), inside radius 0.32 T of each motif's
            // centre. Its middle 30% is pale.
            double r = std::hypot(m, vc), rr = T * 0.32;
            if (r < rr) {
                double ang = std::atan2(vc, m);
                double petal = std::cos(ang * 6) * 0.5 + 0.5;
                stone = r < rr * 0.3 ? ui::rgb(200, 196, 186) : mix(scale(stone, 0.7), ui::rgb(206, 202, 192), petal * (1 - r / rr));
            } else if (std::abs(vc) < 1) {
                // Between rosettes, a dark groove one pixel to each side of the band's centre
                // line.
                stone = scale(stone, 0.7);
            }
            return rimLine(stone, ui::rgb(150, 148, 140));
        }
        case 2: {  // bronze with studs and a zigzag
            Color bronze = mix(ui::rgb(130, 80, 30), ui::rgb(190, 130, 60), grain);
            // A triangle wave of period T between 0.25 T and 0.75 T across the band. At u = 0 it
            // is 0.75 T and at u = T / 2 it is 0.25 T.
            double zz = std::abs(std::fmod(u, T) / T * 2 - 1) * (T * 0.5) + T * 0.25;
            if (std::abs(v - zz) < std::max(1.0, T * 0.07)) bronze = goldDark;
            // Gold studs of radius 0.16 T at the motif centres, with a highlight shifted up-left.
            if (std::hypot(m, vc) < T * 0.16) bronze = std::hypot(m + 1, vc + 1) < T * 0.08 ? goldLit : gold;
            return rimLine(bronze, gold);
        }
        case 3: {  // green with gold knotwork
            Color green = mix(ui::rgb(20, 70, 40), ui::rgb(40, 100, 60), grain);
            // Two strands with opposite sine offsets cross at every half motif.
            double a = std::sin(2 * std::numbers::pi * u / P) * T * 0.28, b = -a;
            double s1 = std::abs(vc - a), s2 = std::abs(vc - b), wid = std::max(1.0, T * 0.09);
            // over1 is true where u mod P lies in [0, P/4) or [3P/4, P). There strand one is drawn
            // over strand two; elsewhere strand two wins, so the strands weave.
            bool over1 = std::fmod(u + P / 4, P) < P / 2;
            if (s1 < wid && (over1 || s2 >= wid)) return s1 < wid * 0.5 ? goldLit : gold;
            if (s2 < wid) return s2 < wid * 0.5 ? goldLit : gold;
            // A dark shadow edge, up to 1.8 strand widths, outlines both strands on the green.
            if (s1 < wid * 1.8 || s2 < wid * 1.8) green = scale(green, 0.5);
            return rimLine(green, gold);
        }
        case 4: {  // dark carved wood with red and ochre teeth
            Color wood = mix(ui::rgb(70, 40, 24), ui::rgb(110, 70, 40), grain);
            wood = scale(wood, 0.9 + 0.1 * std::sin(u * 0.7 + grain * 6));
            double tooth = std::abs(m) / (P / 2);  // 0 centre .. 1 edge
            // A tooth at each motif, tallest at its centre and pointed at its edges, with its
            // upper half red and its lower half ochre.
            if (std::abs(vc) < T * 0.3 * (1 - tooth)) return vc < 0 ? ui::rgb(170, 50, 30) : ui::rgb(200, 150, 50);
            // Incised dark lines at 0.36 T above and below the centre.
            if (std::abs(std::abs(vc) - T * 0.36) < 0.7) wood = scale(wood, 0.6);
            return rimLine(wood, ui::rgb(150, 100, 50));
        }
        case 5: {  // southern glazed tiles with eight-pointed stars
            Color glaze = mix(ui::rgb(20, 90, 140), ui::rgb(40, 130, 170), grain);
            double ax = std::abs(m), ay = std::abs(vc), rr = T * 0.33;
            // A square and a diamond (a square turned 45 degrees) overlaid make the eight-pointed
            // star. Its centre, where ax + ay < 0.45 rr, is pale.
            bool sq = ax < rr * 0.72 && ay < rr * 0.72;
            bool diamond = ax + ay < rr;
            if (sq || diamond) {
                glaze = ax + ay < rr * 0.45 ? ui::rgb(240, 236, 220) : gold;
            } else if (std::abs(ax - ay) < 0.7 && ax < P / 2) {
                glaze = ui::rgb(230, 230, 220);
            }
            // Dark joints within 0.8 pixels of each motif's border separate the tiles.
            if (std::abs(m) > P / 2 - 0.8) glaze = ui::rgb(14, 50, 90);
            return rimLine(glaze, ui::rgb(20, 40, 110));
        }
        case 6: {  // western stone with a meander
            Color stone = mix(ui::rgb(176, 150, 110), ui::rgb(214, 192, 150), grain);
            double k = T * 0.14;
            // lx runs from 0 to 1 along the motif; ly runs from 0 to 1 across the middle 60% of
            // the band.
            double lx = std::fmod(u, P) / P, ly = (v - T * 0.2) / (T * 0.6);
            if (ly >= 0 && ly <= 1) {
                // a Greek key in a unit cell: outer frame, inner spiral
                bool line = (ly < k / (T * 0.6) && lx < 0.85) || (lx > 0.85 - k / P && lx < 0.85 && ly < 0.8) ||
                            (ly > 0.8 - k / (T * 0.6) && ly < 0.8 && lx > 0.3 && lx < 0.85) ||
                            (lx > 0.3 && lx < 0.3 + k / P && ly > 0.4 && ly < 0.8) ||
                            (ly > 0.4 && ly < 0.4 + k / (T * 0.6) && lx > 0.3 && lx < 0.6) ||
                            (ly > 1 - k / (T * 0.6) && lx < 1);
                // A thin post at the start of each cell joins neighbouring keys.
                bool post = lx < k / P;
                if (line || post) stone = ui::rgb(130, 40, 30);
            }
            return rimLine(stone, gold);
        }
        default: {  // shared: pale stone with beads
            Color stone = mix(ui::rgb(160, 156, 146), ui::rgb(206, 200, 188), grain);
            // Elliptical gold beads at the motif centres, lit toward the top-left. Short dark
            // grooves at 42% of the period to each side separate them.
            if (std::hypot(m * 1.3, vc) < T * 0.22) stone = mix(ui::rgb(150, 110, 50), goldLit, clamp01(0.5 - (m + vc) / T));
            else if (std::abs(std::abs(m) - P * 0.42) < 0.8 && std::abs(vc) < T * 0.25) stone = scale(stone, 0.65);
            return rimLine(stone, ui::rgb(170, 130, 60));
        }
    }
}

// Icons of the tool bar, drawn into the middle of a button.
void drawToolbarSymbol(Canvas& c, int icon, double cx, double cy) {
    // Shape positions are fixed pixel offsets from the button's centre, not scaled to its size.
    Color ink = ui::rgb(40, 30, 20);
    switch (icon) {
        // Icon numbers 1 to 14 each have their own symbol; any other number gets the road and
        // bridge.
        case 1:  // money
            // Two coins at the bottom and a purse tied at the top.
            coin(c, cx - 7, cy + 6, 7, true);
            coin(c, cx + 6, cy + 4, 6, false);
            c.fillEllipse(cx + 1, cy - 7, 7, 6, ui::rgb(140, 90, 50));
            c.fillRect(cx - 2, cy - 15, cx + 4, cy - 12, ui::rgb(110, 70, 40));
            break;
        case 2:  // credits: sealed bond
            c.fillRect(cx - 12, cy - 12, cx + 12, cy + 10, ui::rgb(236, 224, 190));
            // Four lines of writing, then a red seal at the lower right corner.
            for (int i = 0; i < 4; ++i) c.fillRect(cx - 9, cy - 8 + i * 4, cx + 9, cy - 7 + i * 4, ui::rgb(120, 100, 80));
            c.fillCircle(cx + 7, cy + 9, 5, ui::rgb(170, 30, 30));
            break;
        case 3:  // administration: desk and quill
            c.fillRect(cx - 20, cy + 2, cx + 20, cy + 6, ui::rgb(120, 80, 40));
            c.fillRect(cx - 17, cy + 6, cx - 14, cy + 16, ui::rgb(100, 66, 34));
            c.fillRect(cx + 14, cy + 6, cx + 17, cy + 16, ui::rgb(100, 66, 34));
            c.fillRect(cx - 12, cy - 6, cx + 6, cy + 2, ui::rgb(236, 224, 190));
            c.thickLine({cx + 4, cy}, {cx + 16, cy - 16}, 2.0, ui::rgb(236, 236, 230));
            break;
        case 4: {  // people: crowd
            for (int i = 0; i < 5; ++i) {
                // Five figures 6 pixels apart, alternately 2 pixels higher and lower.
                double x = cx - 12 + i * 6, y = cy + (i % 2 ? 2 : -2);
                static const Color robes[5] = {ui::rgb(160, 50, 40), ui::rgb(50, 80, 150), ui::rgb(70, 120, 60), ui::rgb(150, 120, 50), ui::rgb(120, 60, 130)};
                c.fillEllipse(x, y + 8, 4, 7, robes[i]);
                c.fillCircle(x, y - 2, 3, ui::rgb(224, 184, 146));
            }
            break;
        }
        case 5:  // basic rights: scales
            c.fillRect(cx - 1, cy - 14, cx + 1, cy + 14, ui::rgb(200, 160, 60));
            c.fillRect(cx - 14, cy - 12, cx + 14, cy - 10, ui::rgb(200, 160, 60));
            c.fillRect(cx - 8, cy + 13, cx + 8, cy + 15, ui::rgb(200, 160, 60));
            // Each pan of the scales hangs from a cord at the beam's end.
            for (int s : {-1, 1}) {
                c.thickLine({cx + s * 13, cy - 11}, {cx + s * 13, cy - 2}, 0.8, ink);
                c.fillEllipse(cx + s * 13, cy, 6, 2.5, ui::rgb(220, 180, 70));
            }
            break;
        case 6:  // persons: two portraits
            for (int s : {-1, 1}) {
                double x = cx + s * 11;
                c.fillRect(x - 9, cy - 13, x + 9, cy + 13, ui::rgb(190, 150, 60));
                c.fillRect(x - 7, cy - 11, x + 7, cy + 11, ui::rgb(60, 70, 110));
                c.fillCircle(x, cy - 3, 4, ui::rgb(224, 184, 146));
                c.fillEllipse(x, cy + 8, 6, 4, s < 0 ? ui::rgb(150, 40, 40) : ui::rgb(60, 120, 70));
            }
            break;
        case 7:  // research: astrolabe and scroll
            // An astrolabe: a gold ring and a blue face with cross-hairs and a diagonal pointer. A
            // scroll sits at the lower right.
            c.fillCircle(cx - 4, cy - 2, 12, ui::rgb(170, 120, 40));
            c.fillCircle(cx - 4, cy - 2, 10, ui::rgb(60, 70, 110));
            c.thickLine({cx - 14, cy - 2}, {cx + 6, cy - 2}, 1.0, ui::rgb(230, 200, 100));
            c.thickLine({cx - 4, cy - 12}, {cx - 4, cy + 8}, 1.0, ui::rgb(230, 200, 100));
            c.thickLine({cx - 11, cy - 9}, {cx + 3, cy + 5}, 1.5, ui::rgb(230, 200, 100));
            c.fillRect(cx + 6, cy + 4, cx + 20, cy + 14, ui::rgb(236, 224, 190));
            break;
        case 8:  // troops: shield and crossed swords
            sword(c, {cx - 12, cy - 12}, {cx + 14, cy + 15}, 1.6);
            sword(c, {cx + 12, cy - 12}, {cx - 14, cy + 15}, 1.6);
            // A red shield with a gold cross over the two crossed swords.
            c.fillPolygon({{cx - 9, cy - 10}, {cx + 9, cy - 10}, {cx + 9, cy + 2}, {cx, cy + 13}, {cx - 9, cy + 2}}, ui::rgb(170, 40, 36));
            c.fillRect(cx - 1, cy - 8, cx + 1, cy + 9, ui::rgb(240, 210, 90));
            c.fillRect(cx - 7, cy - 3, cx + 7, cy - 1, ui::rgb(240, 210, 90));
            break;
        case 9:  // diplomacy: treaty and hands
            c.fillRect(cx - 14, cy - 10, cx + 14, cy + 8, ui::rgb(236, 224, 190));
            c.fillEllipse(cx - 8, cy + 10, 9, 4, ui::rgb(224, 184, 146));
            c.fillEllipse(cx + 8, cy + 10, 9, 4, ui::rgb(204, 164, 126));
            c.fillCircle(cx, cy - 2, 4, ui::rgb(170, 30, 30));
            break;
        case 10:  // agents: dagger and mask
            sword(c, {cx - 4, cy - 6}, {cx + 14, cy + 16}, 1.8);
            c.fillEllipse(cx - 5, cy - 6, 12, 6, ui::rgb(30, 30, 36));
            c.fillEllipse(cx - 10, cy - 7, 3, 2, ui::rgb(200, 190, 160));
            c.fillEllipse(cx, cy - 7, 3, 2, ui::rgb(200, 190, 160));
            break;
        case 11:  // diplomatic status: two banners
            for (int s : {-1, 1}) {
                double x = cx + s * 8;
                c.fillRect(x - 1, cy - 16, x + 1, cy + 16, ui::rgb(110, 76, 44));
                // The two flags point away from each other: blue to the left, red to the right.
                c.fillPolygon({{x + 1, cy - 15}, {x + 1 + s * 14, cy - 12}, {x + 1, cy - 4}}, s < 0 ? ui::rgb(40, 80, 180) : ui::rgb(180, 40, 40));
            }
            break;
        case 12:  // whole map
            c.fillRect(cx - 15, cy - 13, cx + 15, cy + 13, ui::rgb(236, 224, 190));
            c.fillEllipse(cx - 4, cy - 1, 9, 7, ui::rgb(120, 160, 80));
            c.fillEllipse(cx + 7, cy + 5, 5, 4, ui::rgb(120, 160, 80));
            // A red and black cross drawn on the map.
            c.thickLine({cx + 8, cy - 10}, {cx + 8, cy - 2}, 1.2, ui::rgb(170, 30, 30));
            c.thickLine({cx + 4, cy - 6}, {cx + 12, cy - 6}, 1.2, ui::rgb(40, 40, 40));
            break;
        case 13:  // statistics: bars
            c.fillRect(cx - 15, cy + 14, cx + 15, cy + 16, ink);
            for (int i = 0; i < 4; ++i) {
                // Bar heights come from (i × 7) % 4, which gives 0, 3, 2 and 1 for the four bars.
                // The heights are therefore 8, 26, 20 and 14.
                double hgt = 8 + 6 * ((i * 7) % 4);
                static const Color cols[4] = {ui::rgb(170, 40, 40), ui::rgb(40, 90, 170), ui::rgb(200, 160, 40), ui::rgb(50, 130, 60)};
                c.fillRect(cx - 13 + i * 7, cy + 14 - hgt, cx - 8 + i * 7, cy + 14, cols[i]);
            }
            break;
        case 14:  // options: hourglass
            c.fillRect(cx - 9, cy - 16, cx + 9, cy - 13, ui::rgb(120, 80, 40));
            c.fillRect(cx - 9, cy + 13, cx + 9, cy + 16, ui::rgb(120, 80, 40));
            // The hourglass outline is two triangles meeting at the centre, with sand piled in the
            // lower one.
            c.fillPolygon({{cx - 7, cy - 13}, {cx + 7, cy - 13}, {cx, cy}, {cx + 7, cy + 13}, {cx - 7, cy + 13}, {cx, cy}}, ui::rgb(200, 220, 230));
            c.fillPolygon({{cx - 4, cy + 13}, {cx + 4, cy + 13}, {cx, cy + 6}}, ui::rgb(220, 190, 110));
            break;
        default:  // infrastructure: road and bridge
            // A road narrowing into the distance, crossed by a stone bridge over water.
            c.fillPolygon({{cx - 6, cy + 16}, {cx - 2, cy - 16}, {cx + 2, cy - 16}, {cx + 6, cy + 16}}, ui::rgb(176, 146, 96));
            c.fillRect(cx - 16, cy - 2, cx + 16, cy + 3, ui::rgb(150, 144, 134));
            c.fillEllipse(cx, cy + 3, 10, 6, ui::rgb(60, 110, 170));
            break;
    }
}

}  // namespace

// p[0] picks the symbol and a nonzero p[1] makes the pressed state.
Canvas paintToolbarIcon(const AssetEntry& e) {
    int w = e.width, h = e.height, icon = e.p[0];
    bool pressed = e.p[1] != 0;
    Canvas c(w, h);
    // The wooden background's noise is seeded by 300 + icon, so each icon has its own grain but
    // both states of one icon share it.
    c.fillAll([&](int x, int y) {
        return mix(ui::rgb(120, 96, 66), ui::rgb(170, 140, 96), rectNoise(x, y, w, h, 14, 300 + icon)) ;
    });
    // Pressed buttons are darkened to 82%.
    if (pressed) c.fillAll([&](int x, int y) { return scale(c.get(x, y), 0.82); });
    Canvas sym(w, h);
    // `pressed` converts to 1, shifting the symbol one pixel down and right while the button is
    // pressed.
    drawToolbarSymbol(sym, icon, w / 2.0 + pressed, h / 2.0 + pressed);
    sym.outlineOutside(ui::rgb(40, 30, 20));
    composite(c, sym);
    // The bevel gets !pressed, so the two states differ in that flag.
    bevel(c.pic(), 3, !pressed, 0.5);
    return c;
}

// p[0] chooses one of five repeating window patterns.
Canvas paintTexture(const AssetEntry& e) {
    int w = e.width, h = e.height, kind = e.p[0];
    uint32_t seed = static_cast<uint32_t>(hashText(e.file));
    Canvas c(w, h);
    c.fillAll([&](int x, int y) -> Color {
        double n = rectNoise(x, y, w, h, 12, seed);
        switch (kind) {
            case 1: {  // hammered copper: dimples on a staggered grid
                // Dimples sit in 11-pixel columns, with every other band of 11 rows shifted by
                // half a dimple. Rows of dimples repeat every 11.4 pixels.
                double cx = std::fmod(x + 0.5 + ((y / 11) % 2) * 5.5, 11.0) - 5.5, cy = std::fmod(y + 0.5, 57.0 / 5) - 5.7;
                double d = std::hypot(cx, cy) / 5.5;
                Color base = mix(ui::rgb(150, 76, 40), ui::rgb(206, 120, 66), n);
                // Inside a dimple, brightness falls with distance from the centre and is tilted so
                // the top-left is lit. Between dimples the copper is flat at 90%.
                return d < 1 ? scale(base, 1.12 - 0.3 * d - 0.15 * (cx + cy) / 5.5) : scale(base, 0.9);
            }
            case 2: {  // glazed tile with a rosette, grout at the edges
                // Grout only on the first row and column, so tiles set side by side share a single
                // grout line.
                if (x == 0 || y == 0) return ui::rgb(200, 196, 186);
                // dy is stretched by 1.3 so the rosette stays round on a tile that is wider than
                // it is tall.
                double dx = x - w / 2.0, dy = (y - h / 2.0) * 1.3, r = std::hypot(dx, dy), a = std::atan2(dy, dx);
                Color glaze = mix(ui::rgb(230, 230, 226), ui::rgb(246, 246, 240), n);
                // The blue rosette fills the ring between an eight-lobed inner edge, 8 + 6
                // cos(8a), and radius 22. Its gold centre has radius 6.
                if (r < 22 && r > 8 + 6 * std::cos(a * 8)) return ui::rgb(40, 80, 160);
                if (r < 6) return ui::rgb(200, 150, 40);
                // A blue border 4 pixels wide inside the grout.
                if (std::min({x, y, w - x, h - y}) < 4) return ui::rgb(40, 80, 160);
                return glaze;
            }
            case 3: {  // small mosaic tesserae in ochre and teal
                // Tesserae of 7 by 6 pixels, with dark grout on their first column and row.
                int tx = x / 7, ty = y / 6;
                if (x % 7 == 0 || y % 6 == 0) return ui::rgb(90, 80, 70);
                // Diamond-shaped distance from the tessera at (5, 4.5). Each whole step changes
                // the colour in the cycle teal, ochre, red, giving concentric rings.
                double d = std::abs(tx - 5) + std::abs(ty - 4.5);
                Color k = (static_cast<int>(d) % 3 == 0) ? ui::rgb(40, 130, 130) : (static_cast<int>(d) % 3 == 1 ? ui::rgb(200, 150, 60) : ui::rgb(170, 70, 40));
                return scale(k, 0.9 + 0.2 * hashUnit(tx, ty, seed));
            }
            case 4: {  // woven diamonds
                // Diamonds in cells of 11 by 19 pixels.
                double u = std::fmod(x + 0.5, 11.0) - 5.5, v = std::fmod(y + 0.5, 19.0) - 9.5;
                double d = std::abs(u) / 5.5 + std::abs(v) / 9.5;
                Color cloth = ((x + y) % 2) ? ui::rgb(110, 40, 40) : ui::rgb(126, 48, 44);
                // A gold core inside 0.45 of the diamond's size and a dark outline up to 0.6, on a
                // cloth with a one-pixel weave.
                if (d < 0.45) return ui::rgb(220, 180, 90);
                if (d < 0.6) return ui::rgb(40, 30, 30);
                return cloth;
            }
            default: {  // eight-pointed star in a square
                // dy is scaled by 77/57 so the star comes out even on a tile with unequal sides.
                double dx = x + 0.5 - w / 2.0, dy = (y + 0.5 - h / 2.0) * 77.0 / 57.0, ax = std::abs(dx), ay = std::abs(dy);
                // The smaller of the square distance and the diagonal distance gives the outline
                // of a square joined with a turned square, an eight-pointed star.
                double star = std::min(std::max(ax, ay), (ax + ay) / 1.414);
                Color ground = mix(ui::rgb(30, 50, 90), ui::rgb(40, 64, 110), n);
                // Red core inside 10, gold band up to 16, then a dark outline to 17.5 on the blue
                // ground.
                if (star < 16) return star < 10 ? ui::rgb(150, 30, 40) : ui::rgb(220, 180, 80);
                if (star < 17.5) return ui::rgb(20, 20, 30);
                return ground;
            }
        }
    });
    return c;
}

// The pictures lie behind the windows' labels and buttons, so they are
// softened toward a light parchment to keep the text readable.
Canvas paintScene(const AssetEntry& e) {
    // Every scene is blended 42% toward parchment seeded with seed + 9. This comes on top of any
    // wash the scene itself applied.
    uint32_t seed = static_cast<uint32_t>(hashText(e.file));
    Canvas c = paintSceneNumber(e.p[0], e.width, e.height, seed);
    c.fillAll([&](int x, int y) {
        Color k = c.get(x, y);
        return mix(k, parchmentAt(x, y, e.width, e.height, seed + 9), 0.42);
    });
    return c;
}

Canvas paintParchment(const AssetEntry& e) {
    Canvas c(e.width, e.height);
    uint32_t seed = static_cast<uint32_t>(hashText(e.file));
    // Parchment that fills the entry's size, seeded by the file name.
    c.fillAll([&](int x, int y) { return parchmentAt(x, y, e.width, e.height, seed); });
    return c;
}

Canvas paintStrip(const AssetEntry& e) {
    Canvas c(e.width, e.height);
    bool vertical = e.p[0] != 0;
    // dark rims round a gilded middle, the same seen from either side
    static const Color rows[4] = {ui::rgb(80, 50, 22), ui::rgb(226, 186, 88), ui::rgb(226, 186, 88), ui::rgb(80, 50, 22)};
    c.fillAll([&](int x, int y) {
        int across = vertical ? x : y, along = vertical ? y : x;
        // Brightness shimmers ±10% along the strip.
        return scale(rows[across], 0.9 + 0.1 * std::sin(along * 0.8));
    });
    return c;
}

Canvas paintOrnament(const AssetEntry& e) {
    int style = e.p[0];
    // p[0] is the ornament style. The flags tell whether the band runs vertically, whether it is a
    // repeating piece, and whether its outer edge lies on the far side.
    bool vertical = e.p[1] != 0, tile = e.p[2] != 0, far = e.p[3] != 0;
    int w = e.width, h = e.height;
    // L is the length along the band and T its thickness across.
    double L = vertical ? h : w, T = vertical ? w : h;
    // Motifs per piece: a whole number so repeated pieces continue the pattern.
    double want = std::max(6.0, T * 1.5);
    // Divides L into a whole number of motifs, each close to 1.5 T and at least 6. With L = 200
    // and T = 12, want is 18, 200 / 18 rounds to 11, and P = 18.18.
    double P = L / std::max(1.0, std::round(L / want));
    // A repeating piece shorter than 1.5 motifs gets one motif spanning the whole piece.
    if (tile && L < want * 1.5) P = L;
    // The seed depends only on the style, so every piece of a style shares the same grain.
    uint32_t seed = static_cast<uint32_t>(100 + style);
    Canvas c(w, h);
    c.fillAll([&](int x, int y) {
        // u is taken at the pixel's centre.
        double u = (vertical ? y : x) + 0.5, v = (vertical ? x : y);
        // For far-side pieces v is flipped, so the rim bevel faces the same way as on the near
        // side.
        if (far) v = T - 1 - v;  // the outer edge is at the window's rim
        return bandColour(style, u, v, L, T, P, seed);
    });
    return c;
}

}  // namespace kalvor::art
