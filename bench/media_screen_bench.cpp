// The media library's screen component: one 640 x 480 frame at 8 bits per
// pixel, the back buffer covered by 192 colour-keyed 40 x 40 tiles and
// presented through the palette, and the presenting alone. A frame loop runs
// as fast as the program is idle, so a frame must stay well under a
// millisecond or two.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "media/ui/image_lib.h"
#include "media/ui/screen.h"

using namespace kalvor::media;

namespace {

struct TiledScreen {
    ImageLib tiles;
    Screen screen;

    TiledScreen() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ImageLibrary lib;
        for (int i = 0; i < 256; ++i)
            lib.palette[static_cast<std::size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2), 90, 0};
        for (int t = 0; t < 8; ++t) {
            ImageEntry e;
            e.resize(40, 40);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) e.setIndex(x, y, static_cast<uint8_t>((x + y) % 7 == 0 ? 0 : 1 + (x * y + t) % 255));
            lib.images.push_back(e);
        }
        tiles.setImages(lib);
        screen.displayMode = DisplayMode::dm640x480x8;
        screen.windowMode = true;
        screen.windowVBL = false;
        screen.tileLibrary = &tiles;
        if (!screen.initialize()) std::abort();
    }
};

void BM_TiledFrame8Bit(benchmark::State& state) {
    TiledScreen t;
    Surface& back = *t.screen.backBuffer();
    const auto& tiles = t.screen.tileSurfaces();
    for (auto _ : state) {
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                const Surface& tile = *tiles[static_cast<std::size_t>((x + y) % 8)];
                back.blitClip(x * 40 - 20, y * 40 - 20, tile, tile.rect(), true);
            }
        t.screen.flip();
    }
}
BENCHMARK(BM_TiledFrame8Bit)->Unit(benchmark::kMicrosecond);

void BM_Present8Bit(benchmark::State& state) {
    TiledScreen t;
    for (auto _ : state) t.screen.flip();
}
BENCHMARK(BM_Present8Bit)->Unit(benchmark::kMicrosecond);

}  // namespace
