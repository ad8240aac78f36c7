// A player's agents against another player's nation in a network game:
// the deed's news reaches the target's machine alone (through the host
// when a joined player acts), the loss is taken there, and a joined player
// tells of its own agents only.
#include <gtest/gtest.h>

#include "core/command_list.h"
#include "core/message_payloads.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "events/agent_messages.h"
#include "events/agent_reports.h"
#include "events/event_windows.h"
#include "events/own_agents.h"
#include "state/persons.h"
#include "tests/support/forced_draws.h"
#include "tests/support/network_games.h"

namespace agent_messages_test {
using namespace kalvor;
using kalvor::testing::Lan;
using kalvor::testing::TestGame;
using kalvor::testing::Edge;
using kalvor::testing::ForcedDraw;

struct Running {
    Lan lan;
    TestGame& host = lan.session(2);
    Running() {
        EXPECT_TRUE(lan.start(host));
    }
    // Player 2 and player 3.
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
    int regionOf(int p) {
        const GameState& h = host.st();
        for (int r = 1; r <= kRegionCount; ++r)
            if (h.RegionOwner[r] == playerNation(p)) return r;
        return 0;
    }
    // Player `acting`'s agents succeed with `kind`, report `variant`,
    // against player `target`'s nation.
    void succeed(TestGame& t, int target, int kind, int variant, int reports) {
        GameState& s = t.st();
        s.Agents = 1000;
        s.NationSubjects[playerNation(target)] = 200000;
        PerNation<uint8_t> AgentMissionTable::*columns[] = {
            &AgentMissionTable::AgentAssassination, &AgentMissionTable::AgentSabotage,
            &AgentMissionTable::AgentRobbery,       &AgentMissionTable::AgentKidnapping,
            &AgentMissionTable::AgentBribery,       &AgentMissionTable::AgentRumouring,
            &AgentMissionTable::AgentMissioning};
        for (int n = 1; n <= kNationCount; ++n)
            for (auto column : columns) (static_cast<AgentMissionTable&>(s).*column)[n] = 0;
        (static_cast<AgentMissionTable&>(s).*columns[kind - 1])[playerNation(target)] = 1;
        // Odds of one in 200: (20 + 20) x 30 / (10 x 10000 / 20000 + 1).
        s.AgentMissionCount = 30;
        s.NationAgentAlert[playerNation(target)] = 20;
        s.ClerkMotivation = s.ClerkGuidance = 5000;
        const int n = static_cast<int>(OwnMissionOdds(s, playerNation(target), kind));
        ASSERT_EQ(n, 200);
        const auto state = kalvor::testing::StateWithDraws({{0, n, 0, Edge::High}, {1, reports, variant}});
        ASSERT_TRUE(state);
        kalvor::testing::SetGenerator(s.RandomGeneratorState, *state);
        ASSERT_TRUE(TakeOwnAgentSuccesses(t.sim()));
    }
    void report(TestGame& t) { PollEventWindow(t.sim(), *FindEventWindow(WindowId::agentopfer)); }
};

// A joined player's assassins kill a relative of the third player's ruler:
// the host passes it on to that player alone, whose window takes the loss.
TEST(AgentMessages, AJoinedPlayersAssassinsReachTheirTargetOnly) {
    Running g;
    // The mother is each ruler's only relative.
    for (auto& t : g.lan.games) {
        for (int slot = 1; slot <= kRelativeSlots; ++slot) t->st().RelativeAlive[slot] = 0;
        t->st().RelativeAlive[2] = 1;
        t->st().RelativeName[2] = "Gisela";
    }
    g.succeed(g.joined(1), 3, own_mission::kAssassination, 0, 4);
    g.deliver();
    EXPECT_EQ(g.host.st().AgentReportKind, 0);
    EXPECT_EQ(g.joined(1).st().AgentReportKind, 0);
    GameState& third = g.joined(2).st();
    ASSERT_EQ(third.AgentReportKind, agent_report::kKilled);
    EXPECT_EQ(third.AgentReportOrigin, 2);
    EXPECT_EQ(third.AgentActionKind, msg::agent_loss::kRelative);
    for (auto& t : g.lan.games) g.report(*t);
    EXPECT_EQ(third.RelativeAlive[2], 0);
    EXPECT_TRUE(g.joined(2).sim().shown(WindowId::agentopfer));
    EXPECT_EQ(third.AgentReportNation, 48);
    EXPECT_EQ(third.AgentReportLoss.str(), "Gisela");
    EXPECT_EQ(g.host.st().RelativeAlive[2], 1);
    EXPECT_EQ(g.joined(1).st().RelativeAlive[2], 1);
    EXPECT_FALSE(g.host.sim().shown(WindowId::agentopfer));
}

// An adviser killed there leaves the target's service for good, and the
// others learn that he is dead.
TEST(AgentMessages, AnAdviserKilledIsLostThereAndKnownEverywhere) {
    Running g;
    GameState& third = g.joined(2).st();
    for (int p = 1; p <= kPersonCount; ++p) third.PersonEmployed[p] = 0;
    // The third player enlists him as his offer window shows him.
    const int window = OfferWindowOf(33);
    third.PersonOffered[33] = 1;
    third.CandidateShown[window] = 33;
    third.CandidateFee[window] = 25;
    ASSERT_TRUE(g.joined(2).g().core().issue(cmd::EnlistPerson{.Window = static_cast<uint8_t>(window)}));
    g.deliver();
    ASSERT_EQ(g.host.st().PersonState[33], person_state::kOtherPlayer);
    g.succeed(g.joined(1), 3, own_mission::kAssassination, 2, 4);
    g.deliver();
    ASSERT_EQ(third.AgentActionKind, msg::agent_loss::kAdviser);
    const auto state = kalvor::testing::StateWithDraws({{0, 5, 0}});
    ASSERT_TRUE(state);
    kalvor::testing::SetGenerator(third.RandomGeneratorState, *state);
    g.report(g.joined(2));
    EXPECT_EQ(third.PersonEmployed[33], 0);
    EXPECT_EQ(third.PersonState[33], person_state::kGone);
    g.deliver();
    EXPECT_EQ(g.host.st().PersonState[33], person_state::kGone);
    EXPECT_EQ(g.joined(1).st().PersonState[33], person_state::kGone);
}

// Saboteurs of the host's cost the second player's regions a hundredth of
// their prosperity on that player's machine; the host's own regions and
// the third player's stay.
TEST(AgentMessages, TheHostsSaboteursDamageTheSecondPlayersRegions) {
    Running g;
    const int second = g.regionOf(2), hosts = g.regionOf(1), third = g.regionOf(3);
    ASSERT_NE(second, 0);
    for (auto& t : g.lan.games) {
        t->st().RegionProsperity[second] = 10100;
        t->st().RegionProsperity[hosts] = 10100;
        t->st().RegionProsperity[third] = 10100;
    }
    g.succeed(g.host, 2, own_mission::kSabotage, 1, 4);
    EXPECT_EQ(g.host.st().RegionProsperity[second], 9999);
    g.deliver();
    GameState& s2 = g.joined(1).st();
    EXPECT_EQ(s2.RegionProsperity[second], 9999);
    EXPECT_EQ(s2.RegionProsperity[hosts], 10100);
    EXPECT_EQ(s2.AgentReportKind, agent_report::kDamage);
    EXPECT_EQ(s2.AgentReportOrigin, 1);
    EXPECT_EQ(g.joined(2).st().AgentReportKind, 0);
}

// A joined player's rumours against the host: the host takes the moods of
// its own regions, as far as rumours go, and reports them itself.
TEST(AgentMessages, RumoursAgainstTheHostGoNoFurtherThanTheirHundred) {
    Running g;
    const int hosts = g.regionOf(1), third = g.regionOf(3);
    GameState& h = g.host.st();
    h.RegionMood[hosts] = 8000;
    h.RegionMood[third] = 8000;
    GameState& s2 = g.joined(1).st();
    // The sender claims every mood at nothing.
    msg::AgentUnrest m;
    m.Target = 47;
    m.Player = 2;
    ASSERT_TRUE(PostMessage(s2, msgid::JoinedAgentUnrest, m));
    g.deliver();
    EXPECT_EQ(h.RegionMood[hosts], 7900);
    EXPECT_EQ(h.RegionMood[third], 8000);
    EXPECT_EQ(h.AgentReportKind, agent_report::kUnrest);
    EXPECT_EQ(g.joined(2).st().AgentReportKind, 0);
}

// A joined player tells of its own agents only: naming another as the
// acting player, or its own nation as the target, is refused and goes
// nowhere.
TEST(AgentMessages, AJoinedPlayerSpeaksForItsOwnAgentsOnly) {
    Running g;
    GameState& s2 = g.joined(1).st();
    const uint32_t refusedBefore = g.host.st().RefusedMessages[2];
    ASSERT_TRUE(PostMessage(s2, msgid::JoinedAgentKill, msg::AgentKill{.Target = 49, .Player = 3, .Loss = 1}));
    ASSERT_TRUE(PostMessage(s2, msgid::JoinedAgentsCaught, msg::AgentsCaught{.Player = 2, .Target = 48}));
    g.deliver();
    EXPECT_EQ(g.host.st().RefusedMessages[2], refusedBefore + 2);
    EXPECT_EQ(g.joined(2).st().AgentReportKind, 0);
    EXPECT_EQ(g.host.st().AgentReportKind, 0);

    // Caught in the third player's realm: that player hears of it.
    ASSERT_TRUE(PostMessage(s2, msgid::JoinedAgentsCaught, msg::AgentsCaught{.Player = 2, .Target = 49}));
    g.deliver();
    EXPECT_EQ(g.joined(2).st().AgentReportKind, agent_report::kCaught);
    EXPECT_EQ(g.joined(2).st().AgentReportOrigin, 2);
    EXPECT_EQ(g.host.st().AgentReportKind, 0);
}

// Outside a running network game nothing is posted.
TEST(AgentMessages, NothingLeavesASinglePlayersGame) {
    Sim sim{1};
    sim.st().LocalPlayer = 1;
    PostNetAgentKill(sim.st(), 49, 1);
    PostNetAgentDamage(sim.st(), 49);
    PostNetAgentConversion(sim.st(), 3, 49);
    PostNetAgentUnrest(sim.st(), 49);
    PostNetAgentsCaught(sim.st(), 49);
    EXPECT_EQ(OutboxWaiting(sim.st()), 0);
}

}  // namespace agent_messages_test
