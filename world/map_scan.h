// Passes over whole map planes that look for the few tiles that matter. The
// planes lie column by column, so a cell number c (0 .. kMapCells - 1) is
// also the walk order of the rules' column-by-column passes: tile
// (c / 230 + 1, c % 230 + 1).
//
// A scan goes in two steps per stretch of cells: first every cell of the
// stretch is marked (a simple loop over the planes that the compiler runs
// many cells at a time), then the marked cells are visited one by one in
// order, eight unmarked cells passed over at once.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "state/map_layers.h"

namespace kalvor::mapscan {

constexpr int cellX(std::size_t c) { return static_cast<int>(c / kMapRows) + 1; }
constexpr int cellY(std::size_t c) { return static_cast<int>(c % kMapRows) + 1; }

// Calls visit(i) for every i in [0, count) with flags[i] != 0, in order;
// sixty-four clear flags are passed over at once.
template <typename Visit>
inline void ForEachFlag(const uint8_t* flags, std::size_t count, Visit&& visit) {
    constexpr std::size_t kWords = 8;
    std::size_t i = 0;
    for (; i + 8 * kWords <= count; i += 8 * kWords) {
        std::array<uint64_t, kWords> words;
        std::memcpy(words.data(), flags + i, sizeof words);
        uint64_t any = 0;
        for (const uint64_t w : words) any |= w;
        if (any == 0) continue;
        for (std::size_t k = 0; k < kWords; ++k)
            for (uint64_t word = words[k]; word != 0;) {
                const auto byte = static_cast<std::size_t>(std::countr_zero(word)) / 8;
                visit(i + 8 * k + byte);
                word &= ~(uint64_t{0xFF} << (byte * 8));
            }
    }
    for (; i < count; ++i)
        if (flags[i] != 0) visit(i);
}

inline constexpr std::size_t kScanStretch = 1024;

// Over the whole map: mark(first, count, flags) sets flags[0 .. count) for
// cells first .. first + count - 1 (nonzero: the cell matters), then
// visit(cell) sees each marked cell of the stretch in order. A visit may
// change the planes only at its own cell, or where the marks of later
// cells do not look.
template <typename Mark, typename Visit>
inline void ScanCells(Mark&& mark, Visit&& visit) {
    alignas(16) std::array<uint8_t, kScanStretch> flags;
    for (std::size_t first = 0; first < kMapCells; first += kScanStretch) {
        const std::size_t count = std::min(kScanStretch, kMapCells - first);
        mark(first, count, flags.data());
        ForEachFlag(flags.data(), count, [&](std::size_t i) { visit(first + i); });
    }
}

}  // namespace kalvor::mapscan
