// The map half of a new world, pass by pass. world/gen/map_passes.h holds
// the entry points the generator calls in its fixed order; this header opens
// the single passes and their constant tables to the tests and benchmarks.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "state/map_layers.h"

namespace kalvor {
class Sim;
struct GameState;
}  // namespace kalvor

namespace kalvor::maps {

// ---- Map area -----------------------------------------------------------

// The columns 1..width and rows 1..height a map uses. Only the random map
// may be smaller than the grid; the fixed and the centre map always fill
// it, whatever the size settings say.
struct MapArea {
    int width = kMapColumns;
    int height = kMapRows;
    constexpr bool contains(int x, int y) const { return x >= 1 && x <= width && y >= 1 && y <= height; }
};
MapArea mapArea(const GameState& st);
// The sea share of a random map, held inside the settings window's 5..70.
int seaPercent(const GameState& st);

// Lowland: the terrain a river can enter.
constexpr bool isLowland(int code) {
    return code == terrain::kForest || code == terrain::kMeadow || code == terrain::kDesert ||
           (code >= terrain::kForestEdgeFirst && code <= terrain::kDesertEdgeLast) || terrain::isCapital(code);
}

// Calls f(x, y) for every tile of the square x0..x1, y0..y1 that lies on the
// grid; a pattern stamped at the map's edge loses its outside part.
template <typename F>
void forEachOnGrid(int x0, int y0, int x1, int y1, F&& f) {
    if (x0 < 1) x0 = 1;
    if (y0 < 1) y0 = 1;
    if (x1 > kMapColumns) x1 = kMapColumns;
    if (y1 > kMapRows) y1 = kMapRows;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) f(x, y);
}

// ---- Coast and edge codes -----------------------------------------------

// A shape says which of a tile's eight neighbours differ from it. Masks
// have bit i set when neighbour i differs, in the order N, NE, E, SE, S,
// SW, W, NW. Shape 0: no neighbour differs.
int landscapeShape(unsigned otherMask);

// Land beside the sea gets its coast code; capitals keep theirs. Cells
// outside the map area count as sea.
void SetCoastCodes(GameState& st, const MapArea& area);
// Forest and desert beside other terrain get their edge codes, all decided
// on the plane as it was before the pass.
void SetEdgeCodes(GameState& st, const MapArea& area);

// ---- Fixed map "Europe and Orient" ----------------------------------------

enum class Painter : uint8_t {
    Hills, MeadowWoods, Mountains, ForestGlades, ForestA, ForestB, ForestC, ForestD,
    HillsMixed, Steppe, DesertEdge, Desert, SpreadHills, ScatterMountains,
};
struct PainterRect {
    Painter painter;
    int x0, x1, y0, y1;
    bool thenSpreadHills;  // SpreadHills runs on each tile right after the painter
};
struct Tile {
    int x, y;
};
struct RiverSearch {
    int river;
    int x0, x1, y0, y1;  // a line: one of the two ranges is a single value
};

std::span<const PainterRect> europePainterRects();
// The capital tile of region r at index r (index 0 unused).
const std::array<Tile, 101>& europeCapitals();
// The river mouths of the fixed map are searched along these lines, in
// this order.
std::span<const RiverSearch> europeRiverSearches();

// The outline: sea and land without landscape (terrain 1 and 0) from the
// compiled-in outline file, row 1 first. Returns false when the file is
// missing or has the wrong size (what is there is still drawn).
bool DrawEuropeOutline(MapLayers& m);
// Paints one tile with a painter (all but SpreadHills and ScatterMountains
// leave sea alone).
void PaintTile(Sim& sim, Painter painter, int x, int y);
// The whole fixed map up to its capitals (before the coast pass).
void DrawEuropeMap(Sim& sim);

// ---- Growth passes of the generated maps -----------------------------------

class TerrainGrowth {
public:
    TerrainGrowth(Sim& sim, const MapArea& area);

    uint8_t GrowTerrain = 0;  // the terrain being grown
    int8_t GrowDriftX = 0;    // drift of the blobs of one GrowBlobs call
    int8_t GrowDriftY = 0;

