// The statistics window: the history drawn as lines in each indicator's
// colour, the boxes that hide an indicator, the three scales and the
// sampler's own coarsening of the scale as the chart fills.
#include <gtest/gtest.h>

#include "core/ui/game.h"
#include "realm/statistics.h"
#include "realm/ui/statistics_window.h"
#include "tests/realm/window_shots.h"
#include "tests/support/test_game.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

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
    EXPECT_EQ(f.at(1, 70), kWhite);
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
