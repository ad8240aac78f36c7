// The single map passes on small hand-made maps: coast and edge shapes,
// growth, capital placement and numbering, rivers, roads, regions, start
// structures and home regions, with the faults a literal reading would
// have (endless capital scans, squares stamped across the map's edge,
// regions claimed by absent capitals, river marks left behind).
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/world/maps/map_support.h"
#include "world/gen/map_passes.h"
#include "world/gen/maps/map_gen.h"

namespace map_passes_test {
using namespace kalvor;

using kalvor::testing::TestGame;

// A game with an all-zero state to draw small maps on.
struct Fixture {
    TestGame t{7, false};
    Fixture() { t.st().reset(); }
    GameState& st() { return t.st(); }
    Sim& g() { return t.sim(); }
    void fill(uint16_t code) { st().TerrainCodeLayer.fill(code); }
    void rect(int x0, int x1, int y0, int y1, uint16_t code) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) st().TerrainCodeLayer(x, y) = code;
    }
    uint16_t at(int x, int y) { return st().TerrainCodeLayer(x, y); }
    int count(uint16_t code) {
        int n = 0;
        for (uint16_t c : st().TerrainCodeLayer) n += c == code;
        return n;
    }
};

// ---- Coast and edge codes ------------------------------------------------

TEST(LandscapeShapes, EveryNeighbourhoodMatchesExactlyOneShape) {
    EXPECT_EQ(maps::landscapeShape(0), 0);
    for (unsigned mask = 1; mask < 256; ++mask) {
        int matches = 0, shape = 0;
        for (int s = 1; s <= 46; ++s) {
            bool ok = true;
            for (int i = 0; i < 8; ++i) {
                const char want = kalvor::kNeighbourShapes[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)];
                const bool other = (mask >> i) & 1u;
                ok = ok && !(want == 'o' && !other) && !(want == 's' && other);
            }
            if (ok) {
                ++matches;
                shape = s;
            }
        }
        ASSERT_EQ(matches, 1) << mask;
        EXPECT_EQ(maps::landscapeShape(mask), shape) << mask;
    }
}

TEST(CoastCodes, ShoresIslandsLakesAndCapitals) {
    Fixture f;
    f.fill(terrain::kSea);
    f.rect(50, 50, 50, 50, terrain::kMeadow);  // an island of one tile
    f.rect(100, 110, 100, 110, terrain::kForest);
    f.rect(105, 105, 105, 105, terrain::kSea);  // a lake of one tile
    f.rect(60, 60, 60, 60, terrain::kNone);     // land without landscape
    f.rect(70, 70, 70, 70, 250);                // a capital in the sea
    f.rect(1, 3, 1, 3, terrain::kHill);         // in the corner of the grid
    maps::SetCoastCodes(f.st(), maps::MapArea{});

    EXPECT_EQ(f.at(50, 50), 35);
    EXPECT_EQ(f.at(105, 104), 23);  // sea to the S
    EXPECT_EQ(f.at(106, 105), 24);  // sea to the W
    EXPECT_EQ(f.at(105, 106), 21);  // sea to the N
    EXPECT_EQ(f.at(104, 105), 22);  // sea to the E
    EXPECT_EQ(f.at(104, 104), 38);  // sea to the SE
    EXPECT_EQ(f.at(106, 104), 39);  // sea to the SW
    EXPECT_EQ(f.at(104, 106), 37);  // sea to the NE
    EXPECT_EQ(f.at(106, 106), 36);  // sea to the NW
    EXPECT_EQ(f.at(102, 102), terrain::kForest);
    EXPECT_EQ(f.at(60, 60), 35);
    EXPECT_EQ(f.at(70, 70), 250);
    EXPECT_EQ(f.at(1, 1), 28);  // off the grid counts as sea: N, NE, SW, W, NW
    EXPECT_EQ(f.at(2, 2), terrain::kHill);
}

TEST(CoastCodes, ASmallerMapEndsInSea) {
    Fixture f;
    const maps::MapArea area{220, 153};
    f.rect(1, 220, 1, 153, terrain::kMeadow);
    maps::SetCoastCodes(f.st(), area);
    EXPECT_EQ(f.at(220, 100), 22);  // sea to the E: the cells beyond the map
    EXPECT_EQ(f.at(100, 153), 23);
    EXPECT_EQ(f.at(100, 100), terrain::kMeadow);
    EXPECT_EQ(f.at(221, 100), terrain::kNone);  // and those cells stay bare
}

