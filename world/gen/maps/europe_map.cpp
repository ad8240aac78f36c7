// The fixed map "Europe and Orient": the outline from the compiled-in
// outline file, rough coasts, the landscape painted by randomised painters
// over fixed rectangles, a few spreads and the hundred capitals at their
// historic places. Every game on it has the same coasts and capitals but
// its own woods, hills and meadows.
#include <array>

#include "core/embedded.h"
#include "core/sim.h"
#include "world/gen/maps/map_gen.h"

namespace kalvor::maps {

namespace {

using P = Painter;

// The rectangles are painted in table order, and PaintTile resets each land tile to its painter's
// base. So where two rectangles overlap the later one decides, except that ScatterMountains only
// turns land into mountain half the time. A true flag runs the hill spread on each tile right
// after its painter.
constexpr std::array<PainterRect, 45> kPainterRects = {{
    {P::Hills, 1, 40, 12, 44, false},
    {P::MeadowWoods, 7, 50, 45, 80, false},
    {P::Hills, 1, 7, 45, 80, false},
    {P::Mountains, 70, 90, 1, 20, false},
    {P::ForestGlades, 80, 123, 20, 48, false},
    {P::ForestA, 91, 124, 1, 19, false},
    {P::ForestA, 5, 50, 82, 140, false},
    {P::ForestB, 5, 40, 141, 183, false},
    {P::ForestB, 41, 50, 141, 165, false},
    {P::ForestB, 51, 90, 135, 165, false},
    {P::Mountains, 41, 66, 166, 175, false},
    {P::Mountains, 51, 90, 125, 134, false},
    {P::ForestB, 51, 90, 49, 124, false},
    {P::ForestB, 91, 105, 49, 134, false},
    {P::Mountains, 106, 115, 101, 130, false},
    {P::Mountains, 115, 134, 101, 110, false},
    {P::ForestGlades, 116, 145, 111, 130, false},
    {P::ForestB, 126, 160, 131, 175, false},
    {P::ForestC, 106, 240, 50, 100, false},
    {P::ForestC, 132, 200, 1, 49, false},
    {P::ForestD, 200, 330, 1, 49, false},
    {P::ForestC, 241, 330, 50, 75, false},
    {P::Steppe, 241, 330, 75, 125, false},
    {P::Mountains, 272, 330, 126, 165, false},
    {P::ForestC, 135, 240, 101, 110, false},
    {P::ForestC, 146, 240, 110, 134, false},
    {P::HillsMixed, 160, 287, 135, 192, false},
    {P::DesertEdge, 288, 330, 166, 230, true},
    {P::HillsMixed, 281, 287, 193, 215, false},
    {P::Desert, 288, 330, 191, 230, false},
    {P::Desert, 271, 287, 216, 230, false},
    {P::DesertEdge, 261, 270, 218, 230, false},
    {P::HillsMixed, 127, 260, 199, 222, false},
    {P::HillsMixed, 37, 155, 176, 198, false},
    {P::HillsMixed, 16, 36, 184, 214, false},
    {P::Desert, 11, 224, 223, 230, false},
    {P::Desert, 11, 126, 215, 223, true},
    {P::Desert, 225, 260, 223, 230, false},
    {P::Desert, 37, 126, 199, 214, true},
    {P::ScatterMountains, 111, 125, 105, 108, false},
    {P::ScatterMountains, 109, 111, 109, 127, false},
    {P::ScatterMountains, 51, 54, 129, 131, false},
    {P::ScatterMountains, 285, 295, 130, 133, false},
    {P::ScatterMountains, 296, 306, 134, 137, false},
    {P::ScatterMountains, 307, 317, 138, 141, false},
}};

// Entry r is region r's capital tile. DrawEuropeMap's loop starts at 1, so entry 0 is never
// placed.
constexpr std::array<Tile, 101> kCapitals = {{
    {0, 0},     {15, 59},   {32, 33},   {33, 48},   {35, 65},   {27, 57},   {32, 77},   {31, 94},   {64, 98},
    {67, 117},  {55, 126},  {88, 127},  {110, 130}, {90, 112},  {85, 98},   {25, 132},  {8, 145},   {29, 169},
    {39, 151},  {83, 156},  {75, 152},  {128, 159}, {148, 171}, {151, 164}, {155, 150}, {138, 145}, {148, 139},
    {137, 135}, {134, 114}, {121, 116}, {149, 112}, {120, 93},  {96, 98},   {100, 77},  {113, 76},  {100, 65},
    {83, 77},   {79, 55},   {70, 66},   {66, 76},   {90, 50},   {98, 39},   {90, 8},    {97, 13},   {114, 14},
    {106, 29},  {142, 4},   {170, 125}, {160, 115}, {190, 135}, {220, 110}, {220, 133}, {160, 90},  {101, 55},
    {116, 63},  {114, 51},  {130, 51},  {140, 60},  {126, 77},  {145, 80},  {185, 100}, {145, 45},  {141, 26},
    {175, 65},  {185, 35},  {210, 75},  {225, 35},  {260, 40},  {270, 90},  {311, 99},  {166, 135}, {176, 150},
    {197, 163}, {195, 174}, {205, 177}, {218, 187}, {266, 190}, {204, 156}, {215, 145}, {251, 180}, {259, 160},
    {234, 146}, {280, 146}, {326, 171}, {328, 204}, {302, 179}, {320, 190}, {319, 229}, {286, 229}, {327, 146},
    {290, 200}, {259, 221}, {265, 228}, {231, 226}, {191, 222}, {146, 221}, {115, 226}, {129, 178}, {108, 176},
    {74, 176},  {29, 193},
}};

constexpr std::array<RiverSearch, 18> kRiverSearches = {{
    {19, 238, 245, 115, 115}, {14, 71, 78, 60, 60},     {13, 62, 69, 68, 68},     {17, 262, 262, 216, 223},
    {18, 268, 268, 216, 223}, {15, 96, 103, 51, 51},    {20, 42, 49, 74, 74},     {7, 47, 54, 103, 103},
    {8, 4, 10, 153, 153},     {21, 127, 134, 117, 117}, {22, 74, 81, 146, 146},   {16, 39, 39, 182, 189},
    {1, 323, 323, 220, 227},  {9, 133, 140, 43, 43},    {2, 319, 319, 109, 116},  {3, 248, 248, 108, 115},
    {4, 275, 275, 111, 118},  {9, 143, 150, 22, 22},
}};

// One entry of a painter: with chance 1/chance (or 2 in 3 when twoInThree)
// the tile becomes `code`, then it takes `code` from its W and from its N
// neighbour with chance 1/spread each.
struct PaintEntry {
    // The terrain code this entry can give the tile.
    uint16_t code;
    // The denominator of the direct draw, so 8 means 1 in 8. It is not read when twoInThree is
    // set.
    int chance;
    bool twoInThree;
    // The denominator of each neighbour copy, so 3 means 1 in 3 from W and again 1 in 3 from N.
    int spread;
};
struct PainterDef {
    // The code every land tile under this painter is first reset to.
    uint16_t base;
    std::array<PaintEntry, 3> entries;
    // How many of the three entries are used. The entries run in order, so a later hit overwrites
    // an earlier one.
    int count;
};

// For Hills, the tile becomes 7, turns to 3 with 1 in 8, then takes 3 from its W and from its N
// neighbour with 1 in 3 each. SpreadHills and ScatterMountains fall to the default with count 0,
// but PaintTile handles them before this is reached.
constexpr PainterDef painterDef(Painter p) {
    switch (p) {
        case P::Hills: return {7, {{{3, 8, false, 3}}}, 1};
        case P::MeadowWoods: return {3, {{{2, 7, false, 2}, {7, 40, false, 3}}}, 2};
        case P::Mountains: return {4, {{{7, 3, true, 2}, {2, 4, false, 4}, {3, 35, false, 5}}}, 3};
        case P::ForestGlades: return {2, {{{3, 12, false, 3}}}, 1};
        case P::ForestA: return {2, {{{7, 12, false, 3}, {3, 25, false, 3}}}, 2};
        case P::ForestB: return {2, {{{7, 30, false, 3}, {3, 15, false, 4}}}, 2};
        case P::ForestC: return {2, {{{7, 40, false, 4}, {3, 45, false, 4}}}, 2};
        case P::ForestD: return {2, {{{7, 40, false, 4}, {3, 100, false, 5}}}, 2};
        case P::HillsMixed: return {7, {{{3, 8, false, 2}, {2, 15, false, 2}, {5, 35, false, 5}}}, 3};
        case P::Steppe: return {3, {{{2, 20, false, 3}, {5, 25, false, 3}, {7, 50, false, 5}}}, 3};
        case P::DesertEdge: return {3, {{{5, 10, false, 2}}}, 1};
        case P::Desert: return {5, {{{3, 80, false, 4}}}, 1};
        default: return {0, {}, 0};
    }
}

// A writable cell with no range check, so callers must keep x and y on the map.
uint16_t& at(MapLayers& m, int x, int y) { return m.TerrainCodeLayer.v[Layer<uint16_t>::index(x, y)]; }
// Reads through valueAt with kSea as its fallback, which the painters use for the W and N
// neighbours at x - 1 and y - 1.
uint16_t terrainAt(const MapLayers& m, int x, int y) { return m.TerrainCodeLayer.valueAt(x, y, terrain::kSea); }

void spreadHills(Sim& sim, MapLayers& m, int x, int y) {
    uint16_t& t = at(m, x, y);
    // The W tile was already visited in the same scan, so hills can run eastward in a chain with 1
    // in 2 per step: two tiles on the chance is 1 in 4.
    if (terrainAt(m, x - 1, y) == terrain::kHill && sim.Random(2) == 1) t = terrain::kHill;
    if (terrainAt(m, x, y - 1) == terrain::kHill && sim.Random(2) == 1) t = terrain::kHill;
}

// The roughened coast: land without landscape may push meadow into the
// sea, and sea may eat into such land.
void roughenCoasts(Sim& sim, MapLayers& m) {
    // Only the four straight sides are used. The scan keeps to rows and columns from 2 to one less
    // than the map's, so every side stays on the map.
    static constexpr std::array<Heading, 4> kSides = {kW, kN, kE, kS};
    for (int y = 2; y <= kMapRows - 1; ++y)
        for (int x = 2; x <= kMapColumns - 1; ++x) {
            // kNone is outline land not yet painted, and each of its sea sides turns to meadow
            // with 1 in 4.
            if (at(m, x, y) == terrain::kNone)
                for (Heading h : kSides) {
                    uint16_t& n = at(m, x + kHeadingDx[h], y + kHeadingDy[h]);
                    if (n == terrain::kSea && sim.Random(4) == 1) n = terrain::kMeadow;
                }
            // Sea eats each unpainted land side with 1 in 4. Meadow made above is no longer kNone,
            // so it is spared.
            if (at(m, x, y) == terrain::kSea)
                for (Heading h : kSides) {
                    uint16_t& n = at(m, x + kHeadingDx[h], y + kHeadingDy[h]);
                    // A tile turned to sea here is visited later when it lies E or S, so the sea
                    // can keep eating in those directions.
                    if (n == terrain::kNone && sim.Random(4) == 1) n = terrain::kSea;
                }
        }
}

// A not-sea tile of the rectangle takes `code` from its W neighbour, then
// from its N neighbour, with chance `hits` in 4 each.
void spreadInto(Sim& sim, MapLayers& m, int x0, int x1, int y0, int y1, uint16_t code, int hits) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            uint16_t& t = at(m, x, y);
            // Sea tiles never take the code.
            if (t == terrain::kSea) continue;
            // Random(4) < hits passes hits of its four values, so hits 3 gives 3 in 4 and hits 2
            // gives 1 in 2. The W tile is already updated, so a code can run along a row.
            if (terrainAt(m, x - 1, y) == code && sim.Random(4) < hits) t = code;
            if (terrainAt(m, x, y - 1) == code && sim.Random(4) < hits) t = code;
        }
}

}  // namespace

