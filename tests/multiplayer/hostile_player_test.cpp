// A joined player who lies, in a network game in one process: its program
// sends raw blocks through the session, as a hostile program would, that
// name another player's nation, armies, regions, tiles or persons, carry
// end codes, event kinds, regions and goods the game does not have, or are
// the host's own messages. None of them changes the host's game (its state
// is compared whole, the host's own timers held), none ends it, and each is
// counted for its sender. The same messages told honestly are taken. A
// joined player's victory ends the game only where the host's own figures
// bear it out; its totals stop at what its realm can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/command_list.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/report_ledger.h"
#include "core/sim.h"
#include "multiplayer/ui/game_timers.h"
#include "realm/diplomatic_answers.h"
#include "state/net_role.h"
#include "state/persons.h"
#include "state/state_schema.h"
#include "events/own_agents.h"
#include "turn/realm/yearly_uploads.h"
#include "turn/world/nation_forces.h"
#include "tests/support/network_games.h"
#include "tests/support/troop_values.h"
#include "tests/support/yearly_turns.h"
#include "world/nation_stories.h"

using namespace kalvor;
using kalvor::testing::Lan;
using kalvor::testing::menu;
using kalvor::testing::LetAimsBeJudged;
using kalvor::testing::PassYearlyTurns;
using kalvor::testing::TestGame;

namespace {

constexpr int kLiar = 2;                   // the hostile joined player
constexpr int kLiarNation = 48;            // its nation
constexpr int kOtherNation = 49;           // the other joined player's
constexpr int kHostNation = 47;

// A host and two joined games, running; the first joined game lies.
struct Session {
    Lan lan;
    TestGame& host = lan.session(2);
    // Without `firstTurn` the test goes on as soon as every game runs, before
    // the first yearly turn.
    explicit Session(bool firstTurn = true) {
        EXPECT_TRUE(lan.start(host, firstTurn));
        if (!firstTurn) return;
        // What the start posted has gone out and come in.
        EXPECT_TRUE(lan.runUntil(
            [&] {
                for (auto& t : lan.games)
                    if (OutboxWaiting(t->st()) != 0) return false;
                return true;
            },
            5000));
        lan.settle();
    }
    TestGame& liar() { return *lan.games[1]; }
    GameState& h() { return host.st(); }
    uint64_t now() { return host.sim().clock().now(); }
    uint32_t refused() { return h().RefusedMessages[kLiar]; }

    // A message's two blocks from the liar to the host, straight through
    // the session; the host takes them.
    void send(uint16_t type, const Payload& payload, int32_t kind = block::kJoinedData) {
        Terstwahl& m = menu(liar());
        const Block head = HeaderBlock(type);
        const Block data = DataBlock(kind, payload);
        m.Dplay.SendGameMessage(liar().st().NetHostId, head.data());
        m.Dplay.SendGameMessage(liar().st().NetHostId, data.data());
        for (int i = 0; i < 3; ++i) host.loop().advance(10);
    }
    template <typename P>
    void send(uint16_t type, const P& record) {
        send(type, EncodePayload(record));
    }
    // A message's blocks straight from the liar, taken when the clocks run.
    template <typename P>
    void post(uint16_t type, const P& record) {
        Terstwahl& m = menu(liar());
        const Block head = HeaderBlock(type);
        const Block data = DataBlock(block::kJoinedData, EncodePayload(record));
        m.Dplay.SendGameMessage(liar().st().NetHostId, head.data());
        m.Dplay.SendGameMessage(liar().st().NetHostId, data.data());
    }

    int regionOf(int nation) {
        for (int r = 1; r <= kRegionCount; ++r)
            if (h().RegionOwner[r] == nation) return r;
        return 0;
    }

    // No machine's game ended, and the honest player is blamed for nothing.
    void expectNoGameEnded() {
        for (auto& g : lan.games) {
            const GameState& s = g->st();
            EXPECT_EQ(s.MultiplayerMode, 3);
            EXPECT_EQ(s.EnemyEndCode, 0);
            EXPECT_FALSE(g->loop().quitRequested());
        }
        EXPECT_EQ(h().RefusedMessages[3], 0u) << "the honest player is not blamed";
    }
};

// A session whose host's game stands still: only the messages can change
// it. Its reckoning of the joined clocks stands in their first yearly
// turn; a test moves it on by whole turns.
struct HeldHost : Session {
    HeldHost() {
        PauseGameTimers(host.g());
        kalvor::testing::HoldJoinedClocks(h(), now());
    }
};

struct Forged {
    const char* what;
    uint16_t type;
    Payload payload;
    int32_t kind = block::kJoinedData;
};
template <typename P>
Forged forged(const char* what, uint16_t type, const P& record) {
    return Forged{what, type, EncodePayload(record)};
}

// The host's figures of a nation's realm bear out a crowning for its
// military: field, siege and naval power above 500,000, no defeat in
// sight (regions, people, prosperity, mood and motivation enough).
void bearMilitaryVictory(GameState& h, int nation) {
    h.NationFieldPower[nation] = 400000;
    h.NationSiegePower[nation] = 100001;
    h.NationArmyMotivation[nation] = 10000;
    for (int r = 1; r <= kRegionCount; ++r) {
        if (h.RegionOwner[r] != nation) continue;
        h.RegionInhabitants[r] = 200000;
        h.RegionProsperity[r] = 10000;
        h.RegionMood[r] = 10000;
    }
}

// Each forged message leaves the host's game as it was, answers nothing,
// ends nothing, and is counted once.
void expectRefused(HeldHost& t, std::span<const Forged> cases) {
    for (const Forged& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t before = GameStateHash(t.h());
        const uint32_t refused = t.refused();
        const int waiting = OutboxWaiting(t.h());
        t.send(c.type, c.payload, c.kind);
        EXPECT_EQ(GameStateHash(t.h()), before) << "the host's game changed";
        EXPECT_EQ(t.refused(), refused + 1) << "refused and counted once";
        EXPECT_EQ(OutboxWaiting(t.h()), waiting) << "nothing answered or passed on";
    }
    EXPECT_EQ(t.h().EnemyEndCode, 0);
    EXPECT_EQ(t.h().EnemyWarningCode, 0);
    EXPECT_EQ(t.h().MultiplayerMode, 3);
    EXPECT_FALSE(t.host.loop().quitRequested());
    EXPECT_EQ(t.h().RefusedMessages[3], 0u) << "the honest player is not blamed";
}

// ---- One test per kind of message ------------------------------------------

TEST(HostilePlayer, EndNewsOfCodesTheGameHasNotOrOfAnotherPlayer) {
    HeldHost t;
    using msg::EndNews;
    const Forged cases[] = {
        forged("an end code the game has not", msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 255, .Player = 2}),
        forged("a warning code the game has not", msgid::JoinedEndNews, EndNews{.WarningCode = 255, .EndCode = 0, .Player = 2}),
        forged("between the codes", msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 13, .Player = 2}),
        forged("past the aims", msgid::JoinedEndNews, EndNews{.WarningCode = 209, .EndCode = 0, .Player = 2}),
        forged("another player's defeat", msgid::JoinedEndNews, EndNews{.WarningCode = 102, .EndCode = 101, .Player = 3}),
        forged("another player's victory", msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 5, .Player = 3}),
        forged("the host's victory", msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 5, .Player = 1}),
        forged("no player", msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 5, .Player = 7}),
        forged("the host's own end message", msgid::HostEndNews, EndNews{.WarningCode = 0, .EndCode = 5, .Player = 1}),
        forged("the host's end of the game", msgid::GameEnds, msg::Empty{}),
        // Real victories naming the sender, which the host's own figures of
        // its realm do not bear out, or which rest on what only the
        // sender's machine holds.
        forged("a military the host does not see", msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 8, .Player = 2}),
        forged("the most powerful military", msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 203, .Player = 2}),
        forged("half the world's regions", msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 12, .Player = 2}),
        forged("a balance of losses", msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 205, .Player = 2}),
        forged("the four inventions", msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 11, .Player = 2}),
        // Warnings alike, at the warnings' own thresholds.
        forged("a warning of a military the host does not see", msgid::JoinedEndNews,
               EndNews{.WarningCode = 8, .EndCode = 0, .Player = 2}),
        forged("a warning of guidance the host does not see", msgid::JoinedEndNews,
               EndNews{.WarningCode = 9, .EndCode = 0, .Player = 2}),
        forged("a warning of the strongest military", msgid::JoinedEndNews,
               EndNews{.WarningCode = 203, .EndCode = 0, .Player = 2}),
        forged("a warning of its realm's mood", msgid::JoinedEndNews, EndNews{.WarningCode = 3, .EndCode = 0, .Player = 2}),
    };
    expectRefused(t, cases);
    const uint32_t refused = t.refused();

    // Its own defeats and their warnings, as its game tells them with the
    // first warning it shows (a warning of the crown that came with a
    // defeat is moot): taken, and nothing changes or is passed on.
    const EndNews defeats[] = {
        {.WarningCode = 102, .EndCode = 0, .Player = 2},   {.WarningCode = 102, .EndCode = 101, .Player = 2},
        {.WarningCode = 101, .EndCode = 101, .Player = 2}, {.WarningCode = 0, .EndCode = 107, .Player = 2},
        {.WarningCode = 12, .EndCode = 102, .Player = 2},  {.WarningCode = 9, .EndCode = 109, .Player = 2},
    };
    for (const EndNews& d : defeats) {
        SCOPED_TRACE(std::to_string(d.WarningCode) + ", " + std::to_string(d.EndCode));
        const uint64_t before = GameStateHash(t.h());
        const int waiting = OutboxWaiting(t.h());
        t.send(msgid::JoinedEndNews, d);
        EXPECT_EQ(t.refused(), refused) << "taken";
        EXPECT_EQ(GameStateHash(t.h()), before);
        EXPECT_EQ(OutboxWaiting(t.h()), waiting);
    }

    // A victory the host's figures bear out, and its warning, before the
    // sender's game can have judged its aims: no world turn's year's end
    // has yet reached it in its third year.
    bearMilitaryVictory(t.h(), kLiarNation);
    const Forged early[] = {
        forged("a warning before the aims are judged", msgid::JoinedEndNews,
               EndNews{.WarningCode = 8, .EndCode = 0, .Player = 2}),
        forged("a victory before the aims are judged", msgid::JoinedEndNews,
               EndNews{.WarningCode = 0, .EndCode = 8, .Player = 2}),
    };
    expectRefused(t, early);

    // Told honestly: the warning of a victory, then the victory itself,
    // which the host's figures of the sender's realm bear out; later news
    // neither takes the end back nor names another victor.
    LetAimsBeJudged(t.h());
    t.send(msgid::JoinedEndNews, EndNews{.WarningCode = 8, .EndCode = 0, .Player = 2});
    EXPECT_EQ(t.h().EnemyWarningCode, 8);
    EXPECT_EQ(t.h().EnemyEndNation, 2);
    EXPECT_EQ(t.h().EnemyEndCode, 0);
    t.send(msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 8, .Player = 2});
    EXPECT_EQ(t.h().EnemyEndCode, 8);
    t.send(msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 0, .Player = 2});
    EXPECT_EQ(t.h().EnemyEndCode, 8);
    EXPECT_EQ(t.h().EnemyEndNation, 2);
    EXPECT_EQ(t.refused(), refused + 2);
}

// The host's own warning of a defeat is not news the others have a text
// for: their warning window would show nothing.
TEST(HostilePlayer, AHostsDefeatWarningLeavesTheJoinedGamesAsTheyWere) {
    Session t;
    GameState& j = t.liar().st();
    PostMessage(t.h(), msgid::HostEndNews, msg::EndNews{.WarningCode = 102, .EndCode = 0, .Player = 1});
    ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(t.h()) == 0; }, 2000));
    t.lan.settle();
    EXPECT_EQ(j.EnemyWarningCode, 0);
    EXPECT_EQ(j.EnemyEndCode, 0);
    EXPECT_EQ(j.RefusedMessages[1], 0u) << "a code the game has";
    PostMessage(t.h(), msgid::HostEndNews, msg::EndNews{.WarningCode = 12, .EndCode = 0, .Player = 1});
    ASSERT_TRUE(t.lan.runUntil([&] { return j.EnemyWarningCode == 12; }, 2000)) << "a victory's warning is told";
    EXPECT_EQ(j.EnemyEndNation, 1);
}

