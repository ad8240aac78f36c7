/*
 * Draws the main map onto a bitmap in two layers: a landscape kept between frames, with the armies
 * drawn over it in each frame. The constructor looks up, by file name, every picture the map may
 * need and stores them in SpriteRef tables indexed by layer values. It also precomputes the road
 * strips beside capitals, measures how many cells a picture can reach and captures army icons and
 * stars as run sprites. RenderMapFrame calls updateLandscape, which moves the kept pixels and tile
 * records after a scroll and compares each tile's inputs with the recorded ones. It then redraws
 * either the dirty cells or the whole view, copies the result and adds the armies, summing one
 * count per tile plus one per picture into MapDrawCount.
 */
#include "mapview/ui/map_renderer.h"

#include "state/net_role.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "state/game_state.h"
#include "assets/manifest.h"
#include "mapview/map_orders.h"

namespace kalvor {

// Each row is a pattern over the eight neighbours in FogNeighbours order: 'L' requires that
// neighbour to count as light, 'D' requires it to count as dark, and a blank accepts anything. Row
// 0 is never matched; a matching row's number picks the edge picture with that number, and the
// first match in row order wins.
const std::array<std::array<char, 8>, kFogEdgeRuleCount + 1> kFogEdgeRules = {{
    {{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},  // 0: unused
    {{' ', 'L', ' ', 'D', 'D', 'D', 'D', 'D'}},  // 1
    {{'D', 'D', ' ', 'D', 'L', 'D', 'D', ' '}},  // 2
    {{'D', 'D', 'D', 'D', 'D', ' ', 'L', ' '}},  // 3
    {{' ', 'D', 'D', 'L', 'D', ' ', 'D', 'D'}},  // 4
    {{' ', 'L', ' ', 'D', 'L', 'D', 'D', ' '}},  // 5
    {{'D', 'D', ' ', 'D', 'L', ' ', 'L', ' '}},  // 6
    {{' ', 'D', 'D', 'L', 'D', ' ', 'L', ' '}},  // 7
    {{' ', 'L', ' ', 'L', 'D', ' ', 'D', 'D'}},  // 8
    {{' ', 'L', ' ', 'D', 'D', ' ', 'L', ' '}},  // 9
    {{' ', 'D', ' ', 'L', 'L', ' ', 'D', ' '}},  // 10
    {{' ', 'L', ' ', 'L', 'L', ' ', 'D', ' '}},  // 11
    {{' ', 'L', ' ', 'D', 'L', ' ', 'L', ' '}},  // 12
    {{' ', 'D', ' ', 'L', 'L', ' ', 'L', ' '}},  // 13
    {{' ', 'L', ' ', 'L', 'D', ' ', 'L', ' '}},  // 14
    {{' ', 'L', ' ', 'L', 'L', ' ', 'L', ' '}},  // 15
    {{'L', 'D', 'D', 'D', 'D', 'D', 'D', 'D'}},  // 16
    {{'D', 'D', 'L', 'D', 'D', 'D', 'D', 'D'}},  // 17
    {{'D', 'D', 'D', 'D', 'D', 'D', 'D', 'L'}},  // 18
    {{'D', 'D', 'D', 'D', 'D', 'L', 'D', 'D'}},  // 19
    {{'L', 'D', 'L', 'D', 'D', 'D', 'D', 'D'}},  // 20
    {{'L', 'D', 'D', 'D', 'D', 'D', 'D', 'L'}},  // 21
    {{'L', 'D', 'D', 'D', 'D', 'L', 'D', 'D'}},  // 22
    {{'D', 'D', 'L', 'D', 'D', 'D', 'D', 'L'}},  // 23
    {{'D', 'D', 'L', 'D', 'D', 'L', 'D', 'D'}},  // 24
    {{'D', 'D', 'D', 'D', 'D', 'L', 'D', 'L'}},  // 25
    {{'L', 'D', 'L', 'D', 'D', 'D', 'D', 'L'}},  // 26
    {{'D', 'D', 'L', 'D', 'D', 'L', 'D', 'L'}},  // 27
    {{'L', 'D', 'D', 'D', 'D', 'L', 'D', 'L'}},  // 28
    {{'L', 'D', 'L', 'D', 'D', 'L', 'D', 'D'}},  // 29
    {{'L', 'D', 'L', 'D', 'D', 'L', 'D', 'L'}},  // 30
    {{' ', 'L', ' ', 'D', 'D', 'L', 'D', 'D'}},  // 31
    {{' ', 'L', ' ', 'D', 'D', 'D', 'D', 'L'}},  // 32
    {{' ', 'L', ' ', 'D', 'D', 'L', 'D', 'L'}},  // 33
    {{'D', 'D', ' ', 'D', 'L', 'L', 'D', ' '}},  // 34
    {{'L', 'D', ' ', 'D', 'L', 'D', 'D', ' '}},  // 35
    {{'L', 'D', ' ', 'D', 'L', 'L', 'D', ' '}},  // 36
    {{'L', 'D', 'D', 'D', 'D', ' ', 'L', ' '}},  // 37
    {{'D', 'D', 'L', 'D', 'D', ' ', 'L', ' '}},  // 38
    {{'L', 'D', 'L', 'D', 'D', ' ', 'L', ' '}},  // 39
    {{' ', 'D', 'L', 'L', 'D', ' ', 'D', 'D'}},  // 40
    {{' ', 'D', 'D', 'L', 'D', ' ', 'D', 'L'}},  // 41
    {{' ', 'D', 'L', 'L', 'D', ' ', 'D', 'L'}},  // 42
    {{' ', 'L', ' ', 'D', 'L', 'L', 'D', ' '}},  // 43
    {{'L', 'D', ' ', 'D', 'L', ' ', 'L', ' '}},  // 44
    {{' ', 'D', 'L', 'L', 'D', ' ', 'L', ' '}},  // 45
    {{' ', 'L', ' ', 'L', 'D', ' ', 'D', 'L'}},  // 46
}};

namespace {

// These build picture file names: letter(0) is "A", letter(2) is "C", and bmp appends ".bmp".
std::string num(int n) { return std::to_string(n); }
std::string letter(int i) { return std::string(1, static_cast<char>('A' + i)); }
std::string bmp(const std::string& base) { return base + ".bmp"; }

// A 32-bit signed product, wrapping as the figures always have.
template <typename Match>
int firstRule(const FogNeighbours& nb, Match isLight, Match isDark) {
    // Tries rules 1 to kFogEdgeRuleCount in order and returns the number of the first whose
    // non-blank positions all match, or 0 when none does. isLight and isDark are passed in so that
    // black and veil edges share one table.
    for (int n = 1; n <= kFogEdgeRuleCount; ++n) {
        const auto& rule = kFogEdgeRules[static_cast<size_t>(n)];
        bool ok = true;
        // The first failed position ends the check of this rule.
        for (size_t i = 0; i < 8 && ok; ++i) {
            if (rule[i] == 'L') ok = isLight(nb[i]);
            else if (rule[i] == 'D') ok = isDark(nb[i]);
        }
        if (ok) return n;
    }
    return 0;
}

// True when all eight neighbours hold exactly v.
bool allEqual(const FogNeighbours& nb, uint8_t v) {
    return std::all_of(nb.begin(), nb.end(), [v](uint8_t x) { return x == v; });
}

// Adds one and casts the result back to 16 bits, so 65535 plus one becomes 0.
uint16_t plusOne(uint16_t v) { return static_cast<uint16_t>(v + 1); }

}  // namespace

// Reads the eight neighbours' scouting values at offsets kFogSideDx and kFogSideDy, passing the
// tile's own value as the fallback of each lookup.
FogNeighbours FogNeighboursOf(const GameState& st, int x, int y) {
    FogNeighbours nb{};
    const uint8_t own = st.ScoutingLayer.valueAt(x, y);
    for (size_t i = 0; i < 8; ++i) nb[i] = st.ScoutingLayer.valueAt(x + kFogSideDx[i], y + kFogSideDy[i], own);
    return nb;
}

// For black edges, any scouted neighbour (above 0) is light and only unscouted ones (0) are dark.
int BlackEdgeRule(const FogNeighbours& nb) {
    return firstRule(nb, +[](uint8_t v) { return v > 0; }, +[](uint8_t v) { return v == 0; });
}

// For veil edges, light means scouting above 1 and dark means exactly 1; a neighbour with 0
// matches neither and fits only blank positions.
int VeilEdgeRule(const FogNeighbours& nb) {
    return firstRule(nb, +[](uint8_t v) { return v > 1; }, +[](uint8_t v) { return v == 1; });
}

// Maps a strength index to a star picture: 1 gives 1, 2 to 3 give 2, 4 to 7 give 3, 8 to 14 give 4
// and 15 to 50 give 5. Any other index gives 0, meaning no stars.
int StarPicture(int32_t index) {
    if (index == 1) return 1;
    if (index >= 2 && index <= 3) return 2;
    if (index >= 4 && index <= 7) return 3;
    if (index >= 8 && index <= 14) return 4;
    if (index >= 15 && index <= 50) return 5;
    return 0;
}

int LastDrawnArmySlot(const GameState& st) { return LastMapArmySlot(st); }

// Each range maps v to a name built from v - lo, and pick keeps only the first non-empty result.
// Values outside all ranges, such as 5 or 13, give an empty name. For example, 7 falls in 6 to 12
// with offset 1 and gives "wieseB.bmp".
std::string OverlayPictureFile(int v) {
    auto range = [&](int lo, int hi, auto name) -> std::string { return v >= lo && v <= hi ? name(v - lo) : ""; };
    std::string s;
    auto pick = [&](std::string r) {
        if (s.empty()) s = std::move(r);
    };
    pick(range(1, 4, [](int i) { return bmp("meer" + letter(i)); }));
    pick(range(6, 12, [](int i) { return bmp("wiese" + letter(i)); }));
    pick(range(16, 20, [](int i) { return bmp("wald" + letter(i)); }));
    pick(range(26, 28, [](int i) { return bmp("wueste" + letter(i)); }));
    pick(range(29, 29, [](int) { return std::string("palme.bmp"); }));
    pick(range(31, 35, [](int i) { return bmp("huegel" + letter(i)); }));
    pick(range(41, 44, [](int i) { return bmp("gebirge" + letter(i)); }));
    // Here the number comes from the offset: 51 gives "wald1A.bmp" and 58 gives "wald8A.bmp".
    pick(range(51, 58, [](int i) { return bmp("wald" + num(i + 1) + "A"); }));
    pick(range(59, 59, [](int) { return std::string("wald1B.bmp"); }));
    pick(range(60, 60, [](int) { return std::string("wald3B.bmp"); }));
    // Coast blocks start at 121, 126 and so on up to 156. The first four blocks hold four values
    // and the last four only two, so 123 gives "kueste1C.bmp" and 143 gives nothing.
    for (int k = 1; k <= 8; ++k) {
        const int first = 116 + 5 * k;  // 121, 126, ..., 156
        const int count = k <= 4 ? 4 : 2;
        pick(range(first, first + count - 1, [k](int i) { return bmp("kueste" + num(k) + letter(i)); }));
    }
    pick(range(161, 164, [](int i) { return bmp("kueste" + num(16 + i) + "A"); }));
    // The four desert blocks cover 201 to 204, 206 to 209, 211 to 214 and 216 to 219.
    for (int k = 1; k <= 4; ++k)
        pick(range(196 + 5 * k, 199 + 5 * k, [k](int i) { return bmp("wueste" + num(k) + letter(i)); }));
    pick(range(221, 224, [](int i) { return bmp("wueste" + num(5 + i) + "A"); }));
    pick(range(226, 227, [](int i) { return bmp("wueste9" + letter(i)); }));
    pick(range(228, 229, [](int i) { return bmp("wueste10" + letter(i)); }));
    pick(range(231, 235, [](int i) { return bmp("wueste" + num(11 + i) + "A"); }));
    return s;
}

// Only the seven listed overlay values have a picture spanning several tiles; any other value
// gives an empty name.
std::string MultiTilePictureFile(int v) {
    switch (v) {
        case 101: return "gebirge1x2_1.bmp";
        case 102: return "gebirge2x1_1.bmp";
        case 103: return "gebirge3x1_1.bmp";
        case 104: return "gebirge1x4_1.bmp";
        case 105: return "gebirge2x2_1.bmp";
        case 106: return "gebirge4x1_1.bmp";
        case 111: return "huegel2x2_1.bmp";
        default: return "";
    }
}

// Caches the terrain code of each view cell, indexed from 1 in both directions so element 0 of
// each dimension stays unused. The view is clipped to kMaxViewColumns by kMaxViewRows, and cells
// beyond the world read as 0.
void FillViewTerrainCache(const GameState& st, LocalState& view) {
    const int cols = std::min<int>(st.ViewColumns, kMaxViewColumns);
    const int rows = std::min<int>(st.ViewRows, kMaxViewRows);
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r)
            view.ViewTerrainCache[c][r] = st.TerrainCodeLayer.valueAt(st.ViewOriginX + c, st.ViewOriginY + r, 0);
}

// Finds the strip of a capital's tile, on the side of the given heading, that shows only meadow.
// An invalid heading, or a picture smaller than a tile, gives an empty rectangle.
ui::Rect OutsideTown(const ui::Bitmap& town, const ui::Bitmap& ground, int heading) {
    if (heading < kN || heading > kNW || town.width() < kTilePixels || town.height() < kTilePixels ||
        ground.width() < kTilePixels || ground.height() < kTilePixels)
        return {};
    const int dx = kHeadingDx[static_cast<size_t>(heading)], dy = kHeadingDy[static_cast<size_t>(heading)];
    constexpr int kLast = kTilePixels - 1, kMiddle = kTilePixels / 2, kBand = 7;
    // Steps from the edge inward: u across the columns, v across the rows,
    // each 0 at the edge the road comes from (either count for a road
    // straight out of the side, where the other stays within the band).
    auto onStep = [&](int x, int y, int step) {
        // u and v count pixels in from the edge facing the heading. A straight heading tests one
        // coordinate against the step and keeps the other within kBand of the middle. A diagonal
        // heading tests the larger of u and v and keeps the two within kBand of each other.
        const int u = dx > 0 ? kLast - x : x, v = dy > 0 ? kLast - y : y;
        if (dx == 0) return v == step && std::abs(x - kMiddle) <= kBand;
        if (dy == 0) return u == step && std::abs(y - kMiddle) <= kBand;
        return std::max(u, v) == step && std::abs(u - v) <= kBand;
    };
    int clear = 0;  // steps that show only the ground
    // Walks inward from the edge while every pixel on the step matches the meadow picture. It
    // stops at the first step where the town differs, or at the tile's middle.
    for (; clear < kMiddle; ++clear) {
        bool ground_only = true;
        for (int y = 0; y < kTilePixels && ground_only; ++y)
            for (int x = 0; x < kTilePixels && ground_only; ++x)
                if (onStep(x, y, clear) && town.pixel(x, y) != ground.pixel(x, y)) ground_only = false;
        if (!ground_only) break;
    }
    // A pixel of meadow stays between the road's end and the town.
    const int n = std::max(0, clear - 1);
    // Starts from a band 2 * kBand + 1 = 15 pixels wide around the middle on both axes; a nonzero
    // dx or dy replaces that axis with the n pixels next to the matching edge. For dx > 0, dy == 0
    // and clear 10, n is 9, and the strip covers the last 9 columns across those 15 rows.
    int x0 = kMiddle - kBand, x1 = kMiddle + kBand + 1, y0 = kMiddle - kBand, y1 = kMiddle + kBand + 1;
    if (dx > 0) x0 = kTilePixels - n, x1 = kTilePixels;
    if (dx < 0) x0 = 0, x1 = n;
    if (dy > 0) y0 = kTilePixels - n, y1 = kTilePixels;
    if (dy < 0) y0 = 0, y1 = n;
    return {x0, y0, x1 - x0, y1 - y0};
}

// ---- the renderer ------------------------------------------------------------

MapRenderer::MapRenderer(const MapImageLists& lists) : lists_(lists) {
    // Each picture table below is filled here by looking up file names in lists_.
    auto ref = [&](const std::string& file) { return lists_.find(file); };
    // Terrain codes 0 to 300 take their ground picture from the asset manifest; codes with no file
    // name leave their entry as it is.
    for (int code = 0; code <= 300; ++code) {
        const std::string f = art::terrainPictureFile(code);
        if (!f.empty()) ground_[static_cast<size_t>(code)] = ref(f);
    }
    for (int v = 0; v < 256; ++v) {
        overlay_[static_cast<size_t>(v)] = ref(OverlayPictureFile(v));
        multi_[static_cast<size_t>(v)] = ref(MultiTilePictureFile(v));
    }
    smallCapital_ = ref("kleinstadt1.bmp");
    largeCapital_ = ref("milstadt2.bmp");
    // Where the roads that reach a capital show on its tile: between the
    // town and the tile's edge, where the picture shows its meadow.
    const SpriteRef meadow = ref("wiese.bmp");
    const SpriteRef capitals[2] = {smallCapital_, largeCapital_};
    auto picture = [&](SpriteRef r) -> const ui::Bitmap& { return lists_.list(r.list).picture(r.index); };
    // outsideTown_ is filled only when both the capital picture and the meadow picture were found;
    // otherwise its rectangles stay default-constructed.
    for (size_t great = 0; great < 2; ++great)
        if (capitals[great].valid() && meadow.valid())
            for (int h = kN; h <= kNW; ++h)
                outsideTown_[great][static_cast<size_t>(h)] = OutsideTown(picture(capitals[great]), picture(meadow), h);

    // Index 0 of these tables stays empty, so a layer value of 0 draws nothing. The dx and dy
    // pairs shift each picture away from the tile's corner.
    const char* agrar[] = {"", "agrar1", "agrar2", "depot", "depotanlage"};
    for (int i = 1; i <= 4; ++i) agrarian_[static_cast<size_t>(i)] = {ref(bmp(agrar[i])), 0, 0};
    const struct { const char* name; int dx, dy; } forts[] = {
        {"", 0, 0},         {"burg", 25, 0},           {"kastell", 20, 0},        {"kriegshafen", 20, 0},
        {"burgruine", 25, 0}, {"kastellruine", 20, 0}, {"landbaustelle1", 25, 0}, {"landbaustelle2", 20, 0},
        {"landbaustelle3", 20, 0}};
    for (int i = 1; i <= 8; ++i) fortification_[static_cast<size_t>(i)] = {ref(bmp(forts[i].name)), forts[i].dx, forts[i].dy};
    const struct { const char* name; int dx, dy; } towns[] = {
        {"", 0, 0},          {"marktgemeinde", 0, 25},  {"marktstadt", 0, 22},     {"regionalstadt", 0, 20},
        {"handelshafen", 0, 25}, {"landbaustelle4", 0, 25}, {"landbaustelle5", 0, 22}, {"landbaustelle6", 0, 20},
        {"landbaustelle7", 0, 25}};
    for (int i = 1; i <= 8; ++i) settlement_[static_cast<size_t>(i)] = {ref(bmp(towns[i].name)), towns[i].dx, towns[i].dy};
    const struct { const char* name; int dx, dy; } posts[] = {
        {"", 0, 0},
        {"leuchtturm", 25, 25},
        {"aufklaerungsstation", 25, 25},
        {"aufklaerungszentrum", 20, 20},
        {"landbaustelle8", 25, 25},
        {"landbaustelle9", 25, 25},
        {"landbaustelle10", 20, 20}};
    for (int i = 1; i <= 6; ++i) observation_[static_cast<size_t>(i)] = {ref(bmp(posts[i].name)), posts[i].dx, posts[i].dy};
    // Rivers and roads have 16 pictures each, indexed by the layer value.
    for (int v = 1; v <= 16; ++v) {
        river_[static_cast<size_t>(v)] = ref(bmp("fluss" + num(v)));
        road_[static_cast<size_t>(v)] = ref(bmp("strasse" + num(v)));
    }
    // Border stones and army bars are indexed by nation number 1 to 52.
    for (int n = 1; n <= 52; ++n) {
        borderStone_[static_cast<size_t>(n)] = ref(bmp("grenzstein" + num(n)));
        armyBar_[static_cast<size_t>(n)] = ref(bmp("armeebalken" + num(n)));
    }
    buildOption_ = ref("bauoption.bmp");
    // Index 0 holds the full black and veil fields; 1 to kFogEdgeRuleCount hold the edge pictures
    // picked by rule number.
    black_[0] = ref("schwarzfeld.bmp");
    veil_[0] = ref("schleier.bmp");
    for (int n = 1; n <= kFogEdgeRuleCount; ++n) {
        black_[static_cast<size_t>(n)] = ref(bmp("schwarzfeld" + num(n)));
        veil_[static_cast<size_t>(n)] = ref(bmp("schleier" + num(n)));
    }
    // Army icons are indexed by army kind 1 to 16.
    const char* icons[] = {"",          "leichtinf", "schwerinf",       "elitinf",     "leichtreit", "schwerreit",
                           "reitersch", "schuetze",  "elitsch",         "katapult",    "ramme",      "belagerungsturm",
                           "mobpalisade", "galeere", "segler",          "kamelreiter", "gebirgler"};
    for (int k = 1; k <= 16; ++k) armyIcon_[static_cast<size_t>(k)] = ref(bmp(icons[k]));
    // Star pictures 1 to 5, as StarPicture returns them, are named "1-stern.bmp" to "5-stern.bmp".
    for (int n = 1; n <= 5; ++n) stars_[static_cast<size_t>(n)] = ref(num(n) + "-stern.bmp");

    // How many cells right and down a picture drawn at a tile's corner,
    // moved by (dx, dy), reaches.
    auto reach = [&](SpriteRef r, int dx = 0, int dy = 0) {
        // A missing picture counts as reaching one cell. Otherwise the reach is the larger of the
        // shifted width and height in tiles, rounded up, so a picture one and a half tiles wide at
        // dx 0 reaches 2 cells.
        if (!r.valid()) return 1;
        const ui::ImageList& l = lists_.list(r.list);
        return std::max((dx + l.width() + kTilePixels - 1) / kTilePixels,
                        (dy + l.height() + kTilePixels - 1) / kTilePixels);
    };
    // tileReach_ ends as the largest reach of any picture drawn in a tile's pass, while multi-tile
    // pictures keep their own maximum in multiReach_. redrawCell and markDirty scan neighbouring
    // tiles by these distances.
    auto tileReach = [&](int n) { tileReach_ = std::max(tileReach_, n); };
    for (SpriteRef r : ground_) tileReach(reach(r));
    for (SpriteRef r : overlay_) tileReach(reach(r));
    tileReach(reach(smallCapital_));
    tileReach(reach(largeCapital_));
    for (const PlacedSprite& s : agrarian_) tileReach(reach(s.ref, s.dx, s.dy));
    for (const PlacedSprite& s : fortification_) tileReach(reach(s.ref, s.dx, s.dy));
    for (const PlacedSprite& s : settlement_) tileReach(reach(s.ref, s.dx, s.dy));
    for (const PlacedSprite& s : observation_) tileReach(reach(s.ref, s.dx, s.dy));
    for (SpriteRef r : river_) tileReach(reach(r));
    for (SpriteRef r : road_) tileReach(reach(r));
    for (SpriteRef r : borderStone_) tileReach(reach(r, 22, 21));
    tileReach(reach(buildOption_, 20, 20));
    for (SpriteRef r : black_) tileReach(reach(r));
    for (SpriteRef r : veil_) tileReach(reach(r));
    for (SpriteRef r : multi_) multiReach_ = std::max(multiReach_, reach(r));

    // Army icons and stars are captured as run sprites once. A missing picture yields an empty
    // RunSprite, which drawRuns then draws from the list instead.
    auto runs = [&](SpriteRef r) {
        if (!r.valid()) return ui::RunSprite{};
        const ui::ImageList& l = lists_.list(r.list);
        return ui::RunSprite::capture(l.width(), l.height(), [&](ui::Bitmap& b) { lists_.draw(b, 0, 0, r); });
    };
    // Entry 0 is skipped and keeps its default.
    for (size_t k = 1; k < armyIcon_.size(); ++k) armyIconRuns_[k] = runs(armyIcon_[k]);
    for (size_t n = 1; n < stars_.size(); ++n) starRuns_[n] = runs(stars_[n]);
}

// A picture drawn from its runs where it has them, else from its list.
void MapRenderer::drawRuns(ui::Bitmap& canvas, int x, int y, SpriteRef ref, const ui::RunSprite& runs) const {
    if (runs.valid()) runs.draw(canvas, x, y);
    else lists_.draw(canvas, x, y, ref);
}

// The headings from a capital toward the neighbours whose road leads into
// it, one bit each (bit h - 1 for heading h).
uint8_t MapRenderer::roadsIntoCapital(const GameState& st, int x, int y) const {
    // Tests the eight headings and skips neighbours outside the map, so a capital at the world's
    // edge gets no bits for those sides.
    uint8_t bits = 0;
    for (int h = kN; h <= kNW; ++h) {
        const int nx = x + kHeadingDx[h], ny = y + kHeadingDy[h];
        if (!inMap(nx, ny)) continue;
        // back is the heading four steps round, pointing from the neighbour back to the capital: h
        // 1 gives 5, h 5 gives 1 and h 8 gives 4.
        const int back = (h + 3) % 8 + 1;
        // The bit is set when any of the neighbour's three road piece layers joins toward back,
        // and the search stops at the first such layer.
        for (int p = 1; p <= 3; ++p)
            if (pieceJoins(st.RoadPieceLayers[p](nx, ny), back)) {
                bits = static_cast<uint8_t>(bits | 1u << (h - 1));
                break;
            }
    }
    return bits;
}

// The roads that reach a capital lead on up to its town: toward each
// neighbour whose road points at the capital, the straight piece that way,
// drawn only between the town and the tile's edge.
int MapRenderer::drawRoadsIntoCapital(const GameState& st, ui::Bitmap& canvas, int x, int y, int px, int py,
                                      bool great) const {
    // For each set bit, the clip is narrowed to that heading's outsideTown_ strip, intersected
    // with the current clip, before the straight road piece is drawn. The previous clip is
    // restored afterwards so later pictures are not cut.
    const uint8_t bits = roadsIntoCapital(st, x, y);
    int counted = 0;
    for (int h = kN; h <= kNW; ++h) {
        if (!(bits & 1u << (h - 1))) continue;
        const ui::Rect outside = outsideTown_[great ? 1 : 0][static_cast<size_t>(h)];
        const ui::Rect clip = canvas.clip();
        canvas.setClip(ui::Rect{px + outside.x, py + outside.y, outside.w, outside.h}.intersect(clip));
        counted += drawCounted(canvas, px, py, {road_[straightPiece(h)], 0, 0});
        canvas.setClip(clip);
    }
    return counted;
}

// Returns 1 when a picture was drawn and 0 for an invalid reference; these counts feed
// MapDrawCount.
int MapRenderer::drawCounted(ui::Bitmap& canvas, int px, int py, const PlacedSprite& s) const {
    if (!s.ref.valid()) return 0;
    lists_.draw(canvas, px + s.dx, py + s.dy, s.ref);
    return 1;
}

void MapRenderer::RenderMapFrame(const GameState& st, LocalState& view, ui::Bitmap& canvas) {
    // The kept landscape is brought up to date before it is copied, so the frame shows the current
    // view and state.
    updateLandscape(st, canvas.width(), canvas.height());
    canvas.draw(landscape_.pixels, 0, 0);
    // Every tile of the view counts once, and each counts what it draws.
    uint16_t count = static_cast<uint16_t>(landscape_.cols * landscape_.rows);
    for (int r = 1; r <= landscape_.rows; ++r)
        for (int c = 1; c <= landscape_.cols; ++c) count = static_cast<uint16_t>(count + landscape_.tile(c, r).count);
    view.MapDrawCount = count;
    DrawArmies(st, view, canvas);
}

// Redraws the whole landscape in the same pass order that redrawCell uses: multi-tile pictures
// first, then each tile.
void MapRenderer::DrawLandscape(const GameState& st, ui::Bitmap& canvas) const {
    const int ox = st.ViewOriginX, oy = st.ViewOriginY;
    const int cols = std::min<int>(st.ViewColumns, kMaxViewColumns);
    const int rows = std::min<int>(st.ViewRows, kMaxViewRows);
    // Every frame starts from black, so a tile that draws no ground of its
    // own never shows what the last frame left there.
    canvas.fill(ui::kBlack);

    // Landscape pictures spanning several tiles, from up to three tiles
    // left of and above the view so that their visible part shows.
    for (int x = ox - 3; x <= ox + cols; ++x)
        for (int y = oy - 3; y <= oy + rows; ++y) {
            // The loop starts three tiles before the view's first column and row because pictures
            // there may extend into the view; tiles outside the world are skipped.
            if (!inMap(x, y)) continue;
            // The multi-tile table is indexed directly by the overlay layer value.
            const SpriteRef r = multi_[st.OverlayLayer(x, y)];
            if (r.valid()) lists_.draw(canvas, (x - ox - 1) * kTilePixels, (y - oy - 1) * kTilePixels, r);
        }

    // Tiles.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            // Columns and rows count from 1, so tile (1, 1) draws at pixel (0, 0).
            const int px = (c - 1) * kTilePixels, py = (r - 1) * kTilePixels;
            if (!inMap(ox + c, oy + r)) {
                lists_.draw(canvas, px, py, black_[0]);  // beyond the world's edge
                continue;
            }
            DrawMapTile(st, canvas, ox + c, oy + r, px, py);
        }
}

