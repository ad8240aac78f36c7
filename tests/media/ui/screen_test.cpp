// The screen component on SDL's dummy video driver: set-up per display
// mode, the frame loop with a scrolling background made from a generated
// image library, activation, the palette and its cycling, surfaces and the
// mouse pointer.
#include "media/ui/screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/ui/background.h"
#include "media/ui/image_lib.h"
#include "media/ui/picture_list.h"
#include "tests/media/test_libraries.h"

namespace kalvor::media {
namespace {

using testing::MakeImageLibrary;

// The colour the window shows at (x, y) of an unscaled window.
uint32_t shown(const Screen& s, int x, int y) {
    // Reads one renderer pixel as RGB888 and masks off the top byte, giving 0xRRGGBB in the same
    // form as paletteColour.
    uint32_t px = 0;
    SDL_Rect r{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(s.renderer(), &r, SDL_PIXELFORMAT_RGB888, &px, 4), 0) << SDL_GetError();
    return px & 0xFFFFFF;
}

// Queues a window event for the screen's window; the tests follow it with pumpEvents so the screen
// handles it.
void push(Screen& s, uint8_t windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(s.window());
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

// Packs an entry's first three bytes as 0xRRGGBB and ignores the fourth.
uint32_t paletteColour(const ImageLibrary& lib, int i) {
    const auto& p = lib.palette[static_cast<std::size_t>(i)];
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

TEST(Screen, SetsUpItsDisplayModeAndBufferOnce) {
    struct Case {
        const char* what;
        DisplayMode mode;
        bool windowMode;
        int winBufWidth, winBufHeight;
        int width, height, depth;
    };
    // The first case gives a buffer height but width 0, and still gets the mode's 640×400. Full
    // screen ignores both buffer sizes.
    const Case cases[] = {
        {"a window without a buffer width takes the mode's size", DisplayMode::dm640x400x8, true, 0, 300, 640, 400, 8},
        {"a window of the mode's size", DisplayMode::dm640x480x16, true, 0, 0, 640, 480, 16},
        {"a window with a buffer of its own", DisplayMode::dm320x200x8, true, 200, 100, 200, 100, 8},
        {"full screen takes the mode's size", DisplayMode::dm800x600x32, false, 200, 100, 800, 600, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s;
        s.displayMode = c.mode;
        s.windowMode = c.windowMode;
        s.winBufWidth = c.winBufWidth;
        s.winBufHeight = c.winBufHeight;
        std::string log;
        s.onInitialize = [&] { log += "initialize "; };
        s.onCleanUp = [&] { log += "clean-up "; };
        EXPECT_EQ(s.colorDepth, 16) << "until the set-up";
        ASSERT_TRUE(s.initialize());
        EXPECT_EQ(s.bufferWidth(), c.width);
        EXPECT_EQ(s.bufferHeight(), c.height);
        EXPECT_EQ(s.colorDepth, c.depth);
        ASSERT_NE(s.backBuffer(), nullptr);
        EXPECT_EQ(s.backBuffer()->width(), c.width);
        SDL_Window* w = s.window();
        // A second initialize keeps the same window and does not run onInitialize again; the log
        // holds one set-up and one clean-up.
        ASSERT_TRUE(s.initialize());
        EXPECT_EQ(s.window(), w) << "a second set-up changes nothing";
        s.cleanUp();
        EXPECT_FALSE(s.isSetUp());
        EXPECT_EQ(log, "initialize clean-up ");
    }

    // A 9000-wide window buffer cannot be created, so initialize fails with both sizes in the
    // message and nothing stays set up.
    Screen s;
    s.windowMode = true;
    s.winBufWidth = 9000;
    s.winBufHeight = 10;
    const MediaResult r = s.initialize();
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, "Could not create memory surface (9000, 10)");
    EXPECT_FALSE(s.isSetUp());
}

TEST(Screen, HeadlessFrameLoopCallsTheFlipHandlerOncePerFrame) {
    ImageLib images;
    images.setImages(MakeImageLibrary());
    Screen s;
    s.displayMode = DisplayMode::dm320x240x8;
    s.windowMode = true;
    ASSERT_TRUE(s.initialize());
    ASSERT_TRUE(s.loadImageSurfaces(&images, true));
    // Entry 6 follows the test palette's formula (i, 255 - i, 7 i). Its fourth byte reads 0, not
    // the library's 6 ^ 0x5A.
    ASSERT_EQ(s.palette()[6], (PaletteEntry{6, 249, 42, 0})) << "the library's palette";

    // The generated library's 120 by 40 image scrolls in a band at (10, 20).
    Background background;
    background.gmlScreen = &s;
    BackgroundImageItem item;
    item.image = ImageBitmap(images.images(), 3);
    item.stretch = false;
    item.region = {0, 0, 40, 10, 20, 120};
    background.images.push_back(std::move(item));
    // A second band, from column 30 of the picture, at (0, 100): its
    // position too starts at 0, not at the band's first column.
    BackgroundImageItem second;
    second.image = ImageBitmap(images.images(), 3);
    second.stretch = false;
    second.region = {30, 0, 10, 0, 100, 20};
    second.position = 77;
    background.images.push_back(std::move(second));
    ASSERT_TRUE(background.init());
    EXPECT_EQ(background.images[1].position, 0);
    s.background = &background;

    std::vector<int> positions;  // the band's position at each call
    // Records the first band's position, draws one pixel so the last frame shows the owner's
    // drawing, and stops after the fifth call so run() returns.
    s.onFlip = [&] {
        positions.push_back(background.images[0].position);
        s.backBuffer()->setPixel(0, 0, 200);  // the owner's drawing
        if (positions.size() == 5) s.stop();
    };
    EXPECT_FALSE(s.runFrame()) << "no frames before flipping is enabled";
    EXPECT_TRUE(positions.empty());
    s.setFlippingEnabled(true);
    s.run();
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5})) << "one scroll before each call: one call a frame";
    EXPECT_EQ(background.images[1].position, 5) << "counted from 0";

