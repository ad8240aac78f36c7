// Saving and loading a running game through the one save file (about
// 8 MB of text). Targets: under 10 ms each. The text alone, written and
// read in memory, shows what the disk (the save's fsync) adds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "state/game_state.h"

#include "savegame/save_file.h"
#include "tests/savegame/save_fixture.h"

using namespace kalvor;

namespace {

std::string benchPath() {
    return (std::filesystem::temp_directory_path() / ("kalvor-bench-" + std::to_string(::getpid()) + ".sav")).string();
}

void SaveGame(benchmark::State& state) {
    auto sim = testing::NewWorld(1);
    const std::string path = benchPath();
    for (auto _ : state) {
        const SaveResult r = SaveGameFile(*sim, path);
        if (!r) state.SkipWithError(r.message.c_str());
    }
    std::remove(path.c_str());
}

void LoadGame(benchmark::State& state) {
    auto sim = testing::NewWorld(1);
    const std::string path = benchPath();
    if (!SaveGameFile(*sim, path)) state.SkipWithError("save failed");
    for (auto _ : state) {
        const SaveResult r = LoadGameFile(*sim, path);
        if (!r) state.SkipWithError(r.message.c_str());
    }
    std::remove(path.c_str());
}

void SaveText(benchmark::State& state) {
    auto sim = testing::NewWorld(1);
    for (auto _ : state) benchmark::DoNotOptimize(SaveGameText(sim->st()));
}

void ParseText(benchmark::State& state) {
    auto sim = testing::NewWorld(1);
    const std::string text = SaveGameText(sim->st());
    auto into = std::make_unique<GameState>(sim->st());
    for (auto _ : state) {
        const SaveResult r = ParseSaveText(text, *into);
        if (!r) state.SkipWithError(r.message.c_str());
    }
}

}  // namespace

BENCHMARK(SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGame)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveText)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseText)->Unit(benchmark::kMillisecond);