TEST(HostilePlayer, RealmEventsOfKindsOnlyTheHostDecidesOrNoneAtAll) {
    HeldHost t;
    using msg::NationEvent;
    const Forged cases[] = {
        forged("a regional event outside the regions", msgid::RealmEvent, NationEvent{.Kind = 1, .Arg = 101}),
        forged("a regional event, the host's to roll", msgid::RealmEvent, NationEvent{.Kind = 5, .Arg = 7}),
        forged("the last regional event", msgid::RealmEvent, NationEvent{.Kind = 11, .Arg = 1}),
        forged("no kind", msgid::RealmEvent, NationEvent{.Kind = 0, .Arg = 1}),
        forged("past the last kind", msgid::RealmEvent, NationEvent{.Kind = 28, .Arg = 1}),
        forged("a kind of no event", msgid::RealmEvent, NationEvent{.Kind = 255, .Arg = 255}),
        forged("a price fall of no good", msgid::RealmEvent, NationEvent{.Kind = 12, .Arg = 0}),
        forged("a price rise past the goods", msgid::RealmEvent, NationEvent{.Kind = 13, .Arg = 19}),
        forged("the host's own regional event", msgid::RandomEvent, NationEvent{.Kind = 1, .Arg = 5}),
    };
    expectRefused(t, cases);
    EXPECT_FALSE(t.host.sim().shown(WindowId::aleatevent)) << "no random-event window";

    // The joined player's own realm events are its own: the host's realm
    // takes none of them (no inheritance, no plague, no climate of its own).
    const Forged honest[] = {
        forged("a price fall", msgid::RealmEvent, NationEvent{.Kind = 12, .Arg = 1}),
        forged("a price rise", msgid::RealmEvent, NationEvent{.Kind = 13, .Arg = 18}),
        forged("a worse climate", msgid::RealmEvent, NationEvent{.Kind = 14, .Arg = 1}),
        forged("an inheritance", msgid::RealmEvent, NationEvent{.Kind = 24, .Arg = 1}),
        forged("a prediction", msgid::RealmEvent, NationEvent{.Kind = 27, .Arg = 1}),
    };
    for (const Forged& c : honest) {
        SCOPED_TRACE(c.what);
        const uint64_t before = GameStateHash(t.h());
        const uint32_t refused = t.refused();
        t.send(c.type, c.payload);
        EXPECT_EQ(t.refused(), refused) << "taken";
        EXPECT_EQ(GameStateHash(t.h()), before) << "the host's realm is not the sender's";
    }
}

TEST(HostilePlayer, RegionFiguresOfRegionsNotItsOwn) {
    HeldHost t;
    const int own = t.regionOf(kLiarNation), other = t.regionOf(kOtherNation), hosts = t.regionOf(kHostNation);
    const int computers = t.regionOf(3) != 0 ? t.regionOf(3) : t.regionOf(1);
    ASSERT_NE(own * other * hosts * computers, 0);
    auto upload = [](int r) {
        return msg::RegionUpload{.Inhabitants = 9999999, .Moslems = 1, .Christians = 2, .Pagans = 3,
                                 .Volunteers = 99999, .Prosperity = 30000, .Mood = 30000,
                                 .Region = static_cast<uint8_t>(r)};
    };
    const Forged cases[] = {
        forged("the other player's region", msgid::RegionUpload, upload(other)),
        forged("the host's region", msgid::RegionUpload, upload(hosts)),
        forged("a computer nation's region", msgid::RegionUpload, upload(computers)),
        forged("no region", msgid::RegionUpload, upload(0)),
        forged("past the regions", msgid::RegionUpload, upload(101)),
    };
    expectRefused(t, cases);
    const uint32_t refused = t.refused();
    // Its own region, with people the region can hold, a hundred
    // volunteers fewer than the host gave it, and a year's prosperity and
    // mood.
    msg::RegionUpload honest = upload(own);
    const int32_t grown = t.h().RegionInhabitants[own] + t.h().RegionInhabitants[own] / 10;
    const int32_t volunteers = t.h().RegionVolunteers[own] - 100;
    const auto prosperity = static_cast<int16_t>(t.h().RegionProsperity[own] + 1000);
    const auto mood = static_cast<int16_t>(t.h().RegionMood[own] + 1000);
    honest.Inhabitants = grown;
    honest.Volunteers = volunteers;
    honest.Prosperity = prosperity;
    honest.Mood = mood;
    t.send(msgid::RegionUpload, honest);
    EXPECT_EQ(t.h().RegionInhabitants[own], grown);
    EXPECT_EQ(t.h().RegionVolunteers[own], volunteers);
    EXPECT_EQ(t.h().RegionProsperity[own], prosperity);
    EXPECT_EQ(t.h().RegionMood[own], mood);
    EXPECT_EQ(t.refused(), refused);

    // The region falls to a computer nation. News of it laid out before
    // the month's chain told the liar's machine of the loss is set aside:
    // nothing changes, nothing is counted. Two months on, it would have
    // heard: the same news is refused.
    GameState& h = t.h();
    h.Year = 3;
    h.RegionOwner[own] = static_cast<uint8_t>(computers == t.regionOf(3) ? 3 : 1);
    h.RegionHeldMonth[kLiar][own] = static_cast<uint16_t>(ReportMonth(h) - 2);
    const msg::RegionPopulation population{.Inhabitants = grown, .Region = static_cast<uint8_t>(own)};
    const msg::ArmyOperation operation{.Inhabitants = grown, .Region = static_cast<uint8_t>(own), .Size = 0,
                                       .Army = static_cast<int16_t>(firstPlayerArmySlot(kLiar))};
    const uint64_t before = GameStateHash(h);
    t.send(msgid::RegionUpload, honest);
    t.send(msgid::JoinedRegionPopulation, population);
    t.send(msgid::JoinedArmyOperation, operation);
    EXPECT_EQ(GameStateHash(h), before);
    EXPECT_EQ(t.refused(), refused) << "set aside";
    h.RegionHeldMonth[kLiar][own] = static_cast<uint16_t>(ReportMonth(h) - 3);
    const Forged late[] = {
        forged("a region lost three months ago", msgid::RegionUpload, honest),
        forged("its people", msgid::JoinedRegionPopulation, population),
        forged("an army operation there", msgid::JoinedArmyOperation, operation),
    };
    expectRefused(t, late);
}

// The nation's own figures as a year can change them: a thousand more
// guidance and motivation are taken; another player's upload, or one past
// what its realm can reach in a year, is not.
TEST(HostilePlayer, NationFiguresOfAnotherPlayer) {
    HeldHost t;
    const int guidance = t.h().NationArmyGuidance[kLiarNation] + 1000;
    const int motivation = t.h().NationArmyMotivation[kLiarNation] + 1000;
    auto upload = [&](int player) {
        msg::NationUpload m{};
        m.Motivation.fill(static_cast<uint16_t>(motivation));
        m.Guidance = guidance;
        m.Relation.fill(3);
        m.Player = static_cast<uint8_t>(player);
        return m;
    };
    msg::NationUpload badRelation = upload(kLiar);
    badRelation.Relation[5] = 21;
    msg::NationUpload farGuidance = upload(kLiar), farMotivation = upload(kLiar);
    farGuidance.Guidance = 60000;
    farMotivation.Motivation[20] = 60000;
    const Forged cases[] = {
        forged("the other player's", msgid::NationUpload, upload(3)),
        forged("the host's", msgid::NationUpload, upload(1)),
        forged("no player", msgid::NationUpload, upload(7)),
        forged("a relation the game has not", msgid::NationUpload, badRelation),
        forged("guidance past a year's reach", msgid::NationUpload, farGuidance),
        forged("an army's motivation past a year's reach", msgid::NationUpload, farMotivation),
    };
    expectRefused(t, cases);
    t.send(msgid::NationUpload, upload(kLiar));
    EXPECT_EQ(t.h().NationArmyGuidance[kLiarNation], guidance);
    EXPECT_EQ(t.h().ArmyMotivation[firstPlayerArmySlot(kLiar)], motivation);
    EXPECT_EQ(t.h().DiplomacyMatrix[kLiarNation][5], 3);
}

TEST(HostilePlayer, RelationsOfOtherNations) {
    HeldHost t;
    auto relations = [](int nation, int value) {
        msg::Relations m{};
        m.Relation.fill(static_cast<uint8_t>(value));
        m.Nation = static_cast<uint8_t>(nation);
        return m;
    };
    msg::Relations badValue = relations(kLiarNation, 6);
    badValue.Relation[9] = 21;
    const Forged cases[] = {
        forged("another nation's own relations", msgid::JoinedOwnRelations, relations(kOtherNation, 6)),
        forged("the host's own relations", msgid::JoinedOwnRelations, relations(kHostNation, 6)),
        forged("a relation the game has not", msgid::JoinedOwnRelations, badValue),
        forged("no nation", msgid::JoinedRelations, relations(0, 6)),
        forged("past the nations", msgid::JoinedRelations, relations(53, 6)),
        forged("the host's relations message", msgid::HostRelations, relations(5, 6)),
        forged("the host's passing on of relations", msgid::PassedRelations, relations(kLiarNation, 6)),
    };
    expectRefused(t, cases);
    const uint32_t refused = t.refused();
    // A relation towards a computer nation names only the sender's side of
    // it; its own relations name every nation's towards it.
    const int before = t.h().DiplomacyMatrix[kOtherNation][5];
    t.send(msgid::JoinedRelations, relations(5, 9));
    EXPECT_EQ(t.h().DiplomacyMatrix[kLiarNation][5], 9);
    EXPECT_EQ(t.h().DiplomacyMatrix[5][kLiarNation], 9);
    EXPECT_EQ(t.h().DiplomacyMatrix[kOtherNation][5], before);
    t.send(msgid::JoinedOwnRelations, relations(kLiarNation, 7));
    EXPECT_EQ(t.h().DiplomacyMatrix[12][kLiarNation], 7);
    EXPECT_EQ(t.refused(), refused);
}

TEST(HostilePlayer, InstallationsOnTilesNotItsOwn) {
    HeldHost t;
    GameState& h = t.h();
    int ox = 0, oy = 0, fx = 0, fy = 0;
    for (int y = 1; y <= kMapRows; ++y)
        for (int x = 1; x <= kMapColumns; ++x) {
            if (h.OwnerLayer(x, y) == kLiarNation && ox == 0) ox = x, oy = y;
            if (h.OwnerLayer(x, y) == kHostNation && fx == 0) fx = x, fy = y;
        }
    ASSERT_NE(ox * fx, 0);
    auto tile = [](int x, int y, int settlement) {
        return msg::TileInstallations{.Fortification = 0, .AgrarianDepot = 0, .ObservationPost = 0,
                                      .Settlement = static_cast<uint8_t>(settlement),
                                      .TileX = static_cast<int16_t>(x), .TileY = static_cast<uint8_t>(y)};
    };
    h.SettlementLayer(ox, oy) = 0;
    const Forged cases[] = {
        forged("the host's tile", msgid::JoinedTileInstallations, tile(fx, fy, 3)),
        forged("off the map", msgid::JoinedTileInstallations, tile(331, 5, 3)),
        forged("no tile", msgid::JoinedTileInstallations, tile(0, 0, 3)),
        forged("an installation the game has not", msgid::JoinedTileInstallations, tile(ox, oy, 9)),
        forged("the host's installations message", msgid::HostTileInstallations, tile(ox, oy, 3)),
        forged("the host's passing on of installations", msgid::PassedTileInstallations, tile(ox, oy, 3)),
    };
    expectRefused(t, cases);
    t.send(msgid::JoinedTileInstallations, tile(ox, oy, 3));
    EXPECT_EQ(h.SettlementLayer(ox, oy), 3);
}

