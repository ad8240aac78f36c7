// The local realm's year on a bare core: every phase of step 1 for a realm
// of 8 or of all 100 regions, with buildings in every capital and a people
// whose bonus scans the whole map.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/sim.h"
#include "turn/realm/economy.h"
#include "turn/clock/yearly_turn.h"

using namespace kalvor;

namespace {

void LocalRealmYearBench(benchmark::State& state) {
    const int regions = static_cast<int>(state.range(0));
    auto sim = std::make_unique<Sim>(1);
    GameState& s = sim->st();
    constexpr int N = 47;
    s.LocalPlayer = 1;
    s.PlayerPeople[1] = 1;  // the hill bonus scans every square
    SetEconomyStartDefaults(s);
    for (int r = 1; r <= regions; ++r) {
        s.RegionOwner[r] = N;
        s.RegionInhabitants[r] = 500000;
        s.RegionProsperity[r] = 10000;
        s.RegionMood[r] = 10000;
        s.RegionChristians[r] = s.RegionPagans[r] = 250000;
        s.RegionGoodCereals[r] = s.RegionGoodWood[r] = 1;
        s.RegionStadiums[r] = s.RegionChurches[r] = s.RegionSchools[r] = s.RegionSilos[r] = 1;
    }
    for (std::size_t i = 0; i < kMapCells; ++i) {
        s.RegionLayer.v[i] = static_cast<uint8_t>(1 + i % 100);
        s.OwnerLayer.v[i] = N;
        s.TerrainCodeLayer.v[i] = static_cast<uint16_t>(i % 7 == 0 ? 4 : 3);
    }
    s.NationProvinces[N] = static_cast<uint8_t>(regions);
    s.TaxCollectors = regions * 1600;
    s.LeadingClerks = regions * 25;
    s.Teachers = s.Clergymen = s.Physicians = regions * 200;
    int year = 0;
    for (auto _ : state) {
        s.Year = static_cast<uint8_t>(year++ % 200);
        LocalRealmYear(*sim);
        benchmark::DoNotOptimize(s.NationGold[N]);
    }
}

}  // namespace

BENCHMARK(LocalRealmYearBench)->Arg(8)->Arg(100)->Unit(benchmark::kMicrosecond);
