// The screen component's arithmetic, without a display: display modes,
// clipped copies, palette cycling, scrolling bands and joystick axes.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "media/background_scroll.h"
#include "media/display_modes.h"
#include "media/joystick_axis.h"
#include "media/palette.h"
#include "media/surface.h"

namespace kalvor::media {
namespace {

TEST(ScreenArithmetic, DisplayModesGiveTheSizesTheirNamesSay) {
    const std::vector<DisplayModeSize> expected = {
        {640, 480, 8},   {640, 480, 16},  {640, 480, 24},  {640, 480, 32}, {320, 200, 8},
        {800, 600, 8},   {800, 600, 16},  {800, 600, 24},  {800, 600, 32}, {1024, 768, 8},
        {1024, 768, 16}, {1024, 768, 24}, {1024, 768, 32}, {640, 400, 8},  {320, 240, 8},
    };
    for (int i = 0; i < kDisplayModeCount; ++i)
        EXPECT_EQ(DisplayModeOf(static_cast<DisplayMode>(i)), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(DisplayModeOf(DisplayMode::dm640x400x8), (DisplayModeSize{640, 400, 8}));
    EXPECT_EQ(DisplayModeOf(DisplayMode::dm640x480x16), (DisplayModeSize{640, 480, 16}));
}

// A copy of a source rectangle, by default 50 by 40, onto a 100 by 80
// surface clipped to the whole of it unless the case says otherwise.
TEST(ScreenArithmetic, BlitClip) {
    const EdgeRect src{0, 0, 50, 40}, whole{0, 0, 100, 80}, inner{20, 10, 80, 70};
    struct Case {
        const char* what;
        int x, y;
        EdgeRect source, clip;
        std::optional<ClippedBlit> expected;
    };
    const std::vector<Case> cases = {
        {"inside", 10, 10, src, whole, ClippedBlit{10, 10, {0, 0, 50, 40}}},
        {"partly left: the right 40 columns at x 0", -10, 5, src, whole, ClippedBlit{0, 5, {10, 0, 50, 40}}},
        {"partly right", 70, 5, src, whole, ClippedBlit{70, 5, {0, 0, 30, 40}}},
        {"partly above", 5, -15, src, whole, ClippedBlit{5, 0, {0, 15, 50, 40}}},
        {"partly below", 5, 60, src, whole, ClippedBlit{5, 60, {0, 0, 50, 20}}},
        {"over every side", -20, -10, {0, 0, 200, 150}, whole, ClippedBlit{0, 0, {20, 10, 120, 90}}},
        {"an inner source rectangle partly above and left", -5, -5, {10, 5, 30, 25}, whole,
         ClippedBlit{0, 0, {15, 10, 30, 25}}},
        {"wholly left", -60, 5, src, whole, std::nullopt},
        {"ending at the left edge", -50, 5, src, whole, std::nullopt},
        {"wholly right", 101, 5, src, whole, std::nullopt},
        {"starting at the right edge", 100, 5, src, whole, std::nullopt},
        {"wholly above", 5, -41, src, whole, std::nullopt},
        {"wholly below", 5, 81, src, whole, std::nullopt},
        {"an empty source", 5, 5, {10, 10, 10, 30}, whole, std::nullopt},
        // The clip rectangle's edge lies inside the surface: a copy that
        // starts left of or above it starts at the edge, not at 0.
        {"clip inside, partly left and above", 5, 0, src, inner, ClippedBlit{20, 10, {15, 10, 50, 40}}},
        {"clip inside, partly right and below", 60, 50, src, inner, ClippedBlit{60, 50, {0, 0, 20, 20}}},
        {"clip inside, wholly left of it", -31, 20, src, inner, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ClippedBlit> b = ClipBlit(c.x, c.y, c.source, c.clip);
        ASSERT_EQ(b.has_value(), c.expected.has_value());
        if (b) {
            EXPECT_EQ(*b, *c.expected);
        }
    }
}

TEST(ScreenArithmetic, SurfaceCopiesOnlyInsideItsClipAndLeavesTheTransparentColourOut) {
    auto src = Surface::make(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) src->setPixel(x, y, static_cast<uint32_t>(10 * y + x + 1));
    src->setPixel(2, 2, 0);  // the transparent colour
    src->setColorKey(0);
    auto dst = Surface::make(6, 5);
    dst->erase(99);
    dst->setClip({1, 1, 5, 4});
    // Starting at (-1, 0): columns 2..3 and rows 1..2 of the source land at
    // the clip's corner (1, 1).
    dst->blitClip(-1, 0, *src, {0, 0, 4, 3}, true);
    const std::vector<uint32_t> expected = {
        99, 99, 99, 99, 99, 99,  //
        99, 13, 14, 99, 99, 99,  //
        99, 99, 24, 99, 99, 99,  // (1, 2) took the transparent pixel: left as it was
        99, 99, 99, 99, 99, 99,  //
        99, 99, 99, 99, 99, 99,
    };
    EXPECT_EQ(dst->pixels(), expected);
    // Without transparency, and with a source rectangle larger than the
    // source: only the source's pixels are read.
    dst->setClip(dst->rect());
    dst->blitClip(3, 2, *src, {0, 0, 10, 10}, false);
    EXPECT_EQ(dst->pixel(3, 2), 1u);
    EXPECT_EQ(dst->pixel(5, 4), 0u) << "the transparent colour is copied like any other";
    EXPECT_EQ(dst->pixel(4, 4), 22u);

    std::string error;
    EXPECT_EQ(Surface::make(0, 10, &error), nullptr);
    EXPECT_EQ(error, "Could not create memory surface (0, 10)");
    EXPECT_EQ(Surface::make(-3, 10), nullptr);
    EXPECT_EQ(Surface::make(10, kMaxSurfaceSide + 1), nullptr);
}

// Entries 10..14 cycle; entry i holds red i. After each frame, the offset
// and the red of entry 10 (10 + offset).
TEST(ScreenArithmetic, PaletteCycleOffsetsWrapByTheRangesLength) {
    struct Case {
        const char* what;
        int step, delay;
        std::vector<int> offsets;
    };
    const std::vector<Case> cases = {
        {"step 1", 1, 0, {1, 2, 3, 4, 0, 1}},
        {"step -1 comes round to the last entry", -1, 0, {4, 3, 2, 1, 0, 4}},
        {"step 2", 2, 0, {2, 4, 1, 3, 0, 2}},
        {"a step longer than the range", 7, 0, {2, 4, 1, 3, 0, 2}},
        {"step -6", -6, 0, {4, 3, 2, 1, 0, 4}},
        {"delay 2: a step every third frame", 1, 2, {0, 0, 1, 1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Palette p;
        for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i)].red = static_cast<uint8_t>(i);
        PaletteCycle cycle;
        ASSERT_TRUE(cycle.start(p, 10, 14, c.step, c.delay));
        for (std::size_t f = 0; f < c.offsets.size(); ++f) {
            cycle.advance(p);
            EXPECT_EQ(cycle.offset, c.offsets[f]) << "frame " << f + 1;
            for (int i = 0; i < 5; ++i) EXPECT_EQ(p[static_cast<std::size_t>(10 + i)].red, 10 + (c.offsets[f] + i) % 5);
        }
        EXPECT_EQ(p[9].red, 9);
        EXPECT_EQ(p[15].red, 15);
    }
    Palette p{};
    PaletteCycle cycle;
    EXPECT_FALSE(cycle.start(p, 14, 10, 1, 0));
    EXPECT_FALSE(cycle.start(p, 250, 256, 1, 0));
    EXPECT_FALSE(cycle.start(p, -1, 3, 1, 0));
    EXPECT_FALSE(cycle.start(p, 0, 3, 1, -1));
    EXPECT_FALSE(cycle.advance(p)) << "a refused cycle does not run";
    ASSERT_TRUE(cycle.start(p, 0, 255, 1, 0));
    EXPECT_TRUE(cycle.advance(p));
}

TEST(ScreenArithmetic, BackgroundPositionsOverFrames) {
    struct Case {
        const char* what;
        ScrollRegion region;
        ScrollDirection direction;
        uint16_t step;
        std::vector<int> positions;  // after each frame, from the band's first column
    };
    auto leftward = [] {
        std::vector<int> v;
        for (int p = 1; p <= 99; ++p) v.push_back(p);
        v.push_back(1);
        v.push_back(2);
        return v;
    };
    auto rightward = [] {
        std::vector<int> v;
        for (int p = 99; p >= 0; --p) v.push_back(p);
        v.push_back(99);
        return v;
    };
    const std::vector<Case> cases = {
        {"left 0, width 100, step 1, to the left", {0, 0, 100, 0, 0, 100}, ScrollDirection::Scrollleft, 1, leftward()},
        {"to the right", {0, 0, 100, 0, 0, 100}, ScrollDirection::Scrollright, 1, rightward()},
        {"left 20, width 30, step 7", {20, 0, 100, 0, 0, 30}, ScrollDirection::Scrollleft, 7, {27, 34, 41, 48, 27}},
        {"to the right", {20, 0, 100, 0, 0, 30}, ScrollDirection::Scrollright, 7, {49, 42, 35, 28, 21, 49}},
        {"a step longer than the band", {0, 0, 100, 0, 0, 10}, ScrollDirection::Scrollleft, 25, {5, 5}},
        {"an empty band", {0, 0, 100, 0, 0, 0}, ScrollDirection::Scrollleft, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t position = c.region.left;
        for (std::size_t f = 0; f < c.positions.size(); ++f) {
            position = NextScrollPosition(position, c.direction, c.step, c.region);
            ASSERT_EQ(position, c.positions[f]) << "frame " << f + 1;
        }
    }

    // The band is narrowed to the picture, never wrapped round.
    ScrollRegion r{0, 10, 100, 0, 0, 100};
    KeepRegionInside(r, 80, 50);
    EXPECT_EQ(r.width, 80);
    EXPECT_EQ(r.height, 40);
    ScrollRegion beyond{90, 60, 100, 0, 0, 100};
    KeepRegionInside(beyond, 80, 50);
    EXPECT_EQ(beyond.width, 0);
    EXPECT_EQ(beyond.height, 0);

    // At position 30 the band's columns 30..99 come first, then 0..29.
    const auto copies = BandCopies(30, {0, 5, 20, 7, 9, 100});
    EXPECT_EQ(copies[0].x, 7);
    EXPECT_EQ(copies[0].y, 9);
    EXPECT_EQ(copies[0].source, (EdgeRect{30, 5, 100, 25}));
    EXPECT_EQ(copies[1].x, 77);
    EXPECT_EQ(copies[1].y, 9);
    EXPECT_EQ(copies[1].source, (EdgeRect{0, 5, 30, 25}));
}

// Raw controller travel (-32768 .. 32767) through a 15 % dead zone and 95 %
// saturation onto -1000 .. 1000; in between the reading grows in a line.
TEST(ScreenArithmetic, JoystickAxesThroughDeadZoneAndSaturation) {
    struct Case {
        int32_t raw, reads;
    };
    const Case cases[] = {
        {0, 0},        {4915, 0},      {-4915, 0},       // inside 15 %
        {11469, 250},  {-11469, -250},                   // 35 %
        {18022, 500},  {-18022, -500},                   // 55 %, half way
        {24576, 750},                                    // 75 %
        {31129, 1000}, {-31129, -1000},                  // 95 %
        {32767, 1000}, {-32768, -1000},                  // the ends
    };
    for (const Case& c : cases) EXPECT_EQ(MapJoystickAxis(c.raw), c.reads) << c.raw;
    // Another range keeps its own centre and ends.
    const AxisSettings other{0, 100, 0, 10000};
    EXPECT_EQ(MapJoystickAxis(0, other), 50);
    EXPECT_EQ(MapJoystickAxis(32767, other), 100);
    EXPECT_EQ(MapJoystickAxis(-32768, other), 0);
}

}  // namespace
}  // namespace kalvor::media
