// The odds of the year's random world events. For every kind the generator
// is set up so that the draws deciding it come out at the very edge of what
// the kind's odds accept (the smallest and the largest 64-bit outputs that a
// draw of one in n turns into the winning value); one in n - 1 or n + 1
// would then miss. The draws before it all miss, as the odds make almost
// certain; the order of the draws is the roll's own: the regional gate, the
// regions with their eleven kinds each, then the realm's gate, the goods'
// price falls and rises and the fourteen kinds of the realm.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <vector>

#include "core/sim.h"
#include "tests/support/forced_draws.h"
#include "turn/world/world_phases.h"

namespace kalvor {
namespace world_events_test {

using testing::Edge;
using testing::ForcedDraw;

using EventField = uint8_t RandomEventTable::*;
using T = RandomEventTable;

// Kinds 1..27 in order, with the odds of the roll: one in `chance`, then one
// in `second` where it is not 0.
struct Kind {
    EventField field;
    int chance, second;
};
const Kind kKinds[28] = {
    {nullptr, 0, 0},
    {&T::RandomEventBadHarvest, 27000, 0},
    {&T::RandomEventRecordHarvest, 27000, 0},
    {&T::RandomEventPopulationGrowth, 27000, 0},
    {&T::RandomEventPopulationDecline, 27000, 0},
    {&T::RandomEventVolcano, 27000, 7},
    {&T::RandomEventMeteor, 27000, 7},
    {&T::RandomEventImps, 27000, 5},
    {&T::RandomEventWalpurgisNight, 27000, 3},
    {&T::RandomEventEarthquake, 27000, 3},
    {&T::RandomEventForestFire, 27000, 3},
    {&T::RandomEventEconomicGrowth, 27000, 0},
    {&T::RandomEventPriceFall, 5000, 0},  // per good
    {&T::RandomEventPriceRise, 5000, 0},  // per good
    {&T::RandomEventClimateWorse, 600, 0},
    {&T::RandomEventClimateBetter, 600, 0},
    {&T::RandomEventFanaticism, 300, 0},
    {&T::RandomEventHolyWar, 300, 0},
    {&T::RandomEventShrineDestroyed, 400, 0},
    {&T::RandomEventStrandedGoods, 700, 0},
    {&T::RandomEventOrganisedCrime, 400, 0},
    {&T::RandomEventPlague, 400, 0},
    {&T::RandomEventStorms, 400, 0},
    {&T::RandomEventFlood, 400, 0},
    {&T::RandomEventInheritance, 400, 0},
    {&T::RandomEventWifePopularity, 400, 0},
    {&T::RandomEventMilitaryVolunteers, 800, 0},
    {&T::RandomEventPrediction, 600, 0},
};

using Values = std::array<int, 28>;  // the value of each kind 1..27

// The roll as the rules describe it, on a copy of the generator, to tell
// whether a start state gives exactly the events a case asks for.
Values rollOnPaper(RandomWords w, bool host, const GameState& s) {
    Values v{};
    if (host && rng::draw(w, 4) == 0)
        for (int r = 1; r <= 100; ++r)
            for (int k = 1; k <= 11; ++k)
                if (rng::draw(w, kKinds[k].chance) == 1 && (kKinds[k].second == 0 || rng::draw(w, kKinds[k].second) == 1))
                    v[static_cast<size_t>(k)] = r;
    if (rng::draw(w, 4) != 0) return v;
    for (int g = 1; g <= 18; ++g) {
        if (rng::draw(w, 5000) == 1) v[12] = g;
        if (rng::draw(w, 5000) == 1) v[13] = g;
    }
    const int64_t c = s.RealmChristians, m = s.RealmMoslems, p = s.RealmPagans;
    for (int k = 14; k <= 27; ++k) {
        if (rng::draw(w, kKinds[k].chance) != 1) continue;
        const bool holds = k == 16   ? m + p < c
                           : k == 17 ? c + p < m
                           : k == 18 ? p > 0 && c > 0
                           : k == 25 ? s.RelativeAlive[75] != 0
                                     : true;
        if (holds) v[static_cast<size_t>(k)] = 1;
    }
    return v;
}

struct Outcome {
    Values values;
    int lastKind;
    int trigger;
    bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    for (int k = 1; k <= 27; ++k)
        if (o.values[static_cast<size_t>(k)] != 0) os << "kind " << k << " = " << o.values[static_cast<size_t>(k)] << "; ";
    return os << "last kind " << o.lastKind << ", trigger " << o.trigger;
}

struct WorldEvents : ::testing::Test {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(1);
    GameState& s = sim->st();

