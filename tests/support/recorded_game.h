// A network game of a host and one joined player, each a game without
// windows on its own virtual clock, with every block that passes between
// them recorded: the settings, the world's transfer, the joined player's
// people and the start, then running months. The receiver's fuzz seeds
// and the network benchmarks start from such recordings.
#pragma once

#include <cstdint>
#include <vector>

#include "app/program_start.h"
#include "app/sim_runner.h"
#include "core/command_list.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "multiplayer/receiver.h"
#include "multiplayer/sender.h"
#include "state/net_role.h"
#include "tests/support/host_and_joined.h"

namespace kalvor::testing {

// A block as it reached a machine: the receiving machine (1 the host, 2
// the joined player), the sending player, and whether the game ran then.
struct PassedBlock {
    int to = 0;
    int from = 0;
    bool running = false;
    Block bytes{};
};

struct RecordedGame {
    Sim host, joined;
    std::vector<PassedBlock> passed;
    bool recording = true;

    explicit RecordedGame(uint64_t seed = 7) : host(seed), joined(seed + 1) {
        StartProgram(host);
        StartProgram(joined);
        MarkAsHostAndJoined(host.st(), joined.st(), 102);
        host.st().MapType = 1;
    }

    bool running() const { return host.st().MultiplayerMode == 3 && joined.st().MultiplayerMode == 3; }

    // One tick of the senders (5 ms of both clocks): each sender moves one
    // step of its outbox, and its blocks reach the other machine's receiver.
    void tick() {
        host.advance(5);
        joined.advance(5);
        for (const OutgoingBlock& b : SenderTick(host))
            if (b.to != BlockTo::Player || b.player == 2) pass(joined, 2, 1, b.bytes);
        for (const OutgoingBlock& b : SenderTick(joined)) pass(host, 1, 2, b.bytes);
    }

    // The host's player sets a setting (which the joined machine hears of)
    // and starts the game: the world goes out, the joined player answers
    // and both run. False when they do not within a minute of the clocks.
    bool start() {
        host.issue(1, cmd::ChangeSetting{.Setting = 1, .Value = 0});
        host.issue(1, cmd::StartTheGame{});
        for (int t = 0; t < 12000 && !running(); ++t) tick();
        for (int t = 0; t < 100 && outboxesBusy(); ++t) tick();
        return running();
    }

    // The game runs on until the host has begun `months` more months and
    // both outboxes are empty again.
    void runMonths(int months) {
        const int target = MonthsPassed(host) + months;
        for (int t = 0; t < 100000 && (MonthsPassed(host) < target || outboxesBusy()); ++t) tick();
    }

    bool outboxesBusy() const { return OutboxWaiting(host.st()) > 0 || OutboxWaiting(joined.st()) > 0; }

private:
    void pass(Sim& to, int toPlayer, int fromPlayer, const Block& bytes) {
        if (recording) passed.push_back({toPlayer, fromPlayer, running(), bytes});
        ReceiveBlock(to, fromPlayer, bytes);
    }
};

}  // namespace kalvor::testing
