// The start of a network game in one process: a host and five joined games
// on the in-process transport set up a session, the host makes its world
// and sends it, every joined game answers with its people, and all start
// together in the same world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state_schema.h"
#include "multiplayer/net_role.h"
#include "multiplayer/start_transfer.h"
#include "tests/support/network_games.h"
#include "tests/support/shared_fields.h"

using namespace kalvor;
using kalvor::testing::DifferingSharedFields;
using kalvor::testing::Lan;
using kalvor::testing::TestGame;

namespace {

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += x + "\n";
    return s;
}

TEST(StartTransfer, AHostAndFiveJoinedGamesStartInTheSameWorld) {
    Lan lan;
    TestGame& host = lan.session(5);
    ASSERT_EQ(host.st().JoinedPlayerCount, 5);
    lan.startOnHost(host);
    ASSERT_TRUE(lan.runUntil([&] { return lan.allRunning(); }, 60000)) << "the start never came";
    const GameState& h = host.st();
    for (size_t i = 1; i < lan.games.size(); ++i) {
        const GameState& j = lan.games[i]->st();
        SCOPED_TRACE("joined game " + std::to_string(i));
        EXPECT_EQ(j.LocalPlayer, i + 1);
        EXPECT_EQ(SharedStateHash(j), SharedStateHash(h)) << joined(DifferingSharedFields(h, j));
    }
}

}  // namespace
