// One month of a running game with every one of the 375 army slots on the
// map, a third of them in contact: the whole monthly step, and each of its
// phases on its own for their shares. The target: the step under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/sim.h"
#include "world/new_game_defaults.h"
#include "armies/fort_zones.h"
#include "armies/monthly_phases.h"
#include "armies/monthly_step.h"
#include "armies/army_stages.h"
#include "turn/clock/yearly_turn.h"
#include "state/local_player.h"
#include "world/new_game.h"

using namespace kalvor;

namespace {

void settings(GameState& st) {
    SetNewGameDefaults(st);
    st.LocalPlayer = 1;
    st.HumanPlayerCount = 1;
    st.PlayerPeople[1] = 5;
}

// Every slot filled with an army on a land tile, every third one in a
// battle contact with the next slot.
void fillArmies(Sim& sim) {
    GameState& st = sim.st();
    int a = 1;
    for (int x = 3; x <= kMapColumns && a <= kArmySlotCount; x += 7)
        for (int y = 3; y <= kMapRows && a <= kArmySlotCount; y += 9) {
            if (st.TerrainCodeLayer(x, y) < 2) continue;
            st.ArmyPosX[a] = static_cast<uint16_t>(x);
            st.ArmyPosY[a] = static_cast<uint8_t>(y);
            st.ArmyOwner[a] = static_cast<uint8_t>(a <= 255 ? 1 + a % 46 : 47 + (a - 256) / 20);
            st.ArmyKind[a] = static_cast<uint8_t>(1 + a % 16);
            st.ArmySize[a] = static_cast<uint16_t>(troop::isDeviceKind(st.ArmyKind[a]) ? 20 : 3000);
            st.ArmyFieldPower[a] = 5;
            st.ArmySiegePower[a] = 3;
            st.ArmyCondition[a] = 100;
            st.ArmyMotivation[a] = 10000;
            st.ArmyExperience[a] = 2000;
            st.ArmySupply[a] = a % 5 == 0 ? -40 : 60;
            st.ArmyMarchFactor[a] = 3;
            st.ArmyTerrainSpeed[a] = 4;
            st.ArmyHomeRegion[a] = st.RegionLayer(x, y);
            ++a;
        }
    for (int b = 1; b + 1 <= kArmySlotCount; b += 3) {
        st.ArmyContactKind[b] = st.ArmyContactKind[b + 1] = contact::kArmy;
        st.ArmyContactArmy[b] = static_cast<uint16_t>(b + 1);
        st.ArmyContactArmy[b + 1] = static_cast<uint16_t>(b);
    }
}

std::unique_ptr<Sim> game() {
    auto sim = std::make_unique<Sim>(1);
    settings(sim->st());
    StartNewGame(*sim);
    sim->show(WindowId::Hauptkarte2);
    fillArmies(*sim);
    return sim;
}

// Runs `body` on a game whose armies are put back before every iteration.
template <typename Body>
void measure(benchmark::State& state, Body body) {
    auto sim = game();
    const ArmyTable armies = sim->st();
    for (auto _ : state) {
        state.PauseTiming();
        static_cast<ArmyTable&>(sim->st()) = armies;
        state.ResumeTiming();
        body(*sim);
    }
}

void BM_MonthlyStep375(benchmark::State& state) { measure(state, [](Sim& s) { MonthlyStep(s); }); }

void BM_MonthPhase(benchmark::State& state) {
    const int phase = static_cast<int>(state.range(0));
    const char* names[] = {"orders", "armies", "sight", "force centres", "tile pass", "capital grids"};
    state.SetLabel(names[phase]);
    measure(state, [phase](Sim& s) {
        switch (phase) {
            case 0: ComputerArmyOrders(s); break;
            case 1:
                for (int a = 1; a <= kArmySlotCount; ++a) {
                    if (s.st().ArmyPosX[a] == 0) continue;
                    MonthlyArmyUpkeep(s, a);
                    ResolveArmyCombat(s, a);
                }
                break;
            case 2: UpdateStructureSight(s); break;
            case 3: RebuildForceCentres(s.st()); break;
            case 4: MonthlyTilePass(s); break;
            case 5: UpdateCapitalGrids(s); break;
        }
    });
}

// The territory's sight on a map the player owns whole, where every tile
// carries a structure of every kind (the widest watchtower among them):
// the most sight any map can give, against the ordinary month's phase.
void BM_StructureSightEverywhere(benchmark::State& state) {
    auto sim = game();
    GameState& st = sim->st();
    st.OwnerLayer.fill(static_cast<uint8_t>(LocalNation(st)));
    st.FortificationLayer.fill(2);
    st.AgrarianDepotLayer.fill(2);
    st.SettlementLayer.fill(3);
    st.ObservationPostLayer.fill(3);
    for (auto _ : state) UpdateStructureSight(*sim);
}

// A game that has run five years at top speed: what its months and its
// yearly army passes cost, for their shares of the simulation year (twelve
// months and 12 x 47 turn steps, each with an army pass and army sight).
std::unique_ptr<Sim> runningGame() {
    auto sim = std::make_unique<Sim>(1);
    settings(sim->st());
    StartNewGame(*sim);
    sim->show(WindowId::Hauptkarte2);
    sim->st().GameSpeed = 3;
    while (sim->st().Year < 5) sim->advance(1000);
    return sim;
}

void BM_RunningGameMonth(benchmark::State& state) {
    auto sim = runningGame();
    for (auto _ : state) MonthlyStep(*sim);
}

void BM_RunningGameArmyPassAndSight(benchmark::State& state) {
    auto sim = runningGame();
    for (auto _ : state) {
        ArmyPass(*sim);
        FogOfWarAndSight(*sim);
    }
}

}  // namespace

BENCHMARK(BM_RunningGameMonth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunningGameArmyPassAndSight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthlyStep375)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthPhase)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StructureSightEverywhere)->Unit(benchmark::kMicrosecond);
