/*
 * Sets up an SDL window with a software renderer, a streaming texture and a back buffer of 32-bit
 * pixel values, and presents that buffer once per flip by converting it into the texture (through
 * the palette at 8 bits per pixel). initialize builds window, renderer, full-screen mode, back
 * buffer and texture in that order; any failure goes through fail, which tears everything down
 * with cleanUp. After the display, it loads the background, the picture list, the image and tile
 * libraries and the input device, keeping the first failure. run alternates event pumping with
 * frames while frameLoop_ is on, which focus changes and setFlippingEnabled switch.
 * restoreSurfaces remakes the texture and reloads the libraries last loaded.
 */
#include "media/ui/screen.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "media/ui/background.h"
#include "media/ui/image_lib.h"
#include "media/ui/input_device.h"
#include "media/ui/picture_list.h"

namespace kalvor::media {

namespace {

// The pointer drawn into the frames: 'X' outline, '.' fill, blank clear.
constexpr std::array<const char*, 17> kArrow = {
    "X",          "XX",         "X.X",        "X..X",      "X...X",     "X....X",
    "X.....X",    "X......X",   "X.......X",  "X........X", "X.....XXXXX", "X..X..X",
    "X.X X..X",   "XX  X..X",   "X    X..X",  "     X..X",  "      XX",
};

// Copies SDL's last error text so it can be joined into the failure messages.
std::string sdlError() { return SDL_GetError(); }

}  // namespace

Screen::Screen(std::string title) : caption(std::move(title)) {}

Screen::~Screen() { cleanUp(); }

void Screen::trace(const std::string& text) const {
    // Longer texts are cut to their first 255 characters; without a traceOutput the text is
    // dropped.
    if (traceOutput) traceOutput(text.substr(0, 255));
}

void Screen::setFlippingEnabled(bool on) {
    // Returning early when nothing changes means enabling again while deactivated does not restart
    // the frame loop; only activate does.
    if (on == flipping_) return;
    flipping_ = on;
    frameLoop_ = on;
}

MediaResult Screen::fail(const std::string& why) {
    // Tears down whatever initialize built so far, so a failed set-up leaves isSetUp() false and
    // the next initialize starts from nothing.
    cleanUp();
    return MediaResult::failure(why);
}

MediaResult Screen::initialize() {
    if (isSetUp()) return {};
    // SDL picks a hardware renderer where there is one; the software one
    // draws the same pictures and behaves alike under every video driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return MediaResult::failure("Failed to create the display: " + sdlError());
    // Set only after the subsystem came up, so cleanUp quits it exactly once.
    videoUp_ = true;

    const DisplayModeSize mode = DisplayModeOf(displayMode);
    // A width of 0 is taken as a mode that does not exist.
    if (mode.width == 0) return fail("Set Display Mode Failed: no such display mode");
    colorDepth = mode.bits;
    // A window has its own buffer size when both sides are given; full
    // screen the mode's size is the buffer.
    const bool ownBuffer = windowMode && winBufWidth > 0 && winBufHeight > 0;
    // Example: windowMode with winBufWidth 320 and winBufHeight 200 on a 640x480 mode gives a
    // 320x200 buffer; if either side is 0 the buffer is 640x480.
    bufW_ = ownBuffer ? winBufWidth : mode.width;
    bufH_ = ownBuffer ? winBufHeight : mode.height;

    // Full screen the window has no border and stays in front.
    Uint32 flags = windowMode ? 0 : SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP;
    // Each side falls back on its own: windowStretch with windowWidth 960, windowHeight 0 and a
    // 320x200 buffer gives a 960x200 window.
    const int ww = windowMode && windowStretch && windowWidth > 0 ? windowWidth : bufW_;
    const int wh = windowMode && windowStretch && windowHeight > 0 ? windowHeight : bufH_;
    if (ww > kMaxSurfaceSide || wh > kMaxSurfaceSide || ww < 1 || wh < 1)
        return fail("Could not create memory surface (" + std::to_string(bufW_) + ", " + std::to_string(bufH_) + ")");
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
    if (!window_) return fail("The screen's window cannot be opened: " + sdlError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return fail("The screen's window cannot be drawn into: " + sdlError());
    // Only a window with windowVBL waits for the vertical blank; full screen presents without it.
    SDL_RenderSetVSync(renderer_, windowMode && windowVBL ? 1 : 0);
    // Full screen takes the desktop's resolution; the logical size set below scales the buffer
    // onto it.
    if (!windowMode && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return fail("Set Display Mode Failed: " + sdlError());

    std::string error;
    back_ = Surface::make(bufW_, bufH_, &error);
    if (!back_) return fail(windowMode ? "Failed Creating BackBufferW: " + error : "Failed to get background surface: " + error);
    // Comes after the renderer and the buffer size are known, as makeTexture needs both.
    if (MediaResult r = makeTexture(); !r) return fail(r.error);
    // Mouse positions arrive in the buffer's pixels, however the window
    // shows it.
    SDL_RenderSetLogicalSize(renderer_, bufW_, bufH_);
    SDL_DisableScreenSaver();

    // The first erase and flip show a black frame; flip may draw the pointer into the back buffer,
    // so the second erase clears it again.
    back_->erase(0);
    flip();
    back_->erase(0);
    // The pointer is drawn into the frames when showMouse is on; the
    // system's own never shows over the screen.
    SDL_ShowCursor(SDL_DISABLE);

    // Holds the first failure only; later components are still loaded, and the display stays set
    // up even when one of them fails.
    MediaResult result;
    auto keep = [&](const MediaResult& r) {
        if (!r && result) result = r;
    };
    if (background) keep(background->init());
    if (hiColorLib) keep(loadPictureSurfaces(hiColorLib));
    if (imageLibrary) keep(loadImageSurfaces(imageLibrary, true));
    if (tileLibrary) keep(loadTileSurfaces(tileLibrary, true));
    if (gmlInput) keep(gmlInput->initialize(window_));
    if (onInitialize) onInitialize();
    return result;
}

MediaResult Screen::makeTexture() {
    // Destroying the old texture first lets restoreSurfaces call this again and again.
    if (texture_) SDL_DestroyTexture(texture_);
    // RGB888 is 32 bits per pixel, matching flip's writes of one uint32_t per pixel.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, bufW_, bufH_);
    if (!texture_) return MediaResult::failure("Create Primary Surface failed: " + sdlError());
    return {};
}

void Screen::cleanUp() {
    if (isSetUp()) {
        setFlippingEnabled(false);
        // onCleanUp runs before the surfaces are freed, so the owner can still reach them.
        if (onCleanUp) onCleanUp();
        freeImageSurfaces();
        freeTileSurfaces();
        // Forgetting the loaded libraries keeps a later restoreSurfaces from reloading them.
        loadedImages_ = loadedTiles_ = nullptr;
        back_.reset();
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        // Undoes initialize's hiding of the system pointer.
        SDL_ShowCursor(SDL_ENABLE);
        SDL_EnableScreenSaver();
    } else if (renderer_) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    // Quits the video subsystem even when the window never came up, covering failures between
    // SDL_InitSubSystem and SDL_CreateWindow.
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoUp_ = false;
}

void Screen::activate() {
    if (!isSetUp()) {
        // Gaining focus sets the display up if it is not yet; a failure is reported only in debug
        // mode.
        if (const MediaResult r = initialize(); !r) {
            if (debug) trace(r.error);
            return;
        }
    }
    if (const MediaResult r = restoreSurfaces(); !r && debug) trace(r.error);
    if (flipping_) frameLoop_ = true;
    if (onPaint) onPaint();
}

uint32_t Screen::pixelValue(ui::Color c) const {
    // Example: 0xFF123456 at 16 or 32 bits gives 0x123456; at 8 bits it gives the index of the
    // nearest palette entry.
    return colorDepth == 8 ? static_cast<uint32_t>(NearestPaletteIndex(palette_, c)) : (c & 0xFFFFFF);
}

void Screen::drawPointer() {
    // Only kNoCursor hides the pointer; every other mouseImage value draws the arrow.
    if (mouseImage == kNoCursor || !back_) return;
    const uint32_t outline = pixelValue(ui::kBlack), fill = pixelValue(ui::kWhite);
    // Rows end at their NUL, so they differ in length; blanks are skipped, and each pixel is
    // checked against the back buffer's clip so the arrow is cut at the edges, its tip at the
    // mouse position.
    for (std::size_t r = 0; r < kArrow.size(); ++r)
        for (int c = 0; kArrow[r][c]; ++c) {
            const char k = kArrow[r][c];
            if (k == 'X' || k == '.')
                if (back_->clip().left <= mouseX_ + c && mouseX_ + c < back_->clip().right &&
                    back_->clip().top <= mouseY_ + static_cast<int>(r) && mouseY_ + static_cast<int>(r) < back_->clip().bottom)
                    back_->setPixel(mouseX_ + c, mouseY_ + static_cast<int>(r), k == 'X' ? outline : fill);
        }
}

MediaResult Screen::flip() {
    if (!isSetUp() || !texture_) return MediaResult::failure("Flip Failed: the display is not set up");
    // The pointer is drawn into the back buffer itself and stays there until the owner draws over
    // it.
    if (showMouse && mouseInside_) drawPointer();
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return MediaResult::failure("Flip Failed: " + sdlError());
    // The palette is turned into 256 ready pixel values once per flip rather than once per pixel.
    std::array<uint32_t, 256> colours{};
    for (std::size_t i = 0; i < 256; ++i) colours[i] = Rgb(palette_[i]);
    for (int y = 0; y < bufH_; ++y) {
        const uint32_t* in = back_->row(y);
        // The texture's pitch is in bytes and may exceed width * 4, so each row is found by byte
        // offset.
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
        if (colorDepth == 8)
            for (int x = 0; x < bufW_; ++x) out[x] = colours[in[x] & 255];
        else
            for (int x = 0; x < bufW_; ++x) out[x] = in[x] & 0xFFFFFF;
    }
    SDL_UnlockTexture(texture_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) return MediaResult::failure("Flip Failed: " + sdlError());
    SDL_RenderPresent(renderer_);
    // The cycle steps after presenting, so the next frame shows the new colours.
    if (paletteCycle && colorDepth == 8) cycle_.advance(palette_);
    return {};
}

bool Screen::runFrame() {
    // False tells run to wait for events instead of drawing.
    if (!frameLoop_ || !isSetUp()) return false;
    if (background) background->scroll();
    if (onFlip) onFlip();
    if (const MediaResult r = flip(); !r && debug) trace(r.error);
    return true;
}

void Screen::run() {
    quit_ = false;
    while (!quit_) {
        pumpEvents();
        // Checked after pumping so a close does not run one more frame.
        if (quit_) break;
        // Waits up to 10 ms for an event rather than spinning while no frame runs.
        if (!runFrame()) SDL_WaitEventTimeout(nullptr, 10);
    }
}

void Screen::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void Screen::handle(const SDL_Event& e) {
    // Events of other windows are ignored; before set-up the id is 0.
    const uint32_t id = window_ ? SDL_GetWindowID(window_) : 0;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != id) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: activate(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: deactivate(); break;
                case SDL_WINDOWEVENT_ENTER: mouseInside_ = true; break;
                case SDL_WINDOWEVENT_LEAVE: mouseInside_ = false; break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.windowID != id) break;
            mouseX_ = e.motion.x;
            mouseY_ = e.motion.y;
            mouseInside_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.windowID != id) break;
            // Button-up events are not handled, so the value stays until the next press: left or
            // right gives 1, middle or others 0.
            mouseButton = e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT ? 1 : 0;
            break;
        // These events mean the renderer's textures were lost, so the texture and surfaces are
        // made again.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            if (const MediaResult r = restoreSurfaces(); !r && debug) trace(r.error);
            break;
        default:
            break;
    }
}

