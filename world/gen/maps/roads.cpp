// The start roads: random walks from a capital towards a nearby capital
// to its east or north, and the road pieces of every road tile.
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

void SetRoadPieces(Sim& sim) {
    GameState& st = sim.st();
    const auto hasRoad = [&](int x, int y, Heading h) {
        return st.RoadLayer.valueAt(x + kHeadingDx[h], y + kHeadingDy[h]) != 0;
    };
    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x) {
            if (st.RoadLayer(x, y) == 0) continue;
            int p = 1;
            for (uint8_t c = 1; c <= kPieceCount; ++c)
                if (hasRoad(x, y, kPieceJoins[c].a) && hasRoad(x, y, kPieceJoins[c].b)) {
                    st.RoadPieceLayers[p](x, y) = c;
                    if (p < 3) ++p;
                }
        }
    static constexpr std::array<Heading, 8> kEndOrder = {kSE, kS, kSW, kW, kNW, kN, kNE, kE};
    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x) {
            if (st.RoadLayer(x, y) == 0 || st.RoadPieceLayers[1](x, y) != 0) continue;
            Heading last = kNoHeading;
            for (Heading h : kEndOrder)
                if (hasRoad(x, y, h)) last = h;
            if (last != kNoHeading) st.RoadPieceLayers[1](x, y) = straightPiece(last);
        }
}

}  // namespace kalvor
