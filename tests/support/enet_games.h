// Network games in one process over ENet on 127.0.0.1, as players start
// them: each game has its own headless platform, virtual clock and network
// of its own (the host on a port the system gives it, the joined games
// asking there), and the first-choice menu's session does the rest.
//
// The games' clocks are virtual and the network runs in real time, so the
// clocks are paced by the network: after every 10 ms of game time, every
// block sent so far must have reached the games it was sent to (within a
// real-time deadline) before the clocks move on. A wait measured on a game
// clock (the host's 20 seconds for the start answers) can then never run
// out because the network lagged behind.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "media/enet_session.h"
#include "tests/support/counting_network.h"
#include "tests/support/network_games.h"
#include "tests/support/test_game.h"

namespace kalvor::testing {

// A host and the games that join its session on this computer.
struct EnetLan {
    std::shared_ptr<BlockCounts> counts = std::make_shared<BlockCounts>();
    std::vector<std::unique_ptr<TestGame>> games;
    uint16_t port = 0;  // where the host listens, once it hosts
    // How long the network may take to bring what was sent, in real time.
    std::chrono::milliseconds deadline{20000};

    TestGame& host() { return *games.front(); }

    // A new game on this computer's provider, counting what it takes.
    TestGame& add(uint16_t atPort) {
        games.push_back(std::make_unique<TestGame>(games.size() + 1));
        TestGame& t = *games.back();
        media::TGMLPlay& play = menu(t).Dplay;
        auto enet = std::make_shared<media::EnetNetwork>(media::EnetConfig{.port = atPort});
        if (games.size() == 1) hostNetwork = enet;
        play.setNetwork(std::make_shared<CountingNetwork>(enet, counts));
        auto takes = play.OnGameMessage;
        play.OnGameMessage = [takes, c = counts](media::PlayerId from, int32_t type, const uint8_t* block) {
            ++c->taken;
            takes(from, type, block);
        };
        answerChooser(t, media::EnetNetwork::kThisComputer);
        return t;
    }

    // Every game takes what has reached it, without its clock moving.
    void takeArrivals() {
        for (auto& g : games) g->loop().runPosted();
    }
    // The games take what reaches them until `done` holds, in real time
    // with the deadline; whether it holds.
    template <typename Done>
    bool pumpUntil(Done&& done) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        for (;;) {
            takeArrivals();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // The host's player hosts, then `joined` players join one after the
    // other, each counted by the host before the next comes.
    bool session(int joined) {
        TestGame& h = add(0);
        h.desktop().clickControl(menu(h).button("hostbutton"));
        if (h.st().HostFlag != 1) return false;
        port = hostNetwork->hostedPort();
        for (int k = 1; k <= joined; ++k) {
            TestGame& j = add(port);
            // The join ends when the host has let the game in.
            j.desktop().clickControl(menu(j).button("joinbutton"));
            if (!pumpUntil([&] { return j.st().ClientFlag == 1 && h.st().JoinedPlayerCount == k; })) return false;
        }
        // The games send only on their clocks' ticks: nothing has left yet,
        // and every block from now on goes to the whole session.
        return delivered();
    }

    // Every block sent has reached each game it was sent to: a block to
    // all reaches the other games of the session, any other block one.
    bool delivered() const {
        const uint64_t others = games.size() - 1;
        return counts->taken.load() >= counts->toAll.load() * others + counts->toOne.load();
    }

    // Every game's clock 10 ms on, then the blocks sent meanwhile arrive.
    bool step() {
        for (auto& g : games) g->loop().advance(10);
        return pumpUntil([&] { return delivered(); });
    }
    // Steps until `done` holds or `limitMs` of game time have passed (or
    // the network did not bring what was sent); whether it holds.
    template <typename Done>
    bool runUntil(Done&& done, uint64_t limitMs) {
        for (uint64_t ms = 0; ms < limitMs; ms += 10) {
            if (done()) return true;
            if (!step()) return false;
        }
        return done();
    }

    // The host's player goes on from the menu, starts the game and closes
    // the nation story: the world is made and goes out.
    void startOnHost() {
        TestGame& h = host();
        h.desktop().clickControl(menu(h).button("Button2"));
        h.desktop().clickControl(h.g().w.starteinstellungen->button("Button4"));
        h.desktop().clickControl(h.g().w.nationtext->button("Button1"));
    }
    bool allRunning() const {
        for (const auto& g : games)
            if (g->st().MultiplayerMode != 3) return false;
        return true;
    }

private:
    std::shared_ptr<media::EnetNetwork> hostNetwork;
};

}  // namespace kalvor::testing
