// libFuzzer target: the receiver against whatever another machine may send.
// Each input is a run of blocks handed to one of three machines (a joined
// game setting up, a joined game running, a host running with two joined
// players); the first byte picks the machine, and for the joined game
// setting up the next two name the type of the world's transfer it waits
// for (0: the settings first), so that an input may begin anywhere in the
// transfer. The rest is read as steps, so that the fuzzer reaches the
// messages' handlers rather than stopping at the block kind:
//   a control byte: bits 0..2 the sending player (1..6, 7 and 0 kept as
//   they come: players no session has), bits 3..4 what follows:
//     0  a header: two bytes of message type;
//     1  a host data block: the payload's bytes (up to 256);
//     2  a joined player's data block: the same;
//     3  a raw block: a length byte, then that many bytes as they come.
// Whatever comes, the receiver must touch nothing outside the state; a
// running machine that took a data block then plays a month on it, and no rule may
// overflow, divide by zero or read outside its tables. Nothing received may
// leave another player's end or warning at a code that is no victory, nor
// a regional event in no region.
//
// The corpus starts from the seeds fuzz_receiver_seeds writes
// (tests/fuzz/receiver_seeds.cpp): real block sequences of a network game,
// and a seed for every message of the running game.
#include <algorithm>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "state/game_state.h"
#include "core/sim.h"
#include "app/sim_runner.h"
#include "core/messages.h"
#include "multiplayer/receiver.h"
#include "turn/world/end_codes.h"
#include "tests/support/net_machines.h"

using namespace kalvor;

namespace {

// In the order of testing::Machine.
enum Machine { JoinedSettingUp, JoinedRunning, HostRunning, MachineCount };

// A new world with the roles' flags, made once per machine.
const GameState& startOf(int m) {
    static std::unique_ptr<GameState> made[MachineCount];
    if (made[m]) return *made[m];
    Sim sim(7);
    StartWindowlessGame(sim, 1);
    testing::ActAs(sim.st(), static_cast<testing::Machine>(m));
    made[m] = std::make_unique<GameState>(sim.st());
    return *made[m];
}

Sim& machine() {
    static Sim* sim = new Sim(9);
    return *sim;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int m = data[0] % MachineCount;
    Sim& sim = machine();
    sim.st() = startOf(m);
    sim.clock().takeTiming();
    sim.clock().setAllEnabled(true);
    sim.show(WindowId::Hauptkarte2);

    bool applied = false;
    size_t at = 1;
    if (m == JoinedSettingUp && size >= 3) {
        sim.st().StartNextType = static_cast<uint16_t>(data[1] | (data[2] << 8));
        at = 3;
    }
    auto take = [&](size_t n) {
        n = std::min(n, size - at);
        std::span<const uint8_t> bytes(data + at, n);
        at += n;
        return bytes;
    };
    while (at < size) {
        const uint8_t control = data[at++];
        const int from = control & 7;
        std::vector<uint8_t> block(kBlockBytes, 0);
        switch ((control >> 3) & 3) {
            case 0: {
                const auto type = take(2);
                const int32_t kind = block::kHeader;
                std::memcpy(block.data(), &kind, 4);
                std::copy(type.begin(), type.end(), block.begin() + 4);
                break;
            }
            case 1:
            case 2: {
                const int32_t kind = ((control >> 3) & 3) == 1 ? block::kHostData : block::kJoinedData;
                std::memcpy(block.data(), &kind, 4);
                const auto payload = take(kPayloadBytes);
                std::copy(payload.begin(), payload.end(), block.begin() + 4);
                break;
            }
            default: {
                const auto length = take(1);
                const auto raw = take(length.empty() ? 0 : length[0]);
                block.assign(raw.begin(), raw.end());
                break;
            }
        }
        applied |= ReceiveBlock(sim, from, block) == BlockTaken::Applied;
    }
    const GameState& s = sim.st();
    const uint8_t regional[] = {s.RandomEventBadHarvest, s.RandomEventRecordHarvest, s.RandomEventPopulationGrowth,
                                s.RandomEventPopulationDecline, s.RandomEventVolcano, s.RandomEventMeteor,
                                s.RandomEventImps, s.RandomEventWalpurgisNight, s.RandomEventEarthquake,
                                s.RandomEventForestFire, s.RandomEventEconomicGrowth};
    for (uint8_t r : regional)
        if (r > kRegionCount) std::abort();
    for (int code : {int{s.EnemyEndCode}, int{s.EnemyWarningCode}})
        if (code != 0 && !end_code::victory(code)) std::abort();
    if (applied && m != JoinedSettingUp) RunMonths(sim, 1);
    return 0;
}
