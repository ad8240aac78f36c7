#include "armies/sight.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "armies/army_common.h"
#include "armies/monthly_phases.h"
#include "world/map_scan.h"

namespace kalvor {

namespace {

// A shape is a full square of half-width `inner` plus, on each of the four
// sides, bands at increasing distance, each `width` cells either way.
struct RingBand {
    int distance, width;
};

std::vector<Offset> buildShape(int inner, std::initializer_list<RingBand> bands) {
    std::vector<Offset> cells;
    for (int dy = -inner; dy <= inner; ++dy)
        for (int dx = -inner; dx <= inner; ++dx) cells.push_back({static_cast<int8_t>(dx), static_cast<int8_t>(dy)});
    for (const RingBand& b : bands)
        for (int k = -b.width; k <= b.width; ++k) {
            const auto d = static_cast<int8_t>(b.distance), o = static_cast<int8_t>(k);
            cells.push_back({o, static_cast<int8_t>(-d)});
            cells.push_back({o, d});
            cells.push_back({static_cast<int8_t>(-d), o});
            cells.push_back({d, o});
        }
    return cells;
}

const std::array<std::vector<Offset>, 5>& shapes() {
    static const std::array<std::vector<Offset>, 5> all = {
        buildShape(1, {}),
        buildShape(2, {{3, 1}}),
        buildShape(3, {{4, 2}, {5, 1}}),
        buildShape(12, {{13, 10}, {14, 8}, {15, 6}}),
        buildShape(24, {{25, 21}, {26, 18}, {27, 15}, {28, 12}, {29, 9}, {30, 6}}),
    };
    return all;
}

// A shape as runs of cells down its columns: column dx covers dy from `top`
// to `bottom`.
struct ColumnRun {
    int dx, top, bottom;
};

std::vector<ColumnRun> columnRuns(std::span<const Offset> cells) {
    // The cells by column, then row, each once; a run goes on while the
    // next cell lies right below its bottom.
    std::vector<std::pair<int, int>> sorted;
    sorted.reserve(cells.size());
    for (const Offset& o : cells) sorted.emplace_back(o.dx, o.dy);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<ColumnRun> runs;
    for (const auto& [dx, dy] : sorted) {
        if (!runs.empty() && runs.back().dx == dx && runs.back().bottom + 1 == dy)
            ++runs.back().bottom;
        else
            runs.push_back({dx, dy, dy});
    }
    return runs;
}

bool suits(uint16_t terrain, StampGround g) {
    switch (g) {
        case StampGround::Land: return terrain > 1;
        case StampGround::Sea: return terrain == 1;
        case StampGround::Everywhere: return true;
    }
    return false;
}

}  // namespace

std::span<const Offset> ShapeCells(SightShape shape) { return shapes()[static_cast<std::size_t>(shape)]; }

void StampSight(GameState& st, int x, int y, SightShape shape, StampGround ground, uint8_t value) {
    for (const Offset& o : ShapeCells(shape)) {
        const int cx = x + o.dx, cy = y + o.dy;
        if (!inMap(cx, cy)) continue;
        if (suits(st.TerrainCodeLayer(cx, cy), ground)) st.ScoutingLayer(cx, cy) = value;
    }
}

void FadeSight(GameState& st, uint8_t from, uint8_t to) {
    // Written so that the compiler turns many cells at a time.
    uint8_t* cells = st.ScoutingLayer.data();
    for (std::size_t c = 0; c < kMapCells; ++c) cells[c] = cells[c] == from ? to : cells[c];
}

SightShape ArmySightShape(int64_t v) {
    if (v < 10) return SightShape::Disc3;
    if (v < 20) return SightShape::Disc5;
    return SightShape::Disc15;
}

bool SharesSight(const GameState& st, int owner) {
    if (owner == 0) return true;
    const int r = RelationOf(st, owner, LocalNation(st));
    return r == relation::kClosestAlly || r == relation::kAlly || r == relation::kSelf;
}

namespace {

// The union of many stamps, each written once: a stamp adds its column runs
// to a count per cell of its ground (as a start and an end mark down each
// column), and the cells counted at least once are watched at the end. The
// work is a few marks per column of a stamp and one pass over the rows
// the stamps reached, however many stamps overlap: a map full of
// watchtowers costs little more than an ordinary one.
class SightCover {
public:
    void add(int x, int y, SightShape shape, StampGround ground) {
        if (!marks_) {
            // Left unset: only the rows the stamps reach are cleared, as
            // they reach them.
            marks_ = std::make_unique_for_overwrite<int32_t[]>(static_cast<std::size_t>(kMapColumns) * kColumnMarks *
                                                               kGrounds);
            reach_.assign(static_cast<std::size_t>(kMapColumns), {kMapRows + 1, 0});
        }
        const auto g = static_cast<std::size_t>(ground);
        for (const ColumnRun& r : runs()[static_cast<std::size_t>(shape)]) {
            const int cx = x + r.dx;
            if (cx < 1 || cx > kMapColumns) continue;
            const int top = std::max(1, y + r.top), bottom = std::min(kMapRows, y + r.bottom);
            if (top > bottom) continue;
            const std::size_t column = static_cast<std::size_t>(cx - 1) * kColumnMarks;
            reachRows(cx, top, bottom);
            ++marks_[(column + static_cast<std::size_t>(top - 1)) * kGrounds + g];
            --marks_[(column + static_cast<std::size_t>(bottom)) * kGrounds + g];
        }
    }

