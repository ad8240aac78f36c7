// What a joined player tells the host reaches every other machine: a host
// and three joined games on the in-memory network, standing still, and the
// first joined player builds in its capital, finishes an installation on
// the map, declares war on another player, is warned of a victory and
// wins. The host takes each and passes it on to the other joined players,
// never back to the sender; every machine then holds it as the sender
// does. The enemy's victory ends a game where the story window's "Close"
// ends it: a joined player's "Close" its own program alone, the host's
// every machine's with the end message.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/command_list.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "state/local_player.h"
#include "state/net_role.h"
#include "tests/support/network_games.h"
#include "tests/support/yearly_turns.h"
#include "turn/realm/construction_jobs.h"
#include "turn/realm/diplomacy_messages.h"
#include "turn/world/end_codes.h"
#include "turn/world/world_phases.h"
#include "world/nation_stories.h"

namespace passed_on_test {
using namespace kalvor;
using kalvor::testing::Lan;

using kalvor::testing::TestGame;

constexpr int kJoined = 3;
constexpr int kTeller = 2;  // the joined player whose news goes round
constexpr int kTellerNation = 48;

struct PassedOn {
    Lan lan;
    TestGame& host = lan.session(kJoined);

    PassedOn() {
        EXPECT_TRUE(lan.start(host));
        // Every game stands still: only the messages change the world. The
        // joined players have read their nation's story.
        for (auto& g : lan.games) {
            g->st().GameSpeed = 0;
            Tnationtext& story = *g->g().w.nationtext;
            if (story.visible()) g->desktop().clickControl(story.button("Button1"));
            EXPECT_FALSE(story.visible());
        }
        EXPECT_TRUE(allSent());
    }
    TestGame& player(int p) { return *lan.games[static_cast<std::size_t>(p - 1)]; }
    TestGame& teller() { return player(kTeller); }
    // Until every game's messages have gone out and come in: no game has
    // anything to send for a tenth of a second (what the host passes on
    // leaves after what it took has come).
    bool allSent() {
        int quiet = 0;
        const bool sent = lan.runUntil(
            [&] {
                bool empty = true;
                for (auto& g : lan.games)
                    if (g && OutboxWaiting(g->st()) != 0) empty = false;
                quiet = empty ? quiet + 1 : 0;
                return quiet >= 10;
            },
            5000);
        lan.settle();
        return sent;
    }
    // The first region of the teller's nation.
    int tellersRegion() {
        for (int r = 1; r <= kRegionCount; ++r)
            if (host.st().RegionOwner[r] == kTellerNation) return r;
        return 0;
    }
    // A tile of the teller's nation with no installation on any machine.
    std::pair<int, int> tellersBareTile() {
        for (int x = 1; x <= kMapColumns; ++x)
            for (int y = 1; y <= kMapRows; ++y) {
                bool bare = true;
                for (auto& g : lan.games) {
                    const GameState& s = g->st();
                    bare = bare && s.OwnerLayer(x, y) == kTellerNation && s.SettlementLayer(x, y) == 0 &&
                           s.FortificationLayer(x, y) == 0 && s.ObservationPostLayer(x, y) == 0 &&
                           s.AgrarianDepotLayer(x, y) == 0 && s.TerrainCodeLayer(x, y) < 200;
                }
                if (bare) return {x, y};
            }
        return {0, 0};
    }
};

// Each of the teller's deeds, and what every machine then holds of it: the
// host and the other joined players as the teller does; the teller's own
// game has its deed once, not again from the host.
struct Deed {
    const char* what;
    std::function<void(PassedOn&)> act;
    // Whether machine `at` holds the deed as the teller's machine does.
    std::function<bool(PassedOn&, const GameState& at, const GameState& teller)> holds;
};

TEST(PassedOn, AJoinedPlayersDeedsReachEveryMachine) {
    PassedOn t;
    // The teller's game judges its aims as in its third year.
    kalvor::testing::LetAimsBeJudged(t.host.st());
    const int capital = t.tellersRegion();
    ASSERT_NE(capital, 0);
    const std::pair<int, int> bareTile = t.tellersBareTile();
    const int tx = bareTile.first, ty = bareTile.second;  // named apart: the checks' lambdas take them
    ASSERT_NE(tx, 0);

    const Deed deeds[] = {
        {"a building in its capital",
         [&](PassedOn& t) {
             // Room to build, alike on every machine, and gold enough.
             for (auto& g : t.lan.games) {
                 GameState& s = g->st();
                 s.RegionCitySize[capital] = 6;
                 for (int a = 1; a <= 12; ++a)
                     for (int b = 1; b <= 12; ++b)
                         s.CityGrid[capital][a][b] = a <= 6 && b <= 6 ? citysquare::kMeadow : 0;
             }
             GameState& s = t.teller().st();
             s.NationGold[kTellerNation] = 500000;
             ASSERT_TRUE(t.teller().g().core().issue(
                 cmd::BuildInCapital{.Region = static_cast<uint8_t>(capital), .Column = 2, .Row = 2, .Building = 11}));
         },
         [&](PassedOn&, const GameState& at, const GameState& teller) {
             int site = 0;
             for (int a = 1; a <= 12; ++a)
                 for (int b = 1; b <= 12; ++b) {
                     if (at.CityGrid[capital][a][b] != teller.CityGrid[capital][a][b]) return false;
                     site += at.CityGrid[capital][a][b] >= citysquare::kSiteFirst &&
                             at.CityGrid[capital][a][b] <= citysquare::kSiteLast;
                 }
             return site > 0;
         }},
        {"a town finished on its land",
         [&](PassedOn& t) {
             GameState& s = t.teller().st();
             s.JobKind[1] = job::kTown;
             s.JobX[1] = static_cast<uint16_t>(tx);
             s.JobY[1] = static_cast<uint8_t>(ty);
             s.JobProgress[1] = 200;
             AdvanceMapJobs(t.teller().sim());
             ASSERT_EQ(s.SettlementLayer(tx, ty), 2);
         },
         [&](PassedOn&, const GameState& at, const GameState&) { return at.SettlementLayer(tx, ty) == 2; }},
        {"a war on the third player",
         [&](PassedOn& t) {
             // As the nations' answers leave a declaration: the player's
             // relations with every nation go to the host.
             GameState& s = t.teller().st();
             s.DiplomacyMatrix[kTellerNation][49] = s.DiplomacyMatrix[49][kTellerNation] = 12;
             s.DiplomacyMatrix[kTellerNation][7] = s.DiplomacyMatrix[7][kTellerNation] = 1;
             PostNetOwnRelations(s);
         },
         [&](PassedOn&, const GameState& at, const GameState&) {
             return at.DiplomacyMatrix[49][kTellerNation] == 12 && at.DiplomacyMatrix[kTellerNation][49] == 12 &&
                    at.DiplomacyMatrix[7][kTellerNation] == 1;
         }},
        {"the warning of a victory",
         [&](PassedOn& t) {
             // An army nearly the mightiest of all, as its world turn
             // judges it; no chosen aim to reach first.
             GameState& s = t.teller().st();
             for (int a = 1; a <= 8; ++a) s.OptionalAims[a] = 0;
             s.NationFieldPower[kTellerNation] = 480000;
             // The host holds the teller's military as its totals told it:
             // the warning, too, is borne out by the host's figures.
             t.host.st().NationFieldPower[kTellerNation] = 480000;
             AimsAndEndOfGame(t.teller().sim());
             ASSERT_EQ(s.EndCode, 0);
             ASSERT_TRUE(end_code::victory(s.WarningCode)) << int{s.WarningCode};
         },
         [&](PassedOn&, const GameState& at, const GameState& teller) {
             return at.EnemyWarningCode == teller.WarningCode && at.EnemyEndNation == kTeller && at.EnemyEndCode == 0;
         }},
        {"the victory",
         [&](PassedOn& t) {
             GameState& s = t.teller().st();
             s.NationFieldPower[kTellerNation] = 600000;
             // The host holds the teller's military as its totals told it.
             t.host.st().NationFieldPower[kTellerNation] = 600000;
             AimsAndEndOfGame(t.teller().sim());
             ASSERT_TRUE(end_code::victory(s.EndCode)) << int{s.EndCode};
         },
         [&](PassedOn&, const GameState& at, const GameState& teller) {
             return at.EnemyEndCode == teller.EndCode && at.EnemyEndNation == kTeller;
         }},
    };

    for (const Deed& d : deeds) {
        SCOPED_TRACE(d.what);
        const uint32_t refusedBefore = t.host.st().RefusedMessages[kTeller];
        d.act(t);
        ASSERT_TRUE(t.allSent());
        for (int p = 1; p <= kJoined + 1; ++p) {
            if (p == kTeller) continue;
            EXPECT_TRUE(d.holds(t, t.player(p).st(), t.teller().st())) << "on player " << p << "'s machine";
            EXPECT_EQ(t.player(p).st().RefusedMessages[1], 0u) << "player " << p << " took the host's word";
        }
        EXPECT_EQ(t.host.st().RefusedMessages[kTeller], refusedBefore) << "the host took the teller's word";
        EXPECT_EQ(t.teller().st().EnemyEndCode, 0) << "its own victory is not an enemy's";
    }

    // Player 3's world turn shows the enemy's victory and names the victor.
    TestGame& third = t.player(3);
    AimsAndEndOfGame(third.sim());
    Tnationtext& story = *third.g().w.nationtext;
    ASSERT_TRUE(story.visible());
    const bool crowned = third.st().EnemyEndCode <= 12;
    EXPECT_EQ(story.label("Label1").caption(), crowned ? story::kEnemyCrowned[0] : story::kEnemyAim[0]);
    EXPECT_EQ(story.label(crowned ? "Label7" : "Label5").caption(), third.st().NationName[kTellerNation].str());

    // Its "Close" ends its own program; the others play on.
    third.desktop().clickControl(story.button("Button1"));
    EXPECT_TRUE(third.loop().quitRequested());
    t.lan.games[2].reset();
    t.lan.runUntil([] { return false; }, 4000);
    for (int p : {1, 2, 4}) {
        EXPECT_FALSE(t.player(p).loop().quitRequested()) << "player " << p;
        EXPECT_EQ(t.player(p).st().MultiplayerMode, 3) << "player " << p;
    }

    // The host's "Close" ends the game on every machine left.
    AimsAndEndOfGame(t.host.sim());
    Tnationtext& hosts = *t.host.g().w.nationtext;
    ASSERT_TRUE(hosts.visible());
    t.host.desktop().clickControl(hosts.button("Button1"));
    EXPECT_FALSE(t.host.loop().quitRequested()) << "the others are told first";
    EXPECT_TRUE(t.lan.runUntil(
        [&] {
            for (int p : {1, 2, 4})
                if (!t.player(p).loop().quitRequested()) return false;
            return true;
        },
        6000));
}

}  // namespace passed_on_test
