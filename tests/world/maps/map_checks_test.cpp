// Whole new worlds of every map type, over a few seeds and the extremes of
// the map settings: the capitals, regions, owners, coast and edge codes,
// rivers, roads and structures must fit together on every one of them.
// The first case of each map type also leaves a picture of its map.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/world/maps/map_support.h"

namespace map_checks_test {
using namespace kalvor;
using kalvor::testing::MapSettings;

using kalvor::testing::TestGame;

// Heading offsets indexed 1..8, starting with the row above (y - 1) and turning clockwise; index 0
// is no move, so loops run h from 1.
constexpr std::array<int, 9> kDx = {0, 0, 1, 1, 1, 0, -1, -1, -1};
constexpr std::array<int, 9> kDy = {0, -1, -1, 0, 1, 1, 1, 0, -1};

// The used part of the map runs from (1, 1) to (w, h); by default it is the whole 330 by 230
// plane.
struct Area {
    int w = 330, h = 230;
    bool contains(int x, int y) const { return x >= 1 && x <= w && y >= 1 && y <= h; }
};

// Codes 6, 8..20, 159..200 and anything above 300 are rejected.
bool validTerrain(int c) {
    return c == 0 || c == 1 || c == 2 || c == 3 || c == 4 || c == 5 || c == 7 || (c >= 21 && c <= 158) ||
           (c >= 201 && c <= 300);
}

// The edge code `code` (first code of its family `first`) fits the
// neighbours of (x, y): differ(n) tells whether a neighbour's code differs;
// `unknown` neighbours may be either.
template <typename Differ, typename Unknown>
void expectShape(const GameState& st, const Area& a, int x, int y, int code, int first, Differ differ,
                 Unknown unknown, uint16_t outside) {
    // Shape is the code's position in its family: code 25 in the family starting at 21 is shape 5.
    // Its row in kNeighbourShapes has one character per heading: 'o' means that neighbour must
    // differ, 's' means it must match, and any other character leaves it free.
    const int shape = code - first + 1;
    ASSERT_TRUE(shape >= 1 && shape <= 46) << code;
    for (int h = 1; h <= 8; ++h) {
        const int nx = x + kDx[static_cast<std::size_t>(h)], ny = y + kDy[static_cast<std::size_t>(h)];
        // Neighbours outside the area read as `outside`; every caller passes 1, so the map edge is
        // treated like sea.
        const int n = a.contains(nx, ny) ? st.TerrainCodeLayer(nx, ny) : outside;
        if (unknown(n)) continue;
        const char want = kalvor::kNeighbourShapes[static_cast<std::size_t>(shape)][static_cast<std::size_t>(h - 1)];
        if (want == 'o') {
            ASSERT_TRUE(differ(n)) << "tile " << x << "," << y << " code " << code << " neighbour " << h;
        }
        if (want == 's') {
            ASSERT_FALSE(differ(n)) << "tile " << x << "," << y << " code " << code << " neighbour " << h;
        }
    }
}

// The checks run over the whole 330 by 230 plane, not just the area, so cells outside a smaller
// map are checked as well. An ASSERT that fails inside a helper such as expectShape returns only
// from that helper, and the checks after it still run.
void checkWorld(const GameState& st, const Area& area) {
    // For map types other than 1, neighbours coded 200 or more are treated as unknown in the
    // forest and desert edge checks below.
    const bool capitalsAfterEdges = st.MapType != 1;

    // Terrain codes, and nothing outside a smaller map.
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y) {
            const int c = st.TerrainCodeLayer(x, y);
            ASSERT_TRUE(validTerrain(c)) << x << "," << y << " code " << c;
            if (!area.contains(x, y)) {
                ASSERT_EQ(c, 0) << x << "," << y;
                // The planes are added up so a single assertion checks all of them for each cell
                // outside the area.
                ASSERT_EQ(st.RegionLayer(x, y) + st.OwnerLayer(x, y) + st.FortificationLayer(x, y) +
                              st.SettlementLayer(x, y) + st.AgrarianDepotLayer(x, y) + st.RiverLayer(x, y) +
                              st.RoadLayer(x, y) + st.ProductionLayer(x, y),
                          0)
                    << x << "," << y;
            }
        }