    // Sets every covered cell whose terrain suits a ground it is covered on
    // to `value`.
    void apply(GameState& st, uint8_t value) const {
        if (!marks_) return;
        for (int x = 1; x <= kMapColumns; ++x) {
            const Reach& reach = reach_[static_cast<std::size_t>(x - 1)];
            const std::size_t column = static_cast<std::size_t>(x - 1) * kColumnMarks;
            int32_t land = 0, sea = 0, everywhere = 0;
            for (int y = reach.top; y <= reach.bottom; ++y) {
                const int32_t* m = &marks_[(column + static_cast<std::size_t>(y - 1)) * kGrounds];
                land += m[static_cast<std::size_t>(StampGround::Land)];
                sea += m[static_cast<std::size_t>(StampGround::Sea)];
                everywhere += m[static_cast<std::size_t>(StampGround::Everywhere)];
                if (everywhere == 0 && land == 0 && sea == 0) continue;
                const uint16_t terrain = st.TerrainCodeLayer(x, y);
                if (everywhere > 0 || (land > 0 && suits(terrain, StampGround::Land)) ||
                    (sea > 0 && suits(terrain, StampGround::Sea)))
                    st.ScoutingLayer(x, y) = value;
            }
        }
    }

private:
    static constexpr int kColumnMarks = kMapRows + 1;
    static constexpr std::size_t kGrounds = 3;

    // The rows of a column that stamps reached; its marks from the one
    // above `top` to `bottom` are set, the others unset.
    struct Reach {
        int top, bottom;
    };

    // Widens column x's reach to rows top..bottom, clearing the marks it
    // gains.
    void reachRows(int x, int top, int bottom) {
        Reach& reach = reach_[static_cast<std::size_t>(x - 1)];
        const std::size_t column = static_cast<std::size_t>(x - 1) * kColumnMarks;
        auto clear = [&](int from, int to) {  // mark indexes from..to of the column
            std::fill(marks_.get() + (column + static_cast<std::size_t>(from)) * kGrounds,
                      marks_.get() + (column + static_cast<std::size_t>(to) + 1) * kGrounds, 0);
        };
        if (reach.top > reach.bottom) {
            clear(top - 1, bottom);
            reach = {top, bottom};
            return;
        }
        if (top < reach.top) {
            clear(top - 1, reach.top - 2);
            reach.top = top;
        }
        if (bottom > reach.bottom) {
            clear(reach.bottom + 1, bottom);
            reach.bottom = bottom;
        }
    }

    static const std::array<std::vector<ColumnRun>, 5>& runs() {
        static const std::array<std::vector<ColumnRun>, 5> all = [] {
            std::array<std::vector<ColumnRun>, 5> r;
            for (std::size_t k = 0; k < r.size(); ++k) r[k] = columnRuns(shapes()[k]);
            return r;
        }();
        return all;
    }

