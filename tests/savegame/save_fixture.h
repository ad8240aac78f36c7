// A new world on the default settings, made headless, for the save file's
// tests and benchmarks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/sim.h"
#include "savegame/save_items.h"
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

// Calls line(item) for every line of the layout, in writing order.
template <typename F>
void EachSaveLine(const save::Layout& l, const std::vector<save::Node>& nodes, F& line) {
    for (const save::Node& n : nodes) {
        if (n.item >= 0) {
            line(l.items[static_cast<std::size_t>(n.item)]);
            continue;
        }
        for (int k = n.lo; k <= n.hi; ++k) EachSaveLine(l, n.body, line);
    }
}

}  // namespace kalvor::testing