std::span<const PainterRect> europePainterRects() { return kPainterRects; }
const std::array<Tile, 101>& europeCapitals() { return kCapitals; }
std::span<const RiverSearch> europeRiverSearches() { return kRiverSearches; }

bool DrawEuropeOutline(MapLayers& m) {
    // The layer starts as unpainted land, and every cell in the map's rows and columns is then set
    // to kNone or kSea.
    m.TerrainCodeLayer.fill(terrain::kNone);
    const std::string_view text = embeddedFile("europe_outline.txt");
    // An empty file marks the outline incomplete from the start.
    bool whole = !text.empty();
    std::size_t pos = 0;
    for (int y = 1; y <= kMapRows; ++y) {
        std::size_t end = text.find('\n', pos);
        // The last row may have no newline.
        if (end == std::string_view::npos) end = text.size();
        // Past the end of the text a row reads as empty, so it becomes all sea.
        std::string_view line = pos < text.size() ? text.substr(pos, end - pos) : std::string_view{};
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Steps past the newline. After the last row, pos exceeds the text size, so every later
        // row is empty.
        pos = end + 1;
        // A row counts as whole only at exactly kMapColumns characters once a trailing CR is
        // dropped. A row one character short clears the flag, and its last column becomes sea.
        if (line.size() != static_cast<std::size_t>(kMapColumns)) whole = false;
        // Only '#' is land; a missing or damaged row stays sea.
        for (int x = 1; x <= kMapColumns; ++x) {
            const bool land = static_cast<std::size_t>(x) <= line.size() && line[static_cast<std::size_t>(x - 1)] == '#';
            at(m, x, y) = land ? terrain::kNone : terrain::kSea;
        }
    }
    return whole;
}