    // The last frame: the band from column 5 at x 10, its columns 0..4 after
    // it at x 125, and the owner's pixel.
    const ImageLibrary lib = MakeImageLibrary();
    // After five scroll steps, x 10 shows picture column 5, whose index is 1 + 5. Column 119 is at
    // 10 + 114 = 124. The wrap puts column 0 at 125, and column 4 at 129 in the band's last row,
    // 20 + 39 = 59.
    EXPECT_EQ(shown(s, 10, 20), paletteColour(lib, 1 + 5));
    EXPECT_EQ(shown(s, 124, 20), paletteColour(lib, 1 + 119));
    EXPECT_EQ(shown(s, 125, 20), paletteColour(lib, 1));
    EXPECT_EQ(shown(s, 129, 59), paletteColour(lib, 1 + 4));
    // Index 0 there shows palette entry 0, which this library makes white.
    EXPECT_EQ(shown(s, 130, 20), paletteColour(lib, 0)) << "nothing right of the band";
    EXPECT_EQ(shown(s, 0, 0), paletteColour(lib, 200));

    s.setFlippingEnabled(false);
    EXPECT_FALSE(s.runFrame());
    EXPECT_EQ(positions.size(), 5u);
}

TEST(Screen, ActivationRestoresTheSurfacesAndRepaints) {
    const ImageLibrary made = MakeImageLibrary();
    // The library comes from a file so the surfaces can be read again from it when activation
    // restores them.
    const std::string path = testing::WriteTestFile("screen-activation.il10", WriteImageLibrary(made));
    ImageLib images;
    ASSERT_TRUE(images.loadFromFile(path));
    Screen s;
    s.displayMode = DisplayMode::dm320x200x8;
    s.windowMode = true;
    s.imageLibrary = &images;
    int paints = 0, flips = 0;
    s.onPaint = [&] { ++paints; };
    s.onFlip = [&] { ++flips; };
    ASSERT_TRUE(s.initialize());
    ASSERT_EQ(s.imageSurfaces().size(), 4u);
    EXPECT_EQ(images.count(), 0) << "a library from a file gives its pictures up to the surfaces";
    // Image 3's first row holds 1 + x % 200, so x 7 holds 8.
    EXPECT_EQ(s.imageSurfaces()[3]->pixel(7, 0), 8u) << "an 8-bit surface holds the palette indices";
    EXPECT_EQ(s.palette()[0], (PaletteEntry{255, 255, 255, 0})) << "the screen takes the library's palette as it is";
    s.setFlippingEnabled(true);

    push(s, SDL_WINDOWEVENT_FOCUS_LOST);
    s.pumpEvents();
    EXPECT_FALSE(s.runFrame()) << "the frame loop waits while another window is in front";
    EXPECT_EQ(flips, 0);

    // Surfaces are wiped to show that they are made again.
    for (const auto& surface : s.imageSurfaces()) surface->erase(77);
    // Regaining focus repaints once and rebuilds the surfaces from the file, so the wiped value 77
    // is gone. Image 0 is 3×2, so (0, 1) is the first pixel of its last row, index 0.
    push(s, SDL_WINDOWEVENT_FOCUS_GAINED);
    s.pumpEvents();
    EXPECT_EQ(paints, 1);
    ASSERT_EQ(s.imageSurfaces().size(), 4u);
    EXPECT_EQ(s.imageSurfaces()[3]->pixel(7, 0), 8u) << "read again from the library's file";
    EXPECT_EQ(s.imageSurfaces()[0]->pixel(0, 1), 0u);
    EXPECT_TRUE(s.runFrame());
    EXPECT_EQ(flips, 1);

    // With the file gone the surfaces cannot come back: the reason goes to
    // the trace output.
    std::vector<std::string> traced;
    // With the file removed the restore fails. The reason is traced exactly once, and the repaint
    // still happens, bringing paints to 2.
    s.traceOutput = [&](const std::string& t) { traced.push_back(t); };
    std::filesystem::remove(path);
    push(s, SDL_WINDOWEVENT_FOCUS_GAINED);
    s.pumpEvents();
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find("cannot be opened"), std::string::npos) << traced[0];
    EXPECT_EQ(paints, 2);
}

