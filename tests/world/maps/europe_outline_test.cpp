// The committed outline of "Europe and Orient" against what the fixed map
// expects of it: its size, capitals on land, river mouths on the coast and
// painters on the landscapes their names describe.
#include <gtest/gtest.h>

#include <vector>

#include "tests/world/maps/map_support.h"
#include "world/gen/maps/map_gen.h"

namespace europe_outline_test {
using namespace kalvor;

using kalvor::testing::TestGame;

struct Outline {
    TestGame t{3, false};
    bool whole = false;
    Outline() {
        t.st().reset();
        whole = maps::DrawEuropeOutline(t.st());
    }
    bool land(int x, int y) const { return t.game->st().TerrainCodeLayer(x, y) != terrain::kSea; }
};

TEST(EuropeOutline, HasItsLandAndSea) {
    Outline o;
    EXPECT_TRUE(o.whole);
    int land = 0, sea = 0;
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y) (o.land(x, y) ? land : sea) += 1;
    EXPECT_EQ(land, 52803);
    EXPECT_EQ(sea, 23097);
}

TEST(EuropeOutline, CapitalsStandOnLand) {
    Outline o;
    for (int r = 1; r <= 100; ++r) {
        const maps::Tile c = maps::europeCapitals()[static_cast<std::size_t>(r)];
        // Rome's capital tile is a city standing in the water.
        EXPECT_EQ(o.land(c.x, c.y), r != 25) << "region " << r << " at " << c.x << "," << c.y;
    }
}

TEST(EuropeOutline, EveryRiverMouthSearchCrossesTheCoast) {
    Outline o;
    GameState& st = o.t.st();
    for (int r = 1; r <= 100; ++r) {
        const maps::Tile c = maps::europeCapitals()[static_cast<std::size_t>(r)];
        st.TerrainCodeLayer(c.x, c.y) = static_cast<uint16_t>(200 + r);
    }
    const auto coast = [&](int x, int y) {
        const int code = st.TerrainCodeLayer(x, y);
        if (code == terrain::kSea || code > 200) return false;
        for (int h = 1; h <= 8; ++h)
            if (st.TerrainCodeLayer.valueAt(x + kHeadingDx[static_cast<std::size_t>(h)],
                                            y + kHeadingDy[static_cast<std::size_t>(h)], terrain::kSea) == terrain::kSea)
                return true;
        return false;
    };
    for (const maps::RiverSearch& s : maps::europeRiverSearches()) {
        bool found = false;
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x) found = found || coast(x, y);
        EXPECT_TRUE(found) << "river " << s.river << " at " << s.x0 << ".." << s.x1 << ", " << s.y0 << ".." << s.y1;
    }
}

TEST(EuropeOutline, PaintersFallOnTheirLand) {
    Outline o;
    std::vector<std::vector<bool>> painted(331, std::vector<bool>(231, false));
    for (const maps::PainterRect& p : maps::europePainterRects()) {
        int land = 0, tiles = 0;
        for (int y = p.y0; y <= p.y1; ++y)
            for (int x = p.x0; x <= p.x1; ++x) {
                ++tiles;
                land += o.land(x, y);
                painted[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
            }
        SCOPED_TRACE(std::to_string(p.x0) + ".." + std::to_string(p.x1) + ", " + std::to_string(p.y0) + ".." +
                     std::to_string(p.y1));
        // Every painter has land to paint; the mountain belts are mostly
        // land, the scattered peaks lie wholly on it.
        EXPECT_GE(land * 100, tiles * 15);
        if (p.painter == maps::Painter::Mountains) {
            EXPECT_GE(land * 100, tiles * 50);
        }
        if (p.painter == maps::Painter::ScatterMountains) {
            EXPECT_EQ(land, tiles);
        }
    }
    std::vector<std::pair<int, int>> bare;
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y)
            if (o.land(x, y) && !painted[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) bare.emplace_back(x, y);
    EXPECT_EQ(bare, (std::vector<std::pair<int, int>>{{14, 214}, {211, 193}}));
}

// The painted map keeps its capitals, and the one land tile no painter
// reaches keeps no landscape (or was eaten by the sea).
TEST(EuropeMap, CapitalsAfterThePaintersAndBareLand) {
    for (uint64_t seed : {1u, 2u}) {
        TestGame t(seed, false);
        t.st().reset();
        t.st().MapType = 1;
        maps::DrawEuropeMap(t.sim());
        for (int r = 1; r <= 100; ++r) {
            const maps::Tile c = maps::europeCapitals()[static_cast<std::size_t>(r)];
            EXPECT_EQ(t.st().TerrainCodeLayer(c.x, c.y), 200 + r);
        }
        const int bare = t.st().TerrainCodeLayer(14, 214);
        EXPECT_TRUE(bare == terrain::kNone || bare == terrain::kSea) << bare;
        EXPECT_EQ(t.st().TerrainCodeLayer(211, 193), terrain::kMeadow);
    }
}

}  // namespace europe_outline_test
