// One running copy of the game: its state, its random generator, its
// pictures, its windows and timers. Tests make as many as they like, for
// example a host and joined players in one process.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/bitmap_tables.h"
#include "app/game_state.h"
#include "app/random.h"
#include "app/windows.h"
#include "platform/bitmap_files.h"
#include "platform/platform.h"

namespace kalvor {

class GameWindow;

class Game {
public:
    // Makes the game on a platform; with no seed the random generator is
    // seeded from the clock, as the game does at start.
    explicit Game(ui::Platform& platform, std::optional<uint64_t> seed = std::nullopt);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    ui::Platform& platform() { return platform_; }
    ui::Desktop& desktop() { return platform_.desktop(); }
    ui::EventLoop& loop() { return platform_.loop(); }
    GameState& st() { return *state_; }

    // The game's one random generator: 0..n-1; 0 for n of 0 or 1.
    int Random(int n) { return random(n); }
    RandomGenerator random;
    // Seeds the generator from the clock, unless the game was made with a
    // fixed seed (a test replaying a game).
    void seedFromClock();

    BitmapTables bitmaps;
    ui::BitmapFiles& files() { return *files_; }

    // Program start: makes the 71 windows in their order, each running its
    // creation handler at once.
    void start();
    // Runs until the start window closes; returns the exit code.
    int run();
    bool started() const { return !windows_.empty(); }

    Windows w;
    const std::vector<std::unique_ptr<GameWindow>>& windows() const { return windows_; }

private:
    void createWindows();
    template <typename T>
    T* create() {
        auto owned = std::make_unique<T>(*this);
        T* win = owned.get();
        windows_.push_back(std::move(owned));
        win->runCreate();
        return win;
    }
    void destroyWindows();

    ui::Platform& platform_;
    bool fixedSeed_ = false;
    std::unique_ptr<GameState> state_;
    std::unique_ptr<ui::BitmapFiles> files_;
    std::vector<std::unique_ptr<GameWindow>> windows_;
};

}  // namespace kalvor
