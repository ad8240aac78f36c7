// A host and its joined player 2 in one process without a network: the
// joined machine takes the host's world as it stands, and each machine's
// blocks are handed to the other's receiver, so that a test compares what a
// message does on both sides.
#pragma once

#include <memory>

#include "app/program_start.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "multiplayer/receiver.h"
#include "state/game_state.h"
#include "tests/support/net_machines.h"

namespace kalvor::testing {

// The joined machine takes the host's world; then both run the game, the
// host with its one joined player (id 102), the joined machine as player 2.
inline void ShareWorldAsHostAndJoined(GameState& h, GameState& j) {
    j = h;
    h.MultiplayerMode = 3;
    h.GameStarted = 1;
    h.HostFlag = 1;
    h.JoinedPlayerCount = 1;
    h.NetPlayerId[1] = 102;
    j.MultiplayerMode = 3;
    j.GameStarted = 1;
    j.ClientFlag = 1;
    j.LocalPlayer = 2;
}

// Two games without windows made a host with one joined player (whose id
// is `joinedId`) and that player's machine, each keeping its own world: the
// start transfer is still to come.
inline void MarkAsHostAndJoined(GameState& h, GameState& j, int joinedId) {
    h.HostFlag = 1;
    h.MultiplayerMode = 1;
    h.JoinedPlayerCount = 1;
    h.NetPlayerId[1] = joinedId;
    h.GameStarted = 1;
    j.ClientFlag = 1;
    j.MultiplayerMode = 1;
}

// A new program's game (seed 33) as a machine of role `m`.
inline std::unique_ptr<Sim> MachineAs(Machine m) {
    auto sim = std::make_unique<Sim>(33);
    StartProgram(*sim);
    ActAs(sim->st(), m);
    return sim;
}

// A host and its joined player 2, holding the same world.
struct SameWorld {
    std::unique_ptr<Sim> host = MachineAs(Machine::HostRunning), joined = MachineAs(Machine::JoinedRunning);
    GameState& h = host->st();
    GameState& j = joined->st();
    SameWorld() {
        j = h;
        ActAs(j, Machine::JoinedRunning);
    }
};

// Every block `from`'s sender sends reaches `to`'s receiver as player
// `fromPlayer`'s.
inline void DeliverBlocks(Sim& from, Sim& to, int fromPlayer) {
    for (int tick = 0; tick < 100 && OutboxWaiting(from.st()) > 0; ++tick)
        for (const OutgoingBlock& b : TakeNextBlocks(from.st())) ReceiveBlock(to, fromPlayer, b.bytes);
}

}  // namespace kalvor::testing
