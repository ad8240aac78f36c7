// Pictures drawn over the map's ground: rivers and roads, fog, border
// stones and army bars in the nations' colours, strength stars, coin heaps,
// structures and the army icons.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/ground.h"
#include "assets/painters.h"

namespace kalvor::art {

namespace {


// Maps a direction to a point on the 50-pixel tile by stepping 25 pixels from the centre (25, 25)
// per unit of the direction's step; if kDirDx[d] is 1 and kDirDy[d] is 0, the point is (50, 25) on
// the right edge.
Pt dirPoint(Dir d) { return {25.0 + 25.0 * kDirDx[d], 25.0 + 25.0 * kDirDy[d]}; }

// Ordered dither threshold 0..1 that repeats every 10 pixels (so every
// 50-pixel tile): a 2 x 2 Bayer step over a dispersed 5 x 5 order.
double ditherThreshold(int x, int y) {
    // The 2 x 2 order sets the coarse level (0..3, times 5) and the five-step order below fills in
    // between, so the thresholds run (0 + 0.5) / 20 = 0.025 up to (15 + 4 + 0.5) / 20 = 0.975 and
    // never reach 0 or 1.
    static const int b2[2][2] = {{0, 2}, {3, 1}};
    // Pairs of pixels share a step of this order, so it repeats every 10 pixels in x and y; for x
    // = 4, y = 2 it is (2 + 2 * 1) % 5 = 4.
    int l5 = ((x / 2) % 5 + 2 * ((y / 2) % 5)) % 5;
    // Worked value for x = 1, y = 0: b2[0][1] = 2 and l5 = 0, giving (10 + 0 + 0.5) / 20 = 0.525.
    return (b2[y & 1][x & 1] * 5 + l5 + 0.5) / 20.0;
}

}  // namespace

// ---- rivers and roads -------------------------------------------------------

Canvas paintWaterway(const AssetEntry& e) {
    // The piece number in p[0] chooses the two tile edges the river or road joins; p[1] non-zero
    // makes it a road.
    auto [a, b] = pieceEnds(e.p[0]);
    bool road = e.p[1] != 0;
    // The tile centre is the control point, so every piece bends through the middle of the tile
    // whichever two edges it joins.
    Pt p0 = dirPoint(a), p1 = dirPoint(b), c{25, 25};
    // quadratic curve through the middle, sampled
    std::vector<Pt> path;
    // 49 samples of the quadratic Bezier from p0 through the pull of c to p1; t = 0 gives p0
    // exactly and t = 1 gives p1, so neighbouring tiles meet at the same edge points.
    for (int i = 0; i <= 48; ++i) {
        double t = i / 48.0, u = 1 - t;
        Pt p{u * u * p0.x + 2 * u * t * c.x + t * t * p1.x, u * u * p0.y + 2 * u * t * c.y + t * t * p1.y};
        // a gentle meander that vanishes at both ends
        double wob = std::sin(t * std::numbers::pi) * (road ? 0.8 : 1.8) * std::sin(t * 2 * std::numbers::pi + e.p[0]);
        // (dx, dy) is the curve's derivative at t; (-dy, dx) divided by its length is the unit
        // normal along which the wobble pushes the sample sideways.
        double dx = 2 * u * (c.x - p0.x) + 2 * t * (p1.x - c.x), dy = 2 * u * (c.y - p0.y) + 2 * t * (p1.y - c.y);
        double len = std::hypot(dx, dy);
        // The length test keeps a zero derivative from dividing by zero; such a sample stays on
        // the plain curve.
        if (len > 0) p.x += -dy / len * wob, p.y += dx / len * wob;
        path.push_back(p);
    }
    Canvas cv(kTile, kTile);
    // Half-widths: the band covers pixels whose centre lies within 3.2 (road) or 4.4 (river) of
    // the sampled path.
    const double half = road ? 3.2 : 4.4;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            Pt p{x + 0.5, y + 0.5};
            double d = 1e9;
            // The distance to the path is the smallest distance to any of its 48 segments, checked
            // for every pixel, so the band has smooth round ends.
            for (size_t i = 1; i < path.size(); ++i) d = std::min(d, distToSegment(p, path[i - 1], path[i]));
            // Pixels outside the band are left as the new canvas holds them, and only the band is
            // painted.
            if (d > half) continue;
            Color col;
            if (road) {
                // Road colour: two browns blended by fractal noise; the tests below pick the first
                // that applies, so the dark kerb in the outer 1.1 pixels wins over speckles and
                // ruts.
                col = mix(ui::rgb(176, 146, 96), ui::rgb(146, 116, 74), fractalNoise(x, y, 5, 50, 50, 901));
                if (d > half - 1.1) col = ui::rgb(112, 88, 58);
                else if (hashUnit(x, y, 902) < 0.08) col = ui::rgb(196, 180, 150);
                else if (std::abs(d - 1.2) < 0.4) col = scale(col, 0.9);  // wheel ruts
            } else {
                // k runs from 0 on the centre line to 1 at the band's edge, blending from light to
                // deep blue.
                double k = d / half;
                col = mix(ui::rgb(86, 150, 200), ui::rgb(40, 92, 152), k);
                // Glints use x / 2, so each is two pixels wide, and they appear only in the inner
                // 60 percent of the width.
                if (hashUnit(x / 2, y, 903) < 0.06 && k < 0.6) col = ui::rgb(170, 210, 230);
                // Set last, so the bank band (for a river: distances from 3.2 to 4.4) overrides
                // glints and water colour.
                if (d > half - 1.2) col = ui::rgb(96, 112, 64);  // reedy bank
            }
            cv.set(x, y, col);
        }
    return cv;
}

// ---- fog --------------------------------------------------------------------

