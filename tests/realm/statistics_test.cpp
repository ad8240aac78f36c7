// The statistics history: each indicator's chart row at ordinary values
// and at the extremes, the two planes, the joining of samples, the
// sampler's count and scale, and the window's choices.
#include <gtest/gtest.h>

#include <climits>

#include "core/sim.h"
#include "state/state_schema.h"
#include "realm/statistics.h"

namespace statistics_test {
using namespace kalvor;

// The statistics' figures, named apart from the C library's struct stat
// (which gtest brings in).
namespace stat = kalvor::stat;

// The nation that every case below reads; the state cases set its figures and the row under test
// is taken for the same index.
constexpr int N = 47;

// The fixture sets the local player to 1, starts at sample 1 on scale 1, and puts all three
// information levels at 3, so every indicator is recorded unless a case lowers a level.
struct Chart {
    Sim sim{2};
    GameState& s = sim.st();
    Chart() {
        s.LocalPlayer = 1;
        s.StatSampleCount = 1;
        s.StatScale = 1;
        s.TaxInformationLevel = s.SecurityInformationLevel = s.InformerLevel = 3;
    }
    // Reads one cell of the history as StatHistory[plane][sample][row]; the tests use planes 1 and
    // 2 and rows 1 to kStatRows.
    int cell(int plane, int sample, int row) const { return s.StatHistory[plane][sample][row]; }
    // Rows of `sample` holding `code` in `plane`.
    std::vector<int> rowsOf(int plane, int sample, int code) const {
        // Rows are scanned upwards from 1, so the result is in ascending order, which the joining
        // test relies on when it reads front() and back().
        std::vector<int> rows;
        for (int r = 1; r <= kStatRows; ++r)
            if (cell(plane, sample, r) == code) rows.push_back(r);
        return rows;
    }
};

// Each case sets one figure and checks the chart row that StatisticsRows gives for its indicator.
// Row 1 is the top and row 200 the bottom, and values past either end are clamped. Gold, for
// instance, stands at row 160 when it is zero and moves one row for every 2,500: 397,499 / 2,500
// truncates to 158, giving row 2; 400,000 gives row 0, clamped to 1; a debt of 100,000 gives row
// 200, and any deeper debt stays there.
TEST(StatisticsRows, EveryIndicatorInsideTheChart) {
    struct Case {
        const char* what;
        void (*set)(GameState&);
        int k, row;
    } cases[] = {
        {"no people", [](GameState& s) { s.NationSubjects[N] = 0; }, stat::kPeople, 200},
        {"a million", [](GameState& s) { s.NationSubjects[N] = 1000000; }, stat::kPeople, 180},
        {"just below ten millions", [](GameState& s) { s.NationSubjects[N] = 9999999; }, stat::kPeople, 1},
        {"ten millions and more", [](GameState& s) { s.NationSubjects[N] = INT32_MAX; }, stat::kPeople, 1},
        {"negative people", [](GameState& s) { s.NationSubjects[N] = -5000000; }, stat::kPeople, 200},
        {"no gold", [](GameState& s) { s.NationGold[N] = 0; }, stat::kGold, 160},
        {"400,000 gold", [](GameState& s) { s.NationGold[N] = 400000; }, stat::kGold, 1},
        {"397,499 gold", [](GameState& s) { s.NationGold[N] = 397499; }, stat::kGold, 2},
        {"a debt of 100,000", [](GameState& s) { s.NationGold[N] = -100000; }, stat::kGold, 200},
        {"a debt beyond", [](GameState& s) { s.NationGold[N] = -102500; }, stat::kGold, 200},
        {"the deepest debt", [](GameState& s) { s.NationGold[N] = INT32_MIN; }, stat::kGold, 200},
        {"prosperity 10,000", [](GameState& s) { s.NationProsperity[N] = 10000; }, stat::kProsperity, 130},
        {"prosperity 3,100", [](GameState& s) { s.NationProsperity[N] = 3100; }, stat::kProsperity, 199},
        {"prosperity 2,999", [](GameState& s) { s.NationProsperity[N] = 2999; }, stat::kProsperity, 200},
        {"prosperity at its top", [](GameState& s) { s.NationProsperity[N] = 65535; }, stat::kProsperity, 1},
        {"powers 50,000",
         [](GameState& s) {
             // The three powers add up to 50,000, which is row 150. The next case sets all three
             // to INT32_MAX, and its expected top row shows that the sum must not wrap in 32 bits.
             s.NationFieldPower[N] = 30000;
             s.NationSiegePower[N] = 15000;
             s.NationNavalPower[N] = 5000;
         },
         stat::kMilitary, 150},
        {"powers overflowing 32 bits",
         [](GameState& s) { s.NationFieldPower[N] = s.NationSiegePower[N] = s.NationNavalPower[N] = INT32_MAX; },
         stat::kMilitary, 1},
        {"negative powers",
         [](GameState& s) { s.NationFieldPower[N] = s.NationSiegePower[N] = s.NationNavalPower[N] = INT32_MIN; },
         stat::kMilitary, 200},
        {"no volunteers", [](GameState& s) { s.NationVolunteers[N] = 0; }, stat::kVolunteers, 199},
        {"20,000 volunteers", [](GameState& s) { s.NationVolunteers[N] = 20000; }, stat::kVolunteers, 100},
        {"40,000 volunteers", [](GameState& s) { s.NationVolunteers[N] = 40000; }, stat::kVolunteers, 1},
        {"negative volunteers", [](GameState& s) { s.NationVolunteers[N] = -1000000; }, stat::kVolunteers, 199},
        {"criminality 15,000",
         [](GameState& s) {
             s.Criminality = 10000;
             s.Corruption = 5000;
         },
         stat::kCriminality, 150},
        {"no crime", [](GameState& s) { s.Criminality = s.Corruption = 0; }, stat::kCriminality, 200},
        {"crime at its top", [](GameState& s) { s.Criminality = s.Corruption = 65535; }, stat::kCriminality, 1},
        {"even losses", [](GameState& s) { s.LossBalance = 0; }, stat::kLosses, 150},
        {"won 5,000,000", [](GameState& s) { s.LossBalance = 5000000; }, stat::kLosses, 100},
        {"won 14,900,000", [](GameState& s) { s.LossBalance = 14900000; }, stat::kLosses, 1},
        {"lost 5,000,000", [](GameState& s) { s.LossBalance = -5000000; }, stat::kLosses, 200},
        {"lost everything", [](GameState& s) { s.LossBalance = INT32_MIN; }, stat::kLosses, 200},
    };
    // Each case gets a fresh fixture, so a figure set by one case cannot leak into the next.
    for (const Case& c : cases) {
        Chart f;
        c.set(f.s);
        EXPECT_EQ(StatisticsRows(f.s, N)[static_cast<size_t>(c.k)], c.row) << c.what;
    }
}

// Garrisons count in two ways: regions whose owner is N, and tiles owned by N whose fortification
// code is 1 or 3. Codes 4 and 0 do not count, and neither does a tile with another owner.
TEST(StatisticsRows, GarrisonsOfOwnFortressesAndRegions) {
    Chart f;
    f.s.RegionOwner[4] = N;
    f.s.RegionGarrison[4] = 2000;
    f.s.RegionOwner[5] = 9;
    f.s.RegionGarrison[5] = 5000;  // not his
    // Writes the owner, fortification and garrison layers of one tile. The casts narrow each value
    // to a byte.
    auto fort = [&](int x, int y, int code, int owner, int men) {
        f.s.OwnerLayer(x, y) = static_cast<uint8_t>(owner);
        f.s.FortificationLayer(x, y) = static_cast<uint8_t>(code);
        f.s.GarrisonLayer(x, y) = static_cast<uint8_t>(men);
    };
    fort(330, 230, 1, N, 50);  // a castle
    fort(1, 1, 3, N, 25);      // a naval port
    fort(2, 1, 4, N, 200);     // a ruin holds no garrison that counts
    fort(3, 1, 2, 9, 200);     // a foreign stronghold
    fort(4, 1, 0, N, 200);     // men on a tile with no fortification do not count
    // 2000 + 50 + 25 = 2075: 200 - 41.
    EXPECT_EQ(StatisticsRows(f.s, N)[stat::kGarrisons], 159);
    // 100,000 men would lie far above the top, so the row is clamped to 1.
    f.s.RegionGarrison[4] = 100000;
    EXPECT_EQ(StatisticsRows(f.s, N)[stat::kGarrisons], 1);
}

// The information levels decide what is recorded. Tax and security at 1 give gold alone, at 2 they
// add people, prosperity and criminality, and an informer level of 1 gives the other four. The
// figures are chosen so that most indicators fall on different rows.
TEST(StatisticsSample, InformationLevelsDecideWhatIsRecorded) {
    struct Case {
        int tax, security, informer;
        std::vector<int> recorded;
    } cases[] = {
        {0, 0, 0, {}},
        {1, 1, 0, {stat::kGold}},
        {2, 2, 0, {stat::kPeople, stat::kGold, stat::kProsperity, stat::kCriminality}},
        {0, 0, 1, {stat::kMilitary, stat::kGarrisons, stat::kVolunteers, stat::kLosses}},
    };
    for (const Case& c : cases) {
        Chart f;
        // Eight different rows.
        f.s.NationSubjects[N] = 1000000;        // 180
        f.s.NationGold[N] = 0;                  // 160
        f.s.NationProsperity[N] = 10000;        // 130
        f.s.NationFieldPower[N] = 50000;        // 150
        f.s.NationVolunteers[N] = 20000;        // 100
        f.s.Criminality = 15000;                // 150 - no: 250 - 100
        f.s.Corruption = 1500;                  // 16,500: 140
        f.s.LossBalance = 12000000;             // 30
        f.s.RegionOwner[1] = N;
        // Because garrisons and volunteers share a row, the check below looks for each indicator's
        // code rather than its row.
        f.s.RegionGarrison[1] = 5000;           // 100 - shares the volunteers' row
        f.s.TaxInformationLevel = static_cast<uint8_t>(c.tax);
        f.s.SecurityInformationLevel = static_cast<uint8_t>(c.security);
        f.s.InformerLevel = static_cast<uint8_t>(c.informer);
        // Draws sample column 2 from the current figures.
        SampleStatistics(f.sim, N, 2);
        std::vector<int> seen;
        // An indicator counts as recorded if its code appears in either plane of that column.
        for (int k = 1; k <= kStatIndicators; ++k)
            if (!f.rowsOf(1, 2, k).empty() || !f.rowsOf(2, 2, k).empty()) seen.push_back(k);
        EXPECT_EQ(seen, c.recorded) << c.tax << c.security << c.informer;
    }
}

// Two indicators can land on the same point. The first writer fills that row on both planes, and
// any later writer overwrites plane 2 alone. Prosperity's computed row 0 is clamped to the top
// row, so it meets criminality there.
TEST(StatisticsSample, TwoIndicatorsOnOnePointBothStay) {
    Chart f;
    f.s.NationGold[N] = 0;               // row 160
    f.s.NationSubjects[N] = 2000000;     // row 160
    f.s.NationProsperity[N] = 23000;     // row 0: the top
    f.s.Criminality = 37500;             // 250 - 250: the top, after prosperity
    f.s.SecurityInformationLevel = 3;
    f.s.InformerLevel = 0;
    SampleStatistics(f.sim, N, 2);
    // Gold first takes both planes; people find plane 1 taken.
    EXPECT_EQ(f.cell(1, 2, 160), stat::kGold);
    EXPECT_EQ(f.cell(2, 2, 160), stat::kPeople);
    // Plane 1 keeps the first, plane 2 the last.
    EXPECT_EQ(f.cell(1, 2, 1), stat::kProsperity);
    EXPECT_EQ(f.cell(2, 2, 1), stat::kCriminality);
}

// When two successive samples lie more than one row apart, the earlier column is filled with
// kStatJoin plus the code between them. For 150,000 gold, row 160 - 60 = 100, followed by 25,000
// gold, row 150, rows 101 to 150 are filled whichever way the line moves. For 147,500 gold, row
// 101 sits next to row 100, so nothing is joined.
TEST(StatisticsSample, StepsBetweenSamplesDrawnInTheEarlierColumn) {
    struct Case {
        int32_t goldBefore, goldNow;
        int from, to;  // rows of sample 4 that take 102; 0 none
    } cases[] = {
        {150000, 25000, 101, 150},  // row 100, then 150: falling
        {25000, 150000, 101, 150},  // row 150, then 100: rising, row 150 too
        {150000, 147500, 0, 0},     // one row apart: nothing to join
        {150000, 150000, 0, 0},
    };
    for (const Case& c : cases) {
        Chart f;
        f.s.TaxInformationLevel = 1;
        f.s.InformerLevel = f.s.SecurityInformationLevel = 0;
        f.s.NationGold[N] = c.goldBefore;
        SampleStatistics(f.sim, N, 4);
        f.s.NationGold[N] = c.goldNow;
        SampleStatistics(f.sim, N, 5);
        const std::vector<int> joined = f.rowsOf(1, 4, kStatJoin + stat::kGold);
        if (c.from == 0) {
            EXPECT_TRUE(joined.empty()) << c.goldBefore << " " << c.goldNow;
            continue;
        }
        ASSERT_FALSE(joined.empty()) << c.goldBefore << " " << c.goldNow;
        EXPECT_EQ(joined.front(), c.from);
        EXPECT_EQ(joined.back(), c.to);
        // Together with the first and last rows, the size check proves the joined rows form one
        // unbroken run.
        EXPECT_EQ(joined.size(), static_cast<size_t>(c.to - c.from + 1));
        EXPECT_EQ(f.rowsOf(2, 4, kStatJoin + stat::kGold), joined) << "both planes";
    }
}

// Each tick raises the count by one and samples into the new column. Reaching 243 moves scale 1 to
// 2, and reaching 486 moves scale 2 to 3. A scale already chosen above that step is kept, and so
// is scale 1 at 486. At 729 the tick does nothing.
TEST(StatisticsSampler, CountsScalesAndStopsWhenFull) {
    struct Case {
        int count, scale;
        int countAfter, scaleAfter;
        bool sampled;
    } cases[] = {
        {1, 1, 2, 1, true},  // the first sample taken is sample 2
        {242, 1, 243, 2, true},
        {242, 2, 243, 2, true},
        {242, 3, 243, 3, true},
        {485, 2, 486, 3, true},
        {485, 1, 486, 1, true},
        {728, 3, 729, 3, true},
        {729, 3, 729, 3, false},  // sample 730 is never taken
    };
    for (const Case& c : cases) {
        Chart f;
        f.s.StatSampleCount = static_cast<uint16_t>(c.count);
        f.s.StatScale = static_cast<uint8_t>(c.scale);
        f.s.NationGold[N] = 0;
        StatisticsSamplerTick(f.sim);
        EXPECT_EQ(f.s.StatSampleCount, c.countAfter) << c.count;
        EXPECT_EQ(f.s.StatScale, c.scaleAfter) << c.count;
        // Gold is zero, which is row 160, so a gold code there shows the sample was taken.
        EXPECT_EQ(f.cell(1, c.countAfter, 160) == stat::kGold, c.sampled) << c.count;
    }
}

// The sampler's clock row has an interval of 6667 and starts off. At game speed 1, six ticks take
// two samples, moving the count from 1 to 3.
TEST(StatisticsSampler, ItsClockRowRunsEveryThirdTickAtSpeedOne) {
    Chart f;
    GameClock& clock = f.sim.clock();
    const int row = clock.find("statistik.Timer1");
    ASSERT_GE(row, 0);
    EXPECT_EQ(clock.row(row).interval, 6667);
    EXPECT_FALSE(clock.enabled(row)) << "switched on with the game's timers";
    f.s.GameSpeed = 1;
    for (int i = 0; i < 6; ++i) clock.tick(row);
    EXPECT_EQ(f.s.StatSampleCount, 3);
}

// The setters return false and leave the state hash unchanged when the indicator lies outside 1 to
// 8, the scale lies outside 1 to 3, or the player is not the local one.
TEST(StatisticsChoices, SettersCheckTheirArguments) {
    struct Case {
        const char* what;
        bool (*apply)(Sim&);
        bool applied;
    } cases[] = {
        {"hide gold", [](Sim& s) { return SetStatIndicatorShown(s, 1, stat::kGold, false); }, true},
        {"indicator 0", [](Sim& s) { return SetStatIndicatorShown(s, 1, 0, false); }, false},
        {"indicator 9", [](Sim& s) { return SetStatIndicatorShown(s, 1, 9, false); }, false},
        {"another player's chart", [](Sim& s) { return SetStatIndicatorShown(s, 2, 1, false); }, false},
        {"twelve months", [](Sim& s) { return SetStatScale(s, 1, 3); }, true},
        {"scale 0", [](Sim& s) { return SetStatScale(s, 1, 0); }, false},
        {"scale 4", [](Sim& s) { return SetStatScale(s, 1, 4); }, false},
    };
    for (const Case& c : cases) {
        Chart f;
        f.s.StatIndicatorShown.fill(1);
        // The hash is taken before each call so that a rejected call can be shown to have written
        // nothing.
        const uint64_t before = StateHash(f.s);
        EXPECT_EQ(c.apply(f.sim), c.applied) << c.what;
        if (!c.applied) {
            EXPECT_EQ(StateHash(f.s), before) << c.what;
        }
    }
    // A fresh fixture then checks that accepted calls write their fields.
    Chart f;
    f.s.StatIndicatorShown.fill(1);
    ASSERT_TRUE(SetStatIndicatorShown(f.sim, 1, stat::kLosses, false));
    EXPECT_EQ(f.s.StatIndicatorShown[stat::kLosses], 0);
    ASSERT_TRUE(SetStatScale(f.sim, 1, 2));
    EXPECT_EQ(f.s.StatScale, 2);
}

}  // namespace statistics_test