void Screen::setPalette(const Palette& p) {
    // At other depths the palette is never used, so it is left as it is.
    if (colorDepth != 8) return;
    palette_ = p;
}

bool Screen::startPaletteCycle(int first, int last, int step, int delay) {
    return cycle_.start(palette_, first, last, step, delay);
}

MediaResult Screen::restoreSurfaces() {
    if (!isSetUp()) return MediaResult::failure("RestoreSurfaces Failed (Front): the display is not set up");
    if (MediaResult r = makeTexture(); !r) return MediaResult::failure("RestoreSurfaces Failed (Front): " + r.error);
    MediaResult result;
    auto again = [&](ImageLib* lib, bool tiles) {
        if (!lib) return;
        // A library from a file had its images cleared when it was loaded, so it is read again
        // first; one built in memory still holds them.
        if (!lib->fileName().empty())
            if (const MediaResult r = lib->reload(); !r) {
                if (result) result = r;
                return;
            }
        const MediaResult r = tiles ? loadTileSurfaces(lib, true) : loadImageSurfaces(lib, true);
        if (!r && result) result = r;
    };
    again(loadedImages_, false);
    again(loadedTiles_, true);
    return result;
}

MediaResult Screen::loadLibrarySurfaces(ImageLib* lib, bool withPalette, std::vector<std::unique_ptr<Surface>>& into,
                                        ImageLib*& remembered) {
    // A null or empty library leaves no surfaces and keeps the library remembered before.
    into.clear();
    if (!lib || lib->count() == 0) return {};
    remembered = lib;
    const ImageLibrary& images = lib->images();
    if (withPalette && colorDepth == 8) {
        Palette p;
        for (std::size_t i = 0; i < 256; ++i) p[i] = {images.palette[i][0], images.palette[i][1], images.palette[i][2], 0};
        setPalette(p);
    }
    // An 8-bit screen takes the images' palette indices as they stand; the
    // other depths take the colours of the library's bitmaps (colour 0
    // black, which is also the transparent colour there).
    const std::array<uint32_t, 256> colours = BitmapColours(images);
    for (const ImageEntry& e : images.images) {
        std::string error;
        std::unique_ptr<Surface> s = Surface::make(e.width, e.height, &error);
        // Each image must hold rowBytes() * height bytes; a shorter one fails the whole load.
        if (s && e.rows.size() < static_cast<std::size_t>(e.rowBytes()) * static_cast<std::size_t>(e.height)) {
            error = "The image " + e.nameText() + " holds fewer rows than its height";
            s.reset();
        }
        if (!s) {
            // The load is all or nothing: surfaces already built are dropped.
            into.clear();
            return MediaResult::failure(error);
        }
        for (int y = 0; y < e.height; ++y) {
            uint32_t* out = s->row(y);
            for (int x = 0; x < e.width; ++x) out[x] = colorDepth == 8 ? e.index(x, y) : colours[e.index(x, y)];
        }
        // Pixel value 0 is transparent: palette index 0 at 8 bits, black at the other depths.
        s->setColorKey(0);
        into.push_back(std::move(s));
    }
    // A library read from a file gives its pictures up to the surfaces;
    // restoring the surfaces reads the file again.
    if (!lib->fileName().empty()) lib->images().images.clear();
    return {};
}

