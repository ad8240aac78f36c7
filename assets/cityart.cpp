// The capital view: walls, roads, grass squares, building sites, the
// buildings with their animation steps, and the walking citizens.
#include <algorithm>
#include <cmath>

#include "assets/ground.h"
#include "assets/painters.h"

namespace kalvor::art {

namespace {

// Paving of bricks three pixels wide and two tall: one hash per brick picks its shade, and joints
// darken to 82% on every third column and on the even rows of alternate bricks. Example: (7, 4)
// lies in brick (2, 2), whose sum is even, so it keeps its shade.
Color cobble(int x, int y) {
    Color c = mix(ui::rgb(150, 136, 112), ui::rgb(176, 162, 136), hashUnit(x / 3, y / 2, 501));
    return ((x % 3 == 0) || (y % 2 == 0 && (x / 3 + y / 2) % 2)) ? scale(c, 0.82) : c;
}

// Reads the wrapping meadow texture at the same coordinates and moves it 20% toward a fixed green,
// so city grass repeats with that tile.
Color cityGrass(int x, int y) { return mix(meadowAt(x, y), ui::rgb(120, 150, 70), 0.2); }

// Four-pixel courses whose vertical joints, one every seven pixels, shift by three per course so
// they stagger; `lit` picks the light or shaded base. Example: y 5 is course 1, so joints fall at
// x 4, 11 and 18.
Color stone(int x, int y, bool lit) {
    Color c = lit ? ui::rgb(186, 178, 160) : ui::rgb(140, 132, 118);
    bool joint = (y % 4 == 0) || ((x + (y / 4) * 3) % 7 == 0);
    return joint ? scale(c, 0.72) : scale(c, 0.95 + 0.1 * hashUnit(x, y, 502));
}

// Front view of a building: wall from `top` to the bottom, a roof above.
void facade(Canvas& c, double x0, double x1, double top, double bottom, Color wall, int windows) {
    c.fillRect(x0, top, x1, bottom, [&] {
        return wall;
    }());
    // The right quarter is redrawn at 80% as the shaded side, before the windows so they sit on
    // top.
    c.fillRect(x1 - (x1 - x0) * 0.25, top, x1, bottom, scale(wall, 0.8));
    // The width is cut into 2n + 1 slots with windows in the odd ones, leaving wall at both ends.
    // Example: width 28 with two windows gives 5.6-pixel slots and windows at 5.6 and 16.8 past
    // x0.
    double ww = (x1 - x0) / (windows * 2 + 1);
    for (int i = 0; i < windows; ++i) {
        double wx = x0 + ww * (1 + 2 * i);
        c.fillRect(wx, top + (bottom - top) * 0.25, wx + std::max(1.0, ww * 0.8), top + (bottom - top) * 0.55, ui::rgb(50, 40, 40));
    }
}

// Triangle from eaves overhanging each wall end by a pixel up to a ridge point at the middle; the
// right half is shaded to 75% and every third row to 88% as tile courses.
void gableRoof(Canvas& c, double x0, double x1, double eave, double ridge, Color roof) {
    double mid = (x0 + x1) / 2;
    c.fillPolygon({{x0 - 1, eave}, {mid, ridge}, {x1 + 1, eave}}, [&](int x, int y) {
        Color k = x + 0.5 < mid ? roof : scale(roof, 0.75);
        return (y % 3 == 0) ? scale(k, 0.88) : k;
    });
}

// The ridge is pulled in from each side by 90% of the roof height. Example: eaves at 16 and ridge
// at 4 over 3 to 87 give an inset of 10.8, so the flat ridge runs from 13.8 to 76.2.
void hipRoof(Canvas& c, double x0, double x1, double eave, double ridge, Color roof) {
    double inset = (eave - ridge) * 0.9;
    c.fillPolygon({{x0 - 1, eave}, {x0 + inset, ridge}, {x1 - inset, ridge}, {x1 + 1, eave}}, [&](int x, int y) {
        Color k = x < (x0 + x1) / 2 ? roof : scale(roof, 0.82);
        return (y % 3 == 0) ? scale(k, 0.88) : k;
    });
}

// Upper half-disc of radius r standing on `base`; pixel centres outside the circle are skipped.
// The offset sum dx + dy, smallest toward the upper left, steers the mix from the whitened colour
// there to 70% shade toward the lower right.
void dome(Canvas& c, double cx, double base, double r, Color col) {
    for (int y = static_cast<int>(base - r); y < base; ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= cx + r + 1; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - base;
            if (dx * dx + dy * dy > r * r) continue;
            double k = (dx + dy) / (2 * r);
            c.set(x, y, mix(mix(col, ui::kWhite, 0.35), scale(col, 0.7), clamp01(0.5 + k)));
        }
}

// Fills a solid band, then clears coverage in n equal bays: each opening's crown sits 35% down the
// band, its semicircle of radius 0.34 bay widths is centred r below that, and straight sides run
// to the bottom. Example: 140 pixels in 7 bays give 20-pixel bays, radius 6.8, crown 14.4 and
// centre 21.2.
void arches(Canvas& c, double x0, double x1, double top, double bottom, int n, Color col) {
    c.fillRect(x0, top, x1, bottom, col);
    double aw = (x1 - x0) / n;
    for (int i = 0; i < n; ++i) {
        double cx = x0 + aw * (i + 0.5), r = aw * 0.34;
        for (int y = static_cast<int>(top + (bottom - top) * 0.35); y < bottom; ++y)
            for (int x = static_cast<int>(cx - r); x <= cx + r; ++x) {
                // Pixels above the arch centre are tested against the circle; those below it are
                // always opened, and groundPlate later treats them as open ground.
                double dy = y + 0.5 - (top + (bottom - top) * 0.35 + r);
                if (dy < 0 && std::hypot(x + 0.5 - cx, dy) > r) continue;
                c.setCovered(x, y, false);
            }
    }
}

}  // namespace

// e.p[0] picks the piece; 3 with 4, 5 with 6 and 9 with 10 share a picture, and any value outside
// 1 to 13 paints a building site sized to the entry.
Canvas paintCityPiece(const AssetEntry& e) {
    int w = e.width, h = e.height;
    Canvas c(w, h);
    switch (e.p[0]) {
        case 1:  // start house: grass above, the road row, the house
            c.fillAll([&](int x, int y) { return y >= 5 && y < 10 ? cobble(x, y) : cityGrass(x, y); });
            facade(c, 6, 34, 14, 28, ui::rgb(214, 196, 160), 2);
            gableRoof(c, 4, 36, 15, 3, ui::rgb(150, 90, 50));
            c.fillRect(17, 22, 22, 28, ui::rgb(90, 60, 36));
            break;
        case 2:  // grass square with a bush
            c.fillAll(cityGrass);
            c.fillEllipse(30, 12, 3, 2.5, ui::rgb(60, 100, 40));
            for (int i = 0; i < 6; ++i) c.set(5 + i * 5, 4 + (i * 7) % 12, ui::rgb(230, 210, 80));
            break;
        case 3: case 4: c.fillAll(cobble); break;
        case 5: case 6:  // tops of the northern corner towers
            c.fillAll([&](int x, int y) { return stone(x, y, true); });
            for (int x = 0; x < w; x += 3) c.set(x, 0, ui::rgb(90, 84, 74));
            break;
        case 7:  // north wall seen from the walkway, battlements on the far side
            c.fillAll([&](int x, int y) {
                // Rows 0-4 alternate stone merlons and green gaps every four pixels, 5-7 are lit
                // stone, 8-14 mottled walkway slabs and row 15 onward shaded stone.
                if (y < 5) return (x / 4) % 2 ? stone(x, y, true) : ui::rgb(70, 90, 50);
                if (y < 8) return stone(x, y, true);
                if (y < 15) return mix(ui::rgb(170, 160, 140), ui::rgb(150, 140, 120), hashUnit(x / 2, y, 503));
                return stone(x, y, false);
            });
            break;
        case 8:  // side wall from above
            c.fillAll([&](int x, int y) {
                // Here the wall runs down the picture: columns 0-1 alternate battlements every
                // three rows, 2-3 are lit stone, 4-7 the walkway and 8 onward shaded stone.
                if (x < 2) return (y / 3) % 2 ? stone(x, y, true) : ui::rgb(70, 90, 50);
                if (x < 4 || x > 7) return stone(x, y, x < 4);
                return mix(ui::rgb(170, 160, 140), ui::rgb(150, 140, 120), hashUnit(x, y / 2, 504));
            });
            break;
        case 9: case 10:  // southern corner towers
            c.fillAll([&](int x, int y) {
                if (y < 3) return (x / 2) % 2 ? stone(x, y, true) : ui::rgb(70, 90, 50);
                return stone(x, y, x < 6);
            });
            c.fillRect(4, 8, 6, 12, ui::rgb(40, 30, 26));
            break;
        case 11:  // south wall face with battlements and a gate in the middle pieces
            c.fillAll([&](int x, int y) {
                if (y < 4) return (x / 5) % 2 ? stone(x, y, true) : ui::rgb(70, 90, 50);
                return stone(x, y, true);
            });
            c.fillRect(0, 18, w, 20, ui::rgb(90, 120, 60));
            break;
        case 12:  // city port: basin, quay, warehouse, boats
            c.fillAll([&](int x, int y) { return y < 12 ? cobble(x, y) : seaAt(x, y); });
            c.fillRect(0, 12, w, 15, ui::rgb(150, 140, 120));
            c.fillRect(38, 15, 44, 46, ui::rgb(130, 92, 54));
            facade(c, 4, 34, 2, 12, ui::rgb(200, 180, 140), 3);
            drawBoat(c, 20, 30, 18, true);
            drawBoat(c, 66, 36, 22, true);
            break;
        case 13:  // school: long hall with many windows and a bell
            c.fillAll([&](int x, int y) { return y < 15 ? cobble(x, y) : cityGrass(x, y); });
            facade(c, 4, 86, 15, 34, ui::rgb(222, 206, 170), 5);
            hipRoof(c, 3, 87, 16, 4, ui::rgb(160, 70, 50));
            c.fillRect(42, 0, 48, 6, ui::rgb(200, 190, 170));
            c.fillCircle(45, 3, 1.5, ui::rgb(190, 150, 60));
            break;
        default: {  // building sites
            c.fillAll([&](int x, int y) { return mix(ui::rgb(150, 120, 86), ui::rgb(170, 140, 100), hashUnit(x / 2, y / 2, 505)); });
            // Posts every 12 pixels from x 3 and a rail 14 rows above the bottom; the conditional
            // and the max keep both at row 2 or below on short entries. Example: height 20 puts
            // post tops at row 3 and the rail at rows 6-7, height 10 starts both at row 2.
            for (double x = 3; x < w - 3; x += 12) c.fillRect(x, h - 17 > 2 ? h - 17 : 2, x + 1.2, h - 1, ui::rgb(150, 104, 60));
            c.fillRect(2, std::max(2, h - 14), w - 2, std::max(3, h - 13), ui::rgb(150, 104, 60));
            c.fillRect(w - 12, h - 5, w - 3, h - 2, ui::rgb(180, 176, 166));
            c.fillRect(4, h - 4, 14, h - 2, ui::rgb(170, 120, 70));
            break;
        }
    }
    return c;
}

namespace {

// The squares a building stands on, as rows of its picture: where the view
// draws it above its anchor square, and its footprint in squares.
struct Footprint {
    int top, across, down;
};
// Indexed by building kind and clamped to 0-20, so kinds past 20 share kind 20's footprint and
// kind 0 or below gets a footprint of zeros, for which groundPlate fills nothing.
Footprint footprintOf(int kind) {
    static const Footprint f[21] = {{0, 0, 0},   {10, 1, 1}, {10, 1, 1}, {6, 1, 1},  {8, 1, 1},  {5, 1, 1},  {5, 1, 1},
                                    {10, 1, 1},  {30, 1, 2}, {25, 1, 2}, {5, 2, 2},  {15, 2, 2}, {20, 2, 2}, {20, 3, 2},
                                    {10, 3, 1},  {10, 2, 1}, {14, 2, 1}, {10, 1, 1}, {10, 1, 1}, {10, 1, 1}, {10, 1, 1}};
    return f[std::clamp(kind, 0, 20)];
}

// Fills the building's squares wherever the building itself leaves them
// open: garden for houses, paving for the others.
void groundPlate(Canvas& c, int kind) {
    Footprint f = footprintOf(kind);
    // A footprint a squares across and d down covers 40 + 50(a - 1) by 20 + 25(d - 1) pixels from
    // row top, clipped to the canvas. Example: the palace, kind 12, has top 20 and 2 by 2 squares,
    // so rows 20-64 and columns 0-89 are filled where nothing covers them.
    int pw = 40 + 50 * (f.across - 1), ph = 20 + 25 * (f.down - 1);
    // Houses and the aqueduct get grass; other kinds get paving lightened 40% toward pale stone.
    for (int y = f.top; y < std::min(c.height(), f.top + ph); ++y)
        for (int x = 0; x < std::min(c.width(), pw); ++x)
            if (!c.covered(x, y)) c.set(x, y, (kind <= 7 || kind == 14) ? cityGrass(x, y) : mix(cobble(x, y), ui::rgb(200, 190, 170), 0.4));
}

}  // namespace

// e.p[0] picks the building and e.p[1] the animation step, 0 being the still picture; groundPlate
// runs last so it only fills pixels the building left uncovered.
Canvas paintCitySprite(const AssetEntry& e) {
    int w = e.width, h = e.height, kind = e.p[0], frame = e.p[1];
    Canvas c(w, h);
    static const Color roofs[7] = {ui::rgb(170, 64, 44), ui::rgb(140, 90, 50), ui::rgb(120, 60, 50), ui::rgb(180, 100, 56),
                                   ui::rgb(90, 96, 120), ui::rgb(160, 80, 40), ui::rgb(130, 50, 40)};
    static const Color walls[7] = {ui::rgb(226, 210, 176), ui::rgb(200, 180, 140), ui::rgb(236, 224, 200),
                                   ui::rgb(210, 190, 160), ui::rgb(190, 170, 140), ui::rgb(226, 214, 190),
                                   ui::rgb(220, 196, 150)};
    Color light = ui::rgb(226, 218, 200), marble = ui::rgb(232, 228, 218);
    switch (kind) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: {  // houses
            // Styles share one layout: kind - 1 picks the colours, styles 2 and 5 take a hip roof
            // and odd styles a chimney; eaves sit 14 rows above the bottom so every house stands
            // on the canvas floor, and the max stops the ridge rising above row 0.
            int i = kind - 1;
            double eave = h - 14;
            facade(c, 4, 36, eave, h, walls[i], 2);
            if (i % 3 == 2) hipRoof(c, 3, 37, eave + 1, std::max(0.0, eave - 10), roofs[i]);
            else gableRoof(c, 3, 37, eave + 1, std::max(0.0, eave - 12), roofs[i]);
            c.fillRect(17, h - 6, 22, h, ui::rgb(90, 60, 36));
            if (i % 2) c.fillRect(28, eave - 8, 31, eave - 2, ui::rgb(120, 100, 90));  // chimney
            break;
        }
        case 8:  // church: nave and tower
            facade(c, 2, 38, 48, 75, light, 2);
            gableRoof(c, 1, 39, 49, 36, ui::rgb(150, 70, 50));
            c.fillRect(14, 14, 26, 60, light);
            c.fillRect(22, 14, 26, 60, scale(light, 0.8));
            c.fillPolygon({{12, 15}, {20, 0}, {28, 15}}, ui::rgb(60, 80, 110));
            c.fillRect(18, 22, 22, 30, ui::rgb(50, 40, 40));
            c.fillEllipse(20, 66, 4, 6, ui::rgb(90, 60, 36));
            break;
        case 9:  // mosque: dome and minaret
            facade(c, 3, 33, 45, 70, marble, 2);
            dome(c, 17, 45, 13, ui::rgb(60, 140, 150));
            c.fillRect(33, 8, 38, 70, marble);
            c.fillRect(32, 20, 39, 22, ui::rgb(200, 190, 170));
            c.fillPolygon({{32.5, 8}, {35.5, 0}, {38.5, 8}}, ui::rgb(60, 140, 150));
            c.fillEllipse(17, 64, 4, 6, ui::rgb(90, 60, 36));
            break;
        case 10: {  // marketplace: stalls whose awnings and goods change
            static const Color awn[4][3] = {{ui::rgb(200, 40, 40), ui::rgb(40, 80, 180), ui::rgb(220, 180, 40)},
                                            {ui::rgb(40, 140, 60), ui::rgb(200, 40, 40), ui::rgb(40, 80, 180)},
                                            {ui::rgb(220, 180, 40), ui::rgb(40, 140, 60), ui::rgb(200, 40, 40)},
                                            {ui::rgb(40, 80, 180), ui::rgb(220, 180, 40), ui::rgb(40, 140, 60)}};
            // Four colourings in turn: steps 0 and 1 both give 0, step 6 gives 1. Each of the 3 by
            // 2 stalls takes its awning from row f at column (i + row) % 3 and its goods from rows
            // f to f + 2, so each step recolours the whole market.
            int f = frame ? (frame - 1) % 4 : 0;
            c.fillRect(0, 10, 90, 50, ui::rgb(196, 180, 150));  // the square
            for (int i = 0; i < 3; ++i) {
                double sx = 6 + i * 28;
                for (int row = 0; row < 2; ++row) {
                    double sy = 16 + row * 18;
                    c.fillRect(sx, sy + 5, sx + 20, sy + 12, ui::rgb(140, 96, 54));
                    c.fillPolygon({{sx - 2, sy + 6}, {sx + 2, sy}, {sx + 18, sy}, {sx + 22, sy + 6}}, [&](int x, int) {
                        return (x / 3) % 2 ? awn[f][(i + row) % 3] : ui::rgb(240, 236, 226);
                    });
                    for (int g = 0; g < 3; ++g) c.fillCircle(sx + 5 + g * 5, sy + 8, 1.5, awn[(f + g) % 4][g]);
                }
            }
            c.fillCircle(45, 30 + (f % 2), 2, ui::rgb(224, 184, 146));  // a trader moving about
            break;
        }
        case 11: {  // stadium: oval, crowd colours and flags change
            // Unlike the market, f is not wrapped, so the runner keeps going 6 pixels right per
            // step: step 4 puts it at x 53.
            int f = frame ? frame - 1 : 0;
            // Ellipses are painted largest first so each inner one covers the last, leaving rings
            // of stone, crowd and two sands.
            c.fillEllipse(45, 36, 44, 23, stone(0, 0, true));
            c.fillEllipse(45, 36, 40, 20, [&](int x, int y) {
                static const Color crowd[4] = {ui::rgb(200, 60, 50), ui::rgb(60, 90, 170), ui::rgb(220, 190, 60), ui::rgb(240, 236, 226)};
                // Each 2 by 2 block's colour is a hash plus the step, so every step moves each
                // block on to the next of the four crowd colours.
                return crowd[(hash3(x / 2, y / 2, 506) + f) % 4];
            });
            c.fillEllipse(45, 38, 30, 13, ui::rgb(180, 160, 110));
            c.fillEllipse(45, 38, 28, 11.5, ui::rgb(200, 180, 130));
            for (int i = 0; i < 4; ++i) {
                double fx = 12 + i * 22;
                c.fillRect(fx, 4, fx + 1, 16, ui::rgb(90, 60, 30));
                c.fillRect(fx + 1, 4 + (f + i) % 2, fx + 7, 8 + (f + i) % 2, i % 2 ? ui::rgb(200, 40, 40) : ui::rgb(40, 80, 180));
            }
            c.fillCircle(35 + f * 6, 38, 2, ui::rgb(240, 240, 230));  // runners in the arena
            break;
        }
        case 12:  // palace
            facade(c, 4, 86, 30, 65, marble, 5);
            for (int i = 0; i < 6; ++i) c.fillRect(8 + i * 15, 32, 11 + i * 15, 65, ui::rgb(246, 242, 232));
            c.fillPolygon({{2, 31}, {45, 12}, {88, 31}}, ui::rgb(230, 224, 210));
            dome(c, 45, 14, 10, ui::rgb(210, 170, 60));
            c.fillRect(40, 52, 50, 65, ui::rgb(90, 60, 36));
            break;
        case 13:  // administration centre: long colonnaded hall
            facade(c, 4, 136, 26, 65, light, 8);
            for (int i = 0; i < 12; ++i) c.fillRect(8 + i * 11, 30, 10 + i * 11, 65, ui::rgb(246, 242, 232));
            hipRoof(c, 2, 138, 27, 8, ui::rgb(150, 70, 50));
            c.fillPolygon({{50, 27}, {70, 12}, {90, 27}}, ui::rgb(232, 226, 214));
            break;
        case 14: {  // aqueduct: arches, water running along the top
            // Rows 6-9 lie above every opening, so they stay covered and take a stone stripe
            // moving 3 pixels per step, while row 5 carries water moving 4. Example: at step 1, x
            // 0 is in stripe (0 + 4) / 3 = 1, odd, so it is the deeper blue.
            arches(c, 0, 140, 6, 30, 7, stone(3, 3, true));
            for (int x = 0; x < 140; ++x)
                for (int y = 6; y < 10; ++y)
                    if (c.covered(x, y)) c.set(x, y, ((x + frame * 3) / 4) % 3 ? stone(x, y, false) : stone(x, y, true));
            for (int x = 0; x < 140; ++x) c.set(x, 5, ((x + frame * 4) / 3) % 2 ? ui::rgb(90, 150, 200) : ui::rgb(170, 210, 230));
            break;
        }
        case 15:  // dungeon: squat dark tower, a torch
            c.fillRect(4, 10, 86, 31, [] { return ui::rgb(96, 90, 84); }());
            for (int x = 4; x < 86; x += 6) c.fillRect(x, 6, x + 3, 10, ui::rgb(96, 90, 84));
            c.fillRect(30, 0, 56, 31, ui::rgb(80, 76, 70));
            for (int i = 0; i < 4; ++i) c.fillRect(10 + i * 20, 18, 13 + i * 20, 24, ui::rgb(20, 18, 18));
            for (int i = 0; i < 4; ++i) c.fillRect(10 + i * 20, 18, 10.6 + i * 20, 24, ui::rgb(120, 120, 120));
            // The flame lifts a pixel on odd steps and is brighter on any nonzero step.
            c.fillEllipse(62, 14 - (frame % 2), 2, 3, frame ? ui::rgb(255, 200, 60) : ui::rgb(240, 120, 30));
            break;
        case 16: {  // smithy: workshop, the forge glowing and sparks flying
            facade(c, 4, 60, 14, 34, ui::rgb(160, 130, 100), 1);
            hipRoof(c, 3, 61, 15, 4, ui::rgb(110, 80, 60));
            c.fillRect(50, 0, 56, 12, ui::rgb(110, 100, 90));
            // Step 3 glows brightest and step 4 orange, other steps the base red; sparks appear
            // only on nonzero steps, moving within a 12 by 6 box above the forge.
            Color glow = frame == 3 ? ui::rgb(255, 220, 90) : frame == 4 ? ui::rgb(255, 140, 40) : ui::rgb(230, 90, 30);
            c.fillRect(64, 20, 86, 34, ui::rgb(90, 80, 70));
            c.fillEllipse(75, 22, 7, 3, glow);
            c.fillRect(66, 28, 84, 30, ui::rgb(60, 56, 50));  // anvil
            if (frame)
                for (int s = 0; s < 5; ++s) c.set(70 + (s * 3 + frame * 2) % 12, 14 + (s * 5 + frame) % 6, ui::rgb(255, 230, 120));
            break;
        }
        case 17:  // theatre: half round
            c.fillEllipse(20, 30, 19, 24, stone(1, 1, true));
            // The arcade paints over the ellipse's middle; openings within the footprint rows
            // 10-29 are later paved by groundPlate.
            arches(c, 1, 39, 6, 30, 4, stone(1, 1, true));
            c.fillEllipse(20, 30, 12, 8, ui::rgb(170, 150, 110));
            break;
        case 18:  // baths: domed hall with a pool
            facade(c, 3, 37, 14, 30, marble, 2);
            dome(c, 20, 14, 11, ui::rgb(150, 160, 170));
            c.fillRect(8, 26, 32, 30, ui::rgb(80, 150, 200));
            break;
        case 19:  // library: tall windows, tiled roof
            facade(c, 4, 36, 12, 30, ui::rgb(200, 184, 150), 3);
            hipRoof(c, 3, 37, 13, 2, ui::rgb(90, 100, 140));
            c.fillRect(16, 20, 24, 30, ui::rgb(80, 56, 34));
            break;
        default:  // silo: round granary with a conical roof
            c.fillRect(8, 12, 32, 30, ui::rgb(190, 160, 110));
            c.fillRect(24, 12, 32, 30, ui::rgb(160, 130, 90));
            c.fillPolygon({{6, 13}, {20, 1}, {34, 13}}, ui::rgb(170, 120, 50));
            c.fillRect(17, 22, 23, 30, ui::rgb(90, 60, 36));
            break;
    }
    groundPlate(c, kind);
    return c;
}

