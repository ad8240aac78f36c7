// Map area of the map types and the coast, forest-edge and desert-edge
// codes that tell each border tile's picture which neighbours differ.
#include <algorithm>
#include <vector>

#include "state/game_state.h"
#include "world/gen/maps/map_gen.h"
#include "world/map_shapes.h"

namespace kalvor::maps {

MapArea mapArea(const GameState& st) {
    // Only map type 2 has a chosen size, and every other type gets a default-built MapArea.
    if (st.MapType != 2) return {};
    // Width is held to 220..kMapColumns and height to 153..kMapRows, so a width of 100 becomes
    // 220.
    return {std::clamp<int>(st.MapWidth, 220, kMapColumns), std::clamp<int>(st.MapHeight, 153, kMapRows)};
}

// The sea share is held to 5..70 percent, so 0 reads as 5 and 90 reads as 70.
int seaPercent(const GameState& st) { return std::clamp<int>(st.SeaPercent, 5, 70); }

namespace {



// The mask of a tile's neighbours for which `other` holds; neighbours off
// the map area are passed as `outside`.
template <typename Other>
unsigned neighbourMask(const uint16_t* t, const MapArea& area, int x, int y, uint16_t outside, Other other) {
    unsigned mask = 0;
    for (int h = 1; h <= 8; ++h) {
        const int nx = x + kHeadingDx[static_cast<std::size_t>(h)];
        const int ny = y + kHeadingDy[static_cast<std::size_t>(h)];
        // A neighbour outside the area reads as `outside`, so the map edge can count as differing.
        const uint16_t c = area.contains(nx, ny) ? t[Layer<uint16_t>::index(nx, ny)] : outside;
        // Heading h sets bit h - 1, which gives an 8-bit mask for headings 1..8.
        if (other(c)) mask |= 1u << (h - 1);
    }
    return mask;
}

}  // namespace

// Only the low eight bits index the shape table.
int landscapeShape(unsigned otherMask) { return kShapeByMask[otherMask & 255u]; }

void SetCoastCodes(GameState& st, const MapArea& area) {
    uint16_t* t = st.TerrainCodeLayer.data();
    for (int y = 1; y <= area.height; ++y)
        for (int x = 1; x <= area.width; ++x) {
            uint16_t& c = t[Layer<uint16_t>::index(x, y)];
            // Sea and codes from 201 up keep their code. Land at the area's edge sees sea beyond
            // it.
            if (c == terrain::kSea || c >= 201) continue;
            const unsigned mask =
                neighbourMask(t, area, x, y, terrain::kSea, [](uint16_t n) { return n == terrain::kSea; });
            // Shape 0 leaves the tile unchanged, and shape 3 gives kCoastFirst + 2.
            if (const int shape = kShapeByMask[mask]) c = static_cast<uint16_t>(terrain::kCoastFirst - 1 + shape);
        }
}

void SetEdgeCodes(GameState& st, const MapArea& area) {
    const uint16_t* t = st.TerrainCodeLayer.data();
    // The masks read the unchanged layer through t while the results go to the copy, so an edge
    // written here does not alter its neighbours' masks.
    std::vector<uint16_t> copy(t, t + kMapCells);
    for (int y = 1; y <= area.height; ++y)
        for (int x = 1; x <= area.width; ++x) {
            const std::size_t i = Layer<uint16_t>::index(x, y);
            const uint16_t c = t[i];
            if (c != terrain::kForest && c != terrain::kDesert) continue;
            // A neighbour counts when its code differs from this tile's, and off-area neighbours
            // count too.
            const unsigned mask = neighbourMask(t, area, x, y, terrain::kSea, [c](uint16_t n) { return n != c; });
            if (const int shape = kShapeByMask[mask]) {
                const int first = c == terrain::kForest ? terrain::kForestEdgeFirst : terrain::kDesertEdgeFirst;
                copy[i] = static_cast<uint16_t>(first - 1 + shape);
            }
        }
    // The whole copied layer is written back at once.
    std::copy(copy.begin(), copy.end(), st.TerrainCodeLayer.data());
}

}  // namespace kalvor::maps