// Draws one tile and returns how many counted pictures it drew. An unscouted tile whose neighbours
// are all unscouted draws only the black field and returns 0.
int MapRenderer::DrawMapTile(const GameState& st, ui::Bitmap& canvas, int x, int y, int px, int py) const {
    const FogNeighbours nb = FogNeighboursOf(st, x, y);
    const uint8_t scouting = st.ScoutingLayer(x, y);
    if (scouting == 0 && allEqual(nb, 0)) {
        lists_.draw(canvas, px, py, black_[0]);
        return 0;
    }

    int counted = 0;
    const int code = st.TerrainCodeLayer(x, y);
    // Codes 201 and above are capitals. The large picture needs a region in 1 to 100 with at least
    // 1000000 inhabitants, so 999999 inhabitants or an invalid region gives the small one. After
    // the capital picture, only the road stubs are added.
    if (code >= 201) {
        const int region = st.RegionLayer(x, y);
        const int32_t people = region >= 1 && region <= 100 ? st.RegionInhabitants[region] : 0;
        const bool great = people >= 1000000;
        lists_.draw(canvas, px, py, great ? largeCapital_ : smallCapital_);
        counted += drawRoadsIntoCapital(st, canvas, x, y, px, py, great);
    } else {
        const int overlay = st.OverlayLayer(x, y);
        // Overlay 0 shows the terrain code's ground picture; any other overlay replaces it.
        if (overlay == 0) lists_.draw(canvas, px, py, ground_[static_cast<size_t>(code)]);
        else lists_.draw(canvas, px, py, overlay_[static_cast<size_t>(overlay)]);

        // at keeps the table's offsets, while plain draws at the tile's corner. A value of 0 or
        // one beyond the table gives an empty sprite, which drawCounted skips with a count of 0.
        auto at = [](const auto& table, int v) {
            return v >= 1 && static_cast<size_t>(v) < table.size() ? table[static_cast<size_t>(v)] : PlacedSprite{};
        };
        auto plain = [](const auto& table, int v) {
            return PlacedSprite{v >= 1 && static_cast<size_t>(v) < table.size() ? table[static_cast<size_t>(v)]
                                                                                 : SpriteRef{},
                                0, 0};
        };
        counted += drawCounted(canvas, px, py, at(agrarian_, st.AgrarianDepotLayer(x, y)));
        counted += drawCounted(canvas, px, py, at(fortification_, st.FortificationLayer(x, y)));
        counted += drawCounted(canvas, px, py, at(settlement_, st.SettlementLayer(x, y)));
        counted += drawCounted(canvas, px, py, at(observation_, st.ObservationPostLayer(x, y)));
        counted += drawCounted(canvas, px, py, plain(river_, st.RiverLayer(x, y)));
        // All three road piece layers are drawn, and each adds one when it has a picture.
        for (int p = 1; p <= 3; ++p) counted += drawCounted(canvas, px, py, plain(road_, st.RoadPieceLayers[p](x, y)));
        const int owner = st.OwnerLayer(x, y);
        // A border stone needs both a border mark and an owner in 1 to 52; it sits 22 pixels right
        // of and 21 below the corner.
        if (st.BorderLayer(x, y) != 0 && owner >= 1 && owner <= 52)
            counted += drawCounted(canvas, px, py, {borderStone_[static_cast<size_t>(owner)], 22, 21});
        if (st.BuildOptionLayer(x, y) != 0) counted += drawCounted(canvas, px, py, {buildOption_, 20, 20});
    }

    // Unscouted tiles (0) and veiled tiles (1) each count one more and may get a fog picture,
    // while scouting 2 or more adds no fog. A veiled tile among only veiled neighbours gets the
    // full veil; otherwise it gets the first matching veil edge.
    if (scouting == 0) {
        ++counted;
        if (int n = BlackEdgeRule(nb)) lists_.draw(canvas, px, py, black_[static_cast<size_t>(n)]);
    } else if (scouting == 1) {
        ++counted;
        if (allEqual(nb, 1)) lists_.draw(canvas, px, py, veil_[0]);
        else if (int n = VeilEdgeRule(nb)) lists_.draw(canvas, px, py, veil_[static_cast<size_t>(n)]);
    }
    return counted;
}

