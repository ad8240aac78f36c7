// One working tick of the army movement on the generated Europe map with
// all 375 slots on the move. The timer that calls it fires every 10 ms.
//
// Choosing: every army stands at rest and walks its priority list (the
// dearest tick). Marching: armies far from their targets, some stepping and
// some choosing, as in a running game.
#include <benchmark/benchmark.h>

#include "armies/movement.h"
#include "tests/support/marching_armies.h"

using namespace kalvor;

namespace {

// Targets across the map, so that no army arrives while it is measured.
void sendFar(GameState& st) {
    for (int a = 1; a <= kArmySlotCount; ++a) {
        st.ArmyTargetX[a] = static_cast<uint16_t>(kMapColumns + 1 - st.ArmyPosX[a]);
        st.ArmyTargetY[a] = static_cast<uint8_t>(kMapRows + 1 - st.ArmyPosY[a]);
        if (st.ArmyTargetX[a] == st.ArmyPosX[a]) st.ArmyTargetX[a] = 1;
    }
}

void MovementTickChoosing(benchmark::State& state) {
    Sim sim(3);
    testing::MakeMarchingWorld(sim, 3, 12);
    GameState& st = sim.st();
    sendFar(st);
    const ArmyTable start = st;
    for (auto _ : state) {
        state.PauseTiming();
        static_cast<ArmyTable&>(st) = start;
        state.ResumeTiming();
        MoveArmies(sim);
        benchmark::DoNotOptimize(st.ArmyStepDirection[375]);
    }
}

void MovementTickMarching(benchmark::State& state) {
    Sim sim(3);
    testing::MakeMarchingWorld(sim, 3, 12);
    GameState& st = sim.st();
    sendFar(st);
    for (int i = 0; i < 500; ++i) MoveArmies(sim);  // into a running march
    const ArmyTable start = st;
    int ticks = 0;
    for (auto _ : state) {
        if (++ticks == 1000) {
            state.PauseTiming();
            static_cast<ArmyTable&>(st) = start;
            ticks = 0;
            state.ResumeTiming();
        }
        MoveArmies(sim);
        benchmark::DoNotOptimize(st.ArmyProgressX[375]);
    }
}

}  // namespace

BENCHMARK(MovementTickChoosing)->Unit(benchmark::kMicrosecond);
BENCHMARK(MovementTickMarching)->Unit(benchmark::kMicrosecond);