    // Capitals 201..300 once each, where the capital tables say.
    std::array<int, 101> seen{};
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y) {
            const int c = st.TerrainCodeLayer(x, y);
            if (c < 201) continue;
            // Codes 201..300 stand for capitals, and the region is the code minus 200, so 237 is
            // region 37; the capital tables must give this very tile.
            const int r = c - 200;
            ++seen[static_cast<std::size_t>(r)];
            EXPECT_EQ(st.CapitalX[r], x) << r;
            EXPECT_EQ(st.CapitalY[r], y) << r;
        }
    // A region whose capital appears zero times or twice fails here.
    for (int r = 1; r <= 100; ++r) ASSERT_EQ(seen[static_cast<std::size_t>(r)], 1) << "capital " << r;

    // Regions: the nearest capital by Manhattan steps, closer than 46, ties
    // to the higher number; owners follow the regions.
    int cx[101], cy[101];
    for (int r = 1; r <= 100; ++r) {
        cx[r] = st.CapitalX[r];
        cy[r] = st.CapitalY[r];
    }
    // The expected region is recomputed from the capital positions. Sea (code 1) and tiles outside
    // the area expect region 0. Because r rises and a tie replaces the current choice, a tile 10
    // steps from both capital 3 and capital 8 belongs to 8. A distance of exactly 46 is never
    // taken, since a tie only counts once some region has already been chosen.
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y) {
            int want = 0;
            if (area.contains(x, y) && st.TerrainCodeLayer(x, y) != 1) {
                int best = 46;
                for (int r = 1; r <= 100; ++r) {
                    const int gap = std::abs(x - cx[r]) + std::abs(y - cy[r]);
                    if (gap < best || (gap == best && want != 0)) {
                        best = gap;
                        want = r;
                    }
                }
            }
            ASSERT_EQ(st.RegionLayer(x, y), want) << x << "," << y;
            // The owner plane must match RegionOwner for that tile's region, or be 0 where the
            // region is 0.
            ASSERT_EQ(st.OwnerLayer(x, y), want == 0 ? 0 : st.RegionOwner[want]) << x << "," << y;
        }
    for (int r = 1; r <= 100; ++r) {
        EXPECT_GE(st.RegionOwner[r], 1) << r;
        EXPECT_LE(st.RegionOwner[r], 52) << r;
    }

    // Coast and edge codes fit their neighbours.
    for (int x = 1; x <= area.w; ++x)
        for (int y = 1; y <= area.h; ++y) {
            const int c = st.TerrainCodeLayer(x, y);
            // Sea and capital codes have no edge shape to check.
            if (c == 1 || c >= 200) continue;
            // Bit h-1 is set for each neighbour that is sea or off the area; a tile in column 1
            // always has the bits for headings 6, 7 and 8 set.
            unsigned seaMask = 0;
            for (int h = 1; h <= 8; ++h) {
                const int nx = x + kDx[static_cast<std::size_t>(h)], ny = y + kDy[static_cast<std::size_t>(h)];
                if (!area.contains(nx, ny) || st.TerrainCodeLayer(nx, ny) == 1) seaMask |= 1u << (h - 1);
            }
            // A tile with no sea around it may not carry a coast code. One with any sea around it
            // must carry one, and its shape in the family from 21 must match exactly which
            // neighbours are sea, with none of them left unknown.
            if (seaMask == 0) {
                ASSERT_FALSE(terrain::isCoast(c)) << x << "," << y << " code " << c;
            } else {
                ASSERT_TRUE(terrain::isCoast(c)) << x << "," << y << " code " << c;
                expectShape(
                    st, area, x, y, c, 21, [](int n) { return n == 1; }, [](int) { return false; }, 1);
            }
            const auto unknown = [&](int n) { return capitalsAfterEdges && n >= 200; };
            // Code 2 is interior forest, and each of its neighbours must be forest or unknown.
            // Other forest codes are edge shapes of the family starting at 67, where differ marks
            // the non-forest neighbours.
            if (terrain::isForest(c)) {
                const auto differ = [](int n) { return !terrain::isForest(n); };
                if (c == 2) {
                    for (int h = 1; h <= 8; ++h) {
                        const int nx = x + kDx[static_cast<std::size_t>(h)], ny = y + kDy[static_cast<std::size_t>(h)];
                        const int n = area.contains(nx, ny) ? st.TerrainCodeLayer(nx, ny) : 1;
                        ASSERT_TRUE(unknown(n) || !differ(n)) << x << "," << y;
                    }
                } else {
                    expectShape(st, area, x, y, c, 67, differ, unknown, 1);
                }
            }
            // Desert follows the same scheme, with code 5 as the interior and 113 as the first
            // code of its edge family.
            if (terrain::isDesert(c)) {
                const auto differ = [](int n) { return !terrain::isDesert(n); };
                if (c == 5) {
                    for (int h = 1; h <= 8; ++h) {
                        const int nx = x + kDx[static_cast<std::size_t>(h)], ny = y + kDy[static_cast<std::size_t>(h)];
                        const int n = area.contains(nx, ny) ? st.TerrainCodeLayer(nx, ny) : 1;
                        ASSERT_TRUE(unknown(n) || !differ(n)) << x << "," << y;
                    }
                } else {
                    expectShape(st, area, x, y, c, 113, differ, unknown, 1);
                }
            }
        }

    // Rivers and roads: every piece joins two neighbours that carry river
    // (road, or are a capital, whose gate a road beside it leads to), or is
    // an end piece through one that does.
    const auto has = [&](const Layer<uint8_t>& plane, int x, int y, int h) {
        return plane.valueAt(x + kDx[static_cast<std::size_t>(h)], y + kDy[static_cast<std::size_t>(h)]) != 0;
    };
    const auto capitalAt = [&](int x, int y) {
        return area.contains(x, y) && terrain::isCapital(st.TerrainCodeLayer(x, y));
    };
    // For roads only, a capital next door counts as a join even though it carries no road itself.
    const auto joins = [&](const Layer<uint8_t>& plane, int x, int y, int h) {
        return has(plane, x, y, h) ||
               (&plane == &st.RoadLayer &&
                capitalAt(x + kDx[static_cast<std::size_t>(h)], y + kDy[static_cast<std::size_t>(h)]));
    };
    // kPieceJoins gives the two headings a piece connects, and both must join. A straight piece
    // (2, 6, 10 or 14) may join on just one side when mayBeEnd allows it, which is always for
    // rivers but only for the first road piece plane.
    const auto checkPiece = [&](const Layer<uint8_t>& plane, int x, int y, int piece, bool mayBeEnd) {
        ASSERT_TRUE(piece >= 1 && piece <= 16) << x << "," << y << " piece " << piece;
        const bool a = joins(plane, x, y, kPieceJoins[piece].a), b = joins(plane, x, y, kPieceJoins[piece].b);
        const bool straight = piece == 2 || piece == 6 || piece == 10 || piece == 14;
        ASSERT_TRUE((a && b) || (mayBeEnd && straight && (a || b))) << x << "," << y << " piece " << piece;
    };
    // Beside a capital: whether tile (x, y) is, and whether its neighbour
    // towards h is beside the same capital.
    const auto besideCapital = [&](int x, int y) {
        for (int h = 1; h <= 8; ++h)
            if (capitalAt(x + kDx[static_cast<std::size_t>(h)], y + kDy[static_cast<std::size_t>(h)])) return true;
        return false;
    };
    // The scan covers the tiles next to both the tile and its neighbour, leaving out the two
    // themselves. A step from (5,5) to (6,5) checks (5,4), (6,4), (5,6) and (6,6) for a capital.
    const auto besideTheSameCapital = [&](int x, int y, int h) {
        const int nx = x + kDx[static_cast<std::size_t>(h)], ny = y + kDy[static_cast<std::size_t>(h)];
        for (int cx = std::max(x, nx) - 1; cx <= std::min(x, nx) + 1; ++cx)
            for (int cy = std::max(y, ny) - 1; cy <= std::min(y, ny) + 1; ++cy)
                if ((cx != x || cy != y) && (cx != nx || cy != ny) && capitalAt(cx, cy)) return true;
        return false;
    };
    int riverTiles = 0, roadTiles = 0, besideTiles = 0, leadingIn = 0;
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y) {
            if (const int river = st.RiverLayer(x, y)) {
                ++riverTiles;
                checkPiece(st.RiverLayer, x, y, river, true);
            }
            // A tile with no road must also have no piece in any of the three piece planes.
            if (st.RoadLayer(x, y) == 0) {
                for (int p = 1; p <= 3; ++p) ASSERT_EQ(st.RoadPieceLayers[p](x, y), 0) << x << "," << y;
                continue;
            }
            ++roadTiles;
            // The road plane holds only 0 or 1, and roads lie only on codes above 1.
            ASSERT_EQ(st.RoadLayer(x, y), 1);
            ASSERT_GT(st.TerrainCodeLayer(x, y), 1) << "road off land at " << x << "," << y;
            if (st.RoadPieceLayers[1](x, y) == 0) {
                // A road of one step leaves a lone tile without a piece.
                for (int h = 1; h <= 8; ++h) ASSERT_FALSE(joins(st.RoadLayer, x, y, h)) << x << "," << y;
                continue;
            }
            bool leads = false;
            // A tile holds up to three road pieces, and only the piece in plane 1 may be an end.
            for (int p = 1; p <= 3; ++p)
                if (const int piece = st.RoadPieceLayers[p](x, y)) {
                    checkPiece(st.RoadLayer, x, y, piece, p == 1);
                    // The roads beside a capital meet in it and do not ring it.
                    for (Heading side : {kPieceJoins[piece].a, kPieceJoins[piece].b}) {
                        const int nx = x + kDx[side], ny = y + kDy[side];
                        if (capitalAt(nx, ny)) {
                            leads = true;
                        } else if (!capitalAt(x, y)) {
                            // A side that runs between two tiles next to the same capital, rather
                            // than into it, fails unless the tile itself is a capital.
                            ASSERT_FALSE(besideTheSameCapital(x, y, side)) << x << "," << y << " piece " << piece;
                        }
                    }
                }
            // This counts road tiles next to a capital, and how many of them have a piece pointing
            // into it.
            if (besideCapital(x, y) && !capitalAt(x, y)) {
                ++besideTiles;
                leadingIn += leads;
            }
        }
    // Only a crossing of more than three roads beside a capital may lose
    // its way in to the third piece's overwriting.
    EXPECT_GE(leadingIn * 20, besideTiles * 19) << leadingIn << " of " << besideTiles << " lead into their capital";
    EXPECT_GT(riverTiles, 0);
    EXPECT_GT(roadTiles, 0);

    // Sea, capitals and land without landscape carry no structures and no
    // production; the force-centre plane tells sea from land.
    int structures = 0;
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y) {
            const int c = st.TerrainCodeLayer(x, y);
            const int any = st.FortificationLayer(x, y) + st.AgrarianDepotLayer(x, y) +
                            st.ObservationPostLayer(x, y) + st.SettlementLayer(x, y);
            // Sea, code 0 and capitals carry no structures; only sea is also checked for zero
            // production.
            if (c == 1 || c == 0 || c > 200) {
                ASSERT_EQ(any, 0) << x << "," << y;
            }
            if (c == 1) {
                ASSERT_EQ(st.ProductionLayer(x, y), 0) << x << "," << y;
            }
            structures += any != 0;
            const int force = st.ForceCentreLayer(x, y);
            // The force-centre plane must read 1 on sea, 0 on code 0 and on capitals, and 2 on
            // every other tile.
            ASSERT_EQ(force, c == 1 ? 1 : (c == 0 || c > 200) ? 0 : 2) << x << "," << y;
        }
    EXPECT_GT(structures, 0);
}