// ---- the kept landscape ------------------------------------------------------

namespace map_renderer_cache {
// kUnknown marks records not yet compared. inputsOf sets one of the other three kinds on every
// path, so such a record differs on the first comparison.
enum : uint8_t { kUnknown, kAroundView, kBeyondWorld, kTile };
}  // namespace map_renderer_cache

// Collects just the values DrawMapTile reads for this tile, so equal inputs mean an identical
// drawing. Fields a path does not read keep their defaults and so cause no false change.
MapRenderer::TileInputs MapRenderer::inputsOf(const GameState& st, int c, int r) const {
    using namespace map_renderer_cache;
    const int x = landscape_.originX + c, y = landscape_.originY + r;
    TileInputs in;
    // Tiles in the three-tile margin above and to the left record only their multi-tile overlay,
    // the only picture of theirs that can reach into the view.
    const bool inView = c >= 1 && r >= 1;  // callers stay within the columns and rows of the view
    const bool inWorld = inMap(x, y);
    if (inWorld) {
        const uint8_t overlay = st.OverlayLayer(x, y);
        if (multi_[overlay].valid()) in.multi = overlay;
    }
    if (!inView) {
        in.kind = kAroundView;
        return in;
    }
    if (!inWorld) {
        in.kind = kBeyondWorld;
        return in;
    }
    in.kind = kTile;
    in.scouting = st.ScoutingLayer(x, y);
    in.fog = FogNeighboursOf(st, x, y);
    // A black field records only its scouting and fog values.
    if (in.scouting == 0 && allEqual(in.fog, 0)) return in;  // the black field alone
    in.code = st.TerrainCodeLayer(x, y);
    // Capitals record only their size and road bits, since DrawMapTile reads no other layer for
    // them.
    if (in.code >= 201) {
        const int region = st.RegionLayer(x, y);
        in.greatCapital = region >= 1 && region <= 100 && st.RegionInhabitants[region] >= 1000000;
        in.roadsIntoCapital = roadsIntoCapital(st, x, y);
        return in;
    }
    in.overlay = st.OverlayLayer(x, y);
    in.agrarian = st.AgrarianDepotLayer(x, y);
    in.fortification = st.FortificationLayer(x, y);
    in.settlement = st.SettlementLayer(x, y);
    in.observation = st.ObservationPostLayer(x, y);
    in.river = st.RiverLayer(x, y);
    for (size_t p = 0; p < 3; ++p) in.roads[p] = st.RoadPieceLayers[static_cast<int>(p) + 1](x, y);
    in.border = st.BorderLayer(x, y);
    // The owner is recorded only together with a border, since without one DrawMapTile never draws
    // the stone.
    if (in.border != 0) in.owner = st.OwnerLayer(x, y);
    in.buildOption = st.BuildOptionLayer(x, y);
    return in;
}

