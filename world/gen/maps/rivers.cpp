// Rivers: each starts at a mouth on the coast and grows inland in its main
// direction (rivers 1..6 north, 7..12 east, 13..18 south, 19..24 west), one
// row or column per step with a random sideways wobble, until the next tile
// is no lowland. Afterwards every river tile gets the piece that joins it
// to its river neighbours.
#include "core/sim.h"
#include "world/gen/map_passes.h"
#include "world/gen/maps/map_gen.h"

namespace kalvor::maps {

namespace {

bool hasRiver(const GameState& st, int x, int y, Heading h) {
    return st.RiverLayer.valueAt(x + kHeadingDx[h], y + kHeadingDy[h]) != 0;
}

void setMouth(GameState& st, int k, int x, int y) {
    st.RiverSourceX[k] = static_cast<uint16_t>(x);
    st.RiverSourceY[k] = static_cast<uint8_t>(y);
    st.RiverLayer(x, y) = kRiverDuringGeneration;
}

bool endIs(const GameState& st, int k, int x, int y) { return st.RiverSourceX[k] == x && st.RiverSourceY[k] == y; }

// The sideways wobble: -1 for 0, none for 1 and 2, +1 for 3.
int wobble(Sim& sim) {
    const int r = sim.Random(4);
    return r == 0 ? -1 : r == 3 ? 1 : 0;
}

}  // namespace

void RiverStep(GameState& st, int k, int x, int y) {
    if (!inMap(x, y) || !isLowland(st.TerrainCodeLayer(x, y))) return;
    st.RiverSourceX[k] = static_cast<uint16_t>(x);
    st.RiverSourceY[k] = static_cast<uint8_t>(y);
    st.RiverLayer(x, y) = kRiverDuringGeneration;
}

// The scans below visit the tiles in the order of a full sweep; a river's
// end matches at most once per scanned row (or column), because a step
// moves it into the row being scanned.
void RiverFlow(Sim& sim) {
    GameState& st = sim.st();
    for (int k = 1; k <= 6; ++k)
        for (int y = kMapRows - 1; y >= 1; --y) {
            const int x = st.RiverSourceX[k];
            if (x >= 1 && x <= kMapColumns && endIs(st, k, x, y + 1)) RiverStep(st, k, x + wobble(sim), y);
        }
    for (int k = 7; k <= 12; ++k)
        for (int x = 1; x <= kMapColumns; ++x) {
            const int y = st.RiverSourceY[k];
            if (y >= 1 && y <= kMapRows && endIs(st, k, x - 1, y)) RiverStep(st, k, x, y + wobble(sim));
        }
    for (int k = 13; k <= 18; ++k)
        for (int y = 1; y <= kMapRows; ++y) {
            const int x = st.RiverSourceX[k];
            if (x >= 1 && x <= kMapColumns && endIs(st, k, x, y - 1)) RiverStep(st, k, x + wobble(sim), y);
        }
    for (int k = 19; k <= 24; ++k)
        for (int x = kMapColumns - 1; x >= 1; --x) {
            const int y = st.RiverSourceY[k];
            if (y >= 1 && y <= kMapRows && endIs(st, k, x + 1, y)) RiverStep(st, k, x, y + wobble(sim));
        }
    // A mouth that never grew is dropped.
    for (int k = 1; k <= 24; ++k) {
        const int x = st.RiverSourceX[k], y = st.RiverSourceY[k];
        if (x == 0) continue;
        bool grew = false;
        for (int h = kN; h <= kNW; ++h) grew = grew || hasRiver(st, x, y, static_cast<Heading>(h));
        if (grew) continue;
        if (inMap(x, y)) st.RiverLayer(x, y) = 0;
        st.RiverSourceX[k] = 0;
        st.RiverSourceY[k] = 0;
    }
}

void FindEuropeRiverMouths(GameState& st) {
    for (const RiverSearch& s : europeRiverSearches()) {
        bool found = false;
        for (int y = s.y0; y <= s.y1 && !found; ++y)
            for (int x = s.x0; x <= s.x1 && !found; ++x)
                if (terrain::isCoast(st.TerrainCodeLayer(x, y))) {
                    setMouth(st, s.river, x, y);
                    found = true;
                }
    }
}

void FindRiverMouths(Sim& sim) {
    GameState& st = sim.st();
    for (int pass = 1; pass <= 3; ++pass) {
        int n = 0;
        for (int y = 1; y <= kMapRows; ++y)
            for (int x = 166; x <= kMapColumns; ++x)
                if (sim.Random(100) == 1 && n < 24 && terrain::isCoast(st.TerrainCodeLayer(x, y))) {
                    ++n;
                    if (st.RiverSourceX[n] == 0) setMouth(st, n, x, y);
                }
        RiverFlow(sim);
    }
}

}  // namespace kalvor::maps

namespace kalvor {

using namespace maps;

void GrowRivers(Sim& sim) {
    GameState& st = sim.st();
    if (st.MapType == 1) {
        FindEuropeRiverMouths(st);
        RiverFlow(sim);
    } else if (st.MapType == 2 || st.MapType == 3) {
        FindRiverMouths(sim);
    }
}

void SetRiverPieces(Sim& sim) {
    GameState& st = sim.st();
    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x) {
            if (st.RiverLayer(x, y) != kRiverDuringGeneration) continue;
            uint8_t piece = 0;
            for (uint8_t c = 1; c <= kPieceCount; ++c)
                if (hasRiver(st, x, y, kPieceJoins[c].a) && hasRiver(st, x, y, kPieceJoins[c].b)) piece = c;
            if (piece != 0) st.RiverLayer(x, y) = piece;
        }
    static constexpr std::array<Heading, 8> kEndOrder = {kSE, kS, kSW, kW, kNW, kN, kNE, kE};
    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x) {
            uint8_t& r = st.RiverLayer(x, y);
            if (r != kRiverDuringGeneration) continue;
            Heading last = kNoHeading;
            for (Heading h : kEndOrder)
                if (hasRiver(st, x, y, h)) last = h;
            if (last != kNoHeading) r = straightPiece(last);
        }
    // A mark that found no river beside it (the fixed map searches river 9
    // twice, and the first mouth then stays alone) is no piece: clear it.
    for (uint8_t& r : st.RiverLayer)
        if (r == kRiverDuringGeneration) r = 0;
}

}  // namespace kalvor