// The seeds run in order on one game, and a picture file, when one is named, is written only for
// the first seed.
struct MapCase {
    const char* name;
    MapSettings settings;
    std::vector<uint64_t> seeds;
    const char* picture = nullptr;
};

// The list is built on the first call and kept for the rest of the run, so the same vector serves
// every test instance.
const std::vector<MapCase>& mapCases() {
    static const std::vector<MapCase> cases = {
        {"EuropeAndOrient", {.mapType = 1}, {1, 2}, "map_europe_and_orient.bmp"},
        {"EuropeIgnoresSizeBars", {.mapType = 1, .width = 220, .height = 153}, {4}},
        {"ByCoincidence", {.mapType = 2}, {1, 2}, "map_by_coincidence.bmp"},
        {"ByCoincidenceSea5", {.mapType = 2, .sea = 5}, {3}},
        {"ByCoincidenceSea70", {.mapType = 2, .sea = 70}, {5}},
        {"ByCoincidenceForest", {.mapType = 2, .dominant = 1}, {7}},
        {"ByCoincidenceMeadow", {.mapType = 2, .dominant = 2}, {8}},
        {"ByCoincidenceDesert", {.mapType = 2, .dominant = 3}, {9}},
        {"ByCoincidenceMountain", {.mapType = 2, .dominant = 4}, {10}},
        {"ByCoincidenceSmallest", {.mapType = 2, .width = 220, .height = 153}, {11}, "map_by_coincidence_small.bmp"},
        {"ByCoincidenceSmallestSea5", {.mapType = 2, .sea = 5, .dominant = 4, .width = 220, .height = 153}, {12}},
        {"ByCoincidenceSmallestSea70", {.mapType = 2, .sea = 70, .dominant = 1, .width = 220, .height = 153}, {13}},
        {"ByCoincidenceWideFlat", {.mapType = 2, .sea = 70, .dominant = 3, .width = 330, .height = 153}, {14}},
        {"BesiegedCentre", {.mapType = 3}, {1, 2}, "map_besieged_centre.bmp"},
        {"BesiegedCentreIgnoresSizeBars", {.mapType = 3, .width = 220, .height = 153}, {4}},
    };
    return cases;
}