Canvas paintFog(const AssetEntry& e) {
    // p[0] is a fog shape whose open neighbours come from shapeNeighbours; 0 means no open side,
    // and p[1] non-zero selects black fog instead of the dark blue haze.
    int shape = e.p[0];
    bool black = e.p[1] != 0;
    Canvas c(kTile, kTile);
    std::array<bool, 8> open{};
    if (shape) open = shapeNeighbours(shape);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            // With shape 0 every pixel is treated as 50 pixels from open ground, so the falloff is
            // at its full value across the whole tile.
            double d = shape ? otherDistance(x, y, open) : 50.0;
            // The falloff climbs from the low end 2 to the high end 22 of the distance, and
            // tileNoise (scaled by 3) roughens the line where the fog starts.
            double fall = smoothstep(2.0, 22.0, d + 3 * tileNoise(x, y, 1));
            // Haze keeps at most half density, so even at full falloff only the thresholds below
            // 0.5 are passed: those are the b2 levels 0 and 1, two of every four pixels.
            double density = black ? fall : 0.5 * fall;
            // Ordered dithering: a pixel is filled when the density beats its threshold, so
            // density 1 fills every pixel because all thresholds are below 0.975.
            if (density > ditherThreshold(x, y))
                c.set(x, y, black ? ui::kBlack : ui::rgb(26, 30, 42));
        }
    return c;
}

// ---- nation colours ---------------------------------------------------------

Color nationColour(int n) {
    // Four families of thirteen hues; each family shifts the hues so that
    // neighbouring nation numbers never look alike.
    static const Color table[52] = {
        ui::rgb(200, 30, 30),   ui::rgb(30, 80, 200),   ui::rgb(240, 200, 20),  ui::rgb(20, 150, 50),
        ui::rgb(140, 40, 160),  ui::rgb(240, 120, 20),  ui::rgb(20, 170, 180),  ui::rgb(250, 250, 250),
        ui::rgb(20, 20, 20),    ui::rgb(150, 90, 40),   ui::rgb(240, 120, 180), ui::rgb(120, 200, 40),
        ui::rgb(100, 140, 230), ui::rgb(120, 10, 20),   ui::rgb(10, 30, 110),   ui::rgb(160, 130, 10),
        ui::rgb(10, 80, 30),    ui::rgb(70, 10, 90),    ui::rgb(160, 70, 0),    ui::rgb(0, 100, 110),
        ui::rgb(150, 150, 150), ui::rgb(80, 80, 80),    ui::rgb(90, 50, 20),    ui::rgb(150, 40, 100),
        ui::rgb(70, 110, 10),   ui::rgb(40, 60, 140),   ui::rgb(250, 150, 140), ui::rgb(150, 190, 250),
        ui::rgb(250, 240, 150), ui::rgb(160, 230, 160), ui::rgb(210, 160, 230), ui::rgb(250, 200, 120),
        ui::rgb(150, 240, 240), ui::rgb(210, 200, 170), ui::rgb(200, 90, 90),   ui::rgb(90, 180, 140),
        ui::rgb(230, 80, 230),  ui::rgb(190, 220, 90),  ui::rgb(90, 90, 170),   ui::rgb(170, 120, 90),
        ui::rgb(60, 160, 230),  ui::rgb(210, 60, 120),  ui::rgb(130, 200, 200), ui::rgb(10, 250, 100),
        ui::rgb(190, 170, 60),  ui::rgb(60, 120, 90),   ui::rgb(255, 0, 0),     ui::rgb(0, 60, 255),
        ui::rgb(255, 255, 110), ui::rgb(0, 200, 0),     ui::rgb(255, 0, 255),   ui::rgb(0, 230, 255),
    };
    // Nation numbers start at 1: n = 1 gives entry 0, n = 52 entry 51, n = 53 wraps to entry 0 and
    // n = 0 gives entry 51.
    return table[(n - 1 + 52) % 52];
}

// A 6 x 8 border stone: rows 6 and 7 are the grey foot, and the six rows above show the nation's
// colour framed by a dark edge on the left, right and top.
Canvas paintBorderStone(const AssetEntry& e) {
    Color col = nationColour(e.p[0]);
    Canvas c(6, 8);
    Color edge = ui::rgb(40, 36, 32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 6; ++x) {
            Color v;
            if (y >= 6) v = (x == 0 || x == 5) ? ui::rgb(90, 86, 80) : ui::rgb(150, 144, 134);  // stone foot
            else if (x == 0 || x == 5 || y == 0) v = edge;
            else v = (x == 1 || y == 1) ? mix(col, ui::kWhite, 0.3) : col;
            c.set(x, y, v);
        }
    // The two top corners are set to the foot's grey after the loop, overwriting the dark edge to
    // round the stone's top.
    c.set(0, 0, ui::rgb(150, 144, 134));
    c.set(5, 0, ui::rgb(150, 144, 134));
    return c;
}

// A 30 x 5 bar in the nation's colour, with a frame darkened 60 percent toward black and a lit row
// just under the top edge.
Canvas paintNationBar(const AssetEntry& e) {
    Color col = nationColour(e.p[0]);
    Canvas c(30, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 30; ++x) {
            Color v = col;
            if (y == 0 || y == 4 || x == 0 || x == 29) v = mix(col, ui::kBlack, 0.6);
            else if (y == 1) v = mix(col, ui::kWhite, 0.3);
            c.set(x, y, v);
        }
    return c;
}

// ---- stars and coins ----------------------------------------------------------

