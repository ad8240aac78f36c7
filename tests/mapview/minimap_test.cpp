// The mini map: the colours of its five views, the army markers and capital
// crosses, switching views, the red frame of the main map's view, the names
// under the mouse and the region searches.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

#include "mapview/ui/minimap_painters.h"
#include "state/view_scroll.h"
#include "tests/mapview/map_fixture.h"

namespace kalvor {
namespace {

using testing::MapFixture;
using ui::rgb;

// Nations 1..52 each get their own colour, and none of them can be mistaken for the red view
// frame; NationColour returns an empty optional just outside that range, at 0 and 53.
TEST(NationColours, FiftyTwoDistinctColoursNoneOfThemTheFrame) {
    std::set<ui::Color> seen;
    for (int n = 1; n <= 52; ++n) {
        seen.insert(kNationColours[static_cast<size_t>(n)]);
        EXPECT_NE(kNationColours[static_cast<size_t>(n)], kFrameColour);
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(kNationColours[31], rgb(253, 118, 243));
    EXPECT_EQ(kNationColours[32], rgb(253, 133, 244));
    EXPECT_EQ(kNationColours[47], rgb(254, 255, 255));
    EXPECT_EQ(kNationColours[52], rgb(0, 0, 0));
    EXPECT_FALSE(NationColour(0));
    EXPECT_FALSE(NationColour(53));
}

// One tile (20, 20) set up by `setup`, painted by the painter of `mode`.
struct PixelCase {
    const char* what;
    int mode;
    std::function<void(GameState&)> setup;
    std::optional<ui::Color> colour;
};

TEST(MinimapViews, ColourOfATileInEachView) {
    using St = GameState;
    // Each helper returns a setup lambda that captures its arguments by value, so one helper can
    // build many cases.
    auto land = [](int code) { return [code](St& s) { s.TerrainCodeLayer(20, 20) = static_cast<uint16_t>(code); }; };
    auto owned = [](int code, int owner) {
        return [code, owner](St& s) {
            s.TerrainCodeLayer(20, 20) = static_cast<uint16_t>(code);
            s.OwnerLayer(20, 20) = static_cast<uint8_t>(owner);
        };
    };
    // The tile is owned land but never explored; every view is expected to paint it black whatever
    // its owner.
    auto unexplored = [](St& s) {
        s.TerrainCodeLayer(20, 20) = 3;
        s.OwnerLayer(20, 20) = 52;
        s.ScoutingLayer(20, 20) = 0;
    };
    // Sets nation 9 as owner and writes the relation into row 9, column 47 of the diplomacy
    // matrix.
    auto relation = [](int r) {
        return [r](St& s) {
            s.TerrainCodeLayer(20, 20) = 3;
            s.OwnerLayer(20, 20) = 9;
            s.DiplomacyMatrix[9][47] = static_cast<uint8_t>(r);
        };
    };
    auto scouted = [](int code, int value) {
        return [code, value](St& s) {
            s.TerrainCodeLayer(20, 20) = static_cast<uint16_t>(code);
            s.ScoutingLayer(20, 20) = static_cast<uint8_t>(value);
        };
    };
    const ui::Color black = rgb(0, 0, 0), blue = rgb(0, 0, 255), green = rgb(0, 128, 0);
    const std::optional<ui::Color> none;
    const PixelCase cases[] = {
        // Geography
        {"never explored", 1, unexplored, black},
        {"sea", 1, land(1), blue},
        {"forest", 1, land(2), green},
        {"forest edge 67", 1, land(67), green},
        {"forest edge 112", 1, land(112), green},
        {"meadow", 1, land(3), rgb(94, 169, 78)},
        {"coast 21", 1, land(21), rgb(94, 169, 78)},
        {"coast 66", 1, land(66), rgb(94, 169, 78)},
        {"mountain", 1, land(4), rgb(255, 255, 255)},
        {"desert", 1, land(5), rgb(128, 128, 0)},
        {"desert edge 158", 1, land(158), rgb(128, 128, 0)},
        {"hill", 1, land(7), rgb(128, 128, 128)},
        {"capital", 1, land(230), black},
        {"code 6 paints nothing", 1, land(6), none},
        {"code 159 paints nothing", 1, land(159), none},
        {"river on meadow", 1, [](St& s) { s.TerrainCodeLayer(20, 20) = 3; s.RiverLayer(20, 20) = 6; }, blue},
        {"road over river", 1,
         [](St& s) { s.TerrainCodeLayer(20, 20) = 3; s.RiverLayer(20, 20) = 6; s.RoadLayer(20, 20) = 1; },
         rgb(192, 192, 192)},
        {"capital with a road", 1, [](St& s) { s.TerrainCodeLayer(20, 20) = 205; s.RoadLayer(20, 20) = 1; }, black},
        // Force-Centres
        {"force centres, never explored", 2, unexplored, black},
        {"force centres, sea", 2, [](St& s) { s.ForceCentreLayer(20, 20) = 1; }, blue},
        {"force centres, land", 2, [](St& s) { s.ForceCentreLayer(20, 20) = 2; }, green},
        {"capital area of nation 5", 2, [](St& s) { s.ForceCentreLayer(20, 20) = 105; }, rgb(5, 3, 135)},
        {"area of nation 52", 2, [](St& s) { s.ForceCentreLayer(20, 20) = 152; }, black},
        {"castle of nation 9 in nation 5's area", 2,
         [](St& s) {
             // The case label names 105 as the area of nation 5, 100 above the nation number; a
             // castle owned by nation 9 is expected to paint over that area colour.
             s.ForceCentreLayer(20, 20) = 105;
             s.FortificationLayer(20, 20) = 1;
             s.OwnerLayer(20, 20) = 9;
         },
         rgb(0, 176, 178)},
        {"ruin shows the area", 2,
         [](St& s) {
             // Fortification 4, the ruin, does not override: the pixel keeps nation 5's area
             // colour.
             s.ForceCentreLayer(20, 20) = 105;
             s.FortificationLayer(20, 20) = 4;
             s.OwnerLayer(20, 20) = 9;
         },
         rgb(5, 3, 135)},
        {"unowned naval port", 2,
         [](St& s) { s.ForceCentreLayer(20, 20) = 1; s.FortificationLayer(20, 20) = 3; }, green},
        {"no force centre value", 2, [](St& s) { s.ForceCentreLayer(20, 20) = 0; }, none},
        // Territories
        {"territories, never explored", 3, unexplored, black},
        {"owned sea stays blue", 3, owned(1, 3), blue},
        {"unowned land", 3, owned(3, 0), green},
        {"nation 32", 3, owned(3, 32), rgb(253, 133, 244)},
        {"nation 31", 3, owned(3, 31), rgb(253, 118, 243)},
        {"nation 52 is black", 3, owned(3, 52), black},
        {"owner beyond the nations", 3, owned(3, 60), none},
        // Armies background
        {"armies, never explored", 4, scouted(1, 0), black},
        {"armies, explored sea", 4, scouted(1, 1), rgb(4, 2, 108)},
        {"armies, explored land", 4, scouted(3, 1), rgb(9, 69, 17)},
        {"armies, watched sea", 4, scouted(1, 2), blue},
        {"armies, land in sight", 4, scouted(3, 3), green},
        {"armies, value 4", 4, scouted(3, 4), none},
        // Diplomacy
        {"diplomacy, never explored", 5, unexplored, black},
        {"unowned sea", 5, owned(1, 0), blue},
        {"unowned land", 5, owned(3, 0), green},
        {"own tiles", 5, [](St& s) { s.OwnerLayer(20, 20) = 47; s.DiplomacyMatrix[47][47] = 20; }, rgb(255, 255, 255)},
        {"closest ally", 5, relation(0), rgb(189, 190, 190)},
        {"relation 1", 5, relation(1), rgb(174, 175, 175)},
        {"relation 2", 5, relation(2), rgb(139, 140, 140)},
        {"relation 3", 5, relation(3), rgb(124, 125, 125)},
        {"relation 4", 5, relation(4), rgb(109, 110, 110)},
        {"relation 5", 5, relation(5), rgb(39, 40, 40)},
        {"relation 6", 5, relation(6), rgb(19, 20, 20)},
        {"relation 7", 5, relation(7), black},
        {"relation 12", 5, relation(12), black},
        {"relation 13", 5, relation(13), rgb(255, 255, 255)},
        {"relation 30", 5, relation(30), rgb(255, 255, 255)},
        {"relation 31", 5, relation(31), none},
        // no view
        {"view 0", 0, land(3), none},
        {"view 6", 6, land(3), none},
    };
    // One state is reused: each case resets it, fills the map with sea and scouting value 2
    // (watched), and then lets setup override the single tile under test.
    auto st = std::make_unique<GameState>();
    for (const auto& c : cases) {
        st->reset();
        st->LocalPlayer = 1;
        st->TerrainCodeLayer.fill(1);
        st->ScoutingLayer.fill(2);
        c.setup(*st);
        EXPECT_EQ(PaintViewPixel(*st, c.mode, 20, 20), c.colour) << c.what;
    }
}

// ---- the window ----------------------------------------------------------------

struct Minimap : ::testing::Test {
    MapFixture f;
    Tkleinkarte& m = f.mini();
    void SetUp() override {
        f.st.ViewOriginX = 100;
        f.st.ViewOriginY = 100;
        m.show();
    }
    // The pixels of the frame at the current origin.
    std::set<std::pair<int, int>> framePixels() const {
        std::set<std::pair<int, int>> out;
        const int ox = f.st.ViewOriginX, oy = f.st.ViewOriginY, C = f.st.ViewColumns, R = f.st.ViewRows;
        for (int x = ox + 1; x <= ox + C - 1; ++x) out.insert({x, oy}), out.insert({x, oy + R + 1});
        for (int y = oy + 1; y <= oy + R; ++y) out.insert({ox, y}), out.insert({ox + C, y});
        return out;
    }
    // Every pixel of the canvas that exactly matches the frame colour, so stray frame remnants
    // anywhere are caught.
    std::set<std::pair<int, int>> redPixels() const {
        std::set<std::pair<int, int>> out;
        const ui::Bitmap& c = m.canvas();
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (c.pixel(x, y) == kFrameColour) out.insert({x, y});
        return out;
    }
    // The five view buttons are named Button1..Button5.
    ui::Button& viewButton(int n) { return m.button("Button" + std::to_string(n)); }
};

TEST_F(Minimap, WholeMapIconRepaintsEveryPixelThenDrawsTheFrame) {
    // The top half, rows 1..115, is forest; the rows below keep the sea the test expects to see
    // there, and the one unexplored tile at (5, 5) must come out black.
    MapFixture::paint(f.st.TerrainCodeLayer, 1, 1, 330, 115, terrain::kForest);
    f.st.ScoutingLayer(5, 5) = 0;
    m.hide();
    f.bar().show();
    f.t.desktop().clickControl(f.bar().image("Image12"));
    EXPECT_TRUE(m.visible());
    const auto frame = framePixels();
    // The map is 330 × 230 pixels, one per tile, so each tile's colour can be read directly.
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y) {
            if (frame.count({x, y})) continue;
            const ui::Color want = x == 5 && y == 5 ? rgb(0, 0, 0) : y <= 115 ? rgb(0, 128, 0) : rgb(0, 0, 255);
            ASSERT_EQ(m.pixel(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(redPixels(), framePixels());
    // The corners of the frame stay unpainted.
    EXPECT_NE(m.pixel(100, 100), kFrameColour);
    // At origin (100, 100), (100, 100) is the top-left corner of the frame and (121, 116) the
    // opposite one for the fixture's view size.
    EXPECT_NE(m.pixel(121, 116), kFrameColour);
}

TEST_F(Minimap, ChoosingTheViewShownChangesNothing) {
    m.RepaintAll();
    m.DrawViewFrame();
    // Erasing the whole canvas of frame pixels lets the next check tell whether a button click
    // redrew anything.
    m.EraseFrame(0, 0, 331, 231);
    f.t.desktop().clickControl(viewButton(1));  // Geography is shown already
    // Clicking the view already shown must not repaint, so no frame comes back.
    EXPECT_TRUE(redPixels().empty());
    f.t.desktop().clickControl(viewButton(3));
    EXPECT_EQ(f.st.MinimapMode, minimap::kTerritories);
    EXPECT_EQ(redPixels(), framePixels());
}

TEST_F(Minimap, ArmiesViewMarksArmiesInSightAndCapitals) {
    f.st.TerrainCodeLayer.fill(terrain::kMeadow);
    // The arguments are the army index, the tile x and y, and, last, the nation whose colour marks
    // it.
    f.army(3, 50, 50, 1, 9);              // a computer army in sight
    f.army(360, 60, 60, 1, 52);           // player 6's army: marked like any other
    f.army(4, 70, 70, 1, 9);              // on an explored tile out of sight: no marker
    f.st.ScoutingLayer(70, 70) = 1;
    f.army(5, 0, 0, 1, 9);                // still being recruited: no tile
    // The capital code is 200 plus the region, so code 207 is region 7 and its cross takes the
    // colour of RegionOwner[7], nation 11.
    f.st.TerrainCodeLayer(80, 80) = 207;  // capital of region 7, owned by nation 11
    f.st.RegionOwner[7] = 11;
    f.st.TerrainCodeLayer(1, 1) = 208;    // a capital in the corner
    f.st.RegionOwner[8] = 12;
    f.t.desktop().clickControl(viewButton(4));
    EXPECT_EQ(f.st.MinimapMode, minimap::kArmies);
    EXPECT_EQ(m.pixel(50, 50), kNationColours[9]);
    EXPECT_EQ(m.pixel(60, 60), kNationColours[52]);
    // The army on a tile that is explored but out of sight (scouting 1) leaves only the
    // explored-land background colour.
    EXPECT_EQ(m.pixel(70, 70), rgb(9, 69, 17));
    EXPECT_EQ(m.pixel(0, 0), ui::kWhite);  // the recruit has no tile and no marker
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        EXPECT_EQ(m.pixel(80 + dx, 80 + dy), kNationColours[11]);
    // The cross is five pixels: the diagonal neighbour keeps the land colour.
    EXPECT_EQ(m.pixel(81, 81), rgb(0, 128, 0));
    // The corner capital's cross keeps to the map: nothing on column or row 0.
    EXPECT_EQ(m.pixel(1, 1), kNationColours[12]);
    EXPECT_EQ(m.pixel(2, 1), kNationColours[12]);
    // Tiles start at 1, so the cross arms that would fall on column 0 and row 0 are left white.
    EXPECT_EQ(m.pixel(0, 1), ui::kWhite);
    EXPECT_EQ(m.pixel(1, 0), ui::kWhite);
    EXPECT_EQ(redPixels(), framePixels());
}

TEST_F(Minimap, ArmiesRefreshFollowsTheGameSpeedAndWipesTrails) {
    f.st.TerrainCodeLayer.fill(terrain::kMeadow);
    f.army(3, 50, 50, 1, 9);
    f.t.desktop().clickControl(viewButton(4));
    // The army steps on; its old tile is in its trail.
    f.st.ArmyPosX[3] = 51;
    f.st.ArmyTrailX[3][1] = 50;
    f.st.ArmyTrailY[3][1] = 50;
    // At game speed 0 even 3000 ms bring no refresh, so the marker stays on the old tile.
    f.st.GameSpeed = 0;  // paused: never refreshes
    f.t.loop().advance(3000);
    EXPECT_EQ(m.pixel(50, 50), kNationColours[9]);
    EXPECT_EQ(m.pixel(51, 50), rgb(0, 128, 0));
    f.st.GameSpeed = 3;  // every tick
    // At speed 3 one 500 ms advance refreshes: the trail tile (50, 50) is repainted with land and
    // the marker moves to (51, 50).
    f.t.loop().advance(500);
    EXPECT_EQ(m.pixel(50, 50), rgb(0, 128, 0));
    EXPECT_EQ(m.pixel(51, 50), kNationColours[9]);
    // A removed army (position 0) is passed over and leaves its marker.
    f.st.ArmyPosX[3] = 0;
    f.st.ArmyPosY[3] = 0;
    f.t.loop().advance(500);
    EXPECT_EQ(m.pixel(51, 50), kNationColours[9]);
}

TEST_F(Minimap, AFramePixelTheViewDoesNotPaintIsClearedToo) {
    // Diplomacy paints nothing for a relation above 30: the frame over such
    // a tile must still go when the view moves on.
    f.st.TerrainCodeLayer.fill(terrain::kMeadow);
    f.st.OwnerLayer.fill(9);
    // Relation 40 is above 30, for which the diplomacy painter returns nothing.
    f.st.DiplomacyMatrix[9][47] = 40;
    f.st.MinimapMode = minimap::kDiplomacy;
    m.DrawViewFrame();
    // (100, 105) lies in the frame's left column at origin (100, 100).
    ASSERT_EQ(m.pixel(100, 105), kFrameColour);
    f.st.ScrollDirection = scroll::kRight;
    f.map().show();
    // One 40 ms tick scrolls one column right; the old frame pixel must fall back to white, the
    // canvas colour, rather than stay red.
    f.t.loop().advance(40);
    EXPECT_EQ(f.st.ViewOriginX, 101);
    EXPECT_EQ(m.pixel(100, 105), ui::kWhite);
    EXPECT_EQ(redPixels(), framePixels());
}

TEST_F(Minimap, RightClickHidesWithoutMovingTheView) {
    int sx, sy;
    f.t.desktop().screenPos(m, sx, sy);
    // The right click lands inside the map, yet it must neither move the view nor start a scroll.
    f.t.desktop().click(sx + 200, sy + 150, ui::MouseButton::Right);
    EXPECT_FALSE(m.visible());
    EXPECT_EQ(f.st.ViewOriginX, 100);
    EXPECT_EQ(f.st.ScrollDirection, scroll::kNone);
}

// After any sequence of view moves, in any view, exactly the frame of the
// current view is red.
TEST_F(Minimap, OnlyTheCurrentFrameIsRedAfterAnySequenceOfMoves) {
    // The fixed seed keeps the random sequence of moves the same on every run.
    std::mt19937 rng(7);
    f.layOutMainMap();
    f.st.ViewColumns = 6;  // a small view keeps the frames quick to draw
    f.st.ViewRows = 4;
    // A patchwork world so that every view has something to paint.
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y) {
            // k = (x/7 + y/5) mod 5 picks terrain 1, 2, 3, 5 or 7; for example, x = 14 and y = 5
            // give k = 3, which is desert.
            const int k = (x / 7 + y / 5) % 5;
            f.st.TerrainCodeLayer(x, y) = static_cast<uint16_t>(k == 0 ? 1 : k == 1 ? 2 : k == 2 ? 3 : k == 3 ? 5 : 7);
            // Owners run over 0..52, so unowned land is included; scouting values 0..3 cover every
            // armies-view background.
            f.st.OwnerLayer(x, y) = static_cast<uint8_t>((x / 11) % 53);
            f.st.ForceCentreLayer(x, y) = static_cast<uint8_t>(k == 0 ? 1 : 2);
            f.st.ScoutingLayer(x, y) = static_cast<uint8_t>((x + y) % 4);
        }
    for (int r = 1; r <= 100; ++r) {
        // Capitals of regions 1..100 are spread over the map by the two modular steps; for
        // example, region 1 gets (38, 54).
        f.st.CapitalX[r] = static_cast<uint16_t>(1 + (r * 37) % 330);
        f.st.CapitalY[r] = static_cast<uint8_t>(1 + (r * 53) % 230);
    }
    f.map().show();
    f.bar().show();
    f.t.desktop().clickControl(f.bar().image("Image12"));  // whole map: full repaint and frame
    ASSERT_EQ(redPixels(), framePixels());
    int sx, sy;
    f.t.desktop().screenPos(m, sx, sy);
    auto& all = m.get<ui::ComboBox>("Region");
    for (int step = 0; step < 60; ++step) {
        switch (rng() % 5) {
            case 0:  // a click into the map
                // Clicks fall anywhere from column 0 to 331 and row 0 to 229 of the window, edges
                // included.
                f.t.desktop().click(sx + static_cast<int>(rng() % 332), sy + static_cast<int>(rng() % 230));
                break;
            case 1:  // a region search
                all.chooseByUser(static_cast<int>(rng() % 100));
                break;
            case 2: {  // scrolling at some speed in some direction
                // Eight direction codes, each used with a random speed from 1 to 30.
                static constexpr uint8_t dirs[] = {1, 2, 3, 4, 12, 14, 32, 34};
                m.scrollBar("ScrollBar1").setPosition(1 + static_cast<int>(rng() % 30));
                f.st.ScrollDirection = dirs[rng() % 8];
                break;
            }
            case 3:  // another view
                f.t.desktop().clickControl(viewButton(1 + static_cast<int>(rng() % 5)));
                break;
            default:
                break;
        }
        // One to three ticks of 40 ms let a scroll or search run for a while.
        f.t.loop().advance(40 * (1 + rng() % 3));
        // Plain directions are reset to kNone so the view stops moving; values at kSearchRequest
        // or above are left in place. The extra tick then runs before the frame is checked.
        if (f.st.ScrollDirection < scroll::kSearchRequest) f.st.ScrollDirection = scroll::kNone;
        f.t.loop().advance(40);
        ASSERT_EQ(redPixels(), framePixels()) << "step " << step << " origin " << f.st.ViewOriginX << ","
                                              << f.st.ViewOriginY;
    }
}

TEST_F(Minimap, NamesUnderTheMouse) {
    f.st.TerrainCodeLayer.fill(terrain::kSea);
    MapFixture::paint(f.st.TerrainCodeLayer, 40, 40, 60, 60, terrain::kMeadow);
    MapFixture::paint(f.st.RegionLayer, 40, 40, 60, 60, 3);
    MapFixture::paint(f.st.OwnerLayer, 50, 40, 60, 60, 4);
    f.st.RegionName[3] = "Northumbria";
    f.st.NationName[4] = std::string(35, 'N');
    // Near (51, 50) there are three capitals, regions 3, 9 and 10; the lower row 51 wins over row
    // 49, and of (50, 51) and (53, 51) the right one wins, so "Tenth" is shown.
    f.st.TerrainCodeLayer(52, 49) = 203;  // two capitals near (51, 50): the lower row wins
    f.st.TerrainCodeLayer(50, 51) = 209;
    f.st.TerrainCodeLayer(53, 51) = 210;  // same row: the right one wins
    f.st.RegionCityName[3] = "Eoforwic";
    f.st.RegionCityName[9] = "Ninth";
    f.st.RegionCityName[10] = "Tenth";
    int sx, sy;
    f.t.desktop().screenPos(m, sx, sy);

    f.t.desktop().mouseMove(sx + 51, sy + 50);
    EXPECT_EQ(m.label("xl").caption(), "51");
    EXPECT_EQ(m.label("yl").caption(), "50");
    EXPECT_EQ(m.label("stadtl").caption(), "Tenth");
    EXPECT_EQ(m.label("regionl").caption(), "Northumbria");
    // The 35-letter nation name is expected to show cut down to 34 letters.
    EXPECT_EQ(m.label("reichl").caption(), std::string(34, 'N'));

    // Region 3 covers (45, 45) as well, but the owner layer starts at x = 50, so the unowned land
    // reads "Nomansland" and shows no city.
    f.t.desktop().mouseMove(sx + 45, sy + 45);  // unowned land
    EXPECT_EQ(m.label("regionl").caption(), "Nomansland");
    EXPECT_EQ(m.label("reichl").caption(), "");
    EXPECT_EQ(m.label("stadtl").caption(), "");

    f.t.desktop().mouseMove(sx + 10, sy + 10);  // open sea
    EXPECT_EQ(m.label("regionl").caption(), "Sea");
    EXPECT_EQ(m.label("reichl").caption(), "");

    // Window pixel (0, 0) maps to no tile: the coordinate shows 0 and the names are empty.
    f.t.desktop().mouseMove(sx + 0, sy + 0);  // no tile
    EXPECT_EQ(m.label("xl").caption(), "0");
    EXPECT_EQ(m.label("regionl").caption(), "");
}

TEST_F(Minimap, OwnRegionListHoldsTheRegionsOwnedWhenActivated) {
    // The player's nation is 47; region 5 belongs to nation 12 and must stay off the list.
    for (int r : {4, 17, 60}) {
        f.st.RegionOwner[r] = 47;
        f.st.RegionName[r] = "Region " + std::to_string(r);
        f.st.CapitalX[r] = static_cast<uint16_t>(2 * r + 20);
        f.st.CapitalY[r] = static_cast<uint8_t>(r + 20);
    }
    f.st.RegionOwner[5] = 12;
    f.st.NationName[47] = "The Player";
    m.hide();
    m.show();  // activation
    // The list is filled at activation in region order, so item 1 is region 17 and activation also
    // asks for a repaint.
    auto& own = m.get<ui::ComboBox>("Eigenregion");
    ASSERT_EQ(own.items().size(), 3u);
    EXPECT_EQ(own.items()[1], "Region 17");
    EXPECT_EQ(f.st.MinimapRepaintPending, 1);
    for (int twice = 0; twice < 2; ++twice) {
        f.st.ViewOriginX = 5;
        own.chooseByUser(1);
        // Choosing region 17 places its capital (54, 37) 10 columns and 7 rows from the origin: 54
        // − 10 = 44 and 37 − 7 = 30.
        EXPECT_EQ(f.st.ViewOriginX, 54 - 10);
        EXPECT_EQ(f.st.ViewOriginY, 37 - 7);
        // The choice is cleared afterwards, so picking the same region a second time, as the loop
        // does, still moves the view.
        EXPECT_EQ(own.itemIndex(), -1);
        EXPECT_EQ(m.label("regionl").caption(), "Region 17");
        EXPECT_EQ(m.label("reichl").caption(), "The Player");
    }
    // Losing a region shows only at the next activation.
    f.st.RegionOwner[17] = 3;
    EXPECT_EQ(own.items().size(), 3u);
    m.hide();
    m.show();
    EXPECT_EQ(own.items().size(), 2u);
}

TEST_F(Minimap, SpeedBarSetsTheScrollSpeed) {
    // The default scroll speed is 5.
    EXPECT_EQ(f.st.ScrollSpeed, 5);
    m.scrollBar("ScrollBar1").setPosition(30);
    EXPECT_EQ(f.st.ScrollSpeed, 30);
    EXPECT_EQ(m.label("scrollspeedl").caption(), "30");
    // A bar position of 99 leaves the speed at 30.
    m.scrollBar("ScrollBar1").setPosition(99);
    EXPECT_EQ(f.st.ScrollSpeed, 30);
}

}  // namespace
}  // namespace kalvor
