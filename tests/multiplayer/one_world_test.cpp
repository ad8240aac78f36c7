// One world on every machine: a host and five joined games on the
// in-memory network play twenty years with decisions on every machine
// (taxes; armies raised and marched; buildings; persons enlisted; agents
// sent against another player; colonies founded and talks held where the
// game brings them), and at every month's end each joined game holds the
// world the host held when it sent the month (the game's own check, and a
// field-by-field comparison that names what differs); every decision and
// every event shows on every machine it concerns; the figures the aims
// weigh (the computer nations' military totals and people, every nation's
// regions) are the host's on every machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/command_list.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "events/agent_reports.h"
#include "events/own_agents.h"
#include "multiplayer/desync_check.h"
#include "realm/agents.h"
#include "state/local_player.h"
#include "state/net_role.h"
#include "state/persons.h"
#include "tests/support/forced_draws.h"
#include "tests/support/network_games.h"
#include "tests/support/sanitized.h"
#include "tests/support/shared_fields.h"
#include "turn/realm/turn_commands.h"
#include "turn/world/nation_forces.h"

namespace one_world_test {
using namespace kalvor;
using kalvor::testing::DifferingCheckedFields;
using kalvor::testing::CapitalOf;
using kalvor::testing::Edge;
using kalvor::testing::Lan;

using kalvor::testing::TestGame;

constexpr int kJoined = 5;

// An event that reached a machine: its window came up there.
struct Seen {
    int kind = 0, origin = 0;
};

// The network game, started, with the host's world kept as it stood when
// the host sent each month, and every joined game's check of it compared
// field by field too.
struct OneWorld {
    Lan lan;
    TestGame& host = lan.session(kJoined);
    std::unique_ptr<GameState> sent = std::make_unique<GameState>();
    int sentMonth = -1;
    std::map<int, uint16_t> checked;    // by joined game: months it has checked
    std::map<int, uint16_t> differing;  // and of them, months that differed
    std::vector<std::string> problems;
    std::vector<std::string> tables;  // the differing tables of each month that differed
    std::map<int, std::vector<Seen>> reports;  // by player: the agents' reports its window showed
    std::map<int, int> colonies, talks;        // by player: discoveries answered, talks answered

    OneWorld() {
        EXPECT_TRUE(lan.start(host));
        // The quickest speed: the host's months bring it to every machine.
        host.st().GameSpeed = 3;
    }
    TestGame& joined(int k) { return *lan.games[static_cast<std::size_t>(k)]; }
    GameState& h() { return host.st(); }
    TestGame& player(int p) { return *lan.games[static_cast<std::size_t>(p - 1)]; }

    // What the game brings a player to answer: a discovery is founded as
    // a colony; an uprising is met by talks, and the talks go on with the
    // first choice and the first offer.
    void answer(TestGame& t) {
        Sim& sim = t.sim();
        const int p = t.st().LocalPlayer;
        if (sim.shown(WindowId::entdeckung) && t.g().core().issue(cmd::FoundColony{})) ++colonies[p];
        if (sim.shown(WindowId::effectevent) && t.g().core().issue(cmd::NegotiateWithRebels{})) ++talks[p];
        for (auto [window, talk] : {std::pair{WindowId::armeeverhandlung, 1}, std::pair{WindowId::volkverhandlung, 2}}) {
            if (!sim.shown(window)) continue;
            const auto kind = static_cast<uint8_t>(talk);
            if (!t.g().core().issue(cmd::NegotiationChoice{.Talk = kind, .Choice = 1}))
                t.g().core().issue(cmd::NegotiationOffer{.Talk = kind, .Offer = 1});
        }
        // The report of another player's agents: pending until its window
        // takes it and shows it.
        const GameState& s = t.st();
        Seen& waiting = pendingReport[p];
        if (s.AgentReportKind != 0) {
            waiting = {s.AgentReportKind, s.AgentReportOrigin};
        } else if (waiting.kind != 0) {
            EXPECT_TRUE(sim.shown(WindowId::agentopfer)) << "player " << p;
            reports[p].push_back(waiting);
            waiting = {};
        }
    }
    std::map<int, Seen> pendingReport;

