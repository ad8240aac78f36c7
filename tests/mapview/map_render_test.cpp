// The main map's frame: a small world drawn headless and compared with a
// stored picture, pixels at named places, the armies with their bars and
// stars, and the count of drawn items.
//
// KALVOR_UPDATE_GOLDEN=1 rewrites the stored picture from the current
// drawing (after a deliberate change of the art or the renderer).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "mapview/ui/map_renderer.h"
#include "tests/mapview/map_fixture.h"

namespace kalvor {
namespace {

using testing::MapFixture;

constexpr int kOx = 10, kOy = 10;  // the view shows tiles 11..16 by 11..14

struct MainMapFrame : ::testing::Test {
    MapFixture f;
    GameState& st = f.st;

    void SetUp() override {
        st.ViewOriginX = kOx;
        st.ViewOriginY = kOy;
        st.ViewColumns = 6;
        st.ViewRows = 4;
    }
    const MapImageLists& lists() { return f.map().ImageLists; }
    const ui::Bitmap& picture(const char* file) {
        const SpriteRef r = lists().find(file);
        EXPECT_TRUE(r.valid()) << file;
        return lists().list(r.list).picture(r.index);
    }
    const ui::Bitmap& frame() { return f.map().mapImage().picture(); }
    ui::Bitmap render() {
        f.map().RenderMapFrame();
        ui::Bitmap out(300, 200);
        out.draw(frame(), {0, 0, 300, 200}, 0, 0);
        return out;
    }
    // A pixel of a named picture of the lists.
    ui::Color pic(const char* file, int x, int y) {
        SpriteRef r = lists().find(file);
        EXPECT_TRUE(r.valid()) << file;
        return lists().list(r.list).picture(r.index).pixel(x, y);
    }
    // Top-left pixel of tile (x, y) in the frame.
    static int px(int x) { return (x - kOx - 1) * 50; }
    static int py(int y) { return (y - kOy - 1) * 50; }

