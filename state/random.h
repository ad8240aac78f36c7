// The game's one random generator. Random(n) is uniform in 0..n-1, and
// Random(0) and Random(1) give 0. Its whole state is four words of the game
// state, so a saved or hashed game carries it and a replay from the same
// state draws the same numbers. The game seeds it from the clock at start;
// tests and the headless runner seed it to replay a game.
#pragma once

#include <cstdint>

#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

using RandomWords = Arr<uint64_t, 1, 4>;

struct RandomState {
#define KALVOR_FIELDS_RandomState(F) \
    F(RandomGeneratorState, saved, RandomWords)
    KALVOR_STATE_FIELDS(RandomState, KALVOR_FIELDS_RandomState)
    // Each machine of a network game draws from its own generator.
    KALVOR_STATE_SCOPE(RandomState, own)
};

namespace rng {

// splitmix64 spreads any seed over the whole state.
inline void reseed(RandomWords& s, uint64_t seed) {
    for (uint64_t& w : s) {
        seed += 0x9E3779B97F4A7C15ull;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        w = z ^ (z >> 31);
    }
}

inline uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// xoshiro256**
inline uint64_t next(RandomWords& w) {
    uint64_t* s = w.begin();
    // A zeroed game state holds the one state xoshiro never leaves: start
    // it as seed 0 would, so that a reset game still draws.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) reseed(w, 0);
    const uint64_t result = rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

// 0..n-1; 0 for n of 0 or 1. Lemire's multiply-shift maps 64 random bits
// onto the range.
inline int draw(RandomWords& w, int n) {
    if (n <= 1) return 0;
    return static_cast<int>((static_cast<unsigned __int128>(next(w)) * static_cast<uint64_t>(n)) >> 64);
}

}  // namespace rng

}  // namespace kalvor
