// What belongs to regions rather than single tiles: the capitals'
// positions, the region and owner planes, region sizes, the distances
// between capitals, the view's start, the production start values, the
// maritime capitals and the force-centre plane.
#include <cstdlib>

#include "core/sim.h"
#include "world/gen/map_passes.h"
#include "world/gen/maps/map_gen.h"

namespace kalvor {

using namespace maps;

// The last capital tile of a region in row-by-row scan order sets its position. A region with no
// capital tile inside the area keeps its earlier CapitalX and CapitalY.
void FindCapitalPositions(Sim& sim) {
    GameState& st = sim.st();
    const MapArea area = mapArea(st);
    for (int y = 1; y <= area.height; ++y)
        for (int x = 1; x <= area.width; ++x) {
            const int r = terrain::capitalRegion(st.TerrainCodeLayer(x, y));
            if (r == 0) continue;
            st.CapitalX[r] = static_cast<uint16_t>(x);
            st.CapitalY[r] = static_cast<uint8_t>(y);
        }
}

namespace {

// Each region of the local player's nation moves the view so its capital sits 7 tiles in from the
// corner, clamped to 0..304 and 0..209, and the highest-numbered owned region wins. Capital x = 5
// gives 0, x = 100 gives 93 and x = 320 gives 304.
void setViewOrigin(GameState& st) {
    if (st.LocalPlayer < 1 || st.LocalPlayer > kPlayerCount) return;
    const int own = playerNation(st.LocalPlayer);
    for (int r = 1; r <= 100; ++r) {
        if (st.RegionOwner[r] != own) continue;
        const int x = st.CapitalX[r], y = st.CapitalY[r];
        st.ViewOriginX = x < 7 ? 0 : x > 311 ? 304 : x - 7;
        st.ViewOriginY = y < 7 ? 0 : y > 216 ? 209 : y - 7;
    }
}

// Every land tile joins its nearest capital (Manhattan steps) when that is
// closer than 46 steps; of equally near capitals the highest-numbered one
// wins. A region whose capital is not on the map claims nothing.
void setRegions(GameState& st, const MapArea& area) {
    // Capitals off the map are left out, so they claim no tiles; region[] stays in ascending
    // region order.
    int capitals = 0;
    int cx[100], cy[100], region[100];
    for (int r = 1; r <= 100; ++r)
        if (inMap(st.CapitalX[r], st.CapitalY[r])) {
            cx[capitals] = st.CapitalX[r];
            cy[capitals] = st.CapitalY[r];
            region[capitals] = r;
            ++capitals;
        }
    const uint16_t* t = st.TerrainCodeLayer.data();
    uint8_t* out = st.RegionLayer.data();
    for (int x = 1; x <= area.width; ++x)
        for (int y = 1; y <= area.height; ++y) {
            // The layers are column-major: (x, y) = (2, 3) is cell kMapRows + 2.
            const std::size_t i = static_cast<std::size_t>(x - 1) * kMapRows + static_cast<std::size_t>(y - 1);
            if (t[i] == terrain::kSea) continue;
            // Starting at 46 with no region means a gap of 46 never wins, so only capitals up to
            // 45 steps away claim a tile. Once one has won, a later capital at the same gap
            // replaces it.
            int best = 46, bestRegion = 0;
            for (int k = 0; k < capitals; ++k) {
                const int gap = std::abs(x - cx[k]) + std::abs(y - cy[k]);
                if (gap <= best && (gap < best || bestRegion != 0)) {
                    best = gap;
                    bestRegion = region[k];
                }
            }
            // Tiles beyond every capital's reach keep their RegionLayer value.
            if (bestRegion != 0) out[i] = static_cast<uint8_t>(bestRegion);
        }
}

}  // namespace

// Needs CapitalX, CapitalY and RegionOwner filled. The region plane must be set before the owner
// plane and the tile counts read it.
void DeriveRegionPlanes(Sim& sim) {
    GameState& st = sim.st();
    const MapArea area = mapArea(st);

    setViewOrigin(st);
    setRegions(st, area);

    // Cells without a valid region keep their owner value.
    for (std::size_t i = 0; i < kMapCells; ++i) {
        const int r = st.RegionLayer.v[i];
        if (isRegion(r)) st.OwnerLayer.v[i] = st.RegionOwner[r];
    }

    for (int r = 1; r <= 100; ++r) st.RegionTileCount[r] = 0;
    for (int y = 1; y <= area.height; ++y)
        for (int x = 1; x <= area.width; ++x) {
            const int r = st.RegionLayer(x, y);
            if (isRegion(r)) st.RegionTileCount[r] = static_cast<uint16_t>(st.RegionTileCount[r] + 1);
        }

    // Every pair is stored, off-map capitals included. LayRoads skips pairs with a zero difference
    // on either axis and pairs that are not both on the map.
    for (int i = 1; i <= 100; ++i)
        for (int j = 1; j <= 100; ++j) {
            st.CityDistanceX[i][j] = std::abs(st.CapitalX[i] - st.CapitalX[j]);
            st.CityDistanceY[i][j] = std::abs(st.CapitalY[i] - st.CapitalY[j]);
        }

    // Forest and hill start at 4, meadow and coast at 10, both as production and as its cap; any
    // other terrain keeps its values.
    for (std::size_t i = 0; i < kMapCells; ++i) {
        const int c = st.TerrainCodeLayer.v[i];
        uint16_t value = 0;
        if (terrain::isForest(c) || c == terrain::kHill)
            value = 4;
        else if (c == terrain::kMeadow || terrain::isCoast(c))
            value = 10;
        else
            continue;
        st.ProductionLayer.v[i] = value;
        st.ProductionCapLayer.v[i] = value;
    }
}

// Sea among the capital's eight neighbours marks the region coastal, with tiles off the grid read
// as sea, and a coastal computer nation may then build fleets. The flag is only set here, never
// cleared.
void MarkMaritimeCapitals(Sim& sim) {
    GameState& st = sim.st();
    for (int r = 1; r <= 100; ++r) {
        const int x = st.CapitalX[r], y = st.CapitalY[r];
        if (!inMap(x, y)) continue;
        for (int h = kN; h <= kNW; ++h)
            if (st.TerrainCodeLayer.valueAt(x + kHeadingDx[h], y + kHeadingDy[h], terrain::kSea) == terrain::kSea)
                st.RegionCoastal[r] = 1;
        const int n = st.RegionOwner[r];
        if (st.RegionCoastal[r] != 0 && isComputerNation(n)) st.NationFleetAllowed[n] = 1;
        // A river capital may build ships, but it does not make its nation
        // a sea power.
        if (st.RiverLayer(x, y) != 0) st.RegionCoastal[r] = 1;
    }
}

// Sea gets the sea mark, and terrain 2..5, hills and codes from the first coast to the last desert
// edge get the land mark. All other cells keep their value.
void SetForceCentreLayer(Sim& sim) {
    GameState& st = sim.st();
    for (std::size_t i = 0; i < kMapCells; ++i) {
        const int c = st.TerrainCodeLayer.v[i];
        if (c == terrain::kSea)
            st.ForceCentreLayer.v[i] = forcecentre::kSea;
        else if ((c >= 2 && c <= 5) || c == terrain::kHill || (c >= terrain::kCoastFirst && c <= terrain::kDesertEdgeLast))
            st.ForceCentreLayer.v[i] = forcecentre::kLand;
    }
}

}  // namespace kalvor