MediaResult Screen::loadImageSurfaces(ImageLib* lib, bool withPalette) {
    return loadLibrarySurfaces(lib, withPalette, imageSurfaces_, loadedImages_);
}

MediaResult Screen::loadTileSurfaces(ImageLib* lib, bool withPalette) {
    const MediaResult r = loadLibrarySurfaces(lib, withPalette, tileSurfaces_, loadedTiles_);
    // Tiles clip to their whole rectangle; after a failure the list is empty and this does
    // nothing.
    for (auto& s : tileSurfaces_) s->setClip(s->rect());
    return r;
}

MediaResult Screen::loadPictureSurfaces(PictureList* list) {
    // Picture surfaces take the image surfaces' place, dropping those of any image library.
    freeImageSurfaces();
    if (!list) return {};
    for (const PictureItem& item : list->images) {
        std::string error;
        std::unique_ptr<Surface> s = pictureSurface(item.image, 0, 0, &error);
        if (!s) {
            freeImageSurfaces();
            return MediaResult::failure(error);
        }
        imageSurfaces_.push_back(std::move(s));
    }
    return {};
}

std::unique_ptr<Surface> Screen::pictureSurface(const ui::Bitmap& picture, int width, int height, std::string* error) const {
    if (picture.empty()) {
        if (error) *error = "The picture is empty";
        return nullptr;
    }
    // Example: width 0 and height 64 on a 32x32 picture gives a 32x64 surface, stretched.
    const int w = width > 0 ? width : picture.width(), h = height > 0 ? height : picture.height();
    std::unique_ptr<Surface> s = Surface::make(w, h, error);
    if (!s) return nullptr;
    const ui::Bitmap* from = &picture;
    ui::Bitmap stretched;
    if (w != picture.width() || h != picture.height()) {
        stretched.resize(w, h);
        stretched.stretch(picture, {0, 0, w, h});
        from = &stretched;
    }
    // Each colour is looked up once.
    std::unordered_map<ui::Color, uint32_t> values;
    for (int y = 0; y < h; ++y) {
        const ui::Color* in = from->row(y);
        uint32_t* out = s->row(y);
        for (int x = 0; x < w; ++x) {
            auto [it, added] = values.try_emplace(in[x], 0);
            if (added) it->second = pixelValue(in[x]);
            out[x] = it->second;
        }
    }
    s->setColorKey(0);
    return s;
}

}  // namespace kalvor::media
