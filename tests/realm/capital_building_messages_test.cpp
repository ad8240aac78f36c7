// A building ordered in a capital reaches the other machines as the
// builder's command, which lays the whole site out there; the message
// itself says only what the anchor square now holds. Both are compared
// here for every building, from the host and from a joined player: the
// anchor comes out alike, a building of one square gives the very same
// world, and a larger building's other squares stand on the receiving
// machine as on the builder's, where writing the anchor alone would have
// left them empty.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/sim_runner.h"
#include "core/command_list.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "multiplayer/receiver.h"
#include "tests/support/host_and_joined.h"
#include "realm/city_building.h"
#include "state/regions.h"
#include "tests/support/posted.h"
#include "tests/support/shared_fields.h"

namespace kalvor {
namespace capital_building_messages_test {

constexpr int kCity = 9;
constexpr int kColumn = 2, kRow = 3;

// A host and its joined player 2, each holding the same world with
// player `builder`'s capital `kCity` all meadow, the builder rich enough.
struct Pair {
    Sim host{41}, joined{41};
    explicit Pair(int builder) {
        StartWindowlessGame(host, 1);
        GameState& h = host.st();
        h.RegionOwner[kCity] = static_cast<uint8_t>(46 + builder);
        h.RegionCitySize[kCity] = 12;
        for (int a = 1; a <= 12; ++a)
            for (int b = 1; b <= 12; ++b) h.CityGrid[kCity][a][b] = citysquare::kMeadow;
        h.NationGold[46 + builder] = 1000000;
        h.CityJobKind.fill(0);
        h.JobKind.fill(0);
        GameState& j = joined.st();
        testing::ShareWorldAsHostAndJoined(h, j);
    }
    static void deliver(Sim& from, Sim& to, int fromPlayer) { testing::DeliverBlocks(from, to, fromPlayer); }
};

TEST(CapitalBuildingMessages, TheCarriedCommandGivesWhatTheAnchorsByteGivesAndTheWholeSite) {
    for (const int builderPlayer : {1, 2}) {
        for (int type = 1; type <= kCityBuildingCount; ++type) {
            SCOPED_TRACE("player " + std::to_string(builderPlayer) + " builds type " + std::to_string(type));
            Pair p(builderPlayer);
            Sim& builder = builderPlayer == 1 ? p.host : p.joined;
            Sim& receiver = builderPlayer == 1 ? p.joined : p.host;
            const uint16_t carrier = builderPlayer == 1 ? msgid::HostCapitalBuilding : msgid::JoinedCapitalBuilding;
            ASSERT_TRUE(builder.issue(builderPlayer, cmd::BuildInCapital{.Region = kCity,
                                                                        .Column = kColumn,
                                                                        .Row = kRow,
                                                                        .Building = static_cast<uint8_t>(type)}));
            const std::vector<msg::CapitalBuilding> sent = PostedPayloads<msg::CapitalBuilding>(builder.st(), carrier);
            ASSERT_EQ(sent.size(), 1u);
            const msg::CapitalBuilding& m = sent[0];
            EXPECT_EQ(m.Region, kCity);
            EXPECT_EQ(m.Column, kColumn);
            EXPECT_EQ(m.Row, kRow);
            EXPECT_EQ(m.GridCode, builder.st().CityGrid[kCity][kColumn][kRow]) << "the anchor's new byte";

            // The message's own effect: the anchor square takes the byte.
            auto bytesEffect = std::make_unique<GameState>(receiver.st());
            bytesEffect->CityGrid[m.Region][m.Column][m.Row] = m.GridCode;

            const uint32_t refusedBefore = receiver.st().RefusedMessages[builderPlayer];
            Pair::deliver(builder, receiver, builderPlayer);
            const GameState& got = receiver.st();
            EXPECT_EQ(got.RefusedMessages[builderPlayer], refusedBefore);
            EXPECT_EQ(got.CityGrid[kCity][kColumn][kRow], bytesEffect->CityGrid[kCity][kColumn][kRow]);
            EXPECT_EQ(got.NationGold[46 + builderPlayer], bytesEffect->NationGold[46 + builderPlayer])
                << "only the builder's machine pays";

            const CityBuilding* bd = cityBuilding(type);
            ASSERT_NE(bd, nullptr);
            const std::vector<std::string> differing = testing::DifferingFields(got, *bytesEffect);
            const std::vector<std::string> expected =
                bd->across * bd->down == 1 ? std::vector<std::string>{} : std::vector<std::string>{"CityGrid"};
            EXPECT_EQ(differing, expected);
            // Every square of the capital as the builder's machine holds it;
            // the anchor's byte alone leaves the rest of the site to meadow.
            int missing = 0;
            for (int a = 1; a <= 12; ++a)
                for (int b = 1; b <= 12; ++b) {
                    EXPECT_EQ(got.CityGrid[kCity][a][b], builder.st().CityGrid[kCity][a][b]) << a << "," << b;
                    if (bytesEffect->CityGrid[kCity][a][b] != builder.st().CityGrid[kCity][a][b]) ++missing;
                }
            EXPECT_EQ(missing, bd->across * bd->down - 1);
        }
    }
}

// An order given once the treasury had run dry, with fifty map jobs and the
// ruler in exile (the building was chosen before): the builder's machine
// takes it and pays into debt, and the other machine takes it from the
// message without a refusal, whichever of the two built.
TEST(CapitalBuildingMessages, AnOrderIntoDebtPassesOnBothMachines) {
    for (const int builderPlayer : {1, 2}) {
        SCOPED_TRACE("player " + std::to_string(builderPlayer) + " builds");
        Pair p(builderPlayer);
        Sim& builder = builderPlayer == 1 ? p.host : p.joined;
        Sim& receiver = builderPlayer == 1 ? p.joined : p.host;
        for (Sim* m : {&builder, &receiver}) m->st().NationGold[46 + builderPlayer] = 0;
        GameState& b = builder.st();
        b.StockWood = b.StockMarble = 0;
        b.InExile = 1;
        b.JobKind.fill(1);
        ASSERT_TRUE(builder.issue(builderPlayer, cmd::BuildInCapital{.Region = kCity, .Column = kColumn,
                                                                    .Row = kRow, .Building = 11}));
        EXPECT_EQ(b.NationGold[46 + builderPlayer], -9000);
        const uint32_t refusedBefore = receiver.st().RefusedMessages[builderPlayer];
        Pair::deliver(builder, receiver, builderPlayer);
        EXPECT_EQ(receiver.st().RefusedMessages[builderPlayer], refusedBefore);
        for (int a = kColumn; a < kColumn + 3; ++a)
            for (int r = kRow; r < kRow + 2; ++r) EXPECT_EQ(receiver.st().CityGrid[kCity][a][r], 35) << a << "," << r;
    }
}

}  // namespace capital_building_messages_test
}  // namespace kalvor