void PaintTile(Sim& sim, Painter painter, int x, int y) {
    MapLayers& m = sim.st();
    uint16_t& t = at(m, x, y);
    // These two painters apply their own rules before the sea check and never reset the tile to a
    // base.
    if (painter == P::SpreadHills) {
        spreadHills(sim, m, x, y);
        return;
    }
    if (painter == P::ScatterMountains) {
        if (t != terrain::kSea && sim.Random(2) == 1) t = terrain::kMountain;
        return;
    }
    // Sea keeps its code under every table painter.
    if (t == terrain::kSea) return;
    const PainterDef def = painterDef(painter);
    t = def.base;
    for (int i = 0; i < def.count; ++i) {
        const PaintEntry& e = def.entries[static_cast<std::size_t>(i)];
        // With twoInThree the hit takes Random(3) < 2; otherwise it needs Random(chance) == 1.
        if (e.twoInThree ? sim.Random(3) < 2 : sim.Random(e.chance) == 1) t = e.code;
        // The neighbour copies run even when the direct draw missed, each with 1 in spread.
        if (terrainAt(m, x - 1, y) == e.code && sim.Random(e.spread) == 1) t = e.code;
        if (terrainAt(m, x, y - 1) == e.code && sim.Random(e.spread) == 1) t = e.code;
    }
}