// A changed tile draws anew every cell its pictures may reach.
void MapRenderer::markDirty(int c, int r) {
    // Marks cells c to c + reach - 1 and r to r + reach - 1, clipped to the cell grid. With reach
    // 2, tile (0, 3) marks only cells (1, 3) and (1, 4), and tile (-1, 3) marks nothing.
    Landscape& l = landscape_;
    const int reach = std::max(tileReach_, multiReach_);
    for (int rr = std::max(1, r); rr <= std::min(l.cellRows, r + reach - 1); ++rr)
        for (int cc = std::max(1, c); cc <= std::min(l.cellCols, c + reach - 1); ++cc)
            l.dirty[static_cast<size_t>((rr - 1) * l.cellCols + cc - 1)] = 1;
}

// The view moved by (dx, dy) tiles: the kept picture moves the other way,
// and so do the tiles' inputs. Cells whose pixels were not all kept, and
// those a tile that left or entered the range may reach, are drawn anew.
void MapRenderer::scrollLandscape(int dx, int dy) {
    Landscape& l = landscape_;
    ui::Bitmap& p = l.pixels;
    const int w = p.width(), h = p.height();
    // Converts the tile shift to pixels. With dx 1, each row's pixels from x kTilePixels onward
    // move to x 0, and n is the width that survives.
    const int sx = dx * kTilePixels, sy = dy * kTilePixels;
    const int x0 = std::max(0, -sx), n = w - std::abs(sx);
    auto moveRow = [&](int y) {
        const int from = y + sy;
        if (from >= 0 && from < h && n > 0)
            std::memmove(p.row(y) + x0, p.row(from) + x0 + sx, sizeof(ui::Color) * static_cast<size_t>(n));
    };
    // Rows are copied top-down when the source lies below and bottom-up otherwise, so no source
    // row is overwritten before it is read; memmove handles the overlap within a row.
    if (sy > 0)
        for (int y = 0; y < h; ++y) moveRow(y);
    else
        for (int y = h - 1; y >= 0; --y) moveRow(y);

    // A cell keeps its pixels only when they came from a whole cell.
    const int wholeCols = w / kTilePixels, wholeRows = h / kTilePixels;
    // Cell (c, r) now holds what was cell (c + dx, r + dy). It stays clean only if that source was
    // a whole cell inside the picture, so partial edge cells and cells with no source become
    // dirty.
    for (int r = 1; r <= l.cellRows; ++r)
        for (int c = 1; c <= l.cellCols; ++c) {
            const int fc = c + dx, fr = r + dy;
            if (fc < 1 || fr < 1 || fc > wholeCols || fr > wholeRows)
                l.dirty[static_cast<size_t>((r - 1) * l.cellCols + c - 1)] = 1;
        }

    // Tile records move to (c - dx, r - dy) in the grid with its three-tile margin. Records that
    // leave the range mark the cells they reached. Newly entered positions stay kUnknown, so
    // updateLandscape recomputes and redraws them.
    std::vector<TileRecord> moved(l.tiles.size());  // kUnknown until filled
    for (int r = -3; r <= l.rows; ++r)
        for (int c = -3; c <= l.cols; ++c) {
            const int nc = c - dx, nr = r - dy;
            if (nc < -3 || nr < -3 || nc > l.cols || nr > l.rows) markDirty(nc, nr);  // left the range
            else moved[static_cast<size_t>((nr + 3) * (l.cols + 4) + nc + 3)] = l.tile(c, r);
        }
    l.tiles.swap(moved);
    // The origin follows the view so that inputsOf reads the right world tiles.
    l.originX += dx;
    l.originY += dy;
}