TEST(EdgeCodes, DecidedOnThePlaneBeforeThePass) {
    Fixture f;
    f.fill(terrain::kSea);
    f.rect(40, 60, 40, 60, terrain::kForest);
    f.rect(51, 51, 51, 51, terrain::kMeadow);
    f.rect(80, 90, 40, 50, terrain::kDesert);
    maps::SetCoastCodes(f.st(), maps::MapArea{});
    maps::SetEdgeCodes(f.st(), maps::MapArea{});
    EXPECT_EQ(f.at(45, 45), terrain::kForest);
    EXPECT_EQ(f.at(50, 50), 84);  // meadow only to the SE
    EXPECT_EQ(f.at(52, 52), 82);  // meadow only to the NW
    EXPECT_EQ(f.at(50, 51), 68);  // meadow to the E (shape 2)
    // The shore became coast; its forest neighbours see it as other.
    EXPECT_EQ(f.at(40, 45), 24);
    EXPECT_EQ(f.at(41, 45), 70);
    EXPECT_EQ(f.at(81, 41), 120);  // desert with coast to its N, W and all about its NW corner
    EXPECT_EQ(f.at(85, 45), terrain::kDesert);
}

// ---- Growth -------------------------------------------------------------------

TEST(TerrainGrowth, SweepsRespectSeaAndTheirTerrain) {
    Fixture f;
    maps::TerrainGrowth g(f.g(), maps::MapArea{});
    f.fill(terrain::kSea);
    g.GrowTerrain = terrain::kForest;
    g.GrowLand();
    EXPECT_EQ(f.count(terrain::kSea), static_cast<int>(kMapCells));

    // Sea surrounded by meadow stays sea, however often meadow spreads.
    f.fill(terrain::kMeadow);
    f.rect(100, 120, 100, 120, terrain::kSea);
    g.GrowTerrain = terrain::kMeadow;
    for (int i = 0; i < 3; ++i) g.GrowOnLand();
    EXPECT_EQ(f.count(terrain::kSea), 21 * 21);

    // Without mountains no hill can start.
    f.rect(100, 120, 100, 120, terrain::kForest);
    g.GrowTerrain = terrain::kHill;
    g.GrowHills();
    EXPECT_EQ(f.count(terrain::kHill), 0);
}

TEST(TerrainGrowth, BlobWalksFollowTheirDriftAndStayOnTheMap) {
    Fixture f;
    const maps::MapArea small{220, 153};
    maps::TerrainGrowth g(f.g(), small);
    f.rect(1, 220, 1, 153, terrain::kMeadow);
    g.GrowTerrain = terrain::kMountain;

    g.GrowDriftX = 0;
    g.GrowDriftY = 0;
    g.BlobWalk(100, 100);
    EXPECT_EQ(f.count(terrain::kMountain), 1);
    EXPECT_EQ(f.at(100, 100), terrain::kMountain);

    f.rect(1, 220, 1, 153, terrain::kMeadow);
    g.GrowDriftX = -2;
    g.GrowDriftY = -2;
    for (int i = 0; i < 20; ++i) g.BlobWalk(100, 100);
    for (int y = 1; y <= 153; ++y)
        for (int x = 1; x <= 220; ++x)
            if (f.at(x, y) == terrain::kMountain) {
                EXPECT_LE(x, 98);
                EXPECT_EQ(100 - x, 100 - y);
            }

    // A walk running off a smaller map leaves the cells beyond it bare.
    g.GrowDriftX = 2;
    g.GrowDriftY = 2;
    for (int i = 0; i < 50; ++i) g.BlobWalk(215, 148);
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y)
            if (!small.contains(x, y)) {
                ASSERT_EQ(f.at(x, y), terrain::kNone) << x << "," << y;
            }
    EXPECT_EQ(f.at(219, 152), terrain::kMountain);
}

// ---- Capitals of the generated maps ---------------------------------------------

TEST(CapitalPlacement, CoastalQuotaFollowsTheSea) {
    for (auto [sea, quota] : std::vector<std::pair<int, int>>{{49, 32}, {50, 33}, {70, 20}, {5, 3}, {40, 26}})
        EXPECT_EQ(maps::coastalCapitalQuota(sea), quota) << sea;
}

bool isMeadow(int code) { return code == terrain::kMeadow; }

// Twenty capitals cannot keep an 11 x 11 spacing on a 10 x 10 island: the
// scans would run for ever. The spacing gives way instead.
TEST(CapitalPlacement, CrowdedGroupRelaxesItsSpacing) {
    Fixture f;
    f.fill(terrain::kSea);
    f.rect(50, 59, 50, 59, terrain::kMeadow);
    const maps::CapitalGroup group{20, 4, 327, 5, 227, isMeadow, 2, -5, 5};
    ASSERT_TRUE(maps::PlaceCapitalGroup(f.g(), group));
    EXPECT_EQ(f.count(terrain::kCapitalMark), 20);
}

