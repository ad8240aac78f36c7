// The simulation year: one game year of a windowless game at top speed
// (GameSpeed 3) on the virtual clock, the world made before the timing.
#include <benchmark/benchmark.h>

#include "core/sim.h"
#include "app/sim_runner.h"
#include "state/state_schema.h"

using namespace kalvor;

namespace {

void SimulationYear(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Sim sim(seed++);
        StartWindowlessGame(sim, static_cast<uint8_t>(state.range(0)));
        state.ResumeTiming();
        RunMonths(sim, 12);
        benchmark::DoNotOptimize(sim.st().Year);
    }
}

// The whole-state hash, which the tests take every month.
void StateHashOfANewWorld(benchmark::State& state) {
    Sim sim(1);
    StartWindowlessGame(sim, 1);
    for (auto _ : state) benchmark::DoNotOptimize(StateHash(sim.st()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizeof(GameState)));
}

}  // namespace

BENCHMARK(StateHashOfANewWorld)->Unit(benchmark::kMicrosecond);
// Map type 1 Europe and Orient, 2 random, 3 besieged centre.
BENCHMARK(SimulationYear)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
