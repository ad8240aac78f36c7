#include "assets/shapes.h"

namespace kalvor::art {

namespace {

// N NE E SE S SW W NW
constexpr const char* kShapes[kShapeCount] = {
    "o.sssss.", "s.o.ssss", "sss.o.ss", "sssss.o.", "o.o.sss.", "s.o.o.ss", "sss.o.o.", "o.sss.o.",
    "o.s.o.s.", "s.o.s.o.", "o.o.s.o.", "o.o.o.s.", "s.o.o.o.", "o.s.o.o.", "o.o.o.o.", "ssssssso",
    "sossssss", "sssossss", "sssssoss", "sossssso", "sssossso", "sssssoso", "sosossss", "sosssoss",
    "sssososs", "sosossso", "sosososs", "sssososo", "sosssoso", "sosososo", "o.sssos.", "o.sosss.",
    "o.sosos.", "s.o.soss", "s.o.ssso", "s.o.soso", "sss.o.so", "sos.o.ss", "sos.o.so", "sosss.o.",
    "sssos.o.", "sosos.o.", "o.o.sos.", "s.o.o.so", "sos.o.o.", "o.sos.o.",
};

constexpr std::pair<Dir, Dir> kPieces[16] = {
    {NW, E}, {NW, SE}, {NW, S}, {NW, SW}, {N, SE},  {N, S},   {N, SW},  {NE, SE},
    {NE, S}, {NE, SW}, {NE, W}, {NE, NW}, {E, SW},  {E, W},   {SE, SW}, {SE, W},
};

}  // namespace

char shapeCell(int shape, Dir d) { return kShapes[shape - 1][d]; }

int shapeOf(const std::array<bool, 8>& other) {
    for (int s = 1; s <= kShapeCount; ++s) {
        bool ok = true;
        for (int d = 0; d < 8 && ok; ++d) {
            char c = kShapes[s - 1][d];
            if (c == 'o' && !other[d]) ok = false;
            if (c == 's' && other[d]) ok = false;
        }
        if (ok) return s;
    }
    return 0;
}

std::array<bool, 8> shapeNeighbours(int shape) {
    std::array<bool, 8> o{};
    for (int d = 0; d < 8; ++d) o[d] = kShapes[shape - 1][d] == 'o';
    return o;
}

std::pair<Dir, Dir> pieceEnds(int piece) { return kPieces[piece - 1]; }

}  // namespace kalvor::art
