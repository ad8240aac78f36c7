// The 46 neighbour shapes of the map's border tiles. A coast, forest-edge,
// desert-edge or fog piece n is the picture for shape n: which of the eight
// neighbours are of another kind. The map generator picks the piece of each
// tile by its shape; the art generator draws each piece to its shape.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvor {

inline constexpr int kShapeCount = 46;

// Per neighbour N, NE, E, SE, S, SW, W, NW: 'o' the neighbour is of another
// kind, 's' of the same, '.' either. Entry 0 is unused.
inline constexpr std::array<std::string_view, kShapeCount + 1> kNeighbourShapes = {
    "",         "o.sssss.", "s.o.ssss", "sss.o.ss", "sssss.o.", "o.o.sss.", "s.o.o.ss", "sss.o.o.",
    "o.sss.o.", "o.s.o.s.", "s.o.s.o.", "o.o.s.o.", "o.o.o.s.", "s.o.o.o.", "o.s.o.o.", "o.o.o.o.",
    "ssssssso", "sossssss", "sssossss", "sssssoss", "sossssso", "sssossso", "sssssoso", "sosossss",
    "sosssoss", "sssososs", "sosossso", "sosososs", "sssososo", "sosssoso", "sosososo", "o.sssos.",
    "o.sosss.", "o.sosos.", "s.o.soss", "s.o.ssso", "s.o.soso", "sss.o.so", "sos.o.ss", "sos.o.so",
    "sosss.o.", "sssos.o.", "sosos.o.", "o.o.sos.", "s.o.o.so", "sos.o.o.", "o.sos.o.",
};

// Whether a neighbourhood fits shape s; bit i of `otherMask` is set where
// neighbour i (in the order above) is of another kind.
constexpr bool shapeFits(int s, unsigned otherMask) {
    const std::string_view shape = kNeighbourShapes[static_cast<std::size_t>(s)];
    for (int i = 0; i < 8; ++i) {
        const bool other = (otherMask >> i) & 1u;
        if (shape[static_cast<std::size_t>(i)] == 'o' && !other) return false;
        if (shape[static_cast<std::size_t>(i)] == 's' && other) return false;
    }
    return true;
}

// The shape of every neighbourhood, worked out at compile time: the first
// shape that fits (they do not overlap), 0 where none does.
inline constexpr std::array<uint8_t, 256> kShapeByMask = [] {
    std::array<uint8_t, 256> t{};
    for (unsigned mask = 1; mask < 256; ++mask)
        for (int s = 1; s <= kShapeCount; ++s)
            if (shapeFits(s, mask)) {
                t[mask] = static_cast<uint8_t>(s);
                break;
            }
    return t;
}();

}  // namespace kalvor
