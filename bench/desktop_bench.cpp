// Drawing speed of the toolkit: a full 1280 x 1024 desktop covered by a
// picture control of 26 x 20 masked 50 x 50 tiles, composed to the screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/image_list.h"
#include "platform/platform.h"

using namespace kalvor::ui;

static void BM_MaskedTileDesktop(benchmark::State& state) {
    auto p = Platform::headless(1280, 1024);
    Form form("map");
    form.attach(p->desktop());
    form.setBounds(0, 0, 1280, 1024);
    form.show();
    auto& img = form.add(std::make_unique<Image>("Image211"));
    // 1300 x 1000 is exactly the 26 x 20 grid of 50-pixel tiles, so every tile lands on the image.
    img.setBounds(0, 0, 1300, 1000);

    ImageList tiles(50, 50);
    for (int k = 0; k < 8; ++k) {
        // The mask starts black and turns white only outside a radius-22 circle about the centre,
        // giving all eight tiles the same round shape.
        Bitmap pic(50, 50), mask(50, 50, kBlack);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) {
                // The red channel tells the tiles apart: 40 for the first tile, up to 180 for the
                // eighth.
                pic.setPixel(x, y, rgb(40 + k * 20, 120 + (x ^ y) % 60, 60));
                if ((x - 25) * (x - 25) + (y - 25) * (y - 25) > 22 * 22) mask.setPixel(x, y, kWhite);
            }
        tiles.add(pic, mask);
    }
    int frame = 0;
    for (auto _ : state) {
        Bitmap& c = img.canvas();
        for (int r = 0; r < 20; ++r)
            for (int col = 0; col < 26; ++col) tiles.draw(c, col * 50, r * 50, (r * 26 + col + frame) % 8);
        benchmark::DoNotOptimize(p->desktop().compose());
        ++frame;
    }
    state.SetLabel("one frame: 520 masked tiles + compose");
}
BENCHMARK(BM_MaskedTileDesktop)->Unit(benchmark::kMillisecond);
