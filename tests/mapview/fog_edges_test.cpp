// The fog of war over the main map: the 46 edge rules in their order, how
// the black field and the veil read the neighbours, and what the tiles show.
#include <gtest/gtest.h>

#include <string>

#include "mapview/ui/map_renderer.h"
#include "tests/mapview/map_fixture.h"

namespace kalvor {
namespace {

using testing::MapFixture;

// The rules as the map's art was drawn for them: NW N NE W E SW S SE, "L"
// light, "D" dark, "." not looked at.
const char* const kRules[kFogEdgeRuleCount] = {
        ".L.DDDDD",  // 1
        "DD.DLDD.",  // 2
        "DDDDD.L.",  // 3
        ".DDLD.DD",  // 4
        ".L.DLDD.",  // 5
        "DD.DL.L.",  // 6
        ".DDLD.L.",  // 7
        ".L.LD.DD",  // 8
        ".L.DD.L.",  // 9
        ".D.LL.D.",  // 10
        ".L.LL.D.",  // 11
        ".L.DL.L.",  // 12
        ".D.LL.L.",  // 13
        ".L.LD.L.",  // 14
        ".L.LL.L.",  // 15
        "LDDDDDDD",  // 16
        "DDLDDDDD",  // 17
        "DDDDDDDL",  // 18
        "DDDDDLDD",  // 19
        "LDLDDDDD",  // 20
        "LDDDDDDL",  // 21
        "LDDDDLDD",  // 22
        "DDLDDDDL",  // 23
        "DDLDDLDD",  // 24
        "DDDDDLDL",  // 25
        "LDLDDDDL",  // 26
        "DDLDDLDL",  // 27
        "LDDDDLDL",  // 28
        "LDLDDLDD",  // 29
        "LDLDDLDL",  // 30
        ".L.DDLDD",  // 31
        ".L.DDDDL",  // 32
        ".L.DDLDL",  // 33
        "DD.DLLD.",  // 34
        "LD.DLDD.",  // 35
        "LD.DLLD.",  // 36
        "LDDDD.L.",  // 37
        "DDLDD.L.",  // 38
        "LDLDD.L.",  // 39
        ".DLLD.DD",  // 40
        ".DDLD.DL",  // 41
        ".DLLD.DL",  // 42
        ".L.DLLD.",  // 43
        "LD.DL.L.",  // 44
        ".DLLD.L.",  // 45
        ".L.LD.DL",  // 46
};

// The first rule whose looked-at sides agree with a light/dark pattern.
int expectedRule(unsigned lightMask) {
    for (int n = 1; n <= kFogEdgeRuleCount; ++n) {
        bool ok = true;
        for (int i = 0; i < 8 && ok; ++i) {
            const char c = kRules[n - 1][i];
            const bool light = (lightMask >> i) & 1u;
            if (c == 'L') ok = light;
            if (c == 'D') ok = !light;
        }
        if (ok) return n;
    }
    return 0;
}

TEST(FogEdgeRules, TableHoldsTheFortySixRulesInOrder) {
    for (int n = 1; n <= kFogEdgeRuleCount; ++n) {
        std::string row;
        for (char c : kFogEdgeRules[static_cast<size_t>(n)]) row += c == ' ' ? '.' : c;
        EXPECT_EQ(row, kRules[n - 1]) << "rule " << n;
    }
}

TEST(FogEdgeRules, FirstMatchingRuleWinsForEveryNeighbourhood) {
    for (unsigned mask = 0; mask < 256; ++mask) {
        FogNeighbours black{}, veil{};
        for (int i = 0; i < 8; ++i) {
            const bool light = (mask >> i) & 1u;
            black[static_cast<size_t>(i)] = light ? 1 : 0;
            veil[static_cast<size_t>(i)] = light ? 3 : 1;
        }
        EXPECT_EQ(BlackEdgeRule(black), expectedRule(mask)) << "mask " << mask;
        EXPECT_EQ(VeilEdgeRule(veil), expectedRule(mask)) << "mask " << mask;
    }
}

TEST(FogEdgeRules, ValuesReadAsLightOrDarkByTheTilesOwnValue) {
    // Rule 1: light north, dark W, E, SW, S, SE.
    FogNeighbours nb = {0, 2, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(BlackEdgeRule(nb), 1);  // any explored value is light for the black field
    nb = {1, 2, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(VeilEdgeRule(nb), 1);
    // For the veil an unexplored neighbour is neither light nor dark: with
    // the south one unexplored, rule 1 no longer matches, nor does any rule
    // that looks at the south.
    nb = {1, 2, 1, 1, 1, 1, 0, 1};
    EXPECT_NE(VeilEdgeRule(nb), 1);
    const int r = VeilEdgeRule(nb);
    if (r != 0) {
        EXPECT_EQ(kRules[r - 1][6], '.');
    }
    // Value 1 neighbours are light for the black field (all four sides
    // light: rule 15) but dark for the veil, where no rule is all dark.
    nb = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(BlackEdgeRule(nb), 15);
    EXPECT_EQ(VeilEdgeRule(nb), 0);
}

// ---- what the tiles show --------------------------------------------------------

struct FogTiles : ::testing::Test {
    MapFixture f;
    const MapImageLists& lists() { return f.map().ImageLists; }

    // The 50 x 50 cell at view cell (c, r) of the last frame.
    ui::Bitmap cell(int c, int r) {
        ui::Bitmap out(50, 50);
        out.draw(f.map().mapImage().picture(), {(c - 1) * 50, (r - 1) * 50, 50, 50}, 0, 0);
        return out;
    }
    // The named pictures drawn one over the other at (0, 0).
    ui::Bitmap composed(std::initializer_list<const char*> files) {
        ui::Bitmap out(50, 50);
        for (const char* file : files) {
            SpriteRef r = lists().find(file);
            EXPECT_TRUE(r.valid()) << file;
            lists().draw(out, 0, 0, r);
        }
        return out;
    }
    void render() {
        f.st.ViewColumns = 5;
        f.st.ViewRows = 5;
        f.st.ViewOriginX = 10;
        f.st.ViewOriginY = 10;
        f.map().RenderMapFrame();
    }
};

TEST_F(FogTiles, UnexploredTileAmidUnexploredShowsOnlyTheBlackField) {
    MapFixture::paint(f.st.TerrainCodeLayer, 11, 11, 15, 15, terrain::kMeadow);
    MapFixture::paint(f.st.ScoutingLayer, 11, 11, 15, 15, 0);
    f.st.FortificationLayer(13, 13) = fortification::kCastle;
    render();
    EXPECT_TRUE(cell(3, 3) == composed({"schwarzfeld.bmp"}));
    // 25 tiles, and the blackout adds nothing to the count.
    EXPECT_EQ(f.st.MapDrawCount, 25 + 16);  // the 16 edge tiles of the block see the explored sea around it
}

TEST_F(FogTiles, UnexploredTileWithExploredNorthShowsItsGroundUnderEdgeOne) {
    MapFixture::paint(f.st.TerrainCodeLayer, 11, 11, 15, 15, terrain::kMeadow);
    MapFixture::paint(f.st.ScoutingLayer, 11, 11, 15, 15, 0);
    f.st.ScoutingLayer(13, 12) = 1;  // north of (13, 13)
    render();
    EXPECT_TRUE(cell(3, 3) == composed({"wiese.bmp", "schwarzfeld1.bmp"}));
}

TEST_F(FogTiles, ExploredTileOutOfSightAmongLikeTilesIsVeiled) {
    MapFixture::paint(f.st.TerrainCodeLayer, 11, 11, 15, 15, terrain::kForest);
    MapFixture::paint(f.st.ScoutingLayer, 11, 11, 15, 15, 1);
    render();
    EXPECT_TRUE(cell(3, 3) == composed({"wald.bmp", "schleier.bmp"}));
    // Next to an unexplored tile the full veil is not drawn.
    f.st.ScoutingLayer(13, 14) = 0;
    render();
    EXPECT_FALSE(cell(3, 3) == composed({"wald.bmp", "schleier.bmp"}));
}

TEST_F(FogTiles, VeilEdgeFacesTheTilesInSight) {
    MapFixture::paint(f.st.TerrainCodeLayer, 11, 11, 15, 15, terrain::kMeadow);
    MapFixture::paint(f.st.ScoutingLayer, 11, 11, 15, 15, 1);
    MapFixture::paint(f.st.ScoutingLayer, 11, 11, 15, 12, 3);  // rows 11 and 12 in sight
    render();
    // (13, 13): light NW, N, NE; dark W, E, SW, S, SE: the first rule that
    // fits is rule 1 (north light, the rest below dark).
    EXPECT_TRUE(cell(3, 3) == composed({"wiese.bmp", "schleier1.bmp"}));
}

TEST_F(FogTiles, TheWorldsEdgeAddsNoFogEdge) {
    f.st.ScoutingLayer.fill(1);
    f.st.ViewColumns = 3;
    f.st.ViewRows = 3;
    f.st.ViewOriginX = 0;
    f.st.ViewOriginY = 0;
    f.map().RenderMapFrame();
    // Tile (1, 1) has five neighbours off the map; they read as its own
    // value, so it is fully veiled like its neighbours.
    EXPECT_TRUE(cell(1, 1) == composed({"meer.bmp", "schleier.bmp"}));
}

}  // namespace
}  // namespace kalvor