void MapRenderer::updateLandscape(const GameState& st, int width, int height) {
    Landscape& l = landscape_;
    const int cols = std::min<int>(st.ViewColumns, kMaxViewColumns);
    const int rows = std::min<int>(st.ViewRows, kMaxViewRows);
    const int dx = st.ViewOriginX - l.originX, dy = st.ViewOriginY - l.originY;
    // A new picture size, a new view size or a jump farther than the view's width or height
    // discards everything; smaller moves reuse what can be kept.
    if (l.pixels.width() != width || l.pixels.height() != height || l.cols != cols || l.rows != rows ||
        std::abs(dx) > cols || std::abs(dy) > rows) {
        // Nothing kept fits: every tile is unknown and every cell dirty.
        l.pixels.resize(width, height);
        l.cols = std::max(0, cols);
        l.rows = std::max(0, rows);
        l.originX = st.ViewOriginX;
        l.originY = st.ViewOriginY;
        // The grid covers -3 to cols by -3 to rows, so a 16 by 11 view keeps 20 * 15 = 300
        // records.
        l.tiles.assign(static_cast<size_t>((l.cols + 4) * (l.rows + 4)), TileRecord{});
        // Cell counts are rounded up, so a partial column or row at the picture's edge also gets a
        // cell.
        l.cellCols = (width + kTilePixels - 1) / kTilePixels;
        l.cellRows = (height + kTilePixels - 1) / kTilePixels;
        l.dirty.assign(static_cast<size_t>(l.cellCols * l.cellRows), 1);
    } else if (dx != 0 || dy != 0) {
        scrollLandscape(dx, dy);
    }

    // Compare every tile's inputs with those it drew with; a tile that
    // changed counts anew and marks the cells it reaches.
    for (int c = -3; c <= l.cols; ++c)
        for (int r = -3; r <= l.rows; ++r) {
            TileRecord& t = l.tile(c, r);
            // Any difference in inputs marks the tile for redrawing, including a change in a
            // margin tile's multi-tile value alone.
            const TileInputs in = inputsOf(st, c, r);
            if (in == t.in) continue;
            t.in = in;
            t.count = 0;
            // A view tile's count comes from a DrawMapTile call on nowhere_ at (0, 0); margin and
            // beyond-world records count 0.
            if (in.kind == map_renderer_cache::kTile)
                t.count = static_cast<uint16_t>(DrawMapTile(st, nowhere_, l.originX + c, l.originY + r, 0, 0));
            markDirty(c, r);
        }

    size_t dirty = 0;
    for (uint8_t d : l.dirty) dirty += d;
    if (dirty == 0) return;
    // When more than half the cells are dirty, for instance 101 of 200, the whole view is redrawn
    // in one pass instead of cell by cell.
    if (dirty * 2 > l.dirty.size()) {
        // Most of the view changed: one pass over it all is cheaper.
        DrawLandscape(st, l.pixels);
    } else {
        for (int r = 1; r <= l.cellRows; ++r)
            for (int c = 1; c <= l.cellCols; ++c)
                if (l.dirty[static_cast<size_t>((r - 1) * l.cellCols + c - 1)]) redrawCell(st, c, r);
    }
    // The flags are cleared only after drawing, so each marked cell has been painted again.
    std::fill(l.dirty.begin(), l.dirty.end(), uint8_t{0});
}

