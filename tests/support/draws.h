// Tests that need the game's generator to give certain draws: a seed is
// searched whose next draws are the ones wanted, so that each case of a
// table can name the draws its rule makes and what they give.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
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

// Whether `hits` in `trials` draws is the share of a chance of one in
// `odds`: nearer to 1/odds than to one in odds - 1 or one in odds + 1, so a
// rule that draws with a neighbouring number fails.
inline ::testing::AssertionResult ShareIsOneIn(int64_t hits, int64_t trials, int odds) {
    const double share = static_cast<double>(hits) / static_cast<double>(trials);
    const double off = std::abs(share - 1.0 / odds);
    for (int other : {odds - 1, odds + 1})
        if (other >= 1 && std::abs(share - 1.0 / other) <= off)
            return ::testing::AssertionFailure() << hits << " in " << trials << " is nearer one in " << other
                                                 << " than one in " << odds;
    return ::testing::AssertionSuccess();
}

}  // namespace kalvor::testing
