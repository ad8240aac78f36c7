// Saving and loading a running game through the one save file (about
// 10 MB of text). Targets: under 100 ms each.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

}  // namespace

BENCHMARK(SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGame)->Unit(benchmark::kMillisecond);
