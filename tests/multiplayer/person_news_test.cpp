// The persons between the machines of a network game: an enlistment on a
// joined machine reaches the host and, through it, the other joined
// machine, so that nobody else can enlist that person; two deaths in one
// year both reach the others; a joined player speaks only of his own
// service.
#include <gtest/gtest.h>

#include "core/command_list.h"
#include "core/message_payloads.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "state/persons.h"
#include "tests/support/network_games.h"
#include "turn/realm/enlisted_persons.h"

using namespace kalvor;
using kalvor::testing::Lan;
using kalvor::testing::TestGame;

namespace {

struct Running {
    Lan lan;
    TestGame& host = lan.session(2);
    Running() {
        lan.startOnHost(host);
        EXPECT_TRUE(lan.runUntil([&] { return lan.allRunning(); }, 60000));
    }
    TestGame& joined(int k) { return *lan.games[static_cast<size_t>(k)]; }
    bool allSent() {
        for (auto& g : lan.games)
            if (OutboxWaiting(g->st()) != 0) return false;
        return true;
    }
    void deliver() {
        ASSERT_TRUE(lan.runUntil([&] { return allSent(); }, 5000));
        lan.settle();
    }
};

TEST(PersonNews, AnEnlistmentOnAJoinedMachineReachesEveryOther) {
    Running g;
    GameState& j1 = g.joined(1).st();
    // Everybody was offered the commander; the second joined player even
    // had him in service.
    for (auto& t : g.lan.games) t->st().PersonOffered[12] = 1;
    g.joined(2).st().PersonEmployed[12] = 1;
    g.joined(2).st().PersonFee[12] = 30;
    j1.CandidateShown[1] = 12;
    j1.CandidateFee[1] = 44;
    ASSERT_TRUE(g.joined(1).g().core().issue(cmd::EnlistPerson{.Window = 1}));
    g.deliver();
    EXPECT_EQ(j1.PersonEmployed[12], 1);
    EXPECT_EQ(j1.PersonFee[12], 44);
    EXPECT_EQ(j1.PersonState[12], person_state::kAvailable) << "his own news passed back changes nothing";
    for (TestGame* other : {&g.host, &g.joined(2)}) {
        const GameState& s = other->st();
        EXPECT_EQ(s.PersonState[12], person_state::kOtherPlayer);
        EXPECT_EQ(s.PersonEmployed[12], 0);
        EXPECT_EQ(s.PersonFee[12], 0) << "nobody pays a person serving another";
        EXPECT_FALSE(OfferCandidate(s, 12));
    }
}

TEST(PersonNews, TwoDeathsInOneYearBothReachTheOthers) {
    Running g;
    GameState& h = g.host.st();
    PostNetPersonNews(h, 1, msg::person_news::kLost);
    PostNetPersonNews(h, 51, msg::person_news::kLost);
    g.deliver();
    for (int k = 1; k <= 2; ++k)
        for (int p : {1, 51}) EXPECT_EQ(g.joined(k).st().PersonState[p], person_state::kGone) << k << " " << p;
}

// A joined player's news that speaks of another player's service, or
// names no person, changes nothing at the host.
TEST(PersonNews, AJoinedPlayerSpeaksOnlyOfHisOwnService) {
    Running g;
    GameState& j1 = g.joined(1).st();
    ASSERT_TRUE(PostMessage(j1, 759, msg::PersonNews{.Person = 20, .Kind = msg::person_news::kEnlisted, .Player = 3}));
    OutgoingMessage bad = MakeMessage(759, msg::PersonNews{.Person = 21, .Kind = 1, .Player = 2});
    bad.payload[0] = 95;  // no such person
    ASSERT_TRUE(PostMessage(j1, bad));
    g.deliver();
    for (int p : {20, 21}) EXPECT_EQ(g.host.st().PersonState[p], person_state::kAvailable) << p;
    EXPECT_EQ(g.joined(2).st().PersonState[20], person_state::kAvailable);
}

}  // namespace