    void SeedTerrain();
    void SeedLandTerrain();
    void GrowBlobs();
    void GrowLand();
    void GrowOnLand();
    void GrowHills();
    // One random walk of GrowTerrain from (x, y) with the current drift.
    void BlobWalk(int x, int y);

private:
    Sim& game_;
    MapArea area_;
    uint16_t* t_;
};

void GrowRandomMap(Sim& sim, const MapArea& area);
void GrowBesiegedCentre(Sim& sim);

// ---- Capitals of the generated maps ------------------------------------------

int coastalCapitalQuota(int seaPercent);

// One group of capitals: `count` tiles taken from the scan rectangle,
// each eligible tile a candidate with chance 1/`chance`, accepted when no
// capital (code 200 or more) lies in the square of offsets lo..hi about
// it. The k-th accepted tile gets `firstCode` + k - 1, or the mark 200
// when firstCode is 0.
struct CapitalGroup {
    int count;
    int x0, x1, y0, y1;
    bool (*eligible)(int code);
    int chance;
    int lo, hi;
    int firstCode = 0;
};
// Places one group. Whole scans repeat until the group is complete, as
// long as a capital can still be placed: after a scan that placed nothing
// the spacing square shrinks by a tile on every side while no eligible tile
// keeps it. The scans end after kMaxCapitalScans, or when fewer eligible
// tiles are left than capitals are missing; then the eligible tiles are
// taken in scan order, those that keep the spacing first. Returns false
// when the map has too few eligible tiles: the caller grows a new map. As
// a last resort any tile of the scan rectangle that is no capital yet is
// taken.
bool PlaceCapitalGroup(Sim& sim, const CapitalGroup& group, bool lastResort = false);
inline constexpr int kMaxCapitalScans = 1000;

// Places and numbers the capitals; false when they did not fit.
bool PlaceRandomMapCapitals(Sim& sim, const MapArea& area, bool lastResort = false);
bool PlaceBesiegedCentreCapitals(Sim& sim, bool lastResort = false);

// Numbers the marks 200 band by band: columns bands[i - 1]..bands[i] of
// band i, rows 1..lastRow in odd bands and lastRow - 1 down to 1 in even
// ones; the n-th mark becomes firstCode + n - 1. Returns the count.
int NumberCapitalMarks(GameState& st, std::span<const int> bands, int lastRow, int firstCode);
// The band limits of a random map: 1, s_1 + 1, ..., up to the width.
int randomMapBands(const MapArea& area, std::array<int, 7>& bands);

// Grows a map of type 2 or 3 with its coasts, edges and capitals. Should
// the capitals not fit (never seen with settings inside their ranges), the
// map is grown again with fresh draws, up to `attempts` times; the last
// attempt puts any missing capitals on the first free tiles of the map.
void BuildGeneratedMap(Sim& sim, int attempts = 8);

// ---- Rivers -----------------------------------------------------------------

void RiverStep(GameState& st, int k, int x, int y);
void RiverFlow(Sim& sim);
void FindEuropeRiverMouths(GameState& st);
void FindRiverMouths(Sim& sim);

// ---- Roads ----------------------------------------------------------------------

// The walk of one road from a capital towards another.
struct RoadWalk {
    Sim& sim;
    uint16_t RoadWalkX = 0;
    uint8_t RoadWalkY = 0;
    uint16_t RoadTargetX = 0;
    uint8_t RoadTargetY = 0;

    void North();
    void East();
    void South();
    void NorthEast();
    void SouthEast();
    // Runs the four direction tests from (RoadWalkX, RoadWalkY).
    void Lay();

private:
    bool step(Heading a, Heading b, Heading c);
    bool blocked(Heading h) const;
};

// ---- Start structures -------------------------------------------------------------

// The production bonus of the settlement on (x, y), if any.
void RaiseAroundSettlement(GameState& st, int x, int y);
// The decoration of one tile (its multi-tile pictures included).
void DecorateTile(Sim& sim, int x, int y);

// ---- Home regions -------------------------------------------------------------------

// The historic homeland of people p (1..16) and its HomeRegionCount.
struct Homeland {
    std::span<const uint8_t> regions;
    int count;
};
Homeland homelandOf(int people);

}  // namespace kalvor::maps