TEST(CapitalPlacement, TooFewTilesEndTheScans) {
    Fixture f;
    f.fill(terrain::kSea);
    f.rect(50, 54, 50, 50, terrain::kMeadow);
    const maps::CapitalGroup group{20, 4, 327, 5, 227, isMeadow, 300, -12, 13};
    EXPECT_FALSE(maps::PlaceCapitalGroup(f.g(), group));
    EXPECT_EQ(f.count(terrain::kCapitalMark), 5);

    // As a last resort any free tile of the scan rectangle will do.
    f.fill(terrain::kSea);
    f.rect(50, 54, 50, 50, terrain::kMeadow);
    EXPECT_TRUE(maps::PlaceCapitalGroup(f.g(), group, true));
    EXPECT_EQ(f.count(terrain::kCapitalMark), 20);
}

TEST(CapitalPlacement, CentreCapitalsAreNumberedAtOnce) {
    Fixture f;
    f.fill(terrain::kMeadow);
    const maps::CapitalGroup centre{6, 141, 190, 91, 140, isMeadow, 300, -7, 8, 201};
    ASSERT_TRUE(maps::PlaceCapitalGroup(f.g(), centre));
    for (uint16_t code = 201; code <= 206; ++code) EXPECT_EQ(f.count(code), 1) << code;
}

TEST(CapitalNumbering, BandsOfTheRandomMap) {
    struct Case {
        int w, h;
        std::vector<int> bands;
    };
    for (const Case& c : {Case{220, 153, {1, 38, 75, 112, 150, 187, 220}},
                          Case{330, 230, {1, 57, 113, 169, 225, 281, 330}},
                          Case{220, 230, {1, 46, 91, 136, 181, 226}}}) {
        std::array<int, 7> bands{};
        const int n = maps::randomMapBands({c.w, c.h}, bands);
        EXPECT_EQ(std::vector<int>(bands.begin(), bands.begin() + n), c.bands) << c.w << "x" << c.h;
    }
}

TEST(CapitalNumbering, OddBandsRunSouthEvenBandsNorth) {
    Fixture f;
    f.fill(terrain::kMeadow);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{10, 20}, {10, 5}, {57, 8}, {60, 5}, {60, 20}, {300, 3}})
        f.st().TerrainCodeLayer(x, y) = terrain::kCapitalMark;
    static constexpr std::array<int, 7> kBands = {1, 57, 113, 169, 225, 281, 330};
    EXPECT_EQ(maps::NumberCapitalMarks(f.st(), kBands, 230, 207), 6);
    EXPECT_EQ(f.at(10, 5), 207);
    EXPECT_EQ(f.at(57, 8), 208);  // the shared column belongs to the first band
    EXPECT_EQ(f.at(10, 20), 209);
    EXPECT_EQ(f.at(60, 20), 210);
    EXPECT_EQ(f.at(60, 5), 211);
    EXPECT_EQ(f.at(300, 3), 212);
}

TEST(MapArea, FixedAndCentreMapsFillTheGrid) {
    Fixture f;
    f.st().MapWidth = 220;
    f.st().MapHeight = 153;
    f.st().SeaPercent = 0;
    for (uint8_t type : {1, 3}) {
        f.st().MapType = type;
        EXPECT_EQ(maps::mapArea(f.st()).width, 330);
        EXPECT_EQ(maps::mapArea(f.st()).height, 230);
    }
    f.st().MapType = 2;
    EXPECT_EQ(maps::mapArea(f.st()).width, 220);
    EXPECT_EQ(maps::mapArea(f.st()).height, 153);
    // Sizes and sea shares no window can give stay inside the grid and
    // never divide by zero.
    f.st().MapWidth = 999;
    f.st().MapHeight = 0;
    EXPECT_EQ(maps::mapArea(f.st()).width, 330);
    EXPECT_EQ(maps::mapArea(f.st()).height, 153);
    EXPECT_EQ(maps::seaPercent(f.st()), 5);
    f.st().SeaPercent = 200;
    EXPECT_EQ(maps::seaPercent(f.st()), 70);
}

// With the size bars at their smallest the fixed map still has all its
// capitals where they belong (a shrunk scan left them at 0, 0).
TEST(MapArea, FixedMapFindsEveryCapitalWhateverTheSizeBars) {
    Fixture f;
    f.st().MapType = 1;
    f.st().MapWidth = 220;
    f.st().MapHeight = 153;
    BuildLandscape(f.g());
    FindCapitalPositions(f.g());
    for (int r = 1; r <= 100; ++r) {
        EXPECT_EQ(f.st().CapitalX[r], maps::europeCapitals()[static_cast<std::size_t>(r)].x) << r;
        EXPECT_EQ(f.st().CapitalY[r], maps::europeCapitals()[static_cast<std::size_t>(r)].y) << r;
    }
}