TEST(Screen, PaletteCyclesOnlyAtEightBits) {
    Palette p{};
    for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i)] = {static_cast<uint8_t>(i), 0, 100, 0};
    {
        Screen s;
        s.displayMode = DisplayMode::dm320x200x8;
        s.windowMode = true;
        ASSERT_TRUE(s.initialize());
        s.setPalette(p);
        s.backBuffer()->setPixel(3, 3, 10);
        // Cycling over entries 10 to 14: after one step, 10 holds 11's colour and 14 holds 10's,
        // as the checks below show.
        ASSERT_TRUE(s.startPaletteCycle(10, 14, 1, 0));
        ASSERT_TRUE(s.flip());
        EXPECT_EQ(s.palette()[10], p[10]) << "cycling waits until it is allowed";
        s.paletteCycle = true;
        ASSERT_TRUE(s.flip());
        // Index 10 still shows red 10, blue 100, which is entry 10's colour before the step.
        EXPECT_EQ(shown(s, 3, 3), 0x0A0064u) << "the frame shows the palette it was presented with";
        EXPECT_EQ(s.palette()[10], p[11]);
        EXPECT_EQ(s.palette()[14], p[10]);
        ASSERT_TRUE(s.flip());
        // 0x0B0064 is entry 11's colour, now at index 10.
        EXPECT_EQ(shown(s, 3, 3), 0x0B0064u) << "the next frame shows the cycled colour";
    }
    {
        Screen s;
        s.displayMode = DisplayMode::dm320x200x8;
        s.windowMode = true;
        // Before set-up the depth is 16, so setPalette leaves the palette zeroed. At 16 bits the
        // buffer holds 0xRRGGBB colours, not indices.
        s.setPalette(p);
        EXPECT_EQ(s.palette()[10], PaletteEntry{}) << "before the set-up the depth is 16 bits";
        s.displayMode = DisplayMode::dm640x480x16;
        ASSERT_TRUE(s.initialize());
        s.setPalette(p);
        EXPECT_EQ(s.palette()[10], PaletteEntry{});
        s.paletteCycle = true;
        ASSERT_TRUE(s.startPaletteCycle(0, 255, 1, 0));
        s.backBuffer()->setPixel(3, 3, 0x0A0064);
        ASSERT_TRUE(s.flip());
        ASSERT_TRUE(s.flip());
        // Two flips with cycling allowed over the whole range still leave the offset at 0.
        EXPECT_EQ(s.cycle().offset, 0) << "nothing is cycled at 16 bits";
        EXPECT_EQ(shown(s, 3, 3), 0x0A0064u) << "the buffer holds colours";
    }
}

