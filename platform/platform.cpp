/*
 * Builds the two kinds of Platform: a headless one on a virtual clock with no window, and a
 * windowed one backed by SDL's software renderer. SdlBackend owns the SDL window, renderer,
 * streaming texture and cursors. Its pump turns SDL events into Desktop calls, and present copies
 * the desktop's composed bitmap into the texture and scales it to the window. Platform::run ties
 * these together. Each turn dispatches due timers and presents a dirty desktop at most once every
 * 15 ms. It then waits for input or, headless, advances virtual time by the wait.
 */
#include "platform/platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kalvor::ui {

namespace {

class SdlBackend : public Backend {
public:
    // open can fail midway and Platform::window then drops the backend, so each handle is checked.
    // Cursors and texture go before the renderer, the renderer before its window.
    ~SdlBackend() override {
        for (SDL_Cursor* c : cursors_)
            if (c) SDL_FreeCursor(c);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool open(const std::string& title, int w, int h, std::string* error) {
        // The hints are set before the video subsystem starts, so they apply to the window and
        // renderer made below.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            *error = std::string("no display found (") + SDL_GetError() + "); run the game under xvfb-run, or use the headless mode";
            return false;
        }
        // Without a display SDL quietly picks a driver that shows nothing;
        // a game nobody can see is an error unless that was asked for.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        bool invisible = driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
        // An invisible driver is accepted only when SDL_VIDEODRIVER names exactly that driver, as
        // SDL_VIDEODRIVER=dummy does; unset or naming another driver, open fails.
        if (invisible && !(asked && !std::strcmp(asked, driver))) {
            *error = std::string("no display found (SDL chose \"") + driver +
                     "\"); run the game under xvfb-run, or use the headless mode";
            return false;
        }
        int ww, wh;
        windowSizeFor(w, h, ww, wh);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, SDL_WINDOW_RESIZABLE);
        // madeForW_ and madeForH_ record the desktop size the window was sized for, so present can
        // tell when the desktop's size changes.
        madeForW_ = w;
        madeForH_ = h;
        if (!window_) {
            *error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            *error = std::string("cannot draw into the window: ") + SDL_GetError();
            return false;
        }
        // Indexes 0 and 1 match the value handle derives from Desktop::cursorAt: 1 for
        // Cursor::Cross, 0 otherwise.
        cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
        // Text input is started so typed characters arrive as SDL_TEXTINPUT events.
        SDL_StartTextInput();
        return true;
    }

    bool headless() const override { return false; }

    bool setClipboard(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }
    bool clipboard(std::string& text) override {
        char* got = SDL_GetClipboardText();
        if (!got) return false;
        // SDL allocates the returned text, so it is copied into text and then released with
        // SDL_free.
        text = got;
        SDL_free(got);
        return true;
    }

    void pump(Desktop& d, int waitMs) override {
        // Input is polled, and the wait is a plain sleep: SDL's own wait
        // wakes itself by an event sent over a second display connection,
        // which can reach the display after the program has closed its
        // window, and the display's error then ends the program.
        SDL_Event e;
        // The sleep happens only when no event is waiting, and it lasts the whole waitMs even if
        // input arrives sooner. Then every queued event is handled before returning.
        if (!SDL_PollEvent(&e)) {
            if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
            if (!SDL_PollEvent(&e)) return;
        }
        do handle(d, e);
        while (SDL_PollEvent(&e));
    }

