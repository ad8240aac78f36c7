// One running copy of the game with its windows: the core (state, random
// generator, game clock), the pictures, the 71 windows and the presenter
// that applies the core's notices to them. Tests make as many as they
// like, for example a host and joined players in one process.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/sim_class.h"
#include "core/ui/window_core.h"
#include "core/ui/bitmap_tables.h"
#include "core/ui/windows.h"
#include "platform/bitmap_files.h"
#include "platform/platform.h"

int main();

namespace kalvor {

namespace testing {
struct TestGame;
}

class GameWindow;
class EventLog;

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
    // The core as the windows see it: the state read-only, this machine's
    // part of it writable, commands, notices (core/ui/window_core.h).
    WindowCore& core() { return *core_; }
    const GameState& st() const { return sim_->st(); }
    LocalState& local();
    GameClock& clock() { return sim_->clock(); }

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
    // The window of that id; nullptr before the windows exist.
    GameWindow* window(WindowId id) const;

    // Applies one notice of the core to the windows.
    void present(const Notice& n);

private:
    // The core itself, writable: the program and the tests reach it, the
    // windows do not.
    friend struct testing::TestGame;
    friend int ::main();
    Sim& sim() { return *sim_; }

    class ClockDriver;
    void createWindows();
    template <typename T>
    T* create(WindowId id);
    void destroyWindows();

    ui::Platform& platform_;
    std::unique_ptr<Sim> sim_;
    std::unique_ptr<WindowCore> core_;
    std::unique_ptr<ui::BitmapFiles> files_;
    std::unique_ptr<ClockDriver> clockDriver_;
    std::vector<std::unique_ptr<GameWindow>> windows_;
    // KALVOR_EVENT_LOG: what the game did, for the end-to-end tests.
    std::unique_ptr<EventLog> eventLog_;
};

}  // namespace kalvor
