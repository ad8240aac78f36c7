// The computer nations' year on a windowless core: all 46 nations' steps of
// one year on their own, and one whole game year at top speed (every
// timer of the core) once the nations have armed. The first target: the
// simulation year under 25 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/sim.h"
#include "turn/clock/yearly_turn.h"
#include "world/new_game.h"

using namespace kalvor;

namespace {

void settings(GameState& st, uint8_t mapType) {
    st.AiRegionDistribution = 1;
    st.AiProsperity = st.AiInhabitants = st.AiMood = 1;
    st.AiCapital = 3;
    st.OwnInhabitants = st.OwnProsperity = st.OwnMood = 1;
    st.OwnCapital = 3;
    st.MapType = mapType;
    st.AiAggressionPlayers = st.AiAggressionAi = 2;
    st.RelativesFrequency = 3;
    st.CharactersFrequency = st.InventionsFrequency = st.EconomyFrequency = 2;
    st.SeaPercent = 40;
    st.StartRegionCount = mapType == 3 ? 6 : 5;
    st.MapHeight = 230;
    st.MapWidth = 330;
    st.LocalPlayer = 1;
    st.HumanPlayerCount = 1;
    st.PlayerPeople[1] = 5;
}

// A game of the given map type that has run `years` years at top speed.
std::unique_ptr<Sim> runningGame(uint8_t mapType, int years) {
    auto sim = std::make_unique<Sim>(1);
    settings(sim->st(), mapType);
    StartNewGame(*sim);
    sim->show(WindowId::Hauptkarte2);
    sim->st().GameSpeed = 3;
    while (sim->st().Year < years) sim->advance(1000);
    return sim;
}

// The steps 2..47 of a year: every computer nation's phases.
void BM_ComputerNationsYear(benchmark::State& state) {
    auto sim = runningGame(static_cast<uint8_t>(state.range(0)), static_cast<int>(state.range(1)));
    GameState& s = sim->st();
    for (auto _ : state) {
        for (int n = 1; n <= kComputerNationCount; ++n) {
            s.TurnNation = static_cast<uint8_t>(n);
            if (s.NationProvinces[n] > 0) ComputerNationYear(*sim);
        }
        benchmark::DoNotOptimize(s.NationGold[46]);
    }
}

}  // namespace

// Map type; years run before (0: the first year, with every army still to
// raise and muster).
BENCHMARK(BM_ComputerNationsYear)->Args({1, 0})->Args({1, 5})->Args({2, 5})->Args({3, 5})->Unit(benchmark::kMillisecond);