    // A little of everything the map draws.
    void buildWorld() {
        auto& L = st;
        MapFixture::paint(L.TerrainCodeLayer, 11, 11, 16, 14, terrain::kMeadow);
        L.TerrainCodeLayer(11, 11) = terrain::kSea;
        L.TerrainCodeLayer(12, 11) = 26;  // coast of shape 6
        L.OverlayLayer(13, 11) = 6;       // meadow variant A
        L.TerrainCodeLayer(14, 11) = terrain::kForest;
        L.TerrainCodeLayer(15, 11) = terrain::kMountain;
        L.TerrainCodeLayer(16, 11) = terrain::kHill;
        L.TerrainCodeLayer(11, 12) = terrain::kDesert;
        L.RiverLayer(12, 12) = 6;
        L.RoadPieceLayers[1](13, 12) = 14;
        L.RoadPieceLayers[2](13, 12) = 6;
        L.TerrainCodeLayer(14, 12) = 201;
        L.RegionLayer(14, 12) = 1;
        L.RegionInhabitants[1] = 1500000;
        L.FortificationLayer(15, 12) = fortification::kCastle;
        L.BorderLayer(15, 12) = 1;
        L.OwnerLayer(15, 12) = 47;
        L.SettlementLayer(16, 12) = settlement::kTown;
        L.AgrarianDepotLayer(16, 12) = agrarian::kAgrarianArea;
        L.TerrainCodeLayer(11, 13) = terrain::kMountain;
        L.OverlayLayer(11, 13) = 105;  // two by two mountains
        L.OverlayLayer(12, 13) = 200;
        L.OverlayLayer(11, 14) = 200;
        L.OverlayLayer(12, 14) = 200;
        L.TerrainCodeLayer(13, 13) = 71;  // forest edge of shape 5
        L.ObservationPostLayer(14, 13) = observation::kScoutStation;
        L.BuildOptionLayer(14, 13) = 1;
        L.ScoutingLayer(16, 13) = 1;
        L.ScoutingLayer(13, 14) = 1;
        MapFixture::paint(L.ScoutingLayer, 14, 14, 16, 14, 0);

        // The player's own army with three stars, a foreign army seen
        // through spies with five, and player 2's army, not drawn here.
        L.InformerLevel = 1;
        f.army(256, 15, 13, troop::kLightInfantry, 47, 10000);
        strength(256, 10, 25000);
        f.army(10, 13, 13, troop::kHeavyCavalry, 3, 10000);
        strength(10, 40, 25000);
        L.EspionageLevel[3] = 2;
        f.army(280, 16, 13, troop::kGalleys, 48, 10);
    }
    void strength(int a, int fieldPower, int motivation) {
        st.ArmyFieldPower[a] = static_cast<uint16_t>(fieldPower);
        st.ArmyCondition[a] = 100;
        st.ArmyAtHome[a] = 1;
        st.ArmyExperience[a] = 2000;
        st.ArmyMotivation[a] = static_cast<uint16_t>(motivation);
        st.NationArmyGuidance[st.ArmyOwner[a]] = 5000;
    }
};

// Every fifth pixel, which keeps the stored picture small.
ui::Bitmap thumbnail(const ui::Bitmap& b) {
    ui::Bitmap t(b.width() / 5, b.height() / 5);
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) t.setPixel(x, y, b.pixel(5 * x + 2, 5 * y + 2));
    return t;
}

TEST_F(MainMapFrame, SmallWorldMatchesTheStoredPicture) {
#if defined(__clang__)
    // The generated art draws random numbers inside function arguments,
    // whose order differs between the compilers: the stored picture is the
    // one the ordinary (GNU) build draws.
    GTEST_SKIP() << "the stored picture is the GNU build's";
#endif
    buildWorld();
    const ui::Bitmap shot = render();
    saveBmpFile(shot, testing::outputPath("main_map_frame.bmp"));
    const ui::Bitmap thumb = thumbnail(shot);
    const std::string golden = std::string(KALVOR_SOURCE_DIR) + "/tests/mapview/golden/main_map_frame.bmp";
    if (std::getenv("KALVOR_UPDATE_GOLDEN")) {
        ASSERT_TRUE(saveBmpFile(thumb, golden));
        GTEST_SKIP() << "stored picture rewritten";
    }
    auto stored = ui::loadBmpFile(golden);
    ASSERT_TRUE(stored) << golden;
    ASSERT_EQ(stored->width(), thumb.width());
    ASSERT_EQ(stored->height(), thumb.height());
    int differing = 0;
    for (int y = 0; y < thumb.height(); ++y)
        for (int x = 0; x < thumb.width(); ++x)
            if (thumb.pixel(x, y) != stored->pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "the frame differs from the stored picture; see "
                            << testing::outputPath("main_map_frame.bmp")
                            << " (after a deliberate change of the art, rerun with KALVOR_UPDATE_GOLDEN=1)";
}

TEST_F(MainMapFrame, PicturesLieAtTheirPlaces) {
    buildWorld();
    const ui::Bitmap shot = render();
    auto at = [&](int x, int y) { return shot.pixel(x, y); };
    // Ground, coast and ground variants.
    EXPECT_EQ(at(px(11) + 25, py(11) + 25), pic("meer.bmp", 25, 25));
    EXPECT_EQ(at(px(12) + 10, py(11) + 40), pic("kueste6i.bmp", 10, 40));
    EXPECT_EQ(at(px(13) + 30, py(11) + 30), pic("wieseA.bmp", 30, 30));
    EXPECT_EQ(at(px(16) + 3, py(11) + 47), pic("huegel.bmp", 3, 47));
    EXPECT_EQ(at(px(13) + 1, py(13) + 1), pic("wald5.bmp", 1, 1));
    // The large capital.
    EXPECT_EQ(at(px(14) + 20, py(12) + 30), pic("milstadt2.bmp", 20, 30));
    // Castle 25 pixels right, the border stone at (22, 21) over it.
    EXPECT_EQ(at(px(15) + 25 + 12, py(12) + 3), pic("burg.bmp", 12, 3));
    EXPECT_EQ(at(px(15) + 22 + 3, py(12) + 21 + 4), pic("grenzstein47.bmp", 3, 4));
    // The town 22 pixels down, over the agrarian area.
    EXPECT_EQ(at(px(16) + 14, py(12) + 22 + 14), pic("marktstadt.bmp", 14, 14));
    EXPECT_EQ(at(px(16) + 5, py(12) + 5), pic("agrar1.bmp", 5, 5));
    // Scout station at (25, 25), the build mark at (20, 20) over it.
    EXPECT_EQ(at(px(14) + 25 + 12, py(13) + 25 + 20), pic("aufklaerungsstation.bmp", 12, 20));
    EXPECT_EQ(at(px(14) + 20 + 5, py(13) + 20 + 5), pic("bauoption.bmp", 5, 5));
    // The two by two mountains cover the three tiles beside their start.
    EXPECT_EQ(at(px(12) + 25, py(14) + 25), pic("gebirge2x2_1.bmp", 75, 75));
    EXPECT_EQ(at(px(11) + 5, py(14) + 45), pic("gebirge2x2_1.bmp", 5, 95));
    // The own army: icon 5 pixels into its tile, bar below, stars right.
    const int ax = px(15) + 5, ay = py(13) + 5;
    EXPECT_EQ(at(ax + 15, ay + 42), pic("armeebalken47.bmp", 15, 2));
    EXPECT_EQ(StrengthIndex(st, 256), 5);
    // The foreign army's bar is its nation's.
    EXPECT_EQ(at(px(13) + 5 + 15, py(13) + 5 + 42), pic("armeebalken3.bmp", 15, 2));
}

TEST_F(MainMapFrame, MaskedPicturesLetTheGroundShowThrough) {
    st.TerrainCodeLayer(13, 12) = terrain::kMeadow;
    f.army(256, 13, 12, troop::kHeavyInfantry, 47);
    st.RiverLayer(14, 12) = 14;
    st.TerrainCodeLayer(14, 12) = terrain::kMeadow;
    const ui::Bitmap shot = render();
    const SpriteRef icon = lists().find("schwerinf.bmp");
    const ui::Bitmap& iconPic = lists().list(icon.list).picture(icon.index);
    int ground = 0, drawn = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x) {
            const ui::Color seen = shot.pixel(px(13) + 5 + x, py(12) + 5 + y);
            if (iconPic.pixel(x, y) == ui::kWhite) {
                EXPECT_EQ(seen, pic("wiese.bmp", 5 + x, 5 + y));
                ++ground;
            } else {
                EXPECT_EQ(seen, iconPic.pixel(x, y));
                ++drawn;
            }
        }
    EXPECT_GT(ground, 0);
    EXPECT_GT(drawn, 0);
    // A river piece shows the meadow wherever its mask is white.
    const SpriteRef river = lists().find("fluss14.bmp");
    int through = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (lists().list(river.list).hasMask(river.index) &&
                shot.pixel(px(14) + x, py(12) + y) == pic("wiese.bmp", x, y))
                ++through;
    EXPECT_GT(through, 1000);
}

TEST_F(MainMapFrame, CapitalPictureFollowsTheInhabitants) {
    st.TerrainCodeLayer(12, 12) = 202;
    st.RegionLayer(12, 12) = 2;
    st.RiverLayer(12, 12) = 6;  // a capital shows no river
    st.RegionInhabitants[2] = 1000000;
    ui::Bitmap shot = render();
    EXPECT_EQ(shot.pixel(px(12) + 20, py(12) + 20), pic("milstadt2.bmp", 20, 20));
    st.RegionInhabitants[2] = 999999;
    shot = render();
    EXPECT_EQ(shot.pixel(px(12) + 20, py(12) + 20), pic("kleinstadt1.bmp", 20, 20));
    EXPECT_EQ(shot.pixel(px(12) + 25, py(12) + 2), pic("kleinstadt1.bmp", 25, 2));
}

// A road that reaches a capital leads on up to the town's wall: between the
// wall and the tile's edge on that side the road piece shows; on a side
// whose road passes by, and inside the wall, the town picture stays whole.
TEST_F(MainMapFrame, RoadsLeadUpToTheCapitalsWall) {
    for (const bool great : {false, true}) {
        SCOPED_TRACE(great ? "capital of a million" : "capital");
        const char* town = great ? "milstadt2.bmp" : "kleinstadt1.bmp";
        st.TerrainCodeLayer(13, 12) = 202;
        st.RegionLayer(13, 12) = 2;
        st.RegionInhabitants[2] = great ? 1000000 : 999999;
        st.RoadPieceLayers[1](14, 12) = 14;  // E: through W, into the capital
        st.RoadPieceLayers[2](12, 11) = 2;   // NW: through SE, into the capital
        st.RoadPieceLayers[1](12, 13) = 6;   // SW: N to S, past the capital
        st.RoadPieceLayers[1](13, 13) = 15;  // S: SE to SW, past the capital
        const ui::Bitmap shot = render();
        auto changed = [&](ui::Rect r) {
            int n = 0;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x)
                    if (shot.pixel(px(13) + x, py(12) + y) != pic(town, x, y)) ++n;
            return n;
        };
        const auto outside = [&](int h) { return OutsideTown(picture(town), picture("wiese.bmp"), h); };
        EXPECT_GT(changed(outside(kE)), 10);
        EXPECT_GT(changed(outside(kNW)), 10);
        EXPECT_EQ(changed(outside(kSW)), 0);
        EXPECT_EQ(changed(outside(kS)), 0);
        EXPECT_EQ(changed({0, 0, 50, 50}), changed(outside(kE)) + changed(outside(kNW)))
            << "the town's picture stays whole elsewhere";
        // Where the road shows, it is the road's picture.
        EXPECT_EQ(shot.pixel(px(13) + 49, py(12) + 25), pic("strasse14.bmp", 49, 25));
    }
}