// One cell of the kept picture drawn anew: the landscape passes limited to
// it, each with only the tiles whose pictures may reach it, in the passes'
// own order.
void MapRenderer::redrawCell(const GameState& st, int cell, int row) {
    Landscape& l = landscape_;
    ui::Bitmap& p = l.pixels;
    const int ox = l.originX, oy = l.originY;
    // The cell's pixel rectangle: all drawing below is clipped to it and starts from black.
    const ui::Rect area{(cell - 1) * kTilePixels, (row - 1) * kTilePixels, kTilePixels, kTilePixels};
    p.setClip(area);
    p.fill(ui::kBlack);
    // Pictures extend only right and down from their tile. So only tiles within multiReach_ - 1 to
    // the left and above (multi-tile pictures, margin included) or within tileReach_ - 1 (tile
    // pictures) can reach this cell.
    for (int c = std::max(-3, cell - multiReach_ + 1); c <= std::min(l.cols, cell); ++c)
        for (int r = std::max(-3, row - multiReach_ + 1); r <= std::min(l.rows, row); ++r) {
            if (!l.tile(c, r).in.multi) continue;
            lists_.draw(p, (c - 1) * kTilePixels, (r - 1) * kTilePixels, multi_[l.tile(c, r).in.multi]);
        }
    for (int r = std::max(1, row - tileReach_ + 1); r <= std::min(l.rows, row); ++r)
        for (int c = std::max(1, cell - tileReach_ + 1); c <= std::min(l.cols, cell); ++c) {
            const int px = (c - 1) * kTilePixels, py = (r - 1) * kTilePixels;
            if (!inMap(ox + c, oy + r)) lists_.draw(p, px, py, black_[0]);
            else DrawMapTile(st, p, ox + c, oy + r, px, py);
        }
    // Restores the full clip for the next cell and for later drawing.
    p.resetClip();
}

