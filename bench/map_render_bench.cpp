// Drawing speed of the map views on the largest screen: one frame of the
// main map (26 x 20 tiles with every kind of ground, structures, rivers,
// roads, border stones, fog and a hundred armies in view), and the mini
// map's whole repaint in each of its views. A frame must stay a small part
// of the main map's 40 ms tick; the yardstick beside it is one plain copy
// of a frame of the same screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "tests/support/test_game.h"
#include "mapview/ui/main_map.h"
#include "mapview/ui/mini_map.h"
#include "platform/platform.h"

using namespace kalvor;

namespace {

struct BenchGame {
    testing::TestGame t{1, true, 1280, 1024};
    std::unique_ptr<Game>& game = t.game;

    BenchGame() {
        GameState& s = t.st();
        s.MapWidth = 330;
        s.MapHeight = 230;
        s.ScreenWidth = 1280;
        s.ScreenHeight = 1024;
        s.ViewColumns = 26;
        s.ViewRows = 20;
        s.ViewOriginX = 100;
        s.ViewOriginY = 100;
        s.LocalPlayer = 1;
        s.InformerLevel = 2;
        // A busy landscape: every ground code in turn, structures, rivers,
        // roads on three planes, borders and a band of fog.
        static const uint16_t grounds[] = {1, 2, 3, 4, 5, 7, 25, 50, 70, 100, 120, 150};
        for (int x = 1; x <= kMapColumns; ++x)
            for (int y = 1; y <= kMapRows; ++y) {
                const int k = x * 7 + y * 3;
                s.TerrainCodeLayer(x, y) = grounds[k % 12];
                s.OverlayLayer(x, y) = static_cast<uint8_t>(k % 9 == 0 ? 16 + k % 5 : 0);
                s.RiverLayer(x, y) = static_cast<uint8_t>(k % 5 == 0 ? 1 + k % 16 : 0);
                s.RoadPieceLayers[1](x, y) = static_cast<uint8_t>(k % 4 == 0 ? 1 + k % 16 : 0);
                s.RoadPieceLayers[2](x, y) = static_cast<uint8_t>(k % 8 == 0 ? 1 + k % 16 : 0);
                s.FortificationLayer(x, y) = static_cast<uint8_t>(k % 11 == 0 ? 1 + k % 8 : 0);
                s.SettlementLayer(x, y) = static_cast<uint8_t>(k % 13 == 0 ? 1 + k % 8 : 0);
                s.AgrarianDepotLayer(x, y) = static_cast<uint8_t>(k % 17 == 0 ? 1 + k % 4 : 0);
                s.ObservationPostLayer(x, y) = static_cast<uint8_t>(k % 19 == 0 ? 1 + k % 6 : 0);
                s.OwnerLayer(x, y) = static_cast<uint8_t>(1 + (x / 9 + y / 7) % 52);
                s.BorderLayer(x, y) = static_cast<uint8_t>(x % 9 == 0 || y % 7 == 0);
                s.ForceCentreLayer(x, y) = static_cast<uint8_t>(s.TerrainCodeLayer(x, y) == 1 ? 1 : 100 + s.OwnerLayer(x, y));
                s.ScoutingLayer(x, y) = static_cast<uint8_t>(y % 10 < 2 ? 0 : y % 10 < 4 ? 1 : 3);
            }
        for (int i = 0; i < 5; ++i) s.OverlayLayer(102 + 5 * i, 103) = static_cast<uint8_t>(101 + i);
        // A hundred armies in view, own and foreign, all with stars.
        for (int i = 0; i < 100; ++i) {
            const int a = i < 20 ? 256 + i : i;
            s.ArmyPosX[a] = static_cast<uint16_t>(101 + (i * 7) % 26);
            s.ArmyPosY[a] = static_cast<uint8_t>(101 + (i * 3) % 20);
            s.ArmyProgressX[a] = 50;
            s.ArmyProgressY[a] = 50;
            s.ArmyKind[a] = static_cast<uint8_t>(1 + i % 16);
            s.ArmyOwner[a] = static_cast<uint8_t>(i < 20 ? 47 : 1 + i % 46);
            s.ArmySize[a] = 5000;
            s.ArmySeenCount[a] = 1;
            s.ArmyFieldPower[a] = 30;
            s.ArmyCondition[a] = 100;
            s.ArmyExperience[a] = 3000;
            s.ArmyMotivation[a] = 20000;
        }
        for (int n = 1; n <= 52; ++n) {
            s.NationArmyGuidance[n] = 4000;
            s.EspionageLevel[n] = 2;
        }
        THauptkarte2& map = *game->w.Hauptkarte2;
        map.setBounds(-1, 0, 1280, 969);
        map.mapImage().setBounds(1, 0, 1280, 969);
    }
};

// One frame of the largest screen, 1280 x 1024 pixels of 4 bytes, copied
// from one buffer to another: the least any frame can cost.
struct FrameCopy {
    static constexpr size_t kPixels = 1280 * 1024;
    std::vector<uint32_t> from = std::vector<uint32_t>(kPixels, 0x336699u);
    std::vector<uint32_t> to = std::vector<uint32_t>(kPixels, 0u);
    void run() {
        std::memcpy(to.data(), from.data(), kPixels * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
};

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// CPU seconds of one frame copy: the best of a few batches, taken just
// before the frames are timed, on the clock the benchmark's own figure uses.
double copySeconds() {
    FrameCopy copy;
    copy.run();
    double best = 1e9;
    for (int batch = 0; batch < 5; ++batch) {
        const double t0 = threadSeconds();
        for (int i = 0; i < 20; ++i) copy.run();
        best = std::min(best, (threadSeconds() - t0) / 20);
    }
    return best;
}

void BM_FrameCopy(benchmark::State& state) {
    FrameCopy copy;
    for (auto _ : state) copy.run();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FrameCopy::kPixels * sizeof(uint32_t)));
    state.SetLabel("1280 x 1024 x 4 bytes");
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond);

// Frames of the main map, each after `change` made what a frame of the game
// may see change (nothing, a tile, the view's place), with the frame's CPU
// time in frame copies beside it.
void mainMapFrames(benchmark::State& state, const std::function<void(GameState&, int64_t)>& change) {
    BenchGame g;
    THauptkarte2& map = *g.game->w.Hauptkarte2;
    GameState& s = g.t.st();
    map.RenderMapFrame();
    const double copy = copySeconds();
    const double t0 = threadSeconds();
    int64_t frame = 0;
    for (auto _ : state) {
        change(s, frame++);
        map.RenderMapFrame();
        benchmark::DoNotOptimize(map.mapImage().picture().pixel(640, 480));
    }
    const double seconds = (threadSeconds() - t0) / static_cast<double>(state.iterations());
    state.counters["items"] = s.MapDrawCount;
    state.counters["copies"] = seconds / copy;
}

// The frame of every tick when nothing on the map changed.
void BM_MainMapFrame(benchmark::State& state) {
    mainMapFrames(state, [](GameState&, int64_t) {});
    state.SetLabel("26 x 20 tiles, 100 armies");
}
BENCHMARK(BM_MainMapFrame)->Unit(benchmark::kMillisecond);

// A castle built and taken down in the middle of the view every frame.
void BM_MainMapFrameTileChanged(benchmark::State& state) {
    mainMapFrames(state, [](GameState& s, int64_t frame) {
        s.FortificationLayer(113, 110) = static_cast<uint8_t>(frame % 2 ? fortification::kCastle : 0);
    });
    state.SetLabel("one tile changed a frame");
}
BENCHMARK(BM_MainMapFrameTileChanged)->Unit(benchmark::kMillisecond);

// The view scrolling a tile a frame, ten to the right, ten back.
void BM_MainMapFrameScrolling(benchmark::State& state) {
    mainMapFrames(state, [](GameState& s, int64_t frame) {
        s.ViewOriginX = static_cast<uint16_t>(s.ViewOriginX + (frame / 10 % 2 ? -1 : 1));
    });
    state.SetLabel("a tile scrolled a frame");
}
BENCHMARK(BM_MainMapFrameScrolling)->Unit(benchmark::kMillisecond);

void BM_MinimapRepaint(benchmark::State& state) {
    BenchGame g;
    Tkleinkarte& mini = *g.game->w.kleinkarte;
    g.t.st().MinimapMode = static_cast<uint8_t>(state.range(0));
    for (auto _ : state) {
        mini.RepaintAll();
        mini.DrawViewFrame();
        benchmark::DoNotOptimize(mini.pixel(160, 120));
    }
    state.SetLabel("330 x 230 pixels, view " + std::to_string(state.range(0)));
}
BENCHMARK(BM_MinimapRepaint)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// What a scrolling tick adds on the mini map: erase the old frame by
// reading back pixels around it, move the view, draw the new one.
void BM_MinimapFrameMove(benchmark::State& state) {
    BenchGame g;
    Tkleinkarte& mini = *g.game->w.kleinkarte;
    GameState& s = g.t.st();
    mini.RepaintAll();
    mini.DrawViewFrame();
    int step = 1;
    for (auto _ : state) {
        mini.EraseFrame(s.ViewOriginX - 6, s.ViewOriginY - 6, s.ViewOriginX + s.ViewColumns + 6,
                        s.ViewOriginY + s.ViewRows + 7);
        s.ViewOriginX += step;
        if (s.ViewOriginX > 250 || s.ViewOriginX < 20) step = -step;
        mini.DrawViewFrame();
    }
}
BENCHMARK(BM_MinimapFrameMove)->Unit(benchmark::kMicrosecond);

}  // namespace