// Where a road leads into a capital the picture shows its meadow: the
// road ends a pixel short of the town, and comes close to it from every
// side (the town's wall lies near the middle of its tile).
TEST_F(MainMapFrame, RoadsIntoACapitalEndJustShortOfTheTown) {
    for (const char* town : {"kleinstadt1.bmp", "milstadt2.bmp"})
        for (int h = kN; h <= kNW; ++h) {
            SCOPED_TRACE(std::string(town) + " heading " + std::to_string(h));
            const ui::Rect r = OutsideTown(picture(town), picture("wiese.bmp"), h);
            int reach = h == kE || h == kW ? r.w : r.h;  // steps from the edge inward
            if (h != kN && h != kS && h != kE && h != kW) reach = std::min(r.w, r.h);
            EXPECT_GE(reach, 3);
            EXPECT_LE(reach, 20);
            // Along the road's way, every pixel is the meadow's.
            auto onWay = [h](int x, int y) {
                switch (h) {
                    case kN: case kS: return std::abs(x - 25) <= 7;
                    case kE: case kW: return std::abs(y - 25) <= 7;
                    case kNE: case kSW: return std::abs(49 - x - y) <= 7;
                    default: return std::abs(x - y) <= 7;
                }
            };
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x)
                    if (onWay(x, y)) {
                        ASSERT_EQ(pic(town, x, y), pic("wiese.bmp", x, y)) << x << ", " << y;
                    }
        }
    ui::Bitmap empty;
    EXPECT_EQ(OutsideTown(empty, picture("wiese.bmp"), kE).w, 0) << "no picture, no road";
}

