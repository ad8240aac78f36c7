// An honest network game refuses nothing. A host and five joined games in
// this process, each on ENet on 127.0.0.1 as players start one: the host's
// player hosts, the others join, the host starts the game and the world
// goes out; then every machine plays at the top speed with the decisions a
// player makes (a tax rate, an army raised in the own capital and marched,
// a castle on the map, a building, a person enlisted who dies in service at
// the yearly step), and at last the host's world takes the last player's
// last regions, which defeats it. The bounds the host sets on a joined
// player's reports are there for the dishonest: no machine refuses
// anything of another here, no machine's month differs from the host's,
// and the host holds each joined nation's army guidance as its own machine
// has it, from the first year on (the host fights the battles with it).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/command_list.h"
#include "core/outbox.h"
#include "multiplayer/desync_check.h"
#include "realm/map_building.h"
#include "state/game_state.h"
#include "state/local_player.h"
#include "state/persons.h"
#include "tests/support/enet_games.h"
#include "tests/support/sanitized.h"
#include "turn/realm/turn_commands.h"

namespace honest_network_test {
using namespace kalvor;
using kalvor::testing::CapitalOf;
using kalvor::testing::EnetLan;
using kalvor::testing::TestGame;

constexpr int kJoined = 5;

// The player's first army on the map; 0 when it has none.
int armyOnMap(const GameState& s) {
    const int p = s.LocalPlayer;
    for (int a = firstPlayerArmySlot(p); a <= lastPlayerArmySlot(p); ++a)
        if (s.ArmyPosX[a] != 0 && s.ArmySize[a] != 0 && s.ArmyOwner[a] == LocalNation(s)) return a;
    return 0;
}

// What one player has done so far, and where its castle stands.
struct Decisions {
    int taxes = 0, raised = 0, marched = 0, built = 0;
    int castleX = 0, castleY = 0;
};

// A castle ordered on the first bare tile of the player's land where one
// may stand; the realm's builders finish it at the next world turn (their
// progress alone passes what a job needs).
void orderCastle(TestGame& t, Decisions& d) {
    GameState& s = t.st();
    s.BuildingProgress[3] = 9;
    for (int x = 4; x <= kMapColumns && d.castleX == 0; ++x)
        for (int y = 4; y <= kMapRows && d.castleX == 0; ++y)
            if (s.SettlementLayer(x, y) == 0 && s.ObservationPostLayer(x, y) == 0 && BuildOptionAt(s, 1, x, y) &&
                t.g().core().issue(cmd::BuildOnMap{.Kind = 1, .X = static_cast<int16_t>(x), .Y = static_cast<uint8_t>(y)})) {
                d.castleX = x;
                d.castleY = y;
            }
}

// The decisions of a year on one machine, each as its window issues it:
// a tax rate; an army of 500 light infantry in the own capital, unless one
// trains there; in the first year a castle on the map; a building in the
// capital, the first that fits.
void decide(TestGame& t, int year, Decisions& d) {
    GameState& s = t.st();
    const int capital = CapitalOf(s, LocalNation(s));
    ASSERT_NE(capital, 0) << "player " << int{s.LocalPlayer} << " holds a capital";
    const auto rate = static_cast<uint8_t>(std::min(TaxCeiling(s), 5 + s.LocalPlayer + year % 3));
    if (t.g().core().issue(cmd::SetTaxRate{.Rate = rate})) ++d.taxes;
    if (t.g().core().issue(cmd::RecruitInCapital{.Region = static_cast<uint8_t>(capital), .Kind = 1, .Count = 500,
                                                 .Forced = 0}))
        ++d.raised;
    if (year == 1) orderCastle(t, d);
    if (d.built > 0) return;
    for (uint8_t kind = 1; kind <= 15 && d.built == 0; ++kind)
        for (uint8_t c = 1; c <= 12 && d.built == 0; ++c)
            for (uint8_t r = 1; r <= 12 && d.built == 0; ++r)
                if (t.g().core().issue(cmd::BuildInCapital{.Region = static_cast<uint8_t>(capital), .Column = c,
                                                           .Row = r, .Building = kind}))
                    ++d.built;
}

// The player's army on the map marches three squares east of where it
// stands and one south.
void march(TestGame& t, Decisions& d) {
    GameState& s = t.st();
    const int a = armyOnMap(s);
    if (a == 0) return;
    const auto x = static_cast<int16_t>(std::clamp(s.ArmyPosX[a] + 3, 1, kMapColumns));
    const auto y = static_cast<uint8_t>(std::clamp(s.ArmyPosY[a] + 1, 1, kMapRows));
    if (t.g().core().issue(cmd::OrderArmy{.TargetY = y, .ForcedMarch = 0, .TargetX = x, .Army = static_cast<int16_t>(a)}))
        ++d.marched;
}

// A person the player's offer window shows, enlisted as its "Solicitation"
// enlists him.
void enlist(TestGame& t, int person) {
    GameState& s = t.st();
    const int window = OfferWindowOf(person);
    s.PersonOffered[person] = 1;
    s.CandidateShown[window] = static_cast<uint8_t>(person);
    s.CandidateFee[window] = 40;
    ASSERT_TRUE(t.g().core().issue(cmd::EnlistPerson{.Window = static_cast<uint8_t>(window)}));
}

// Whether every machine but `own`'s holds the person in state `state`.
bool heardOfPerson(const EnetLan& lan, const TestGame& own, int person, uint8_t state) {
    for (const auto& g : lan.games)
        if (g.get() != &own && g->st().PersonState[person] != state) return false;
    return true;
}

// The host's world takes player p's regions, as its battles would: a
// computer nation holds them now, and the month's owners tell everyone.
void takeRegionsOf(GameState& h, int p, int nation) {
    for (int r = 1; r <= kRegionCount; ++r)
        if (h.RegionOwner[r] == playerNation(p)) h.RegionOwner[r] = static_cast<uint8_t>(nation);
    for (const int n : {playerNation(p), nation}) {
        int count = 0;
        for (int r = 1; r <= kRegionCount; ++r) count += h.RegionOwner[r] == n;
        h.NationProvinces[n] = static_cast<uint8_t>(count);
    }
}

uint32_t refusedOn(const GameState& s) {
    uint32_t n = 0;
    for (int p = 1; p <= kPlayerCount; ++p) n += s.RefusedMessages[p];
    return n;
}

TEST(HonestNetwork, AHostAndFiveJoinedGamesOverEnetRefuseNothingOfEachOther) {
    EnetLan lan;
    ASSERT_TRUE(lan.session(kJoined)) << "five games joined the host's session";
    TestGame& host = lan.host();
    const GameState& h = host.st();
    lan.startOnHost();
    ASSERT_EQ(h.GameStarted, 1) << "the host made the world";
    // The world goes out (some seven seconds of the host's clock) and every
    // joined game answers with its people.
    ASSERT_TRUE(lan.runUntil([&] { return lan.allRunning(); }, 60000)) << "every game runs the network game";
    for (int k = 1; k <= kJoined; ++k) {
        ASSERT_EQ(lan.games[static_cast<std::size_t>(k)]->st().LocalPlayer, k + 1);
        ASSERT_NE(h.NetPlayerId[k], 0) << "player " << k + 1 << " is still in the game";
    }
    // The host's player looks around for a month at the speed a game
    // begins with, then plays at the top speed.
    ASSERT_TRUE(lan.runUntil([&] { return h.Month >= 1; }, 10000));
    ASSERT_TRUE(host.g().core().issue(cmd::SetGameSpeed{.Speed = 3}));

    // Two years of the host's calendar (one under the sanitizers, which
    // still holds each joined player's first two yearly reports).
    const int years = kalvor::testing::kSanitized ? 1 : 2;
    std::map<int, Decisions> done;
    for (int y = 1; y <= years; ++y) {
        SCOPED_TRACE("year " + std::to_string(700 + h.Year));
        for (auto& g : lan.games) {
            decide(*g, y, done[g->st().LocalPlayer]);
            if (::testing::Test::HasFatalFailure()) return;
        }
        // Each player marches its army once it has come out (an army may
        // come out in a capital lost while it trained).
        std::map<int, bool> marched;
        auto marchWhenOut = [&] {
            for (auto& g : lan.games) {
                const int p = g->st().LocalPlayer;
                if (marched[p] || armyOnMap(g->st()) == 0) continue;
                march(*g, done[p]);
                marched[p] = true;
            }
        };
        const int until = (h.Year + 1) * 12 + h.Month;
        ASSERT_TRUE(lan.runUntil(
            [&] {
                marchWhenOut();
                return h.Year * 12 + h.Month >= until;
            },
            60000))
            << "the year went by";
    }
    // The reports of the last yearly steps reach the host.
    auto allSent = [&] {
        for (auto& g : lan.games)
            if (OutboxWaiting(g->st()) != 0) return false;
        return true;
    };
    ASSERT_TRUE(lan.runUntil(allSent, 10000));

    // Player 2 takes a silk merchant into service just before its yearly
    // step, whose draw has him die in it: every machine takes the
    // enlistment, then the death.
    constexpr int kMerchant = 51;
    TestGame& employer = *lan.games[1];
    ASSERT_TRUE(lan.runUntil([&] { return employer.st().TurnStep == 0; }, 30000));
    enlist(employer, kMerchant);
    if (::testing::Test::HasFatalFailure()) return;
    employer.st().PersonState[kMerchant] = person_state::kDied;  // as the step's draw will have it
    bool enlisted = false;
    ASSERT_TRUE(lan.runUntil(
        [&] {
            enlisted = enlisted || heardOfPerson(lan, employer, kMerchant, person_state::kOtherPlayer);
            return heardOfPerson(lan, employer, kMerchant, person_state::kGone);
        },
        10000))
        << "the death is taken on every machine";
    EXPECT_TRUE(enlisted) << "the enlistment was taken on every machine before";

    // The last player's regions fall to a computer nation, half a yearly
    // turn away from its own yearly step; at its world turn its game ends
    // in defeat and tells the host.
    TestGame& loser = *lan.games.back();
    ASSERT_TRUE(lan.runUntil([&] { return loser.st().TurnStep >= 10 && loser.st().TurnStep <= 30; }, 30000));
    int conqueror = 0;
    for (int n = 1; n <= kComputerNationCount && conqueror == 0; ++n)
        if (host.st().NationProvinces[n] > 0) conqueror = n;
    takeRegionsOf(host.st(), loser.st().LocalPlayer, conqueror);
    ASSERT_TRUE(lan.runUntil([&] { return loser.st().EndCode != 0; }, 60000)) << "the player is defeated";
    ASSERT_TRUE(lan.runUntil(allSent, 10000));

    for (int p = 1; p <= kJoined + 1; ++p) {
        const Decisions& d = done[p];
        EXPECT_EQ(d.taxes, years) << "player " << p;
        EXPECT_GE(d.raised, 1) << "player " << p;
        EXPECT_EQ(d.built, 1) << "player " << p;
        EXPECT_NE(d.castleX, 0) << "player " << p << " ordered a castle";
        // The castle is built (a war may have broken it since), unless its
        // tile is lost: then it waits for the tile.
        const GameState& own = lan.games[static_cast<std::size_t>(p - 1)]->st();
        if (own.OwnerLayer(d.castleX, d.castleY) == LocalNation(own)) {
            EXPECT_NE(own.FortificationLayer(d.castleX, d.castleY), fortification::kSiteOfCastle)
                << "player " << p << "'s castle was built";
        }
    }
    for (auto& g : lan.games) {
        const GameState& s = g->st();
        EXPECT_EQ(s.MultiplayerMode, 3) << "player " << int{s.LocalPlayer} << " is still in the game";
        EXPECT_EQ(s.DesyncMonthsDiffering, 0) << "player " << int{s.LocalPlayer} << "'s world, last in "
                                              << DifferingTableNames(s.DesyncTables);
        // Every castle, or its site, on every machine as on the host.
        for (const auto& [p, d] : done)
            EXPECT_EQ(s.FortificationLayer(d.castleX, d.castleY), h.FortificationLayer(d.castleX, d.castleY))
                << "player " << p << "'s castle on player " << int{s.LocalPlayer} << "'s machine";
        std::string bySender;
        for (int from = 1; from <= kPlayerCount; ++from) bySender += " " + std::to_string(s.RefusedMessages[from]);
        EXPECT_EQ(refusedOn(s), 0u) << "player " << int{s.LocalPlayer} << "'s machine refused, by sender:" << bySender;
    }
    // Each joined nation's army guidance as its own machine reported it.
    for (int k = 1; k <= kJoined; ++k) {
        const GameState& j = lan.games[static_cast<std::size_t>(k)]->st();
        const int n = LocalNation(j);
        EXPECT_EQ(h.NationArmyGuidance[n], j.NationArmyGuidance[n]) << "nation " << n;
    }
}

}  // namespace honest_network_test
