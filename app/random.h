// The game's one random generator. Random(n) is uniform in 0..n-1, and
// Random(0) and Random(1) give 0. The game seeds it from the clock at start;
// tests seed it to replay a game.
#pragma once

#include <cstdint>

namespace kalvor {

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed) {
        // splitmix64 spreads any seed over the whole state.
        for (uint64_t& s : s_) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            s = z ^ (z >> 31);
        }
    }
    int operator()(int n) {
        if (n <= 1) return 0;
        // Lemire's multiply-shift maps 64 random bits onto 0..n-1.
        return static_cast<int>((static_cast<unsigned __int128>(next()) * static_cast<uint64_t>(n)) >> 64);
    }
    uint64_t next() {
        // xoshiro256**
        uint64_t result = rotl(s_[1] * 5, 7) * 9;
        uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4];
};

}  // namespace kalvor