// ---- Rivers -----------------------------------------------------------------

TEST(Rivers, MouthThatCannotGrowIsDropped) {
    Fixture f;
    f.fill(terrain::kSea);
    f.rect(199, 201, 99, 99, terrain::kHill);
    f.rect(200, 200, 100, 100, 23);
    f.st().RiverSourceX[1] = 200;
    f.st().RiverSourceY[1] = 100;
    f.st().RiverLayer(200, 100) = kRiverDuringGeneration;
    maps::RiverFlow(f.g());
    EXPECT_EQ(f.st().RiverSourceX[1], 0);
    EXPECT_EQ(f.st().RiverSourceY[1], 0);
    EXPECT_EQ(f.st().RiverLayer(200, 100), 0);
}

TEST(Rivers, GrowThroughLowlandAndCapitalsUntilTheyMeetHighland) {
    Fixture f;
    f.fill(terrain::kMountain);
    f.rect(100, 300, 30, 99, terrain::kMeadow);
    f.rect(100, 300, 60, 60, 250);  // capitals let a river through
    f.rect(200, 200, 100, 100, 23);
    f.st().RiverSourceX[1] = 200;
    f.st().RiverSourceY[1] = 100;
    f.st().RiverLayer(200, 100) = kRiverDuringGeneration;
    maps::RiverFlow(f.g());
    EXPECT_EQ(f.st().RiverSourceY[1], 30);
    for (int y = 30; y <= 100; ++y) {
        int marks = 0;
        for (int x = 100; x <= 300; ++x) marks += f.st().RiverLayer(x, y) != 0;
        EXPECT_EQ(marks, 1) << "row " << y;
    }
    // The next step would be off the lowland: RiverStep leaves all alone.
    maps::RiverStep(f.st(), 1, 200, 29);
    EXPECT_EQ(f.st().RiverSourceY[1], 30);
}

TEST(Rivers, PiecesJoinTheirNeighboursAndStrayMarksAreCleared) {
    Fixture f;
    auto& r = f.st().RiverLayer;
    for (int y = 10; y <= 14; ++y) r(50, y) = kRiverDuringGeneration;  // a straight river
    r(100, 100) = kRiverDuringGeneration;                             // a mouth that found no river
    for (auto [x, y] : std::vector<std::pair<int, int>>{{150, 49}, {150, 50}, {150, 51}, {149, 50}, {151, 50}})
        r(x, y) = kRiverDuringGeneration;  // two rivers crossing at (150, 50)
    for (auto [x, y] : std::vector<std::pair<int, int>>{{200, 50}, {200, 49}, {201, 50}}) r(x, y) = kRiverDuringGeneration;
    SetRiverPieces(f.g());
    for (int y = 10; y <= 14; ++y) EXPECT_EQ(r(50, y), 6) << y;
    EXPECT_EQ(r(100, 100), 0);
    EXPECT_EQ(r(150, 50), 14);  // N-S (6) and W-E (14): the highest code wins
    EXPECT_EQ(r(200, 50), 14);  // N and E make no piece: the end piece of the last, E
    for (uint8_t v : r) ASSERT_NE(v, kRiverDuringGeneration);
}

// ---- Roads ----------------------------------------------------------------------

TEST(Roads, WalkEastReachesTheTargetColumn) {
    Fixture f;
    f.fill(terrain::kSea);
    f.rect(10, 100, 50, 52, terrain::kMeadow);
    maps::RoadWalk walk{f.g(), 10, 51, 40, 51};
    walk.Lay();
    EXPECT_EQ(walk.RoadWalkX, 40);
    EXPECT_EQ(f.st().RoadLayer(10, 51), 0);  // the start is never marked
    for (int x = 11; x <= 40; ++x) {
        int road = 0;
        for (int y = 50; y <= 52; ++y) road += f.st().RoadLayer(x, y);
        EXPECT_GE(road, 1) << x;
    }
    for (int x = 41; x <= 100; ++x)
        for (int y = 50; y <= 52; ++y) EXPECT_EQ(f.st().RoadLayer(x, y), 0);
}

TEST(Roads, WalkStopsAtTheSea) {
    Fixture f;
    f.fill(terrain::kSea);
    f.rect(10, 100, 50, 50, terrain::kMeadow);
    maps::RoadWalk walk{f.g(), 50, 50, 50, 10};
    walk.Lay();
    EXPECT_EQ(walk.RoadWalkY, 50);
    for (uint8_t v : f.st().RoadLayer) ASSERT_EQ(v, 0);
}

