// Time to paint every picture of the game, in memory and as files.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "assets/generate.h"
#include "assets/manifest.h"

namespace {

// Each iteration paints every manifest entry, and DoNotOptimize keeps each painted result from
// being discarded as unused.
void BM_PaintEveryPicture(benchmark::State& state) {
    const auto& all = kalvor::art::assetManifest();
    for (auto _ : state)
        for (auto& e : all) benchmark::DoNotOptimize(kalvor::art::renderAsset(e));
    // Items count pictures, so 10 iterations over a 40-entry manifest report 400.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
}
BENCHMARK(BM_PaintEveryPicture)->Unit(benchmark::kMillisecond);

void BM_GenerateAllFiles(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "kalvor_assets_bench";
    // All iterations write into the same temporary folder, which is removed only once, after the
    // loop.
    for (auto _ : state) benchmark::DoNotOptimize(kalvor::art::generateAll(dir.string(), static_cast<int>(state.range(0))));
    std::filesystem::remove_all(dir);
}
// Real time is reported so that time spent waiting on file writes counts, not only CPU time.
BENCHMARK(BM_GenerateAllFiles)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
