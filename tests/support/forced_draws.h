// A generator state that gives chosen draws at chosen places of its
// sequence. The game's generator (xoshiro256**) moves its four words by a
// linear map over the bits, and each draw is a fixed, invertible scramble of
// one word of the state before it; so fixing the word behind up to four
// draws is a set of at most 256 linear equations in the 256 bits of the
// start state, solved here by elimination. The other draws fall where the
// remaining free bits put them; `variant` picks among the solutions.
//
// A draw of k is (x * k) >> 64 for the 64-bit output x; Edge::Low and
// Edge::High ask for the smallest and the largest x that still give the
// value, so that a test can tell one in k from one in k - 1 or k + 1.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "state/random.h"

namespace kalvor::testing {

enum class Edge { Low, Middle, High };

struct ForcedDraw {
    int place;  // 0 for the next draw, 1 for the one after, ...
    int range;  // k of draw(k), at least 2
    int value;  // 0..k-1
    Edge edge = Edge::Middle;
};

namespace forced {

inline uint64_t inverseOdd(uint64_t a) {
    uint64_t x = a;  // Newton's iteration: correct to 3 bits, doubling each step
    for (int i = 0; i < 6; ++i) x *= 2 - a * x;
    return x;
}

// The state word that makes the generator put out x.
inline uint64_t wordFor(uint64_t x) {
    const uint64_t y = x * inverseOdd(9);
    const uint64_t z = (y >> 7) | (y << 57);
    return z * inverseOdd(5);
}

// The output x that a draw of k turns into `value`, at the chosen edge.
inline uint64_t outputFor(int k, int value, Edge edge) {
    const unsigned __int128 one = static_cast<unsigned __int128>(1) << 64;
    const auto lowest = [&](int v) {  // the smallest x with (x k) >> 64 >= v
        const unsigned __int128 num = static_cast<unsigned __int128>(v) * one;
        return (num + static_cast<unsigned>(k) - 1) / static_cast<unsigned>(k);
    };
    const unsigned __int128 lo = lowest(value), hi = lowest(value + 1) - 1;
    switch (edge) {
        case Edge::Low: return static_cast<uint64_t>(lo);
        case Edge::High: return static_cast<uint64_t>(hi);
        case Edge::Middle: return static_cast<uint64_t>(lo + (hi - lo) / 2);
    }
    return 0;
}

// One step of the generator without its output (the linear part).
inline void step(std::array<uint64_t, 4>& s) {
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = (s[3] << 45) | (s[3] >> 19);
}

}  // namespace forced

// A start state whose draws at the given places are the given values; none
// when the places ask for more than the state can give.
inline std::optional<std::array<uint64_t, 4>> StateWithDraws(const std::vector<ForcedDraw>& draws,
                                                             uint64_t variant = 0) {
    using Row = std::bitset<257>;  // 256 unknowns and the right-hand side
    std::vector<Row> rows;
    for (const ForcedDraw& d : draws) {
        const uint64_t word = forced::wordFor(forced::outputFor(d.range, d.value, d.edge));
        // Word 1 of the state after `place` steps, for each unknown bit alone.
        std::array<uint64_t, 256> column{};
        for (int bit = 0; bit < 256; ++bit) {
            std::array<uint64_t, 4> s{};
            s[static_cast<size_t>(bit / 64)] = uint64_t{1} << (bit % 64);
            for (int i = 0; i < d.place; ++i) forced::step(s);
            column[static_cast<size_t>(bit)] = s[1];
        }
        for (int b = 0; b < 64; ++b) {
            Row r;
            for (int bit = 0; bit < 256; ++bit) r[static_cast<size_t>(bit)] = (column[static_cast<size_t>(bit)] >> b) & 1;
            r[256] = (word >> b) & 1;
            rows.push_back(r);
        }
    }
    // Elimination; the free unknowns take bits of the variant's stream.
    std::vector<int> pivotOf(256, -1);
    size_t next = 0;
    for (int col = 0; col < 256 && next < rows.size(); ++col) {
        size_t p = next;
        while (p < rows.size() && !rows[p][static_cast<size_t>(col)]) ++p;
        if (p == rows.size()) continue;
        std::swap(rows[p], rows[next]);
        for (size_t r = 0; r < rows.size(); ++r)
            if (r != next && rows[r][static_cast<size_t>(col)]) rows[r] ^= rows[next];
        pivotOf[static_cast<size_t>(col)] = static_cast<int>(next);
        ++next;
    }
    for (size_t r = next; r < rows.size(); ++r)
        if (rows[r][256]) return std::nullopt;
    RandomWords fill{};
    rng::reseed(fill, variant * 7919 + 17);
    std::bitset<256> x;
    for (int col = 0; col < 256; ++col)
        if (pivotOf[static_cast<size_t>(col)] < 0) x[static_cast<size_t>(col)] = (rng::next(fill) >> 11) & 1;
    for (int col = 255; col >= 0; --col) {
        const int p = pivotOf[static_cast<size_t>(col)];
        if (p < 0) continue;
        bool v = rows[static_cast<size_t>(p)][256];
        for (int c = col + 1; c < 256; ++c)
            if (rows[static_cast<size_t>(p)][static_cast<size_t>(c)] && x[static_cast<size_t>(c)]) v = !v;
        x[static_cast<size_t>(col)] = v;
    }
    std::array<uint64_t, 4> s{};
    for (int bit = 0; bit < 256; ++bit)
        if (x[static_cast<size_t>(bit)]) s[static_cast<size_t>(bit / 64)] |= uint64_t{1} << (bit % 64);
    if ((s[0] | s[1] | s[2] | s[3]) == 0) return std::nullopt;
    return s;
}

inline void SetGenerator(RandomWords& w, const std::array<uint64_t, 4>& s) {
    for (int i = 0; i < 4; ++i) w[i + 1] = s[static_cast<size_t>(i)];
}

}  // namespace kalvor::testing