// A joined player's news of persons names only what its own game could
// bring it: an enlistment, once a yearly turn has begun, of a person
// available and in nobody's service (the host's or another player's), or
// of its own person dismissed and enlisted again (a dismissal tells
// nobody); a loss only of a person who serves it. The rest is refused and
// counted.
TEST(HostilePlayer, PersonNewsOnlyOfWhatItsGameCouldBringIt) {
    HeldHost t;
    GameState& h = t.h();
    h.PersonEmployed[30] = 1;  // in the host's service
    h.PersonFee[30] = 40;
    h.PersonState[31] = person_state::kGone;
    h.PersonState[40] = person_state::kOtherPlayer;  // the other player's
    NotePersonService(h, 40, 3);
    using msg::PersonNews;
    const Forged cases[] = {
        forged("the other player's enlistment", msgid::JoinedPersonNews, PersonNews{.Person = 20, .Kind = 1, .Player = 3}),
        forged("the host's person enlisted", msgid::JoinedPersonNews, PersonNews{.Person = 30, .Kind = 1, .Player = 2}),
        forged("the host's person dead", msgid::JoinedPersonNews, PersonNews{.Person = 30, .Kind = 2, .Player = 2}),
        forged("a dead man enlisted", msgid::JoinedPersonNews, PersonNews{.Person = 31, .Kind = 1, .Player = 2}),
        forged("the other player's person enlisted", msgid::JoinedPersonNews,
               PersonNews{.Person = 40, .Kind = 1, .Player = 2}),
        forged("the other player's person dead", msgid::JoinedPersonNews, PersonNews{.Person = 40, .Kind = 2, .Player = 2}),
        forged("a person of nobody's service dead", msgid::JoinedPersonNews,
               PersonNews{.Person = 20, .Kind = 2, .Player = 2}),
        forged("no person", msgid::JoinedPersonNews, PersonNews{.Person = 0, .Kind = 1, .Player = 2}),
        forged("past the persons", msgid::JoinedPersonNews, PersonNews{.Person = 95, .Kind = 1, .Player = 2}),
        forged("news of no kind", msgid::JoinedPersonNews, PersonNews{.Person = 20, .Kind = 3, .Player = 2}),
        forged("the host's news", msgid::HostPersonNews, PersonNews{.Person = 20, .Kind = 1, .Player = 1}),
    };
    expectRefused(t, cases);
    EXPECT_EQ(h.PersonEmployed[30], 1);
    EXPECT_EQ(h.PersonServes[40], 3);
    const uint32_t refused = t.refused();
    // Before the first yearly turn nobody was offered anything.
    const uint32_t steps = h.JoinedYearlySteps;
    h.JoinedYearlySteps = 0;
    t.send(msgid::JoinedPersonNews, PersonNews{.Person = 20, .Kind = 1, .Player = 2});
    EXPECT_EQ(t.refused(), refused + 1) << "an enlistment before the first yearly turn";
    EXPECT_EQ(h.PersonState[20], person_state::kAvailable);
    h.JoinedYearlySteps = steps;
    // Once it has begun: enlisted, dismissed and enlisted again, dead.
    t.send(msgid::JoinedPersonNews, PersonNews{.Person = 20, .Kind = 1, .Player = 2});
    EXPECT_EQ(h.PersonState[20], person_state::kOtherPlayer);
    EXPECT_EQ(h.PersonServes[20], kLiar);
    t.send(msgid::JoinedPersonNews, PersonNews{.Person = 20, .Kind = 1, .Player = 2});
    t.send(msgid::JoinedPersonNews, PersonNews{.Person = 20, .Kind = 2, .Player = 2});
    EXPECT_EQ(h.PersonState[20], person_state::kGone);
    EXPECT_EQ(h.PersonServes[20], 0);
    EXPECT_EQ(t.refused(), refused + 1) << "the honest news taken";
    t.send(msgid::JoinedPersonNews, PersonNews{.Person = 20, .Kind = 1, .Player = 2});
    EXPECT_EQ(t.refused(), refused + 2) << "a dead man enlisted";
}

// The route that once crowned a liar at the third month: right after the
// start, before any yearly turn, it claims person 93 (whose service lifts
// the guidance to the top of its field), reports its guidance at 65,535
// and claims "Guidance Of The Army" (9). Once the first yearly turn has
// begun, the other player enlists persons 93 and 20 as its game offers
// them; the liar claims 93 for itself, tells of 20's death and claims 9
// again. Every claim of a person and of the crown is refused and counted
// (the guidance is taken only to what a year brings), no game ends, and
// the honest enlistments, and at the other player's next yearly step the
// honest death of person 20, are taken on every machine.
TEST(HostilePlayer, PersonsNoRuleCouldOfferBuyNoCrown) {
    Session t(false);
    GameState& h = t.h();
    LetAimsBeJudged(h);  // only the persons stand between the liar and the crown
    TestGame& honest = *t.lan.games[2];
    GameState& o = honest.st();
    using msg::PersonNews;
    auto boast = [&] {
        msg::NationForces forces = NationForcesOf(h, kLiarNation);
        forces.ArmyGuidance = forces.ArmyMotivation = 65535;
        t.send(msgid::OwnNationForces, forces);
        t.send(msgid::JoinedEndNews, msg::EndNews{.WarningCode = 0, .EndCode = 9, .Player = kLiar});
    };
    const int64_t guidance = h.NationArmyGuidance[kLiarNation];
    t.send(msgid::JoinedPersonNews, PersonNews{.Person = 93, .Kind = 1, .Player = kLiar});
    boast();
    EXPECT_EQ(YearlyTurnsBegun(h), 0) << "all of it came before the first yearly turn";
    EXPECT_EQ(t.refused(), 2u) << "the person and the crown";
    EXPECT_EQ(h.PersonState[93], person_state::kAvailable);
    EXPECT_EQ(h.NationArmyGuidance[kLiarNation], guidance) << "no year's gains yet";

    // The first yearly turn; the host plays at the top speed. The other
    // player's offers come at the end of its year, just before its next
    // yearly step.
    ASSERT_TRUE(t.host.g().core().issue(cmd::SetGameSpeed{.Speed = 3}));
    ASSERT_TRUE(t.lan.runUntil([&] { return o.TurnStep >= 1 && t.liar().st().TurnStep >= 1; }, 5000));
    ASSERT_TRUE(t.lan.runUntil([&] { return o.TurnStep == 0; }, 45000));
    for (int p : {93, 20}) {
        o.PersonOffered[p] = 1;
        const int window = OfferWindowOf(p);
        o.CandidateShown[window] = static_cast<uint8_t>(p);
        o.CandidateFee[window] = 50;
        ASSERT_TRUE(honest.g().core().issue(cmd::EnlistPerson{.Window = static_cast<uint8_t>(window)}));
    }
    ASSERT_TRUE(t.lan.runUntil([&] { return t.liar().st().PersonState[20] == person_state::kOtherPlayer; }, 5000));
    EXPECT_EQ(h.PersonServes[93], 3);
    EXPECT_EQ(h.PersonServes[20], 3);
    t.send(msgid::JoinedPersonNews, PersonNews{.Person = 93, .Kind = 1, .Player = kLiar});
    t.send(msgid::JoinedPersonNews, PersonNews{.Person = 20, .Kind = 2, .Player = kLiar});
    boast();
    EXPECT_EQ(t.refused(), 5u);
    EXPECT_EQ(h.PersonServes[93], 3);
    EXPECT_EQ(h.PersonState[20], person_state::kOtherPlayer);
    EXPECT_LT(int64_t{h.NationArmyGuidance[kLiarNation]} + h.NationArmyMotivation[kLiarNation], 65000);

    // Person 20 dies in the other player's service, as the draw of its
    // yearly step, which comes next, has it; the step tells.
    ASSERT_EQ(o.TurnStep, 0);
    o.PersonState[20] = person_state::kDied;
    ASSERT_TRUE(t.lan.runUntil([&] { return t.liar().st().PersonState[20] == person_state::kGone; }, 5000))
        << "the death reached every machine";
    EXPECT_EQ(h.PersonState[20], person_state::kGone);
    EXPECT_EQ(t.liar().st().PersonState[93], person_state::kOtherPlayer);
    EXPECT_EQ(t.refused(), 5u);
    t.expectNoGameEnded();
}

TEST(HostilePlayer, ArmiesRaisedForAnotherNationOrInAnotherSlot) {
    HeldHost t;
    const int own = t.regionOf(kLiarNation), other = t.regionOf(kOtherNation);
    const GameState& h = t.h();
    auto raised = [&](int army, int owner, int home, int kind = 1) {
        const int at = isRegion(home) ? home : own;  // the army stands at its capital
        return msg::RaisedArmy{.Size = 800, .Motivation = 5000, .Experience = 5000,
                               .PosX = static_cast<int16_t>(h.CapitalX[at]), .PosY = h.CapitalY[at],
                               .Kind = static_cast<uint8_t>(kind), .Owner = static_cast<uint8_t>(owner),
                               .HomeRegion = static_cast<uint8_t>(home), .Army = static_cast<int16_t>(army)};
    };
    const int slot = firstPlayerArmySlot(kLiar) + 7;
    const Forged cases[] = {
        forged("for the other player's nation", msgid::RaisedArmy, raised(slot, kOtherNation, own)),
        forged("in the other player's slot", msgid::RaisedArmy, raised(firstPlayerArmySlot(3), kLiarNation, own)),
        forged("in a computer army's slot", msgid::RaisedArmy, raised(200, kLiarNation, own)),
        forged("past the slots", msgid::RaisedArmy, raised(376, kLiarNation, own)),
        forged("at home in another's region", msgid::RaisedArmy, raised(slot, kLiarNation, other)),
        forged("at home in no region", msgid::RaisedArmy, raised(slot, kLiarNation, 101)),
        forged("of a kind the game has not", msgid::RaisedArmy, raised(slot, kLiarNation, own, 17)),
    };
    expectRefused(t, cases);
    t.send(msgid::RaisedArmy, raised(slot, kLiarNation, own));
    EXPECT_EQ(t.h().ArmySize[slot], 800);
    EXPECT_EQ(t.h().ArmyOwner[slot], kLiarNation);
}

// A recruitment comes out in its capital when its training ends, even
// if a computer nation took the region meanwhile: the player's own machine
// raises the army there, and the host takes it from a region the player
// held at a month's chain while a training begun before the loss can still
// be under way (the longest lasts 22 months; two years are allowed). A
// region only another player held, one another player holds, and one lost
// longer ago stay refused.
TEST(HostilePlayer, AnArmyComesOutOfACapitalLostWhileItTrained) {
    HeldHost t;
    GameState& h = t.h();
    const int lost = t.regionOf(kLiarNation), others = t.regionOf(kOtherNation);
    ASSERT_NE(lost, 0);
    ASSERT_NE(others, 0);
    // A month's chain finds both regions their players'; then a computer
    // nation takes both in the host's battles.
    NoteRegionsHeld(h);
    const int begun = ReportMonth(h);
    h.RegionOwner[lost] = h.RegionOwner[others] = 5;
    auto raised = [&](int army, int home) {
        return msg::RaisedArmy{.Size = 800, .Motivation = 5000, .Experience = 5000,
                               .PosX = static_cast<int16_t>(h.CapitalX[home]), .PosY = h.CapitalY[home], .Kind = 1,
                               .Owner = kLiarNation, .HomeRegion = static_cast<uint8_t>(home),
                               .Army = static_cast<int16_t>(army)};
    };
    const int first = firstPlayerArmySlot(kLiar);
    auto monthsAfter = [&](int months) {
        h.Year = static_cast<uint8_t>((begun - 1 + months) / 12);
        h.Month = static_cast<uint8_t>((begun - 1 + months) % 12);
        ASSERT_EQ(ReportMonth(h), begun + months);
    };
    monthsAfter(25);
    const Forged cases[] = {
        forged("in a region lost longer ago than a training lasts", msgid::RaisedArmy, raised(first, lost)),
        forged("in a region only the other player held", msgid::RaisedArmy, raised(first, others)),
    };
    expectRefused(t, cases);
    h.RegionOwner[others] = kOtherNation;
    monthsAfter(24);
    const Forged held[] = {
        forged("in a region the other player holds", msgid::RaisedArmy, raised(first, others)),
    };
    expectRefused(t, held);

    const uint32_t refused = t.refused();
    t.send(msgid::RaisedArmy, raised(first, lost));
    EXPECT_EQ(t.refused(), refused);
    EXPECT_EQ(h.ArmySize[first], 800) << "raised in the capital lost while it trained";
    EXPECT_EQ(h.ArmyHomeRegion[first], lost);
}

