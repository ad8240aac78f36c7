// The game's real window follows the desktop's size: pixel for pixel where
// the display holds it, else scaled down with its aspect kept. Runs on
// SDL's dummy display (1024 x 768), which the tests ask for.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

using namespace kalvor::ui;

TEST(WindowSize, TheWindowTakesTheDesktopsSizeOrTheLargestOfItsAspectThatFits) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "needs SDL's dummy display";
    std::string error;
    auto p = Platform::window("Kalvor", 1024, 768, &error);
    ASSERT_TRUE(p) << error;
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
    SDL_Window* w = SDL_GetWindowFromID(1);
    ASSERT_TRUE(w);
    struct Case {
        int dw, dh;
    };
    for (Case c : {Case{640, 480}, Case{800, 600}, Case{1280, 1024}, Case{1024, 768}}) {
        p->desktop().resize(c.dw, c.dh);
        p->backend()->present(p->desktop());
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (c.dw <= mode.w && c.dh <= mode.h) {
            EXPECT_EQ(ww, c.dw);
            EXPECT_EQ(wh, c.dh);
        } else {
            EXPECT_LE(ww, mode.w) << c.dw;
            EXPECT_LE(wh, mode.h) << c.dw;
            EXPECT_NEAR(static_cast<double>(ww) / wh, static_cast<double>(c.dw) / c.dh, 0.01) << "the aspect is kept";
            EXPECT_TRUE(ww == mode.w || wh == mode.h) << "as large as the display allows";
        }
    }
}
