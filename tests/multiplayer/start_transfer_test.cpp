// The start of a network game in one process: a host and five joined games
// on the in-process transport set up a session, the host makes its world
// and sends it, every joined game answers with its people, and all start
// together in the same world.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/command_list.h"
#include "app/program_start.h"
#include "core/sim.h"
#include "state/state_schema.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "multiplayer/receiver.h"
#include "multiplayer/sender.h"
#include "multiplayer/start_transfer.h"
#include "tests/support/posted.h"
#include "world/gen/data/world_tables.h"
#include "world/new_game.h"
#include "tests/support/host_and_joined.h"
#include "tests/support/network_games.h"
#include "tests/support/shared_fields.h"

using namespace kalvor;
using kalvor::testing::ExpectSameSharedState;
using kalvor::testing::Lan;
using kalvor::testing::menu;
using kalvor::testing::TestGame;

namespace {

TEST(StartTransfer, AHostAndFiveJoinedGamesStartInTheSameWorld) {
    Lan lan;
    TestGame& host = lan.session(5);
    ASSERT_EQ(host.st().JoinedPlayerCount, 5);
    ASSERT_TRUE(lan.start(host)) << "the start never came";
    const GameState& h = host.st();
    for (size_t i = 1; i < lan.games.size(); ++i) {
        const GameState& j = lan.games[i]->st();
        SCOPED_TRACE("joined game " + std::to_string(i));
        EXPECT_EQ(j.LocalPlayer, i + 1);
        ExpectSameSharedState(h, j);
    }
}

// Each joined game learns its number by the order of joining; every
// machine names every player's nation by its people.
TEST(StartTransfer, EveryNationOfAPlayerIsNamedByItsPeople) {
    Lan lan;
    TestGame& host = lan.session(2);
    ASSERT_TRUE(lan.start(host));
    for (const auto& g : lan.games) {
        const GameState& s = g->st();
        EXPECT_EQ(s.HumanPlayerCount, 3);
        for (int p = 1; p <= 3; ++p) {
            const int people = lan.games[static_cast<size_t>(p - 1)]->st().PlayerPeople[p];
            ASSERT_GE(people, 1);
            EXPECT_EQ(s.PlayerPeople[p], people) << "player " << p;
            EXPECT_EQ(s.NationName[46 + p].str(), gen::kPeopleTitles[people]) << "player " << p;
        }
        EXPECT_TRUE(s.NationName[50].empty());
    }
}

// The host names a joined player's nation by the people it tells: each of
// the sixteen titles.
TEST(StartTransfer, APeoplesTitleNamesThePlayersNation) {
    const char* titles[17] = {"",
                              "Kingdom Raetia",
                              "Kingdom Of The Alans",
                              "Kingdom Of The Tuaregs",
                              "Kingdom Of The Gaels",
                              "Kingdom Of The Normans",
                              "Kingdom Of The Romans",
                              "Kingdom Of The Copts",
                              "Kingdom Of The Basques",
                              "Kingdom Of The Ugrians",
                              "Kingdom Of The Turks",
                              "Kingdom Of The Dacies",
                              "Kingdom Of Chersonesos",
                              "Kingdom Of The Greeks",
                              "Kingdom Of The Goths",
                              "Kingdom Of The Parths",
                              "Kingdom Of The Moors"};
    for (int people = 1; people <= 16; ++people) {
        Sim host(1);
        GameState& h = host.st();
        h.HostFlag = 1;
        h.MultiplayerMode = 1;
        h.JoinedPlayerCount = 1;
        h.NetPlayerId[1] = 9;
        h.GameStarted = 1;
        ASSERT_TRUE(ReceiveMessage(host, msgid::PeopleReply, 2,
                                   EncodePayload(msg::PeopleReply{.People = static_cast<uint8_t>(people), .Player = 2})));
        EXPECT_EQ(h.NationName[48].str(), titles[people]);
        EXPECT_EQ(h.PlayerPeople[2], people);
        EXPECT_EQ(PostedTypes(h), std::vector<uint16_t>{msgid::GameStart}) << "the only player has answered";
    }
}

// A player who leaves before the host's world is made is forgotten: the
// players after it move up a number, and the game starts with the others.
TEST(StartTransfer, APlayerWhoLeavesBeforeTheWorldIsMadeIsForgotten) {
    Lan lan;
    TestGame& host = lan.session(3);
    const media::PlayerId third = menu(*lan.games[3]).Dplay.LocalPlayerId;
    lan.games[1].reset();
    lan.settle();
    const GameState& h = host.st();
    EXPECT_EQ(h.JoinedPlayerCount, 2);
    EXPECT_EQ(h.NetPlayerId[2], third);
    EXPECT_EQ(h.NetPlayerId[3], 0);
    EXPECT_EQ(menu(host).label("Label1").caption(), "Two player joined the game.");
    ASSERT_TRUE(lan.start(host));
    EXPECT_EQ(h.HumanPlayerCount, 3);
    EXPECT_EQ(lan.games[2]->st().LocalPlayer, 2);
    EXPECT_EQ(lan.games[3]->st().LocalPlayer, 3);
    for (size_t i = 2; i <= 3; ++i)
        ExpectSameSharedState(h, lan.games[i]->st());
}

// One who leaves while the world is on its way keeps its number, and its
// nation stays in the world without a player; the start does not wait for
// it, and nothing more goes to it.
TEST(StartTransfer, APlayerWhoLeavesDuringTheTransferIsNotWaitedFor) {
    Lan lan;
    TestGame& host = lan.session(2);
    lan.startOnHost(host);
    lan.games[2].reset();
    ASSERT_TRUE(lan.runUntil([&] { return lan.allRunning(); }, 60000)) << "the host waits for a player who left";
    const GameState& h = host.st();
    EXPECT_EQ(h.JoinedPlayerCount, 2);
    EXPECT_EQ(h.NetPlayerId[2], 0);
    EXPECT_EQ(h.HumanPlayerCount, 3) << "the world was made for three";
    EXPECT_TRUE(h.NationName[49].empty()) << "nobody told the host its people";
    const GameState& j = lan.games[1]->st();
    EXPECT_EQ(j.LocalPlayer, 2);
    EXPECT_EQ(j.HumanPlayerCount, 3);
    ExpectSameSharedState(h, j);
}

// Whatever the host sets, the joined games take its settings and start in
// its world: the maps, the distributions drawn at random, the exploration.
TEST(StartTransfer, EverySettingOfTheHostGivesOneWorld) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> settings;  // (setting number, value)
    };
    const Case cases[] = {
        {"random map, random regions and production",
         {{13, 2}, {4, 3}, {1, 1}, {20, 25}, {21, 3}, {24, 180}, {25, 260}}},
        {"besieged centre", {{13, 3}}},
        {"random figures everywhere", {{4, 2}, {5, 2}, {6, 3}, {7, 2}, {9, 2}, {10, 3}, {11, 3}, {12, 1}, {22, 10}}},
        {"hidden landscape", {{2, 1}, {8, 1}, {16, 2}}},
        {"all armies seen", {{3, 1}, {23, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lan lan;
        TestGame& host = lan.session(2);
        for (const auto& [setting, value] : c.settings)
            ASSERT_TRUE(host.sim().issue(1, cmd::ChangeSetting{.Setting = static_cast<uint8_t>(setting),
                                                               .Value = static_cast<int16_t>(value)}));
        lan.settle();
        ASSERT_TRUE(lan.start(host)) << "the start never came";
        const GameState& h = host.st();
        for (size_t i = 1; i < lan.games.size(); ++i) {
            const GameState& j = lan.games[i]->st();
            SCOPED_TRACE("joined game " + std::to_string(i));
            EXPECT_EQ(j.MapType, h.MapType);
            EXPECT_EQ(j.MapWidth, h.MapWidth);
            ExpectSameSharedState(h, j);
        }
    }
}

}  // namespace

// ---- The transfer, machine to machine, without windows ------------------------

namespace kalvor {
namespace {

// A host with one joined player, and that player's machine, each a game
// without windows; the host's world is made by the test.
struct Pair {
    Sim host{5}, joined{6};
    Pair() {
        StartProgram(host);
        StartProgram(joined);
        testing::MarkAsHostAndJoined(host.st(), joined.st(), 77);
    }
    // Every block the host's sender sends reaches the joined machine, and
    // the joined machine's answers the host, until both outboxes are empty.
    void deliver() {
        for (int tick = 0; tick < 5000 && (OutboxWaiting(host.st()) > 0 || OutboxWaiting(joined.st()) > 0); ++tick) {
            for (const OutgoingBlock& b : SenderTick(host))
                if (b.to != BlockTo::Player || b.player == 2) ReceiveBlock(joined, 1, b.bytes);
            for (const OutgoingBlock& b : SenderTick(joined)) ReceiveBlock(host, 2, b.bytes);
        }
    }
};

// Every one of the 75,900 tiles goes out, rows from the top, each from the
// west: value 1 is tile (1, 1), 330 is (330, 1), 331 is (1, 2), and the
// last block's 124th value is (330, 230), the four after it empty.
TEST(StartTransfer, TheTerrainCarriesEveryTile) {
    Pair p;
    GameState& h = p.host.st();
    for (int x = 1; x <= kMapColumns; ++x)
        for (int y = 1; y <= kMapRows; ++y) h.TerrainCodeLayer(x, y) = static_cast<uint16_t>(1 + (x * 7 + y * 13) % 299);
    h.TerrainCodeLayer(330, 230) = 299;
    h.TerrainCodeLayer(327, 230) = 298;
    ASSERT_TRUE(PostStartTransfer(h));
    std::vector<msg::TerrainBlock> blocks;
    for (uint16_t t = msgid::TerrainFirst; t <= msgid::TerrainLast; ++t) {
        const auto b = PostedPayloads<msg::TerrainBlock>(h, t);
        ASSERT_EQ(b.size(), 1u) << t;
        blocks.push_back(b[0]);
    }
    EXPECT_EQ(blocks.size(), 593u);
    EXPECT_EQ(blocks[0].Code[1], h.TerrainCodeLayer(1, 1));
    EXPECT_EQ(blocks[2].Code[330 - 256], h.TerrainCodeLayer(330, 1));
    EXPECT_EQ(blocks[2].Code[331 - 256], h.TerrainCodeLayer(1, 2));
    EXPECT_EQ(blocks[592].Code[121], 298);
    EXPECT_EQ(blocks[592].Code[124], 299);
    for (int i = 125; i <= 128; ++i) EXPECT_EQ(blocks[592].Code[i], 0);

    p.deliver();
    const GameState& j = p.joined.st();
    EXPECT_TRUE(h.TerrainCodeLayer.v == j.TerrainCodeLayer.v);
    EXPECT_EQ(j.TerrainCodeLayer(330, 230), 299);
    EXPECT_EQ(j.MultiplayerMode, 3) << "it answered, and the start came";
    EXPECT_EQ(h.MultiplayerMode, 3);
}

// A layer's tiles travel as entries, 60 a block (roads 80), the end entry
// after the last; the types of a layer carry at most their blocks' places
// less the end entry. A layer with more tiles sends its first ones and
// never runs into the next layer's types.
TEST(StartTransfer, LayersTravelAsEntriesAndNeverSpill) {
    struct Case {
        uint16_t first;  // the layer's first type
        int tiles;
        int blocks;       // blocks sent
        bool fits;
    };
    const Case cases[] = {
        {620, 0, 1, true},      {620, 59, 1, true},    {620, 60, 2, true},   {620, 1199, 20, true},
        {620, 1200, 20, false}, {670, 59, 1, true},    {670, 60, 1, false},  {680, 599, 10, true},
        {680, 700, 10, false},  {690, 79, 1, true},    {690, 80, 2, true},   {690, 1599, 20, true},
        {690, 1600, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " with " + std::to_string(c.tiles) + " tiles");
        Pair p;
        GameState& h = p.host.st();
        const StartLayer& layer = *StartLayerOf(c.first);
        Layer<uint8_t>& plane = h.*layer.layer;
        for (int i = 0; i < c.tiles; ++i) plane(1 + i % kMapColumns, 1 + i / kMapColumns) = layer.maxValue;
        // The next layer holds one tile of its own, which must stay its.
        const StartLayer* next = &layer + 1 != StartLayers().data() + StartLayers().size() ? &layer + 1 : nullptr;
        if (next) (h.*next->layer)(9, 200) = next->maxValue;
        EXPECT_EQ(StartTransferFits(h), c.fits);
        ASSERT_TRUE(PostStartTransfer(h));
        int blocks = 0;
        for (uint16_t t = layer.first; t <= layer.last; ++t)
            blocks += static_cast<int>(layer.tilesOnly ? PostedPayloads<msg::RoadBlock>(h, t).size()
                                                       : PostedPayloads<msg::LayerBlock>(h, t).size());
        EXPECT_EQ(blocks, c.blocks);

        p.deliver();
        const GameState& j = p.joined.st();
        const Layer<uint8_t>& got = j.*layer.layer;
        const int sent = std::min(c.tiles, layer.capacity());
        int held = 0;
        for (int i = 0; i < kMapColumns * kMapRows; ++i) {
            const int x = 1 + i % kMapColumns, y = 1 + i / kMapColumns;
            if (got(x, y) != 0) ++held;
            if (i < sent) { EXPECT_EQ(got(x, y), layer.maxValue) << x << "," << y; }
        }
        EXPECT_EQ(held, sent);
        if (next) {
            const Layer<uint8_t>& after = j.*next->layer;
            EXPECT_EQ(std::count_if(after.begin(), after.end(), [](uint8_t v) { return v != 0; }), 1);
            EXPECT_EQ(after(9, 200), next->maxValue);
        }
        EXPECT_EQ(j.MultiplayerMode, 3) << "the whole transfer came in its order, and the start";
    }
}

// After each message the joined machine takes the next one only; the end
// entry of a layer's block moves it on to the next layer.
TEST(StartTransfer, TheMessagesComeInTheirOrder) {
    struct Case {
        uint16_t type;
        bool ended;
        uint16_t next;
    };
    const Case cases[] = {
        {2, false, 3},     {25, false, 26},   {26, false, 27},   {619, false, 620}, {620, false, 621},
        {620, true, 640},  {639, false, 640}, {669, true, 670},  {670, true, 671},  {679, true, 680},
        {689, true, 690},  {690, false, 691}, {709, true, 766},  {766, false, 767}, {778, false, 711},
        {711, false, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(NextStartType(c.type, c.ended), c.next) << c.type << (c.ended ? " ended" : "");
}

// A world whose rivers do not fit the transfer is drawn anew until one
// does, so every joined player gets the whole map (the besieged centre of
// this seed has 602 river tiles at its first draw).
TEST(StartTransfer, AWorldTooBigToSendIsDrawnAnew) {
    auto hostOf = [](uint64_t seed) {
        auto sim = std::make_unique<Sim>(seed);
        StartProgram(*sim);
        GameState& s = sim->st();
        s.MapType = 3;
        s.HostFlag = 1;
        s.MultiplayerMode = 1;
        s.JoinedPlayerCount = 1;
        s.NetPlayerId[1] = 7;
        return sim;
    };
    auto once = hostOf(4);
    once->st().HumanPlayerCount = 2;
    StartNewGame(*once);
    ASSERT_FALSE(StartTransferFits(once->st())) << "the first draw of this seed is too big";

    auto host = hostOf(4);
    ASSERT_TRUE(host->issue(1, cmd::StartTheGame{}));
    const GameState& h = host->st();
    EXPECT_TRUE(StartTransferFits(h));
    int rivers = 0;
    for (uint16_t t = 680; t <= 689; ++t)
        for (const msg::LayerBlock& b : PostedPayloads<msg::LayerBlock>(h, t))
            for (int g = 1; g <= msg::kLayerEntries && b.Value[g] != msg::kLayerEnd && b.Value[g] != 0; ++g) ++rivers;
    EXPECT_EQ(rivers, StartLayerEntries(h, *StartLayerOf(680)));
    EXPECT_EQ(h.GameStarted, 1);
    EXPECT_EQ(h.MultiplayerMode, 1) << "the host's game waits for the start";
}

}  // namespace
}  // namespace kalvor

