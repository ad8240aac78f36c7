// A new world on the default settings, made headless, for the save file's
// tests and benchmarks.
#pragma once

#include <cstdint>
#include <memory>

#include "core/sim.h"
#include "world/new_game_defaults.h"
#include "world/gen/init_new_world.h"

namespace kalvor::testing {

inline void DefaultSettings(GameState& st) {
    SetNewGameDefaults(st);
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