// The south-east walk, unlike the north-east one, steps on after its turn
// south: on open land it often ends a row below its target.
TEST(Roads, SouthEastWalkStepsOnAfterItsTurn) {
    Fixture f;
    f.fill(terrain::kMeadow);
    int pastTheRow = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        f.st().RoadLayer.fill(0);
        f.g().reseed(static_cast<uint64_t>(seed));
        maps::RoadWalk se{f.g(), 100, 100, 104, 120};
        se.SouthEast();
        EXPECT_GE(se.RoadWalkY, 120) << "seed " << seed;
        EXPECT_GE(se.RoadWalkX, 104) << "seed " << seed;
        EXPECT_EQ(f.st().RoadLayer(se.RoadWalkX, se.RoadWalkY), 1) << "seed " << seed;
        if (se.RoadWalkY > 120) ++pastTheRow;
    }
    EXPECT_GT(pastTheRow, 0) << "the walk took no step after its turn";
}

// A capital that was never placed (column 0) or lies beyond the map starts
// no road and is no road's target; nothing is written off the map.
TEST(Roads, CapitalOffTheMapStartsNoRoad) {
    struct Case {
        const char* what;
        uint16_t x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"start never placed", 0, 150, 10, 160},
        {"target never placed", 10, 150, 0, 160},
        {"start beyond the last column", 340, 150, 330, 160},
        {"target beyond the last row", 320, 150, 325, 240},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.fill(terrain::kMeadow);
        f.st().MapType = 2;
        f.st().CapitalX[1] = c.x1;
        f.st().CapitalY[1] = c.y1;
        f.st().CapitalX[2] = c.x2;
        f.st().CapitalY[2] = c.y2;
        f.st().CityDistanceX[1][2] = f.st().CityDistanceX[2][1] = 10;
        f.st().CityDistanceY[1][2] = f.st().CityDistanceY[2][1] = 10;
        for (int seed = 1; seed <= 200; ++seed) {
            f.g().reseed(static_cast<uint64_t>(seed));
            LayRoads(f.g());
        }
        for (uint8_t v : f.st().RoadLayer) ASSERT_EQ(v, 0) << c.what;
    }
}

TEST(Roads, CrossingsKeepThreePiecesAndLoneTilesNone) {
    Fixture f;
    auto& road = f.st().RoadLayer;
    for (int y = 99; y <= 101; ++y)
        for (int x = 99; x <= 101; ++x) road(x, y) = 1;
    road(200, 200) = 1;
    SetRoadPieces(f.g());
    EXPECT_EQ(f.st().RoadPieceLayers[1](100, 100), 1);
    EXPECT_EQ(f.st().RoadPieceLayers[2](100, 100), 2);
    EXPECT_EQ(f.st().RoadPieceLayers[3](100, 100), 16);  // later matches overwrite the third
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(f.st().RoadPieceLayers[p](200, 200), 0);
}

// A road beside a capital leads into the town: the capital counts as a
// road's end whether or not a walk entered it, and two road tiles beside
// the same capital do not join each other around it.
TEST(Roads, RoadsBesideACapitalLeadIntoItAndNotAroundIt) {
    Fixture f;
    f.fill(terrain::kMeadow);
    f.st().TerrainCodeLayer(100, 100) = 205;  // the capital of region 5
    auto& road = f.st().RoadLayer;
    road(101, 98) = road(101, 99) = road(101, 100) = road(102, 101) = 1;
    SetRoadPieces(f.g());
    auto pieces = [&](int x, int y) {
        return std::array<int, 3>{f.st().RoadPieceLayers[1](x, y), f.st().RoadPieceLayers[2](x, y),
                                  f.st().RoadPieceLayers[3](x, y)};
    };
    EXPECT_EQ(pieces(101, 99), (std::array<int, 3>{7, 0, 0})) << "from the north into the capital, not on south";
    EXPECT_EQ(pieces(101, 100), (std::array<int, 3>{16, 0, 0})) << "from the south-east into the capital";
    EXPECT_EQ(pieces(101, 98), (std::array<int, 3>{6, 0, 0}));
    EXPECT_EQ(pieces(102, 101), (std::array<int, 3>{2, 0, 0}));
    EXPECT_EQ(road(100, 100), 0) << "the capital itself stays without road";
}

