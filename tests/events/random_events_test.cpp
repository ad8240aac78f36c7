// The random-event window: every kind's effect on its region, good, the
// regions of the world or of the realm, the treasury or the realm's marks,
// applied once when the window takes it, with its title and its region or
// good; the fields held within their ranges; the wife's popularity only
// with a wife; and on a joined machine an event received once applied once.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/sim.h"
#include "events/event_windows.h"
#include "events/random_events.h"
#include "tests/support/forced_draws.h"
#include "turn/world/world_phases.h"

namespace random_events_window_test {
using namespace kalvor;

constexpr int N = 47;
constexpr int kStruck = 7;  // a foreign region: regional events strike it whoever owns it

// Player 1's realm of two regions (3 and 8) beside foreign ones; every
// region at 130,000 people, prosperity 10,000 and mood 10,000.
struct Events {
    Sim sim{9};
    GameState& s = sim.st();
    Events() {
        s.LocalPlayer = 1;
        for (int r = 1; r <= kRegionCount; ++r) {
            s.RegionOwner[r] = static_cast<uint8_t>(1 + r % 40);
            s.RegionInhabitants[r] = 130000;
            s.RegionProsperity[r] = 10000;
            s.RegionMood[r] = 10000;
            s.RegionName[r] = "Region" + std::to_string(r);
        }
        for (int r : {3, 8}) s.RegionOwner[r] = N;
        s.NationGold[N] = 5000;
        s.AleateventTrigger = 9;
        sim.show(WindowId::Hauptkarte2);
    }
    void take() {
        s.AleateventTrigger = 0;
        PollEventWindow(sim, *FindEventWindow(WindowId::aleatevent));
    }
    std::string caption(const std::string& control) {
        for (const EventText& t : EventContentOf(s, *FindEventWindow(WindowId::aleatevent)).captions)
            if (t.control == control) return t.text;
        return "(none)";
    }
};

// What a case looks at after the window took the event.
enum class Field { StruckInhabitants, StruckProsperity, OwnInhabitants, OwnProsperity, OwnMood, ForeignMood,
                   EveryProsperity, Gold, Good, Latch };

// Each kind: the value the roll stores, its title, the text beside its
// second line, and the field it changes to what value. The others keep
// theirs (checked for the struck region's and an own region's fields).
TEST(RandomEventWindow, EachKindsEffectAndTexts) {
    struct Case {
        int kind, value;
        const char* title;
        const char* beside;
        Field field;
        int64_t expected;
        uint8_t RandomEventTable::*latch = nullptr;
    };
    using T = RandomEventTable;
    const Case cases[] = {
        {1, kStruck, "Bad harvest", "Region7", Field::StruckProsperity, 8000},
        {2, kStruck, "Harvest Of Record", "Region7", Field::StruckProsperity, 12500},
        {3, kStruck, "Increase Of Inhabitants", "Region7", Field::StruckInhabitants, 169000},
        {4, kStruck, "Decrease Of Inhabitants", "Region7", Field::StruckInhabitants, 100000},
        {5, kStruck, "Eruption Of Volcano", "Region7", Field::StruckInhabitants, 123809},
        {5, kStruck, "Eruption Of Volcano", "Region7", Field::StruckProsperity, 8000},
        {6, kStruck, "Impact Of A Meteor", "Region7", Field::StruckInhabitants, 108333},
        {6, kStruck, "Impact Of A Meteor", "Region7", Field::StruckProsperity, 8500},
        {7, kStruck, "Imps", "Region7", Field::StruckInhabitants, 118181},
        {8, kStruck, "Walpurgisnight", "Region7", Field::StruckInhabitants, 118181},
        {9, kStruck, "Earthquake", "Region7", Field::StruckInhabitants, 118181},
        {9, kStruck, "Earthquake", "Region7", Field::StruckProsperity, 8500},
        {10, kStruck, "Forest Fire", "Region7", Field::StruckInhabitants, 123809},
        {10, kStruck, "Forest Fire", "Region7", Field::StruckProsperity, 8500},
        {11, kStruck, "Economic Growth", "Region7", Field::StruckProsperity, 12500},
        {12, 5, "Reduction Of Price", "Wool", Field::Good, 5},
        {12, 18, "Reduction Of Price", "Train-Oil", Field::Good, 18},
        {13, 1, "Increase in price", "Cereals", Field::Good, 101},
        {14, 1, "Climatic Deterioration", "", Field::EveryProsperity, 9000},
        {15, 1, "Climatic Improvement", "", Field::EveryProsperity, 11000},
        {16, 1, "Religious Fanatism", "", Field::Latch, 1, &T::FanaticismLatch},
        {17, 1, "Holy War", "", Field::Latch, 1, &T::HolyWarLatch},
        {18, 1, "Destruction Of A Shrine", "", Field::Latch, 1, &T::ShrineDestroyedLatch},
        {19, 1, "Stranded Goods", "", Field::Gold, 6000},
        {20, 1, "Organised Crime", "", Field::Latch, 1, &T::OrganisedCrimeLatch},
        {24, 1, "Inheritance", "", Field::Gold, 7000},
        {25, 1, "Popularity Of Your Wife", "", Field::OwnMood, 11000},
        {25, 1, "Popularity Of Your Wife", "", Field::ForeignMood, 10000},
        {26, 1, "Military Voluntaries", "", Field::Latch, 1, &T::MilitaryVolunteersLatch},
        {27, 1, "Prediction", "", Field::OwnMood, 11500},
        {27, 1, "Prediction", "", Field::ForeignMood, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.title);
        Events f;
        GameState& s = f.s;
        *RandomEventValue(s, c.kind) = static_cast<uint8_t>(c.value);
        f.take();
        EXPECT_TRUE(f.sim.shown(WindowId::aleatevent));
        EXPECT_EQ(f.caption("Label1"), c.title);
        EXPECT_EQ(f.caption("Label5"), c.beside);
        int64_t got = 0;
        switch (c.field) {
            case Field::StruckInhabitants: got = s.RegionInhabitants[kStruck]; break;
            case Field::StruckProsperity: got = s.RegionProsperity[kStruck]; break;
            case Field::OwnInhabitants: got = s.RegionInhabitants[3]; break;
            case Field::OwnProsperity: got = s.RegionProsperity[3]; break;
            case Field::OwnMood: got = s.RegionMood[8]; break;
            case Field::ForeignMood: got = s.RegionMood[kStruck]; break;
            case Field::EveryProsperity:
                for (int r = 1; r <= kRegionCount; ++r) EXPECT_EQ(s.RegionProsperity[r], c.expected) << r;
                got = c.expected;
                break;
            case Field::Gold: got = s.NationGold[N]; break;
            case Field::Good: got = s.RandomEventGood; break;
            case Field::Latch: got = s.*c.latch; break;
        }
        EXPECT_EQ(got, c.expected);
        // What the kind does not strike keeps its value.
        if (c.kind > random_event::kLastRegional) {
            EXPECT_EQ(s.RegionInhabitants[kStruck], 130000);
        }
        if (c.kind < 14 || c.kind > 15) {
            EXPECT_EQ(s.RegionProsperity[3], 10000);
        }
        if (c.kind != 19 && c.kind != 24) {
            EXPECT_EQ(s.NationGold[N], 5000);
        }
        if (c.kind != 25 && c.kind != 27) {
            EXPECT_EQ(s.RegionMood[8], 10000);
        }
    }
}

// Every kind's row in every column: what it does to the region it
// strikes, to the realm's regions, to every other region (people,
// prosperity, mood), to the treasury, the price event's good and the five
// marks, with its title and what stands beside the second line. A kind
// that leaves a column alone must leave it at its value; the draws of the
// plague, the storms and the flood are foreseen on a copy of the
// generator (a draw of ten for each of the realm's regions, in order), and
// no other kind draws.
TEST(RandomEventWindow, EveryKindsRowInEveryColumn) {
    constexpr int64_t kDrawn = -1;  // by 100 + a draw of ten
    struct Place {
        int64_t inhabitants = 130000, prosperity = 10000, mood = 10000;
    };
    enum Mark { kNoMark, kFanaticism, kHolyWar, kShrine, kCrime, kVolunteers };
    struct Row {
        int kind, value;
        const char* title;
        const char* beside;
        Place struck, own, other;
        int32_t gold;
        int good;
        Mark mark;
    };
    const Place base;
    const Place drawnPeople{kDrawn, 10000, 10000}, drawnProsperity{130000, kDrawn, 10000};
    const Row rows[] = {
        {1, kStruck, "Bad harvest", "Region7", {130000, 8000, 10000}, base, base, 5000, 0, kNoMark},
        {2, kStruck, "Harvest Of Record", "Region7", {130000, 12500, 10000}, base, base, 5000, 0, kNoMark},
        {3, kStruck, "Increase Of Inhabitants", "Region7", {169000, 10000, 10000}, base, base, 5000, 0, kNoMark},
        {4, kStruck, "Decrease Of Inhabitants", "Region7", {100000, 10000, 10000}, base, base, 5000, 0, kNoMark},
        {5, kStruck, "Eruption Of Volcano", "Region7", {123809, 8000, 10000}, base, base, 5000, 0, kNoMark},
        {6, kStruck, "Impact Of A Meteor", "Region7", {108333, 8500, 10000}, base, base, 5000, 0, kNoMark},
        {7, kStruck, "Imps", "Region7", {118181, 10000, 10000}, base, base, 5000, 0, kNoMark},
        {8, kStruck, "Walpurgisnight", "Region7", {118181, 10000, 10000}, base, base, 5000, 0, kNoMark},
        {9, kStruck, "Earthquake", "Region7", {118181, 8500, 10000}, base, base, 5000, 0, kNoMark},
        {10, kStruck, "Forest Fire", "Region7", {123809, 8500, 10000}, base, base, 5000, 0, kNoMark},
        {11, kStruck, "Economic Growth", "Region7", {130000, 12500, 10000}, base, base, 5000, 0, kNoMark},
        {12, 5, "Reduction Of Price", "Wool", base, base, base, 5000, 5, kNoMark},
        {13, 9, "Increase in price", "Wood", base, base, base, 5000, 109, kNoMark},
        {14, 1, "Climatic Deterioration", "", {130000, 9000, 10000}, {130000, 9000, 10000}, {130000, 9000, 10000},
         5000, 0, kNoMark},
        {15, 1, "Climatic Improvement", "", {130000, 11000, 10000}, {130000, 11000, 10000}, {130000, 11000, 10000},
         5000, 0, kNoMark},
        {16, 1, "Religious Fanatism", "", base, base, base, 5000, 0, kFanaticism},
        {17, 1, "Holy War", "", base, base, base, 5000, 0, kHolyWar},
        {18, 1, "Destruction Of A Shrine", "", base, base, base, 5000, 0, kShrine},
        {19, 1, "Stranded Goods", "", base, base, base, 6000, 0, kNoMark},
        {20, 1, "Organised Crime", "", base, base, base, 5000, 0, kCrime},
        {21, 1, "Plague", "", base, drawnPeople, base, 5000, 0, kNoMark},
        {22, 1, "Storms", "", base, drawnProsperity, base, 5000, 0, kNoMark},
        {23, 1, "Flood", "", base, drawnProsperity, base, 5000, 0, kNoMark},
        {24, 1, "Inheritance", "", base, base, base, 7000, 0, kNoMark},
        {25, 1, "Popularity Of Your Wife", "", base, {130000, 10000, 11000}, base, 5000, 0, kNoMark},
        {26, 1, "Military Voluntaries", "", base, base, base, 5000, 0, kVolunteers},
        {27, 1, "Prediction", "", base, {130000, 10000, 11500}, base, 5000, 0, kNoMark},
    };
    ASSERT_EQ(std::size(rows), 27u);
    using T = RandomEventTable;
    uint8_t T::*const marks[] = {nullptr, &T::FanaticismLatch, &T::HolyWarLatch, &T::ShrineDestroyedLatch,
                                 &T::OrganisedCrimeLatch, &T::MilitaryVolunteersLatch};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + row.title);
        Events f;
        GameState& s = f.s;
        *RandomEventValue(s, row.kind) = static_cast<uint8_t>(row.value);
        // The realm's regions 3 and 8 in order, each its own draw of ten.
        RandomWords paper = s.RandomGeneratorState;
        const bool drawn = row.own.inhabitants == kDrawn || row.own.prosperity == kDrawn;
        std::map<int, int> over;
        if (drawn)
            for (int r : {3, 8}) over[r] = 100 + rng::draw(paper, 10);
        f.take();
        EXPECT_EQ(s.RandomGeneratorState.v, paper.v) << "the draws of the realm's regions and no other";
        EXPECT_EQ(f.caption("Label1"), row.title);
        EXPECT_EQ(f.caption("Label5"), row.beside);
        auto expect = [&](int r, const Place& p) {
            SCOPED_TRACE("region " + std::to_string(r));
            const int64_t people = p.inhabitants == kDrawn ? int64_t{130000} * 100 / over[r] : p.inhabitants;
            const int64_t prosperity = p.prosperity == kDrawn ? int64_t{10000} * 100 / over[r] : p.prosperity;
            EXPECT_EQ(s.RegionInhabitants[r], people);
            EXPECT_EQ(s.RegionProsperity[r], prosperity);
            EXPECT_EQ(s.RegionMood[r], p.mood);
        };
        for (int r = 1; r <= kRegionCount; ++r)
            expect(r, r == kStruck ? row.struck : r == 3 || r == 8 ? row.own : row.other);
        EXPECT_EQ(s.NationGold[N], row.gold);
        EXPECT_EQ(s.RandomEventGood, row.good);
        for (int m = kFanaticism; m <= kVolunteers; ++m) EXPECT_EQ(s.*marks[m], m == row.mark ? 1 : 0) << "mark " << m;
    }
}