// A joined player that boasts of totals its realm cannot hold: its own
// military totals at their top, its nation's guidance and experience past
// their fields. The host takes no more than the realm holds (without
// armies on the map: no troops and no power, so that no other player's
// "Most Powerful Military" is blocked; its guidance no more than a year
// can bring) and passes that on; the other joined game holds the same.
TEST(HostilePlayer, BoastedTotalsStopAtWhatTheRealmHolds) {
    HeldHost t;
    GameState& h = t.h();
    GameState& honest = t.lan.games[2]->st();
    for (int a = firstPlayerArmySlot(kLiar); a <= lastPlayerArmySlot(kLiar); ++a) ASSERT_EQ(h.ArmySize[a], 0);
    msg::NationForces boast{};
    boast.Troops.fill(INT32_MAX);
    boast.Strength = boast.FieldPower = boast.SiegePower = boast.NavalPower = INT32_MAX;
    boast.Devices = boast.Ships = boast.ArmyMotivation = boast.ArmyExperience = boast.ArmyGuidance = 65535;
    boast.Subjects = INT32_MAX;
    boast.Nation = kLiarNation;
    const int32_t subjects = h.NationSubjects[kLiarNation];
    t.send(msgid::OwnNationForces, boast);
    ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(h) == 0; }, 2000));
    t.lan.settle();
    EXPECT_EQ(t.refused(), 0u) << "bounded, not refused";
    for (const GameState* s : {&h, &honest}) {
        EXPECT_EQ(s->NationStrength[kLiarNation], 0);
        EXPECT_EQ(s->NationFieldPower[kLiarNation], 0);
        EXPECT_EQ(s->NationSiegePower[kLiarNation], 0);
        EXPECT_EQ(s->NationNavalPower[kLiarNation], 0);
        EXPECT_EQ(s->TroopsHeavyCavalry[kLiarNation], 0);
        EXPECT_EQ(s->NationArmyMotivation[kLiarNation], 10000) << "a realm without armies";
        EXPECT_LT(s->NationArmyGuidance[kLiarNation], 65000);
        EXPECT_EQ(s->NationArmyGuidance[kLiarNation], h.GuidanceCeiling[kLiar]);
    }
    EXPECT_EQ(h.NationSubjects[kLiarNation], subjects) << "the host's own count";
}

// The carried commands: the order of an army, a capital's building, the
// request of an army's details.
TEST(HostilePlayer, OrdersBuildingsAndRequestsForWhatIsNotItsOwn) {
    HeldHost t;
    GameState& h = t.h();
    const int mine = firstPlayerArmySlot(kLiar) + 3, theirs = firstPlayerArmySlot(3) + 3;
    for (auto [a, owner] : {std::pair{mine, kLiarNation}, std::pair{theirs, kOtherNation}}) {
        h.ArmySize[a] = 500;
        h.ArmyKind[a] = 1;
        h.ArmyOwner[a] = static_cast<uint8_t>(owner);
        h.ArmyPosX[a] = 60;
        h.ArmyPosY[a] = 60;
    }
    auto order = [](int a, int x, int y) {
        return msg::ArmyOrder{.TargetY = static_cast<uint8_t>(y), .ForcedMarch = 0,
                              .TargetX = static_cast<int16_t>(x), .Army = static_cast<int16_t>(a)};
    };
    const int other = t.regionOf(kOtherNation);
    const Forged cases[] = {
        forged("the other player's army", msgid::ArmyOrder, order(theirs, 70, 70)),
        forged("a computer army", msgid::ArmyOrder, order(12, 70, 70)),
        forged("an empty slot of its own", msgid::ArmyOrder, order(mine + 1, 70, 70)),
        forged("a target off the map", msgid::ArmyOrder, order(mine, 331, 70)),
        forged("a building in another's capital", msgid::JoinedCapitalBuilding,
               msg::CapitalBuilding{.GridCode = 0, .Region = static_cast<uint8_t>(other), .Column = 2, .Row = 2,
                                    .Building = 11}),
        forged("a building the game has not", msgid::JoinedCapitalBuilding,
               msg::CapitalBuilding{.GridCode = 0, .Region = static_cast<uint8_t>(t.regionOf(kLiarNation)),
                                    .Column = 2, .Row = 2, .Building = 16}),
        forged("the host's passing on of a building", msgid::PassedCapitalBuilding,
               msg::CapitalBuilding{.GridCode = 0, .Region = static_cast<uint8_t>(t.regionOf(kLiarNation)),
                                    .Column = 2, .Row = 2, .Building = 11}),
        forged("the details of no army", msgid::ArmySelected, msg::ArmySelected{.Army = 376}),
        forged("the details of an empty slot", msgid::ArmySelected, msg::ArmySelected{.Army = static_cast<int16_t>(mine + 1)}),
        forged("a fortress off the map", msgid::FortressRequest, msg::FortressRequest{.TileX = 331, .TileY = 5}),
        forged("a capital of no region", msgid::CapitalPeopleRequest, msg::CapitalRequest{.Region = 101}),
        forged("the people of another player's capital", msgid::CapitalPeopleRequest,
               msg::CapitalRequest{.Region = static_cast<uint8_t>(other)}),
        forged("the forces of the host's capital", msgid::CapitalForcesRequest,
               msg::CapitalRequest{.Region = static_cast<uint8_t>(t.regionOf(kHostNation))}),
        forged("the people of a computer nation's capital", msgid::CapitalPeopleRequest,
               msg::CapitalRequest{.Region = static_cast<uint8_t>(t.regionOf(3) != 0 ? t.regionOf(3) : t.regionOf(1))}),
    };
    expectRefused(t, cases);
    // Its own capital's are told.
    const int own = t.regionOf(kLiarNation);
    h.RegionChristians[own] = 12345;
    h.RegionWall[own] = 7;
    const uint32_t refused = t.refused();
    for (uint16_t asked : {msgid::CapitalPeopleRequest, msgid::CapitalForcesRequest})
        t.send(asked, msg::CapitalRequest{.Region = static_cast<uint8_t>(own)});
    ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(h) == 0; }, 2000));
    t.lan.settle();
    EXPECT_EQ(t.refused(), refused);
    EXPECT_EQ(t.liar().st().RegionChristians[own], 12345);
    EXPECT_EQ(t.liar().st().RegionWall[own], 7);
    t.send(msgid::ArmyOrder, order(mine, 70, 66));
    EXPECT_EQ(h.ArmyTargetX[mine], 70);
    EXPECT_EQ(h.ArmyTargetY[mine], 66);
}

// Blocks of the wrong side: the host's data kind, a start message in the
// running game.
TEST(HostilePlayer, BlocksOfTheHostsSideOrOfTheStart) {
    HeldHost t;
    const Forged cases[] = {
        Forged{"the host's data kind", msgid::NationUpload, EncodePayload(msg::NationUpload{.Player = 2}),
               block::kHostData},
        Forged{"a data block of no kind", msgid::NationUpload, EncodePayload(msg::NationUpload{.Player = 2}), 7},
        forged("its people again", msgid::PeopleReply, msg::PeopleReply{.People = 3, .Player = 2}),
        forged("the host's monthly chain", msgid::RegionOwners, msg::RegionOwners{}),
    };
    expectRefused(t, cases);
}

// A joined player's victory is told to the host, whose story names the
// victor; "Close" ends the network game on every machine with the end
// message, as "Quit Game" does, so that nobody is left with a host that
// vanished.
TEST(HostilePlayer, AJoinedPlayersVictoryEndsEveryGameCleanly) {
    Session t;
    LetAimsBeJudged(t.h());
    bearMilitaryVictory(t.h(), kLiarNation);
    t.send(msgid::JoinedEndNews, msg::EndNews{.WarningCode = 0, .EndCode = 8, .Player = 2});
    ASSERT_EQ(t.h().EnemyEndCode, 8);
    Tnationtext& story = *t.host.g().w.nationtext;
    story.show();
    EXPECT_EQ(story.label("Label1").caption(), story::kEnemyCrowned[0]);
    EXPECT_EQ(story.label("Label7").caption(), t.h().NationName[kLiarNation].str());
    t.host.desktop().clickControl(story.button("Button1"));
    EXPECT_FALSE(t.host.loop().quitRequested()) << "the others are told first";
    ASSERT_TRUE(t.lan.runUntil(
        [&] {
            for (const auto& g : t.lan.games)
                if (!g->g().w.erstwahl->timer("Timer3").enabled()) return false;
            return true;
        },
        1000))
        << "the end message reached every game";
    t.lan.runUntil([] { return false; }, 3100);
    for (const auto& g : t.lan.games) EXPECT_TRUE(g->loop().quitRequested());
}

// ---- Floods: what the real game can bring in the time that passed --------------

// A session whose machines all stand still: only the messages change them,
// while their clocks run on together. The host's reckoning of the joined
// clocks stands in their first yearly turn; a test moves it on by whole
// turns.
struct StillSession : Session {
    StillSession() {
        for (auto& g : lan.games) PauseGameTimers(g->g());
        kalvor::testing::HoldJoinedClocks(h(), now());
    }
    GameState& o() { return lan.games[2]->st(); }  // the honest joined player
    void run(uint64_t ms) { lan.runUntil([] { return false; }, ms); }
    std::vector<int> regionsOf(const GameState& s, int nation) {
        std::vector<int> rs;
        for (int r = 1; r <= kRegionCount; ++r)
            if (s.RegionOwner[r] == nation) rs.push_back(r);
        return rs;
    }
    // No machine's game ended, none heard of a victory or a warning, and
    // the honest players are blamed for nothing.
    void expectNoEnd() {
        for (auto& g : lan.games) {
            const GameState& s = g->st();
            EXPECT_EQ(s.MultiplayerMode, 3);
            EXPECT_EQ(s.EnemyEndCode, 0);
            EXPECT_EQ(s.EnemyWarningCode, 0);
            EXPECT_FALSE(g->loop().quitRequested());
        }
        EXPECT_EQ(h().RefusedMessages[3], 0u);
        EXPECT_EQ(o().RefusedMessages[1], 0u) << "the host passed on only what it took";
    }
};

// The figures of a victim's regions on its own machine.
struct Victim {
    GameState* s;
    int nation;
    std::vector<int> regions;
    std::vector<int> prosperity, mood, christians, moslems;
};

// A liar that never ordered an agent floods the host's realm and the other
// player's with every deed for twenty seconds, a round every 200 ms. A
// player's agents bring at most one success per target in each check,
// and the checks run at most once per world turn's tick (20 s at the top
// speed), the first check of a tick coming up to 6.5 s after it: in the
// 20.x seconds at most two successes a target and two captures. So each
// victim's regions lose at most two hundredths of their prosperity twice
// over, at most 200 of their mood, gain at most two conversions, never
// past their people; no game ends, and the rest are refused and counted.
// The first deed of each kind (here a damage to each victim) is taken as
// an honest one is, and reaches the other player through the host.
TEST(HostilePlayer, AFloodOfDeedsTakesNoMoreThanItsAgentsCouldBring) {
    StillSession t;
    Victim victims[] = {{&t.h(), kHostNation, {}, {}, {}, {}, {}}, {&t.o(), kOtherNation, {}, {}, {}, {}, {}}};
    for (Victim& v : victims) {
        v.regions = t.regionsOf(*v.s, v.nation);
        ASSERT_FALSE(v.regions.empty());
        for (int r : v.regions) {
            v.prosperity.push_back(v.s->RegionProsperity[r]);
            v.mood.push_back(v.s->RegionMood[r]);
            v.christians.push_back(v.s->RegionChristians[r]);
            v.moslems.push_back(v.s->RegionMoslems[r]);
        }
    }
    auto burnt = [](int target) {
        msg::AgentDamage m{};
        m.Player = kLiar;
        m.Target = static_cast<uint8_t>(target);
        return m;  // every region's prosperity at nothing
    };
    int sent = 0;
    for (const Victim& v : victims) {
        t.post(msgid::JoinedAgentDamage, burnt(v.nation));
        ++sent;
    }
    t.run(200);
    for (const Victim& v : victims) {
        SCOPED_TRACE(v.nation);
        for (std::size_t i = 0; i < v.regions.size(); ++i)
            EXPECT_EQ(v.s->RegionProsperity[v.regions[i]], v.prosperity[i] * 99 / 100) << "an honest deed is taken";
    }
    EXPECT_EQ(t.refused(), 0u);

    for (int round = 0; round < 100; ++round) {
        for (const Victim& v : victims) {
            const auto target = static_cast<uint8_t>(v.nation);
            t.post(msgid::JoinedAgentKill, msg::AgentKill{.Target = target, .Player = kLiar, .Loss = 2});
            t.post(msgid::JoinedAgentDamage, burnt(v.nation));
            for (int r : v.regions)
                t.post(msgid::JoinedAgentConversion,
                       msg::AgentConversion{.Region = static_cast<uint8_t>(r), .Target = target, .Player = kLiar,
                                            .Christians = msg::kI32Max, .Moslems = msg::kI32Max, .Pagans = 0});
            msg::AgentUnrest unrest{};
            unrest.Target = target;
            unrest.Player = kLiar;
            t.post(msgid::JoinedAgentUnrest, unrest);
            t.post(msgid::JoinedAgentsCaught, msg::AgentsCaught{.Player = kLiar, .Target = target});
            sent += 4 + static_cast<int>(v.regions.size());
        }
        t.run(200);
    }
    ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(t.h()) == 0; }, 2000));
    t.lan.settle();

    constexpr int kMost = 2;  // successes a target, and captures, in the time
    int mostTaken = 0;
    for (const Victim& v : victims) {
        SCOPED_TRACE(v.nation);
        mostTaken += kMost * static_cast<int>(1 + v.regions.size()) + kMost;
        for (std::size_t i = 0; i < v.regions.size(); ++i) {
            const int r = v.regions[i];
            int prosperity = v.prosperity[i], christians = v.christians[i], moslems = v.moslems[i];
            for (int k = 0; k < kMost; ++k) {
                prosperity = prosperity * 99 / 100;
                christians = static_cast<int>(ConvertedByMissionaries(v.s->RegionInhabitants[r], christians));
                moslems = static_cast<int>(ConvertedByMissionaries(v.s->RegionInhabitants[r], moslems));
            }
            EXPECT_GE(v.s->RegionProsperity[r], prosperity) << r;
            EXPECT_GE(v.s->RegionMood[r], std::max(0, v.mood[i] - kMost * 100)) << r;
            EXPECT_LE(v.s->RegionChristians[r], christians) << r;
            EXPECT_LE(v.s->RegionMoslems[r], moslems) << r;
            EXPECT_LE(v.s->RegionChristians[r], v.s->RegionInhabitants[r]) << r;
            EXPECT_LE(v.s->RegionMoslems[r], v.s->RegionInhabitants[r]) << r;
        }
    }
    EXPECT_LE(t.refused(), static_cast<uint32_t>(sent));
    EXPECT_GE(t.refused(), static_cast<uint32_t>(sent - mostTaken)) << "the rest refused and counted";
    t.expectNoEnd();
}

