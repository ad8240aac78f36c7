// A new world on the default settings, made headless, for the save file's
// tests and benchmarks.
#pragma once

#include <cstdint>
#include <memory>

#include "app/sim.h"
#include "world/gen/init_new_world.h"

namespace kalvor::testing {

inline void DefaultSettings(GameState& st) {
    st.AiRegionDistribution = 1;
    st.AiProsperity = st.AiInhabitants = st.AiMood = 1;
    st.AiCapital = 3;
    st.OwnInhabitants = st.OwnProsperity = st.OwnMood = 1;
    st.OwnCapital = 3;
    st.MapType = 1;
    st.AiAggressionPlayers = st.AiAggressionAi = 2;
    st.RelativesFrequency = 3;
    st.CharactersFrequency = st.InventionsFrequency = st.EconomyFrequency = 2;
    st.SeaPercent = 40;
    st.StartRegionCount = 5;
    st.ScreenMode = 3;
    st.MapHeight = 230;
    st.MapWidth = 330;
    st.LocalPlayer = 1;
    st.HumanPlayerCount = 1;
    st.PlayerPeople[1] = 5;
    st.GameSpeed = 2;
}

inline std::unique_ptr<Sim> NewWorld(uint64_t seed = 1) {
    auto sim = std::make_unique<Sim>(seed);
    DefaultSettings(sim->st());
    InitNewWorld(*sim);
    return sim;
}

}  // namespace kalvor::testing
