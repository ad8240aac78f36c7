// Neighbour shapes of the map's border tiles and the connection table of
// river and road pieces. A coast, forest-edge, desert-edge and fog picture
// n is drawn for shape n: which of the eight neighbours differ.
#pragma once

#include <array>
#include <utility>

#include "world/map_shapes.h"

namespace kalvor::art {

// Directions in the order of the shape table; y grows southward.
enum Dir : int { N = 0, NE, E, SE, S, SW, W, NW };
constexpr int kDirDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kDirDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

using kalvor::kShapeCount;

// 'o' the neighbour must be other, 's' the same, '.' either.
char shapeCell(int shape, Dir d);  // shape 1..46
// The shape a neighbourhood matches (other[d] true where it differs), 0 when
// all eight are the same.
int shapeOf(const std::array<bool, 8>& other);
// A neighbourhood that matches the shape, taking '.' cells as same.
std::array<bool, 8> shapeNeighbours(int shape);

// River and road piece 1..16: the two neighbours it joins.
std::pair<Dir, Dir> pieceEnds(int piece);

}  // namespace kalvor::art