void MapRenderer::DrawArmies(const GameState& st, LocalState& view, ui::Bitmap& canvas) const {
    // Army slots 1 to LastMapArmySlot are drawn over the landscape, and slots with ArmySeenCount 0
    // are skipped.
    const int last = LastDrawnArmySlot(st);
    // The local player's nation number comes after the computer nations.
    const int ownNation = kComputerNationCount + st.LocalPlayer;
    for (int a = 1; a <= last; ++a) {
        if (st.ArmySeenCount[a] == 0) continue;
        // Each seen army counts one, even if its kind has no icon.
        view.MapDrawCount = plusOne(view.MapDrawCount);
        const auto [px, py] = ArmyIconPosition(st, a);
        const int kind = st.ArmyKind[a];
        if (kind >= 1 && kind <= 16)
            drawRuns(canvas, px, py, armyIcon_[static_cast<size_t>(kind)], armyIconRuns_[static_cast<size_t>(kind)]);

        const int owner = st.ArmyOwner[a];
        // Armies whose owner is outside 1 to 52 get only their icon.
        if (owner < 1 || owner > 52) continue;
        // The icon's place is captured by value: clang 14 cannot capture a
        // structured binding.
        auto drawStars = [&, x = px, y = py](int32_t index) {
            // Stars are drawn 30 pixels right of the icon, and StarPicture 0 draws nothing.
            if (int s = StarPicture(index))
                drawRuns(canvas, x + 30, y, stars_[static_cast<size_t>(s)], starRuns_[static_cast<size_t>(s)]);
        };
        // Own armies get their nation's bar 40 pixels below the icon, plus stars from the kept
        // ArmyStrengthIndex when InformerLevel is above 0; each of these adds one count.
        if (owner == ownNation) {
            view.MapDrawCount = plusOne(view.MapDrawCount);
            lists_.draw(canvas, px, py + 40, armyBar_[static_cast<size_t>(owner)]);
            if (st.InformerLevel > 0) {
                view.MapDrawCount = plusOne(view.MapDrawCount);
                // The kept figure: player 1's own (KeepArmyStrength), the
                // one the host sent with the army list on the others.
                drawStars(st.ArmyStrengthIndex[a]);
            }
        } else if (st.EspionageLevel[owner] > 0) {
            // Other armies show more only with espionage on their owner. Level 1 adds a bar, drawn
            // only for computer nations, and a level above 1 adds stars from StrengthIndex,
            // computed at drawing time.
            view.MapDrawCount = plusOne(view.MapDrawCount);
            if (owner <= kComputerNationCount) lists_.draw(canvas, px, py + 40, armyBar_[static_cast<size_t>(owner)]);
            if (st.EspionageLevel[owner] > 1) {
                view.MapDrawCount = plusOne(view.MapDrawCount);
                drawStars(StrengthIndex(st, a));
            }
        }
    }
}

}  // namespace kalvor
