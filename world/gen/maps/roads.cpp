// The start roads: random walks from a capital towards a nearby capital
// to its east or north, and the road pieces of every road tile, the same
// rule that the roads the player builds follow.
#include <algorithm>

#include "core/sim.h"
#include "world/gen/map_passes.h"
#include "world/gen/maps/map_gen.h"

namespace kalvor::maps {

bool RoadWalk::blocked(Heading h) const {
    const GameState& st = sim.st();
    return st.TerrainCodeLayer.valueAt(RoadWalkX + kHeadingDx[h], RoadWalkY + kHeadingDy[h], terrain::kSea) <= 1;
}

// One step: d = 0 goes to a, 1..3 to b, 4 to c; onto land only.
bool RoadWalk::step(Heading a, Heading b, Heading c) {
    const int d = sim.Random(5);
    const Heading h = d == 0 ? a : d == 4 ? c : b;
    if (blocked(h)) return false;
    RoadWalkX = static_cast<uint16_t>(RoadWalkX + kHeadingDx[h]);
    RoadWalkY = static_cast<uint8_t>(RoadWalkY + kHeadingDy[h]);
    sim.st().RoadLayer(RoadWalkX, RoadWalkY) = 1;
    return true;
}

void RoadWalk::North() {
    for (;;) {
        step(kNW, kN, kNE);
        if (blocked(kN) || RoadTargetY >= RoadWalkY) return;
    }
}

void RoadWalk::East() {
    for (;;) {
        step(kNE, kE, kSE);
        if (blocked(kE) || RoadWalkX >= RoadTargetX) return;
    }
}

void RoadWalk::South() {
    for (;;) {
        step(kSE, kS, kSW);
        if (blocked(kS) || RoadWalkY >= RoadTargetY) return;
    }
}

void RoadWalk::NorthEast() {
    for (;;) {
        step(kN, kNE, kE);
        if (blocked(kNE) || (RoadWalkX >= RoadTargetX && RoadTargetY >= RoadWalkY)) return;
        if (RoadWalkX == RoadTargetX) {
            North();
            return;
        }
        if (RoadWalkY == RoadTargetY && RoadWalkX < RoadTargetX) {
            East();
            return;
        }
    }
}

// Unlike the north-east walk, this one goes on after its turn: once the
// walk south or east has stopped, the south-east loop steps again and runs
// its own stop tests.
void RoadWalk::SouthEast() {
    for (;;) {
        step(kE, kSE, kS);
        if (blocked(kSE) || (RoadWalkX >= RoadTargetX && RoadWalkY >= RoadTargetY)) return;
        if (RoadWalkX == RoadTargetX)
            South();
        else if (RoadWalkY == RoadTargetY && RoadWalkX < RoadTargetX)
            East();
    }
}

void RoadWalk::Lay() {
    if (RoadTargetX == RoadWalkX && RoadTargetY < RoadWalkY) North();
    if (RoadWalkX < RoadTargetX && RoadTargetY < RoadWalkY) NorthEast();
    if (RoadWalkX < RoadTargetX && RoadTargetY == RoadWalkY) East();
    if (RoadWalkX < RoadTargetX && RoadTargetY > RoadWalkY) SouthEast();
}

}  // namespace kalvor::maps

namespace kalvor {

using namespace maps;

void LayRoads(Sim& sim) {
    GameState& st = sim.st();
    const int type = st.MapType;
    if (type < 1 || type > 3) return;
    const MapArea area = mapArea(st);
    const int randomMapChance = 1200000 / (area.width * area.height);
    for (int i = 1; i <= 100; ++i)
        for (int j = 1; j <= 100; ++j) {
            const int dx = st.CityDistanceX[i][j], dy = st.CityDistanceY[i][j];
            if (dx > 40 || dy > 40 || dx < 1 || dy < 1) continue;
            if (type == 2) {
                if (sim.Random(randomMapChance) != 1) continue;
            } else if (st.CapitalY[i] <= 100 || sim.Random(9) != 1) {
                continue;
            }
            // A capital off the map (none was found) starts no road.
            if (!inMap(st.CapitalX[i], st.CapitalY[i]) || !inMap(st.CapitalX[j], st.CapitalY[j])) continue;
            RoadWalk walk{sim, st.CapitalX[i], st.CapitalY[i], st.CapitalX[j], st.CapitalY[j]};
            walk.Lay();
        }
}

namespace {
bool capitalAt(const GameState& st, int x, int y) {
    return inMap(x, y) && terrain::isCapital(st.TerrainCodeLayer(x, y));
}
}  // namespace

bool RoadJoins(const GameState& st, int x, int y, Heading h) {
    const int nx = x + kHeadingDx[h], ny = y + kHeadingDy[h];
    if (!inMap(nx, ny)) return false;
    if (capitalAt(st, nx, ny)) return true;
    if (st.RoadLayer(nx, ny) == 0) return false;
    // Two road tiles beside the same capital both lead into it rather than
    // to each other, so that the roads meet in the town and do not ring it.
    for (int cx = std::max(x, nx) - 1; cx <= std::min(x, nx) + 1; ++cx)
        for (int cy = std::max(y, ny) - 1; cy <= std::min(y, ny) + 1; ++cy)
            if ((cx != x || cy != y) && capitalAt(st, cx, cy)) return false;
    return true;
}

bool ChooseRoadPiecesAt(GameState& st, int x, int y) {
    uint8_t pieces[4] = {};
    int plane = 1;
    for (uint8_t c = 1; c <= kPieceCount; ++c) {
        if (!RoadJoins(st, x, y, kPieceJoins[c].a) || !RoadJoins(st, x, y, kPieceJoins[c].b)) continue;
        pieces[plane] = c;
        if (plane < 3) ++plane;
    }
    if (pieces[1] == 0) {
        static constexpr Heading kEndOrder[] = {kSE, kS, kSW, kW, kNW, kN, kNE, kE};
        for (Heading h : kEndOrder)
            if (RoadJoins(st, x, y, h)) pieces[1] = straightPiece(h);
    }
    bool changed = false;
    for (int p = 1; p <= 3; ++p) {
        changed |= st.RoadPieceLayers[p](x, y) != pieces[p];
        st.RoadPieceLayers[p](x, y) = pieces[p];
    }
    return changed;
}

void SetRoadPieces(Sim& sim) {
    GameState& st = sim.st();
    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x)
            if (st.RoadLayer(x, y) != 0) ChooseRoadPiecesAt(st, x, y);
}

}  // namespace kalvor
