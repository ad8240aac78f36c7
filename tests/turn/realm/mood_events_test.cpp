// The yearly mood roll: each event's measure, bound and odds, the years and
// regions it is drawn for, and the exile that keeps the window away.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/sim.h"
#include "tests/turn/realm/realm_fixture.h"
#include "turn/realm/mood_events.h"

namespace mood_events_test {
using namespace kalvor;

using kalvor::testing::Realm;

enum class Measure { RealmMood, Prosperity, RegionMood, RegionProsperity, Army };

struct Row {
    int event;
    Measure measure;
    int32_t bound;
    bool below;
    int range;
};

using namespace mood;
// The events' table as the rules give it.
const Row kRows[] = {
    {Revolt, Measure::RealmMood, 4500, true, 30},
    {RevoltDanger, Measure::RealmMood, 3500, true, 10},
    {Insurgency, Measure::RealmMood, 6000, true, 20},
    {CivilWar, Measure::RealmMood, 3500, true, 10},
    {Malcontent, Measure::RealmMood, 6000, true, 20},
    {Contentment, Measure::RealmMood, 13000, false, 20},
    {HappyPeople, Measure::RealmMood, 15000, false, 10},
    {Famine, Measure::Prosperity, 3500, true, 10},
    {ExtremePoverty, Measure::Prosperity, 4500, true, 15},
    {Poverty, Measure::Prosperity, 6000, true, 20},
    {Prosperity, Measure::Prosperity, 13000, false, 20},
    {Wealth, Measure::Prosperity, 15000, false, 15},
    {RegionalRiots, Measure::RegionMood, 4500, true, 40},
    {RegionalCivilWar, Measure::RegionMood, 3500, true, 20},
    {RegionalDiscontent, Measure::RegionMood, 6000, true, 60},
    {RegionalContentment, Measure::RegionMood, 13000, false, 60},
    {RegionalEnthusiasm, Measure::RegionMood, 15000, false, 40},
    {RegionalFamine, Measure::RegionProsperity, 3500, true, 20},
    {RegionalPermanentPoverty, Measure::RegionProsperity, 4500, true, 40},
    {RegionalPoverty, Measure::RegionProsperity, 6000, true, 60},
    {RegionalProsperity, Measure::RegionProsperity, 13000, false, 60},
    {RegionalWealth, Measure::RegionProsperity, 15000, false, 40},
    {MilitaryRebellion, Measure::Army, 4000, true, 15},
    {MilitaryUnrest, Measure::Army, 7000, true, 30},
    {HighMilitaryMotivation, Measure::Army, 14000, false, 30},
};

// A realm of one region (region 5) in an ordinary mood, in year 10.
struct Mood : Realm {
    Mood() : Realm(0) {
        own(5, 100000);
        s.Year = 10;
        s.NationArmyMotivation[N] = 10000;
        s.EffecteventTrigger = 500;
    }
    void set(Measure m, int32_t v) {
        switch (m) {
            case Measure::RealmMood: s.RealmMood = v; break;
            case Measure::Prosperity: s.NationProsperity[N] = static_cast<uint16_t>(v); break;
            case Measure::RegionMood: s.RegionMood[5] = static_cast<uint16_t>(v); break;
            case Measure::RegionProsperity: s.RegionProsperity[5] = static_cast<uint16_t>(v); break;
            case Measure::Army: s.NationArmyMotivation[N] = static_cast<uint16_t>(v); break;
        }
    }
    // The year's roll, with a draw year, where only Random(hit) gives 1.
    void roll(int hit) {
        DrawMoodEvents(s, N, [hit](int n) { return n == 4 ? 0 : n == hit ? 1 : 0; });
    }
};

// Each event is drawn just inside its bound at its own odds, not at the
// bound itself, nor at other odds.
TEST(MoodRoll, EachEventByItsMeasureBoundAndOdds) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(MoodEventName(row.event));
        const int32_t inside = row.below ? row.bound - 1 : row.bound + 1;
        {
            Mood m;
            m.set(row.measure, inside);
            m.roll(row.range);
            EXPECT_EQ(MoodEventFlag(m.s, row.event), 1) << "inside the bound, Random(" << row.range << ") = 1";
            EXPECT_EQ(m.s.EffecteventTrigger, 0) << "the window is raised";
            const bool regional = row.measure == Measure::RegionMood || row.measure == Measure::RegionProsperity;
            EXPECT_EQ(m.s.MoodEventRegion, regional ? 5 : 0);
        }
        {
            Mood m;
            m.set(row.measure, row.bound);
            m.roll(row.range);
            EXPECT_EQ(MoodEventFlag(m.s, row.event), 0) << "at the bound itself";
        }
        {
            Mood m;
            m.set(row.measure, inside);
            DrawMoodEvents(m.s, Mood::N, [&](int n) { return n == 4 ? 0 : n == row.range ? 0 : 1; });
            EXPECT_EQ(MoodEventFlag(m.s, row.event), 0) << "other odds than Random(" << row.range << ")";
        }
    }
}

