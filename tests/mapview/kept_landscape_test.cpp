// The main map keeps its landscape between frames and draws anew only what
// changed. Whatever happens between two frames (a tile edited anywhere in
// or around the view, the fog moving, a capital growing, the view scrolled
// any way, resized or moved far off), the frame must be the very picture a
// renderer that keeps nothing draws, with the same count of drawn items.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "mapview/ui/map_renderer.h"
#include "tests/mapview/map_fixture.h"

namespace kalvor {
namespace {

using testing::MapFixture;

struct KeptLandscape : ::testing::Test {
    MapFixture f;
    GameState& st = f.st;

    void SetUp() override {
        f.layOutMainMap();
        st.ViewColumns = 21;
        st.ViewRows = 15;
        st.ViewOriginX = 100;
        st.ViewOriginY = 100;
        st.InformerLevel = 1;
        busyWorld();
    }

    // Every kind of ground, structures, rivers, roads, borders, capitals
    // large and small with roads leading in, pictures spanning several
    // tiles and bands of fog, over the view and well around it.
    void busyWorld() {
        static const uint16_t grounds[] = {1, 2, 3, 4, 5, 7, 25, 50, 70, 100, 120, 150};
        for (int x = 60; x <= 160; ++x)
            for (int y = 60; y <= 160; ++y) {
                const int k = x * 7 + y * 3;
                st.TerrainCodeLayer(x, y) = grounds[k % 12];
                st.OverlayLayer(x, y) = static_cast<uint8_t>(k % 9 == 0 ? 16 + k % 5 : 0);
                st.RiverLayer(x, y) = static_cast<uint8_t>(k % 5 == 0 ? 1 + k % 16 : 0);
                st.RoadPieceLayers[1](x, y) = static_cast<uint8_t>(k % 4 == 0 ? 1 + k % 16 : 0);
                st.RoadPieceLayers[3](x, y) = static_cast<uint8_t>(k % 8 == 0 ? 1 + k % 16 : 0);
                st.FortificationLayer(x, y) = static_cast<uint8_t>(k % 11 == 0 ? 1 + k % 8 : 0);
                st.SettlementLayer(x, y) = static_cast<uint8_t>(k % 13 == 0 ? 1 + k % 8 : 0);
                st.AgrarianDepotLayer(x, y) = static_cast<uint8_t>(k % 17 == 0 ? 1 + k % 4 : 0);
                st.ObservationPostLayer(x, y) = static_cast<uint8_t>(k % 19 == 0 ? 1 + k % 6 : 0);
                st.BuildOptionLayer(x, y) = static_cast<uint8_t>(k % 23 == 0);
                st.OwnerLayer(x, y) = static_cast<uint8_t>(1 + (x / 9 + y / 7) % 52);
                st.BorderLayer(x, y) = static_cast<uint8_t>(x % 9 == 0 || y % 7 == 0);
                st.ScoutingLayer(x, y) = static_cast<uint8_t>(y % 10 < 2 ? 0 : y % 10 < 4 ? 1 : 3);
            }
        for (int i = 0; i < 12; ++i) {
            const int x = 95 + 3 * i, y = 97 + (i * 5) % 22;
            st.OverlayLayer(x, y) = static_cast<uint8_t>(i % 2 ? 101 + i % 6 : 111);
            st.TerrainCodeLayer(x + 1, y + 2) = static_cast<uint16_t>(201 + i);
            st.RegionLayer(x + 1, y + 2) = static_cast<uint8_t>(1 + i);
            st.RegionInhabitants[1 + i] = i % 3 ? 400000 : 1200000;
        }
        for (int i = 0; i < 30; ++i)
            f.army(i < 10 ? 256 + i : i, 100 + (i * 7) % 22, 100 + (i * 3) % 16, 1 + i % 16, i < 10 ? 47 : 1 + i % 46,
                   5000);
        for (int n = 1; n <= 52; ++n) st.EspionageLevel[n] = 2;
    }

