// One world on every machine: a host and five joined games on the
// in-memory network play ten years with decisions on every machine, and at
// every month's end each joined game holds the world the host held when it
// sent the month (the game's own check, and a field-by-field comparison
// that names what differs); every decision shows where it concerns; the
// computer nations' military totals, against which every player's aims
// are judged, are the host's on every machine.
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
#include "multiplayer/desync_check.h"
#include "state/local_player.h"
#include "state/net_role.h"
#include "tests/support/network_games.h"
#include "tests/support/sanitized.h"
#include "tests/support/shared_fields.h"
#include "turn/realm/turn_commands.h"
#include "turn/world/nation_forces.h"

namespace one_world_test {
using namespace kalvor;
using kalvor::testing::DifferingCheckedFields;
using kalvor::testing::CapitalOf;
using kalvor::testing::Lan;

using kalvor::testing::TestGame;

constexpr int kJoined = 5;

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
    std::vector<std::string> tables;  // the first differing table of each month that differed

    OneWorld() {
        lan.startOnHost(host);
        EXPECT_TRUE(lan.runUntil([&] { return lan.allRunning(); }, 60000));
        // The quickest speed: the host's months bring it to every machine.
        host.st().GameSpeed = 3;
    }
    TestGame& joined(int k) { return *lan.games[static_cast<std::size_t>(k)]; }
    GameState& h() { return host.st(); }

    // Every game's clock 10 ms on; the host's world is kept when it sends a
    // month, and a joined game that has just checked a month is compared.
    void tick() {
        const int before = h().Month + 12 * h().Year;
        lan.games[0]->loop().advance(10);
        if (h().Month + 12 * h().Year != before) {
            *sent = h();
            sentMonth = h().Month + 12 * h().Year;
        }
        for (int k = 1; k <= kJoined; ++k) {
            TestGame& j = joined(k);
            j.loop().advance(10);
            const uint16_t now = j.st().DesyncMonthsChecked;
            if (now == checked[k]) continue;
            checked[k] = now;
            // The game's own check found a difference: which fields. (The
            // host's world is kept after the whole tick in which it sent
            // the month, so a change later in that tick shows here too.)
            if (j.st().DesyncMonthsDiffering == differing[k]) continue;
            differing[k] = j.st().DesyncMonthsDiffering;
            tables.push_back(HashedTableName(j.st().DesyncFirstTable));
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

TEST(OneWorld, AHostAndFiveJoinedGamesHoldOneWorldYearAfterYear) {
    OneWorld w;
    const int years = kalvor::testing::kSanitized ? 3 : 10;
    std::vector<TestGame*> all = {&w.host};
    for (int k = 1; k <= kJoined; ++k) all.push_back(&w.joined(k));
    for (TestGame* t : all) t->st().OptionalAims[3] = 1;  // the most powerful army
    std::map<int, int> armiesSeen;  // by joined game: years its player had an army on the map

    for (int y = 1; y <= years; ++y) {
        SCOPED_TRACE("year " + std::to_string(700 + w.h().Year));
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
            ASSERT_NE(capital, 0) << "player " << player;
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
        // The joined players' armies and orders reach the host; the capitals'
        // buildings reach every machine.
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
    for (int k = 1; k <= kJoined; ++k) {
        const GameState& j = w.joined(k).st();
        EXPECT_GE(j.DesyncMonthsChecked, 12 * years - 2) << "joined game " << k << " checked every month";
        EXPECT_GE(armiesSeen[k], 1) << "joined player " << int{j.LocalPlayer} << " raised an army";
        // The aims of a joined player weigh the computer nations' forces as
        // the host does; a player with a few hundred men has not the most
        // powerful army.
        for (int n = 1; n <= kComputerNationCount; ++n) {
            EXPECT_EQ(j.NationFieldPower[n], w.h().NationFieldPower[n]) << "nation " << n;
            EXPECT_EQ(j.NationArmyMotivation[n], w.h().NationArmyMotivation[n]) << "nation " << n;
        }
        EXPECT_NE(j.EndCode, 203) << "joined game " << k;
    }
}

}  // namespace one_world_test
