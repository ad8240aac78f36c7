// A joined player's open fortress or capital window asks the host once a
// month for what it shows (FortressRequest, CapitalPeopleRequest,
// CapitalForcesRequest), and the host answers with its own values
// (FortressTile, CapitalPeople, CapitalForces), which the joined machine
// takes: the whole way, from the window to the joined machine's tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim_runner.h"
#include "armies/monthly_step.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "multiplayer/receiver.h"
#include "tests/support/host_and_joined.h"
#include "tests/support/posted.h"

namespace kalvor {
namespace capital_messages_test {

constexpr int kRegion = 12;
// The fortress window's click: the view's origin plus the clicked pixel's
// tile, counted from 1 (column 100 + 130 div 50 + 1, row 40 + 260 div 50 + 1).
constexpr int kTileX = 103, kTileY = 46;

// A host and its joined player 2 holding the same world; the host's values
// of the capital's region and the fortress tile differ from the joined
// player's, as they do when the host decided a month the other has not.
struct Pair {
    Sim host{47}, joined{47};
    Pair() {
        StartWindowlessGame(host, 1);
        GameState& h = host.st();
        h.RegionLayer(kTileX, kTileY) = kRegion;
        h.FortificationLayer(kTileX, kTileY) = fortification::kCastle;
        // The capital is the joined player's own: nobody is told of another's.
        h.RegionOwner[kRegion] = playerNation(2);
        h.OutboxCount = 0;
        GameState& j = joined.st();
        testing::ShareWorldAsHostAndJoined(h, j);
        j.ViewOriginX = 100;
        j.ViewOriginY = 40;
        j.FortressClickX = 130;
        j.FortressClickY = 260;
        j.SelectedCity = kRegion;

        h.RegionVolunteers[kRegion] = 4321;
        h.GarrisonLayer(kTileX, kTileY) = 77;
        h.RegionMood[kRegion] = 40000;  // a mood above the signed 16 bits
        h.RegionChristians[kRegion] = 150000;
        h.RegionMoslems[kRegion] = 2500;
        h.RegionPagans[kRegion] = 99;
        h.RegionWall[kRegion] = 10;
        h.RegionGarrison[kRegion] = 123456;
    }
    static void deliver(Sim& from, Sim& to, int fromPlayer) { testing::DeliverBlocks(from, to, fromPlayer); }
};

TEST(CapitalMessages, AJoinedPlayersOpenWindowAsksAndTakesTheHostsValues) {
    struct Case {
        const char* what;
        WindowId window;
        int page;
        uint16_t request, answer;
    };
    const Case cases[] = {
        {"the fortress window", WindowId::bollwerke, 0, msgid::FortressRequest, msgid::FortressTile},
        {"the capital's information page", WindowId::stadtansicht2, 1, msgid::CapitalPeopleRequest,
         msgid::CapitalPeople},
        {"the capital's military page", WindowId::stadtansicht2, 3, msgid::CapitalForcesRequest,
         msgid::CapitalForces},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Pair p;
        GameState& j = p.joined.st();
        j.CityViewPage = static_cast<uint8_t>(k.page);
        p.joined.show(k.window);
        MonthlyNetworkPhase(p.joined);
        ASSERT_EQ(PostedTypes(j), (std::vector<uint16_t>{k.request}));
        if (k.request == msgid::FortressRequest) {
            const auto asked = PostedPayloads<msg::FortressRequest>(j, k.request);
            EXPECT_EQ(asked[0].TileX, kTileX);
            EXPECT_EQ(asked[0].TileY, kTileY);
        } else {
            EXPECT_EQ(PostedPayloads<msg::CapitalRequest>(j, k.request)[0].Region, kRegion);
        }
        Pair::deliver(p.joined, p.host, 2);
        EXPECT_EQ(PostedTypes(p.host.st()), (std::vector<uint16_t>{k.answer}));
        Pair::deliver(p.host, p.joined, 1);

        const GameState& h = p.host.st();
        if (k.answer == msgid::FortressTile) {
            EXPECT_EQ(j.RegionVolunteers[kRegion], 4321);
            EXPECT_EQ(j.GarrisonLayer(kTileX, kTileY), 77);
            EXPECT_NE(j.RegionGarrison[kRegion], 123456) << "a fortress answer carries no capital";
        } else if (k.answer == msgid::CapitalPeople) {
            EXPECT_EQ(j.RegionMood[kRegion], 40000);
            EXPECT_EQ(j.RegionChristians[kRegion], 150000);
            EXPECT_EQ(j.RegionMoslems[kRegion], 2500);
            EXPECT_EQ(j.RegionPagans[kRegion], 99);
            EXPECT_NE(j.RegionVolunteers[kRegion], 4321) << "the people page asks for no forces";
        } else {
            EXPECT_EQ(j.RegionVolunteers[kRegion], 4321);
            EXPECT_EQ(j.RegionWall[kRegion], 10);
            EXPECT_EQ(j.RegionGarrison[kRegion], 123456);
            EXPECT_NE(j.RegionMood[kRegion], 40000) << "the military page asks for no people";
        }
        EXPECT_EQ(h.RefusedMessages[2], 0u);
    }
}

// The fortress window asks of the tile it shows only when it is a fortress
// (built or broken) or the capital of a region its player holds, and the
// host answers only such a request: one of any other tile (the host's or
// another player's capital, open land, a fortress being built, a fortress
// of another's region) is refused and counted, and nothing is told.
TEST(CapitalMessages, AFortressIsToldOfOnlyToThePlayerWhoseRegionItIs) {
    struct Case {
        const char* what;
        int owner;  // the nation that holds the tile's region
        uint8_t fort;
        bool capital;
        bool own;
    };
    constexpr int kOwn = 48, kOther = 49, kHost = 47;
    const Case cases[] = {
        {"a castle of its region", kOwn, fortification::kCastle, false, true},
        {"a naval port of its region", kOwn, fortification::kNavalPort, false, true},
        {"the ruin of a stronghold of its region", kOwn, fortification::kRuinOfStronghold, false, true},
        {"its capital", kOwn, 0, true, true},
        {"open land of its region", kOwn, 0, false, false},
        {"the site of a castle in its region", kOwn, fortification::kSiteOfCastle, false, false},
        {"a castle of another player's region", kOther, fortification::kCastle, false, false},
        {"another player's capital", kOther, 0, true, false},
        {"the host's capital", kHost, 0, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Pair p;
        GameState& h = p.host.st();
        GameState& j = p.joined.st();
        for (GameState* s : {&h, &j}) {
            s->RegionOwner[kRegion] = static_cast<uint8_t>(k.owner);
            s->FortificationLayer(kTileX, kTileY) = k.fort;
            if (k.capital) {
                s->CapitalX[kRegion] = kTileX;
                s->CapitalY[kRegion] = kTileY;
            }
        }
        p.joined.show(WindowId::bollwerke);
        MonthlyNetworkPhase(p.joined);
        EXPECT_EQ(OutboxWaiting(j), k.own ? 1 : 0) << "the window asks of its own only";
        // Asked of all the same, as a dishonest program would.
        if (!k.own) {
            ASSERT_TRUE(PostMessage(j, msgid::FortressRequest, msg::FortressRequest{.TileX = kTileX, .TileY = kTileY}));
        }
        Pair::deliver(p.joined, p.host, 2);
        EXPECT_EQ(h.RefusedMessages[2], k.own ? 0u : 1u);
        EXPECT_EQ(PostedTypes(h), k.own ? std::vector<uint16_t>{msgid::FortressTile} : std::vector<uint16_t>{});
        Pair::deliver(p.host, p.joined, 1);
        EXPECT_EQ(j.RegionVolunteers[kRegion] == 4321, k.own);
        EXPECT_EQ(j.GarrisonLayer(kTileX, kTileY) == 77, k.own);
    }
}

// The capital's view page asks for nothing, and the host's own windows ask
// nobody.
TEST(CapitalMessages, NoRequestWithoutAWindowThatShowsTheValues) {
    Pair p;
    p.joined.st().CityViewPage = 2;
    p.joined.show(WindowId::stadtansicht2);
    MonthlyNetworkPhase(p.joined);
    EXPECT_EQ(OutboxWaiting(p.joined.st()), 0);

    p.host.st().CityViewPage = 1;
    p.host.st().SelectedCity = kRegion;
    p.host.show(WindowId::stadtansicht2);
    p.host.show(WindowId::bollwerke);
    MonthlyNetworkPhase(p.host);
    for (uint16_t t : PostedTypes(p.host.st())) {
        EXPECT_NE(t, msgid::FortressRequest);
        EXPECT_NE(t, msgid::CapitalPeopleRequest);
    }
}

}  // namespace capital_messages_test
}  // namespace kalvor