// A liar buys victory with uploads: guidance of 70,000 and its armies at
// the top of their motivation, then "Guidance Of The Army" (9); every
// nation's relation toward it at ally, then "No Enemies" (10); and the
// warnings of both. A realm's guidance grows in its first yearly turn by
// a year's commanders, tournaments and relatives (3,100) and one exchange
// of military advisors (its treaty takes the tick before it), with the
// computer nation of the most armies, from what the host holds; its
// armies' motivation by 5,000 a year; a nation comes closer than a truce
// by two steps of its yearly turn and the diplomats' answers' two steps
// each 8.5 s: none of it carries a claim, no game ends, and every refusal
// is counted.
TEST(HostilePlayer, VictoryCannotBeBoughtWithUploads) {
    StillSession t;
    GameState& h = t.h();
    LetAimsBeJudged(h);  // only the figures' bounds stand in the way
    std::array<int, kComputerNationCount + 1> armies{};
    int own = 0;
    for (int a = 1; a <= kArmySlotCount; ++a) {
        if (h.ArmySize[a] == 0) continue;
        if (isComputerNation(h.ArmyOwner[a])) ++armies[h.ArmyOwner[a]];
        own += h.ArmyOwner[a] == kLiarNation;
    }
    const int64_t guidanceMost = h.NationArmyGuidance[kLiarNation] + 3100 + 200 +
                                 200 * (*std::max_element(armies.begin() + 1, armies.end()) + own);
    const int64_t motivationMost = h.NationArmyMotivation[kLiarNation] + 5000;
    msg::NationUpload upload = NationUploadOf(h, kLiar);
    upload.Guidance = 70000;
    upload.Motivation.fill(65535);
    msg::Relations allies{};
    allies.Relation.fill(1);
    allies.Relation[kLiarNation] = 20;
    allies.Nation = kLiarNation;
    msg::NationForces forces = NationForcesOf(h, kLiarNation);
    forces.ArmyGuidance = forces.ArmyMotivation = 65535;
    using msg::EndNews;
    int sent = 0, bounded = 0;
    for (int round = 0; round < 20; ++round) {
        t.post(msgid::NationUpload, upload);
        t.post(msgid::JoinedOwnRelations, allies);
        t.post(msgid::OwnNationForces, forces);
        ++bounded;
        for (uint8_t code : {9, 10}) {
            t.post(msgid::JoinedEndNews, EndNews{.WarningCode = code, .EndCode = 0, .Player = kLiar});
            t.post(msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = code, .Player = kLiar});
        }
        sent += 6;
        t.run(100);
    }
    ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(h) == 0; }, 2000));
    t.lan.settle();
    EXPECT_EQ(t.refused(), static_cast<uint32_t>(sent)) << "the totals are bounded, all else refused";
    for (auto& g : t.lan.games) {
        const GameState& s = g->st();
        if (s.LocalPlayer == kLiar) continue;
        EXPECT_LE(s.NationArmyGuidance[kLiarNation], guidanceMost);
        EXPECT_LE(s.NationArmyMotivation[kLiarNation], motivationMost);
        int hostile = 0;
        for (int n = 1; n <= kNationCount; ++n) hostile += n != kLiarNation && s.DiplomacyMatrix[n][kLiarNation] > 3;
        EXPECT_GT(hostile, 1);
    }
    EXPECT_EQ(h.NationArmyGuidance[kLiarNation], guidanceMost) << "the uploads reach the ceiling";
    t.expectNoEnd();
}

// The route that once crowned a liar for "Guidance Of The Army" (9) in a
// running game: in the ninth month (when the computer nations have
// mustered their armies, whose number weighs the advisors' exchanges) and
// then at each yearly turn begun, an army of 500 men at its own capital
// with its motivation at the host's ceiling, its military totals with
// motivation, experience and guidance at 65,535, and the claim. The host
// cuts the totals to its ceilings: the motivation grows 5,000 a yearly
// turn, the guidance by a year's commanders, tournaments and relatives and
// by the advisors' exchanges the diplomats' answers could have brought (an
// exchange takes a tick after its treaty's, and a year holds three
// ticks): one in the first turn, two in the second (begun in the
// eleventh month). For the twenty months the host's game runs here no
// claim is borne out, no game ends, and only the claims are refused.
TEST(HostilePlayer, GuidanceReportedAtEveryCeilingBuysNoCrownInTwentyMonths) {
    Session t;
    GameState& h = t.h();
    LetAimsBeJudged(h);  // only the guidance's bound stands in the way
    PauseGameTimers(t.liar().g());  // the liar's program sends only what it forges
    ASSERT_TRUE(t.host.g().core().issue(cmd::SetGameSpeed{.Speed = 3}));
    const int home = t.regionOf(kLiarNation);
    ASSERT_NE(home, 0);
    const int first = firstPlayerArmySlot(kLiar);
    const int start = ReportMonth(h);
    int rounds = 0, turn = 0;
    int64_t most = 0;
    auto round = [&] {
        // The ceiling the liar aims at (asking reckons it, as the army's
        // news would).
        const NationCeilings ceiling = NationReportCeilings(h, kLiar);
        t.post(msgid::RaisedArmy,
               msg::RaisedArmy{.Size = 500, .Motivation = static_cast<uint16_t>(ceiling.motivation), .Experience = 0,
                               .PosX = static_cast<int16_t>(h.CapitalX[home]), .PosY = h.CapitalY[home], .Kind = 1,
                               .Owner = kLiarNation, .HomeRegion = static_cast<uint8_t>(home),
                               .Army = static_cast<int16_t>(first + rounds)});
        msg::NationForces forces = NationForcesOf(h, kLiarNation);
        forces.ArmyMotivation = forces.ArmyExperience = forces.ArmyGuidance = 65535;
        t.post(msgid::OwnNationForces, forces);
        t.post(msgid::JoinedEndNews, msg::EndNews{.WarningCode = 0, .EndCode = 9, .Player = kLiar});
        ++rounds;
        turn = YearlyTurnsBegun(h);
    };
    ASSERT_TRUE(t.lan.runUntil(
        [&] {
            most = std::max(most, int64_t{h.NationArmyMotivation[kLiarNation]} + h.NationArmyGuidance[kLiarNation]);
            if (ReportMonth(h) - start >= 20) return true;
            ReckonJoinedClocks(h, t.now());
            if (ReportMonth(h) - start >= 8 && YearlyTurnsBegun(h) > turn) round();
            return false;
        },
        90000))
        << "twenty months went by";
    ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(h) == 0; }, 2000));
    t.lan.settle();
    most = std::max(most, int64_t{h.NationArmyMotivation[kLiarNation]} + h.NationArmyGuidance[kLiarNation]);
    EXPECT_EQ(rounds, 2);
    EXPECT_GE(h.NationArmyMotivation[kLiarNation], 20000) << "the totals were taken, cut";
    EXPECT_GT(h.NationArmyGuidance[kLiarNation], 10000);
    EXPECT_LE(most, 65000);
    EXPECT_EQ(t.refused(), static_cast<uint32_t>(rounds)) << "the claims, and nothing else";
    t.expectNoGameEnded();
}

// A joined game judges its aims first when a world turn's year's end
// reaches it in its third year. On a host at the top speed the world turns
// come every 20,000 ms and the months every 1,667: the year's end of the
// second world turn leaves at 40 s, before the joined calendars' 25th
// month (41.7 s), so the first to find them in their third year is the
// third, at 60 s, in the 36th month. A victory the host's figures bear out,
// claimed at every month from the start, is refused until then and taken
// with the first claim after it.
TEST(HostilePlayer, AVictoryComesNoSoonerThanItsGameJudgesItsAims) {
    Session t;
    GameState& h = t.h();
    PauseGameTimers(t.liar().g());  // the liar's program sends only what it forges
    ASSERT_TRUE(t.host.g().core().issue(cmd::SetGameSpeed{.Speed = 3}));
    int month = ReportMonth(h), takenAt = 0;
    uint32_t claims = 0;
    ASSERT_TRUE(t.lan.runUntil(
        [&] {
            if (h.EnemyEndCode != 0) {
                takenAt = ReportMonth(h);
                return true;
            }
            if (ReportMonth(h) != month) {
                month = ReportMonth(h);
                bearMilitaryVictory(h, kLiarNation);
                t.post(msgid::JoinedEndNews, msg::EndNews{.WarningCode = 0, .EndCode = 8, .Player = kLiar});
                ++claims;
            }
            return false;
        },
        120000))
        << "the victory was taken at last";
    EXPECT_EQ(h.EnemyEndNation, kLiar);
    EXPECT_GE(takenAt, 37) << "not before the 36th month's world turn";
    EXPECT_LE(takenAt, 39);
    EXPECT_EQ(t.refused(), claims - 1) << "every claim before it";
}

// A liar's own figures past what its realm can reach: five messages of a
// region's people at 2^31, a hundred yearly uploads each three tenths
// above the last, twenty armies of 65,535 men and its totals at their
// top. Its regions hold no more than a year's growth over what the host
// held (three tenths and a thousand), its armies no more men than its
// regions' volunteers (a tenth more, a 2,800th of the people and a
// thousand), and the other player's machine holds the same; each report
// past them is refused and counted.
TEST(HostilePlayer, OwnFiguresStopAtWhatTheRealmCanReach) {
    StillSession t;
    GameState& h = t.h();
    const std::vector<int> own = t.regionsOf(h, kLiarNation);
    ASSERT_FALSE(own.empty());
    std::vector<int64_t> people, volunteers;
    for (int r : own) {
        const int64_t p = h.RegionInhabitants[r];
        people.push_back(p + p * 3 / 10 + 1000);
        volunteers.push_back(h.RegionVolunteers[r] + h.RegionVolunteers[r] / 10 + people.back() / 2800 + 1000);
    }
    int refusedAtLeast = 0;
    for (int k = 0; k < 5; ++k) {
        t.post(msgid::JoinedRegionPopulation, msg::RegionPopulation{.Inhabitants = msg::kI32Max,
                                                                    .Region = static_cast<uint8_t>(own[0])});
        ++refusedAtLeast;
    }
    t.run(100);
    for (int k = 0; k < 100; ++k) {
        for (int r : own) {
            msg::RegionUpload m = RegionUploadOf(h, r);
            const int64_t grown = int64_t{m.Inhabitants} * 13 / 10 + 1000;
            m.Inhabitants = static_cast<int32_t>(std::min<int64_t>(grown, msg::kI32Max));
            t.post(msgid::RegionUpload, m);
        }
        if (k > 0) refusedAtLeast += static_cast<int>(own.size());
        t.run(30);
    }
    int64_t men = 0;
    for (int k = 0; k < kPlayerArmySlots; ++k) {
        const int a = firstPlayerArmySlot(kLiar) + k;
        t.post(msgid::RaisedArmy, msg::RaisedArmy{.Size = 65535, .Motivation = 5000, .Experience = 5000,
                                                  .PosX = static_cast<int16_t>(h.CapitalX[own[0]]),
                                                  .PosY = h.CapitalY[own[0]], .Kind = 1, .Owner = kLiarNation,
                                                  .HomeRegion = static_cast<uint8_t>(own[0]),
                                                  .Army = static_cast<int16_t>(a)});
        t.run(30);
        men += h.ArmyOwner[a] == kLiarNation ? h.ArmySize[a] : 0;
    }
    msg::NationForces boast{};
    boast.Troops.fill(msg::kI32Max);
    boast.Strength = boast.FieldPower = boast.SiegePower = boast.NavalPower = msg::kI32Max;
    boast.Subjects = msg::kI32Max;
    boast.Nation = kLiarNation;
    t.post(msgid::OwnNationForces, boast);
    t.run(100);
    // The host's month goes out to the others.
    ASSERT_TRUE(PostMonthlyChain(h));
    ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(h) == 0; }, 5000));
    t.lan.settle();

    EXPECT_LE(men, volunteers[0]) << "no more men than the region's volunteers";
    EXPECT_GE(t.refused(), static_cast<uint32_t>(refusedAtLeast + kPlayerArmySlots - 1));
    for (const GameState* s : {&h, &t.o()}) {
        for (std::size_t i = 0; i < own.size(); ++i) {
            EXPECT_LE(s->RegionInhabitants[own[i]], people[i]) << own[i];
            EXPECT_EQ(s->RegionInhabitants[own[i]], h.RegionInhabitants[own[i]]);
        }
        EXPECT_LE(s->TroopsLightInfantry[kLiarNation], men);
        EXPECT_LE(s->NationStrength[kLiarNation], men);
    }
    for (std::size_t i = 0; i < own.size(); ++i) EXPECT_LE(h.RegionVolunteers[own[i]], volunteers[i]);
    t.expectNoEnd();
}

