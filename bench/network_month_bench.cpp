// A month of a running network game of a host and one joined player, both
// without windows, with every one of the 375 army slots on the map: the
// traffic of the month (blocks and bytes the host and the joined player
// send; every block is 260 bytes, and one leaves per 5 ms tick of its
// sender), what the joined machine's receiver costs per block of it, and
// what its month's check of the world against the host's hashes costs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "armies/army_messages.h"
#include "armies/tile_messages.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "multiplayer/desync_check.h"
#include "multiplayer/receiver.h"
#include "state/game_state.h"
#include "tests/support/host_and_joined.h"
#include "tests/support/recorded_game.h"

using namespace kalvor;
using kalvor::testing::PassedBlock;
using kalvor::testing::RecordedGame;

namespace {

// The first region of nation n; region 1 when it has none.
int regionOf(const GameState& s, int n) {
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == n) return r;
    return 1;
}

// Every slot an army of its own nation (a computer slot of nation
// 1 + slot mod 46, a player's slot of that player's nation) standing at a
// capital of its nation. With `announce` the host raises them, so that the
// joined machine hears of each as of any new army; without, both machines
// are given them as they are.
void fillArmies(GameState& s, bool announce) {
    for (int a = 1; a <= kArmySlotCount; ++a) {
        const int owner = isComputerArmySlot(a) ? 1 + a % kComputerNationCount
                                                : kComputerNationCount + 1 + (a - 256) / kPlayerArmySlots;
        const int r = regionOf(s, owner);
        s.ArmyOwner[a] = static_cast<uint8_t>(owner);
        s.ArmyKind[a] = static_cast<uint8_t>(1 + a % 8);
        s.ArmySize[a] = 3000;
        s.ArmyPosX[a] = s.ArmyTargetX[a] = s.CapitalX[r];
        s.ArmyPosY[a] = s.ArmyTargetY[a] = s.CapitalY[r];
        s.ArmyProgressX[a] = s.ArmyProgressY[a] = 50;
        s.ArmyCondition[a] = 100;
        s.ArmyMotivation[a] = 10000;
        s.ArmyExperience[a] = 2000;
        s.ArmyHomeRegion[a] = static_cast<uint8_t>(r);
        s.ArmyContactKind[a] = 0;
        if (isComputerArmySlot(a)) s.ArmyAwaitingMuster[a] = 0;
        if (announce) QueueNetArmyState(s, a, owner);
    }
}

// The game, started once, its armies raised and a month passed so that
// both machines know of them; nullptr when it never started.
RecordedGame* runningGame() {
    static std::unique_ptr<RecordedGame> game = [] {
        auto g = std::make_unique<RecordedGame>();
        if (!g->start()) return std::unique_ptr<RecordedGame>();
        g->host.st().GameSpeed = 3;
        fillArmies(g->host.st(), true);
        g->runMonths(1);
        return g;
    }();
    return game.get();
}

}  // namespace

// One month of the game: the blocks each side sends in it.
static void BM_NetworkMonthTraffic(benchmark::State& state) {
    RecordedGame* started = runningGame();
    if (!started) {
        state.SkipWithError("the network game never started");
        return;
    }
    RecordedGame& game = *started;
    long fromHost = 0, fromJoined = 0;
    for (auto _ : state) {
        // Every slot in use as the month begins: battles of the last month
        // have removed some.
        state.PauseTiming();
        fillArmies(game.host.st(), false);
        fillArmies(game.joined.st(), false);
        state.ResumeTiming();
        game.passed.clear();
        game.runMonths(1);
        for (const PassedBlock& b : game.passed) (b.from == 1 ? fromHost : fromJoined) += 1;
    }
    using C = benchmark::Counter;
    state.counters["armies"] = kArmySlotCount;
    state.counters["host_blocks"] = C(static_cast<double>(fromHost), C::kAvgIterations);
    state.counters["host_bytes"] = C(static_cast<double>(fromHost) * kBlockBytes, C::kAvgIterations);
    state.counters["joined_blocks"] = C(static_cast<double>(fromJoined), C::kAvgIterations);
    state.counters["joined_bytes"] = C(static_cast<double>(fromJoined) * kBlockBytes, C::kAvgIterations);
}
BENCHMARK(BM_NetworkMonthTraffic)->Unit(benchmark::kMillisecond)->Iterations(3);

// The joined machine takes a month of the host's blocks again and again:
// the time per block (the month's blocks over the iteration's time). The
// month's check of the whole world against the host's is left out of the
// replay (its hashes zeroed): it compares the host's world as the month
// left it, which a month taken again does not rebuild.
static void BM_ReceiverPerBlock(benchmark::State& state) {
    RecordedGame* started = runningGame();
    if (!started) {
        state.SkipWithError("the network game never started");
        return;
    }
    RecordedGame& game = *started;
    game.passed.clear();
    game.runMonths(1);
    std::vector<Block> month;
    uint16_t announced = 0;
    for (const PassedBlock& b : game.passed) {
        if (b.to != 2) continue;
        month.push_back(b.bytes);
        const BlockHead head = ReadBlockHead(b.bytes);
        if (head.kind == block::kHeader) {
            announced = static_cast<uint16_t>(head.type);
        } else if (announced == msgid::RegionProsperity) {
            msg::MonthProsperity m;
            DecodePayload(std::span<const uint8_t>(month.back()).subspan(4), m);
            m.TableHash.fill(0);
            month.back() = DataBlock(block::kHostData, EncodePayload(m));
        }
    }
    Sim& joined = game.joined;
    for (auto _ : state)
        for (const Block& b : month) benchmark::DoNotOptimize(ReceiveBlock(joined, 1, b));
    using C = benchmark::Counter;
    state.counters["blocks"] = static_cast<double>(month.size());
    state.counters["per_block"] =
        C(static_cast<double>(month.size()), C::kIsIterationInvariantRate | C::kInvert);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(month.size()));
}
BENCHMARK(BM_ReceiverPerBlock)->Unit(benchmark::kMicrosecond);

// The joined machine's month's check against the host's hashes, with
// `state.range(0)` tiles of its own building on their way that the host
// has not had: the map differs, and the check tries the map as it stood
// before each of them, the newest first (the most it can keep is the
// longest a check takes). 0: the plain check of a world that agrees.
static void BM_MonthCheck(benchmark::State& state) {
    testing::SameWorld w;
    GameState& j = w.j;
    msg::MonthProsperity m{};
    PutMonthHashes(w.h, m);
    const int tiles = static_cast<int>(state.range(0));
    for (int k = 0; k < tiles; ++k) {
        const int x = 20 + k % 200, y = 20 + k / 200;
        j.OwnerLayer(x, y) = static_cast<uint8_t>(playerNation(2));
        const msg::TileInstallations was = TileInstallationsAt(j, x, y);
        j.AgrarianDepotLayer(x, y) = 3;
        QueueNetBuildingTile(j, x, y, was);
    }
    j.OutboxCount = 0;
    for (auto _ : state) {
        // Each check as the first after the tiles left.
        j.DesyncMonthsChecked = 0;
        benchmark::DoNotOptimize(CheckMonthHashes(j, m));
    }
    state.counters["tiles_on_their_way"] = tiles;
}
BENCHMARK(BM_MonthCheck)->Arg(0)->Arg(kTilesOnTheirWay)->Unit(benchmark::kMillisecond);
