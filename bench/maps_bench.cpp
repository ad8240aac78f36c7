// Time of the map half of a new world for each map type: the landscape
// with its capitals, coasts and edges alone, and all map passes from the
// landscape to the force-centre plane.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/sim.h"
#include "world/gen/map_passes.h"

using namespace kalvor;

namespace {

void settings(GameState& st, int mapType, int sea, int width, int height) {
    st.MapType = static_cast<uint8_t>(mapType);
    st.SeaPercent = static_cast<uint8_t>(sea);
    st.DominantLandscape = 0;
    st.MapWidth = static_cast<uint16_t>(width);
    st.MapHeight = static_cast<uint8_t>(height);
    st.LocalPlayer = 1;
    st.PlayerPeople[1] = 5;
    for (int r = 1; r <= 100; ++r) {
        st.RegionOwner[r] = static_cast<uint8_t>(r % 46 + 1);
        st.RegionInhabitants[r] = 100000 + 5000 * r;
        st.RegionProsperity[r] = 10000;
    }
}

void mapHalf(Sim& game) {
    BuildLandscape(game);
    FindCapitalPositions(game);
    DeriveRegionPlanes(game);
    PlaceStartStructures(game);
    GrowRivers(game);
    SetRiverPieces(game);
    MarkMaritimeCapitals(game);
    LayRoads(game);
    SetRoadPieces(game);
    SetForceCentreLayer(game);
}

template <bool whole>
void BM_Map(benchmark::State& state) {
    Sim game(1);
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        game.st().reset();
        settings(game.st(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
        game.reseed(seed++);
        state.ResumeTiming();
        if (whole)
            mapHalf(game);
        else
            BuildLandscape(game);
        benchmark::DoNotOptimize(game.st().TerrainCodeLayer(165, 115));
    }
}

// Arguments: map type, sea per cent, width, height.
void mapCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"type", "sea", "w", "h"});
    b->Args({1, 40, 330, 230});
    b->Args({2, 40, 330, 230});
    b->Args({2, 5, 330, 230});
    b->Args({2, 70, 220, 153});
    b->Args({3, 40, 330, 230});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Map<false>)->Name("BM_Landscape")->Apply(mapCases);
BENCHMARK(BM_Map<true>)->Name("BM_MapPasses")->Apply(mapCases);
