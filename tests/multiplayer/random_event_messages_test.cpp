// The host's regional random events reach the joined players: each event
// the host's world turn rolls is one message (its kind and region), and
// the joined machine stores it, raises its random-event window and, when
// the window takes it, strikes the region as the host's window does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "tests/support/forced_draws.h"
#include "tests/support/host_and_joined.h"
#include "tests/support/posted.h"
#include "turn/world/world_phases.h"

namespace kalvor {
namespace random_event_messages_test {

using testing::ForcedDraw;

// The draws of a host's roll: the regional gate, then for every region the
// eleven kinds' draws (no second draw comes before the ones set here), then
// the realm's gate.
constexpr int regionalDraw(int region, int kind) { return 1 + 11 * (region - 1) + (kind - 1); }
constexpr int kRealmGate = 1 + 11 * 100;

// A growth of people in region 37 and an economic growth in region 80, and
// no event of the realm: the host's roll the tests share.
const std::vector<ForcedDraw> kTwoRegionalEvents = {
    {0, 4, 0}, {regionalDraw(37, 3), 27000, 1}, {regionalDraw(80, 11), 27000, 1}, {kRealmGate, 4, 1}};

// Every region at 130,000 people and prosperity 10,000; region 37 is the
// host's, region 80 the joined player's.
struct Pair {
    std::unique_ptr<Sim> host = std::make_unique<Sim>(61), joined = std::make_unique<Sim>(61);
    explicit Pair(bool network) {
        GameState& h = host->st();
        h.LocalPlayer = 1;
        for (int r = 1; r <= kRegionCount; ++r) {
            h.RegionOwner[r] = static_cast<uint8_t>(1 + r % 40);
            h.RegionInhabitants[r] = 130000;
            h.RegionProsperity[r] = 10000;
            h.RegionName[r] = "Region" + std::to_string(r);
        }
        h.RegionOwner[37] = 47;
        h.RegionOwner[80] = 48;
        h.AleateventTrigger = 9;
        if (network) testing::ShareWorldAsHostAndJoined(h, joined->st());
        for (Sim* sim : {host.get(), joined.get()}) sim->show(WindowId::Hauptkarte2);
    }
    // The host's world turn rolls `draws`; false when other events came of
    // the draws not set.
    bool roll(const std::vector<ForcedDraw>& draws, uint64_t variant) {
        GameState& h = host->st();
        const auto state = testing::StateWithDraws(draws, variant);
        if (!state) return false;
        testing::SetGenerator(h.RandomGeneratorState, *state);
        RandomWorldEvents(*host);
        for (int k = 1; k <= 27; ++k) {
            const int expected = k == 3 ? 37 : k == 11 ? 80 : 0;
            if (*RandomEventValue(h, k) != expected) return false;
        }
        return true;
    }
    static void take(Sim& sim) { PollEventWindow(sim, *FindEventWindow(WindowId::aleatevent)); }
    static std::string title(Sim& sim) {
        for (const EventText& t : EventContentOf(sim.st(), *FindEventWindow(WindowId::aleatevent)).captions)
            if (t.control == "Label1") return t.text;
        return "(none)";
    }
};

// A pair whose host rolled the two events and nothing else.
std::unique_ptr<Pair> rolled(bool network) {
    for (uint64_t variant = 0; variant < 40; ++variant) {
        auto p = std::make_unique<Pair>(network);
        if (p->roll(kTwoRegionalEvents, variant)) return p;
    }
    ADD_FAILURE() << "no generator state gives the two events alone";
    return nullptr;
}

// Each regional event the host rolls leaves as its own message with its
// kind and region; the joined machine stores both, its window opens and
// strikes both regions, as the host's own window does.
TEST(RandomEventMessages, TheHostsRegionalEventsReachAndStrikeTheJoinedMachine) {
    auto p = rolled(true);
    ASSERT_TRUE(p);
    GameState& h = p->host->st();
    GameState& j = p->joined->st();
    const auto sent = PostedPayloads<msg::NationEvent>(h, msgid::RandomEvent);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Kind, 3);
    EXPECT_EQ(sent[0].Arg, 37);
    EXPECT_EQ(sent[1].Kind, 11);
    EXPECT_EQ(sent[1].Arg, 80);
    EXPECT_EQ(PostedPayloads<msg::NationEvent>(h, msgid::RealmEvent).size(), 0u) << "the host's realm is its own";

    j.AleateventTrigger = 9;
    testing::DeliverBlocks(*p->host, *p->joined, 1);
    EXPECT_EQ(j.RandomEventPopulationGrowth, 37);
    EXPECT_EQ(j.RandomEventEconomicGrowth, 80);
    EXPECT_EQ(j.AleateventTrigger, 0) << "the joined machine's window is raised";
    EXPECT_EQ(j.RegionInhabitants[37], 130000) << "nothing strikes before the window takes it";

    Pair::take(*p->joined);
    Pair::take(*p->host);
    for (Sim* sim : {p->host.get(), p->joined.get()}) {
        SCOPED_TRACE(sim == p->host.get() ? "host" : "joined");
        const GameState& s = sim->st();
        EXPECT_TRUE(sim->shown(WindowId::aleatevent));
        EXPECT_EQ(s.RegionInhabitants[37], 169000);
        EXPECT_EQ(s.RegionProsperity[37], 10000);
        EXPECT_EQ(s.RegionInhabitants[80], 130000);
        EXPECT_EQ(s.RegionProsperity[80], 12500);
        EXPECT_EQ(Pair::title(*sim), "Economic Growth");
    }
}

// A game of one player rolls the same events and tells nobody.
TEST(RandomEventMessages, ASinglePlayersEventsStayAtHome) {
    auto p = rolled(false);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->host->st().RandomEventPopulationGrowth, 37);
    EXPECT_EQ(OutboxWaiting(p->host->st()), 0);
}

}  // namespace random_event_messages_test
}  // namespace kalvor