TEST_F(MainMapFrame, WhatIsCountedAsDrawn) {
    // 24 tiles of sea in sight: the count is the number of tiles.
    render();
    EXPECT_EQ(st.MapDrawCount, 24);
    st.FortificationLayer(12, 12) = 1;
    st.RoadPieceLayers[1](12, 12) = 3;
    st.RoadPieceLayers[3](12, 12) = 5;
    st.ScoutingLayer(13, 12) = 1;  // a veil
    render();
    EXPECT_EQ(st.MapDrawCount, 24 + 3 + 1);
    // A seen army adds one, its bar one and its stars one.
    st.InformerLevel = 1;
    f.army(257, 14, 13, 1, 47);
    render();
    EXPECT_EQ(st.MapDrawCount, 24 + 3 + 1 + 3);
}

// ---- armies ----------------------------------------------------------------

TEST(StrengthIndex, StepByStepIn32BitIntegers) {
    struct Case {
        int field, siege, size, condition, exhaustion, rest, atHome, experience, motivation, guidance, index;
    } cases[] = {
        {10, 0, 10000, 100, 0, 0, 1, 2000, 25000, 5000, 5},
        {40, 0, 10000, 100, 0, 0, 1, 2000, 25000, 5000, 21},
        {10, 0, 10000, 100, 0, 0, 1, 999, 25000, 5000, 0},       // experience below 1000 counts 0
        {10, 0, 10000, 100, 151, 0, 1, 2000, 25000, 5000, 0},    // exhaustion past 150 turns it negative
        {100, 0, 10000, 100, 160, 0, 1, 2000, 25000, 5000, -3},
        {10, 10, 10000, 100, 0, 10, 1, 2000, 25000, 5000, 11},   // rest 10: factor 15
        {60000, 60000, 60000, 250, 0, 10, 1, 65000, 65000, 65000, -1898},  // the products wrap at 32 bits
    };
    auto st = std::make_unique<GameState>();
    for (const auto& c : cases) {
        st->ArmyOwner[1] = 5;
        st->ArmyFieldPower[1] = static_cast<uint16_t>(c.field);
        st->ArmySiegePower[1] = static_cast<uint16_t>(c.siege);
        st->ArmySize[1] = static_cast<uint16_t>(c.size);
        st->ArmyCondition[1] = static_cast<uint8_t>(c.condition);
        st->ArmyExhaustion[1] = static_cast<uint8_t>(c.exhaustion);
        st->ArmyRestCount[1] = static_cast<uint8_t>(c.rest);
        st->ArmyAtHome[1] = static_cast<uint8_t>(c.atHome);
        st->ArmyExperience[1] = static_cast<uint16_t>(c.experience);
        st->ArmyMotivation[1] = static_cast<uint16_t>(c.motivation);
        st->NationArmyGuidance[5] = static_cast<uint16_t>(c.guidance);
        EXPECT_EQ(StrengthIndex(*st, 1), c.index) << c.field << " " << c.exhaustion;
    }
}

