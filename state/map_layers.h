// The tile map: 330 columns by 230 rows. Every fact about a tile lives in one
// plane of MapLayers, read and written as layer(x, y) with the column x
// 1..330 (growing east) and the row y 1..230 (growing south). Each plane is
// stored column by column: the 230 cells of a column lie together, so cell
// (x, y) is element (x - 1) * 230 + (y - 1).
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/fixed_string.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

inline constexpr int kMapColumns = 330;
inline constexpr int kMapRows = 230;
inline constexpr std::size_t kMapCells = static_cast<std::size_t>(kMapColumns) * kMapRows;

// True for a tile of the grid. A smaller random map still lives in the same
// grid; its unused cells keep terrain 0.
[[gnu::always_inline]] constexpr bool inMap(int x, int y) { return x >= 1 && x <= kMapColumns && y >= 1 && y <= kMapRows; }

template <typename T>
struct Layer {
    static constexpr int columns = kMapColumns;
    static constexpr int rows = kMapRows;
    static constexpr std::size_t count = kMapCells;
    std::array<T, count> v{};

    [[gnu::always_inline]] static constexpr bool inMap(int x, int y) { return kalvor::inMap(x, y); }
    // Position of cell (x, y) in the column-by-column storage.
    [[gnu::always_inline]] static constexpr std::size_t index(int x, int y) {
        return static_cast<std::size_t>(x - 1) * rows + static_cast<std::size_t>(y - 1);
    }

    // Always inlined, like the tables' index (state/table.h): the tile
    // passes read cells in their innermost loops.
    [[gnu::always_inline]] constexpr T& operator()(int x, int y) {
        assert(inMap(x, y));
        return v.data()[index(x, y)];
    }
    [[gnu::always_inline]] constexpr const T& operator()(int x, int y) const {
        assert(inMap(x, y));
        return v.data()[index(x, y)];
    }
    // A neighbour test reads a cell outside the grid as `outside` (sea for the
    // terrain, 0 for the other planes) instead of touching memory.
    [[gnu::always_inline]] constexpr T valueAt(int x, int y, T outside = T{}) const {
        return inMap(x, y) ? v.data()[index(x, y)] : outside;
    }

    constexpr void fill(const T& value) { v.fill(value); }
    constexpr T* data() { return v.data(); }
    constexpr const T* data() const { return v.data(); }
    constexpr T* begin() { return v.data(); }
    constexpr T* end() { return v.data() + count; }
    constexpr const T* begin() const { return v.data(); }
    constexpr const T* end() const { return v.data() + count; }
};

// ---- Terrain codes (TerrainCodeLayer) -------------------------------------

namespace terrain {
inline constexpr uint16_t kNone = 0;  // outside a smaller map, or land no pass covered
inline constexpr uint16_t kSea = 1;   // the only water code
inline constexpr uint16_t kForest = 2;
inline constexpr uint16_t kMeadow = 3;
inline constexpr uint16_t kMountain = 4;
inline constexpr uint16_t kDesert = 5;
inline constexpr uint16_t kHill = 7;
inline constexpr uint16_t kCoastFirst = 21;  // land beside the sea, 46 shapes
inline constexpr uint16_t kCoastLast = 66;
inline constexpr uint16_t kForestEdgeFirst = 67;  // forest beside other land, 46 shapes
inline constexpr uint16_t kForestEdgeLast = 112;
inline constexpr uint16_t kDesertEdgeFirst = 113;  // desert beside other land, 46 shapes
inline constexpr uint16_t kDesertEdgeLast = 158;
inline constexpr uint16_t kCapitalMark = 200;  // capital before numbering, generation only
inline constexpr uint16_t kCapitalBase = 200;  // 201..300: the capital of region code - 200

constexpr bool isSea(int code) { return code == kSea; }
constexpr bool isCapital(int code) { return code > kCapitalBase && code <= kCapitalBase + 100; }
constexpr int capitalRegion(int code) { return isCapital(code) ? code - kCapitalBase : 0; }
constexpr bool isCoast(int code) { return code >= kCoastFirst && code <= kCoastLast; }
constexpr bool isForest(int code) { return code == kForest || (code >= kForestEdgeFirst && code <= kForestEdgeLast); }
constexpr bool isDesert(int code) { return code == kDesert || (code >= kDesertEdgeFirst && code <= kDesertEdgeLast); }
}  // namespace terrain

