/*
 * Reads the shared neighbour-shape and piece-join tables: a neighbourhood mask gives a shape, a
 * shape can be read cell by cell or turned back into a sample neighbourhood, and a river or road
 * piece gives the two Dir values it joins.
 */
#include "assets/shapes.h"

#include "state/map_layers.h"

namespace kalvor::art {

char shapeCell(int shape, Dir d) { return kNeighbourShapes[static_cast<size_t>(shape)][static_cast<size_t>(d)]; }

int shapeOf(const std::array<bool, 8>& other) {
    // Bit d is set for direction d, so only N differing gives mask 1 and only NW gives 128; the
    // mask runs 0..255.
    unsigned mask = 0;
    for (int d = 0; d < 8; ++d)
        if (other[static_cast<size_t>(d)]) mask |= 1u << d;
    return kShapeByMask[mask];
}

std::array<bool, 8> shapeNeighbours(int shape) {
    std::array<bool, 8> o{};
    for (int d = 0; d < 8; ++d) o[static_cast<size_t>(d)] = shapeCell(shape, static_cast<Dir>(d)) == 'o';
    return o;
}

std::pair<Dir, Dir> pieceEnds(int piece) {
    // The map's piece table numbers neighbours from 1 (north) as headings.
    const PieceJoin& j = kPieceJoins[static_cast<size_t>(piece)];
    return {static_cast<Dir>(j.a - 1), static_cast<Dir>(j.b - 1)};
}

}  // namespace kalvor::art