// Three years in four bring nothing, and every roll clears last year's
// events first; in the first two years the realm-wide events are not drawn,
// but the regional and military ones are.
TEST(MoodRoll, YearsWithoutDrawsAndTheFirstTwoYears) {
    Mood m;
    m.s.RealmMood = 1000;
    m.s.RegionMood[5] = 1000;
    m.s.NationArmyMotivation[Mood::N] = 1000;
    MoodEventFlag(m.s, Revolt) = 1;
    MoodEventFlag(m.s, HighMilitaryMotivation) = 1;
    DrawMoodEvents(m.s, Mood::N, [](int) { return 1; });
    for (int e = 1; e <= kCount; ++e) EXPECT_EQ(MoodEventFlag(m.s, e), 0) << MoodEventName(e);
    EXPECT_EQ(m.s.EffecteventTrigger, 500) << "no window in a year without draws";

    for (int year : {0, 1, 2}) {
        m.s.Year = static_cast<uint8_t>(year);
        DrawMoodEvents(m.s, Mood::N, [](int n) { return n == 4 ? 0 : 1; });
        EXPECT_EQ(MoodEventFlag(m.s, Revolt), year > 1 ? 1 : 0) << year;
        EXPECT_EQ(MoodEventFlag(m.s, RegionalRiots), 1) << year;
        EXPECT_EQ(MoodEventFlag(m.s, MilitaryRebellion), 1) << year;
    }
}

// The year's first draw is Random(4), and only its 0 makes a draw year:
// in a realm in despair every row is then drawn, in no other year a row.
TEST(MoodRoll, OnlyTheFirstDrawsZeroOfFourMakesADrawYear) {
    for (int first = 0; first < 4; ++first) {
        SCOPED_TRACE(first);
        Mood m;
        m.s.RealmMood = 1000;
        std::vector<int> ranges;
        DrawMoodEvents(m.s, Mood::N, [&](int n) {
            ranges.push_back(n);
            return ranges.size() == 1 ? first : 0;
        });
        ASSERT_FALSE(ranges.empty());
        EXPECT_EQ(ranges.front(), 4);
        EXPECT_EQ(ranges.size() > 1, first == 0) << "the rows are drawn in a draw year only";
    }
}

// Regions of other nations draw nothing; of two own regions the later one
// names the year's region.
TEST(MoodRoll, OwnRegionsOnlyAndTheLastRegionNamesTheEvents) {
    Mood m;
    m.own(9, 50000);
    m.own(12, 50000);
    m.s.RegionMood[9] = m.s.RegionMood[12] = 1000;
    m.s.RegionOwner[12] = 3;
    DrawMoodEvents(m.s, Mood::N, [](int n) { return n == 4 ? 0 : 1; });
    EXPECT_EQ(MoodEventFlag(m.s, RegionalRiots), 1);
    EXPECT_EQ(m.s.MoodEventRegion, 9);
}

// In exile the events are drawn, but nobody is there to see the window.
TEST(MoodRoll, InExileTheFlagsAreSetButTheWindowStaysDown) {
    Mood m;
    m.s.InExile = 1;
    m.s.RealmMood = 1000;
    m.roll(30);
    EXPECT_EQ(MoodEventFlag(m.s, Revolt), 1);
    EXPECT_EQ(m.s.EffecteventTrigger, 500);
}

// The phase with the game's own generator: in a realm in despair each draw
// year brings an event with the odds of its ten rows together (about 42 in
// a hundred), and only one year in four draws.
TEST(MoodRoll, ThePhaseDrawsOneYearInFour) {
    Mood m;
    m.s.RealmMood = 1000;
    m.s.RegionMood[5] = 1000;
    m.s.NationArmyMotivation[Mood::N] = 1000;
    int years = 0;
    for (int y = 0; y < 4000; ++y) {
        MoodAndUnrestEvents(*m.sim, Mood::N);
        bool any = false;
        for (int e = 1; e <= kCount; ++e) any = any || MoodEventFlag(m.s, e) == 1;
        years += any ? 1 : 0;
    }
    EXPECT_NEAR(years, 4000 / 4 * 419 / 1000, 80);
}

}  // namespace mood_events_test