// ---- Value codes of the byte planes ----------------------------------------

namespace fortification {  // FortificationLayer
inline constexpr uint8_t kCastle = 1, kStronghold = 2, kNavalPort = 3, kRuinOfCastle = 4, kRuinOfStronghold = 5,
                         kSiteOfCastle = 6, kSiteOfStronghold = 7, kSiteOfNavalPort = 8;
}
namespace agrarian {  // AgrarianDepotLayer
inline constexpr uint8_t kAgrarianArea = 1, kAgrarianCentre = 2, kDepot = 3, kDepotFacility = 4;
}
namespace observation {  // ObservationPostLayer
inline constexpr uint8_t kLighthouse = 1, kScoutStation = 2, kReconnaisanceCentre = 3, kSiteOfLighthouse = 4,
                         kSiteOfScoutStation = 5, kSiteOfReconnaisanceCentre = 6;
}
namespace settlement {  // SettlementLayer
inline constexpr uint8_t kTownship = 1, kTown = 2, kCity = 3, kCommercialPort = 4, kSiteOfTownship = 5, kSiteOfTown = 6,
                         kSiteOfCity = 7, kSiteOfCommercialPort = 8;
}
namespace scouting {  // ScoutingLayer
inline constexpr uint8_t kUnexplored = 0, kExplored = 1, kWatched = 2, kInSight = 3;
}
namespace forcecentre {  // ForceCentreLayer
inline constexpr uint8_t kSea = 1, kLand = 2, kNationBase = 100;  // 100 + n: area of a capital of nation n
}
inline constexpr uint8_t kRiverDuringGeneration = 20;  // RiverLayer mark before the pieces are set
inline constexpr uint8_t kOverlayCovered = 200;        // OverlayLayer: covered by a neighbour's picture

// The names the tile information window gives the structure codes, index =
// code (entry 0 unused).
inline constexpr std::array<std::string_view, 9> kFortificationNames = {
    "", "Castle", "Stronghold", "Naval Port", "Ruin Of Castle", "Ruin Of Stronghold", "Site Of Castle",
    "Site Of Stronghold", "Site Of Naval Port"};
inline constexpr std::array<std::string_view, 5> kAgrarianDepotNames = {"", "Agrarian Area", "Agrarian Centre", "Depot",
                                                                        "Depot-Facility"};
inline constexpr std::array<std::string_view, 7> kObservationPostNames = {
    "", "Lighthouse", "Scout-Station", "Reconnaisance-Centre", "Site Of Lighthouse", "Site Of Scout-Station",
    "Site Of Reconnaisance-Centre"};
inline constexpr std::array<std::string_view, 9> kSettlementNames = {
    "", "Township", "Town", "City", "Commercial Port", "Site Of Township", "Site Of Town", "Site Of City",
    "Site Of Commercial Port"};

// ---- Headings and the piece table -----------------------------------------

// The eight neighbours of a tile, numbered as an army's step heading.
enum Heading : uint8_t { kNoHeading = 0, kN = 1, kNE = 2, kE = 3, kSE = 4, kS = 5, kSW = 6, kW = 7, kNW = 8 };
inline constexpr std::array<int, 9> kHeadingDx = {0, 0, 1, 1, 1, 0, -1, -1, -1};
inline constexpr std::array<int, 9> kHeadingDy = {0, -1, -1, 0, 1, 1, 1, 0, -1};