void DrawEuropeMap(Sim& sim) {
    MapLayers& m = sim.st();
    // A damaged outline still yields a map, with sea where rows are short or missing.
    DrawEuropeOutline(m);
    // Coasts are roughened before painting, so meadow pushed into the sea is repainted by any
    // rectangle that covers it.
    roughenCoasts(sim, m);

    for (const PainterRect& r : europePainterRects())
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) {
                PaintTile(sim, r.painter, x, y);
                if (r.thenSpreadHills) PaintTile(sim, P::SpreadHills, x, y);
            }

    // Three spreads run after all the rectangles: meadow with 3 in 4, and forest with 2 in 4, each
    // over its own rectangle.
    spreadInto(sim, m, 155, 170, 90, 105, terrain::kMeadow, 3);
    spreadInto(sim, m, 240, 250, 75, 110, terrain::kForest, 2);
    spreadInto(sim, m, 241, 330, 75, 85, terrain::kForest, 2);
    // One fixed tile is set to meadow, whatever was painted there.
    at(m, 211, 193) = terrain::kMeadow;

    // Capitals come last, so no painter or spread overwrites them. Region r's tile gets
    // kCapitalBase + r, so region 1 is marked at (15, 59).
    for (int r = 1; r <= 100; ++r) at(m, kCapitals[r].x, kCapitals[r].y) = static_cast<uint16_t>(terrain::kCapitalBase + r);
}

}  // namespace kalvor::maps
