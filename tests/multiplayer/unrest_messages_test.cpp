// The unrest's news between the machines of a network game: the moods of a
// player's regions after his people were appeased or angered, and the
// losses of his army operation; each machine takes from a player only what
// is that player's own.
#include <gtest/gtest.h>

#include "core/command_list.h"
#include "core/message_payloads.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "events/unrest.h"
#include "events/unrest_messages.h"
#include "state/net_role.h"
#include "turn/realm/mood_events.h"
#include "tests/support/network_games.h"

namespace unrest_messages_test {
using namespace kalvor;
using kalvor::testing::Lan;

using kalvor::testing::TestGame;

struct Running {
    Lan lan;
    TestGame& host = lan.session(2);
    Running() {
        EXPECT_TRUE(lan.start(host));
    }
    TestGame& joined(int k) { return *lan.games[static_cast<size_t>(k)]; }
    void deliver() {
        auto allSent = [&] {
            for (auto& t : lan.games)
                if (OutboxWaiting(t->st()) != 0) return false;
            return true;
        };
        ASSERT_TRUE(lan.runUntil(allSent, 5000));
        lan.settle();
    }
    // A region of player p's nation on every machine.
    int regionOf(int p) {
        const GameState& h = host.st();
        for (int r = 1; r <= kRegionCount; ++r)
            if (h.RegionOwner[r] == playerNation(p)) return r;
        return 0;
    }
};

// The moods a player sends reach the others for his own regions only.
TEST(UnrestMessages, MoodsReachTheOthersForTheSendersRegions) {
    Running g;
    const int hosts = g.regionOf(1), first = g.regionOf(2);
    ASSERT_NE(hosts, 0);
    ASSERT_NE(first, 0);
    for (auto& t : g.lan.games) {
        t->st().RegionMood[hosts] = 10000;
        t->st().RegionMood[first] = 10000;
    }
    GameState& h = g.host.st();
    h.RegionMood[hosts] = 3000;
    h.RegionMood[first] = 1;  // the host's stale idea of another's region
    PostNetRegionMoods(h);
    g.deliver();
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(g.joined(k).st().RegionMood[hosts], 3000) << k;
        EXPECT_EQ(g.joined(k).st().RegionMood[first], 10000) << k;
    }
    h.RegionMood[first] = 10000;
    GameState& j = g.joined(1).st();
    j.RegionMood[first] = 16000;
    j.RegionMood[hosts] = 2;
    PostNetRegionMoods(j);
    g.deliver();
    EXPECT_EQ(h.RegionMood[first], 16000);
    EXPECT_EQ(h.RegionMood[hosts], 3000) << "a joined player speaks of his own regions only";
}

// The army operation's losses: the region and the sender's last army.
TEST(UnrestMessages, TheArmyOperationsLossesReachTheOthers) {
    Running g;
    const int first = g.regionOf(2);
    GameState& j = g.joined(1).st();
    ASSERT_EQ(j.LocalPlayer, 2);
    j.RegionInhabitants[first] = 77777;
    // The army the operation cost men, which the host holds as raised.
    g.host.st().ArmySize[lastPlayerArmySlot(2)] = 700;
    j.ArmySize[lastPlayerArmySlot(2)] = 640;
    PostNetArmyOperation(j, first, lastPlayerArmySlot(2));
    g.deliver();
    EXPECT_EQ(g.host.st().RegionInhabitants[first], 77777);
    EXPECT_EQ(g.host.st().ArmySize[lastPlayerArmySlot(2)], 640);

    // A joined player who names another's army or region changes nothing.
    const int hosts = g.regionOf(1);
    const int32_t before = g.host.st().RegionInhabitants[hosts];
    const uint16_t hostArmy = g.host.st().ArmySize[lastPlayerArmySlot(1)];
    ASSERT_TRUE(PostMessage(j, msgid::JoinedArmyOperation,
                            msg::ArmyOperation{.Inhabitants = 5, .Region = static_cast<uint8_t>(hosts), .Size = 3,
                                               .Army = static_cast<int16_t>(lastPlayerArmySlot(1))}));
    g.deliver();
    EXPECT_EQ(g.host.st().RegionInhabitants[hosts], before);
    EXPECT_EQ(g.host.st().ArmySize[lastPlayerArmySlot(1)], hostArmy);

    // The host's own operation reaches every joined machine.
    GameState& h = g.host.st();
    h.MoodEventRegion = static_cast<uint8_t>(hosts);
    h.RegionInhabitants[hosts] = 100100;
    h.ArmySize[lastPlayerArmySlot(1)] = 1001;
    ApplyOperationLosses(g.host.sim(), {1, 1});
    g.deliver();
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(g.joined(k).st().RegionInhabitants[hosts], 100000) << k;
        EXPECT_EQ(g.joined(k).st().ArmySize[lastPlayerArmySlot(1)], 1000) << k;
    }
}

// A famine on a joined machine takes its region from 100,000 to 97,000
// people; the host learns of it, so that its monthly figures keep the
// change on every machine. A region that is not the sender's stays.
TEST(UnrestMessages, AMoodEventsPeopleReachTheHostAndStay) {
    Running g;
    const int first = g.regionOf(2), hosts = g.regionOf(1);
    ASSERT_NE(first, 0);
    ASSERT_NE(hosts, 0);
    for (auto& t : g.lan.games) t->st().RegionInhabitants[first] = 100000;
    GameState& j = g.joined(1).st();
    ASSERT_EQ(j.LocalPlayer, 2);
    for (int e = 1; e <= mood::kCount; ++e) MoodEventFlag(j, e) = 0;
    j.FamineEvent = 1;
    TakeMoodEvents(g.joined(1).sim());
    EXPECT_EQ(j.RegionInhabitants[first], 97000);
    g.deliver();
    GameState& h = g.host.st();
    EXPECT_EQ(h.RegionInhabitants[first], 97000);
    ASSERT_TRUE(PostMonthlyChain(h));
    g.deliver();
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(g.joined(k).st().RegionInhabitants[first], 97000) << k;

    // The host's own event reaches the joined machines.
    for (auto& t : g.lan.games) t->st().RegionInhabitants[hosts] = 50000;
    for (int e = 1; e <= mood::kCount; ++e) MoodEventFlag(h, e) = 0;
    h.WealthEvent = 1;
    TakeMoodEvents(g.host.sim());
    g.deliver();
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(g.joined(k).st().RegionInhabitants[hosts], 51000) << k;

    // A joined player who speaks of the host's region changes nothing.
    ASSERT_TRUE(PostMessage(j, msgid::JoinedRegionPopulation,
                            msg::RegionPopulation{.Inhabitants = 7, .Region = static_cast<uint8_t>(hosts)}));
    g.deliver();
    EXPECT_EQ(h.RegionInhabitants[hosts], 51000);
}

// Outside a running network game nothing is posted.
TEST(UnrestMessages, NothingLeavesASinglePlayersGame) {
    Sim sim{1};
    PostNetRegionMoods(sim.st());
    PostNetArmyOperation(sim.st(), 3, 275);
    EXPECT_EQ(OutboxWaiting(sim.st()), 0);
}

}  // namespace unrest_messages_test
