// Time of a new world's set-up (names, owners, start values, relations,
// capital grids, relatives and the map passes), on the default settings and
// on the settings that draw the most.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/sim.h"
#include "world/new_game_defaults.h"
#include "world/gen/init_new_world.h"

using namespace kalvor;

namespace {

void defaults(GameState& st) {
    SetNewGameDefaults(st);
    st.LocalPlayer = 1;
    st.HumanPlayerCount = 1;
    st.PlayerPeople[1] = 5;
}

void run(benchmark::State& state, void (*settings)(GameState&)) {
    Sim game(1);
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        game.st().reset();
        settings(game.st());
        game.reseed(seed++);
        state.ResumeTiming();
        InitNewWorld(game);
        benchmark::DoNotOptimize(game.st().CityGrid[100][12][12]);
    }
}

void BM_InitNewWorldDefaults(benchmark::State& state) { run(state, defaults); }

void BM_InitNewWorldRandomDeals(benchmark::State& state) {
    run(state, [](GameState& st) {
        defaults(st);
        st.AiRegionDistribution = 3;
        st.RandomProduction = 1;
        st.AiProsperity = st.AiInhabitants = st.AiMood = 2;
        st.OwnInhabitants = st.OwnProsperity = st.OwnMood = 2;
        st.MapType = 3;
        st.RelativesFrequency = 2;
    });
}

}  // namespace

BENCHMARK(BM_InitNewWorldDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitNewWorldRandomDeals)->Unit(benchmark::kMillisecond);