// Test names in the test list: the case's name.
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class MapChecks : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapChecks, EveryWorldHoldsTogether) {
    const MapCase& c = GetParam();
    // One game is reused for every seed, and makeWorld builds a new world into it each time.
    TestGame t(1, false);
    const Area area = c.settings.mapType == 2 ? Area{c.settings.width, c.settings.height} : Area{};
    for (uint64_t seed : c.seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        kalvor::testing::makeWorld(t, c.settings, seed);
        checkWorld(t.st(), area);
        // Map type 3 must place capitals 1..6 inside the square x 141..190, y 91..140.
        if (c.settings.mapType == 3)
            for (int r = 1; r <= 6; ++r) {
                EXPECT_GE(t.st().CapitalX[r], 141) << r;
                EXPECT_LE(t.st().CapitalX[r], 190) << r;
                EXPECT_GE(t.st().CapitalY[r], 91) << r;
                EXPECT_LE(t.st().CapitalY[r], 140) << r;
            }
        if (c.picture != nullptr && seed == c.seeds.front()) kalvor::testing::saveMapPicture(t.st(), c.picture);
        // A fatal failure inside checkWorld returns only from checkWorld, so this check stops the
        // remaining seeds.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Instance names come from each case's name; gtest needs them to be unique and made of letters,
// digits and underscores, which every name above is.
INSTANTIATE_TEST_SUITE_P(Maps, MapChecks, ::testing::ValuesIn(mapCases()),
                         [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

}  // namespace map_checks_test
