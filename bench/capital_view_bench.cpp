// Drawing speed of the capital view: one frame of the largest capital
// (12 x 12 squares, every kind of building, animated ones among them) with
// all twenty citizens walking. The view is redrawn every 167 ms while it is
// shown; a frame must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <memory>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "platform/bitmap_files.h"
#include "platform/platform.h"
#include "realm/citizens.h"
#include "realm/ui/city_view.h"
#include "tests/support/test_game.h"

using namespace kalvor;

namespace {
constexpr int R = 20;

void BM_CapitalViewFrame(benchmark::State& state) {
    testing::TestGame t(1);
    GameState& s = t.st();
    s.RegionCitySize[R] = 12;
    s.SelectedCity = R;
    // Rows of buildings of every footprint between houses and free squares.
    static const uint8_t kRow[12] = {1, 2, 20, 21, 16, 17, 18, 19, 22, 23, 24, 25};
    for (int a = 1; a <= 12; ++a)
        for (int b = 1; b <= 12; ++b) s.CityGrid[R][a][b] = b % 3 == 0 ? kRow[a - 1] : citysquare::kMeadow;
    auto put = [&](int a, int b, int w, int h, uint8_t code) {
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < h; ++j) s.CityGrid[R][a + i][b + j] = code;
    };
    put(1, 1, 2, 2, 7);    // marketplace
    put(3, 1, 2, 2, 8);    // stadium
    put(5, 1, 3, 2, 11);   // administration centre
    put(8, 1, 2, 2, 9);    // palace
    put(10, 1, 2, 2, 10);  // city port
    put(1, 4, 3, 1, 12);   // aqueduct
    put(4, 4, 2, 1, 15);   // smithy
    put(6, 4, 2, 1, 14);   // dungeon
    put(8, 4, 2, 1, 13);   // school
    put(10, 4, 1, 2, 5);   // church
    put(11, 4, 1, 2, 6);   // mosque
    put(1, 7, 3, 2, 35);   // sites
    put(4, 7, 2, 2, 33);
    s.CityGridMask[R][12][12] = 1;

    ui::BitmapFiles files;
    CityViewPictures pics;
    pics.load(files);
    if (!files.missing().empty()) state.SkipWithError("the capital view's pictures are missing");
    CityAnimation anim;
    ui::Bitmap target(610, 325);
    InitCitizens(s, anim, 12);
    for (auto _ : state) {
        DrawCityView(s, s, R, pics, anim, target);
        benchmark::DoNotOptimize(target.pixels().data());
    }
}
BENCHMARK(BM_CapitalViewFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
