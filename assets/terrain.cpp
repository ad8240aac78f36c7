// Map ground pictures: open terrain, the coast, forest and desert edges by
// neighbour shape, their variants, ranges of several tiles and the capitals.
//
// Seamless edges: every tile samples the same tile-periodic textures, and an
// edge between two kinds of ground is placed by the distance of the pixel to
// the nearest neighbour square of the other kind. That distance is the same
// seen from both tiles of a shared edge, and a diagonal neighbour that the
// shape leaves open ('.') never changes it, so the pieces join whatever the
// neighbours are. Decorations of the variants stay inside the tile.
#include <algorithm>
#include <cmath>

#include "assets/ground.h"
#include "assets/painters.h"

namespace kalvor::art {

namespace {

// Margin in pixels between a tile's borders and any variant decoration; the spot and pick helpers
// below draw their random coordinates only from inside it.
constexpr int kMargin = 8;  // decorations keep this far from a tile's edges

// Paints a kTile by kTile canvas one pixel at a time from a colour function of the pixel's
// coordinates. Because the parameter is a plain function pointer, only free functions or
// captureless lambdas can be passed.
Canvas fillTile(Color (*fn)(int, int)) {
    Canvas c(kTile, kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) c.set(x, y, fn(x, y));
    return c;
}

// Ground under mountains and hills: meadow at the tile's rim, blending into
// stony earth inside.
Color uplandGround(int x, int y, int w, int h, double stone) {
    // Distance from the pixel's centre to the nearest border of the w by h picture; a pixel in
    // column 0 gets 0.5.
    double edge = std::min({x + 0.5, y + 0.5, w - x - 0.5, h - y - 0.5});
    // Blend factor that is 0 at the rim and reaches 1 sixteen pixels in. The noise term makes the
    // boundary ragged instead of a clean rectangle.
    double t = smoothstep(1.0, 16.0, edge + 4 * tileNoise(x, y, 2));
    // Inner ground is olive earth mixed toward rock by `stone`: 0.7 for mountains and 0.25 for
    // hills. It is then pulled 45% back toward meadow.
    Color inner = mix(ui::rgb(128, 134, 76), rockAt(x, y), stone);
    inner = mix(inner, meadowAt(x, y), 0.45);
    // At most 60% of the inner colour is used, so meadow always shows through. At the rim t is 0,
    // giving pure meadow, which lets upland tiles meet plain meadow tiles without a seam.
    return mix(meadowAt(x, y), inner, t * 0.6);
}

// ---- coast ------------------------------------------------------------------

Color coastColour(int x, int y, double t) {
    // t < 0 sea side of the shore, t >= 0 land side
    if (t < 0) {
        // Distance into the water beyond the shoreline, in pixels.
        double depth = -t;
        Color s = seaAt(x, y);
        // Shallows get a teal tint that fades linearly from 0.7 at the shore to nothing at depth
        // 7. At depth 3.5 the tint is 0.35.
        if (depth < 7) s = mix(s, ui::rgb(70, 150, 170), (7 - depth) / 7 * 0.7);
        // Surf is a near-white band 1.6 pixels wide along the waterline.
        if (depth < 1.6) s = mix(s, ui::rgb(226, 236, 236), 0.75);
        return s;
    }
    // The first 1.5 pixels of land are wet sand, darkened halfway toward brown.
    Color sand = mix(sandAt(x, y), ui::rgb(176, 150, 100), t < 1.5 ? 0.5 : 0.0);
    if (t < 4) return sand;
    // Between 4 and 7.5 pixels inland the beach blends into meadow. At t = 5.75 the mix is exactly
    // half.
    if (t < 7.5) return mix(sand, meadowAt(x, y), (t - 4) / 3.5);
    return meadowAt(x, y);
}

// Signed distance from the shoreline: positive on land, negative in the sea. The shoreline lies 15
// pixels, plus up to 4.5 times the noise, from the nearest sea neighbour. Colour and decoration
// placement both read this one field, so they agree on where the water is.
double coastField(int x, int y, const std::array<bool, 8>& sea) {
    return otherDistance(x, y, sea) - (15 + 4.5 * tileNoise(x, y, 0));
}

// Variant 0 leaves the coast bare. The generator is seeded per asset file, so each file always
// gets the same decoration.
void decorateCoast(Canvas& c, const std::array<bool, 8>& sea, int variant, uint64_t seed) {
    if (!variant) return;
    Rng r(seed);
    // find interior spots on land and on water
    auto spot = [&](bool water, double minT, double maxT) -> Pt {
        // Makes up to 200 random tries inside the margin. It returns the pixel centre of the first
        // try whose distance on the requested side lies in [minT, maxT], measuring -t for water
        // and t for land.
        for (int tries = 0; tries < 200; ++tries) {
            int x = kMargin + r.below(kTile - 2 * kMargin), y = kMargin + r.below(kTile - 2 * kMargin);
            double t = coastField(x, y, sea);
            if ((water ? -t : t) >= minT && (water ? -t : t) <= maxT) return {x + 0.5, y + 0.5};
        }
        // {-1, -1} is the "nothing found" signal; callers test it with p.x < 0.
        return {-1, -1};
    };
    // Variants cycle through four decorations: 1, 5 and 9 give rocks; 2 and 6 give the boat; 3 and
    // 7 give trees; 4 and 8 give the hut.
    switch ((variant - 1) % 4) {
        case 0: {  // rocks on the shore
            for (int i = 0; i < 3; ++i) {
                // Each rock prefers beach within 4 pixels of the waterline. It falls back to
                // shallow water 1 to 4 pixels deep and is skipped when neither is found.
                Pt p = spot(false, 0, 4);
                if (p.x < 0) p = spot(true, 1, 4);
                if (p.x < 0) continue;
                double rr = 1.5 + r.unit() * 1.5;
                // A dark ellipse is drawn first. The lighter one, shifted half a pixel up and
                // left, sits on it as a lit top face.
                c.fillEllipse(p.x, p.y, rr + 0.5, rr * 0.8, ui::rgb(84, 80, 76));
                c.fillEllipse(p.x - 0.5, p.y - 0.5, rr, rr * 0.7, ui::rgb(140, 134, 124));
            }
            break;
        }
        case 1: {  // a fishing boat
            Pt p = spot(true, 6, 40);
            // The boat needs water at least 6 pixels from the shore. Its centre is then clamped
            // into a fixed box so the size-9 hull stays clear of the tile's edges.
            if (p.x >= 0) drawBoat(c, std::clamp(p.x, 13.0, 37.0), std::clamp(p.y, 14.0, 38.0), 9, true);
            break;
        }
        case 2: {  // bushes and a tree behind the beach
            for (int i = 0; i < 3; ++i) {
                // Trees need land at least 10 pixels inland. Each is drawn 2 pixels above its spot
                // so the crown's base sits on it.
                Pt p = spot(false, 10, 60);
                if (p.x < 0) continue;
                drawTree(c, p.x, p.y - 2, 2.5 + r.unit() * 1.5, ui::rgb(60, 110, 44));
            }
            break;
        }
        default: {  // a fisher's hut with nets
            Pt p = spot(false, 9, 60);
            if (p.x >= 0) {
                // The hut's corner sits 4 left of and 6 above the spot, then is clamped so the 8
                // by 8 house stays inside the tile.
                double hx = std::clamp(p.x - 4, 9.0, 33.0), hy = std::clamp(p.y - 6, 9.0, 31.0);
                drawHouse(c, hx, hy, 8, 8, ui::rgb(170, 140, 100), ui::rgb(120, 84, 50));
                // Three net pixels to the right of the hut; i % 2 steps them up and down by one
                // row.
                for (int i = 0; i < 3; ++i) c.set(static_cast<int>(hx) + 10 + i, static_cast<int>(hy) + 6 - i % 2, ui::rgb(200, 190, 170));
            }
            // The mooring post is placed in water 3 to 12 pixels from shore, whether or not a hut
            // was found.
            Pt q = spot(true, 3, 12);
            if (q.x >= 0) c.fillRect(q.x - 0.5, q.y - 3, q.x + 0.5, q.y + 1, ui::rgb(100, 70, 40));
            break;
        }
    }
}

// Ground is painted first and decorations after, so decorations overwrite the ground beneath them.
Canvas paintCoast(int shape, int variant, uint64_t seed) {
    auto sea = shapeNeighbours(shape);
    Canvas c(kTile, kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) c.set(x, y, coastColour(x, y, coastField(x, y, sea)));
    decorateCoast(c, sea, variant, seed);
    return c;
}

// ---- forest -----------------------------------------------------------------

double forestField(int x, int y, const std::array<bool, 8>& open) {
    // Positive inside the forest. The canopy height and noise terms push the edge in and out with
    // the canopy texture, so trees, not a smooth curve, form the border.
    return otherDistance(x, y, open) - 12 + 7 * canopyHeight(x, y) + 2.5 * tileNoise(x, y, 1);
}

Color forestColour(int x, int y, double t) {
    // At 1.2 pixels or more inside, full canopy.
    if (t >= 1.2) return canopyAt(x, y);
    // The outermost 1.2 pixels of forest are darkened to 70% as a shadowed rim. In front of the
    // forest, meadow is darkened by 25% at t = 0, 12.5% at t = -1.5, and not at all from t = -3
    // outward.
    if (t >= 0) return scale(canopyAt(x, y), 0.7);
    // meadow in front of the forest, a little shaded close to it
    return scale(meadowAt(x, y), 1.0 - 0.25 * std::max(0.0, 1 + t / 3));
}

// `open` is null for whole forest tiles, where every point counts as forest.
void decorateForest(Canvas& c, int variant, uint64_t seed, const std::array<bool, 8>* open) {
    if (!variant) return;
    Rng r(seed);
    auto inForest = [&](double x, double y) {
        // Only points more than 3 into the forest field qualify, so decorations stay under the
        // canopy rather than on the meadow fringe.
        return !open || forestField(static_cast<int>(x), static_cast<int>(y), *open) > 3;
    };
    // Makes up to 100 tries in a box 4 pixels further in than the margin. On failure it returns
    // false and that single decoration is skipped.
    auto pick = [&](double& x, double& y) {
        for (int i = 0; i < 100; ++i) {
            x = kMargin + 4 + r.unit() * (kTile - 2 * kMargin - 8);
            y = kMargin + 4 + r.unit() * (kTile - 2 * kMargin - 8);
            if (inForest(x, y)) return true;
        }
        return false;
    };
    double x, y;
    // Five decorations cycle through the variants.
    switch ((variant - 1) % 5) {
        case 0:  // a stand of firs
            for (int i = 0; i < 4; ++i)
                if (pick(x, y)) drawFir(c, x, y + 4, 9 + r.unit() * 3, ui::rgb(30, 80, 46));
            break;
        case 1:  // a clearing with a woodcutter's hut
            if (pick(x, y)) {
                // The clearing is filled from meadowAt per pixel, so its grass matches the texture
                // of neighbouring meadow tiles.
                c.fillEllipse(x, y, 7, 5.5, [&](int px, int py) { return meadowAt(px, py); });
                drawHouse(c, x - 3, y - 4, 7, 7, ui::rgb(150, 110, 70), ui::rgb(100, 60, 40));
                c.fillRect(x + 4, y + 2, x + 7, y + 3, ui::rgb(120, 80, 40));
            }
            break;
        case 2:  // a forest pond
            if (pick(x, y)) {
                c.fillEllipse(x, y, 6, 4, ui::rgb(40, 60, 36));
                // The pond's dark bank ellipse is drawn first; the water, mixed from the sea
                // texture, goes over it, leaving a thin rim.
                c.fillEllipse(x, y, 5, 3.2, [&](int px, int py) { return mix(seaAt(px, py), ui::rgb(60, 110, 110), 0.4); });
            }
            break;
        case 3:  // autumn trees
            for (int i = 0; i < 3; ++i)
                if (pick(x, y)) drawTree(c, x, y, 4 + r.unit() * 1.5, i % 2 ? ui::rgb(180, 110, 40) : ui::rgb(160, 140, 40));
            break;
        default:  // old oaks
            for (int i = 0; i < 2; ++i)
                if (pick(x, y)) drawTree(c, x, y, 6, ui::rgb(46, 96, 34));
            break;
    }
}

// Drawn in the same order as the coast: per-pixel ground from the field, then decorations that
// know the edge shape.
Canvas paintForestEdge(int shape, int variant, uint64_t seed) {
    auto open = shapeNeighbours(shape);
    Canvas c(kTile, kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) c.set(x, y, forestColour(x, y, forestField(x, y, open)));
    decorateForest(c, variant, seed, &open);
    return c;
}

// ---- desert -----------------------------------------------------------------

double desertField(int x, int y, const std::array<bool, 8>& other) {
    // Positive on sand, negative on the neighbouring ground. The sand's border lies 11 pixels,
    // plus up to 4 times the noise, from the nearest other neighbour.
    return otherDistance(x, y, other) - (11 + 4 * tileNoise(x, y, 2));
}

Color desertColour(int x, int y, double t) {
    if (t >= 0) return sandAt(x, y);
    // k goes from 0 at the sand's edge to 1 at seven pixels into the other ground. At t = -3.5 it
    // is 0.5.
    double k = std::min(1.0, -t / 7);
    // Dry steppe is half sand and half olive.
    Color dry = mix(sandAt(x, y), ui::rgb(150, 150, 80), 0.5);
    // Dark tufts are scattered where a pixel's hash falls under a threshold. The threshold drops
    // from 0.1 at the edge to 0 at k = 1.
    if (hashUnit(x, y, 71) < 0.1 * (1 - k)) dry = ui::rgb(120, 118, 60);
    return mix(dry, meadowAt(x, y), k);
}

// As in the forest, a null `other` means a whole desert tile with no edge to avoid.
void decorateDesert(Canvas& c, int variant, uint64_t seed, const std::array<bool, 8>* other) {
    if (!variant) return;
    Rng r(seed);
    auto pick = [&](double& x, double& y) {
        for (int i = 0; i < 100; ++i) {
            x = kMargin + 3 + r.unit() * (kTile - 2 * kMargin - 6);
            y = kMargin + 3 + r.unit() * (kTile - 2 * kMargin - 6);
            // Decorations need to be more than 2 pixels into the sand.
            if (!other || desertField(static_cast<int>(x), static_cast<int>(y), *other) > 2) return true;
        }
        return false;
    };
    double x, y;
    // Four decorations cycle through the variants.
    switch ((variant - 1) % 4) {
        case 0:  // dune crests
            for (int i = 0; i < 3; ++i)
                if (pick(x, y)) {
                    // Each dune is a darker shadow ellipse with a brighter crest shifted up-left,
                    // both taken from the sand texture.
                    c.fillEllipse(x, y + 1, 7, 2.5, [&](int px, int py) { return scale(sandAt(px, py), 0.85); });
                    c.fillEllipse(x - 1, y, 6, 2, [&](int px, int py) { return scale(sandAt(px, py), 1.08); });
                }
            break;
        case 1:  // rocks
            for (int i = 0; i < 3; ++i)
                if (pick(x, y)) {
                    c.fillEllipse(x + 1, y + 1, 3, 1.5, ui::rgb(160, 130, 84));
                    c.fillEllipse(x, y, 2.5, 2, ui::rgb(150, 110, 80));
                    c.fillEllipse(x - 0.5, y - 0.6, 1.4, 1, ui::rgb(196, 160, 116));
                }
            break;
        case 2:  // bleached bones and a thorn bush
            if (pick(x, y)) {
                c.thickLine({x - 3, y}, {x + 3, y - 1}, 1.2, ui::rgb(240, 234, 214));
                for (int i = -2; i <= 2; i += 2) c.thickLine({x + i, y - 0.5}, {x + i + 1, y + 2}, 0.9, ui::rgb(230, 224, 206));
            }
            if (pick(x, y)) c.fillCircle(x, y, 2, ui::rgb(110, 112, 60));
            break;
        default:  // a caravan track
            if (pick(x, y))
                for (int i = -3; i <= 3; ++i) c.set(static_cast<int>(x + 2 * i), static_cast<int>(y + (i % 2)), scale(sandAt(0, 0), 0.75));
            break;
    }
}

// Same order as the other edge tiles: the field decides ground colour, then decorations that avoid
// the edge.
Canvas paintDesertEdge(int shape, int variant, uint64_t seed) {
    auto other = shapeNeighbours(shape);
    Canvas c(kTile, kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) c.set(x, y, desertColour(x, y, desertField(x, y, other)));
    decorateDesert(c, variant, seed, &other);
    return c;
}

// ---- open ground ------------------------------------------------------------

void decorateMeadow(Canvas& c, int variant, uint64_t seed) {
    if (!variant) return;
    Rng r(seed);
    // Uniform random coordinate in [lo, hi). The defaults span the area inside the margin.
    auto at = [&](double lo = kMargin, double hi = kTile - kMargin) { return lo + r.unit() * (hi - lo); };
    // Seven meadow decorations cycle through the variants.
    switch ((variant - 1) % 7) {
        case 0:  // flowers
            for (int i = 0; i < 24; ++i) {
                static const Color f[4] = {ui::rgb(230, 210, 70), ui::rgb(236, 236, 226), ui::rgb(200, 80, 90),
                                           ui::rgb(150, 110, 200)};
                // Each flower is a single pixel in one of four colours.
                c.set(static_cast<int>(at()), static_cast<int>(at()), f[r.below(4)]);
            }
            break;
        case 1:  // bushes
            for (int i = 0; i < 4; ++i) {
                double x = at(12, 38), y = at(12, 38);
                c.fillEllipse(x + 1, y + 1.5, 3, 1.5, ui::rgb(60, 90, 36));
                // The bush's leaf colour is hashed per pixel between two greens, drawn over a
                // shadow ellipse offset down-right.
                c.fillEllipse(x, y, 3, 2.4, [&](int px, int py) { return mix(ui::rgb(56, 104, 40), ui::rgb(98, 142, 60), hashUnit(px, py, 81)); });
            }
            break;
        case 2:  // a lone tree
            drawTree(c, at(18, 32), at(16, 30), 6, ui::rgb(56, 110, 40));
            break;
        case 3:  // boulders
            for (int i = 0; i < 3; ++i) {
                double x = at(12, 38), y = at(12, 38), rr = 1.5 + r.unit() * 2;
                c.fillEllipse(x + 1, y + 1, rr, rr * 0.6, ui::rgb(70, 90, 40));
                c.fillEllipse(x, y, rr, rr * 0.8, ui::rgb(130, 126, 116));
                // Each boulder is a shadow, a grey body and a highlight shifted up-left, all
                // scaled by the same random radius rr.
                c.fillEllipse(x - 0.6, y - 0.6, rr * 0.5, rr * 0.4, ui::rgb(170, 166, 156));
            }
            break;
        case 4: {  // a pond with reeds
            double x = at(18, 32), y = at(18, 32);
            c.fillEllipse(x, y, 8, 5, ui::rgb(96, 110, 60));
            c.fillEllipse(x, y, 7, 4.2, [&](int px, int py) { return mix(seaAt(px, py), ui::rgb(90, 150, 170), 0.35); });
            // Five reeds stand on the pond's left bank; i % 2 varies their tops by one pixel.
            for (int i = 0; i < 5; ++i) c.fillRect(x - 7 + i, y - 5 - (i % 2), x - 6.5 + i, y - 2, ui::rgb(80, 100, 40));
            break;
        }
        case 5: {  // a tilled field
            double x = at(10, 20), y = at(10, 20);
            // A 20 by 14 field whose corner lies in [10, 20). Every third row is a dark furrow.
            // The hash uses field-relative (i, j), so the crop pattern is the same wherever the
            // field lands.
            for (int j = 0; j < 14; ++j)
                for (int i = 0; i < 20; ++i)
                    c.set(static_cast<int>(x) + i, static_cast<int>(y) + j,
                          (j % 3 == 0) ? ui::rgb(120, 90, 50) : mix(ui::rgb(190, 170, 80), ui::rgb(170, 150, 60), hashUnit(i, j, 82)));
            break;
        }
        default:  // a grove
            // Four small trees with random radii between 3.5 and 5.
            for (int i = 0; i < 4; ++i) drawTree(c, at(12, 38), at(12, 36), 3.5 + r.unit() * 1.5, ui::rgb(50, 100, 40));
            break;
    }
}

// Unlike the other decorators this switches on the variant itself, not modulo. Variants 1 to 3 get
// their own decoration and every higher variant gets the ship.
void decorateSea(Canvas& c, int variant, uint64_t seed) {
    if (!variant) return;
    Rng r(seed);
    switch (variant) {
        case 1:  // white horses
            for (int i = 0; i < 6; ++i) {
                // Six short foam strokes, each 4 pixels long and rising 1 pixel.
                double x = kMargin + r.unit() * 30, y = kMargin + r.unit() * 32;
                c.thickLine({x, y}, {x + 4, y - 1}, 1.0, ui::rgb(170, 200, 224));
            }
            break;
        case 2: {  // a rocky islet
            double x = 18 + r.unit() * 14, y = 18 + r.unit() * 14;
            // A pale surf ellipse, shifted one pixel down, rings the islet's dark rock. A lighter
            // ellipse gives the rock a lit top.
            c.fillEllipse(x, y + 1, 7, 4, ui::rgb(200, 220, 226));
            c.fillEllipse(x, y, 6, 3.5, ui::rgb(96, 90, 84));
            c.fillEllipse(x - 1.5, y - 1, 3, 2, ui::rgb(150, 144, 132));
            break;
        }
        case 3:  // glints of fish
            for (int i = 0; i < 5; ++i) {
                double x = 14 + r.unit() * 22, y = 14 + r.unit() * 22;
                c.fillEllipse(x, y, 1.5, 0.7, ui::rgb(180, 200, 210));
            }
            break;
        default:  // a merchant ship under sail
            // The ship's place is fixed, so the seed does not change this variant.
            drawBoat(c, 25, 30, 16, true);
            break;
    }
}

// Always the same picture: the whale tile takes no seed or variant.
Canvas paintWhale() {
    Canvas c = fillTile(seaAt);
    c.fillEllipse(24, 28, 13, 4.5, ui::rgb(180, 206, 226));
    // Rows above 26 are lighter, giving the whale a lit back over a darker belly. The pale ellipse
    // drawn before it shows as a foam rim.
    c.fillEllipse(24, 27, 12, 4, [](int, int y) { return y < 26 ? ui::rgb(70, 80, 96) : ui::rgb(48, 56, 70); });
    // The tail fluke to the right of the body.
    c.fillPolygon({{35, 27}, {42, 22}, {41, 26}, {44, 31}}, ui::rgb(54, 62, 76));
    c.set(16, 26, ui::rgb(20, 20, 24));
    // Two diagonal rows of pale pixels rising from (20, 21) form a V-shaped spout.
    for (int i = 0; i < 4; ++i) {
        c.set(20 - i, 21 - i, ui::rgb(220, 232, 240));
        c.set(20 + i, 21 - i, ui::rgb(220, 232, 240));
    }
    return c;
}

// Always the same picture: grass around a pond, with three palms.
Canvas paintOasis() {
    Canvas c = fillTile(sandAt);
    c.fillEllipse(25, 30, 13, 7, [](int x, int y) { return mix(meadowAt(x, y), sandAt(x, y), 0.3); });
    c.fillEllipse(26, 31, 7, 3.5, [](int x, int y) { return mix(seaAt(x, y), ui::rgb(70, 160, 170), 0.5); });
    drawPalm(c, 17, 31, 15);
    drawPalm(c, 31, 28, 13);
    drawPalm(c, 24, 36, 11);
    return c;
}

// Used both for single tiles and for ranges of several tiles, so w and h can be larger than kTile.
Canvas paintMountains(int w, int h, int variant, uint64_t seed) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.set(x, y, uplandGround(x, y, w, h, 0.7));
    Rng r(seed);
    // One peak per 900 square pixels, at least two, plus one for odd variants. A 60 by 60 range
    // with variant 1 gets 3600 / 900 + 1 = 5 peaks.
    int count = std::max(2, (w * h) / 900) + variant % 2;
    struct P {
        double x, base, hw, h;
    };
    std::vector<P> peaks;
    for (int i = 0; i < count; ++i) {
        // Peak height is 22 to 34 pixels, 6 more on canvases larger than 2500 square pixels,
        // capped at 38.
        double ph = std::min(38.0, 22 + r.unit() * 12 + (w * h > 2500 ? 6 : 0));
        double hw = ph * (0.7 + r.unit() * 0.3);
        // Puts the foot low enough that the summit (base - ph) sits at least kMargin + 2 from the
        // top. The max(1, ...) keeps the random span positive on short canvases.
        double base = kMargin + ph + r.unit() * std::max(1.0, h - 2 * kMargin - ph - 2) + 2;
        // The foot stays at least 5 pixels above the bottom edge; on short canvases this can lift
        // the summit above the margin.
        base = std::min(base, h - 5.0);
        // Keeps the centre 0.8 × hw + 3 from the left edge, again with a span of at least 1.
        double x = hw * 0.8 + 3 + r.unit() * std::max(1.0, w - 2 * hw * 0.8 - 6);
        // The half-width is cut to x - 2 so the left flank cannot cross the left edge.
        peaks.push_back({x, base, std::min(hw, x - 2), ph});
    }
    // Sorting by foot draws the higher, farther peaks first and lets the nearer ones overlap them.
    std::sort(peaks.begin(), peaks.end(), [](const P& a, const P& b) { return a.base < b.base; });
    // The half-width is clamped again to stay 3 pixels from both sides. The flag passed to
    // drawPeak is set for peaks taller than 24, and all peaks share the one seed.
    for (auto& p : peaks) drawPeak(c, p.x, p.base, std::min({p.hw, p.x - 3, w - p.x - 3}), p.h, p.h > 24, seed);
    return c;
}

Canvas paintHills(int w, int h, int variant, uint64_t seed) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.set(x, y, uplandGround(x, y, w, h, 0.25));
    // Adding the variant to the seed gives different mound layouts for variants of the same file.
    Rng r(seed + variant);
    // One mound per 700 square pixels, at least two.
    int count = std::max(2, (w * h) / 700);
    struct M {
        double x, base, rx, ry;
    };
    std::vector<M> m;
    for (int i = 0; i < count; ++i) {
        double rx = 9 + r.unit() * 6, ry = 7 + r.unit() * 5;
        double x = rx + 3 + r.unit() * std::max(1.0, w - 2 * rx - 6);
        // The foot lies between ry + 6 and h - 6, with the span kept at least 1.
        double base = ry + 6 + r.unit() * std::max(1.0, h - ry - 12);
        m.push_back({x, base, rx, ry});
    }
    // Back to front, as for the mountains.
    std::sort(m.begin(), m.end(), [](const M& a, const M& b) { return a.base < b.base; });
    for (auto& k : m) drawMound(c, k.x, k.base, k.rx, k.ry, ui::rgb(142, 160, 74));
    // For variants 2, 5, 8 and so on, a small tree is drawn on the backmost mound, which is first
    // after the sort. There are always at least two mounds, so m[0] exists.
    if (variant % 3 == 2) drawTree(c, m[0].x + 3, m[0].base - m[0].ry + 1, 2.5, ui::rgb(50, 96, 40));
    return c;
}

}  // namespace

