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

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "multiplayer/ui/game_timers.h"
#include "state/net_role.h"
#include "state/persons.h"
#include "state/state_schema.h"
#include "tests/support/network_games.h"
#include "world/nation_stories.h"

using namespace kalvor;
using kalvor::testing::Lan;
using kalvor::testing::menu;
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
    Session() {
        lan.startOnHost(host);
        EXPECT_TRUE(lan.runUntil([&] { return lan.allRunning(); }, 60000));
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

    int regionOf(int nation) {
        for (int r = 1; r <= kRegionCount; ++r)
            if (h().RegionOwner[r] == nation) return r;
        return 0;
    }
};

// A session whose host's game stands still: only the messages can change it.
struct HeldHost : Session {
    HeldHost() { PauseGameTimers(host.g()); }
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
        forged("a defeat, which a joined player keeps to itself", msgid::JoinedEndNews,
               EndNews{.WarningCode = 0, .EndCode = 101, .Player = 2}),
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
    };
    expectRefused(t, cases);
    const uint32_t refused = t.refused();

    // Told honestly: the warning of a victory, then the victory itself,
    // which the host's figures of the sender's realm bear out; later news
    // neither takes the end back nor names another victor.
    t.send(msgid::JoinedEndNews, EndNews{.WarningCode = 203, .EndCode = 0, .Player = 2});
    EXPECT_EQ(t.h().EnemyWarningCode, 203);
    EXPECT_EQ(t.h().EnemyEndNation, 2);
    EXPECT_EQ(t.h().EnemyEndCode, 0);
    bearMilitaryVictory(t.h(), kLiarNation);
    t.send(msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 8, .Player = 2});
    EXPECT_EQ(t.h().EnemyEndCode, 8);
    t.send(msgid::JoinedEndNews, EndNews{.WarningCode = 0, .EndCode = 0, .Player = 2});
    EXPECT_EQ(t.h().EnemyEndCode, 8);
    EXPECT_EQ(t.h().EnemyEndNation, 2);
    EXPECT_EQ(t.refused(), refused);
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
    // Its own region, with people the region can hold.
    msg::RegionUpload honest = upload(own);
    const int32_t grown = t.h().RegionInhabitants[own] + t.h().RegionInhabitants[own] / 10;
    honest.Inhabitants = grown;
    honest.Volunteers = grown / 20;
    t.send(msgid::RegionUpload, honest);
    EXPECT_EQ(t.h().RegionInhabitants[own], grown);
    EXPECT_EQ(t.h().RegionVolunteers[own], grown / 20);
    EXPECT_EQ(t.refused(), refused);
}

TEST(HostilePlayer, NationFiguresOfAnotherPlayer) {
    HeldHost t;
    auto upload = [](int player) {
        msg::NationUpload m{};
        m.Motivation.fill(60000);
        m.Guidance = 60000;
        m.Relation.fill(3);
        m.Player = static_cast<uint8_t>(player);
        return m;
    };
    msg::NationUpload badRelation = upload(kLiar);
    badRelation.Relation[5] = 21;
    const Forged cases[] = {
        forged("the other player's", msgid::NationUpload, upload(3)),
        forged("the host's", msgid::NationUpload, upload(1)),
        forged("no player", msgid::NationUpload, upload(7)),
        forged("a relation the game has not", msgid::NationUpload, badRelation),
    };
    expectRefused(t, cases);
    t.send(msgid::NationUpload, upload(kLiar));
    EXPECT_EQ(t.h().NationArmyGuidance[kLiarNation], 60000);
    EXPECT_EQ(t.h().ArmyMotivation[firstPlayerArmySlot(kLiar)], 60000);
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

TEST(HostilePlayer, PersonNewsOfAnotherPlayersService) {
    HeldHost t;
    GameState& h = t.h();
    h.PersonEmployed[30] = 1;  // in the host's service
    h.PersonFee[30] = 40;
    h.PersonState[31] = person_state::kGone;
    using msg::PersonNews;
    const Forged cases[] = {
        forged("the other player's enlistment", msgid::JoinedPersonNews, PersonNews{.Person = 20, .Kind = 1, .Player = 3}),
        forged("the host's person enlisted", msgid::JoinedPersonNews, PersonNews{.Person = 30, .Kind = 1, .Player = 2}),
        forged("the host's person dead", msgid::JoinedPersonNews, PersonNews{.Person = 30, .Kind = 2, .Player = 2}),
        forged("a dead man enlisted", msgid::JoinedPersonNews, PersonNews{.Person = 31, .Kind = 1, .Player = 2}),
        forged("no person", msgid::JoinedPersonNews, PersonNews{.Person = 0, .Kind = 1, .Player = 2}),
        forged("past the persons", msgid::JoinedPersonNews, PersonNews{.Person = 95, .Kind = 1, .Player = 2}),
        forged("news of no kind", msgid::JoinedPersonNews, PersonNews{.Person = 20, .Kind = 3, .Player = 2}),
        forged("the host's news", msgid::HostPersonNews, PersonNews{.Person = 20, .Kind = 1, .Player = 1}),
    };
    expectRefused(t, cases);
    EXPECT_EQ(h.PersonEmployed[30], 1);
    t.send(msgid::JoinedPersonNews, PersonNews{.Person = 20, .Kind = 1, .Player = 2});
    EXPECT_EQ(h.PersonState[20], person_state::kOtherPlayer);
}

TEST(HostilePlayer, ArmiesRaisedForAnotherNationOrInAnotherSlot) {
    HeldHost t;
    const int own = t.regionOf(kLiarNation), other = t.regionOf(kOtherNation);
    auto raised = [](int army, int owner, int home, int kind = 1) {
        return msg::RaisedArmy{.Size = 800, .Motivation = 5000, .Experience = 5000, .PosX = 50, .PosY = 50,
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

// A joined player that boasts of totals its realm cannot hold: its own
// military totals at their top, its nation's guidance and experience past
// their fields, its region's people past counting. The host takes no more
// than the realm holds (without armies on the map: no troops and no
// power, so that no other player's "Most Powerful Military" is blocked)
// and passes that on; the other joined game holds the same.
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
    const int own = t.regionOf(kLiarNation);
    const int32_t people = h.RegionInhabitants[own];
    t.send(msgid::RegionUpload, msg::RegionUpload{.Inhabitants = INT32_MAX, .Moslems = 0, .Christians = 0,
                                                  .Pagans = 0, .Volunteers = INT32_MAX, .Prosperity = 9000,
                                                  .Mood = 9000, .Region = static_cast<uint8_t>(own)});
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
    }
    EXPECT_EQ(h.NationSubjects[kLiarNation], subjects) << "the host's own count";
    EXPECT_EQ(h.RegionInhabitants[own], people + people * 3 / 10 + 1000);
    EXPECT_EQ(h.RegionVolunteers[own], h.RegionInhabitants[own]);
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
    };
    expectRefused(t, cases);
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

}  // namespace