Canvas paintStars(const AssetEntry& e) {
    // The strip holds up to five stars, one per 8 rows; p[0] is the count, and a count of 0 leaves
    // the canvas empty before the outline.
    Canvas c(7, 40);
    for (int i = 0; i < e.p[0]; ++i) {
        // Star i is centred at y = 4 + 8 i, so the fifth (i = 4) sits at y = 36 and its tip 3.6
        // below reaches 39.6, still inside the 40 rows.
        double cx = 3.5, cy = 4 + 8 * i;
        std::vector<Pt> star;
        for (int k = 0; k < 10; ++k) {
            // Ten points 36 degrees apart starting straight up, alternating outer radius 3.6 and
            // inner radius 1.6, form a five-pointed star.
            double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5, r = k % 2 ? 1.6 : 3.6;
            star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        // Pixels above the diagonal through the star's centre (x + y below cx + cy) take the light
        // gold, the rest the darker gold.
        c.fillPolygon(star, [&](int x, int y) { return (x + y < cx + cy) ? ui::rgb(255, 236, 120) : ui::rgb(222, 170, 30); });
    }
    // The outline is drawn once after all stars, so it follows the shape of the whole set.
    c.outlineOutside(ui::rgb(90, 60, 10));
    return c;
}

Canvas paintGoldPointer(const AssetEntry& e) {
    Canvas c(18, 20);
    // Seeding from the file name makes each file's coin heap the same on every run and different
    // from its neighbours.
    Rng r(hashText(e.file));
    // p[0] sets the heap size: 0 gives 3 coins spread 3 pixels, 1 gives 8 coins spread 4.6, 2
    // gives 13 coins spread 6.2.
    int coins = 3 + e.p[0] * 5;
    double spread = 3 + e.p[0] * 1.6;
    for (int i = 0; i < coins; ++i) {
        // Horizontal scatter shrinks as coins rise: the last coin keeps only about 40 percent of
        // the spread, narrowing the heap to a peak.
        double x = 9 + (r.unit() - 0.5) * 2 * spread * (1 - i / static_cast<double>(coins) * 0.6);
        // Each later coin sits higher, from 16.5 plus up to one pixel of jitter for the first;
        // with p[0] = 1 the eighth coin is about 16.5 - 7 * 4.5 / 8 * 1.6, or 10.2.
        double y = 18 - 1.5 - i * (e.p[0] * 2.5 + 2) / coins * 1.6 + r.unit();
        c.fillEllipse(x, y, 3.2, 1.6, ui::rgb(150, 100, 10));
        // A lighter face 0.6 above the dark rim gives each coin an edge, lit on the left of its
        // centre.
        c.fillEllipse(x, y - 0.6, 3.0, 1.3, [&](int px, int) { return px < x ? ui::rgb(255, 226, 110) : ui::rgb(226, 176, 40); });
    }
    c.outlineOutside(ui::rgb(100, 70, 10));
    return c;
}

// ---- structures ---------------------------------------------------------------

namespace {

Color stoneLit() { return ui::rgb(190, 182, 166); }
Color stoneDark() { return ui::rgb(124, 116, 106); }
Color timber() { return ui::rgb(150, 104, 60); }
Color roofRed() { return ui::rgb(176, 62, 44); }

// Crop strips are 4 rows apart and 3 rows tall, so one meadow row shows between strips; y0 4 to y1
// 21 gives (21 - 4) / 4 = 4 strips.
void fields(Canvas& c, double x0, double y0, double x1, double y1, uint32_t seed) {
    static const Color crops[4] = {ui::rgb(214, 190, 90), ui::rgb(150, 176, 70), ui::rgb(170, 130, 80), ui::rgb(200, 170, 60)};
    int strips = static_cast<int>((y1 - y0) / 4);
    for (int s = 0; s < strips; ++s) {
        // The strip's crop colour comes from hashing its index with the seed, so each file keeps
        // its own fixed pattern of strips.
        Color crop = crops[(hash3(s, 0, seed) % 4)];
        for (int y = static_cast<int>(y0 + s * 4); y < y0 + s * 4 + 3; ++y)
            for (int x = static_cast<int>(x0); x < x1; ++x)
                c.set(x, y, (x + y) % 3 == 0 ? scale(crop, 0.85) : crop);
    }
}

// A stone keep with its top-left corner at (x, y): a shadow, a body from y + 2 down whose right 40
// percent is in shade, and battlements on the top two rows.
void keep(Canvas& c, double x, double y, double w, double h, bool ruin) {
    c.fillRect(x + 1, y + h - 1, x + w + 1, y + h + 1, ui::rgb(70, 80, 50));  // shadow
    c.fillRect(x, y + 2, x + w, y + h, stoneLit());
    c.fillRect(x + w * 0.6, y + 2, x + w, y + h, stoneDark());
    // Battlements: one-pixel merlons every two pixels along the top, shaded like the wall below
    // them.
    for (double bx = x; bx < x + w; bx += 2) c.fillRect(bx, y, bx + 1, y + 2, bx < x + w * 0.6 ? stoneLit() : stoneDark());
    if (ruin) {
        // A ruin has its top-right corner cut away by a triangle repainted with meadow and a few
        // rubble pixels to the right of its foot; an intact keep gets a door in the middle fifth.
        c.fillPolygon({{x + w * 0.3, y - 0.1}, {x + w + 0.1, y - 0.1}, {x + w + 0.1, y + h * 0.6}}, [&](int px, int py) {
            return meadowAt(px, py);
        });
        for (int i = 0; i < 5; ++i) c.set(static_cast<int>(x + w + 1 + i % 3), static_cast<int>(y + h - i % 2), stoneDark());
    } else {
        c.fillRect(x + w * 0.4, y + h - 3, x + w * 0.6, y + h, ui::rgb(60, 40, 28));
    }
}

// A site under construction: a foundation strip, posts at the left, middle and right, a crossbeam
// at 40 percent height and a diagonal brace.
void scaffold(Canvas& c, double x, double y, double w, double h) {
    c.fillRect(x, y + h - 2, x + w, y + h, ui::rgb(150, 120, 80));  // laid foundation
    for (double px = x; px <= x + w; px += w / 2) c.fillRect(px, y, px + 1, y + h, timber());
    c.fillRect(x, y + h * 0.4, x + w + 1, y + h * 0.4 + 1, timber());
    c.thickLine({x, y + h}, {x + w, y}, 1.0, scale(timber(), 0.8));
    // The stone pile sits 2 to 6 pixels right of the frame and the beams 1 to 5 pixels left of it,
    // so callers leave room on both sides.
    c.fillRect(x + w + 2, y + h - 3, x + w + 6, y + h - 1, ui::rgb(170, 166, 156));  // stone pile
    c.fillRect(x - 5, y + h - 2, x - 1, y + h - 1, timber());                       // beams
}

// A sandy rectangle whose inside, from one pixel in from its top and left edges, is repainted with
// seaAt at each canvas pixel.
void water(Canvas& c, double x0, double y0, double x1, double y1) {
    c.fillRect(x0, y0, x1, y1, ui::rgb(220, 200, 150));
    for (int y = static_cast<int>(y0) + 1; y < y1; ++y)
        for (int x = static_cast<int>(x0) + 1; x < x1; ++x) c.set(x, y, seaAt(x, y));
}

}  // namespace

// p[0] is the structure, p[1] and p[2] are the picture's offset within its tile and the canvas
// size comes from the entry; every drawing call after the ground paints over what came before.
Canvas paintStructure(const AssetEntry& e) {
    auto s = static_cast<Structure>(e.p[0]);
    int dx = e.p[1], dy = e.p[2], w = e.width, h = e.height;
    Canvas c(w, h);
    // the ground is the meadow exactly as under this spot of the tile
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.set(x, y, meadowAt(dx + x, dy + y));
    // The file name's hash seeds the crop strips, so two farm pictures in different files differ.
    uint32_t seed = static_cast<uint32_t>(hashText(e.file));
    switch (s) {
        case Structure::Agrar1: fields(c, 3, 4, 22, 21, seed); break;
        case Structure::Agrar2:
            fields(c, 2, 15, 28, 28, seed);
            drawHouse(c, 4, 3, 10, 10, ui::rgb(222, 206, 170), roofRed());
            drawHouse(c, 16, 5, 9, 8, ui::rgb(170, 130, 90), ui::rgb(140, 100, 60));
            break;
        case Structure::Depot:
            for (int i = 0; i < 3; ++i) {
                c.fillEllipse(7 + i * 5, 16, 2.5, 3.5, ui::rgb(130, 90, 50));
                c.fillRect(5 + i * 5, 14, 10 + i * 5, 15, ui::rgb(90, 60, 30));
            }
            c.fillEllipse(10, 9, 3.5, 2.5, ui::rgb(220, 206, 170));
            c.fillEllipse(15, 9, 3.5, 2.5, ui::rgb(200, 186, 150));
            break;
        case Structure::DepotFacility:
            drawHouse(c, 4, 5, 22, 16, ui::rgb(170, 130, 90), ui::rgb(120, 80, 50));
            for (int i = 0; i < 3; ++i) c.fillEllipse(7 + i * 6, 25, 2.5, 2.5, ui::rgb(130, 90, 50));
            break;
        case Structure::Castle:
            // The keep is drawn first and the two towers after it, so the towers overlap the
            // keep's sides; the pole and red flag come last.
            keep(c, 6, 6, 12, 14, false);
            drawTower(c, 3, 3, 5, 17, stoneLit(), roofRed());
            drawTower(c, 16, 3, 5, 17, stoneLit(), roofRed());
            c.fillRect(12, 0, 13, 5, ui::rgb(60, 40, 30));
            c.fillRect(13, 0, 17, 2, ui::rgb(200, 40, 40));
            break;
        case Structure::CastleRuin:
            keep(c, 6, 8, 12, 12, true);
            c.fillRect(4, 10, 7, 20, stoneDark());
            break;
        case Structure::Stronghold:
            keep(c, 5, 9, 20, 14, false);
            for (double tx : {2.0, 23.0}) drawTower(c, tx, 4, 6, 20, stoneLit(), roofRed());
            drawTower(c, 12, 1, 6, 14, stoneLit(), roofRed());
            break;
        case Structure::StrongholdRuin:
            keep(c, 5, 10, 20, 13, true);
            c.fillRect(2, 12, 6, 23, stoneDark());
            c.fillRect(23, 16, 27, 23, stoneDark());
            break;
        case Structure::NavalPort:
            // Ports draw the water first and the pier, buildings and boat on top of it.
            water(c, 0, 16, 30, 30);
            c.fillRect(4, 20, 26, 22, timber());
            drawTower(c, 20, 2, 6, 16, stoneLit(), roofRed());
            keep(c, 4, 7, 14, 9, false);
            drawBoat(c, 13, 26, 10, true);
            break;
        case Structure::Township:
            drawHouse(c, 3, 6, 8, 8, ui::rgb(222, 206, 170), roofRed());
            drawHouse(c, 13, 4, 9, 9, ui::rgb(210, 196, 160), ui::rgb(150, 54, 40));
            drawHouse(c, 8, 13, 8, 8, ui::rgb(230, 214, 180), ui::rgb(190, 96, 54));
            break;
        case Structure::Town:
            drawTower(c, 11, 1, 5, 15, ui::rgb(220, 210, 190), ui::rgb(70, 80, 120));
            drawHouse(c, 2, 8, 8, 8, ui::rgb(222, 206, 170), roofRed());
            drawHouse(c, 17, 7, 9, 9, ui::rgb(210, 196, 160), ui::rgb(150, 54, 40));
            drawHouse(c, 4, 17, 9, 8, ui::rgb(230, 214, 180), ui::rgb(190, 96, 54));
            drawHouse(c, 15, 17, 9, 8, ui::rgb(222, 206, 170), roofRed());
            break;
        case Structure::City:
            c.fillRect(2, 26, 28, 28, stoneDark());
            c.fillRect(2, 4, 3, 28, stoneDark());
            c.fillRect(27, 4, 28, 28, stoneDark());
            drawTower(c, 12, 0, 6, 16, ui::rgb(220, 210, 190), ui::rgb(70, 80, 120));
            for (int i = 0; i < 3; ++i) drawHouse(c, 4 + i * 8, 7 + (i % 2) * 2, 7, 8, ui::rgb(222, 206, 170), i % 2 ? roofRed() : ui::rgb(150, 54, 40));
            for (int i = 0; i < 3; ++i) drawHouse(c, 4 + i * 8, 17, 7, 8, ui::rgb(210, 196, 160), i % 2 ? ui::rgb(190, 96, 54) : roofRed());
            break;
        case Structure::CommercialPort:
            water(c, 0, 14, 25, 25);
            c.fillRect(10, 12, 12, 23, timber());
            drawHouse(c, 2, 2, 8, 8, ui::rgb(222, 206, 170), roofRed());
            drawHouse(c, 14, 1, 9, 9, ui::rgb(200, 170, 120), ui::rgb(150, 54, 40));
            drawBoat(c, 18, 20, 8, true);
            break;
        case Structure::Lighthouse:
            // The lighthouse shaft alternates white and red every three rows from y = 3 to 21.
            for (int y = 3; y < 22; ++y) c.fillRect(10, y, 15, y + 1, (y / 3) % 2 ? ui::rgb(236, 232, 226) : ui::rgb(190, 50, 40));
            c.fillRect(9, 1, 16, 4, ui::rgb(60, 50, 40));
            c.fillCircle(12.5, 2.5, 2, ui::rgb(255, 230, 120));
            c.fillRect(7, 21, 18, 24, stoneDark());
            break;
        case Structure::ScoutStation:
            // The two legs lean inward: the left rises from x = 7 to 10 and the right from 16 to
            // 13, under the platform at rows 4 to 8.
            for (double lx : {7.0, 16.0}) c.thickLine({lx, 23}, {lx + (lx < 10 ? 3 : -3), 6}, 1.2, timber());
            c.fillRect(7, 4, 18, 8, scale(timber(), 0.9));
            c.fillPolygon({{6, 4.5}, {12.5, 0}, {19, 4.5}}, ui::rgb(120, 80, 40));
            c.thickLine({8, 18}, {16, 12}, 0.8, timber());
            break;
        case Structure::ReconCentre:
            drawTower(c, 10, 2, 9, 24, stoneLit(), roofRed());
            c.fillRect(14, 0, 15, 4, ui::rgb(60, 40, 30));
            c.fillRect(15, 0, 19, 2, ui::rgb(40, 80, 200));
            drawHouse(c, 20, 16, 8, 9, ui::rgb(170, 130, 90), ui::rgb(120, 80, 50));
            break;
        case Structure::SiteCastle: scaffold(c, 7, 6, 10, 14); break;
        case Structure::SiteStronghold: scaffold(c, 8, 6, 14, 18); break;
        case Structure::SiteNavalPort:
            water(c, 0, 18, 30, 30);
            scaffold(c, 9, 4, 12, 13);
            break;
        case Structure::SiteTownship: scaffold(c, 6, 5, 10, 14); break;
        case Structure::SiteTown: scaffold(c, 7, 5, 13, 16); break;
        case Structure::SiteCity: scaffold(c, 8, 4, 14, 20); break;
        case Structure::SitePort:
            water(c, 0, 16, 25, 25);
            scaffold(c, 6, 3, 10, 11);
            break;
        case Structure::SiteLighthouse: scaffold(c, 9, 2, 6, 19); break;
        case Structure::SiteScout: scaffold(c, 8, 4, 8, 17); break;
        case Structure::SiteRecon: scaffold(c, 10, 3, 9, 21); break;
        case Structure::RoadWorks:
            c.fillPolygon({{4, 30}, {12, 0}, {18, 0}, {26, 30}}, [](int x, int y) {
                return mix(ui::rgb(176, 146, 96), ui::rgb(146, 116, 74), hashUnit(x, y, 77));
            });
            c.thickLine({6, 8}, {14, 20}, 1.5, timber());  // pickaxe
            c.thickLine({9, 9}, {4, 12}, 1.5, ui::rgb(120, 120, 130));
            c.thickLine({9, 9}, {13, 5}, 1.5, ui::rgb(120, 120, 130));
            c.thickLine({24, 6}, {18, 22}, 1.5, timber());  // shovel
            c.fillEllipse(17.5, 23.5, 2, 3, ui::rgb(140, 140, 150));
            break;
        case Structure::BuildOption:
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x) {
                    // Twice the coordinates measured from the 10 x 10 corner's centre 4.5: d is at
                    // most 9 inside the diamond and 7 or more marks its dark rim; (4, 4) gives d =
                    // 2 and is lit since x + y = 8 is below 9.
                    int d = std::abs(x * 2 - 9) + std::abs(y * 2 - 9);
                    if (d <= 9) c.set(x, y, d >= 7 ? ui::rgb(80, 40, 10) : (x + y < 9 ? ui::rgb(255, 230, 90) : ui::rgb(230, 170, 30)));
                }
            break;
    }
    return c;
}

