#include "armies/sight.h"

#include <array>
#include <vector>

#include "armies/army_common.h"
#include "armies/monthly_phases.h"

namespace kalvor {

namespace {

// A shape is a full square of half-width `inner` plus, on each of the four
// sides, bands at increasing distance, each `width` cells either way.
struct Band {
    int distance, width;
};

std::vector<Offset> buildShape(int inner, std::initializer_list<Band> bands) {
    std::vector<Offset> cells;
    for (int dy = -inner; dy <= inner; ++dy)
        for (int dx = -inner; dx <= inner; ++dx) cells.push_back({static_cast<int8_t>(dx), static_cast<int8_t>(dy)});
    for (const Band& b : bands)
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

bool suits(uint16_t terrain, Ground g) {
    switch (g) {
        case Ground::Land: return terrain > 1;
        case Ground::Sea: return terrain == 1;
        case Ground::Everywhere: return true;
    }
    return false;
}

}  // namespace

std::span<const Offset> ShapeCells(SightShape shape) { return shapes()[static_cast<std::size_t>(shape)]; }

void StampSight(GameState& st, int x, int y, SightShape shape, Ground ground, uint8_t value) {
    for (const Offset& o : ShapeCells(shape)) {
        const int cx = x + o.dx, cy = y + o.dy;
        if (!inMap(cx, cy)) continue;
        if (suits(st.TerrainCodeLayer(cx, cy), ground)) st.ScoutingLayer(cx, cy) = value;
    }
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

void UpdateStructureSight(Sim& sim) {
    GameState& st = sim.st();
    if (st.AllArmiesVisible != 0) return;
    for (uint8_t& v : st.ScoutingLayer)
        if (v == scouting::kWatched) v = scouting::kExplored;

    // Whose territory gives sight, worked out once per nation.
    std::array<bool, kNationCount + 1> shares{};
    for (int n = 0; n <= kNationCount; ++n) shares[static_cast<std::size_t>(n)] = SharesSight(st, n);
    auto sharing = [&](int o) { return o <= kNationCount && shares[static_cast<std::size_t>(o)]; };
    constexpr uint8_t W = scouting::kWatched;

    // Every stamp only writes 2, so the order of the tiles does not matter:
    // column by column, as the layers are stored.
    for (int x = 1; x <= kMapColumns; ++x)
        for (int y = 1; y <= kMapRows; ++y) {
            const int owner = st.OwnerLayer(x, y);
            if (!sharing(owner)) continue;
            switch (st.FortificationLayer(x, y)) {
                case 1: StampSight(st, x, y, SightShape::Disc3, Ground::Land, W); break;
                case 2: StampSight(st, x, y, SightShape::Disc5, Ground::Land, W); break;
                case 3: StampSight(st, x, y, SightShape::Disc5, Ground::Sea, W); break;
                default: break;
            }
            switch (st.AgrarianDepotLayer(x, y)) {
                case 1: case 3: StampSight(st, x, y, SightShape::Square3, Ground::Land, W); break;
                case 2: case 4: StampSight(st, x, y, SightShape::Disc3, Ground::Land, W); break;
                default: break;
            }
            switch (st.SettlementLayer(x, y)) {
                case 1: StampSight(st, x, y, SightShape::Disc3, Ground::Land, W); break;
                case 2: case 3: StampSight(st, x, y, SightShape::Disc5, Ground::Land, W); break;
                case 4: StampSight(st, x, y, SightShape::Disc5, Ground::Sea, W); break;
                default: break;
            }
            switch (st.ObservationPostLayer(x, y)) {
                case 1: StampSight(st, x, y, SightShape::Disc15, Ground::Sea, W); break;
                case 2: StampSight(st, x, y, SightShape::Disc15, Ground::Land, W); break;
                case 3: StampSight(st, x, y, SightShape::Disc30, Ground::Land, W); break;
                default: break;
            }
            const int terrain = st.TerrainCodeLayer(x, y);
            if (terrain >= 201 && terrain <= 300) {
                const bool big = st.RegionInhabitants[terrain - 200] >= 2000000;
                StampSight(st, x, y, big ? SightShape::Disc15 : SightShape::Disc5, Ground::Everywhere, W);
            }
            if (owner != 0 && st.ProductionLayer(x, y) > 4) {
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
        }
}

}  // namespace kalvor