Canvas paintCitizen(const AssetEntry& e) {
    static const Color colours[7] = {ui::rgb(214, 190, 150), ui::rgb(50, 80, 190), ui::rgb(230, 200, 40),
                                     ui::rgb(40, 150, 60),   ui::rgb(150, 60, 170), ui::rgb(240, 130, 30),
                                     ui::rgb(200, 40, 40)};
    Color cloth = colours[e.p[0] % 7];
    int k = e.p[1];
    Canvas c(6, 10);
    c.fillRect(2, 0, 4, 2, ui::rgb(224, 184, 146));   // head
    c.fillRect(2, 0, 4, 1, ui::rgb(90, 60, 36));      // hair
    c.fillRect(1, 2, 5, 7, cloth);                     // body
    c.fillRect(4, 2, 5, 7, scale(cloth, 0.75));
    // legs and arms swing through the steps
    int phase = (k - 1) % 4;
    Color leg = ui::rgb(70, 50, 40);
    // Four poses from (k - 1) % 4: legs together on 0 and 2, apart on 1, a third shape on 3, with
    // arms on odd poses. Step 0 gives -1 under C++ remainder, falls to the last branch with arms
    // and matches step 4.
    if (phase == 0 || phase == 2) {
        c.fillRect(2, 7, 3, 10, leg);
        c.fillRect(3, 7, 4, 10, leg);
    } else if (phase == 1) {
        c.fillRect(1, 7, 2, 10, leg);
        c.fillRect(4, 7, 5, 10, leg);
    } else {
        c.fillRect(2, 7, 3, 9, leg), c.fillRect(1, 9, 2, 10, leg);
        c.fillRect(3, 7, 4, 9, leg), c.fillRect(4, 9, 5, 10, leg);
    }
    if (phase % 2) c.set(0, 4, ui::rgb(224, 184, 146)), c.set(5, 3, ui::rgb(224, 184, 146));
    return c;
}

}  // namespace kalvor::art
