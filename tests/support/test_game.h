// A fresh game on a headless desktop with a virtual clock, for tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ui/game.h"
#include "platform/platform.h"

namespace kalvor::testing {

struct TestGame {
    std::unique_ptr<ui::Platform> platform;
    std::unique_ptr<Game> game;

    explicit TestGame(uint64_t seed = 1, bool startProgram = true)
        : platform(ui::Platform::headless(1024, 768)), game(std::make_unique<Game>(*platform, seed)) {
        if (startProgram) game->start();
    }
    ~TestGame() {
        game.reset();
        platform.reset();
    }
    Game& g() { return *game; }
    Sim& sim() { return game->sim(); }
    GameState& st() { return game->st(); }
    ui::Desktop& desktop() { return platform->desktop(); }
    ui::EventLoop& loop() { return platform->loop(); }
};

// Where tests leave pictures for a person to look at.
inline std::string outputPath(const std::string& name) {
    std::filesystem::path dir = KALVOR_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

inline void saveScreenshot(ui::Platform& p, const std::string& name) { p.screenshot(outputPath(name)); }

}  // namespace kalvor::testing
