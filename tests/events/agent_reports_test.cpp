// The report of another player's agents on this machine: what each kind of
// report shows and what an assassination or kidnapping takes here, the
// adviser's five passes and their odds, and the report window's poll,
// which waits for nothing, not even a paused game.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/message_handlers.h"
#include "core/sim.h"
#include "events/agent_reports.h"
#include "events/event_windows.h"
#include "state/persons.h"
#include "tests/support/forced_draws.h"

namespace kalvor {
namespace agent_reports_test {

using testing::ForcedDraw;

struct Victim {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(6);
    GameState& s = sim->st();
    Victim() {
        s.LocalPlayer = 3;
        s.NationName[47] = "Kingdom Of Northumbria";
        s.NationName[48] = "Kingdom Of Asturia";
    }
    std::string caption(const std::string& control) {
        for (const EventText& t : EventContentOf(s, *FindEventWindow(WindowId::agentopfer)).captions)
            if (t.control == control) return t.text;
        return "(none)";
    }
    void poll() { PollEventWindow(*sim, *FindEventWindow(WindowId::agentopfer)); }
    bool draws(const std::vector<ForcedDraw>& forced) {
        const auto state = testing::StateWithDraws(forced);
        if (!state) return false;
        testing::SetGenerator(s.RandomGeneratorState, *state);
        return true;
    }
};

// The five windows of the agents' deeds each have their content: what
// they show and the event they take, from a data file of their own.
TEST(AgentReports, TheAgentsWindowsHaveTheirContent) {
    for (const WindowId w : {WindowId::agententat, WindowId::agentenfang, WindowId::eigagenttat,
                             WindowId::eigagentfang, WindowId::agentopfer}) {
        const EventWindowDef* row = FindEventWindow(w);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->view, nullptr) << windowName(w);
        EXPECT_NE(row->effect, nullptr) << windowName(w);
        const EventData& data = EventDataOf(windowName(w));
        EXPECT_TRUE(data.errors.empty()) << windowName(w);
        EXPECT_NE(data.control("Image1"), nullptr) << windowName(w) << ": the frame's picture";
    }
}

// Each kind of report: its lines, its loss and the acting player's nation;
// the window shows it at its next tick, even in a paused game, and the
// report is taken once.
TEST(AgentReports, EachKindShowsItsLinesAndOrigin) {
    struct Case {
        int kind, player;
        const char* label1;
        const char* label3;
        const char* label5;
        const char* label6;
    };
    const Case cases[] = {
        {agent_report::kDamage, 2, "Hostile agents caused severe damage", "", "Urheber:", "Kingdom Of Asturia"},
        {agent_report::kConversion, 1, "Foreign missionaries converted many of", "", "Urheber:",
         "Kingdom Of Northumbria"},
        {agent_report::kUnrest, 2, "Hostile agents made your subjects feel", "", "Urheber:", "Kingdom Of Asturia"},
        {agent_report::kCaught, 1, "We achieved to apprehend hostile agents!", "", "Origin:",
         "Kingdom Of Northumbria"},
    };
    for (const Case& c : cases) {
        Victim v;
        v.s.GameSpeed = 0;
        LeaveAgentReport(v.s, c.kind, c.player);
        v.poll();
        EXPECT_TRUE(v.sim->shown(WindowId::agentopfer)) << c.kind;
        EXPECT_EQ(v.s.AgentReportKind, agent_report::kNone) << c.kind;
        EXPECT_EQ(v.caption("Label1"), c.label1) << c.kind;
        EXPECT_EQ(v.caption("Label3"), c.label3) << c.kind;
        EXPECT_EQ(v.caption("Label5"), c.label5) << c.kind;
        EXPECT_EQ(v.caption("Label6"), c.label6) << c.kind;
    }
    // Nothing pending: the window stays as it is.
    Victim v;
    v.poll();
    EXPECT_FALSE(v.sim->shown(WindowId::agentopfer));
}

// A relative killed: the death list chooses him; his slot takes a new
// name for a later child. Without anybody in the list's slots nobody is
// lost, and the draw does not go on for ever.
TEST(AgentReports, ARelativeKilledOrNone) {
    Victim v;
    v.s.RelativeAlive[1] = 1;
    v.s.RelativeStatus[1] = 105;
    v.s.RelativeName[1] = "Aldric";
    LeaveAgentReport(v.s, agent_report::kKilled, 2, msg::agent_loss::kRelative);
    v.poll();
    EXPECT_EQ(v.s.RelativeAlive[1], 0);
    EXPECT_EQ(v.s.RelativeStatus[1], 0);
    EXPECT_NE(v.s.RelativeName[1].str(), "Aldric");
    EXPECT_EQ(v.s.RelativeKilledFlag[49], 1);
    EXPECT_EQ(v.caption("Label1"), "There was comitted an insidious attack to");
    EXPECT_EQ(v.caption("Label3"), "Verlust:");
    EXPECT_EQ(v.caption("Label4"), "Aldric");
    EXPECT_EQ(v.caption("Label6"), "Kingdom Of Asturia");

    // Only slots beyond the death list live (the great-grandchildren's
    // last slots are in it; slot 158 is not).
    Victim none;
    none.s.RelativeAlive[158] = 1;
    LeaveAgentReport(none.s, agent_report::kKilled, 2, msg::agent_loss::kRelative);
    none.poll();
    EXPECT_EQ(none.s.RelativeAlive[158], 1);
    EXPECT_EQ(none.s.RelativeKilledFlag[49], 0);
    EXPECT_EQ(none.caption("Label4"), "");
}

// An adviser killed: five passes, each stopping at the first person in
// service who draws 0 in 5; a later pass's choice stands. He leaves the
// service for good.
TEST(AgentReports, TheAdviserOfTheLastPassThatDrewOne) {
    // Persons 4 and 30 serve: pass 1 takes 4, pass 2 none (4 and 30 draw
    // not 0), pass 3 takes 30 (4 draws 1, 30 draws 0), passes 4 and 5 none.
    Victim v;
    v.s.PersonEmployed[4] = v.s.PersonEmployed[30] = 1;
    v.s.PersonFee[30] = 40;
    // Draws: pass 1: 4 -> 0; pass 2: 4, 30; pass 3: 4, 30 -> 0; then 4, 30, 4, 30.
    bool set = false;
    for (uint64_t variant = 0; variant < 4000 && !set; ++variant) {
        const auto state = testing::StateWithDraws({{0, 5, 0}, {4, 5, 0}}, variant);
        ASSERT_TRUE(state);
        RandomWords w{};
        testing::SetGenerator(w, *state);
        int d[9];
        for (int& x : d) x = rng::draw(w, 5);
        if (d[1] == 0 || d[2] == 0 || d[3] == 0 || d[5] == 0 || d[6] == 0 || d[7] == 0 || d[8] == 0) continue;
        testing::SetGenerator(v.s.RandomGeneratorState, *state);
        set = true;
    }
    ASSERT_TRUE(set);
    EXPECT_EQ(DrawAdviserVictim(*v.sim), 30);

    // The report: he leaves the service for good and the window names him.
    Victim r;
    r.s.PersonEmployed[30] = 1;
    r.s.PersonFee[30] = 40;
    LeaveAgentReport(r.s, agent_report::kKilled, 2, msg::agent_loss::kAdviser);
    ASSERT_TRUE(r.draws({{0, 5, 0}}));
    r.poll();
    EXPECT_EQ(r.s.PersonEmployed[30], 0);
    EXPECT_EQ(r.s.PersonFee[30], 0);
    EXPECT_EQ(r.s.PersonState[30], person_state::kGone);
    EXPECT_EQ(r.s.AdviserKilledFlag[49], 1);
    EXPECT_EQ(r.caption("Label1"), "An advisor of his majesty was");
    EXPECT_EQ(r.caption("Label2"), "assassinated!");
    EXPECT_EQ(r.caption("Label4"), r.s.PersonDesignation.str());
    EXPECT_FALSE(r.caption("Label4").empty());

    // Nobody in service: nobody is lost, and the report says so.
    Victim none;
    LeaveAgentReport(none.s, agent_report::kKilled, 2, msg::agent_loss::kAdviser);
    none.poll();
    EXPECT_EQ(none.s.AdviserKilledFlag[49], 0);
    EXPECT_EQ(none.caption("Label1"), "Hostile agents made an attempt on an advisor");
    EXPECT_EQ(none.caption("Label4"), "");
}

// With one person in service he is lost when one of the five passes draws
// him: 1 - (4/5)^5, about 67 in a hundred (four passes would give 59, six
// 74, draws of one in four 76, of one in six 60).
TEST(AgentReports, OnePersonInServiceIsLostTwoTimesInThree) {
    Victim v;
    v.s.PersonEmployed[30] = 1;
    constexpr int kTrials = 20000;
    int lost = 0;
    for (int i = 0; i < kTrials; ++i) lost += DrawAdviserVictim(*v.sim) == 30;
    const double share = static_cast<double>(lost) / kTrials;
    EXPECT_NEAR(share, 1 - std::pow(0.8, 5), 0.01);
}

// The messages of another player's agents, as the host sends them to this
// machine's player (player 3, nation 49): each leaves its kind of report
// pending with the acting player, and the window shows it at its tick.
struct Arrival {
    const char* what;
    void (*arrive)(Sim&, int player);
    int kind, action;
    const char* label1;
};
const Arrival kArrivals[] = {
    {"a relative killed",
     [](Sim& sim, int player) {
         OnAgentKill(sim, Received{msgid::HostAgentKill, 1},
                     msg::AgentKill{.Target = 49, .Player = static_cast<uint8_t>(player),
                                    .Loss = msg::agent_loss::kRelative},
                     record::Check{});
     },
     agent_report::kKilled, msg::agent_loss::kRelative, "There was comitted an insidious attack to"},
    {"an adviser killed",
     [](Sim& sim, int player) {
         OnAgentKill(sim, Received{msgid::HostAgentKill, 1},
                     msg::AgentKill{.Target = 49, .Player = static_cast<uint8_t>(player),
                                    .Loss = msg::agent_loss::kAdviser},
                     record::Check{});
     },
     agent_report::kKilled, msg::agent_loss::kAdviser, "Hostile agents made an attempt on an advisor"},
    {"damage",
     [](Sim& sim, int player) {
         msg::AgentDamage m;
         m.Player = static_cast<uint8_t>(player);
         m.Target = 49;
         OnAgentDamage(sim, Received{msgid::HostAgentDamage, 1}, m, record::Check{});
     },
     agent_report::kDamage, 0, "Hostile agents caused severe damage"},
    {"conversion",
     [](Sim& sim, int player) {
         OnAgentConversion(sim, Received{msgid::HostAgentConversion, 1},
                           msg::AgentConversion{.Region = 30, .Target = 49, .Player = static_cast<uint8_t>(player)},
                           record::Check{});
     },
     agent_report::kConversion, 0, "Foreign missionaries converted many of"},
    {"unrest",
     [](Sim& sim, int player) {
         msg::AgentUnrest m;
         m.Player = static_cast<uint8_t>(player);
         m.Target = 49;
         OnAgentUnrest(sim, Received{msgid::HostAgentUnrest, 1}, m, record::Check{});
     },
     agent_report::kUnrest, 0, "Hostile agents made your subjects feel"},
    {"caught",
     [](Sim& sim, int player) {
         OnAgentsCaught(sim, Received{msgid::HostAgentsCaught, 1},
                        msg::AgentsCaught{.Player = static_cast<uint8_t>(player), .Target = 49}, record::Check{});
     },
     agent_report::kCaught, 0, "We achieved to apprehend hostile agents!"},
};

TEST(AgentReports, EachMessageLeavesItsKindOfReport) {
    for (const Arrival& a : kArrivals) {
        Victim v;
        a.arrive(*v.sim, 2);
        EXPECT_EQ(v.s.AgentReportKind, a.kind) << a.what;
        EXPECT_EQ(v.s.AgentReportOrigin, 2) << a.what;
        EXPECT_EQ(v.s.AgentActionKind, a.action) << a.what;
        v.poll();
        EXPECT_EQ(v.caption("Label1"), a.label1) << a.what;
        EXPECT_EQ(v.caption("Label6"), "Kingdom Of Asturia") << a.what;
    }
}

// One report waits at a time: a newer one that arrives before the
// window's tick takes the place of the one pending, with its player.
TEST(AgentReports, ANewerReportTakesThePlaceOfAPendingOne) {
    Victim v;
    for (const Arrival& older : kArrivals) {
        for (const Arrival& newer : kArrivals) {
            if (&older == &newer) continue;
            SCOPED_TRACE(std::string(older.what) + ", then " + newer.what);
            // Each pair comes in a later check of the agents: the deeds the
            // last pair's players used up do not hold this one back.
            static_cast<ReportLedger&>(v.s) = ReportLedger{};
            older.arrive(*v.sim, 2);
            newer.arrive(*v.sim, 1);
            EXPECT_EQ(v.s.AgentReportKind, newer.kind);
            EXPECT_EQ(v.s.AgentActionKind, newer.action);
            v.poll();
            EXPECT_EQ(v.caption("Label1"), newer.label1);
            EXPECT_EQ(v.caption("Label6"), "Kingdom Of Northumbria");
            EXPECT_EQ(v.s.AgentReportKind, agent_report::kNone);
            // Taken once: the older report does not come back.
            v.s.AgentReportShown = 0;
            v.poll();
            EXPECT_EQ(v.s.AgentReportShown, 0);
        }
    }
}

}  // namespace agent_reports_test
}  // namespace kalvor