// Parameters: p[0] is the kind of ground, p[1] the neighbour shape for edge tiles, p[2] the
// variant. The seed is hashed from the file name, so a file's decoration never changes between
// runs.
Canvas paintGround(const AssetEntry& e) {
    uint64_t seed = hashText(e.file);
    int shape = e.p[1], variant = e.p[2];
    switch (static_cast<Ground>(e.p[0])) {
        case Ground::Sea: {
            Canvas c = fillTile(seaAt);
            decorateSea(c, variant, seed);
            return c;
        }
        case Ground::Whale: return paintWhale();
        case Ground::Meadow: {
            Canvas c = fillTile(meadowAt);
            decorateMeadow(c, variant, seed);
            return c;
        }
        case Ground::Forest: {
            // Plain forest and desert tiles pass no neighbour shape, so their decorations may go
            // anywhere inside the margin.
            Canvas c = fillTile(canopyAt);
            decorateForest(c, variant, seed, nullptr);
            return c;
        }
        case Ground::Desert: {
            Canvas c = fillTile(sandAt);
            decorateDesert(c, variant, seed, nullptr);
            return c;
        }
        case Ground::Palm: return paintOasis();
        case Ground::Mountain: return paintMountains(kTile, kTile, variant, seed);
        case Ground::Hill: return paintHills(kTile, kTile, variant, seed);
        case Ground::Coast: return paintCoast(shape, variant, seed);
        case Ground::ForestEdge: return paintForestEdge(shape, variant, seed);
        case Ground::DesertEdge: return paintDesertEdge(shape, variant, seed);
    }
    // Reached only for a p[0] outside the enum; the result is a blank canvas of the entry's size.
    return Canvas(e.width, e.height);
}