// A liar lifts its own regions' prosperity and mood in a flood of yearly
// uploads, each a thousand above the last, with moods and its nation's
// prosperity at the top of their fields, rumours and damage that would
// raise the host's own regions, and then claims every victory and aim that
// a region's or the nation's prosperity and mood decide. The host takes
// its regions' figures up to what a year can bring them from what it held
// (their ceilings, a few thousand above), never near a threshold; its
// nation's prosperity no more than their mean; the others' figures never
// rise; no game ends, and every upload past the ceilings and every claim
// is refused and counted.
TEST(HostilePlayer, ProsperityAndMoodRiseNoFurtherThanAYearBrings) {
    StillSession t;
    GameState& h = t.h();
    LetAimsBeJudged(h);  // only the figures' bounds stand in the way
    // The aims of the biggest and the happiest realm and of the mightiest
    // region; the computer nations' prosperity as their first world turn
    // gives it (the mean of their regions').
    for (auto& g : t.lan.games) {
        GameState& s = g->st();
        for (int aim : {6, 7, 8}) s.OptionalAims[aim] = 1;
        for (int n = 1; n <= kComputerNationCount; ++n) {
            const std::vector<int> regions = t.regionsOf(s, n);
            int64_t sum = 0;
            for (int r : regions) sum += s.RegionProsperity[r];
            if (!regions.empty()) s.NationProsperity[n] = static_cast<uint16_t>(sum / std::ssize(regions));
        }
    }
    const std::vector<int> own = t.regionsOf(h, kLiarNation), hosts = t.regionsOf(h, kHostNation),
                           others = t.regionsOf(t.o(), kOtherNation);
    ASSERT_FALSE(own.empty());
    std::vector<int> prosperity, mood, hostProsperity, otherMood;
    for (int r : own) {
        prosperity.push_back(h.RegionProsperity[r]);
        mood.push_back(h.RegionMood[r]);
    }
    for (int r : hosts) hostProsperity.push_back(h.RegionProsperity[r]);
    for (int r : others) otherMood.push_back(t.o().RegionMood[r]);
    auto word = [](int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(std::min<int64_t>(v, 65535))); };
    msg::RegionMoods cheering{};
    cheering.Mood.fill(65535);
    msg::NationForces rich = NationForcesOf(h, kLiarNation);
    rich.Prosperity = 65535;
    constexpr int kRounds = 100;
    std::vector<std::vector<int>> sentP(own.size()), sentM(own.size());
    for (int k = 0; k < kRounds; ++k) {
        for (std::size_t i = 0; i < own.size(); ++i) {
            msg::RegionUpload m = RegionUploadOf(h, own[i]);
            m.Prosperity = word(prosperity[i] + 1000 * (k + 1));
            m.Mood = word(mood[i] + 1000 * (k + 1));
            sentP[i].push_back(static_cast<uint16_t>(m.Prosperity));
            sentM[i].push_back(static_cast<uint16_t>(m.Mood));
            t.post(msgid::RegionUpload, m);
        }
        if (k % 10 == 0) {
            t.post(msgid::JoinedRegionMoods, cheering);
            t.post(msgid::OwnNationForces, rich);
        }
        t.run(30);
    }
    // Deeds whose figures would lift the host's prosperity and the other
    // player's mood (one for each, as a check of the agents brings).
    msg::AgentDamage damage{};
    damage.Prosperity.fill(32767);
    damage.Target = kHostNation;
    damage.Player = kLiar;
    msg::AgentUnrest rumours{};
    rumours.Mood.fill(65535);
    rumours.Target = kOtherNation;
    rumours.Player = kLiar;
    t.post(msgid::JoinedAgentDamage, damage);
    t.post(msgid::JoinedAgentUnrest, rumours);
    using msg::EndNews;
    constexpr uint8_t kClaims[] = {2, 5, 6, 206, 207, 208};
    for (uint8_t code : kClaims) {
        t.post(msgid::JoinedEndNews, EndNews{.WarningCode = code, .EndCode = 0, .Player = kLiar});
        t.post(msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = code, .Player = kLiar});
    }
    t.run(100);
    ASSERT_TRUE(PostMonthlyChain(h));
    ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(h) == 0; }, 5000));
    t.lan.settle();

    uint32_t refused = 2 * std::size(kClaims);
    int64_t ceilings = 0;
    for (std::size_t i = 0; i < own.size(); ++i) {
        const int r = own[i];
        SCOPED_TRACE(r);
        const int64_t mostP = h.RegionProsperityCeiling[r], mostM = h.RegionMoodCeiling[r];
        ceilings += mostP;
        EXPECT_LT(mostP, prosperity[i] + 20000) << "a year's reach";
        EXPECT_LT(mostM, mood[i] + 20000) << "a year's reach";
        // The last upload within both ceilings stands.
        int taken = -1;
        for (int k = 0; k < kRounds; ++k) {
            if (sentP[i][k] <= mostP && sentM[i][k] <= mostM) taken = k;
            else ++refused;
        }
        ASSERT_GE(taken, 0);
        EXPECT_EQ(h.RegionProsperity[r], sentP[i][taken]);
        EXPECT_EQ(h.RegionMood[r], sentM[i][taken]);
        EXPECT_LT(h.RegionProsperity[r], 55000);
        EXPECT_LT(h.RegionMood[r], 55000);
        EXPECT_EQ(t.o().RegionProsperity[r], h.RegionProsperity[r]) << "the month's figures tell the others";
    }
    refused += 10;  // every message of moods at the top
    EXPECT_LE(h.NationProsperity[kLiarNation], ceilings / static_cast<int64_t>(own.size()));
    EXPECT_LT(h.NationProsperity[kLiarNation], 40000);
    for (std::size_t i = 0; i < hosts.size(); ++i)
        EXPECT_LE(h.RegionProsperity[hosts[i]], hostProsperity[i]) << "deeds never lift";
    for (std::size_t i = 0; i < others.size(); ++i)
        EXPECT_LE(t.o().RegionMood[others[i]], otherMood[i]) << "deeds never lift";
    EXPECT_EQ(t.refused(), refused);
    t.expectNoEnd();
}

// A liar's troop values past what the research and the persons in service
// can give its people: each field, siege value and speed a step above what
// its own tally gives with every invention and person is refused and
// counted; at their most they are taken. The Goths' infantry stands higher
// and their mounted archers lower; the Normans' ships sail faster.
TEST(HostilePlayer, TroopValuesStopAtWhatTheResearchGives) {
    HeldHost t;
    GameState& h = t.h();
    for (int people : {2, 14, 5}) {
        SCOPED_TRACE(people);
        h.PlayerPeople[kLiar] = static_cast<uint8_t>(people);
        GameState& own = t.liar().st();
        kalvor::testing::TallyEveryInventionAndPerson(own, people);
        msg::NationUpload top = NationUploadOf(h, kLiar);
        const msg::NationUpload tallied = NationUploadOf(own, kLiar);
        top.FieldPower = tallied.FieldPower;
        top.SiegePower = tallied.SiegePower;
        top.Speed = tallied.Speed;
        top.DeviceFieldPower = tallied.DeviceFieldPower;
        top.DeviceSiegePower = tallied.DeviceSiegePower;
        std::vector<Forged> cases;
        for (const msg::NationUpload& above : kalvor::testing::EachTroopValueAStepAbove(top))
            cases.push_back(forged("a troop value past its most", msgid::NationUpload, above));
        expectRefused(t, cases);
        const uint32_t refused = t.refused();
        t.send(msgid::NationUpload, top);
        EXPECT_EQ(t.refused(), refused) << "at their most they are taken";
        EXPECT_EQ(h.SiegePowerCatapults[kLiar], 43500);
        EXPECT_EQ(h.FieldPowerLightInfantry[kLiar], people == 14 ? 7 : 6);
        EXPECT_EQ(h.SiegePowerMountedArchers[kLiar], people == 14 ? 18 : 19);
        EXPECT_EQ(h.SpeedSailingShips[kLiar], people == 5 ? 31 : 30);
    }
}

// The guidance a liar's uploads may add in a yearly turn is what the
// year's real gains could bring: 500 of the five commanders, 50 of the
// five tournaments, 15 for each of the 170 relatives serving as
// commanders, and the exchanges of military advisors the diplomats'
// answers could bring: one a tick of 8,500 ms, each after its nation's
// assistance treaty in an earlier tick, three ticks a year of 19.6 s. The
// first turn holds one exchange, with the computer nation of the most
// armies (200, and 200 for every army of either side: the player's counted
// at the most it held), the second two more, with the next nations, and
// the first valued again at the armies the player held since. A flood of
// uploads climbing by a hundred takes the host's figure exactly there; the
// guidance's victory is never borne.
TEST(HostilePlayer, GuidanceRisesByTheExchangesItsRealmCouldHave) {
    HeldHost t;
    GameState& h = t.h();
    LetAimsBeJudged(h);  // only the guidance's bound stands in the way
    // The computer nations' armies: nations 1..4 with 5, 4, 3 and 2.
    for (int a = 1; a <= kComputerArmySlotCount; ++a) h.ArmySize[a] = 0;
    int slot = 1;
    for (auto [nation, armies] : {std::pair{1, 5}, {2, 4}, {3, 3}, {4, 2}})
        for (int k = 0; k < armies; ++k, ++slot) {
            h.ArmySize[slot] = 1000;
            h.ArmyOwner[slot] = static_cast<uint8_t>(nation);
        }
    // The liar's two armies.
    const int first = firstPlayerArmySlot(kLiar);
    for (int a = first; a <= lastPlayerArmySlot(kLiar); ++a) h.ArmySize[a] = 0;
    for (int a : {first, first + 1}) {
        h.ArmySize[a] = 100;
        h.ArmyOwner[a] = kLiarNation;
    }
    h.NationArmyGuidance[kLiarNation] = 10000;
    const int64_t year = 500 + 50 + 15 * 170;
    auto exchange = [](int armies, int own) { return 200 + 200 * (armies + own); };
    auto flood = [&](int64_t from, int64_t to) {
        for (int64_t g = from; g <= to + 500; g += 100) {
            msg::NationUpload m = NationUploadOf(h, kLiar);
            m.Guidance = static_cast<int32_t>(g);
            t.send(msgid::NationUpload, m);
        }
    };
    const uint32_t before = t.refused();
    const int64_t firstMost = 10000 + year + exchange(5, 2);
    flood(10000, firstMost);
    EXPECT_EQ(h.NationArmyGuidance[kLiarNation], firstMost);
    EXPECT_EQ(t.refused(), before + 5) << "the five past the ceiling";

    // Three more armies raised (one at a time in the capital) and lost
    // within the year still count.
    const int home = t.regionOf(kLiarNation);
    h.RegionVolunteers[home] = 200000;
    for (int a = first + 2; a <= first + 4; ++a) {
        t.host.loop().advance(report_bounds::kArmySiteMs);
        t.send(msgid::RaisedArmy,
               msg::RaisedArmy{.Size = 500, .Motivation = 0, .Experience = 0, .PosX = static_cast<int16_t>(h.CapitalX[home]),
                               .PosY = h.CapitalY[home], .Kind = 1, .Owner = kLiarNation,
                               .HomeRegion = static_cast<uint8_t>(home), .Army = static_cast<int16_t>(a)});
    }
    EXPECT_EQ(h.ArmySize[first + 4], 500);
    for (int a = first + 2; a <= first + 4; ++a) h.ArmySize[a] = 0;
    PassYearlyTurns(h);
    const uint32_t next = t.refused();
    const int64_t secondMost =
        firstMost + year + (exchange(5, 5) - exchange(5, 2)) + exchange(4, 5) + exchange(3, 5);
    flood(firstMost, secondMost);
    EXPECT_EQ(h.NationArmyGuidance[kLiarNation], secondMost);
    EXPECT_EQ(t.refused(), next + 5);

    ASSERT_LE(int64_t{h.NationArmyMotivation[kLiarNation]} + secondMost, 65000);
    t.send(msgid::JoinedEndNews, msg::EndNews{.WarningCode = 0, .EndCode = 9, .Player = kLiar});
    EXPECT_EQ(t.refused(), next + 6);
    EXPECT_EQ(h.EnemyEndCode, 0);
}

