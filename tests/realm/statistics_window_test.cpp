// The statistics window: the history drawn as lines in each indicator's
// colour, the boxes that hide an indicator, the three scales and the
// sampler's own coarsening of the scale as the chart fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "realm/statistics.h"
#include "platform/text.h"
#include "realm/ui/statistics_window.h"
#include "tests/realm/window_shots.h"
#include "tests/support/test_game.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

// The statistics' figures, named apart from the C library's struct stat
// (which gtest brings in).
namespace stat = kalvor::stat;

constexpr ui::Color kBlack = ui::rgb(0, 0, 0), kRed = ui::rgb(255, 0, 0), kWhite = ui::kWhite;

struct Statistics {
    TestGame t;
    GameState& s = t.st();
    Tstatistik& w = *t.g().w.statistik;

    Statistics() {
        // As a new game leaves them.
        s.StatSampleCount = 1;
        s.StatScale = 1;
        for (int k = 1; k <= kStatIndicators; ++k) s.StatIndicatorShown[k] = 1;
    }
    void open() {
        w.hide();
        w.show();
        w.Timer2Timer(ui::Event{});
    }
    // The chart's pixel of sample column x, row y.
    ui::Color at(int x, int y) { return w.image("Image1").picture().pixel(x - 1, y - 1); }
    void box(std::string_view name, bool on) { w.checkBox(name).setChecked(on); }
};

TEST(StatisticsWindow, TwoIndicatorsOnOnePointStayVisible) {
    Statistics f;
    // Sample 10: gold kept first on plane 1, people last on plane 2, both in
    // row 50; below it a joining point of the prosperity line.
    f.s.StatHistory[1][10][50] = stat::kGold;
    f.s.StatHistory[2][10][50] = stat::kPeople;
    f.s.StatHistory[1][10][60] = kStatJoin + stat::kProsperity;
    f.s.StatHistory[1][1][70] = stat::kGold;  // the first column is never drawn
    f.open();
    EXPECT_EQ(f.at(10, 50), kBlack) << "the last code drawn wins the pixel";
    EXPECT_EQ(f.at(10, 60), ui::rgb(0, 0, 255)) << "a joining point in its line's colour";
    EXPECT_EQ(f.at(1, 70), kStatAxisColour) << "the first column is the axis";
    EXPECT_EQ(f.at(11, 50), kWhite);

    f.box("CheckBox2", false);  // people hidden
    EXPECT_EQ(f.s.StatIndicatorShown[stat::kPeople], 0);
    EXPECT_EQ(f.at(10, 50), kRed) << "gold still shows where people met it";
    f.box("CheckBox2", true);
    f.box("CheckBox1", false);  // gold hidden
    EXPECT_EQ(f.at(10, 50), kBlack);
    f.box("CheckBox3", false);
    EXPECT_EQ(f.at(10, 60), kWhite) << "a hidden line is wiped";
    kalvor::testing::dressedScreenshot(f.t, "statistics_window.bmp");

    // The boxes show the state when the window is opened.
    f.s.StatIndicatorShown[stat::kGold] = 1;
    f.open();
    EXPECT_TRUE(f.w.checkBox("CheckBox1").checked());
    EXPECT_EQ(f.at(10, 50), kBlack);
}

TEST(StatisticsWindow, TheChartIsDrawnOnTheTimerAfterActivation) {
    Statistics f;
    f.s.StatHistory[1][20][100] = stat::kGold;
    f.w.show();
    EXPECT_TRUE(f.w.redrawPending());
    EXPECT_EQ(f.at(20, 100), kWhite) << "not before the timer";
    f.w.Timer2Timer(ui::Event{});
    EXPECT_FALSE(f.w.redrawPending());
    EXPECT_EQ(f.at(20, 100), kRed);
}

TEST(StatisticsWindow, ScalesPutSamplesIntoColumns) {
    Statistics f;
    f.s.StatHistory[1][10][50] = stat::kGold;
    f.open();
    f.t.desktop().clickControl(f.w.radio("RadioButton2"));
    EXPECT_EQ(f.s.StatScale, 2);
    EXPECT_EQ(f.at(5, 50), kRed) << "two samples a column at eight months";
    EXPECT_EQ(f.at(10, 50), kWhite);
    f.t.desktop().clickControl(f.w.radio("RadioButton3"));
    EXPECT_EQ(f.s.StatScale, 3);
    EXPECT_EQ(f.at(3, 50), kRed);
    f.t.desktop().clickControl(f.w.radio("RadioButton1"));
    EXPECT_EQ(f.s.StatScale, 1);
    EXPECT_EQ(f.at(10, 50), kRed);

    // The last sample of a full chart lands in the last column.
    f.s.StatHistory[1][729][200] = stat::kGold;
    f.t.desktop().clickControl(f.w.radio("RadioButton3"));
    EXPECT_EQ(f.at(243, 200), kRed);
}