    // Every game's clock 10 ms on; the host's world is kept when it sends a
    // month, and a joined game that has just checked a month is compared.
    void tick() {
        const int before = h().Month + 12 * h().Year;
        lan.games[0]->loop().advance(10);
        answer(host);
        if (h().Month + 12 * h().Year != before) {
            *sent = h();
            sentMonth = h().Month + 12 * h().Year;
        }
        for (int k = 1; k <= kJoined; ++k) {
            TestGame& j = joined(k);
            j.loop().advance(10);
            answer(j);
            const uint16_t now = j.st().DesyncMonthsChecked;
            if (now == checked[k]) continue;
            checked[k] = now;
            // The game's own check found a difference: which fields. (The
            // host's world is kept after the whole tick in which it sent
            // the month, so a change later in that tick shows here too.)
            if (j.st().DesyncMonthsDiffering == differing[k]) continue;
            differing[k] = j.st().DesyncMonthsDiffering;
            tables.push_back(DifferingTableNames(j.st().DesyncTables));
            for (const std::string& f : DifferingCheckedFields(*sent, j.st(), MonthCheckLeftOut())) {
                problems.push_back("joined game " + std::to_string(k) + ", month " + std::to_string(sentMonth) +
                                   ": " + f);
            }
        }
    }
    template <typename Done>
    bool runUntil(Done&& done, uint64_t limitMs) {
        for (uint64_t ms = 0; ms < limitMs; ms += 10) {
            if (done()) return true;
            tick();
        }
        return done();
    }
    // Until every game's messages have left and reached the others.
    bool deliver() {
        const bool sent = runUntil(
            [&] {
                for (auto& g : lan.games)
                    if (OutboxWaiting(g->st()) != 0) return false;
                return true;
            },
            5000);
        tick();
        tick();
        return sent;
    }
    // Until the host's calendar reaches `month` of `year` and its messages
    // have left.
    bool reach(int year, int month) {
        return runUntil([&] { return h().Year * 12 + h().Month >= year * 12 + month && OutboxWaiting(h()) == 0; },
                        600000);
    }
};

// The player's first army on the map; 0 when it has none.
int firstArmy(const GameState& s, int player) {
    for (int a = firstPlayerArmySlot(player); a <= lastPlayerArmySlot(player); ++a)
        if (s.ArmyPosX[a] != 0 && s.ArmySize[a] != 0) return a;
    return 0;
}

// A person nobody holds on any machine: free, offered to nobody yet.
int freePerson(const std::vector<TestGame*>& all) {
    for (int p = 1; p <= kPersonCount; ++p) {
        bool free = true;
        for (TestGame* t : all)
            free = free && t->st().PersonState[p] == person_state::kAvailable && t->st().PersonEmployed[p] == 0;
        if (free) return p;
    }
    return 0;
}

// Player `acting`'s agents, sent against player `target`'s nation to
// spread rumours, succeed on their next count: the odds drawn to hit.
void rumoursSucceed(TestGame& acting, int target) {
    GameState& s = acting.st();
    const int nation = playerNation(target);
    ASSERT_TRUE(acting.g().core().issue(
        cmd::SendAgents{.Nation = static_cast<uint8_t>(nation),
                        .Mission = static_cast<uint8_t>(AgentMission::Rumouring), .On = 1}));
    s.Agents = 1000;
    s.AgentMissionCount = 30;
    s.NationAgentAlert[nation] = 20;
    s.ClerkMotivation = s.ClerkGuidance = 5000;
    s.NationSubjects[nation] = std::max(s.NationSubjects[nation], 200000);
    const int n = static_cast<int>(OwnMissionOdds(s, nation, own_mission::kRumours));
    ASSERT_GE(n, 2);
    const auto state = kalvor::testing::StateWithDraws({{0, n, 0, Edge::High}, {1, 4, 0}});
    ASSERT_TRUE(state);
    kalvor::testing::SetGenerator(s.RandomGeneratorState, *state);
    ASSERT_TRUE(TakeOwnAgentSuccesses(acting.sim()));
    // Called back: one deed a year is the script's.
    ASSERT_TRUE(acting.g().core().issue(
        cmd::SendAgents{.Nation = static_cast<uint8_t>(nation),
                        .Mission = static_cast<uint8_t>(AgentMission::Rumouring), .On = 0}));
}

TEST(OneWorld, AHostAndFiveJoinedGamesHoldOneWorldForTwentyYears) {
    OneWorld w;
    const int years = kalvor::testing::kSanitized ? 3 : 20;
    std::vector<TestGame*> all = {&w.host};
    for (int k = 1; k <= kJoined; ++k) all.push_back(&w.joined(k));
    for (TestGame* t : all) t->st().OptionalAims[3] = 1;  // the most powerful army
    std::map<int, int> armiesSeen;  // by joined game: years its player had an army on the map
    int enlisted = 0, deeds = 0;

    for (int y = 1; y <= years; ++y) {
        SCOPED_TRACE("year " + std::to_string(700 + w.h().Year));
        std::map<int, std::pair<int16_t, uint8_t>> orders;  // by army: its target
        for (std::size_t i = 0; i < all.size(); ++i) {
            TestGame& t = *all[i];
            GameState& s = t.st();
            const int player = s.LocalPlayer;
            const int nation = LocalNation(s);
            ASSERT_EQ(player, static_cast<int>(i) + 1);
            // Taxes, a different rate each year on each machine.
            const auto rate = static_cast<uint8_t>(std::min(TaxCeiling(s), 4 + static_cast<int>(i) + y % 3));
            ASSERT_TRUE(t.g().core().issue(cmd::SetTaxRate{.Rate = rate}));
            EXPECT_EQ(s.TaxRate, rate);
            // An army raised in the own capital.
            const int capital = CapitalOf(s, nation);
            if (capital == 0) continue;  // a realm the wars have taken
            s.NationGold[nation] = std::max(s.NationGold[nation], 200000);
            s.RegionVolunteers[capital] = std::max(s.RegionVolunteers[capital], 5000);
            t.g().core().issue(cmd::RecruitInCapital{.Region = static_cast<uint8_t>(capital), .Kind = 1, .Count = 700,
                                                     .Forced = 0});
            // The first army marches a few squares off its capital.
            if (const int a = firstArmy(s, player)) {
                const auto tx = static_cast<int16_t>(s.CapitalX[capital] + (y % 2 == 0 ? 3 : -3));
                const auto ty = static_cast<uint8_t>(s.CapitalY[capital] + 2);
                ASSERT_TRUE(t.g().core().issue(
                    cmd::OrderArmy{.TargetY = ty, .ForcedMarch = 0, .TargetX = tx, .Army = static_cast<int16_t>(a)}));
                orders[a] = {tx, ty};
            }
        }
        // A person enlisted by one player a year: nobody else may have him.
        if (const int person = freePerson(all); person != 0) {
            TestGame& t = *all[static_cast<std::size_t>(y % all.size())];
            GameState& s = t.st();
            s.PersonOffered[person] = 1;
            s.CandidateShown[1] = static_cast<uint8_t>(person);
            s.CandidateFee[1] = 30;
            s.NationGold[LocalNation(s)] = std::max(s.NationGold[LocalNation(s)], 200000);
            if (t.g().core().issue(cmd::EnlistPerson{.Window = 1})) {
                ++enlisted;
                ASSERT_TRUE(w.deliver());
                for (TestGame* other : all) {
                    const GameState& o = other->st();
                    if (other == &t) {
                        EXPECT_EQ(o.PersonEmployed[person], 1) << "person " << person;
                        continue;
                    }
                    EXPECT_EQ(o.PersonState[person], person_state::kOtherPlayer)
                        << "person " << person << " of player " << int{s.LocalPlayer} << " on player "
                        << int{o.LocalPlayer} << "'s machine";
                    EXPECT_EQ(o.PersonEmployed[person], 0);
                }
            }
        }
        // Every other year a player's agents spread rumours in the next
        // player's realm: the report comes up there alone.
        const int acting = y % 6 + 1, target = acting % 6 + 1;
        std::map<int, std::size_t> reportsBefore;
        for (int p = 1; p <= 6; ++p) reportsBefore[p] = w.reports[p].size();
        const bool deed = y % 2 == 1 && CapitalOf(w.h(), playerNation(target)) != 0 &&
                          CapitalOf(w.h(), playerNation(acting)) != 0;
        if (deed) {
            rumoursSucceed(w.player(acting), target);
            ++deeds;
        }
        // The joined players' orders reach the host.
        ASSERT_TRUE(w.deliver());
        for (const auto& [a, target] : orders) {
            if (a >= firstPlayerArmySlot(2) && w.h().ArmyPosX[a] != 0) {
                EXPECT_EQ(w.h().ArmyTargetX[a], target.first) << "army " << a;
                EXPECT_EQ(w.h().ArmyTargetY[a], target.second) << "army " << a;
            }
        }
        // A building in every capital, once.
        if (y == 2) {
            for (TestGame* t : all) {
                const int capital = CapitalOf(t->st(), LocalNation(t->st()));
                // Room to build: the capital grown to six squares of meadow
                // (the same on every machine), and gold enough.
                for (TestGame* any : all) {
                    GameState& s = any->st();
                    s.RegionCitySize[capital] = 6;
                    for (int a = 1; a <= 12; ++a)
                        for (int b = 1; b <= 12; ++b)
                            s.CityGrid[capital][a][b] = a <= 6 && b <= 6 ? citysquare::kMeadow : 0;
                }
                GameState& s = t->st();
                s.NationGold[LocalNation(s)] = std::max(s.NationGold[LocalNation(s)], 500000);
                bool built = false;
                for (int c = 1; c <= 11 && !built; ++c)
                    for (int r = 1; r <= 11 && !built; ++r)
                        built = t->g().core().issue(cmd::BuildInCapital{.Region = static_cast<uint8_t>(capital),
                                                                        .Column = static_cast<uint8_t>(c),
                                                                        .Row = static_cast<uint8_t>(r), .Building = 11})
                                    .applied();
                EXPECT_TRUE(built) << "player " << int{s.LocalPlayer};
            }
            // Once the buildings have gone out, and the host has passed the
            // joined players' on, every player's new squares stand on every
            // machine.
            auto alike = [&] {
                for (TestGame* t : all) {
                    const GameState& s = t->st();
                    const int capital = CapitalOf(s, LocalNation(s));
                    for (TestGame* other : all)
                        for (int c = 1; c <= 6; ++c)
                            for (int r = 1; r <= 6; ++r)
                                if (s.CityGrid[capital][c][r] != citysquare::kMeadow &&
                                    other->st().CityGrid[capital][c][r] != s.CityGrid[capital][c][r])
                                    return false;
                }
                return true;
            };
            w.runUntil(alike, 5000);
            for (TestGame* t : all) {
                const GameState& s = t->st();
                const int capital = CapitalOf(s, LocalNation(s));
                for (TestGame* other : all) {
                    for (int c = 1; c <= 6; ++c)
                        for (int r = 1; r <= 6; ++r)
                            if (s.CityGrid[capital][c][r] != citysquare::kMeadow) {
                                EXPECT_EQ(other->st().CityGrid[capital][c][r], s.CityGrid[capital][c][r])
                                    << "capital " << capital << " of player " << int{s.LocalPlayer}
                                    << " on player " << int{other->st().LocalPlayer} << "'s machine, square " << c
                                    << "," << r;
                            }
                }
            }
        }
        ASSERT_TRUE(w.reach(w.h().Year + 1, w.h().Month)) << "the year went by";
        w.lan.settle();

        // The report of the acting player's rumours came up on the target's
        // machine alone (its window looks for reports every 25 seconds).
        // Other players' agents may be caught on their own in the meantime.
        if (deed) {
            auto rumours = [&](int p) {
                const std::vector<Seen>& seen = w.reports[p];
                return std::count_if(seen.begin() + static_cast<std::ptrdiff_t>(reportsBefore[p]), seen.end(),
                                     [&](const Seen& r) { return r.kind == agent_report::kUnrest && r.origin == acting; });
            };
            w.runUntil([&] { return rumours(target) > 0; }, 30000);
            for (int p = 1; p <= 6; ++p)
                EXPECT_EQ(rumours(p), p == target ? 1 : 0) << "player " << acting << "'s rumours on player " << p
                                                           << "'s machine";
        }

        // Every army on the host's map is the same army on every machine.
        // (The computer nations' forces, which every player's aims weigh,
        // are in the month's check.)
        for (int k = 1; k <= kJoined; ++k) {
            const GameState& j = w.joined(k).st();
            for (int a = 1; a <= kArmySlotCount; ++a) {
                if (w.h().ArmyPosX[a] == 0 || j.ArmyPosX[a] == 0) continue;
                EXPECT_EQ(j.ArmyOwner[a], w.h().ArmyOwner[a]) << "joined game " << k << ", army " << a;
                EXPECT_EQ(j.ArmyKind[a], w.h().ArmyKind[a]) << "joined game " << k << ", army " << a;
            }
        }
        // The joined players' armies reach the host.
        for (int k = 1; k <= kJoined; ++k) {
            const GameState& j = w.joined(k).st();
            const int a = firstArmy(j, j.LocalPlayer);
            if (a == 0) continue;
            ++armiesSeen[k];
            EXPECT_EQ(w.h().ArmyOwner[a], j.ArmyOwner[a]) << "army " << a;
            EXPECT_EQ(w.h().ArmyKind[a], j.ArmyKind[a]) << "army " << a;
        }
    }
    // Each differing field once, with the first game and month it differed.
    std::map<std::string, std::string> byField;
    for (const std::string& p : w.problems) {
        const std::string field = p.substr(p.find(": ") + 2);
        byField.emplace(field.substr(0, field.find(' ')), p);
    }
    std::string problems;
    for (const auto& [field, first] : byField) problems += first + "\n";
    // Every table is held alike at every month's end.
    EXPECT_TRUE(w.tables.empty()) << w.tables.size() << " month checks differed, first in " << w.tables.front()
                                  << "; the fields:\n" << problems;
    EXPECT_GE(enlisted, years / 2) << "persons enlisted";
    EXPECT_GE(deeds, years / 2) << "agents' deeds";
    int colonies = 0, talks = 0;
    for (const auto& [p, n] : w.colonies) colonies += n;
    for (const auto& [p, n] : w.talks) talks += n;
    std::printf("[ one world ] %d years: %d persons enlisted, %d agents' deeds, %d colonies founded, %d talks\n", years,
                enlisted, deeds, colonies, talks);
    for (int k = 1; k <= kJoined; ++k) {
        const GameState& j = w.joined(k).st();
        EXPECT_GE(j.DesyncMonthsChecked, 12 * years - 2) << "joined game " << k << " checked every month";
        EXPECT_GE(armiesSeen[k], 1) << "joined player " << int{j.LocalPlayer} << " raised an army";
        // The aims of a joined player weigh the computer nations' forces
        // and people, and every nation's regions, as the host does; a
        // player with a few hundred men has not the most powerful army.
        for (int n = 1; n <= kComputerNationCount; ++n) {
            EXPECT_EQ(j.NationFieldPower[n], w.h().NationFieldPower[n]) << "nation " << n;
            EXPECT_EQ(j.NationArmyMotivation[n], w.h().NationArmyMotivation[n]) << "nation " << n;
            EXPECT_EQ(j.NationSubjects[n], w.h().NationSubjects[n]) << "nation " << n;
        }
        for (int n = 1; n <= kNationCount; ++n) EXPECT_EQ(j.NationProvinces[n], w.h().NationProvinces[n]) << "nation " << n;
        EXPECT_NE(j.EndCode, 203) << "joined game " << k;
    }
}

}  // namespace one_world_test