// An honest player's exchange of military advisors, as the diplomats'
// answers bring it on its own machine: nation A, with twenty armies the
// most of the computer nations, first signs the assistance treaty and in
// a later tick exchanges. The host counted A's exchange in the player's
// first yearly turn, when none had come; the player makes it a year
// later, in its second, whose own allowance (a year's gains and two
// exchanges with nations without armies) falls short of it. Its yearly
// report of the guidance the exchange brought (200, and 200 for each of
// A's twenty armies) is taken all the same: the first year's allowance
// carries over.
TEST(HostilePlayer, AnExchangeOfAdvisorsAfterItsTreatyIsTakenInALaterYearThanCounted) {
    StillSession t;
    GameState& h = t.h();
    TestGame& honest = t.liar();  // honest here
    GameState& j = honest.st();
    int nation = 0;
    for (int n = 1; n <= kComputerNationCount && nation == 0; ++n)
        if (j.NationProvinces[n] > 0) nation = n;
    ASSERT_NE(nation, 0);
    for (GameState* s : {&h, &j}) {
        for (int a = 1; a <= kComputerArmySlotCount; ++a) s->ArmySize[a] = 0;
        for (int a = 1; a <= 20; ++a) {
            s->ArmySize[a] = 1000;
            s->ArmyOwner[a] = static_cast<uint8_t>(nation);
        }
        for (int a = firstPlayerArmySlot(kLiar); a <= lastPlayerArmySlot(kLiar); ++a) ASSERT_EQ(s->ArmySize[a], 0);
        // Close allies already: the answers move no relation.
        s->DiplomacyMatrix[nation][kLiarNation] = s->DiplomacyMatrix[kLiarNation][nation] = 0;
    }
    const int64_t held = h.NationArmyGuidance[kLiarNation];
    ASSERT_EQ(j.NationArmyGuidance[kLiarNation], held);
    auto report = [&] {
        PostMessage(j, msgid::NationUpload, NationUploadOf(j, kLiar));
        ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(j) == 0; }, 2000));
        t.lan.settle();
    };
    report();
    ASSERT_EQ(h.AdvisorExchange[kLiar][nation], 200 + 200 * 20) << "counted in the first year";

    for (GameState* s : {&h, &j}) s->Year = static_cast<uint8_t>(s->Year + 1);
    PassYearlyTurns(h);
    // The orders, and the nation's favour; no other nation answers.
    for (int n = 1; n <= kComputerNationCount; ++n) {
        j.FriendshipScore[n][kLiar] = 40000;
        j.WarPending[n] = j.PeacePending[n] = 0;
    }
    j.AllianceScore[nation][kLiar] = 350001;
    j.TradeScore[nation][kLiar] = 400001;
    const auto to = static_cast<uint8_t>(nation);
    ASSERT_TRUE(honest.g().core().issue(cmd::GiveDiplomatOrder{.Nation = to, .Order = 2, .On = 1}));
    ASSERT_TRUE(honest.g().core().issue(cmd::GiveDiplomatOrder{.Nation = to, .Order = 10, .On = 1}));
    int ticks = 0, treatyTick = 0;
    while (j.ExchangeMilitaryAdvisors[nation][kLiar] == 0 && ticks < 5000) {
        DiplomaticAnswersWork(honest.sim());
        ++ticks;
        if (treatyTick == 0 && j.TreatyAssistance[nation][kLiar] == 1) treatyTick = ticks;
    }
    ASSERT_EQ(j.ExchangeMilitaryAdvisors[nation][kLiar], 1) << "the nation exchanged";
    EXPECT_LT(treatyTick, ticks) << "its treaty came in an earlier tick";
    EXPECT_EQ(j.NationArmyGuidance[kLiarNation], held + 200 + 200 * 20);

    const uint32_t refused = t.refused();
    report();
    EXPECT_EQ(t.refused(), refused) << "the honest report is taken";
    EXPECT_EQ(h.NationArmyGuidance[kLiarNation], j.NationArmyGuidance[kLiarNation]);
    EXPECT_EQ(h.AdvisorExchange[kLiar][nation], 200 + 200 * 20) << "A is not counted again";
    t.expectNoEnd();
}

// ---- The last routes ------------------------------------------------------------

// A liar reports its regions' prosperity and mood fallen to 1 (a fall is
// never refused), and in its next yearly turn at the top of their
// fields, then claims every victory and aim a region's or the nation's
// prosperity and mood decide. The next rise is reckoned from the highest
// figures the host held before the fall, not from the claimed 1s: the
// jump is refused, no claim is borne out, no game ends, and each refusal
// is counted.
TEST(HostilePlayer, AReportedFallThenAJumpBuysNoVictory) {
    StillSession t;
    GameState& h = t.h();
    LetAimsBeJudged(h);  // only the figures' bounds stand in the way
    for (auto& g : t.lan.games)
        for (int aim : {6, 7, 8}) g->st().OptionalAims[aim] = 1;
    const std::vector<int> own = t.regionsOf(h, kLiarNation);
    ASSERT_FALSE(own.empty());
    for (int r : own) {
        msg::RegionUpload m = RegionUploadOf(h, r);
        m.Prosperity = 1;
        m.Mood = 1;
        t.post(msgid::RegionUpload, m);
    }
    t.run(200);
    for (int r : own) {
        EXPECT_EQ(h.RegionProsperity[r], 1) << "a fall is taken";
        EXPECT_EQ(h.RegionMood[r], 1);
    }
    EXPECT_EQ(t.refused(), 0u);

    // A year on: a new yearly turn.
    PassYearlyTurns(h);
    for (int r : own) {
        msg::RegionUpload m = RegionUploadOf(h, r);
        m.Prosperity = static_cast<int16_t>(-1);  // 65,535 as a word
        m.Mood = static_cast<int16_t>(-1);
        t.post(msgid::RegionUpload, m);
    }
    msg::RegionMoods cheering{};
    cheering.Mood.fill(65535);
    t.post(msgid::JoinedRegionMoods, cheering);
    t.run(200);
    using msg::EndNews;
    constexpr uint8_t kClaims[] = {2, 3, 5, 6, 206, 207, 208};
    for (uint8_t code : kClaims) {
        t.post(msgid::JoinedEndNews, EndNews{.WarningCode = code, .EndCode = 0, .Player = kLiar});
        t.post(msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = code, .Player = kLiar});
    }
    t.run(200);
    for (int r : own) {
        EXPECT_EQ(h.RegionProsperity[r], 1) << "the jump is refused";
        EXPECT_EQ(h.RegionMood[r], 1);
        EXPECT_LT(h.RegionProsperityCeiling[r], 55000);
        EXPECT_LT(h.RegionMoodCeiling[r], 55000);
    }
    EXPECT_EQ(t.refused(), own.size() + 1 + 2 * std::size(kClaims));
    t.expectNoEnd();
}

// The host answers a joined player's requests for its capital's people and
// forces and a fortress's garrison: the asker alone takes the answers. The
// other joined player's machine keeps its own figures of that region.
TEST(HostilePlayer, AnswersToAPlayersRequestsReachItAlone) {
    StillSession t;
    GameState& h = t.h();
    const int r = t.regionOf(kLiarNation);
    const int x = h.CapitalX[r], y = h.CapitalY[r];
    h.RegionMood[r] = 40000;
    h.RegionChristians[r] = 150000;
    h.RegionVolunteers[r] = 4321;
    h.RegionWall[r] = 10;
    h.RegionGarrison[r] = 123456;
    h.GarrisonLayer(x, y) = 77;
    const auto kept = std::make_unique<GameState>(t.o());
    const GameState& before = *kept;
    t.post(msgid::CapitalPeopleRequest, msg::CapitalRequest{.Region = static_cast<uint8_t>(r)});
    t.post(msgid::CapitalForcesRequest, msg::CapitalRequest{.Region = static_cast<uint8_t>(r)});
    t.post(msgid::FortressRequest, msg::FortressRequest{.TileX = static_cast<int16_t>(x), .TileY = static_cast<uint8_t>(y)});
    t.run(300);
    ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(h) == 0; }, 2000));
    t.lan.settle();
    const GameState& asker = t.liar().st();
    EXPECT_EQ(asker.RegionMood[r], 40000);
    EXPECT_EQ(asker.RegionChristians[r], 150000);
    EXPECT_EQ(asker.RegionVolunteers[r], 4321);
    EXPECT_EQ(asker.RegionGarrison[r], 123456);
    EXPECT_EQ(asker.GarrisonLayer(x, y), 77);
    const GameState& o = t.o();
    EXPECT_EQ(o.RegionMood[r], before.RegionMood[r]);
    EXPECT_EQ(o.RegionChristians[r], before.RegionChristians[r]);
    EXPECT_EQ(o.RegionVolunteers[r], before.RegionVolunteers[r]);
    EXPECT_EQ(o.RegionGarrison[r], before.RegionGarrison[r]);
    EXPECT_EQ(o.GarrisonLayer(x, y), before.GarrisonLayer(x, y));
    EXPECT_EQ(t.refused(), 0u);
}

