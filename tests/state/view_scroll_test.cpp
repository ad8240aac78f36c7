// Scrolling the main map: the redraw throttle, the scroll steps and their
// limits, the mouse's edge zones, the display tick and the view clamps of the
// mini map's clicks and searches.
#include <gtest/gtest.h>

#include "state/view_scroll.h"
#include "tests/mapview/map_fixture.h"

namespace kalvor {
namespace {

using testing::MapFixture;

// ---- throttle ---------------------------------------------------------------

TEST(RedrawThrottle, BusyViewsSlowProcessorsAndHighSpeedsDrawLessOften) {
    // Each row fixes the draw count, processor class and game speed the throttle reads, and the
    // exact gap in ticks that must lie between two passes of it.
    struct Case {
        int items, cpu, speed, ticksPerDraw;
    } cases[] = {
        {2000, 1, 2, 7},  // 100000 / 14001 = 7 a tick
        {117, 1, 2, 1},   // 121 a tick
        {315, 1, 0, 1},
        {520, 6, 3, 12},  // 100000 / 24961 = 4 a tick: 48 after twelve
    };
    for (const auto& c : cases) {
        // A new state for each case, so no count the throttle keeps carries over from the case
        // before.
        auto st = std::make_unique<GameState>();
        st->MapDrawCount = static_cast<uint16_t>(c.items);
        st->CpuSpeedClass = static_cast<uint8_t>(c.cpu);
        st->GameSpeed = static_cast<uint8_t>(c.speed);
        int draws = 0, lastDraw = 0;
        // The loop runs ten gaps' worth of ticks and must see exactly ten passes, so the first
        // pass has to come within the first gap. With a gap of 7, ticks 1 to 70 give passes at 7,
        // 14, …, 70.
        for (int tick = 1; tick <= 10 * c.ticksPerDraw; ++tick)
            if (PassRedrawThrottle(*st, *st)) {
                // The first pass has no earlier one to measure from, so only the gaps from the
                // second pass on are checked.
                if (draws > 0) {
                    EXPECT_EQ(tick - lastDraw, c.ticksPerDraw) << c.items;
                }
                ++draws;
                lastDraw = tick;
            }
        EXPECT_EQ(draws, 10) << c.items;
    }
}

// ---- steps and moves ------------------------------------------------------------

TEST(ScrollSteps, BandsOfTheAccumulator) {
    // At the rows listed, rising is the accumulator divided by five for positive values, capped at
    // six (29 gives 5, while 30 and 90 give 6). Falling is the same on the negative side. Upward
    // is one more than falling from 0 downward (0 gives 1, -10 gives 3), with the same cap of six,
    // and is 0 for positive values.
    struct Case {
        int acc, rising, falling, upward;
    } cases[] = {
        {0, 0, 0, 1},    {4, 0, 0, 0},    {5, 1, 0, 0},    {9, 1, 0, 0},    {10, 2, 0, 0},  {29, 5, 0, 0},
        {30, 6, 0, 0},   {90, 6, 0, 0},   {-4, 0, 0, 1},   {-5, 0, 1, 2},   {-9, 0, 1, 2},  {-10, 0, 2, 3},
        {-24, 0, 4, 5},  {-25, 0, 5, 6},  {-29, 0, 5, 6},  {-30, 0, 6, 6},  {1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RisingScrollStep(c.acc), c.rising) << c.acc;
        EXPECT_EQ(FallingScrollStep(c.acc), c.falling) << c.acc;
        EXPECT_EQ(UpwardScrollStep(c.acc), c.upward) << c.acc;
    }
}

TEST(ScrollMoves, OneTickPerDirectionSpeedAndPlace) {
    // A 1280 x 1024 screen (25 by 20 screen tiles) with its 26 by 20 view.
    struct Case {
        // Each row gives the direction, speed, origin and both accumulators before one MoveView
        // call, then the four values expected after it.
        const char* what;
        uint8_t dir;
        int speed, ox, oy, ax, ay;
        int wantOx, wantOy, wantAx, wantAy;
    } cases[] = {
        {"up six from 0 at speed 30", scroll::kUp, 30, 100, 50, 0, 0, 100, 44, 0, 5},
        {"up one from the reset value", scroll::kUp, 5, 100, 50, 0, 5, 100, 49, 0, 5},
        {"up one stops at row 1", scroll::kUp, 5, 100, 1, 0, 5, 100, 1, 0, 5},
        {"up six near the top goes to 1", scroll::kUp, 30, 100, 4, 0, 0, 100, 1, 0, 5},
        {"up, too little for a step", scroll::kUp, 3, 100, 50, 0, 5, 100, 50, 0, 2},
        {"right three: no step yet", scroll::kRight, 3, 100, 50, 0, 0, 100, 50, 3, 0},
        {"right three: step on the second", scroll::kRight, 3, 100, 50, 3, 0, 101, 50, 0, 0},
        {"right six at the edge clamps", scroll::kRight, 30, 300, 50, 0, 0, 304, 50, 0, 0},
        {"right one at the edge stays", scroll::kRight, 5, 304, 50, 0, 0, 304, 50, 0, 0},
        {"down two", scroll::kDown, 10, 100, 50, 0, 0, 100, 52, 0, 0},
        {"down six at the edge clamps", scroll::kDown, 30, 100, 208, 0, 0, 100, 210, 0, 0},
        {"down one at the edge stays", scroll::kDown, 5, 100, 210, 0, 0, 100, 210, 0, 0},
        {"left six from 3 becomes 1", scroll::kLeft, 30, 3, 50, 0, 0, 1, 50, 0, 0},
        {"left one at 1 stays", scroll::kLeft, 5, 1, 50, 0, 0, 1, 50, 0, 0},
        {"up-right", scroll::kUpRight, 10, 100, 50, 0, 0, 102, 48, 0, 0},
        {"up-right at the top moves right only", scroll::kUpRight, 10, 100, 2, 0, 0, 102, 2, 0, 0},
        {"up-right at the right edge moves up only", scroll::kUpRight, 10, 303, 50, 0, 0, 303, 48, 0, 0},
        {"up-left", scroll::kUpLeft, 10, 100, 50, 0, 0, 98, 48, 0, 0},
        {"up-left at the corner stays", scroll::kUpLeft, 10, 2, 2, 0, 0, 2, 2, 0, 0},
        {"down-right at the bottom moves right only", scroll::kDownRight, 5, 100, 210, 0, 0, 101, 210, 0, 0},
        {"down-right", scroll::kDownRight, 5, 100, 50, 0, 0, 101, 51, 0, 0},
        {"down-left counts upward", scroll::kDownLeft, 5, 100, 50, 0, 0, 99, 51, 0, 0},
        {"down-left at the left edge moves down only", scroll::kDownLeft, 5, 1, 50, 0, 0, 1, 51, 0, 0},
        {"a search request does not move", scroll::kSearchRequest, 30, 100, 50, 7, 7, 100, 50, 7, 7},
        {"a jump request does not move", scroll::kJumpRequest, 30, 100, 50, 7, 7, 100, 50, 7, 7},
    };
    for (const auto& c : cases) {
        // The clamps in the rows follow from the sizes set here: the last origin column is 330 -
        // 26 = 304 and the last origin row is 230 - 20 = 210.
        auto st = std::make_unique<GameState>();
        st->MapWidth = 330;
        st->MapHeight = 230;
        st->ScreenWidth = 1280;
        st->ScreenHeight = 1024;
        st->ViewColumns = 26;
        st->ViewRows = 20;
        st->ScrollDirection = c.dir;
        st->ScrollSpeed = static_cast<uint8_t>(c.speed);
        st->ViewOriginX = c.ox;
        st->ViewOriginY = c.oy;
        st->ScrollAccumulatorX = c.ax;
        st->ScrollAccumulatorY = c.ay;
        // One call is one tick. In "right three: step on the second", the X accumulator goes 3 + 3
        // = 6, which gives one step right and leaves it at 0. In the up rows, the Y accumulator
        // after a step is 5, and with too little speed it falls from 5 to 2 with no step.
        MoveView(*st, *st);
        EXPECT_EQ(st->ViewOriginX, c.wantOx) << c.what;
        EXPECT_EQ(st->ViewOriginY, c.wantOy) << c.what;
        EXPECT_EQ(st->ScrollAccumulatorX, c.wantAx) << c.what;
        EXPECT_EQ(st->ScrollAccumulatorY, c.wantAy) << c.what;
    }
}

TEST(ScrollMoves, SpeedOneStepsEveryFifthTick) {
    auto st = std::make_unique<GameState>();
    st->MapWidth = 330;
    st->MapHeight = 230;
    st->ScreenWidth = 1024;
    st->ScreenHeight = 768;
    st->ViewColumns = 21;
    st->ViewRows = 15;
    st->ScrollDirection = scroll::kRight;
    st->ScrollSpeed = 1;
    st->ViewOriginX = 10;
    for (int tick = 1; tick <= 20; ++tick) {
        MoveView(*st, *st);
        // The speed of 1 takes five ticks to make one step, and the integer division matches that:
        // ticks 1 to 4 keep column 10, tick 5 gives 11 and tick 20 gives 14.
        EXPECT_EQ(st->ViewOriginX, 10 + tick / 5) << tick;
    }
}

// ---- edge zones ----------------------------------------------------------------

TEST(EdgeZones, PointsOnAOneThousandAndTwentyFourWideScreen) {
    struct Case {
        int x, y;
        uint8_t dir;
    } cases[] = {
        {29, 29, scroll::kUpLeft}, {30, 10, scroll::kNone},     {500, 10, scroll::kUp},
        {500, 30, scroll::kNone},  {1000, 300, scroll::kRight}, {994, 300, scroll::kNone},
        {500, 700, scroll::kDown}, {500, 693, scroll::kNone},   {500, 713, scroll::kNone},
        {500, 720, scroll::kNone}, {10, 300, scroll::kLeft},    {1000, 10, scroll::kUpRight},
        {1000, 700, scroll::kDownRight}, {10, 700, scroll::kDownLeft}, {500, 400, scroll::kNone},
        {10, 693, scroll::kNone},  // between the side zone and the bottom band
    };
    // The rows pin the zone edges. On the left, x 29 is in the zone and 30 is not; on the right,
    // 1000 is in and 994 is not. At the bottom, y 700 scrolls down while 693 above it and 713 and
    // 720 below it do not, so the bottom zone is a band, not everything down to the screen's foot.
    for (const auto& c : cases) EXPECT_EQ(EdgeZone(c.x, c.y, 1024, 768), c.dir) << c.x << "," << c.y;
}

// ---- the window ----------------------------------------------------------------

struct MainMapScrolling : ::testing::Test {
    MapFixture f;
    void SetUp() override {
        // Every test starts with the view's origin at column 100, row 100 and both the map and the
        // bar shown, so the checks on ViewOriginX count from 100.
        f.layOutMainMap();
        f.st.ViewOriginX = 100;
        f.st.ViewOriginY = 100;
        f.map().show();
        f.bar().show();
    }
};

TEST_F(MainMapScrolling, MouseAtTheLeftEdgeScrollsOnEveryWorkingTick) {
    f.t.desktop().mouseMove(10, 300);
    EXPECT_EQ(f.st.ScrollDirection, scroll::kLeft);
    // At this rate the view moves one column for each 40 the loop is advanced: 40 gives 99, and a
    // further 80 gives 97.
    f.t.loop().advance(40);
    EXPECT_EQ(f.st.ViewOriginX, 99);
    f.t.loop().advance(80);
    EXPECT_EQ(f.st.ViewOriginX, 97);
    // The view cache is refilled after the move. Its element [1][1] matches the map square one
    // past the origin in each direction, 97 + 1 and 100 + 1.
    EXPECT_EQ(f.st.ViewTerrainCache[1][1], f.st.TerrainCodeLayer(98, 101));
    // Off the edge zone the view stands still.
    f.t.desktop().mouseMove(500, 300);
    EXPECT_EQ(f.st.ScrollDirection, scroll::kNone);
    f.t.loop().advance(200);
    EXPECT_EQ(f.st.ViewOriginX, 97);
}

TEST_F(MainMapScrolling, MovingOntoTheToolBarStopsTheScroll) {
    f.t.desktop().mouseMove(500, 700);  // the bottom band
    EXPECT_EQ(f.st.ScrollDirection, scroll::kDown);
    // Leaving the map's bottom band for the bar shown in SetUp clears the direction rather than
    // keeping the last edge zone.
    f.t.desktop().mouseMove(500, 740);  // the tool bar
    EXPECT_EQ(f.st.ScrollDirection, scroll::kNone);
}

TEST_F(MainMapScrolling, AJumpRequestSurvivesAMouseMoveAndASearchRequestDoesNot) {
    // Requests are written straight into the state, as the mini map's click and region search
    // leave them in the tests below.
    f.st.ScrollDirection = scroll::kJumpRequest;
    f.t.desktop().mouseMove(500, 300);
    EXPECT_EQ(f.st.ScrollDirection, scroll::kJumpRequest);
    f.st.ScrollDirection = scroll::kSearchRequest;
    f.t.desktop().mouseMove(501, 300);
    EXPECT_EQ(f.st.ScrollDirection, scroll::kNone);
    // An edge zone overrides a pending jump.
    f.st.ScrollDirection = scroll::kJumpRequest;
    f.t.desktop().mouseMove(10, 300);
    EXPECT_EQ(f.st.ScrollDirection, scroll::kLeft);
}

TEST_F(MainMapScrolling, TheTickServesRequestsAndHidesTheSquareWindows) {
    f.square().show();
    f.st.ViewOriginX = 40;
    f.st.ScrollDirection = scroll::kJumpRequest;
    // One tick serves the jump: the direction goes back to none, the square window shown above is
    // hidden, and the cache is rebuilt for the origin set directly, so [1][1] reads column 41.
    f.t.loop().advance(40);
    EXPECT_EQ(f.st.ScrollDirection, scroll::kNone);
    EXPECT_FALSE(f.square().visible());
    EXPECT_EQ(f.st.ViewTerrainCache[1][1], f.st.TerrainCodeLayer(41, 101));
    f.st.ScrollDirection = scroll::kSearchRequest;
    f.t.loop().advance(40);
    EXPECT_EQ(f.st.ScrollDirection, scroll::kNone);
}

TEST_F(MainMapScrolling, NothingHappensWhileTheMapIsHidden) {
    f.map().hide();
    f.st.ScrollDirection = scroll::kLeft;
    f.t.loop().advance(400);
    EXPECT_EQ(f.st.ViewOriginX, 100);
    // The redraw throttle also stays 0 while the map is hidden.
    EXPECT_EQ(f.st.MapRedrawThrottle, 0);
}

// ---- clamps of the mini map ----------------------------------------------------

TEST(MinimapClamps, ClicksKeepTheViewOnTheMapInEveryScreenMode) {
    struct Case {
        int mode, cols, rows, x, y, ox, oy;
    } cases[] = {
        {1, 13, 9, 3, 3, 1, 1},      {1, 13, 9, 331, 229, 317, 221}, {2, 16, 11, 3, 3, 1, 1},
        {2, 16, 11, 331, 229, 314, 219}, {3, 21, 15, 3, 3, 1, 1},  {3, 21, 15, 331, 229, 309, 215},
        {4, 26, 20, 3, 3, 1, 1},     {4, 26, 20, 331, 229, 304, 210}, {3, 21, 15, 100, 80, 90, 73},
    };
    MapFixture f;
    f.mini().show();
    int sx, sy;
    // The clicks are given as offsets from the mini map's position on the desktop, found once
    // before the loop.
    f.t.desktop().screenPos(f.mini(), sx, sy);
    for (const auto& c : cases) {
        f.st.ScreenMode = static_cast<uint8_t>(c.mode);
        f.st.ViewColumns = static_cast<uint8_t>(c.cols);
        f.st.ViewRows = static_cast<uint8_t>(c.rows);
        // In the rows a click centres the view and then clamps. In mode 3, 100 - 21 / 2 = 90 and
        // 80 - 15 / 2 = 73 in whole numbers. Near the corner, 3 - 10 clamps to 1, and at the far
        // corner the origin stops at 330 - 21 = 309 and 230 - 15 = 215.
        f.t.desktop().click(sx + c.x, sy + c.y, ui::MouseButton::Middle);
        EXPECT_EQ(f.st.ViewOriginX, c.ox) << c.mode << " " << c.x;
        EXPECT_EQ(f.st.ViewOriginY, c.oy) << c.mode << " " << c.y;
        EXPECT_EQ(f.st.ScrollDirection, scroll::kJumpRequest);
    }
}

TEST(MinimapClamps, RegionSearchesStopAtTheMapsEdge) {
    struct Case {
        int cx, cy, ox, oy;
    } cases[] = {{2, 2, 0, 0}, {330, 230, 309, 215}, {100, 80, 90, 73}};
    MapFixture f;
    f.mini().show();
    auto& list = f.mini().get<ui::ComboBox>("Region");
    for (const auto& c : cases) {
        f.st.CapitalX[5] = static_cast<uint16_t>(c.cx);
        f.st.CapitalY[5] = static_cast<uint8_t>(c.cy);
        // Choosing list item 4 takes the capital stored at index 5, which each row sets just
        // above.
        list.chooseByUser(4);
        // Unlike a click, a search near the corner stops at 0, not 1. The far corner gives the
        // same 309 and 215 as a mode 3 click, and the middle row the same 90 and 73, so the
        // fixture's view is 21 by 15 here.
        EXPECT_EQ(f.st.ViewOriginX, c.ox);
        EXPECT_EQ(f.st.ViewOriginY, c.oy);
        EXPECT_EQ(f.st.ScrollDirection, scroll::kSearchRequest);
        // The list is left with nothing chosen after each search, and each pass chooses item 4
        // again.
        EXPECT_EQ(list.itemIndex(), -1);
    }
}

}  // namespace
}  // namespace kalvor