    void present(Desktop& d) override {
        const Bitmap& screen = d.compose();
        // The texture is remade only when the composed desktop's size differs from it, including
        // the first call, when none exists yet.
        if (!texture_ || texW_ != screen.width() || texH_ != screen.height()) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, screen.width(), screen.height());
            texW_ = screen.width();
            texH_ = screen.height();
            // The window takes the desktop's new size (a new game's screen
            // size), centred on the display.
            if (texW_ != madeForW_ || texH_ != madeForH_) {
                madeForW_ = texW_;
                madeForH_ = texH_;
                int ww, wh;
                windowSizeFor(texW_, texH_, ww, wh);
                SDL_SetWindowSize(window_, ww, wh);
                SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
            // The window shows the desktop with its aspect kept.
            SDL_RenderSetLogicalSize(renderer_, texW_, texH_);
        }
        chooseScaleMode();
        // Each row is width * 4 bytes, as the RGB888 format keeps a pixel in 32 bits.
        SDL_UpdateTexture(texture_, nullptr, screen.pixels().data(), screen.width() * 4);
        // Clearing to black fills the bars around the picture when the window's aspect differs
        // from the desktop's.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

private:
    // The window's size for a desktop of w x h: the same size where the
    // display holds it (pixel for pixel), else the largest size of the same
    // aspect that fits.
    static void windowSizeFor(int w, int h, int& ww, int& wh) {
        ww = w;
        wh = h;
        SDL_Rect usable{0, 0, w, h};
        // If the display's bounds cannot be read, the desktop size is kept. A 1600x1200 desktop on
        // a 1280x1000 usable area scales by min(0.8, 0.833) = 0.8 to 1280x960.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (usable.w < w || usable.h < h)) {
            double s = std::min(static_cast<double>(usable.w) / w, static_cast<double>(usable.h) / h);
            ww = std::max(1, static_cast<int>(w * s));
            wh = std::max(1, static_cast<int>(h * s));
        }
    }

    // Whole multiples of the desktop (1:1 included) are drawn with sharp
    // pixels; only a window smaller than the desktop needs smoothing to
    // keep the text readable.
    void chooseScaleMode() {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        // With integer scaling on, a window between multiples shows the largest whole multiple
        // with borders: an 800x600 desktop in a 1000x700 window is drawn at 1:1.
        bool smaller = ow < texW_ || oh < texH_;
        SDL_SetTextureScaleMode(texture_, smaller ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_RenderSetIntegerScale(renderer_, smaller ? SDL_FALSE : SDL_TRUE);
    }

    static MouseButton button(uint8_t b) {
        // Any button other than right and middle counts as left.
        return b == SDL_BUTTON_RIGHT ? MouseButton::Right : b == SDL_BUTTON_MIDDLE ? MouseButton::Middle : MouseButton::Left;
    }

    void handle(Desktop& d, const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                // With a main form, closing the window goes through its close; only without one
                // does the loop quit directly.
                if (d.mainForm) d.mainForm->close();
                else d.loop().quit(0);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The pointer is first moved to the press point, so the press is handled there
                // even when no motion event came before it.
                d.mouseMove(e.button.x, e.button.y);
                d.mouseDown(e.button.x, e.button.y, button(e.button.button));
                break;
            case SDL_MOUSEBUTTONUP: d.mouseUp(e.button.x, e.button.y, button(e.button.button)); break;
            case SDL_MOUSEMOTION: {
                d.mouseMove(e.motion.x, e.motion.y);
                int c = d.cursorAt(e.motion.x, e.motion.y) == Cursor::Cross ? 1 : 0;
                if (c != cursor_) {
                    cursor_ = c;
                    SDL_SetCursor(cursors_[c]);
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                int x, y;
                SDL_GetMouseState(&x, &y);
                float lx, ly;
                // The wheel's position comes from SDL_GetMouseState in window coordinates and is
                // converted to the renderer's logical coordinates; button and motion events are
                // passed on as delivered.
                SDL_RenderWindowToLogical(renderer_, x, y, &lx, &ly);
                d.wheel(static_cast<int>(lx), static_cast<int>(ly), e.wheel.y);
                break;
            }
            case SDL_TEXTINPUT: d.textInput(e.text.text); break;
            case SDL_KEYDOWN: {
                // Only Shift and Ctrl are passed on, and either side's key sets the flag.
                const unsigned mods = ((e.key.keysym.mod & KMOD_SHIFT) ? kModShift : 0u) |
                                      ((e.key.keysym.mod & KMOD_CTRL) ? kModCtrl : 0u);
                d.keyDown(e.key.keysym.sym, mods);
                break;
            }
            // Any window event marks the desktop dirty, so run presents it again.
            case SDL_WINDOWEVENT: d.markDirty(); break;
            default: break;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texW_ = 0, texH_ = 0;
    int madeForW_ = 0, madeForH_ = 0;  // the desktop size the window was sized for
    SDL_Cursor* cursors_[2] = {nullptr, nullptr};
    int cursor_ = 0;
};

}  // namespace

std::unique_ptr<Platform> Platform::headless(int width, int height) {
    std::unique_ptr<Platform> p(new Platform);
    // The headless platform has no backend, so run advances the virtual clock instead of waiting
    // for input.
    p->loop_ = std::make_unique<EventLoop>(EventLoop::Clock::Virtual);
    p->desktop_ = std::make_unique<Desktop>(*p->loop_, width, height);
    return p;
}

std::unique_ptr<Platform> Platform::window(const std::string& title, int width, int height, std::string* error) {
    auto backend = std::make_unique<SdlBackend>();
    // On failure open has filled error, and the partly opened backend is destroyed on return.
    if (!backend->open(title, width, height, error)) return nullptr;
    std::unique_ptr<Platform> p(new Platform);
    p->loop_ = std::make_unique<EventLoop>(EventLoop::Clock::Real);
    p->desktop_ = std::make_unique<Desktop>(*p->loop_, width, height);
    p->backend_ = std::move(backend);
    p->desktop_->setBackend(p->backend_.get());
    return p;
}

Platform::~Platform() {
    // Forms outlive nothing here: whoever made them has destroyed them.
    desktop_.reset();
    backend_.reset();
    loop_.reset();
}

int Platform::run() {
    uint64_t lastPresent = 0;
    while (!loop_->quitRequested()) {
        // The result, at most 10 ms, is the time until the next timer and becomes the input wait
        // below.
        int wait = loop_->dispatchDue(10);
        if (loop_->quitRequested()) break;
        desktop_->updateHint();
        uint64_t now = loop_->now();
        // Presenting is limited to once per 15 ms of loop time, counted from the last present.
        if (backend_ && desktop_->dirty() && now - lastPresent >= 15) {
            backend_->present(*desktop_);
            lastPresent = now;
            wait = std::min(wait, 15);
        }
        desktop_->screenShown();
        if (backend_) backend_->pump(*desktop_, wait);
        else loop_->advance(static_cast<uint64_t>(wait > 0 ? wait : 1));
    }
    return loop_->exitCode();
}

// The screenshot composes the desktop anew rather than reading the window.
bool Platform::screenshot(const std::string& path) { return saveBmpFile(desktop_->compose(), path); }

}  // namespace kalvor::ui
