#include "armies/fort_zones.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "state/game_state.h"
#include "world/map_scan.h"

namespace kalvor {

namespace {
// A tile a zone may take: land that is not a capital, holding no standing
// fortification and no building site (a ruin is open).
bool openToZone(const GameState& st, int x, int y) {
    if (!inMap(x, y)) return false;
    const int terrain = st.TerrainCodeLayer(x, y);
    const int fort = st.FortificationLayer(x, y);
    return terrain >= 2 && terrain <= 158 && (fort == 0 || fort == 4 || fort == 5);
}

// Unmarking does not look at the ground.
bool freeOfFortress(const GameState& st, int x, int y) {
    if (!inMap(x, y)) return false;
    const int fort = st.FortificationLayer(x, y);
    return fort == 0 || fort == 4 || fort == 5;
}

// Visits the zone: every cell of the inner square alone, then the ring in
// opposite pairs, north and south first, then west and east.
template <typename Cell, typename Pair>
void walkZone(FortZone zone, Cell cell, Pair pair) {
    const int h = zone == FortZone::Small ? 1 : 2;
    const int d = h + 1;
    for (int dy = -h; dy <= h; ++dy)
        for (int dx = -h; dx <= h; ++dx) cell(dx, dy);
    for (int k = -h; k <= h; ++k) pair(k, -d, k, d);
    for (int k = -h; k <= h; ++k) pair(-d, k, d, k);
}

// The rows of the discs around a capital, from north to south: their
// widths, centred on the capital's column.
constexpr int kDisc3Rows[] = {3, 5, 7, 7, 7, 5, 3};
constexpr int kDisc5Rows[] = {3, 5, 7, 9, 11, 11, 11, 9, 7, 5, 3};

template <size_t N>
void paintDisc(GameState& st, int cx, int cy, const int (&rows)[N], uint8_t value) {
    const int half = static_cast<int>(N) / 2;
    for (int i = 0; i < static_cast<int>(N); ++i) {
        const int y = cy - half + i;
        const int w = rows[i] / 2;
        for (int x = cx - w; x <= cx + w; ++x)
            if (inMap(x, y)) st.ForceCentreLayer(x, y) = value;
    }
}

void paintCapitalArea(GameState& st, int cx, int cy, int32_t weight, uint8_t value) {
    if (weight > 100000) {
        paintDisc(st, cx, cy, kDisc5Rows, value);
    } else if (weight > 25000) {
        paintDisc(st, cx, cy, kDisc3Rows, value);
    } else {
        // The 3 x 3 square and one tile further west and east.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (inMap(cx + dx, cy + dy)) st.ForceCentreLayer(cx + dx, cy + dy) = value;
        for (int dx : {-2, 2})
            if (inMap(cx + dx, cy)) st.ForceCentreLayer(cx + dx, cy) = value;
    }
}
}  // namespace

void MarkFortZone(GameState& st, int x, int y, FortZone zone) {
    if (!inMap(x, y)) return;
    const uint8_t owner = st.OwnerLayer(x, y);
    st.FortZoneLayer(x, y) = 1;
    auto take = [&](int tx, int ty) {
        st.FortZoneLayer(tx, ty) = 1;
        st.OwnerLayer(tx, ty) = owner;
    };
    walkZone(
        zone,
        [&](int dx, int dy) {
            if (openToZone(st, x + dx, y + dy)) take(x + dx, y + dy);
        },
        [&](int ax, int ay, int bx, int by) {
            if (openToZone(st, x + ax, y + ay) && openToZone(st, x + bx, y + by)) {
                take(x + ax, y + ay);
                take(x + bx, y + by);
            }
        });
}

void UnmarkFortZone(GameState& st, int x, int y, FortZone zone) {
    if (!inMap(x, y)) return;
    st.FortZoneLayer(x, y) = 0;
    walkZone(
        zone,
        [&](int dx, int dy) {
            if (freeOfFortress(st, x + dx, y + dy)) st.FortZoneLayer(x + dx, y + dy) = 0;
        },
        [&](int ax, int ay, int bx, int by) {
            if (freeOfFortress(st, x + ax, y + ay) && freeOfFortress(st, x + bx, y + by)) {
                st.FortZoneLayer(x + ax, y + ay) = 0;
                st.FortZoneLayer(x + bx, y + by) = 0;
            }
        });
}

void RebuildForceCentres(GameState& st) {
    // The planes lie in the same order: one pass over whole planes. Sea 1,
    // land 2, anything else (capitals, land no pass covered) keeps its
    // value; fortifications and capitals are marked on the way. Sixteen-bit
    // arithmetic and no branches, so that it goes many tiles at a time.
    const uint16_t* terrain = st.TerrainCodeLayer.data();
    const uint8_t* forts = st.FortificationLayer.data();
    uint8_t* centre = st.ForceCentreLayer.data();
    std::vector<uint32_t> centres;  // row << 16 | column of fortifications and capitals
    centres.reserve(1024);
    mapscan::ScanCells(
        [&](std::size_t first, std::size_t count, uint8_t* found) {
            const uint16_t* t = terrain + first;
            const uint8_t* f = forts + first;
            uint8_t* c = centre + first;
            for (std::size_t i = 0; i < count; ++i) {
                const uint16_t code = t[i];
                const auto land = static_cast<uint16_t>((static_cast<uint16_t>(code - 2) <= 3) | (code == 7) |
                                                        (static_cast<uint16_t>(code - 21) <= 158 - 21));
                const auto sea = static_cast<uint16_t>(code == 1);
                const auto keep = static_cast<uint16_t>((sea | land) - 1);  // all ones where neither
                c[i] = static_cast<uint8_t>((c[i] & keep) | sea | (land << 1));
            }
            for (std::size_t i = 0; i < count; ++i)
                found[i] = static_cast<uint8_t>((static_cast<uint8_t>(f[i] - 1) <= 2) |
                                                (static_cast<uint16_t>(t[i] - 201) <= 99));
        },
        [&](std::size_t c) {
            centres.push_back(static_cast<uint32_t>(mapscan::cellY(c)) << 16 |
                              static_cast<uint32_t>(mapscan::cellX(c)));
        });
    // Later fortifications and capitals (further south, then further east)
    // write over earlier ones where they overlap.
    std::sort(centres.begin(), centres.end());
    for (const uint32_t key : centres) {
        const int y = static_cast<int>(key >> 16), x = static_cast<int>(key & 0xFFFF);
        const int fort = st.FortificationLayer(x, y);
        if (fort >= 1 && fort <= 3) MarkFortZone(st, x, y, FortZoneOf(fort));
        const int t = st.TerrainCodeLayer(x, y);
        if (!terrain::isCapital(t)) continue;
        const int r = terrain::capitalRegion(t);
        const auto value = static_cast<uint8_t>(100 + st.RegionOwner[r]);
        st.ForceCentreLayer(x, y) = value;
        const int32_t weight = (st.RegionInhabitants[r] / 1000) * (st.RegionProsperity[r] / 100);
        paintCapitalArea(st, x, y, weight, value);
    }
}

}  // namespace kalvor
