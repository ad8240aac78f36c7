// One game year of a running single-player game, headless: the story
// window's "Close" starts the game, then the virtual clock runs every timer
// of the program (the date window's four, the main map's display, the event
// and management windows) for the 60 seconds a year takes at normal speed.
#include <benchmark/benchmark.h>

#include <memory>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "platform/platform.h"
#include "savegame/ui/options_window.h"
#include "world/ui/nation_story_window.h"

using namespace kalvor;

namespace {

void GameYear(benchmark::State& state) {
    const uint8_t speed = static_cast<uint8_t>(state.range(0));
    int months = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto platform = ui::Platform::headless(1024, 768);
        auto game = std::make_unique<Game>(*platform, 1);
        game->start();
        game->w.optionen->scrollBar("ScrollBar1").setPosition(speed);
        game->w.nationtext->show();
        game->w.nationtext->Button1Click(ui::Event{});  // "Close": the world is made, the clock runs
        const uint64_t ticksPerMonth = (2 + speed) / speed;  // of the 1667 ms month timer
        const uint64_t year = 12 * ticksPerMonth * 1667;
        state.ResumeTiming();
        platform->loop().advance(year);
        state.PauseTiming();
        months += game->st().Year * 12 + game->st().Month;
        game.reset();
        platform.reset();
        state.ResumeTiming();
    }
    state.counters["months"] = benchmark::Counter(months, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(GameYear)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(2);
