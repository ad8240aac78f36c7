/*
 * Runs one game's lifetime: the constructor seeds the generator from the given seed or the clock,
 * start makes the windows once, run hands control to the platform's loop, and the destructor tears
 * the windows down in reverse order.
 */
#include "app/game.h"

#include <chrono>

#include "app/game_window.h"

namespace kalvor {

Game::Game(ui::Platform& platform, std::optional<uint64_t> seed)
    : platform_(platform), state_(std::make_unique<GameState>()), files_(std::make_unique<ui::BitmapFiles>()) {
    if (seed) random.reseed(*seed);
    else seedFromClock();
    // Set after seeding, so the constructor's own clock seeding still runs; afterwards
    // seedFromClock does nothing for a fixed seed.
    fixedSeed_ = seed.has_value();
}

Game::~Game() { destroyWindows(); }

void Game::seedFromClock() {
    if (fixedSeed_) return;
    random.reseed(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void Game::start() {
    if (!windows_.empty()) return;
    createWindows();
}

int Game::run() {
    start();
    return platform_.run();
}

void Game::destroyWindows() {
    // Reverse order of creation: the start window goes last, and its
    // destruction handler runs after every filler of the shared pictures.
    while (!windows_.empty()) {
        GameWindow* win = windows_.back().get();
        if (win->onDestroy) win->onDestroy(ui::Event{win});
        windows_.pop_back();
    }
    w = Windows{};
}

// Counts the filled entries of the five tables plus the two sprite bitmaps.
int BitmapTables::filledCount() const {
    int n = 0;
    auto count = [&n](const auto& table) {
        for (const auto& e : table)
            if (e) ++n;
    };
    count(CityViewBitmaps);
    count(ToolbarBitmaps);
    count(PictureBitmaps);
    count(OrnamentBitmaps);
    count(CitizenBitmaps);
    n += SpriteWorkBitmap ? 1 : 0;
    n += SpriteMaskBitmap ? 1 : 0;
    return n;
}

}  // namespace kalvor