// ---- army icons ---------------------------------------------------------------

namespace {

// Default colours shared by the army icons; each icon builds its own Palette, and tunics and
// helmets are passed separately.
struct Palette {
    Color skin = ui::rgb(226, 182, 140);
    Color cloth = ui::rgb(160, 50, 40);
    Color metal = ui::rgb(170, 176, 186);
    Color wood = ui::rgb(140, 96, 54);
    Color dark = ui::rgb(40, 32, 28);
};

// Two legs starting 1.5 pixels either side of x and splaying out to 2.5 at their ends.
void legs(Canvas& c, double x, double y, double len, Color col) {
    c.thickLine({x - 1.5, y}, {x - 2.5, y + len}, 2.0, col);
    c.thickLine({x + 1.5, y}, {x + 2.5, y + len}, 2.0, col);
}

// A foot soldier standing at (x, feet). Returns the shoulder height.
double soldier(Canvas& c, double x, double feet, Color tunic, Color helmet, const Palette& p) {
    // Fixed proportions: with feet at 38 the hips are at 30, the shoulders at 22, the head centre
    // at 19 and the helmet at 17.5.
    double hip = feet - 8, shoulder = hip - 8;
    legs(c, x, hip, 8, scale(tunic, 0.6));
    // The torso is a trapezoid wider at the hips, shaded to 80 percent right of the centre line.
    c.fillPolygon({{x - 3.5, shoulder}, {x + 3.5, shoulder}, {x + 4.5, hip + 1}, {x - 4.5, hip + 1}},
                  [&](int px, int) { return px < x ? tunic : scale(tunic, 0.8); });
    c.fillCircle(x, shoulder - 3, 3, p.skin);
    c.fillEllipse(x, shoulder - 4.5, 3.3, 2.2, helmet);
    return shoulder;
}

// dir of 1 puts the neck and head on the right and the tail on the left; -1 mirrors those three,
// while the four legs stay put.
void horse(Canvas& c, double x, double y, Color coat, double dir = 1) {
    // body centred at (x, y), head toward dir
    c.fillEllipse(x, y, 9, 4.5, coat);
    c.thickLine({x + dir * 7, y - 2}, {x + dir * 11, y - 8}, 4.0, coat);  // neck
    c.fillEllipse(x + dir * 12.5, y - 8.5, 3.2, 2, scale(coat, 0.9));   // head
    // The front and back legs lean slightly outward, half a pixel over their 8-pixel length.
    for (double lx : {-6.0, -3.5, 4.5, 7.0}) c.thickLine({x + lx, y + 2}, {x + lx + (lx < 0 ? -0.5 : 0.5), y + 10}, 1.6, scale(coat, 0.75));
    c.thickLine({x - dir * 9, y - 1}, {x - dir * 12, y + 5}, 1.5, scale(coat, 0.5));  // tail
}

void shieldRound(Canvas& c, double x, double y, double r, Color face, Color boss) {
    c.fillCircle(x, y, r, scale(face, 0.6));
    c.fillCircle(x, y, r - 1, face);
    c.fillCircle(x, y, 1.2, boss);
}

void shieldKite(Canvas& c, double x, double y, double w, double h, Color face, Color mark) {
    // The kite shield is drawn twice, a darker outer shape and a face inset by one pixel, then a
    // cross of the mark colour.
    c.fillPolygon({{x - w / 2, y}, {x + w / 2, y}, {x + w / 2, y + h * 0.45}, {x, y + h}, {x - w / 2, y + h * 0.45}}, scale(face, 0.65));
    c.fillPolygon({{x - w / 2 + 1, y + 1}, {x + w / 2 - 1, y + 1}, {x + w / 2 - 1, y + h * 0.45}, {x, y + h - 1.5},
                   {x - w / 2 + 1, y + h * 0.45}},
                  face);
    c.fillRect(x - 0.5, y + 2, x + 0.5, y + h - 3, mark);
    c.fillRect(x - w / 2 + 2, y + h * 0.3, x + w / 2 - 2, y + h * 0.3 + 1, mark);
}

void bow(Canvas& c, double x, double y, double h, Color wood) {
    // 21 points with t from -1 to 1 trace the bow's parabola, bulging 3 pixels to the right at the
    // middle and meeting the straight string at both ends.
    for (int i = 0; i <= 20; ++i) {
        double t = -1 + i / 10.0;
        c.set(static_cast<int>(x + 3 * (1 - t * t)), static_cast<int>(y + t * h / 2), wood);
    }
    c.thickLine({x, y - h / 2}, {x, y + h / 2}, 0.6, ui::rgb(230, 220, 200));
}

// A wheel is a dark rim, a lighter face 1.2 pixels smaller and a small dark hub.
void wheel(Canvas& c, double x, double y, double r) {
    c.fillCircle(x, y, r, ui::rgb(70, 46, 26));
    c.fillCircle(x, y, r - 1.2, ui::rgb(130, 90, 50));
    c.fillCircle(x, y, 0.9, ui::rgb(60, 40, 20));
}

}  // namespace