// The chart's ground: the axes along the left and the bottom edge, a line
// at every decade where the year begins (sample 3 (year - 700) + 1, in the
// column of that sample at the scale), and the year written beside every
// tenth, twentieth or thirtieth year's line. The figures lie over all of it.
TEST(StatisticsWindow, TheChartShowsItsAxesAndTheYearsAtTheChosenScale) {
    struct Case {
        int scale;
        std::string_view button;
        int decades[3];  // the columns of 710, 720, 730
        int years[2];    // the first two years written after 700
    };
    const Case cases[] = {
        {1, "RadioButton1", {31, 61, 91}, {710, 720}},
        {2, "RadioButton2", {15, 30, 45}, {720, 740}},
        {3, "RadioButton3", {10, 20, 30}, {730, 760}},
    };
    Statistics f;
    f.s.StatHistory[1][31][100] = stat::kGold;   // on the line of 710 at four months a pixel
    f.s.StatHistory[1][12][200] = stat::kPeople;  // on the time axis
    f.open();
    // Whether the year stands right of the line in column x, on white
    // above the time axis, as the text alone would look.
    auto writes = [&f](int year, int x) {
        const std::string text = std::to_string(year);
        ui::Bitmap alone(ui::textWidth(text), ui::textHeight());
        alone.fill(kWhite);
        ui::drawText(alone, 0, 0, text, kStatAxisColour);
        const int left = std::max(1, x) + 2, top = 200 - 3 - ui::textHeight();
        for (int i = 0; i < alone.width(); ++i)
            for (int j = 0; j < alone.height(); ++j)
                if (f.at(left + i, top + j) != alone.pixel(i, j)) return false;
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        f.t.desktop().clickControl(f.w.radio(c.button));
        ASSERT_EQ(f.s.StatScale, c.scale);
        for (int y : {1, 100, 199}) EXPECT_EQ(f.at(1, y), kStatAxisColour) << "the left axis, row " << y;
        for (int x : {2, 100, 243}) EXPECT_EQ(f.at(x, 200), kStatAxisColour) << "the time axis, column " << x;
        EXPECT_EQ(f.at(2, 50), kStatAxisColour) << "a tick at a quarter of the height";
        EXPECT_EQ(f.at(2, 60), kWhite);
        for (int i = 0; i < 3; ++i) {
            const int x = c.decades[i];
            EXPECT_EQ(StatColumnOfYear(710 + 10 * i, c.scale), x);
            EXPECT_EQ(f.at(x, 60), kStatGridColour) << "the line of " << 710 + 10 * i;
            EXPECT_EQ(f.at(x + 1, 60), kWhite);
            EXPECT_EQ(f.at(x - 1, 60), kWhite);
        }
        EXPECT_TRUE(writes(700, 1));
        EXPECT_TRUE(writes(c.years[0], StatColumnOfYear(c.years[0], c.scale)));
        EXPECT_TRUE(writes(c.years[1], StatColumnOfYear(c.years[1], c.scale)));
    }
    f.t.desktop().clickControl(f.w.radio("RadioButton1"));
    EXPECT_EQ(f.at(31, 100), kRed) << "a figure on a decade's line";
    EXPECT_EQ(f.at(12, 200), kBlack) << "a figure on the time axis";
}

TEST(StatisticsWindow, TheSamplerDrawsIntoTheShownChartAndCoarsensIt) {
    Statistics f;
    f.s.TaxInformationLevel = 1;  // gold alone of the three
    f.s.NationGold[47] = 100000;  // row 160 - 40 = 120
    f.open();
    f.s.StatSampleCount = 241;
    StatisticsSamplerTick(f.t.sim());
    EXPECT_EQ(f.at(242, 120), kRed) << "the new sample is drawn at once";

    StatisticsSamplerTick(f.t.sim());  // sample 243: four months a pixel no longer fit
    EXPECT_EQ(f.s.StatScale, 2);
    EXPECT_TRUE(f.w.radio("RadioButton2").checked());
    EXPECT_FALSE(f.w.radio("RadioButton1").enabled());
    EXPECT_EQ(f.at(121, 120), kRed) << "the chart is drawn anew at the new scale";
    EXPECT_EQ(f.at(242, 120), kWhite);
    EXPECT_EQ(f.at(15, 60), kStatGridColour) << "with its years at the new scale";
    EXPECT_EQ(f.at(31, 60), kWhite);

    // Eight months chosen before: the sampler changes nothing.
    Statistics g;
    g.open();
    g.t.desktop().clickControl(g.w.radio("RadioButton2"));
    g.s.StatSampleCount = 242;
    StatisticsSamplerTick(g.t.sim());
    EXPECT_EQ(g.s.StatScale, 2);
    EXPECT_TRUE(g.w.radio("RadioButton1").enabled());
}

TEST(StatisticsWindow, AScaleMovedWhileTheWindowWasHiddenShowsWhenItOpens) {
    Statistics f;
    f.open();
    f.w.hide();
    f.s.StatSampleCount = 485;
    f.s.StatScale = 2;
    StatisticsSamplerTick(f.t.sim());
    EXPECT_EQ(f.s.StatScale, 3);
    f.open();
    EXPECT_TRUE(f.w.radio("RadioButton3").checked());
    EXPECT_FALSE(f.w.radio("RadioButton1").enabled());
    EXPECT_FALSE(f.w.radio("RadioButton2").enabled());
}

}  // namespace