    // Sets the generator to give `draws` and nothing else that the roll
    // would count as an event beyond `expected`; then rolls.
    Outcome roll(bool host, const std::vector<ForcedDraw>& draws, const Values& expected) {
        s.LocalPlayer = host ? 1 : 2;
        s.AleateventTrigger = 5;
        s.RandomEventKind = 0;
        for (int k = 1; k <= 27; ++k) s.*kKinds[k].field = 0;
        for (uint64_t variant = 0; variant < 200; ++variant) {
            const auto state = testing::StateWithDraws(draws, variant);
            if (!state) break;
            testing::SetGenerator(s.RandomGeneratorState, *state);
            if (rollOnPaper(s.RandomGeneratorState, host, s) != expected) continue;
            RandomWorldEvents(*sim);
            Outcome o{{}, s.RandomEventKind, s.AleateventTrigger};
            for (int k = 1; k <= 27; ++k) o.values[static_cast<size_t>(k)] = s.*kKinds[k].field;
            return o;
        }
        ADD_FAILURE() << "no generator state gives the draws";
        return {};
    }
};

// Places of the draws in the roll.
int regionalDraw(int region, int kind) { return 1 + 11 * (region - 1) + (kind - 1); }
int realmDraw(int kind, int good) {  // on a machine that rolls no regional events
    if (kind == 12 || kind == 13) return 1 + 2 * (good - 1) + (kind - 12);
    return 1 + 36 + (kind - 14);
}

TEST_F(WorldEvents, EveryKindAtTheEdgesOfItsOdds) {
    for (const Edge edge : {Edge::Low, Edge::High}) {
        for (int kind = 1; kind <= 27; ++kind) {
            const bool regional = kind <= 11;
            // A region, a good or the realm; the religions and the wife so
            // that the kind's condition holds.
            const int where = regional ? 37 : (kind <= 13 ? 11 : 1);
            s.RealmChristians = kind == 16 ? 101 : 1;
            s.RealmMoslems = kind == 17 ? 101 : 60;
            s.RealmPagans = kind == 18 ? 1 : 40;
            if (kind != 16 && kind != 17 && kind != 18) s.RealmChristians = s.RealmMoslems = s.RealmPagans = 0;
            s.RelativeAlive[75] = kind == 25 ? 1 : 0;
            std::vector<ForcedDraw> draws{{0, 4, 0, Edge::High}};
            const int place = regional ? regionalDraw(where, kind) : realmDraw(kind, where);
            draws.push_back({place, kKinds[kind].chance, 1, edge});
            if (kKinds[kind].second != 0) draws.push_back({place + 1, kKinds[kind].second, 1, edge});
            Values expected{};
            expected[static_cast<size_t>(kind)] = where;
            EXPECT_EQ(roll(regional, draws, expected), (Outcome{expected, kind, 0}))
                << "kind " << kind << (edge == Edge::Low ? " at the low edge" : " at the high edge");
        }
    }
}

TEST_F(WorldEvents, ConditionsGatesAndOrder) {
    struct Case {
        const char* what;
        bool host;
        std::vector<ForcedDraw> draws;
        int christians, moslems, pagans, wife;
        Values expected;
        int lastKind;
    };
    auto only = [](int kind, int value) {
        Values v{};
        v[static_cast<size_t>(kind)] = value;
        return v;
    };
    const Edge L = Edge::Low;
    const Case cases[] = {
        // Fanaticism needs more Christians than Moslems and pagans together.
        {"Christians as many as the others: no fanaticism", false,
         {{0, 4, 0}, {realmDraw(16, 0), 300, 1}}, 100, 60, 40, 0, {}, 0},
        {"Moslems as many as the others: no holy war", false,
         {{0, 4, 0}, {realmDraw(17, 0), 300, 1}}, 60, 100, 40, 0, {}, 0},
        {"no pagans: no shrine destroyed", false, {{0, 4, 0}, {realmDraw(18, 0), 400, 1}}, 10, 10, 0, 0, {}, 0},
        {"no Christians: no shrine destroyed", false, {{0, 4, 0}, {realmDraw(18, 0), 400, 1}}, 0, 10, 10, 0, {}, 0},
        {"no wife: no popularity", false, {{0, 4, 0}, {realmDraw(25, 0), 400, 1}}, 0, 0, 0, 0, {}, 0},
        // The realm's gate: one in four.
        {"the realm's gate shut", false, {{0, 4, 1, L}, {realmDraw(19, 0), 700, 1}}, 0, 0, 0, 0, {}, 0},
        // A joined player's machine rolls no regional events: the first
        // draw is the realm's gate.
        {"no regional events but on player 1's machine", false,
         {{0, 4, 0}, {regionalDraw(1, 2), 27000, 1}}, 0, 0, 0, 0, {}, 0},
        // The regional gate shut: the next draw is the realm's gate.
        {"the regional gate shut", true, {{0, 4, 1, L}, {1, 27000, 1}}, 0, 0, 0, 0, {}, 0},
        // The second draw of an eruption fails: nothing.
        {"an eruption needs its second draw", true,
         {{0, 4, 0}, {regionalDraw(5, 5), 27000, 1}, {regionalDraw(5, 5) + 1, 7, 0}}, 0, 0, 0, 0, {}, 0},
        // A later region overwrites an earlier one of the same kind.
        {"the later region stays", true, {{0, 4, 0}, {regionalDraw(10, 3), 27000, 1}, {regionalDraw(60, 3), 27000, 1}},
         0, 0, 0, 0, only(3, 60), 3},
        // The last event rolled names the kind.
        {"the last kind rolled is kept", false, {{0, 4, 0}, {realmDraw(12, 18), 5000, 1}, {realmDraw(14, 0), 600, 1}},
         0, 0, 0, 0, [] {
             Values v{};
             v[12] = 18;
             v[14] = 1;
             return v;
         }(), 14},
    };
    for (const Case& c : cases) {
        s.RealmChristians = c.christians;
        s.RealmMoslems = c.moslems;
        s.RealmPagans = c.pagans;
        s.RelativeAlive[75] = static_cast<uint8_t>(c.wife);
        EXPECT_EQ(roll(c.host, c.draws, c.expected), (Outcome{c.expected, c.lastKind, c.lastKind ? 0 : 5})) << c.what;
    }
}

// Last year's events are cleared: the realm's on every machine, the
// regions' on player 1's only. Both gates shut, nothing new is rolled.
TEST_F(WorldEvents, LastYearsEventsAreCleared) {
    for (const bool host : {true, false}) {
        for (int k = 1; k <= 27; ++k) s.*kKinds[k].field = 9;
        s.RandomEventGood = 4;
        s.LocalPlayer = host ? 1 : 2;
        const auto state = testing::StateWithDraws({{0, 4, 1}, {1, 4, 1}});
        ASSERT_TRUE(state);
        testing::SetGenerator(s.RandomGeneratorState, *state);
        RandomWorldEvents(*sim);
        for (int k = 1; k <= 27; ++k)
            EXPECT_EQ(s.*kKinds[k].field, k <= 11 && !host ? 9 : 0) << "kind " << k << (host ? " host" : "");
        EXPECT_EQ(s.RandomEventGood, 0);
    }
}

// The generator set up for chosen draws gives them.
TEST(ForcedDraws, TheChosenDrawsComeOut) {
    const std::vector<ForcedDraw> draws = {{0, 4, 0, Edge::High}, {6, 27000, 1, Edge::Low}, {900, 5000, 4999}};
    for (uint64_t variant : {0, 1}) {
        const auto state = testing::StateWithDraws(draws, variant);
        ASSERT_TRUE(state);
        RandomWords w{};
        testing::SetGenerator(w, *state);
        std::vector<int> got;
        for (int i = 0; i <= 900; ++i) {
            const int d = rng::draw(w, i == 0 ? 4 : i == 6 ? 27000 : 5000);
            if (i == 0 || i == 6 || i == 900) got.push_back(d);
        }
        EXPECT_EQ(got, (std::vector<int>{0, 1, 4999}));
    }
    // The edges: the smallest output that one in 27000 turns into 1 gives
    // 0 as one in 26999; the largest gives 2 as one in 27001.
    RandomWords w{};
    testing::SetGenerator(w, *testing::StateWithDraws({{0, 27000, 1, Edge::Low}}));
    EXPECT_EQ(rng::draw(w, 26999), 0);
    testing::SetGenerator(w, *testing::StateWithDraws({{0, 27000, 1, Edge::High}}));
    EXPECT_EQ(rng::draw(w, 27001), 2);
}

}  // namespace world_events_test
}  // namespace kalvor
