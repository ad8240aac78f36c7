// The growth passes of the generated maps: seeds of one terrain, random
// walk blobs and sweeps in which a terrain spreads into its neighbours with
// a fixed chance. Each sweep reads tiles it has just changed, so a terrain
// can run several tiles along the sweep direction at once.
#include "core/sim.h"
#include "world/gen/maps/map_gen.h"

namespace kalvor::maps {

namespace {
constexpr std::size_t idx(int x, int y) { return Layer<uint16_t>::index(x, y); }
}  // namespace

// t_ points into the game state's terrain layer, so every pass writes the same cells that the map
// scripts below also set directly through their own pointer.
TerrainGrowth::TerrainGrowth(Sim& sim, const MapArea& area)
    : game_(sim), area_(area), t_(sim.st().TerrainCodeLayer.data()) {}

// Every tile in the area, sea included, takes GrowTerrain on one outcome of Random(5000).
void TerrainGrowth::SeedTerrain() {
    for (int y = 1; y <= area_.height; ++y)
        for (int x = 1; x <= area_.width; ++x)
            if (game_.Random(5000) == 1) t_[idx(x, y)] = GrowTerrain;
}

// Like SeedTerrain, but sea tiles are skipped, so the new seeds only replace land that is already
// there.
void TerrainGrowth::SeedLandTerrain() {
    for (int y = 1; y <= area_.height; ++y)
        for (int x = 1; x <= area_.width; ++x)
            if (t_[idx(x, y)] != terrain::kSea && game_.Random(5000) == 1) t_[idx(x, y)] = GrowTerrain;
}

// The sweeps walk the plane by index: one column is kMapRows cells, so the
// W neighbour lies kMapRows cells before a tile and the N neighbour one.
namespace {
constexpr std::ptrdiff_t kColumn = kMapRows;
}  // namespace

// Each sweep copies GrowTerrain into a tile whose neighbour on one side already has it, on one
// outcome of Random(3). Sea is a target like any other, so this pass turns sea into land. Because
// a sweep reads tiles it has just painted, a run of k new tiles from one seed has chance (1/3)^k,
// for example 1/9 for two.
void TerrainGrowth::GrowLand() {
    const uint16_t g = GrowTerrain;
    const int w = area_.width, h = area_.height;
    for (int y = 2; y <= h - 1; ++y) {
        uint16_t* t = t_ + idx(2, y);
        for (int x = 2; x <= w - 1; ++x, t += kColumn)
            if (t[-kColumn] == g && game_.Random(3) == 1) *t = g;
    }
    // t[-1] is the north neighbour and rows are taken in rising y, so a tile painted on row y
    // feeds row y+1 and runs grow south.
    for (int y = 2; y <= h - 1; ++y) {
        uint16_t* t = t_ + idx(2, y);
        for (int x = 2; x <= w - 1; ++x, t += kColumn)
            if (t[-1] == g && game_.Random(3) == 1) *t = g;
    }
    // The south neighbour with falling y makes runs grow north; both reverse sweeps start at w - 2
    // and h - 2.
    for (int y = h - 2; y >= 2; --y) {
        uint16_t* t = t_ + idx(w - 2, y);
        for (int x = w - 2; x >= 2; --x, t -= kColumn)
            if (t[1] == g && game_.Random(3) == 1) *t = g;
    }
    for (int y = h - 2; y >= 2; --y) {
        uint16_t* t = t_ + idx(w - 2, y);
        for (int x = w - 2; x >= 2; --x, t -= kColumn)
            if (t[kColumn] == g && game_.Random(3) == 1) *t = g;
    }
}

// The same four directions as GrowLand, but a sea tile is never a target, so the coastline stays
// where it is and only the kind of land changes.
void TerrainGrowth::GrowOnLand() {
    const uint16_t g = GrowTerrain;
    const int w = area_.width, h = area_.height;
    for (int y = 2; y <= h - 1; ++y) {
        uint16_t* t = t_ + idx(2, y);
        for (int x = 2; x <= w - 1; ++x, t += kColumn)
            if (*t != terrain::kSea && t[-kColumn] == g && game_.Random(3) == 1) *t = g;
    }
    for (int y = 2; y <= h - 1; ++y) {
        uint16_t* t = t_ + idx(2, y);
        for (int x = 2; x <= w - 1; ++x, t += kColumn)
            if (*t != terrain::kSea && t[-1] == g && game_.Random(3) == 1) *t = g;
    }
    // These two sweeps start on the last column and row, whose E and S
    // neighbours lie off the map and count as sea.
    for (int y = h; y >= 2; --y) {
        uint16_t* t = t_ + idx(w, y);
        for (int x = w; x >= 2; --x, t -= kColumn)
            if (*t != terrain::kSea && x < w && t[kColumn] == g && game_.Random(3) == 1) *t = g;
    }
    for (int y = h; y >= 2; --y) {
        uint16_t* t = t_ + idx(w, y);
        for (int x = w; x >= 2; --x, t -= kColumn)
            if (*t != terrain::kSea && y < h && t[1] == g && game_.Random(3) == 1) *t = g;
    }
}

// The first sweep turns only forest, meadow or desert, and only beside a west neighbour holding
// the code GrowTerrain minus 3, so it depends on how the terrain codes are numbered. The three
// later sweeps take any non-sea tile, mountain included.
void TerrainGrowth::GrowHills() {
    const uint16_t g = GrowTerrain;
    const int w = area_.width, h = area_.height;
    // Hills start east of mountains ...
    for (int y = 2; y <= h - 1; ++y) {
        uint16_t* t = t_ + idx(2, y);
        for (int x = 2; x <= w - 1; ++x, t += kColumn)
            if ((*t == terrain::kForest || *t == terrain::kMeadow || *t == terrain::kDesert) && t[-kColumn] == g - 3 &&
                game_.Random(3) == 1)
                *t = g;
    }
    // ... and spread south, west and north of what they reached.
    for (int y = 2; y <= h - 1; ++y) {
        uint16_t* t = t_ + idx(2, y);
        for (int x = 2; x <= w - 1; ++x, t += kColumn)
            if (*t != terrain::kSea && t[-1] == g && game_.Random(3) == 1) *t = g;
    }
    for (int y = h - 2; y >= 2; --y) {
        uint16_t* t = t_ + idx(w - 2, y);
        for (int x = w - 2; x >= 2; --x, t -= kColumn)
            if (*t != terrain::kSea && t[kColumn] == g && game_.Random(3) == 1) *t = g;
    }
    for (int y = h - 2; y >= 2; --y) {
        uint16_t* t = t_ + idx(w - 2, y);
        for (int x = w - 2; x >= 2; --x, t -= kColumn)
            if (*t != terrain::kSea && t[1] == g && game_.Random(3) == 1) *t = g;
    }
}

// Paints a straight line, since each step adds the drift again: from (40, 40) with drift (1, -2)
// it paints (41, 38), (42, 36) and so on. The start tile is painted only with zero drift, which
// repaints it every step. Sea tiles and tiles outside the area are passed over but still count as
// steps.
void TerrainGrowth::BlobWalk(int x, int y) {
    int dx = 0, dy = 0;
    for (;;) {
        dx += GrowDriftX;
        dy += GrowDriftY;
        // The walk paints only inside the map area: cells beyond a smaller
        // random map keep terrain 0.
        if (area_.contains(x + dx, y + dy)) {
            uint16_t& t = t_[idx(x + dx, y + dy)];
            if (t != terrain::kSea) t = GrowTerrain;
        }
        // Tested after painting, so each call takes at least one step.
        if (game_.Random(8) == 1) return;
    }
}

void TerrainGrowth::GrowBlobs() {
    // One drift per call, shared by every walk below, so all blobs of a pass run parallel.
    GrowDriftX = static_cast<int8_t>(game_.Random(5) - 2);
    GrowDriftY = static_cast<int8_t>(game_.Random(5) - 2);
    // Starts lie in 31..width-40 by 31..height-40, so an area 70 or fewer tiles wide or high gets
    // no start.
    for (int y = 31; y <= area_.height - 40; ++y)
        for (int x = 31; x <= area_.width - 40; ++x)
            if (game_.Random(3000) == 1) BlobWalk(x, y);
}

// ---- The scripts ------------------------------------------------------------------

namespace {

template <typename F>
void times(int n, F&& f) {
    for (int i = 0; i < n; ++i) f();
}

// Meadow on the grown land: SL, GOL x 3, SL, GOL x 4, SL, GOL x 4, then
// (SL, GOL) x 6, GOL.
void growMeadow(TerrainGrowth& g) {
    // Meadow seeds and grows only on non-sea tiles, so it replaces forest; the earliest seeds get
    // the most sweeps and grow largest.
    g.GrowTerrain = terrain::kMeadow;
    g.SeedLandTerrain();
    times(3, [&] { g.GrowOnLand(); });
    g.SeedLandTerrain();
    times(4, [&] { g.GrowOnLand(); });
    g.SeedLandTerrain();
    times(4, [&] { g.GrowOnLand(); });
    times(6, [&] {
        g.SeedLandTerrain();
        g.GrowOnLand();
    });
    g.GrowOnLand();
}

}  // namespace

void GrowRandomMap(Sim& sim, const MapArea& area) {
    GameState& st = sim.st();
    const int sea = seaPercent(st);
    const int dominant = st.DominantLandscape;
    uint16_t* t = st.TerrainCodeLayer.data();

    // Sea with a few forest seeds: the less sea, the more seeds.
    for (int y = 1; y <= area.height; ++y)
        for (int x = 1; x <= area.width; ++x) {
            t[idx(x, y)] = terrain::kSea;
            // The lower the sea percent, the smaller the draw: at sea 50 a tile starts forest on
            // one outcome of Random(7000).
            if (sim.Random(sea * 140) == 1) t[idx(x, y)] = terrain::kForest;
        }

    TerrainGrowth g(sim, area);
    // The land is grown as forest.
    g.GrowTerrain = terrain::kForest;
    times(12, [&] { g.GrowLand(); });
    // SeedTerrain also lands on sea, and lower sea values pass more of these tests. At sea 45 only
    // the tests against 60 and 50 pass, so with the unconditional seeding three rounds run in all.
    if (sea < 60) g.SeedTerrain();
    times(6, [&] { g.GrowLand(); });
    if (sea < 50) g.SeedTerrain();
    times(5, [&] { g.GrowLand(); });
    if (sea < 40) g.SeedTerrain();
    times(4, [&] { g.GrowLand(); });
    if (sea < 30) g.SeedTerrain();
    g.GrowLand();
    if (sea < 20) g.SeedTerrain();
    times(2, [&] { g.GrowLand(); });
    g.SeedTerrain();
    g.GrowLand();

    growMeadow(g);

    g.GrowTerrain = terrain::kDesert;
    times(3, [&] {
        g.SeedLandTerrain();
        times(2, [&] { g.GrowOnLand(); });
    });
    times(4, [&] {
        g.SeedLandTerrain();
        g.GrowOnLand();
    });
    g.GrowOnLand();

    // Each GrowBlobs draws its own drift, so the passes can point different ways. Dominant 0 or 4
    // adds two passes and three sweeps.
    g.GrowTerrain = terrain::kMountain;
    times(5, [&] { g.GrowBlobs(); });
    if (dominant == 0 || dominant == 4) {
        times(2, [&] { g.GrowBlobs(); });
        times(3, [&] { g.GrowOnLand(); });
    }
    times(2, [&] { g.GrowOnLand(); });

    g.GrowTerrain = terrain::kHill;
    times(4, [&] { g.GrowHills(); });

    // Dominant 0 runs all four blocks below, 1 to 4 only their own; each adds extra seeds of one
    // terrain over the land.
    if (dominant == 0 || dominant == 1) {
        g.GrowTerrain = terrain::kForest;
        times(25, [&] { g.SeedLandTerrain(); });
        times(2, [&] { g.GrowOnLand(); });
    }
    if (dominant == 0 || dominant == 2) {
        g.GrowTerrain = terrain::kMeadow;
        times(10, [&] { g.SeedLandTerrain(); });
        times(2, [&] { g.GrowOnLand(); });
    }
    if (dominant == 0 || dominant == 3) {
        g.GrowTerrain = terrain::kDesert;
        times(10, [&] { g.SeedLandTerrain(); });
        times(4, [&] { g.GrowOnLand(); });
    }
    g.GrowTerrain = terrain::kHill;
    // These hills grow with GrowOnLand, not GrowHills, so they can appear on any land, far from
    // mountains.
    if (dominant == 0 || dominant == 4) times(9, [&] { g.SeedLandTerrain(); });
    times(6, [&] { g.SeedLandTerrain(); });
    g.GrowOnLand();
}

// Builds a fixed layout: all sea, forest grown in three stages from a grid of seeds, then meadow,
// desert from two squares, mountains from fixed boxes, and hills.
void GrowBesiegedCentre(Sim& sim) {
    GameState& st = sim.st();
    uint16_t* t = st.TerrainCodeLayer.data();
    st.TerrainCodeLayer.fill(terrain::kSea);

    TerrainGrowth g(sim, MapArea{});
    g.GrowTerrain = terrain::kForest;
    for (int y : {45, 185})
        for (int x : {55, 165, 275}) t[idx(x, y)] = terrain::kForest;
    times(5, [&] { g.GrowLand(); });
    // Adds the middle row and the columns between, except (165, 115). That centre seed comes only
    // in the next round, so it gets 24 sweeps where the first six seeds get 37 and these get 32.
    for (int y : {45, 115, 185})
        for (int x : {55, 110, 165, 220, 275})
            if (x != 165 || y != 115) t[idx(x, y)] = terrain::kForest;
    times(8, [&] { g.GrowLand(); });
    for (int y : {45, 115, 185})
        for (int x : {55, 110, 165, 220, 275}) t[idx(x, y)] = terrain::kForest;
    times(24, [&] { g.GrowLand(); });

    growMeadow(g);

    g.GrowTerrain = terrain::kDesert;
    // Squares 101..130 and 151..180 on both axes; the desert is written directly, so it lands on
    // sea too.
    for (int lo : {101, 151})
        for (int y = lo; y <= lo + 29; ++y)
            for (int x = lo; x <= lo + 29; ++x)
                if (sim.Random(70) == 1) t[idx(x, y)] = terrain::kDesert;
    times(6, [&] { g.GrowOnLand(); });
    g.SeedLandTerrain();
    times(3, [&] { g.GrowOnLand(); });
    times(4, [&] {
        g.SeedLandTerrain();
        g.GrowOnLand();
    });

    g.GrowTerrain = terrain::kMountain;
    g.GrowBlobs();
    times(3, [&] { g.GrowOnLand(); });
    times(3, [&] {
        // BlobWalk reads the drift from g, so it is drawn by hand each round and shared by both
        // boxes.
        g.GrowDriftX = static_cast<int8_t>(sim.Random(5) - 2);
        g.GrowDriftY = static_cast<int8_t>(sim.Random(5) - 2);
        for (int y = 101; y <= 130; ++y)
            for (int x = 191; x <= 240; ++x)
                if (sim.Random(100) == 1) g.BlobWalk(x, y);
        for (int y = 41; y <= 90; ++y)
            for (int x = 151; x <= 180; ++x)
                if (sim.Random(100) == 1) g.BlobWalk(x, y);
    });
    times(2, [&] { g.GrowOnLand(); });

    g.GrowTerrain = terrain::kHill;
    times(3, [&] { g.GrowHills(); });
}

}  // namespace kalvor::maps