TEST(Roads, FixedMapStartsNoRoadInTheNorth) {
    Fixture f;
    f.fill(terrain::kMeadow);
    f.st().MapType = 1;
    f.st().CapitalX[1] = 50;
    f.st().CapitalY[1] = 50;
    f.st().CapitalX[2] = 60;
    f.st().CapitalY[2] = 60;
    DeriveRegionPlanes(f.g());
    for (int seed = 1; seed <= 30; ++seed) {
        f.g().reseed(static_cast<uint64_t>(seed));
        LayRoads(f.g());
    }
    for (uint8_t v : f.st().RoadLayer) ASSERT_EQ(v, 0);

    f.st().CapitalY[1] = 150;
    f.st().CapitalY[2] = 160;
    DeriveRegionPlanes(f.g());
    for (int seed = 1; seed <= 60; ++seed) {
        f.g().reseed(static_cast<uint64_t>(seed));
        LayRoads(f.g());
    }
    int road = 0;
    for (int x = 51; x <= 61; ++x)
        for (int y = 150; y <= 160; ++y) road += f.st().RoadLayer(x, y);
    EXPECT_GT(road, 0);
    EXPECT_EQ(f.st().RoadLayer(50, 150), 0);  // the start is never marked
}

// ---- Regions and derived planes ------------------------------------------------

TEST(RegionPlanes, NearestCapitalCloserThanFortySixSteps) {
    Fixture f;
    f.fill(terrain::kMeadow);
    f.st().CapitalX[12] = 100;
    f.st().CapitalY[12] = 100;
    f.st().CapitalX[40] = 110;
    f.st().CapitalY[40] = 100;
    f.st().RegionOwner[12] = 3;
    f.st().RegionOwner[40] = 47;
    DeriveRegionPlanes(f.g());
    const auto& region = f.st().RegionLayer;
    EXPECT_EQ(region(105, 100), 40);  // equally near: the higher number
    EXPECT_EQ(region(104, 100), 12);
    EXPECT_EQ(region(55, 100), 12);  // 45 steps
    EXPECT_EQ(region(54, 100), 0);   // 46 steps
    EXPECT_EQ(region(100, 145), 12);
    EXPECT_EQ(region(100, 146), 0);
    // The 98 regions without a capital on the map claim nothing, not even
    // the corner next to (0, 0).
    EXPECT_EQ(region(1, 1), 0);
    int tiles12 = 0;
    for (uint8_t r : region) tiles12 += r == 12;
    EXPECT_EQ(f.st().RegionTileCount[12], tiles12);
    EXPECT_EQ(f.st().RegionTileCount[1], 0);
    EXPECT_EQ(f.st().OwnerLayer(105, 100), 47);
    EXPECT_EQ(f.st().OwnerLayer(104, 100), 3);
    EXPECT_EQ(f.st().CityDistanceX[12][40], 10);
    EXPECT_EQ(f.st().CityDistanceY[40][12], 0);
    EXPECT_EQ(f.st().ProductionLayer(1, 1), 10);
}

TEST(RegionPlanes, ViewStartsAtThePlayersHighestRegion) {
    struct Case {
        int x, y, ox, oy;
    };
    for (const Case& c : {Case{320, 220, 304, 209}, Case{5, 3, 0, 0}, Case{100, 120, 93, 113}, Case{311, 216, 304, 209}}) {
        Fixture f;
        f.fill(terrain::kMeadow);
        f.st().LocalPlayer = 1;
        f.st().RegionOwner[3] = 47;
        f.st().CapitalX[3] = 150;
        f.st().CapitalY[3] = 150;
        f.st().RegionOwner[9] = 47;
        f.st().CapitalX[9] = static_cast<uint16_t>(c.x);
        f.st().CapitalY[9] = static_cast<uint8_t>(c.y);
        DeriveRegionPlanes(f.g());
        EXPECT_EQ(f.st().ViewOriginX, c.ox) << c.x;
        EXPECT_EQ(f.st().ViewOriginY, c.oy) << c.y;
    }
}

TEST(RegionPlanes, RiverCapitalIsMaritimeButNoSeaPower) {
    Fixture f;
    f.fill(terrain::kMeadow);
    f.rect(40, 40, 40, 40, terrain::kSea);
    f.st().CapitalX[10] = 100;
    f.st().CapitalY[10] = 100;
    f.st().RegionOwner[10] = 3;
    f.st().RiverLayer(100, 100) = 6;
    f.st().CapitalX[11] = 41;
    f.st().CapitalY[11] = 41;
    f.st().RegionOwner[11] = 4;
    MarkMaritimeCapitals(f.g());
    EXPECT_EQ(f.st().RegionCoastal[10], 1);
    EXPECT_EQ(f.st().NationFleetAllowed[3], 0);
    EXPECT_EQ(f.st().RegionCoastal[11], 1);
    EXPECT_EQ(f.st().NationFleetAllowed[4], 1);
}

// ---- Start structures ------------------------------------------------------------

