// Tests that need the game's generator to give certain draws: a seed is
// searched whose next draws are the ones wanted, so that each case of a
// table can name the draws its rule makes and what they give.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "state/random.h"
#include "core/sim.h"

namespace kalvor::testing {

// Random(n) gives `value`, or anything but `value` when `is` is false.
struct Draw {
    int n;
    int value;
    bool is = true;
};
inline Draw DrawNot(int n, int value) { return Draw{n, value, false}; }

// Reseeds the generator so that its next draws are `draws`, in order.
// Returns false when no seed up to `tries` gives them.
inline bool SeedForDraws(Sim& sim, std::initializer_list<Draw> draws, uint64_t tries = 2'000'000) {
    for (uint64_t seed = 1; seed <= tries; ++seed) {
        RandomWords w{};
        rng::reseed(w, seed);
        bool all = true;
        for (const Draw& d : draws)
            if ((rng::draw(w, d.n) == d.value) != d.is) {
                all = false;
                break;
            }
        if (all) {
            sim.reseed(seed);
            return true;
        }
    }
    return false;
}

// Whether the generator stands where `before` left it: no draw was made.
inline bool NoDrawSince(const Sim& sim, const RandomWords& before) {
    const RandomWords& now = sim.st().RandomGeneratorState;
    for (int i = 1; i <= 4; ++i)
        if (now[i] != before[i]) return false;
    return true;
}

}  // namespace kalvor::testing