TEST(StrengthIndex, StarsByBand) {
    struct Case {
        int index, picture;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {7, 3}, {8, 4}, {14, 4}, {15, 5}, {50, 5}, {51, 0}, {-3, 0}};
    for (const auto& c : cases) EXPECT_EQ(StarPicture(c.index), c.picture) << c.index;
}

struct ArmyMarks : MainMapFrame {
    // Whether the stars' column right of the army at (14, 12) differs from
    // the bare ground.
    bool starsShown(const ui::Bitmap& shot) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 7; ++x)
                if (shot.pixel(px(14) + 35 + x, py(12) + 5 + y) != pic("meer.bmp", 35 + x, 5 + y)) return true;
        return false;
    }
    bool barShown(const ui::Bitmap& shot) {
        return shot.pixel(px(14) + 5 + 15, py(12) + 5 + 42) != pic("meer.bmp", 20, 47);
    }
};

TEST_F(ArmyMarks, ForeignArmiesShowWhatTheSpiesKnow) {
    f.army(12, 14, 12, troop::kLightCavalry, 3, 10000);
    strength(12, 40, 25000);
    st.EspionageLevel[3] = 0;
    ui::Bitmap shot = render();
    EXPECT_FALSE(barShown(shot));
    EXPECT_FALSE(starsShown(shot));
    st.EspionageLevel[3] = 1;
    shot = render();
    EXPECT_TRUE(barShown(shot));
    EXPECT_FALSE(starsShown(shot));
    st.EspionageLevel[3] = 2;
    shot = render();
    EXPECT_TRUE(starsShown(shot));
    // Another human player's army gets no bar, whatever the spies know.
    st.ArmyOwner[12] = 49;
    st.EspionageLevel[49] = 3;
    st.NationArmyGuidance[49] = 5000;
    shot = render();
    EXPECT_FALSE(barShown(shot));
    EXPECT_TRUE(starsShown(shot));
}

// Player 1 keeps its own armies' figures, held to 255, as its map shows
// them, and every machine draws its own armies' stars from the kept figure:
// a joined player's is the one the host sent with the army list.
TEST_F(ArmyMarks, OwnArmiesStarsComeFromTheKeptFigure) {
    f.army(256, 14, 12, troop::kLightCavalry, 47, 10000);
    strength(256, 40, 25000);
    st.ArmyStrengthIndex[256] = 77;
    st.InformerLevel = 0;
    ui::Bitmap shot = render();
    EXPECT_TRUE(barShown(shot));
    EXPECT_FALSE(starsShown(shot));
    EXPECT_EQ(st.ArmyStrengthIndex[256], 77) << "without informers nothing is kept";
    st.InformerLevel = 1;
    shot = render();
    EXPECT_EQ(st.ArmyStrengthIndex[256], 21);
    EXPECT_TRUE(starsShown(shot));
    // A figure past a byte is kept as 255, which shows no stars (its low
    // bits, 4, would show three).
    strength(256, 496, 25000);
    ASSERT_EQ(StrengthIndex(st, 256), 260);
    shot = render();
    EXPECT_EQ(st.ArmyStrengthIndex[256], 255);
    EXPECT_FALSE(starsShown(shot));
    // A joined player draws the figure the host sent and keeps nothing.
    st.LocalPlayer = 2;
    st.ArmyOwner[256] = 48;
    st.NationArmyGuidance[48] = 5000;
    f.army(276, 14, 12, troop::kLightCavalry, 48, 10000);
    strength(276, 40, 25000);
    st.ArmySeenCount[256] = 0;
    st.ArmyStrengthIndex[276] = 51;
    shot = render();
    EXPECT_EQ(st.ArmyStrengthIndex[276], 51);
    EXPECT_FALSE(starsShown(shot));
    st.ArmyStrengthIndex[276] = 50;
    shot = render();
    EXPECT_TRUE(starsShown(shot));
}

TEST_F(ArmyMarks, HigherPlayersArmiesAndUnseenArmiesAreNotDrawn) {
    const ui::Bitmap bare = render();
    f.army(280, 14, 12, troop::kGalleys, 48);  // player 2's slot, on player 1's machine
    EXPECT_TRUE(render() == bare);
    f.army(7, 14, 12, troop::kGalleys, 5);
    st.ArmySeenCount[7] = 0;
    EXPECT_TRUE(render() == bare);
    st.ArmySeenCount[7] = 3;
    EXPECT_FALSE(render() == bare);
}

}  // namespace
}  // namespace kalvor
