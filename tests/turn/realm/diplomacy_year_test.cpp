// The local realm's diplomatic year: the drift of the orders' weight, the
// agents' alert wearing off, the assistance treaties' pull into peace and
// war, and the marriage ties bringing nations closer.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/sim.h"
#include "tests/support/draws.h"
#include "core/message_payloads.h"
#include "core/outbox.h"
#include "turn/realm/diplomacy_year.h"
#include "state/diplomacy.h"

namespace kalvor {
namespace diplomacy_year_test {

using testing::Draw;
using testing::DrawNot;
using testing::SeedForDraws;

constexpr int N = 47;  // player 1's nation

// Player 1 at peace (3) with everybody; nations at peace among themselves.
struct World {
    // Each World owns a fresh Sim, so no case sees another case's state; `s` is a reference into
    // that Sim and is valid only while `sim` lives.
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(1);
    GameState& s = sim->st();
    // Every pair of nations starts at kPeace and each nation at kSelf to itself, so any relation a
    // case does not set reads as peace.
    World() {
        s.LocalPlayer = 1;
        for (int a = 1; a <= kNationCount; ++a)
            for (int b = 1; b <= kNationCount; ++b) s.DiplomacyMatrix[a][b] = a == b ? relation::kSelf : relation::kPeace;
    }
    // Both directions are written, so the matrix stays symmetric; `v` is narrowed to uint8_t.
    void relate(int a, int b, int v) {
        s.DiplomacyMatrix[a][b] = s.DiplomacyMatrix[b][a] = static_cast<uint8_t>(v);
    }
};

TEST(DiplomaticYear, TheOrdersWeightDriftsWithTheDiplomatsInService) {
    struct Case {
        const char* what;
        bool person6, person7;
        std::initializer_list<Draw> draws;
        int16_t before, after;
    };
    // The listed draws follow the order YearlyDiplomacy takes them: a Random(5) for person 6 if
    // employed, one for person 7 if employed, then the Random(17). A diplomat not in service takes
    // no draw, so "Jannis alone" lists a single Random(5). Each 1 from Random(5) lowers the count
    // by one and a 1 from Random(17) raises it, so in "both and the yearly rise" 3 − 1 − 1 + 1 =
    // 2. The int16 bounds stay fixed rather than wrapping.
    const Case cases[] = {
        {"no diplomat: one year in 17 the orders weigh more", false, false, {{17, 1}}, 0, 1},
        {"no diplomat, no change", false, false, {DrawNot(17, 1)}, 0, 0},
        {"Anastasius lightens the weight one year in five", true, false, {{5, 1}, DrawNot(17, 1)}, 3, 2},
        {"Anastasius's draw of 0 does nothing", true, false, {{5, 0}, DrawNot(17, 1)}, 3, 3},
        {"Jannis alone", false, true, {{5, 1}, DrawNot(17, 1)}, 3, 2},
        {"both and the yearly rise", true, true, {{5, 1}, {5, 1}, {17, 1}}, 3, 2},
        {"the weight may fall below nothing", true, true, {{5, 1}, {5, 1}, DrawNot(17, 1)}, 0, -2},
        {"the top of the count holds", false, false, {{17, 1}}, INT16_MAX, INT16_MAX},
        {"the bottom of the count holds", true, true, {{5, 1}, {5, 1}, DrawNot(17, 1)}, INT16_MIN, INT16_MIN},
    };
    for (const Case& c : cases) {
        World w;
        w.s.PersonEmployed[6] = c.person6;
        w.s.PersonEmployed[7] = c.person7;
        w.s.DiplomatOrderCount = c.before;
        // SeedForDraws returns false when no seed gives the listed draws; ASSERT ends the test
        // there so the case cannot pass on unplanned draws.
        ASSERT_TRUE(SeedForDraws(*w.sim, c.draws)) << c.what;
        YearlyDiplomacy(*w.sim, N);
        EXPECT_EQ(w.s.DiplomatOrderCount, c.after) << c.what;
    }
}

TEST(DiplomaticYear, TheAgentsAlertWearsOffButNeverReachesNothing) {
    World w;
    // Each alert above 1 loses one; 0, 1 and 2 all end at 1, and UINT16_MAX loses one like any
    // other value.
    const uint16_t before[] = {0, 1, 2, 10, 20, UINT16_MAX};
    const uint16_t after[] = {1, 1, 1, 9, 19, UINT16_MAX - 1};
    // Sets nations 1, 11, 21, 31, 41 and 51; every other nation keeps the alert the fresh state
    // gives it.
    for (int k = 0; k < 6; ++k) w.s.NationAgentAlert[1 + k * 10] = before[k];
    YearlyDiplomacy(*w.sim, N);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(w.s.NationAgentAlert[1 + k * 10], after[k]) << before[k];
    // Nation 52 was never set here, yet it ends at 1 like the nation set to 0.
    EXPECT_EQ(w.s.NationAgentAlert[52], 1) << "every nation, the players' too";
}

TEST(DiplomaticYear, AnAssistanceTreatyPullsAlliesIntoPeaceAndEnemiesIntoWar) {
    // Nation 3 holds an assistance treaty with player 1; j = 9 stands to 3
    // as `toPartner` and to the player as `toPlayer`.
    struct Case {
        const char* what;
        int toPartner, toPlayer;
        bool jHasNonAggression;
        int afterToPlayer;
        uint8_t peace, war;
    };
    // From these cases, a partner's ally at 0 or 1 that stands at 5 or 12 to the player is moved
    // to 4 with PeacePending. A partner's enemy at 5, 6 or 12 that stands at 0 or 3 to the player
    // is moved to 5 with WarPending. A 13 on either side, a friend at 2, a player relation of 9,
    // or the nation's own non-aggression treaty leaves the nation as it is.
    const Case cases[] = {
        {"closest ally of the partner at war with the player makes peace", 0, 5, false, 4, 1, 0},
        {"an ally at 12 too", 1, 12, false, 4, 1, 0},
        {"an ally that is the player's arch-enemy is left alone", 1, 13, false, 13, 0, 0},
        {"an ally at peace stays at peace", 1, 3, false, 3, 0, 0},
        {"a friend (2) of the partner is no close ally", 2, 8, false, 8, 0, 0},
        {"the partner's enemy turns on the player", 5, 3, false, 5, 0, 1},
        {"an enemy at 12 too", 12, 0, false, 5, 0, 1},
        {"the partner's arch-enemy (13) counts as no enemy", 13, 3, false, 3, 0, 0},
        {"an enemy with its own treaty is not pushed", 6, 3, true, 3, 0, 0},
        {"an enemy already hostile to the player stays as it is", 6, 9, false, 9, 0, 0},
    };
    for (const Case& c : cases) {
        World w;
        // Nation 3 holds the treaty with player 1; the index is the player number, not the
        // player's nation N.
        w.s.TreatyAssistance[3][1] = 1;
        w.relate(3, 9, c.toPartner);
        w.relate(9, N, c.toPlayer);
        w.s.TreatyNonAggression[9][1] = c.jHasNonAggression;
        YearlyDiplomacy(*w.sim, N);
        // Both directions are checked, so the push or pull must be written into both sides of the
        // matrix.
        EXPECT_EQ(w.s.DiplomacyMatrix[9][N], c.afterToPlayer) << c.what;
        EXPECT_EQ(w.s.DiplomacyMatrix[N][9], c.afterToPlayer) << c.what;
        EXPECT_EQ(w.s.PeacePending[9], c.peace) << c.what;
        EXPECT_EQ(w.s.WarPending[9], c.war) << c.what;
    }
    // Without the treaty nothing moves.
    World w;
    // This is the setup of "the partner's enemy turns on the player", but with no TreatyAssistance
    // entry.
    w.relate(3, 9, 5);
    YearlyDiplomacy(*w.sim, N);
    EXPECT_EQ(w.s.DiplomacyMatrix[9][N], relation::kPeace);
    EXPECT_EQ(w.s.WarPending[9], 0);
}

TEST(DiplomaticYear, ALaterTreatyPartnerSeesWhatAnEarlierOneChanged) {
    // Partner 3 is at war with 9, which turns on the player; partner 8, a
    // close ally of 9 and later in the loop, then brings 9 to peace.
    World w;
    // The partners are taken in rising order, so 3 acts on nation 9 before 8 does.
    w.s.TreatyAssistance[3][1] = w.s.TreatyAssistance[8][1] = 1;
    w.relate(3, 9, 6);
    w.relate(8, 9, 0);
    YearlyDiplomacy(*w.sim, N);
    // Nation 3's push sets 9 against the player and raises WarPending. Nation 8, a closest ally of
    // 9, then sees that new relation and pulls it back as in the first treaty case, raising
    // PeacePending. Both flags therefore end at 1.
    EXPECT_EQ(w.s.DiplomacyMatrix[9][N], relation::kCritical);
    EXPECT_EQ(w.s.WarPending[9], 1);
    EXPECT_EQ(w.s.PeacePending[9], 1);
}

TEST(DiplomaticYear, MarriageTiesBringTheHousesCloser) {
    struct Case {
        const char* what;
        int ties, relation, playerSide;
        std::initializer_list<Draw> draws;
        int after, playerAfter, tiesAfter;
    };
    // The range of the first draw is 20 − ties, at least 1, and 0 is the hit: ties of 19 and 25
    // both draw over 1 and always hit. A 1 from the following Random(5) takes one from the ties,
    // e.g. 25 → 24 or 1 → 0. On a hit the nation's side falls by one unless it is already 0 or 1.
    // The player's side falls by one but not below 0.
    const Case cases[] = {
        {"ties of 19 improve every year", 19, 3, 3, {{1, 0}, DrawNot(5, 1)}, 2, 2, 19},
        {"ties of 25 too, and fade a step", 25, 3, 3, {{1, 0}, {5, 1}}, 2, 2, 24},
        {"ties of 1: once in 19 years", 1, 3, 3, {{19, 0}, DrawNot(5, 1)}, 2, 2, 1},
        {"ties of 1 in another year", 1, 3, 3, {{19, 1}, {5, 1}}, 3, 3, 0},
        {"ties of 5: once in 15 years", 5, 6, 6, {{15, 0}, DrawNot(5, 1)}, 5, 5, 5},
        {"ties of 5, another draw", 5, 6, 6, {{15, 3}, DrawNot(5, 1)}, 6, 6, 5},
        {"an ally is brought no closer", 10, 1, 1, {{10, 0}, DrawNot(5, 1)}, 1, 1, 10},
        {"nor a closest ally", 10, 0, 0, {{10, 0}, DrawNot(5, 1)}, 0, 0, 10},
        {"the player's side stops at closest ally", 10, 4, 0, {{10, 0}, DrawNot(5, 1)}, 3, 0, 10},
    };
    for (const Case& c : cases) {
        World w;
        w.s.MarriageTies[12][1] = static_cast<uint8_t>(c.ties);
        w.s.DiplomacyMatrix[12][N] = static_cast<uint8_t>(c.relation);
        w.s.DiplomacyMatrix[N][12] = static_cast<uint8_t>(c.playerSide);
        ASSERT_TRUE(SeedForDraws(*w.sim, c.draws)) << c.what;
        YearlyMarriageTies(*w.sim, N);
        EXPECT_EQ(w.s.DiplomacyMatrix[12][N], c.after) << c.what;
        EXPECT_EQ(w.s.DiplomacyMatrix[N][12], c.playerAfter) << c.what;
        EXPECT_EQ(w.s.MarriageTies[12][1], c.tiesAfter) << c.what;
    }
    // No ties, no draws.
    World w;
    // The generator state is copied so NoDrawSince can show that a nation without ties takes no
    // draw.
    const RandomWords before = w.s.RandomGeneratorState;
    YearlyMarriageTies(*w.sim, N);
    EXPECT_TRUE(testing::NoDrawSince(*w.sim, before));
}

// Over many years, ties of t bring a nation closer once in 20 - t years,
// and fade a step once in five.
TEST(DiplomaticYear, MarriageTiesBringANationCloserByTheirOdds) {
    struct Case {
        int ties, years;
    };
    const Case cases[] = {{1, 4400}, {10, 1000}, {17, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ties);
        World w;
        int64_t closer = 0, faded = 0, draws = 0;
        // Ties and relation are set again every year, because the call changes both, and each year
        // must start from the same odds.
        for (int year = 0; year < c.years; ++year) {
            for (int n = 1; n <= kComputerNationCount; ++n) {
                w.s.MarriageTies[n][1] = static_cast<uint8_t>(c.ties);
                w.s.DiplomacyMatrix[n][N] = w.s.DiplomacyMatrix[N][n] = 6;
            }
            YearlyMarriageTies(*w.sim, N);
            for (int n = 1; n <= kComputerNationCount; ++n) {
                // A relation of 5 means that nation was brought one step closer from 6 this year;
                // a tie one below the start means it faded.
                closer += w.s.DiplomacyMatrix[n][N] == 5;
                faded += w.s.MarriageTies[n][1] == c.ties - 1;
                ++draws;
            }
        }
        EXPECT_TRUE(testing::ShareIsOneIn(closer, draws, 20 - c.ties));
        EXPECT_TRUE(testing::ShareIsOneIn(faded, draws, 5));
    }
}

TEST(DiplomaticYear, ACloserRelationIsPostedToThePlayersOfANetworkGame) {
    struct Case {
        int player;
        uint16_t type;
    };
    // Host and joined player post the player's column, behind a message
    // already waiting.
    const Case cases[] = {{1, 732}, {2, 750}};
    // Player 1 plays the host and player 2 a joined player. Each first queues a message, so the
    // relation post must come second.
    for (const Case& c : cases) {
        World w;
        w.s.LocalPlayer = static_cast<uint8_t>(c.player);
        w.s.MultiplayerMode = 3;
        if (c.player == 1) w.s.HostFlag = 1;
        else w.s.ClientFlag = 1;
        // A player's own nation is numbered after the computer nations; MarriageTies is indexed by
        // player number, not by that nation.
        const int own = kComputerNationCount + c.player;
        ASSERT_TRUE(PostMessage(w.s, c.player == 1 ? 740 : 760, msg::NationEvent{.Kind = 14, .Arg = 1}));
        w.s.MarriageTies[12][c.player] = 20;
        w.s.DiplomacyMatrix[12][own] = w.s.DiplomacyMatrix[own][12] = 3;
        YearlyMarriageTies(*w.sim, own);
        EXPECT_EQ(w.s.DiplomacyMatrix[12][own], 2);
        ASSERT_EQ(OutboxWaiting(w.s), 2) << c.player;
        // Entry 1 is the second message, the one this year posted after the queued one.
        const OutgoingMessage posted = OutboxEntry(w.s, 1);
        EXPECT_EQ(posted.type, c.type);
        msg::Relations m;
        ASSERT_TRUE(DecodePayload(posted.payload, m).allGood());
        EXPECT_EQ(m.Nation, own);
        // The payload carries the relation as it stands after this year's step closer, 3 → 2, not
        // the old value.
        EXPECT_EQ(m.Relation[12], 2);
    }
    // Single player posts nothing.
    World w;
    // With LocalPlayer 1 and no network flags set, the outbox stays empty even though the relation
    // improves.
    w.s.MarriageTies[12][1] = 20;
    YearlyMarriageTies(*w.sim, N);
    EXPECT_EQ(OutboxWaiting(w.s), 0);
}

TEST(DiplomaticYear, OnlyAPlayersNationHasADiplomaticYear) {
    // None of these is the local player's nation 47, so no draw is taken, the alert stays 0, and
    // the treaty push leaves 9 at peace.
    for (int nation : {0, 1, 46, 53}) {
        World w;
        w.s.TreatyAssistance[3][1] = 1;
        w.relate(3, 9, 5);
        w.s.MarriageTies[12][1] = 20;
        const RandomWords before = w.s.RandomGeneratorState;
        YearlyDiplomacy(*w.sim, nation);
        YearlyMarriageTies(*w.sim, nation);
        EXPECT_TRUE(testing::NoDrawSince(*w.sim, before)) << nation;
        EXPECT_EQ(w.s.NationAgentAlert[5], 0) << nation;
        EXPECT_EQ(w.s.DiplomacyMatrix[9][N], relation::kPeace) << nation;
    }
}

}  // namespace diplomacy_year_test
}  // namespace kalvor