    // The frame of the game's renderer beside one drawn by a renderer that
    // keeps nothing.
    void expectFreshFrame(const std::string& step) {
        SCOPED_TRACE(step);
        f.map().RenderMapFrame();
        const ui::Bitmap& kept = f.map().mapImage().picture();
        const uint16_t keptCount = st.MapDrawCount;
        MapRenderer fresh(f.map().ImageLists);
        ui::Bitmap frame(kept.width(), kept.height(), ui::kWhite);
        fresh.RenderMapFrame(st, f.t.g().local(), frame);
        EXPECT_EQ(keptCount, st.MapDrawCount);
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.pixel(x, y) != kept.pixel(x, y) && differing++ == 0) firstX = x, firstY = y;
        EXPECT_EQ(differing, 0) << "first at " << firstX << ", " << firstY;
    }
    void scroll(int dx, int dy) {
        st.ViewOriginX = static_cast<uint16_t>(st.ViewOriginX + dx);
        st.ViewOriginY = static_cast<uint16_t>(st.ViewOriginY + dy);
    }
    // The tile at view cell (c, r); c and r may lie left of or above the
    // view.
    int tx(int c) const { return st.ViewOriginX + c; }
    int ty(int r) const { return st.ViewOriginY + r; }
};

TEST_F(KeptLandscape, EveryChangeOfATileShowsAtOnce) {
    const int cols = st.ViewColumns, rows = st.ViewRows;
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"nothing changed", [] {}},
        {"ground of a tile", [&] { st.TerrainCodeLayer(tx(5), ty(5)) = terrain::kDesert, st.OverlayLayer(tx(5), ty(5)) = 0; }},
        {"ground variant", [&] { st.OverlayLayer(tx(6), ty(5)) = 7; }},
        {"castle in the last column", [&] { st.FortificationLayer(tx(cols), ty(4)) = fortification::kCastle; }},
        {"town in the last row", [&] { st.SettlementLayer(tx(3), ty(rows)) = settlement::kCity; }},
        {"post in the corner", [&] { st.ObservationPostLayer(tx(cols), ty(rows)) = observation::kReconnaisanceCentre; }},
        {"mountains starting left of the view", [&] { st.OverlayLayer(tx(-1), ty(4)) = 105; }},
        {"mountains starting above the view", [&] { st.OverlayLayer(tx(6), ty(-2)) = 104; }},
        {"mountains removed", [&] { st.OverlayLayer(tx(-1), ty(4)) = 0; }},
        {"river and roads", [&] { st.RiverLayer(tx(9), ty(9)) = 3, st.RoadPieceLayers[2](tx(9), ty(9)) = 7; }},
        {"border stone changes owner", [&] { st.BorderLayer(tx(8), ty(8)) = 1, st.OwnerLayer(tx(8), ty(8)) = 12; }},
        {"build mark", [&] { st.BuildOptionLayer(tx(10), ty(3)) = 1; }},
        {"fog lifts beside a tile", [&] { st.ScoutingLayer(tx(11), ty(11)) = 0, st.ScoutingLayer(tx(12), ty(11)) = 1; }},
        {"a square is seen", [&] { st.ScoutingLayer(tx(4), ty(1)) = 3; }},
        {"a new capital", [&] {
             st.TerrainCodeLayer(tx(14), ty(7)) = 230, st.RegionLayer(tx(14), ty(7)) = 30;
             st.RegionInhabitants[30] = 999999;
         }},
        {"the capital passes a million", [&] { st.RegionInhabitants[30] = 1000000; }},
        {"a road leads into the capital", [&] { st.RoadPieceLayers[1](tx(15), ty(7)) = 14; }},
        {"the road is taken up", [&] { st.RoadPieceLayers[1](tx(15), ty(7)) = 0; }},
        {"an army moves", [&] { st.ArmyPosX[256] = static_cast<uint16_t>(tx(2)); }},
    };
    for (const auto& s : steps) {
        s.change();
        expectFreshFrame(s.what);
    }
}

TEST_F(KeptLandscape, ScrollingAnyWayShowsTheViewOfTheNewPlace) {
    const struct {
        int dx, dy;
    } moves[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1},
                 {3, 0}, {0, -4}, {-5, 2}, {7, 6}, {21, 0}, {0, -15}, {-60, 40}, {2, 0}};
    for (const auto& m : moves) {
        scroll(m.dx, m.dy);
        expectFreshFrame("scrolled by " + std::to_string(m.dx) + ", " + std::to_string(m.dy));
        // A change right after the move, where the old view ended.
        st.FortificationLayer(tx(st.ViewColumns), ty(2)) = fortification::kStronghold;
        expectFreshFrame("changed after the move");
    }
}

TEST_F(KeptLandscape, TheWorldsEdgeAndAnotherViewSize) {
    expectFreshFrame("first frame");
    st.ViewOriginX = 0;
    st.ViewOriginY = 0;
    expectFreshFrame("at the world's corner");
    st.ViewOriginX = kMapColumns - 18;
    st.ViewOriginY = kMapRows - 12;
    expectFreshFrame("beyond the far corner");
    scroll(-2, -1);
    expectFreshFrame("back from the far corner");
    st.ViewColumns = 6;
    st.ViewRows = 4;
    st.ViewOriginX = 100;
    st.ViewOriginY = 100;
    expectFreshFrame("a smaller view");
    scroll(1, 1);
    expectFreshFrame("the smaller view scrolled");
    // Pictures spanning several tiles start only within the view and the
    // three tiles before it: the one at the last column leaves the frame
    // when the view moves back.
    st.OverlayLayer(tx(st.ViewColumns), ty(2)) = 106;
    expectFreshFrame("mountains in the smaller view's last column");
    scroll(-1, 0);
    expectFreshFrame("the mountains' start left the view");
    f.map().mapImage().setBounds(1, 0, 1280, 969);
    st.ViewColumns = 26;
    st.ViewRows = 20;
    expectFreshFrame("a larger screen");
}

// A long walk of edits and moves, seeded: after each, the frame is the one
// drawn from nothing.
TEST_F(KeptLandscape, ALongWalkOfEditsAndMoves) {
    std::mt19937 rng(47);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int step = 0; step < 40; ++step) {
        for (int edits = pick(0, 6); edits > 0; --edits) {
            const int x = tx(pick(-3, st.ViewColumns + 1)), y = ty(pick(-3, st.ViewRows + 1));
            switch (pick(0, 6)) {
                case 0: st.ScoutingLayer(x, y) = static_cast<uint8_t>(pick(0, 3)); break;
                case 1: st.OverlayLayer(x, y) = static_cast<uint8_t>(pick(0, 2) ? 0 : 101 + pick(0, 5)); break;
                case 2: st.FortificationLayer(x, y) = static_cast<uint8_t>(pick(0, 8)); break;
                case 3: st.RoadPieceLayers[pick(1, 3)](x, y) = static_cast<uint8_t>(pick(0, 16)); break;
                case 4: st.TerrainCodeLayer(x, y) = static_cast<uint16_t>(pick(0, 1) ? 201 + pick(0, 11) : 1 + pick(0, 6)); break;
                case 5: st.RegionInhabitants[pick(1, 12)] = pick(0, 1) ? 1000000 : 999999; break;
                default: st.SettlementLayer(x, y) = static_cast<uint8_t>(pick(0, 8)); break;
            }
        }
        if (pick(0, 1)) scroll(pick(-3, 3), pick(-3, 3));
        expectFreshFrame("step " + std::to_string(step));
    }
}

}  // namespace
}  // namespace kalvor