// p[0] selects the unit type, 1 to 16; any other value leaves the canvas as created and only the
// final outline is applied.
Canvas paintArmyIcon(const AssetEntry& e) {
    Canvas c(30, 40);
    Palette p;
    // Foot soldiers stand on row 38 of the 40; their shoulder height from soldier places the arms,
    // weapons and shields.
    const double feet = 38;
    switch (e.p[0]) {
        case 1: {  // light infantry: spear and small round shield
            double sh = soldier(c, 15, feet, ui::rgb(110, 140, 70), ui::rgb(130, 100, 60), p);
            c.thickLine({21, 4}, {20, 37}, 1.2, p.wood);
            c.fillPolygon({{21, 1}, {22.5, 5}, {19.5, 5}}, p.metal);
            // The arm runs from the body's centre to the spear at x = 20.5, so the hand meets the
            // shaft.
            c.thickLine({15, sh + 2}, {20.5, sh + 6}, 1.6, p.skin);
            shieldRound(c, 10, sh + 6, 4.5, ui::rgb(200, 170, 90), p.metal);
            break;
        }
        case 2: {  // heavy infantry: mail, helmet, large shield, sword
            double sh = soldier(c, 15, feet, ui::rgb(150, 156, 166), p.metal, p);
            c.fillRect(14.5, sh - 10, 15.5, sh - 7, p.metal);  // nasal guard
            c.thickLine({19, sh + 4}, {25, sh - 6}, 1.5, ui::rgb(220, 224, 230));
            c.fillRect(18, sh + 3, 21, sh + 4.5, ui::rgb(120, 90, 30));
            // The shield is drawn after the body and over it, on the soldier's left side.
            shieldKite(c, 10, sh, 9, 15, ui::rgb(170, 40, 36), ui::rgb(240, 210, 90));
            break;
        }
        case 3: {  // elite infantry: plumed helmet, gilded shield, raised sword
            double sh = soldier(c, 15, feet, ui::rgb(110, 40, 120), ui::rgb(230, 190, 60), p);
            c.fillEllipse(15, sh - 9, 1.8, 3.5, ui::rgb(220, 30, 30));  // plume
            c.thickLine({20, sh + 3}, {26, sh - 12}, 1.6, ui::rgb(236, 236, 240));
            c.fillRect(18.5, sh + 1.5, 22, sh + 3, ui::rgb(230, 190, 60));
            shieldKite(c, 10, sh, 10, 16, ui::rgb(230, 190, 60), ui::rgb(120, 30, 30));
            break;
        }
        case 4: case 5: case 6: {  // cavalry
            // Three mounts share one drawing: p[0] 5 is heavy cavalry, 6 a horse archer and 4
            // light cavalry, each with its own coat, tunic and helmet.
            bool heavy = e.p[0] == 5, archer = e.p[0] == 6;
            Color coat = heavy ? ui::rgb(90, 64, 44) : archer ? ui::rgb(200, 170, 120) : ui::rgb(150, 96, 52);
            horse(c, 13, 27, coat);
            // The caparison is painted over the horse's body before the rider, so the rider's
            // tunic sits above it.
            if (heavy) c.fillPolygon({{4, 23}, {22, 23}, {21, 31}, {5, 31}}, ui::rgb(40, 60, 150));  // caparison
            Color tunic = heavy ? ui::rgb(160, 166, 176) : archer ? ui::rgb(170, 110, 50) : ui::rgb(60, 110, 160);
            c.fillPolygon({{10, 14}, {16, 14}, {17, 24}, {9, 24}}, tunic);
            c.fillCircle(13, 10.5, 2.8, p.skin);
            c.fillEllipse(13, 9, 3.1, 2.0, heavy ? p.metal : archer ? ui::rgb(120, 60, 30) : ui::rgb(90, 70, 40));
            if (heavy) {
                c.thickLine({4, 25}, {29, 9}, 1.4, p.wood);  // couched lance
                c.fillPolygon({{29.5, 8.5}, {27, 8}, {28.5, 11}}, p.metal);
                shieldKite(c, 9, 15, 6, 10, ui::rgb(240, 240, 240), ui::rgb(200, 30, 30));
            } else if (archer) {
                bow(c, 19, 14, 12, p.wood);
                c.thickLine({14, 16}, {19, 15}, 1.2, p.skin);
            } else {
                c.thickLine({18, 2}, {16, 30}, 1.1, p.wood);
                c.fillPolygon({{18.2, 0}, {19.5, 4}, {16.8, 4}}, p.metal);
                c.thickLine({13, 16}, {17, 18}, 1.3, p.skin);
            }
            break;
        }
        case 7: case 8: {  // archers and elite archers (crossbow)
            bool elite = e.p[0] == 8;
            // Archers stand at x = 13 rather than 15, leaving room for the bow or crossbow on the
            // right.
            double sh = soldier(c, 13, feet, elite ? ui::rgb(40, 100, 60) : ui::rgb(120, 100, 60),
                                elite ? p.metal : ui::rgb(90, 120, 60), p);
            if (elite) {
                c.thickLine({14, sh + 4}, {26, sh + 1}, 1.6, p.wood);  // stock
                c.thickLine({24, sh - 4}, {26, sh + 6}, 1.3, ui::rgb(90, 90, 100));  // prod
                c.fillRect(8, sh + 1, 10, sh + 12, ui::rgb(120, 80, 40));  // quiver
            } else {
                bow(c, 19, sh + 2, 18, p.wood);
                c.thickLine({13, sh + 2}, {19.5, sh + 2}, 1.3, p.skin);
                c.fillRect(8, sh - 1, 10, sh + 10, ui::rgb(120, 80, 40));
                // Three pale pixels just above the quiver's top stand for arrow feathers.
                for (int i = 0; i < 3; ++i) c.set(8 + i, static_cast<int>(sh - 2), ui::rgb(230, 230, 230));
            }
            break;
        }
        case 9: {  // catapult
            c.fillRect(4, 28, 26, 32, p.wood);
            wheel(c, 8, 33, 4);
            wheel(c, 22, 33, 4);
            c.thickLine({16, 29}, {21, 16}, 2.0, scale(p.wood, 0.85));
            c.thickLine({12, 29}, {8, 8}, 2.0, p.wood);  // throwing arm
            c.fillEllipse(7, 7, 3, 2, ui::rgb(100, 70, 40));
            c.fillCircle(7, 5, 2, ui::rgb(140, 136, 130));  // stone
            break;
        }
        case 10: {  // battering ram under a roof
            c.fillPolygon({{3, 20}, {15, 10}, {27, 20}}, ui::rgb(110, 80, 50));
            c.fillRect(4, 20, 26, 29, ui::rgb(140, 100, 60));
            for (int x = 5; x < 26; x += 4) c.fillRect(x, 20, x + 1, 29, ui::rgb(100, 70, 40));
            c.thickLine({0, 26}, {28, 26}, 3.0, ui::rgb(100, 70, 40));
            c.fillEllipse(1.5, 26, 2.5, 2.5, p.metal);
            wheel(c, 8, 32, 4);
            wheel(c, 21, 32, 4);
            break;
        }
        case 11: {  // siege tower
            // The tower's planks: every sixth row and the centre column are darkened as joints,
            // and the right half is shaded.
            c.fillPolygon({{7, 4}, {23, 4}, {25, 34}, {5, 34}}, [&](int x, int y) {
                return (y % 6 == 0 || x == 15) ? scale(p.wood, 0.7) : (x < 15 ? p.wood : scale(p.wood, 0.85));
            });
            for (int x = 7; x < 23; x += 3) c.fillRect(x, 1, x + 2, 4, scale(p.wood, 0.9));
            c.fillRect(12, 10, 18, 15, ui::rgb(50, 30, 20));  // drawbridge
            wheel(c, 8, 35, 3.5);
            wheel(c, 22, 35, 3.5);
            break;
        }
        case 12: {  // mobile palisade
            // Each stake is a five-sided polygon with a point at the top, lit left of its tip and
            // shaded right of it.
            for (int x = 3; x < 27; x += 4) c.fillPolygon({{static_cast<double>(x), 12}, {x + 1.8, 6}, {x + 3.6, 12}, {x + 3.6, 30}, {static_cast<double>(x), 30}},
                                                         [&](int px, int) { return px < x + 1.8 ? p.wood : scale(p.wood, 0.8); });
            c.fillRect(2, 16, 28, 18, scale(p.wood, 0.6));
            c.fillRect(2, 25, 28, 27, scale(p.wood, 0.6));
            wheel(c, 7, 33, 3.5);
            wheel(c, 23, 33, 3.5);
            break;
        }
        case 13: {  // galley with oars
            c.fillPolygon({{1, 24}, {29, 24}, {25, 31}, {5, 31}}, ui::rgb(120, 70, 34));
            c.fillRect(1, 23, 29, 25, ui::rgb(170, 120, 60));
            c.fillPolygon({{29, 24}, {30, 19}, {27, 24}}, ui::rgb(120, 70, 34));
            for (int x = 5; x < 26; x += 4) c.thickLine({x + 0.0, 27}, {x - 3.0, 36}, 0.9, ui::rgb(200, 170, 120));
            c.fillRect(14.5, 4, 15.5, 24, ui::rgb(90, 60, 30));
            // The sail alternates white and red bands every three rows.
            c.fillPolygon({{8, 6}, {22, 6}, {21, 19}, {9, 19}}, [](int, int y) { return (y / 3) % 2 ? ui::rgb(230, 220, 200) : ui::rgb(190, 50, 40); });
            break;
        }
        case 14: {  // sailing ship
            c.fillPolygon({{2, 26}, {28, 26}, {24, 34}, {6, 34}}, ui::rgb(110, 66, 32));
            c.fillRect(2, 25, 28, 27, ui::rgb(160, 110, 56));
            c.fillRect(11.5, 2, 12.5, 26, ui::rgb(90, 60, 30));
            c.fillRect(20.5, 8, 21.5, 26, ui::rgb(90, 60, 30));
            c.fillPolygon({{5, 5}, {12, 3}, {12, 22}, {4, 22}}, ui::rgb(240, 234, 214));
            c.fillPolygon({{13, 4}, {19, 6}, {19, 22}, {13, 22}}, ui::rgb(220, 212, 190));
            c.fillPolygon({{21.5, 9}, {28, 22}, {21.5, 22}}, ui::rgb(236, 228, 206));
            c.fillRect(12, 0, 16, 2, ui::rgb(200, 40, 40));
            break;
        }
        case 15: {  // camel rider
            Color coat = ui::rgb(196, 160, 100);
            c.fillEllipse(13, 26, 9, 4.5, coat);
            c.fillEllipse(12, 21.5, 5, 4, coat);  // hump
            c.thickLine({20, 25}, {25, 15}, 3.0, coat);
            c.fillEllipse(26.5, 14, 3, 1.8, scale(coat, 0.9));
            // The camel's legs reuse the horse's leg offsets but drop straight down to row 38.
            for (double lx : {-6.0, -3.5, 4.5, 7.0}) c.thickLine({13 + lx, 28}, {13 + lx, 38}, 1.4, scale(coat, 0.75));
            c.fillPolygon({{9, 9}, {15, 9}, {16, 19}, {8, 19}}, ui::rgb(240, 236, 220));  // robe
            c.fillCircle(12, 6, 2.8, ui::rgb(180, 130, 90));
            c.fillEllipse(12, 4.5, 3.4, 2.2, ui::rgb(240, 236, 220));  // head cloth
            c.thickLine({17, 1}, {15, 22}, 1.0, p.wood);
            c.fillPolygon({{17.2, 0}, {18.5, 3}, {16, 3}}, p.metal);
            break;
        }
        case 16: {  // mountain warrior: fur, axe, round shield
            double sh = soldier(c, 15, feet, ui::rgb(120, 90, 60), ui::rgb(140, 110, 80), p);
            c.fillEllipse(15, sh + 1, 5, 2.5, ui::rgb(90, 70, 50));  // fur cloak
            c.thickLine({21, sh + 8}, {22, sh - 8}, 1.3, p.wood);
            c.fillPolygon({{22, sh - 9}, {27, sh - 11}, {27, sh - 4}, {22, sh - 6}}, p.metal);
            shieldRound(c, 9, sh + 6, 5, ui::rgb(150, 110, 60), ui::rgb(90, 90, 100));
            // The rocky footing is drawn after the soldier and covers the bottom of his legs.
            c.fillRect(12, feet - 2, 18, feet, ui::rgb(110, 100, 90));  // rocky footing
            break;
        }
    }
    // Drawn last, the outline surrounds every piece of the icon together.
    c.outlineOutside(ui::rgb(24, 20, 18));
    return c;
}

}  // namespace kalvor::art