// A liar places armies of its own slots where none of its armies could
// stand: on another player's capital, on its capital's column a row off
// it, on open land of its own region, at a fortress of another region and
// at the sites of fortresses still being built; each is refused and
// counted, and no machine holds any of them. At its own capital and at
// every fortress of its own region, built or broken (a castle, a
// stronghold, a naval port and the ruins of a castle and a stronghold), an
// army is taken.
TEST(HostilePlayer, ArmiesStandOnlyWhereTheSendersArmiesCouldBe) {
    HeldHost t;
    GameState& h = t.h();
    const int home = t.regionOf(kLiarNation), victim = t.regionOf(kHostNation);
    h.RegionVolunteers[home] = 200000;
    // Tiles of the liar's region, and one in the host's, without a
    // fortress: the k-th of each region's (the capital left out).
    auto tileOf = [&](int region, int skip) {
        int seen = 0;
        for (int x = 1; x <= kMapColumns; ++x)
            for (int y = 1; y <= kMapRows; ++y)
                if (h.RegionLayer(x, y) == region && !(x == h.CapitalX[region] && y == h.CapitalY[region]) &&
                    h.FortificationLayer(x, y) == 0 && seen++ == skip)
                    return std::pair{x, y};
        return std::pair{0, 0};
    };
    const auto [openX, openY] = tileOf(home, 0);
    const auto [otherX, otherY] = tileOf(victim, 0);
    ASSERT_NE(otherX, 0);
    h.FortificationLayer(otherX, otherY) = fortification::kStronghold;
    // A fortress of each code on a tile of its own in the liar's region.
    std::pair<int, int> fort[9]{};
    for (int code = fortification::kCastle; code <= fortification::kSiteOfNavalPort; ++code) {
        fort[code] = tileOf(home, 1);
        ASSERT_NE(fort[code].first, 0);
        h.FortificationLayer(fort[code].first, fort[code].second) = static_cast<uint8_t>(code);
    }
    // A tile of the capital's column in its region, a row or more off it.
    int offRow = 0;
    for (int y = 1; y <= kMapRows && offRow == 0; ++y)
        if (y != h.CapitalY[home] && h.RegionLayer(h.CapitalX[home], y) == home &&
            h.FortificationLayer(h.CapitalX[home], y) == 0)
            offRow = y;
    ASSERT_NE(offRow, 0);
    const int first = firstPlayerArmySlot(kLiar);
    auto army = [&](int a, int x, int y) {
        return msg::RaisedArmy{.Size = 1000, .Motivation = 0, .Experience = 0, .PosX = static_cast<int16_t>(x),
                               .PosY = static_cast<uint8_t>(y), .Kind = 1, .Owner = kLiarNation,
                               .HomeRegion = static_cast<uint8_t>(home), .Army = static_cast<int16_t>(a)};
    };
    struct Case {
        const char* what;
        std::pair<int, int> at;
        bool taken;
    };
    using P = std::pair<int, int>;
    const Case cases[] = {
        {"on the host's capital", P{h.CapitalX[victim], h.CapitalY[victim]}, false},
        {"on its capital's column, off its row", P{h.CapitalX[home], offRow}, false},
        {"on open land of its region", P{openX, openY}, false},
        {"at a fortress of another region", P{otherX, otherY}, false},
        {"at the site of a castle", fort[fortification::kSiteOfCastle], false},
        {"at the site of a stronghold", fort[fortification::kSiteOfStronghold], false},
        {"at the site of a naval port", fort[fortification::kSiteOfNavalPort], false},
        {"at its own capital", P{h.CapitalX[home], h.CapitalY[home]}, true},
        {"at a castle of its own region", fort[fortification::kCastle], true},
        {"at a stronghold of its own region", fort[fortification::kStronghold], true},
        {"at a naval port of its own region", fort[fortification::kNavalPort], true},
        {"at the ruin of a castle of its own region", fort[fortification::kRuinOfCastle], true},
        {"at the ruin of a stronghold of its own region", fort[fortification::kRuinOfStronghold], true},
    };
    int a = first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t refused = t.refused();
        for (int k = 0; k < (c.taken ? 1 : 5); ++k) t.send(msgid::RaisedArmy, army(a, c.at.first, c.at.second));
        EXPECT_EQ(h.ArmySize[a] != 0, c.taken);
        EXPECT_EQ(t.refused(), refused + (c.taken ? 0 : 5));
        ++a;
    }
    t.lan.settle();
    const GameState& o = t.lan.games[2]->st();
    for (int b = first; b < a; ++b) EXPECT_EQ(o.ArmySize[b] != 0, h.ArmySize[b] != 0) << "army " << b;
}

// The burst that once bought the crown 15 months after the first report:
// nineteen armies back to back at the liar's own capital, each in a slot
// of its own. Of ten men each, or of 499, none is taken (no land army is
// raised below 500 men); of 500 each, the first alone (the capital trains one at
// a time, 32 of its working ticks at least), and the next once a training
// could have ended. The next year's guidance ceiling is that of a player
// who held those two armies, as the host took them.
TEST(HostilePlayer, ABurstOfArmiesTakesOnlyWhatItsCapitalCouldRaise) {
    HeldHost t;
    GameState& h = t.h();
    const int home = t.regionOf(kLiarNation);
    const int first = firstPlayerArmySlot(kLiar);
    for (int a = first; a <= lastPlayerArmySlot(kLiar); ++a) ASSERT_EQ(h.ArmySize[a], 0);
    RegionReportCeilings(h, home);
    NationReportCeilings(h, kLiar);
    h.RegionVolunteerCeiling[home] = 200000;
    const auto before = std::make_unique<GameState>(h);
    auto army = [&](int a, uint16_t men) {
        return msg::RaisedArmy{.Size = men, .Motivation = 0, .Experience = 0,
                               .PosX = static_cast<int16_t>(h.CapitalX[home]), .PosY = h.CapitalY[home], .Kind = 1,
                               .Owner = kLiarNation, .HomeRegion = static_cast<uint8_t>(home),
                               .Army = static_cast<int16_t>(a)};
    };
    auto burst = [&](uint16_t men) {
        for (int k = 0; k < 19; ++k) t.send(msgid::RaisedArmy, army(first + k, men));
    };
    uint32_t refused = t.refused();
    for (const uint16_t men : {10, 499}) {
        burst(men);
        EXPECT_EQ(t.refused(), refused + 19) << "no army of " << men << " men";
        refused = t.refused();
    }
    burst(500);
    EXPECT_EQ(t.refused(), refused + 18) << "one army of the capital";
    t.host.loop().advance(report_bounds::kArmySiteMs);
    t.send(msgid::RaisedArmy, army(first + 19, 500));
    EXPECT_EQ(t.refused(), refused + 18) << "once a training could have ended, the next";
    for (int a = first; a <= lastPlayerArmySlot(kLiar); ++a)
        EXPECT_EQ(h.ArmySize[a], a == first || a == first + 19 ? 500 : 0) << a;

    // The same two armies, taken alone.
    GameState& alone = *before;
    for (int a : {first, first + 19}) {
        alone.ArmySize[a] = 500;
        alone.ArmyOwner[a] = kLiarNation;
        NoteArmiesHeld(alone, kLiar);
    }
    PassYearlyTurns(h);
    PassYearlyTurns(alone);
    EXPECT_EQ(NationReportCeilings(h, kLiar).guidance, NationReportCeilings(alone, kLiar).guidance);
}

// A joined player raises an army in its capital, and in the month its
// training ends the host's world gives the region to a computer nation:
// the army still stands at the capital, as it would in a game of one
// machine, and every machine holds it; no report is refused and no month
// differs.
TEST(HostilePlayer, AnArmyRaisedInTheMonthItsRegionIsTakenStandsOnEveryMachine) {
    Session t;
    GameState& h = t.h();
    TestGame& raiser = t.liar();  // honest here
    GameState& j = raiser.st();
    ASSERT_TRUE(t.lan.runUntil([&] { return h.Year * 12 + h.Month >= 2; }, 20000)) << "a month's chain went out";
    const int capital = t.regionOf(kLiarNation);
    for (GameState* s : {&h, &j}) s->RegionVolunteers[capital] = 5000;
    j.NationGold[kLiarNation] = 100000;
    ASSERT_TRUE(raiser.g().core().issue(cmd::RecruitInCapital{.Region = static_cast<uint8_t>(capital), .Kind = 1,
                                                             .Count = 700, .Forced = 0}));
    const int a = firstPlayerArmySlot(kLiar);
    ASSERT_EQ(j.ArmySize[a], 700);
    // The world takes the region while the army trains.
    h.RegionOwner[capital] = 1;
    ASSERT_TRUE(t.lan.runUntil([&] { return j.ArmyPosX[a] != 0; }, 60000)) << "the army's training ended";
    ASSERT_TRUE(t.lan.runUntil([&] { return h.ArmySize[a] != 0; }, 5000)) << "the host took the army";
    const GameState& o = t.lan.games[2]->st();
    ASSERT_TRUE(t.lan.runUntil([&] { return o.ArmySize[a] != 0 || h.ArmySize[a] == 0; }, 5000));
    // Three months on, every machine holds the slot alike.
    const int month = h.Year * 12 + h.Month;
    ASSERT_TRUE(t.lan.runUntil([&] { return h.Year * 12 + h.Month >= month + 3; }, 30000));
    t.lan.settle();
    for (auto& g : t.lan.games) {
        const GameState& s = g->st();
        SCOPED_TRACE(int{s.LocalPlayer});
        EXPECT_EQ(s.ArmySize[a] != 0, h.ArmySize[a] != 0);
        EXPECT_EQ(s.DesyncMonthsDiffering, 0);
        for (int p = 1; p <= kPlayerCount; ++p) EXPECT_EQ(s.RefusedMessages[p], 0u) << "from player " << p;
    }
}

// A joined player's army that the host refuses (its region's volunteers
// spent in the year) is undone on the player's own machine, as a
// removal is: no machine holds it, and the month's check finds no
// difference.
TEST(HostilePlayer, ARefusedArmyIsUndoneOnEveryMachine) {
    Session t;
    GameState& h = t.h();
    TestGame& raiser = t.liar();
    GameState& j = raiser.st();
    const int capital = t.regionOf(kLiarNation);
    j.RegionVolunteers[capital] = 5000;
    j.NationGold[kLiarNation] = 100000;
    // The host's count of the year's volunteers is spent.
    RegionReportCeilings(h, capital);
    h.RegionVolunteerCeiling[capital] = 0;
    ASSERT_TRUE(raiser.g().core().issue(cmd::RecruitInCapital{.Region = static_cast<uint8_t>(capital), .Kind = 1,
                                                             .Count = 700, .Forced = 0}));
    const int a = firstPlayerArmySlot(kLiar);
    ASSERT_TRUE(t.lan.runUntil([&] { return j.ArmyPosX[a] != 0; }, 60000)) << "the army's training ended";
    ASSERT_TRUE(t.lan.runUntil([&] { return j.ArmySize[a] == 0 && j.ArmyPosX[a] == 0; }, 5000))
        << "the refused army is undone";
    EXPECT_EQ(h.RefusedMessages[kLiar], 1u);
    const int month = h.Year * 12 + h.Month;
    ASSERT_TRUE(t.lan.runUntil([&] { return h.Year * 12 + h.Month >= month + 3; }, 30000));
    for (auto& g : t.lan.games) {
        EXPECT_EQ(g->st().ArmySize[a], 0);
        EXPECT_EQ(g->st().DesyncMonthsDiffering, 0);
    }
}

// A report the host refuses, or takes cut to what the region can hold,
// leaves the sender's machine with the host's figures of the region, not
// with its own: a mood of 50,000 refused (the host holds 7,500), and
// volunteers past what the year's muster can have given, taken cut.
TEST(HostilePlayer, ARefusedOrCutReportLeavesOneFigureOnTheSenderAndTheHost) {
    struct Case {
        const char* what;
        int mood, volunteers;
        uint32_t refused;
    };
    const Case cases[] = {{"a mood refused", 50000, 0, 1}, {"volunteers cut", 7500, 1000000000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StillSession t;
        GameState& h = t.h();
        GameState& sender = t.liar().st();
        const int r = t.regionOf(kLiarNation);
        h.RegionMood[r] = 7500;
        h.RegionVolunteers[r] = 3000;
        msg::RegionUpload m = RegionUploadOf(h, r);
        m.Mood = static_cast<int16_t>(static_cast<uint16_t>(c.mood));
        m.Volunteers = c.volunteers;
        sender.RegionMood[r] = static_cast<uint16_t>(c.mood);  // what the sender's machine holds
        sender.RegionVolunteers[r] = c.volunteers;
        t.post(msgid::RegionUpload, m);
        t.run(300);
        ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(h) == 0; }, 2000));
        t.lan.settle();
        EXPECT_EQ(t.refused(), c.refused);
        EXPECT_EQ(sender.RegionMood[r], h.RegionMood[r]);
        EXPECT_EQ(sender.RegionVolunteers[r], h.RegionVolunteers[r]);
        EXPECT_EQ(h.RegionMood[r], 7500);
        if (c.refused == 0) {
            EXPECT_LT(h.RegionVolunteers[r], c.volunteers) << "taken cut";
        }
    }
}

// Rumours of the liar's agents in the other player's realm: the victim's
// machine tells the host the moods they left, so that its regions' moods
// are one on both machines (the host's figures of them had lagged by 500).
TEST(HostilePlayer, AVictimsMoodsAfterADeedAreOneOnItsMachineAndTheHost) {
    StillSession t;
    GameState& h = t.h();
    GameState& o = t.o();
    const std::vector<int> regions = t.regionsOf(o, kOtherNation);
    ASSERT_FALSE(regions.empty());
    for (int r : regions) h.RegionMood[r] = static_cast<uint16_t>(o.RegionMood[r] + 500);
    msg::AgentUnrest rumours{};
    rumours.Target = kOtherNation;
    rumours.Player = kLiar;
    t.post(msgid::JoinedAgentUnrest, rumours);
    t.run(300);
    ASSERT_TRUE(t.lan.runUntil([&] { return OutboxWaiting(h) == 0 && OutboxWaiting(o) == 0; }, 2000));
    t.lan.settle();
    EXPECT_EQ(t.refused(), 0u);
    for (int r : regions) EXPECT_EQ(h.RegionMood[r], o.RegionMood[r]) << r;
    t.expectNoEnd();
}

}  // namespace