TEST(StartStructures, SettlementSquaresStopAtTheMapsEdge) {
    Fixture f;
    f.st().ProductionLayer.fill(10);
    f.st().ProductionCapLayer.fill(10);
    f.st().SettlementLayer(2, 1) = settlement::kCity;
    f.st().SettlementLayer(330, 230) = settlement::kTownship;
    maps::RaiseAroundSettlement(f.st(), 2, 1);
    maps::RaiseAroundSettlement(f.st(), 330, 230);
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y) {
            const bool raised = (x <= 6 && y <= 5) || (x >= 328 && y >= 228);
            ASSERT_EQ(f.st().ProductionLayer(x, y), raised ? 30 : 10) << x << "," << y;
            ASSERT_EQ(f.st().ProductionCapLayer(x, y), raised ? 30 : 10) << x << "," << y;
        }
}

TEST(StartStructures, EachTileIsRaisedOnceAndPortsRaiseOnlyCoast) {
    Fixture f;
    f.fill(terrain::kMeadow);
    f.rect(52, 53, 40, 60, 22);
    f.st().ProductionLayer.fill(10);
    f.st().ProductionCapLayer.fill(10);
    f.st().SettlementLayer(50, 50) = settlement::kTownship;
    f.st().SettlementLayer(54, 50) = settlement::kCommercialPort;
    maps::RaiseAroundSettlement(f.st(), 50, 50);
    maps::RaiseAroundSettlement(f.st(), 54, 50);
    EXPECT_EQ(f.st().ProductionLayer(52, 50), 30);  // the township came first
    EXPECT_EQ(f.st().ProductionLayer(53, 50), 40);
    EXPECT_EQ(f.st().ProductionLayer(55, 50), 10);  // no coast: the port leaves it
    EXPECT_EQ(f.st().ProductionLayer(53, 54), 40);
    EXPECT_EQ(f.st().ProductionLayer(53, 55), 10);
}

TEST(StartStructures, FortressesGetTheirGarrisonAndDefence) {
    struct Case {
        uint8_t people;
        int castleHill, castleMountain, ownStronghold, port;  // garrisons
        int defHill, defMountain, defStronghold, defPort;
    };
    for (const Case& c : {Case{1, 50, 50, 200, 200, 21, 26, 13, 11}, Case{12, 50, 50, 200, 200, 22, 27, 14, 11},
                          Case{14, 45, 50, 180, 200, 21, 26, 13, 11}}) {
        SCOPED_TRACE(c.people);
        Fixture f;
        GameState& st = f.st();
        f.fill(terrain::kMeadow);
        st.ClientFlag = 1;  // a joined machine: nothing new is placed
        st.LocalPlayer = 1;
        st.PlayerPeople[1] = c.people;
        st.MapType = 1;
        f.rect(10, 10, 10, 10, terrain::kHill);
        f.rect(12, 12, 10, 10, terrain::kMountain);
        f.rect(16, 16, 10, 10, 22);
        st.FortificationLayer(10, 10) = fortification::kCastle;
        st.OwnerLayer(10, 10) = 47;
        st.FortificationLayer(12, 10) = fortification::kCastle;
        st.OwnerLayer(12, 10) = 5;
        st.FortificationLayer(14, 10) = fortification::kStronghold;
        st.OwnerLayer(14, 10) = 47;
        st.FortificationLayer(16, 10) = fortification::kNavalPort;
        PlaceStartStructures(f.g());
        EXPECT_EQ(st.GarrisonLayer(10, 10), c.castleHill);
        EXPECT_EQ(st.GarrisonLayer(12, 10), c.castleMountain);
        EXPECT_EQ(st.GarrisonLayer(14, 10), c.ownStronghold);
        EXPECT_EQ(st.GarrisonLayer(16, 10), c.port);
        EXPECT_EQ(st.FortressDefenceLayer(10, 10), c.defHill);
        EXPECT_EQ(st.FortressDefenceLayer(12, 10), c.defMountain);
        EXPECT_EQ(st.FortressDefenceLayer(14, 10), c.defStronghold);
        EXPECT_EQ(st.FortressDefenceLayer(16, 10), c.defPort);
        int placed = 0;
        for (uint8_t v : st.AgrarianDepotLayer) placed += v != 0;
        EXPECT_EQ(placed, 0);
    }
}

// A region emptied below 50,000 people (or 2,000 prosperity) would make
// the density divide by zero; it counts as the smallest divisor instead.
TEST(StartStructures, EmptyRegionDoesNotDivideByZero) {
    Fixture f;
    GameState& st = f.st();
    f.fill(terrain::kMeadow);
    st.MapType = 1;
    st.LocalPlayer = 1;
    st.PlayerPeople[1] = 1;
    st.CapitalX[1] = 100;
    st.CapitalY[1] = 100;
    st.TerrainCodeLayer(100, 100) = 201;
    st.RegionOwner[1] = 3;
    st.RegionInhabitants[1] = 40000;
    st.RegionProsperity[1] = 10000;
    DeriveRegionPlanes(f.g());
    PlaceStartStructures(f.g());
    EXPECT_EQ(st.RegionGarrison[1], 40);
    EXPECT_EQ(st.RegionWall[1], 7);
}