TEST(Screen, SurfacesTakePicturesInTheScreensPixels) {
    ImageLib images;
    images.setImages(MakeImageLibrary());
    PictureList pictures;
    PictureItem a;
    // (20, 235, 140) is exactly entry 20 of the test palette: 20, 255 - 20, 7 × 20. The corner
    // (21, 233, 147) is closest to entry 21, which is (21, 234, 147).
    a.setImage(ui::Bitmap(3, 2, ui::rgb(20, 235, 140)));
    a.image.setPixel(0, 0, ui::rgb(21, 233, 147));  // nearest to entry 21
    pictures.images.push_back(a);
    EXPECT_EQ(a.width, 3);

    Screen eight;
    eight.displayMode = DisplayMode::dm320x240x8;
    eight.windowMode = true;
    eight.imageLibrary = &images;
    eight.hiColorLib = &pictures;
    eight.tileLibrary = &images;
    ASSERT_TRUE(eight.initialize());
    ASSERT_EQ(eight.imageSurfaces().size(), 4u) << "the image library replaces the pictures' surfaces";
    ASSERT_EQ(eight.tileSurfaces().size(), 4u);
    // Tile surface 2 is the 5×2 image, and its clip covers exactly that size.
    EXPECT_EQ(eight.tileSurfaces()[2]->clip(), (EdgeRect{0, 0, 5, 2}));
    // Loading pictures afterwards replaces the four image surfaces with the one picture, converted
    // to palette indices at 8 bits.
    ASSERT_TRUE(eight.loadPictureSurfaces(&pictures));
    ASSERT_EQ(eight.imageSurfaces().size(), 1u);
    EXPECT_EQ(eight.imageSurfaces()[0]->pixel(1, 0), 20u) << "the palette entry of that colour";
    EXPECT_EQ(eight.imageSurfaces()[0]->pixel(0, 0), 21u) << "the nearest palette entry";

    Screen deep;
    deep.displayMode = DisplayMode::dm640x480x32;
    deep.windowMode = true;
    deep.imageLibrary = &images;
    ASSERT_TRUE(deep.initialize());
    ASSERT_EQ(deep.imageSurfaces().size(), 4u);
    // At 32 bits the surfaces hold converted colours: image 0's pixel (1, 0) has index 1 + 1, so
    // it holds colours[2].
    const auto colours = BitmapColours(images.images());
    EXPECT_EQ(deep.imageSurfaces()[0]->pixel(1, 0), colours[2]);
    EXPECT_EQ(deep.imageSurfaces()[0]->pixel(0, 1), 0u) << "colour 0 is black, the transparent colour";
    // At 32 bits a picture keeps its exact colour instead of the nearest palette entry.
    ASSERT_TRUE(deep.loadPictureSurfaces(&pictures));
    EXPECT_EQ(deep.imageSurfaces()[0]->pixel(0, 0), ui::rgb(21, 233, 147));

    // Image 1 is 4×2, so 4 bytes of rows hold one row. The load fails naming the image and leaves
    // no surfaces.
    ImageLib shortRows;
    ImageLibrary cut = MakeImageLibrary();
    cut.images[1].rows.resize(4);  // one row of two
    shortRows.setImages(cut);
    EXPECT_EQ(deep.loadImageSurfaces(&shortRows, false).error, "The image img1 holds fewer rows than its height");
    EXPECT_TRUE(deep.imageSurfaces().empty());

    // A default-constructed picture cannot become a surface; the load fails and leaves none.
    PictureList empty;
    empty.images.emplace_back();
    const MediaResult r = deep.loadPictureSurfaces(&empty);
    EXPECT_FALSE(r);
    EXPECT_TRUE(deep.imageSurfaces().empty());
}

TEST(Screen, DrawsThePointerAndKeepsTheMouseButton) {
    Screen s;
    s.displayMode = DisplayMode::dm320x200x8;
    s.windowMode = true;
    s.showMouse = true;
    Palette p{};
    p[7] = {255, 255, 255, 0};  // white; black is entry 0
    for (int i = 8; i < 256; ++i) p[static_cast<std::size_t>(i)] = {50, 60, 70, 0};
    ASSERT_TRUE(s.initialize());
    s.setPalette(p);
    const uint32_t id = SDL_GetWindowID(s.window());

    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = id;
    e.motion.x = 50;
    e.motion.y = 40;
    SDL_PushEvent(&e);
    s.pumpEvents();
    EXPECT_EQ(s.mouseX(), 50);
    EXPECT_EQ(s.mouseY(), 40);
    // Filling with index 9 makes the pointer's pixels stand out. flip draws the arrow into the
    // back buffer itself, with its tip at the mouse position.
    s.backBuffer()->erase(9);
    ASSERT_TRUE(s.flip());
    EXPECT_EQ(s.backBuffer()->pixel(50, 40), 0u) << "the arrow's tip, black";
    EXPECT_EQ(s.backBuffer()->pixel(51, 42), 7u) << "its white inside";
    EXPECT_EQ(s.backBuffer()->pixel(49, 40), 9u);
    // The arrow's inside, index 7, reaches the window as the palette's white.
    EXPECT_EQ(shown(s, 51, 42), 0xFFFFFFu);

    s.mouseImage = kNoCursor;
    s.backBuffer()->erase(9);
    ASSERT_TRUE(s.flip());
    EXPECT_EQ(s.backBuffer()->pixel(50, 40), 9u) << "no pointer";

    struct Press {
        uint8_t button;
        int mouseButton;
    };
    // Left and right presses set mouseButton to 1, while middle and X1 set it to 0.
    for (const Press& press : {Press{SDL_BUTTON_LEFT, 1}, Press{SDL_BUTTON_MIDDLE, 0}, Press{SDL_BUTTON_RIGHT, 1},
                               Press{SDL_BUTTON_X1, 0}}) {
        SDL_Event b{};
        b.type = SDL_MOUSEBUTTONDOWN;
        b.button.windowID = id;
        b.button.button = press.button;
        SDL_PushEvent(&b);
        s.pumpEvents();
        EXPECT_EQ(s.mouseButton, press.mouseButton) << int(press.button);
    }
}

}  // namespace
}  // namespace kalvor::media
