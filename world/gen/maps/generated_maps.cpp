// The capitals of the generated maps: placed by random scans with a spacing
// square, then numbered band by band so that regions with near numbers lie
// near each other (the start tables are handed out by region number).
#include <algorithm>

#include "core/sim.h"
#include "world/gen/maps/map_gen.h"

namespace kalvor::maps {

namespace {

constexpr std::size_t idx(int x, int y) { return Layer<uint16_t>::index(x, y); }

bool isCoastTile(int code) { return terrain::isCoast(code); }
// Forest, meadow, desert, hill and the edge codes.
bool isInlandTile(int code) {
    return code == terrain::kForest || code == terrain::kMeadow || code == terrain::kDesert || code == terrain::kHill ||
           (code >= terrain::kForestEdgeFirst && code <= terrain::kDesertEdgeLast);
}
bool isCentreTile(int code) { return code >= 2 && code <= terrain::kDesertEdgeLast; }
bool isFreeTile(int code) { return code < terrain::kCapitalMark; }

bool spacingFree(const uint16_t* t, int x, int y, int lo, int hi) {
    for (int b = lo; b <= hi; ++b)
        for (int a = lo; a <= hi; ++a) {
            const int cx = x + a, cy = y + b;
            if (inMap(cx, cy) && t[idx(cx, cy)] >= terrain::kCapitalMark) return false;
        }
    return true;
}

}  // namespace

int coastalCapitalQuota(int sea) { return sea < 50 ? sea * 2 / 3 : 66 - sea * 2 / 3; }

bool PlaceCapitalGroup(Sim& sim, const CapitalGroup& g, bool lastResort) {
    uint16_t* t = sim.st().TerrainCodeLayer.data();
    int placed = 0;
    const auto place = [&](int x, int y) {
        t[idx(x, y)] = static_cast<uint16_t>(g.firstCode != 0 ? g.firstCode + placed : terrain::kCapitalMark);
        return ++placed == g.count;
    };
    if (g.count <= 0) return true;
    const int x0 = std::max(g.x0, 1), x1 = std::min(g.x1, kMapColumns);
    const int y0 = std::max(g.y0, 1), y1 = std::min(g.y1, kMapRows);
    int lo = g.lo, hi = g.hi;
    // True while some eligible tile keeps the spacing: only then can a
    // scan still place a capital.
    const auto anyRoom = [&] {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (g.eligible(t[idx(x, y)]) && spacingFree(t, x, y, lo, hi)) return true;
        return false;
    };

    // Whole scans until the group is complete. After a scan that placed
    // nothing, the spacing shrinks a tile on every side for as long as no
    // eligible tile keeps it. The scans end when fewer eligible tiles are
    // left than capitals are missing, or after kMaxCapitalScans.
    for (int scan = 0; scan < kMaxCapitalScans; ++scan) {
        int eligible = 0, placedNow = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                if (!g.eligible(t[idx(x, y)])) continue;
                ++eligible;
                if (sim.Random(g.chance) != 1 || !spacingFree(t, x, y, lo, hi)) continue;
                ++placedNow;
                if (place(x, y)) return true;
            }
        if (eligible - placedNow < g.count - placed) break;
        if (placedNow == 0)
            while (lo <= hi && !anyRoom()) {
                ++lo;
                --hi;
            }
    }
    // Still short: the eligible tiles in scan order, those that keep the
    // spacing first.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (g.eligible(t[idx(x, y)]) && spacingFree(t, x, y, lo, hi) && place(x, y)) return true;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (g.eligible(t[idx(x, y)]) && place(x, y)) return true;
    if (lastResort)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (isFreeTile(t[idx(x, y)]) && place(x, y)) return true;
    return false;
}

int NumberCapitalMarks(GameState& st, std::span<const int> bands, int lastRow, int firstCode) {
    uint16_t* t = st.TerrainCodeLayer.data();
    int n = 0;
    for (std::size_t b = 1; b < bands.size(); ++b) {
        const int x0 = std::max(bands[b - 1], 1), x1 = std::min(bands[b], kMapColumns);
        const bool down = b % 2 == 1;  // bands 1, 3, 5 run southwards
        const int yFirst = down ? 1 : lastRow - 1, yLast = down ? lastRow : 1, dy = down ? 1 : -1;
        for (int y = yFirst; down ? y <= yLast : y >= yLast; y += dy)
            for (int x = x0; x <= x1; ++x)
                if (t[idx(x, y)] == terrain::kCapitalMark) t[idx(x, y)] = static_cast<uint16_t>(firstCode + n++);
    }
    return n;
}

int randomMapBands(const MapArea& area, std::array<int, 7>& bands) {
    const int w = area.width, h = area.height;
    bands[0] = 1;
    for (int k = 1; k <= 5; ++k) bands[static_cast<std::size_t>(k)] = (w + h) * k / 10 + 1;
    const int s5 = (w + h) * 5 / 10;
    if (s5 < w) {
        bands[6] = w;
        return 7;
    }
    return 6;
}

bool PlaceRandomMapCapitals(Sim& sim, const MapArea& area, bool lastResort) {
    const int s = seaPercent(sim.st());
    const int w = area.width, h = area.height;
    const int quota = coastalCapitalQuota(s);
    const int coastLo = -7 + s / 10 + 1;
    const int inlandLo = -10 + s / 10 + 1;
    const CapitalGroup coastal{quota, 4, w - 3, 5, h - 3, isCoastTile, w * h / (s * 10), coastLo,
                               coastLo + (15 - s / 5) - 1};
    const CapitalGroup inland{100 - quota, 4, w - 3, 5, h - 3, isInlandTile, w * h / (s * 2), inlandLo,
                              inlandLo + (21 - s / 5) - 1};
    if (!PlaceCapitalGroup(sim, coastal, lastResort) || !PlaceCapitalGroup(sim, inland, lastResort)) return false;
    std::array<int, 7> bands{};
    const int count = randomMapBands(area, bands);
    NumberCapitalMarks(sim.st(), std::span(bands).first(static_cast<std::size_t>(count)), h, terrain::kCapitalBase + 1);
    return true;
}

bool PlaceBesiegedCentreCapitals(Sim& sim, bool lastResort) {
    const CapitalGroup coastal{10, 4, 327, 5, 227, isCoastTile, 2500, -4, 5};
    const CapitalGroup centre{6, 141, 190, 91, 140, isCentreTile, 300, -7, 8, terrain::kCapitalBase + 1};
    const CapitalGroup inland{84, 4, 327, 5, 227, isInlandTile, 1500, -12, 13};
    if (!PlaceCapitalGroup(sim, coastal, lastResort) || !PlaceCapitalGroup(sim, centre, lastResort) ||
        !PlaceCapitalGroup(sim, inland, lastResort))
        return false;
    static constexpr std::array<int, 7> kBands = {1, 57, 113, 169, 225, 281, 330};
    NumberCapitalMarks(sim.st(), kBands, kMapRows, terrain::kCapitalBase + 7);
    return true;
}

void BuildGeneratedMap(Sim& sim, int attempts) {
    GameState& st = sim.st();
    const MapArea area = mapArea(st);
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const bool last = attempt == attempts;
        if (st.MapType == 2)
            GrowRandomMap(sim, area);
        else
            GrowBesiegedCentre(sim);
        SetCoastCodes(st, area);
        SetEdgeCodes(st, area);
        const bool placed =
            st.MapType == 2 ? PlaceRandomMapCapitals(sim, area, last) : PlaceBesiegedCentreCapitals(sim, last);
        if (placed) return;
    }
}

}  // namespace kalvor::maps
