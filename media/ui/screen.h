// The screen component: a window of its own turned into a game display,
// either full screen in one of the fifteen display modes or inside a normal
// window, drawn through a back buffer that is presented once per frame via a
// streaming texture (8-bit modes through the screen's palette).
//
// While flipping is enabled the frame loop runs whenever the program has
// nothing else to do: the backgrounds scroll, the owner draws into the back
// buffer (onFlip), the mouse pointer is drawn when asked for, and the frame
// is presented. The component also loads image and tile libraries and
// picture lists into surfaces, cycles part of an 8-bit palette, and sets up
// the input device after the display.
#pragma once

#include "platform/toolkit_only.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "media/display_modes.h"
#include "media/library_stream.h"
#include "media/map_library.h"
#include "media/palette.h"
#include "media/surface.h"
#include "platform/bitmap.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace kalvor::media {

class Background;
class ImageLib;
class InputDevice;
class PictureList;

// pmExclusive: the screen's palette is the program's alone; pmNormal: it is
// shared with the desktop.
enum class PaletteMode { pmExclusive, pmNormal };

inline constexpr int16_t kNoCursor = -1;
inline constexpr int16_t kArrowCursor = -2;

class Screen {
public:
    using Handler = std::function<void()>;

    explicit Screen(std::string caption = "Kalvor");
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The window's title, and its client size before the display is set up
    // (a stretched window keeps it; 0 takes the buffer's size).
    std::string caption;
    int windowWidth = 0, windowHeight = 0;

    DisplayMode displayMode = DisplayMode::dm640x480x8;
    bool debug = true;  // failures of the frame loop go to the trace output
    Handler onPaint;       // after the surfaces were restored on reactivation
    Handler onFlip;        // once per frame, before it is presented: draw here
    Handler onInitialize;  // at the end of the set-up
    Handler onCleanUp;     // when the display is being shut down
    static constexpr const char* kVersion = "GML Beta 7.1";
    bool paletteCycle = false;
    // The components the set-up loads; each must outlive the screen's use
    // of it.
    ImageLib* imageLibrary = nullptr;
    PictureList* hiColorLib = nullptr;
    Background* background = nullptr;
    ImageLib* tileLibrary = nullptr;
    const MapLibrary* mapLibrary = nullptr;  // kept only
    bool skipTile0 = false;                  // kept only
    int backBuffers = 2;                     // kept only: presenting needs no chain here
    bool windowMode = false;
    bool windowVBL = true;
    PaletteMode paletteMode = PaletteMode::pmNormal;
    bool windowStretch = false;
    int winBufWidth = 0, winBufHeight = 0;
    int colorDepth = 16;  // set from the display mode at set-up
    InputDevice* gmlInput = nullptr;
    bool showMouse = false;
    int16_t mouseImage = kArrowCursor;
    int mouseButton = 0;  // 1 after the left or right button went down, 0 after another

    // Where the trace texts go (at most 255 characters each); none: nowhere.
    std::function<void(const std::string&)> traceOutput;
    void trace(const std::string& text) const;

    bool flippingEnabled() const { return flipping_; }
    void setFlippingEnabled(bool on);

    // Sets the display up once; later calls do nothing.
    MediaResult initialize();
    // Shuts the display down; the destructor does it too.
    void cleanUp();
    bool isSetUp() const { return window_ != nullptr; }
    // The window was brought to the front: set up, restore the surfaces,
    // start the frame loop again when flipping, and repaint.
    void activate();
    // Another window came to the front: the frame loop waits.
    void deactivate() { frameLoop_ = false; }

    // Presents the back buffer and takes one palette-cycle step.
    MediaResult flip();
    // One pass of the frame loop; false when it is not running.
    bool runFrame();
    // Handles the window's events, then runs the frame loop until the
    // window is closed or stop() is called.
    void run();
    void stop() { quit_ = true; }
    // Handles the events waiting (activation, the mouse, closing).
    void pumpEvents();

    // At 8 bits per pixel only.
    void setPalette(const Palette& p);
    const Palette& palette() const { return palette_; }
    // Cycles entries first..last by `step` every delay + 1 frames while
    // paletteCycle is on; false for a range outside the palette.
    bool startPaletteCycle(int first, int last, int step, int delay);
    void stopPaletteCycle() { cycle_.stop(); }
    const PaletteCycle& cycle() const { return cycle_; }

    // Reloads the image and tile libraries into surfaces (from their files
    // when they came from files) and makes the presenting texture anew.
    MediaResult restoreSurfaces();

    MediaResult loadImageSurfaces(ImageLib* lib, bool withPalette);
    MediaResult loadTileSurfaces(ImageLib* lib, bool withPalette);
    MediaResult loadPictureSurfaces(PictureList* list);
    void freeImageSurfaces() { imageSurfaces_.clear(); }
    void freeTileSurfaces() { tileSurfaces_.clear(); }
    const std::vector<std::unique_ptr<Surface>>& imageSurfaces() const { return imageSurfaces_; }
    const std::vector<std::unique_ptr<Surface>>& tileSurfaces() const { return tileSurfaces_; }

    // A surface holding `picture` in this screen's pixel values, stretched
    // over width x height when those are given; transparent colour 0.
    std::unique_ptr<Surface> pictureSurface(const ui::Bitmap& picture, int width = 0, int height = 0,
                                            std::string* error = nullptr) const;
    // A colour in this screen's pixel values (the nearest palette entry at 8
    // bits per pixel).
    uint32_t pixelValue(ui::Color c) const;

    Surface* backBuffer() { return back_.get(); }
    int bufferWidth() const { return bufW_; }
    int bufferHeight() const { return bufH_; }
    int mouseX() const { return mouseX_; }
    int mouseY() const { return mouseY_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    MediaResult fail(const std::string& why);
    MediaResult makeTexture();
    MediaResult loadLibrarySurfaces(ImageLib* lib, bool withPalette, std::vector<std::unique_ptr<Surface>>& into,
                                    ImageLib*& remembered);
    void handle(const SDL_Event& e);
    void drawPointer();

    bool flipping_ = false;
    bool frameLoop_ = false;
    bool quit_ = false;
    bool videoUp_ = false;
    bool mouseInside_ = false;
    int mouseX_ = 0, mouseY_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<Surface> back_;
    int bufW_ = 0, bufH_ = 0;
    Palette palette_{};
    PaletteCycle cycle_;
    ImageLib* loadedImages_ = nullptr;
    ImageLib* loadedTiles_ = nullptr;
    std::vector<std::unique_ptr<Surface>> imageSurfaces_, tileSurfaces_;
};

}  // namespace kalvor::media