Canvas paintRange(const AssetEntry& e) {
    uint64_t seed = hashText(e.file);
    // A nonzero p[2] gives hills, otherwise mountains, both with variant 1. That adds one peak to
    // mountains; for hills it seeds with seed + 1 and never adds the tree, since 1 % 3 is not 2.
    return e.p[2] ? paintHills(e.width, e.height, 1, seed) : paintMountains(e.width, e.height, 1, seed);
}

Canvas paintTown(const AssetEntry& e) {
    // Kinds 3 and 4 get the larger walls and eight towers. Kind 2 gets no central tower, and kinds
    // 3 and up get a banner.
    int kind = e.p[0];
    Canvas c = fillTile(meadowAt);
    Rng r(hashText(e.file));
    bool big = kind == 4 || kind == 3;
    // Wall ellipse centre and radii: 19 by 16 for big towns, 15 by 12 otherwise.
    double cx = 25, cy = 27, rx = big ? 19 : 15, ry = big ? 16 : 12;
    Color wall = ui::rgb(150, 140, 124), wallDark = ui::rgb(96, 88, 80);
    // trodden ground inside the wall
    c.fillEllipse(cx, cy, rx, ry, [](int x, int y) { return mix(meadowAt(x, y), ui::rgb(176, 156, 118), 0.6); });
    // houses, back rows first
    static const Color roofs[4] = {ui::rgb(176, 64, 44), ui::rgb(150, 54, 40), ui::rgb(190, 96, 54), ui::rgb(120, 70, 60)};
    // Rows 5 pixels apart from top to bottom, so lower houses overlap those behind them. Within a
    // row, houses are 6 to 8 pixels apart.
    for (double y = cy - ry + 3; y < cy + ry - 6; y += 5)
        for (double x = cx - rx + 3; x < cx + rx - 6; x += 6 + r.unit() * 2) {
            double dx = (x + 3 - cx) / rx, dy = (y + 4 - cy) / ry;
            // Skips a house whose centre (x + 3, y + 4) lies outside about 87% of the wall's
            // radii, since 0.75 is the squared limit.
            if (dx * dx + dy * dy > 0.75) continue;
            drawHouse(c, x, y, 5 + r.below(2), 5 + r.below(2), ui::rgb(220, 200, 160), roofs[r.below(4)]);
        }
    if (kind != 2) {  // church or keep in the middle
        // The tower is drawn after the houses, so it stands in front of them.
        drawTower(c, cx - 3, cy - 14, 6, 15, ui::rgb(210, 200, 180), ui::rgb(70, 80, 120));
    }
    // the wall ring, drawn as front and back arcs with towers
    for (double a = 0; a < 6.2832; a += 0.02) {
        // Walks the wall ellipse in steps of 0.02 radians, stamping a small block at each point.
        double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
        // Where sin(a) > 0 the point is below the centre, on the front arc. It is lit and drawn
        // 2.5 pixels tall; the back arc is dark and 1 pixel tall.
        Color col = std::sin(a) > 0 ? wall : wallDark;
        c.fillRect(x - 1, y - (std::sin(a) > 0 ? 2.5 : 1), x + 1, y + 1, col);
    }
    int towers = big ? 8 : 5;
    for (int i = 0; i < towers; ++i) {
        // Evenly spaced towers, turned 0.3 radians so none sits exactly at the side points of the
        // ring.
        double a = 6.2832 * i / towers + 0.3;
        double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
        drawTower(c, x - 2, y - 6, 4, 7, wall, ui::rgb(140, 60, 44));
    }
    if (kind >= 3) {  // banners on the great towers
        // The banner pole rises 20 pixels above the centre, over the central tower; the red flag
        // runs to its right.
        c.fillRect(cx, cy - 20, cx + 0.8, cy - 14, ui::rgb(60, 40, 30));
        c.fillRect(cx + 0.8, cy - 20, cx + 5, cy - 17, ui::rgb(200, 40, 40));
    }
    // the gate
    c.fillRect(cx - 2, cy + ry - 3, cx + 2, cy + ry + 1, ui::rgb(60, 40, 30));
    // The gate, drawn last at the foot of the ring, overwrites the wall.
    return c;
}

}  // namespace kalvor::art