// A river or road piece joins its tile to two neighbours. RiverLayer and the
// three RoadPieceLayers use the same codes 1..16.
struct PieceJoin {
#define KALVOR_FIELDS_PieceJoin(F) \
    F(a, unsaved, Heading) \
    F(b, unsaved, Heading)
    KALVOR_STATE_FIELDS(PieceJoin, KALVOR_FIELDS_PieceJoin)
};
inline constexpr std::array<PieceJoin, 17> kPieceJoins = {{
    {kNoHeading, kNoHeading},  // 0: no piece
    {kNW, kE},                 // 1
    {kNW, kSE},                // 2 straight
    {kNW, kS},                 // 3
    {kNW, kSW},                // 4
    {kN, kSE},                 // 5
    {kN, kS},                  // 6 straight
    {kN, kSW},                 // 7
    {kNE, kSE},                // 8
    {kNE, kS},                 // 9
    {kNE, kSW},                // 10 straight
    {kNE, kW},                 // 11
    {kNE, kNW},                // 12
    {kE, kSW},                 // 13
    {kE, kW},                  // 14 straight
    {kSE, kSW},                // 15
    {kSE, kW},                 // 16
}};
inline constexpr uint8_t kPieceCount = 16;

// The piece joining two neighbours, in either order; 0 where the table has
// none (a turn between two of N, E, S, W, or two adjacent directions).
constexpr uint8_t pieceCode(int a, int b) {
    for (uint8_t c = 1; c <= kPieceCount; ++c)
        if ((kPieceJoins[c].a == a && kPieceJoins[c].b == b) || (kPieceJoins[c].a == b && kPieceJoins[c].b == a))
            return c;
    return 0;
}
// The straight piece through a heading, for the end of a river or road.
constexpr uint8_t straightPiece(int heading) {
    switch (heading) {
        case kNW: case kSE: return 2;
        case kN: case kS: return 6;
        case kNE: case kSW: return 10;
        case kE: case kW: return 14;
        default: return 0;
    }
}
constexpr bool pieceJoins(int code, int heading) {
    return code >= 1 && code <= kPieceCount && (kPieceJoins[code].a == heading || kPieceJoins[code].b == heading);
}

// ---- The planes -------------------------------------------------------------

// Plane numbers, in the order the planes follow one another; 24 and 25 name
// no plane.
enum PlaneSlot : uint8_t {
    kForceCentrePlane = 0, kRegionPlane = 1, kOwnerPlane = 2, kFortZonePlane = 3, kProductionPlane = 4,
    kDepotStockPlane = 6, kProductionCapPlane = 7, kSettlementBonusPlane = 9, kFortificationPlane = 10,
    kAgrarianDepotPlane = 11, kObservationPostPlane = 12, kSettlementPlane = 13, kBorderPlane = 14, kRiverPlane = 15,
    kRoadPlane = 16, kRoadPiecePlane1 = 17, kGarrisonPlane = 20, kFortressDefencePlane = 21, kOverlayPlane = 22,
    kBuildOptionPlane = 23, kRecruitmentPlane = 26, kSiegePlane = 27, kScoutingPlane = 28,
};