// The texts of every kind: the title and the three lines as the window
// has them for a few, the empty lines where none is given.
TEST(RandomEventWindow, TheLinesOfTheTexts) {
    struct Case {
        int kind;
        const char* line2;
        const char* line3;
        const char* line4;
    };
    const Case cases[] = {
        {1, "In the region", "catastrophic crop failures are reported.", "Tempests and droughts had devastating consequences."},
        {8, "Panic in the region", "It is related, that in the Walpurgisnight witches", "decided to obsess the region."},
        {12, "The price of the good", "is reduced permanently in most centres of comerce.", ""},
        {19, "This years stranded goods were grabbed. They are", "1000 gold worth. Stranded goods are the rests of",
         "Ships, which were smashed on rocks.."},
        {21, "A severe pestilence arised in the kingdom.", "Many victims must be deplored.", ""},
        {23, "Endless rain led to a flood. The damage is", "considerable.", ""},
        {24, "A rich aristocrat inherited you 2000 gold.", "He shall rest in peace!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Events f;
        *RandomEventValue(f.s, c.kind) = c.kind <= 11 ? kStruck : 1;
        f.take();
        EXPECT_EQ(f.caption("Label2"), c.line2);
        EXPECT_EQ(f.caption("Label3"), c.line3);
        EXPECT_EQ(f.caption("Label4"), c.line4);
    }
}

// The plague divides each own region's people by 100 + a draw of ten, a
// draw per region; storms and floods their prosperity so. Over many years
// each divisor 100 .. 109 comes about as often; foreign regions are spared.
TEST(RandomEventWindow, PlagueStormsAndFloodDivideByADrawOfTen) {
    struct Case {
        int kind;
        bool people;
    };
    for (const Case c : {Case{21, true}, Case{22, false}, Case{23, false}}) {
        SCOPED_TRACE(c.kind);
        Events f;
        std::map<int, int> divisors;
        constexpr int kYears = 3000;
        for (int y = 0; y < kYears; ++y) {
            for (int r : {3, 8}) {
                f.s.RegionInhabitants[r] = 1'000'000 * 109;  // exact for every divisor 100..109
                f.s.RegionProsperity[r] = 65400;             // 654 x 100; the divisor shows as 65400 x 100 / d
            }
            *RandomEventValue(f.s, c.kind) = 1;
            f.take();
            for (int r : {3, 8}) {
                const int64_t after = c.people ? f.s.RegionInhabitants[r] : f.s.RegionProsperity[r];
                const int64_t before = c.people ? int64_t{1'000'000} * 109 : 65400;
                // The divisor d with before x 100 / d = after.
                int found = 0;
                for (int d = 100; d <= 109; ++d)
                    if (before * 100 / d == after) found = d;
                ASSERT_NE(found, 0) << after;
                ++divisors[found];
            }
            EXPECT_EQ(f.s.RegionInhabitants[kStruck], 130000);
            EXPECT_EQ(f.s.RegionProsperity[kStruck], 10000);
        }
        ASSERT_EQ(divisors.size(), 10u);
        // 600 each expected of 6000 draws; about five standard deviations.
        for (const auto& [d, n] : divisors) EXPECT_NEAR(n, 600, 115) << d;
    }
}

// Prosperity and mood stop at 0 and 65,535; people at the top of their
// field.
TEST(RandomEventWindow, MoodProsperityAndPeopleStayWithinTheirFields) {
    Events f;
    GameState& s = f.s;
    s.RegionProsperity[kStruck] = 1500;
    s.RandomEventBadHarvest = kStruck;
    s.RegionProsperity[3] = 64800;
    s.RandomEventClimateBetter = 1;
    s.RegionMood[8] = 64900;
    s.RandomEventPrediction = 1;
    s.RegionInhabitants[12] = INT32_MAX - 5;
    s.RandomEventPopulationGrowth = 12;
    f.take();
    EXPECT_EQ(s.RegionProsperity[kStruck], 0 + 1000) << "to 0 by the harvest, then the better climate";
    EXPECT_EQ(s.RegionProsperity[3], 65535);
    EXPECT_EQ(s.RegionMood[8], 65535);
    EXPECT_EQ(s.RegionInhabitants[12], INT32_MAX);
    EXPECT_EQ(f.caption("Label1"), "Prediction") << "the last kind's texts stand";

    Events g;
    g.s.RegionProsperity[4] = 700;
    g.s.RandomEventClimateWorse = 1;
    g.s.RegionMood[3] = 65000;
    g.s.RandomEventWifePopularity = 1;
    g.take();
    EXPECT_EQ(g.s.RegionProsperity[4], 0);
    EXPECT_EQ(g.s.RegionMood[3], 65535);
}

// One region struck twice in a year takes both, in kind order; a price
// fall and a rise leave the rise for the trade talks, and its texts stand.
TEST(RandomEventWindow, SeveralEventsInOneYear) {
    Events f;
    GameState& s = f.s;
    s.RandomEventVolcano = kStruck;
    s.RandomEventForestFire = kStruck;
    s.RandomEventPriceFall = 4;
    s.RandomEventPriceRise = 9;
    f.take();
    EXPECT_EQ(s.RegionInhabitants[kStruck], int64_t{130000} * 100 / 105 * 100 / 105);
    EXPECT_EQ(s.RegionProsperity[kStruck], 10000 - 2000 - 1500);
    EXPECT_EQ(s.RandomEventGood, 109);
    EXPECT_EQ(f.caption("Label1"), "Increase in price") << "the last kind's texts";
    EXPECT_EQ(f.caption("Label5"), "Wood");
    // On the machine that rolls them the events stay until the next roll.
    EXPECT_EQ(s.RandomEventVolcano, kStruck);
}

// A realm without regions hears of the plague and the others without a
// change; the treasury's windfalls come all the same. In exile nothing is
// seen and everything applied.
TEST(RandomEventWindow, WithoutRegionsAndInExile) {
    Events f;
    for (int r : {3, 8}) f.s.RegionOwner[r] = 2;
    f.s.RandomEventPlague = f.s.RandomEventPrediction = f.s.RandomEventInheritance = 1;
    f.take();
    for (int r = 1; r <= kRegionCount; ++r) {
        EXPECT_EQ(f.s.RegionInhabitants[r], 130000) << r;
        EXPECT_EQ(f.s.RegionMood[r], 10000) << r;
    }
    EXPECT_EQ(f.s.NationGold[N], 7000);
    EXPECT_EQ(f.caption("Label1"), "Prediction");

    Events g;
    g.s.InExile = 1;
    g.s.RandomEventStrandedGoods = 1;
    g.take();
    EXPECT_FALSE(g.sim.shown(WindowId::aleatevent));
    EXPECT_EQ(g.s.NationGold[N], 6000);
}

// A region or good outside the tables (a damaged save) strikes nothing.
TEST(RandomEventWindow, AnEventOutsideTheTablesStrikesNothing) {
    Events f;
    f.s.RandomEventEarthquake = 101;
    f.s.RandomEventPriceRise = 19;
    f.take();
    EXPECT_EQ(f.s.RandomEventGood, 0);
    EXPECT_EQ(f.s.RandomEventShownKind, 0);
    EXPECT_EQ(f.caption("Label1"), "(none)") << "nothing told";
}

// On a joined machine the host's regional event stays in its byte, which
// that machine's world turn never clears: once applied it is done with,
// so that the window raised again by the machine's own events the same
// year does not strike the region again.
TEST(RandomEventWindow, AJoinedMachineAppliesAReceivedEventOnce) {
    Events f;
    GameState& s = f.s;
    s.LocalPlayer = 2;
    for (int r : {3, 8}) s.RegionOwner[r] = 48;
    ASSERT_TRUE(ReceiveRandomEvent(s, random_event::kPopulationGrowth, kStruck));
    PollEventWindow(f.sim, *FindEventWindow(WindowId::aleatevent));
    EXPECT_EQ(s.RegionInhabitants[kStruck], 169000);
    ASSERT_TRUE(ReceiveRandomEvent(s, random_event::kInheritance, 1));  // its own realm's, rolled later
    PollEventWindow(f.sim, *FindEventWindow(WindowId::aleatevent));
    EXPECT_EQ(s.RegionInhabitants[kStruck], 169000) << "the growth is not applied twice";
    EXPECT_EQ(s.NationGold[48], 2000);
    f.take();
    EXPECT_EQ(s.NationGold[48], 2000) << "nor the inheritance";
    EXPECT_EQ(f.caption("Label1"), "Inheritance") << "the window keeps what it showed";
}

// The roll and the window together: the wife's popularity is rolled only
// while the ruler's wife lives, and then pleases every own region.
TEST(RandomEventWindow, TheWifesPopularityNeedsTheWifeAlive) {
    using kalvor::testing::ForcedDraw;
    for (const bool wife : {false, true}) {
        SCOPED_TRACE(wife ? "a wife" : "no wife");
        Events f;
        GameState& s = f.s;
        s.LocalPlayer = 2;  // no regional draws before the realm's
        for (int r : {3, 8}) s.RegionOwner[r] = 48;
        s.RelativeAlive[75] = wife ? 1 : 0;
        // The realm's gate opens and the popularity's draw of one in 400
        // (the 12th of the realm's fourteen, after the goods' 36) hits.
        const std::vector<ForcedDraw> draws = {{0, 4, 0}, {1 + 36 + 11, 400, 1}};
        bool rolled = false;
        for (uint64_t variant = 0; variant < 50 && !rolled; ++variant) {
            const auto state = kalvor::testing::StateWithDraws(draws, variant);
            ASSERT_TRUE(state);
            kalvor::testing::SetGenerator(s.RandomGeneratorState, *state);
            s.AleateventTrigger = 9;
            RandomWorldEvents(f.sim);
            // Only the popularity may come of these draws.
            int others = 0;
            for (int k = 12; k <= 27; ++k)
                if (k != 25 && *RandomEventValue(s, k) != 0) ++others;
            rolled = others == 0;
        }
        ASSERT_TRUE(rolled);
        EXPECT_EQ(s.RandomEventWifePopularity, wife ? 1 : 0);
        EXPECT_EQ(s.AleateventTrigger == 0, wife);
        PollEventWindow(f.sim, *FindEventWindow(WindowId::aleatevent));
        EXPECT_EQ(s.RegionMood[3], wife ? 11000 : 10000);
        EXPECT_EQ(s.RegionMood[8], wife ? 11000 : 10000);
    }
}

}  // namespace random_events_window_test