TEST(StartStructures, LargePicturesStayOnTheMap) {
    Fixture f;
    f.fill(terrain::kSea);
    f.rect(100, 100, 228, 230, terrain::kMountain);
    f.rect(330, 330, 50, 50, terrain::kMountain);
    f.rect(200, 202, 100, 100, terrain::kMountain);
    maps::DecorateTile(f.g(), 100, 228);
    EXPECT_EQ(f.st().OverlayLayer(100, 228), 101);  // no room for four: two
    EXPECT_EQ(f.st().OverlayLayer(100, 229), kOverlayCovered);
    EXPECT_EQ(f.st().OverlayLayer(100, 230), 0);
    maps::DecorateTile(f.g(), 330, 50);
    EXPECT_LE(f.st().OverlayLayer(330, 50), 44);
    maps::DecorateTile(f.g(), 200, 100);
    EXPECT_EQ(f.st().OverlayLayer(200, 100), 103);
    EXPECT_EQ(f.st().OverlayLayer(202, 100), kOverlayCovered);
    maps::DecorateTile(f.g(), 201, 100);  // covered: keeps no picture of its own
    EXPECT_EQ(f.st().OverlayLayer(201, 100), kOverlayCovered);
}

// ---- Home regions -----------------------------------------------------------------

struct HomeFixture : Fixture {
    HomeFixture(uint8_t mapType, uint8_t regions) {
        st().MapType = mapType;
        st().StartRegionCount = regions;
        for (int r = 1; r <= 100; ++r) {
            st().RegionOwner[r] = static_cast<uint8_t>(r % 46 + 1);
            st().RegionInhabitants[r] = 500000;
        }
    }
    std::vector<int> regionsOf(int nation) {
        std::vector<int> out;
        for (int r = 1; r <= 100; ++r)
            if (st().RegionOwner[r] == nation) out.push_back(r);
        return out;
    }
    void setUp(int player, uint8_t people) {
        st().SetupPlayer = static_cast<uint8_t>(player);
        if (player >= 1 && player <= 6) st().PlayerPeople[player] = people;
        MarkHomeRegions(g());
    }
};

TEST(HomeRegions, ThePeoplesHomelandComesFirst) {
    HomeFixture f(1, 10);
    f.setUp(1, 3);
    EXPECT_EQ(f.regionsOf(47), (std::vector<int>{91, 92, 93, 94, 95, 96, 97, 98, 99, 100}));
    for (int r = 1; r <= 100; ++r) EXPECT_EQ(f.st().HomeRegionFlag[r], 0);
}

TEST(HomeRegions, HomelandHeldByAnotherPlayerIsMadeUpElsewhere) {
    HomeFixture f(2, 10);
    for (int r = 82; r <= 85; ++r) f.st().RegionOwner[r] = 48;
    f.setUp(1, 15);
    const std::vector<int> got = f.regionsOf(47);
    EXPECT_EQ(got.size(), 10u);
    for (int r : {69, 86, 87, 88, 89, 90}) EXPECT_EQ(f.st().RegionOwner[r], 47) << r;
    for (int r = 82; r <= 85; ++r) EXPECT_EQ(f.st().RegionOwner[r], 48) << r;
}

TEST(HomeRegions, BesiegedCentreGivesTheCentreToTheFirstPlayer) {
    HomeFixture f(3, 6);
    f.st().RegionOwner[30] = 8;
    f.st().RegionOwner[81] = 5;
    f.st().RegionOwner[50] = 5;
    f.st().RegionInhabitants[1] = 100000;
    f.setUp(1, 1);
    f.setUp(2, 2);
    EXPECT_EQ(f.regionsOf(47), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(f.regionsOf(48).empty());
    EXPECT_EQ(f.st().RegionInhabitants[1], 600000);
    EXPECT_EQ(f.st().RegionInhabitants[2], 3000000);
    EXPECT_EQ(f.st().RegionInhabitants[30], 200000);
    EXPECT_EQ(f.st().RegionInhabitants[81], 500000);
    EXPECT_EQ(f.st().RegionInhabitants[50], 400000);
}

TEST(HomeRegions, NothingForUnknownMapTypesPlayersOrCounts) {
    for (auto [type, regions, player] : std::vector<std::tuple<uint8_t, uint8_t, int>>{{0, 5, 1}, {1, 5, 0}, {3, 0, 1}}) {
        HomeFixture f(type, regions);
        f.setUp(player, 4);
        EXPECT_TRUE(f.regionsOf(47).empty());
    }
}

}  // namespace map_passes_test