struct MapLayers {
#define KALVOR_FIELDS_MapLayers(F) \
    F(TerrainCodeLayer, saved, Layer<uint16_t>) \
 \
    F(ForceCentreLayer, unsaved, Layer<uint8_t>) /* 1 sea, 2 land, 100 + n: area of a capital of nation n */ \
    F(RegionLayer, saved, Layer<uint8_t>) /* 0 no region, else 1..100 */ \
    F(OwnerLayer, saved, Layer<uint8_t>) /* 0 none, else nation 1..52 */ \
    F(FortZoneLayer, saved, Layer<uint8_t>) /* 1 inside a fortification's zone */ \
    F(ProductionLayer, saved, Layer<uint16_t>) /* production resources of the tile */ \
    F(DepotStockLayer, saved, Layer<uint8_t>) /* depot resources, 0 none */ \
    F(ProductionCapLayer, saved, Layer<uint16_t>) /* ceiling of ProductionLayer */ \
    F(SettlementBonusLayer, saved, Layer<uint8_t>) /* the tile has had a nearby settlement's bonus */ \
    F(FortificationLayer, saved, Layer<uint8_t>) /* fortification codes 1..8 */ \
    F(AgrarianDepotLayer, saved, Layer<uint8_t>) /* agrarian and depot codes 1..4 */ \
    F(ObservationPostLayer, saved, Layer<uint8_t>) /* observation codes 1..6 */ \
    F(SettlementLayer, saved, Layer<uint8_t>) /* settlement codes 1..8 */ \
    F(BorderLayer, saved, Layer<uint8_t>) /* 1 where an orthogonal neighbour has another owner */ \
    F(RiverLayer, saved, Layer<uint8_t>) /* river piece 1..16; 20 while generating */ \
    F(RoadLayer, saved, Layer<uint8_t>) /* nonzero where a road runs */ \
    F(RoadPieceLayers, saved, Arr<Layer<uint8_t>, 1, 3>) /* up to three road pieces 1..16 per tile */ \
    F(GarrisonLayer, saved, Layer<uint8_t>) /* soldiers defending the fortress on the tile */ \
    F(FortressDefenceLayer, saved, Layer<uint8_t>) /* defence factor of that fortress */ \
    F(OverlayLayer, saved, Layer<uint8_t>) /* landscape decoration; 101..111 first tile of a large one, 200 covered */ \
    F(RecruitmentLayer, saved, Layer<uint8_t>) /* fortress recruitment state; 21+ = army slot - 235 */ \
    F(SiegeLayer, saved, Layer<uint8_t>) /* siege report state of the player's fortresses */ \
    F(ReservedLayer, saved, Layer<uint16_t>) /* kept only so that the save file round-trips it */ \
 \
    /* The river generator's current river ends (column 0: no river). */ \
    F(RiverSourceX, saved, Arr<uint16_t, 1, 24>) \
    F(RiverSourceY, saved, Arr<uint8_t, 1, 24>)
    KALVOR_STATE_FIELDS(MapLayers, KALVOR_FIELDS_MapLayers)
    // Each machine's own: the production its own player's tiles yield, the
    // fortresses' garrisons and defence (every machine works them out with
    // its own player's people), its own player's recruitments in fortresses
    // and the siege reports of its own player's fortresses, the decorations
    // each draws, the river generator's leftovers on the machine that made
    // the map, and the roads: the start brings every machine the world's,
    // and a road a player builds later stands on its own machine alone (no
    // message carries a road; it doubles the tile's production, which is
    // that machine's own too).
#define KALVOR_OWN_MapLayers(O) \
    O(ProductionLayer) O(ProductionCapLayer) O(DepotStockLayer) O(SettlementBonusLayer) O(GarrisonLayer) \
    O(FortressDefenceLayer) O(RecruitmentLayer) O(SiegeLayer) O(OverlayLayer) O(RiverSourceX) O(RiverSourceY) \
    O(RoadLayer) O(RoadPieceLayers)
    KALVOR_STATE_OWN_FIELDS(MapLayers, KALVOR_OWN_MapLayers)
};

// What this machine's player has explored and sees of the map; the rules
// of sight keep it, every machine for its own player.
struct ExploredMap {
#define KALVOR_FIELDS_ExploredMap(F) \
    F(ScoutingLayer, saved, Layer<uint8_t>) /* 0 unexplored .. 3 in sight */
    KALVOR_STATE_FIELDS(ExploredMap, KALVOR_FIELDS_ExploredMap)
    KALVOR_STATE_SCOPE(ExploredMap, machine)
};

}  // namespace kalvor
