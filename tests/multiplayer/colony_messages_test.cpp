// The colonies' and the people's news between the machines of a network
// game: the inhabitants of a player's regions after settlers left them for
// a colony, and the moods of his regions after the people's reactions;
// each machine takes from a joined player only what is that player's own.
#include <gtest/gtest.h>

#include "core/message_payloads.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "events/unrest_messages.h"
#include "state/net_role.h"
#include "tests/support/network_games.h"

namespace colony_messages_test {
using namespace kalvor;
using kalvor::testing::Lan;
using kalvor::testing::TestGame;

struct Running {
    Lan lan;
    TestGame& host = lan.session(2);
    Running() {
        EXPECT_TRUE(lan.start(host));
        // The games stand still: no month or year of their own moves the
        // figures the news carry.
        for (auto& t : lan.games) t->st().GameSpeed = 0;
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
    static std::vector<int> regionsOf(const GameState& s, int p) {
        std::vector<int> out;
        for (int r = 1; r <= kRegionCount; ++r)
            if (s.RegionOwner[r] == playerNation(p)) out.push_back(r);
        return out;
    }
    void take(TestGame& t, WindowId w) { PollEventWindow(t.sim(), *FindEventWindow(w)); }
};

// A joined player's expedition sets out: the host hears of every region it
// left, as the joined machine counted them.
TEST(ColonyMessages, TheSettlersLeavingReachTheHost) {
    Running g;
    TestGame& first = g.joined(1);
    GameState& j = first.st();
    ASSERT_EQ(j.LocalPlayer, 2);
    const std::vector<int> own = Running::regionsOf(g.host.st(), 2);
    ASSERT_FALSE(own.empty());
    j.ColonySiteState[6] = 1;
    j.ColonyAge[6] = 1;
    j.ColonyNewsPhase[6] = 1;
    j.RealmMood = 10000;
    first.sim().show(WindowId::Hauptkarte2);
    j.KolonieTrigger = 0;
    g.take(first, WindowId::kolonie);
    ASSERT_GE(j.ColonyExpeditionSize[6], 1000);
    std::vector<int32_t> left;
    for (int r : own) left.push_back(j.RegionInhabitants[r]);
    ASSERT_TRUE(OutboxHolds(j, msgid::JoinedRegionPopulation));
    g.deliver();
    for (size_t i = 0; i < own.size(); ++i) EXPECT_EQ(g.host.st().RegionInhabitants[own[i]], left[i]) << own[i];
}

// The host's own expedition reaches every joined machine; a joined player
// who names a region not his changes nothing there.
TEST(ColonyMessages, TheHostsNewsStandAndAJoinedPlayerSpeaksOfHisOwn) {
    Running g;
    GameState& h = g.host.st();
    const int hosts = Running::regionsOf(h, 1).front();
    h.RegionInhabitants[hosts] = 123456;
    PostNetOwnRegionsChange(h);
    g.deliver();
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(g.joined(k).st().RegionInhabitants[hosts], 123456) << k;

    GameState& j = g.joined(1).st();
    ASSERT_TRUE(PostMessage(j, msgid::JoinedRegionPopulation,
                            msg::RegionPopulation{.Inhabitants = 5, .Region = static_cast<uint8_t>(hosts)}));
    g.deliver();
    EXPECT_EQ(h.RegionInhabitants[hosts], 123456);
}

// The people's reactions move a player's moods on every machine: the
// joined player's through the host, the host's to everyone.
TEST(ColonyMessages, TheReactionsMoodsReachTheOthers) {
    Running g;
    TestGame& first = g.joined(1);
    GameState& j = first.st();
    const int joinedRegion = Running::regionsOf(j, 2).front();
    const int hostRegion = Running::regionsOf(j, 1).front();
    for (auto& t : g.lan.games) {
        t->st().RegionMood[joinedRegion] = 10000;
        t->st().RegionMood[hostRegion] = 10000;
    }
    first.sim().show(WindowId::Hauptkarte2);
    j.FeastSuccess = 1;
    j.GrundrechteventTrigger = 0;
    g.take(first, WindowId::grundrechtevent);
    ASSERT_EQ(j.RegionMood[joinedRegion], 11000);
    g.deliver();
    EXPECT_EQ(g.host.st().RegionMood[joinedRegion], 11000);
    EXPECT_EQ(g.host.st().RegionMood[hostRegion], 10000);

    GameState& h = g.host.st();
    g.host.sim().show(WindowId::Hauptkarte2);
    h.FeastSuccess = 0;
    h.OrationsTooMany = 1;
    h.GrundrechteventTrigger = 0;
    g.take(g.host, WindowId::grundrechtevent);
    g.deliver();
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(g.joined(k).st().RegionMood[hostRegion], 9500) << k;
    EXPECT_EQ(j.RegionMood[joinedRegion], 11000) << "the host's news leave the others' regions alone";
}

}  // namespace colony_messages_test
