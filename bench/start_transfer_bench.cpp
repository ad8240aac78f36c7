// The start of a network game on this computer: a host and one joined game
// over the real transport on 127.0.0.1, from the host's "Start The Game"
// (the world already made) to both games running. The sender moves one
// step of the outbox every 5 ms of game time, so the time a player waits is
// the blocks sent times 5 ms: the benchmark reports the blocks the host
// sent and that paced time (paced_ms), beside the real time the work and
// the delivery took here (the games' clocks are virtual and run ten times
// as fast as real time, so the pacing itself costs a tenth of its time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "state/game_state.h"
#include "media/enet_session.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "multiplayer/ui/session_chooser.h"
#include "tests/support/counting_network.h"
#include "tests/support/test_game.h"
#include "world/ui/basic_settings.h"
#include "world/ui/nation_story_window.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

Terstwahl& menuOf(TestGame& t) { return *t.g().w.erstwahl; }

// The person at the chooser takes "This Computer" and the first session.
void answerChooser(TestGame& t) {
    t.desktop().modalHook = [&t](ui::Form& f) {
        TForm2& chooser = *t.g().w.Form2;
        if (&f != &chooser) return;
        const auto& items = chooser.ListBox1().items();
        int pick = 0;
        for (size_t i = 0; i < items.size(); ++i)
            if (f.title == "Choose Provider" && items[i] == media::EnetNetwork::kThisComputer) pick = static_cast<int>(i);
        chooser.ListBox1().setItemIndex(pick);
        t.desktop().clickControl(chooser.button("Button1"));
    };
}

// Both games' clocks move on 10 ms at a time until `done` holds (or a
// minute of real time has passed), never more than `speedup` times as fast
// as real time: the session's limits (a hello within 2 s, a start reply
// within 20 s) count game time, and the real transport on the other side
// must keep up with it however busy this machine is.
template <typename Done>
void advanceUntil(TestGame& a, TestGame& b, int speedup, Done&& done) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const auto give_up = start + std::chrono::minutes(1);
    long long advanced = 0;
    while (!done() && clock::now() < give_up) {
        const auto real_ms = std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - start).count();
        if (advanced + 10 > real_ms * speedup) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        a.loop().advance(10);
        b.loop().advance(10);
        advanced += 10;
    }
}

}  // namespace

static void BM_StartTransferOnLoopback(benchmark::State& state) {
    long blocks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<TestGame>(1);
        auto joined = std::make_unique<TestGame>(2);
        // The host's network, counting the blocks its transport sends.
        auto enet = std::make_shared<media::EnetNetwork>(media::EnetConfig{.port = 0});
        auto counts = std::make_shared<kalvor::testing::BlockCounts>();
        menuOf(*host).Dplay.setNetwork(std::make_shared<kalvor::testing::CountingNetwork>(enet, counts));
        answerChooser(*host);
        host->desktop().clickControl(menuOf(*host).button("hostbutton"));
        menuOf(*joined).Dplay.setNetwork(
            std::make_shared<media::EnetNetwork>(media::EnetConfig{.port = enet->hostedPort()}));
        answerChooser(*joined);
        joined->desktop().clickControl(menuOf(*joined).button("joinbutton"));
        advanceUntil(*host, *joined, 1, [&] { return host->st().JoinedPlayerCount == 1; });
        host->desktop().clickControl(menuOf(*host).button("Button2"));
        host->desktop().clickControl(host->g().w.starteinstellungen->button("Button4"));
        counts->toAll = 0;
        counts->toOne = 0;
        state.ResumeTiming();

        host->desktop().clickControl(host->g().w.nationtext->button("Button1"));
        advanceUntil(*host, *joined, 10, [&] {
            return host->st().MultiplayerMode == 3 && joined->st().MultiplayerMode == 3;
        });

        state.PauseTiming();
        const bool started = joined->st().MultiplayerMode == 3;
        blocks += static_cast<long>(counts->sent());
        joined.reset();
        host.reset();
        if (!started) {
            state.SkipWithError("the joined game never started");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["blocks"] = benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kAvgIterations);
    // One block leaves per 5 ms tick of the host's sender.
    state.counters["paced_ms"] =
        benchmark::Counter(static_cast<double>(blocks) * 5, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartTransferOnLoopback)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