    std::unique_ptr<int32_t[]> marks_;
    std::vector<Reach> reach_;
};

}  // namespace

void UpdateStructureSight(Sim& sim) {
    GameState& st = sim.st();
    if (st.AllArmiesVisible != 0) return;
    FadeSight(st, scouting::kWatched, scouting::kExplored);

    // Whose territory gives sight, worked out once per owner code: no one's
    // land and the few nations that share it.
    std::array<bool, 256> shares{};
    std::array<uint8_t, kNationCount> sharers{};
    int sharerCount = 0;
    for (int n = 0; n <= kNationCount; ++n) {
        const bool shared = SharesSight(st, n);
        shares[static_cast<std::size_t>(n)] = shared;
        if (n != 0 && shared) sharers[static_cast<std::size_t>(sharerCount++)] = static_cast<uint8_t>(n);
    }
    auto sharing = [&](uint8_t o) { return shares[o]; };
    constexpr uint8_t W = scouting::kWatched;

    // Every stamp only writes 2, so the order of the tiles does not matter:
    // the stamps are gathered and written together.
    SightCover cover;
    const uint8_t* owners = st.OwnerLayer.data();
    const uint8_t* forts = st.FortificationLayer.data();
    const uint8_t* depots = st.AgrarianDepotLayer.data();
    const uint8_t* settlements = st.SettlementLayer.data();
    const uint8_t* posts = st.ObservationPostLayer.data();
    const uint16_t* terrains = st.TerrainCodeLayer.data();
    const uint16_t* production = st.ProductionLayer.data();
    // Most tiles give no sight: no structure, no capital, no owned
    // productive land, or held by a nation that does not share its sight.
    // They are found many at a time and passed over; the few nations that
    // share are compared one by one, a long list of them looked up.
    auto mark = [&](std::size_t first, std::size_t count, uint8_t* could) {
        const uint8_t* o = owners + first;
        const uint8_t* f = forts + first;
        const uint8_t* d = depots + first;
        const uint8_t* s = settlements + first;
        const uint8_t* p = posts + first;
        const uint16_t* t = terrains + first;
        const uint16_t* pr = production + first;
        for (std::size_t i = 0; i < count; ++i)
            could[i] = static_cast<uint8_t>(((f[i] | d[i] | s[i] | p[i]) != 0) |
                                            (static_cast<uint16_t>(t[i] - 201u) <= 99u) |
                                            ((o[i] != 0) & (pr[i] > 4)));
        if (sharerCount > 8) {
            for (std::size_t i = 0; i < count; ++i) could[i] = could[i] & static_cast<uint8_t>(sharing(o[i]));
            return;
        }
        alignas(16) std::array<uint8_t, mapscan::kScanStretch> shared;
        for (std::size_t i = 0; i < count; ++i) shared[i] = o[i] == 0;
        for (int k = 0; k < sharerCount; ++k) {
            const uint8_t n = sharers[static_cast<std::size_t>(k)];
            for (std::size_t i = 0; i < count; ++i) shared[i] = shared[i] | static_cast<uint8_t>(o[i] == n);
        }
        for (std::size_t i = 0; i < count; ++i) could[i] = could[i] & shared[i];
    };
    mapscan::ScanCells(mark, [&](std::size_t i) {
        const int x = mapscan::cellX(i), y = mapscan::cellY(i);
        const uint8_t owner = owners[i];
        const int terrain = terrains[i];
        const bool capital = terrain >= 201 && terrain <= 300;
        const bool productive = owner != 0 && production[i] > 4;
        const bool structure = (forts[i] | depots[i] | settlements[i] | posts[i]) != 0;
        if (structure) {
            switch (forts[i]) {
                case 1: cover.add(x, y, SightShape::Disc3, StampGround::Land); break;
                case 2: cover.add(x, y, SightShape::Disc5, StampGround::Land); break;
                case 3: cover.add(x, y, SightShape::Disc5, StampGround::Sea); break;
                default: break;
            }
            switch (depots[i]) {
                case 1: case 3: cover.add(x, y, SightShape::Square3, StampGround::Land); break;
                case 2: case 4: cover.add(x, y, SightShape::Disc3, StampGround::Land); break;
                default: break;
            }
            switch (settlements[i]) {
                case 1: cover.add(x, y, SightShape::Disc3, StampGround::Land); break;
                case 2: case 3: cover.add(x, y, SightShape::Disc5, StampGround::Land); break;
                case 4: cover.add(x, y, SightShape::Disc5, StampGround::Sea); break;
                default: break;
            }
            switch (posts[i]) {
                case 1: cover.add(x, y, SightShape::Disc15, StampGround::Sea); break;
                case 2: cover.add(x, y, SightShape::Disc15, StampGround::Land); break;
                case 3: cover.add(x, y, SightShape::Disc30, StampGround::Land); break;
                default: break;
            }
        }
        if (capital) {
            const bool big = st.RegionInhabitants[terrain - 200] >= 2000000;
            cover.add(x, y, big ? SightShape::Disc15 : SightShape::Disc5, StampGround::Everywhere);
        }
        if (productive) {
            st.ScoutingLayer(x, y) = W;
            // Water off friendly, productive land is watched: every sea
            // tile around this one whose own owner shares its sight.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int nx = x + dx, ny = y + dy;
                    if (inMap(nx, ny) && st.TerrainCodeLayer(nx, ny) == 1 && sharing(st.OwnerLayer(nx, ny)))
                        st.ScoutingLayer(nx, ny) = W;
                }
        }
    });
    cover.apply(st, W);
}

}  // namespace kalvor
