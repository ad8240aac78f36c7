// A fresh game on a headless desktop with a virtual clock, for tests and
// benchmarks: they set the game up through its writable core.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/ui/game.h"
#include "platform/platform.h"

namespace kalvor::testing {

struct TestGame {
    std::unique_ptr<ui::Platform> platform;
    std::unique_ptr<Game> game;

    explicit TestGame(uint64_t seed = 1, bool startProgram = true, int width = 1024, int height = 768)
        : platform(ui::Platform::headless(width, height)), game(std::make_unique<Game>(*platform, seed)) {
        if (startProgram) game->start();
    }
    ~TestGame() {
        game.reset();
        platform.reset();
    }
    Game& g() { return *game; }
    // The core itself, writable, as a test sets a game up.
    Sim& sim() { return game->sim(); }
    GameState& st() { return game->sim().st(); }
    ui::Desktop& desktop() { return platform->desktop(); }
    ui::EventLoop& loop() { return platform->loop(); }
};

#ifdef KALVOR_TEST_OUTPUT_DIR
// Where tests leave pictures for a person to look at.
inline std::string outputPath(const std::string& name) {
    std::filesystem::path dir = KALVOR_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

inline void saveScreenshot(ui::Platform& p, const std::string& name) { p.screenshot(outputPath(name)); }
#endif

}  // namespace kalvor::testing
