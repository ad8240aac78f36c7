/*
 * Lays out and runs the statistics window: a chart drawn into Image1's canvas from the state's
 * sampled history. Each indicator has a checkbox, and three radio buttons choose how many samples
 * share one chart column. The layout is built once into function statics; the constructor binds
 * the handlers for the boxes, scale buttons and help labels, builds, and paints an empty chart.
 * Clicks issue commands only when the choice differs from the state, and syncControls copies the
 * state back onto the controls with syncing_ set, so the handlers it triggers skip redrawing.
 * Activation marks a redraw that Timer2 performs within two seconds; refresh redraws the whole
 * chart after a scale change and otherwise draws only the two newest samples.
 */
#include "realm/ui/statistics_window.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "platform/text.h"
#include "realm/statistics.h"

namespace kalvor {

namespace statistics_layout {
using ui::Kind;

// One row per indicator code k = 1..8: its box, the label that names it
// (in its colour) and the label's help topic.
struct IndicatorRow {
    // box and handler name the checkbox and its click event; labelName and caption belong to the
    // coloured name label.
    std::string_view box, handler, labelName, caption;
    // Also the indicator's colour in the chart, through StatIndicatorColour.
    ui::Color colour;
    std::string_view dbl;  // the label's double click
    // The help topic bound to dbl; it is used only when dbl is not FormDblClick.
    int topic;
    int left, top;
};
constexpr int kLeftCol = 6, kRightCol = 126, kFirstRow = 206, kRowStep = 15;
constexpr int kStatisticsTopic = 115;
// Index 0 is empty so that indicator code k indexes its own row. Codes 1..4 stack in the left
// column and 5..8 in the right, 15 pixels apart from y 206.
const std::array<IndicatorRow, kStatIndicators + 1> kIndicators{{
    {},
    {"CheckBox2", "CheckBox2Click", "Label6", "People", ui::rgb(0, 0, 0), "Label6DblClick", 85, kLeftCol, kFirstRow},
    {"CheckBox1", "CheckBox1Click", "Label5", "Gold", ui::rgb(255, 0, 0), "Label5DblClick", kStatisticsTopic,
     kLeftCol, kFirstRow + kRowStep},
    {"CheckBox3", "CheckBox3Click", "Label7", "Prosperity", ui::rgb(0, 0, 255), "Label7DblClick", 65, kLeftCol,
     kFirstRow + 2 * kRowStep},
    {"CheckBox4", "CheckBox4Click", "Label9", "Military Strength", ui::rgb(0, 128, 0), "FormDblClick",
     kStatisticsTopic, kLeftCol, kFirstRow + 3 * kRowStep},
    {"CheckBox11", "CheckBox11Click", "Label10", "Garrisions", ui::rgb(0, 255, 0), "FormDblClick", kStatisticsTopic,
     kRightCol, kFirstRow},
    {"CheckBox10", "CheckBox10Click", "Label11", "Volunteers", ui::rgb(0, 255, 255), "FormDblClick",
     kStatisticsTopic, kRightCol, kFirstRow + kRowStep},
    {"CheckBox6", "CheckBox6Click", "Label8", "Criminality", ui::rgb(128, 0, 0), "Label8DblClick", 66, kRightCol,
     kFirstRow + 2 * kRowStep},
    {"CheckBox7", "CheckBox7Click", "Label4", "Balance Of Losses", ui::rgb(128, 0, 128), "Label4DblClick", 175,
     kRightCol, kFirstRow + 3 * kRowStep},
}};

constexpr std::string_view kSwatches[kStatIndicators + 1] = {"",       "Shape1", "Shape2", "Shape3", "Shape4",
                                                             "Shape5", "Shape6", "Shape7", "Shape8"};

struct ScaleRow {
    std::string_view name, handler, caption;
    int left;
};
// Scale i's button is kScales[i-1]; a chart column holds 4, 8 or 12 months of samples.
const std::array<ScaleRow, 3> kScales{{
    {"RadioButton1", "RadioButton1Click", "4 Months", 6},
    {"RadioButton2", "RadioButton2Click", "8 Months", 84},
    {"RadioButton3", "RadioButton3Click", "12 Months", 162},
}};
constexpr int kScaleTop = kFirstRow + 4 * kRowStep + 6;

std::vector<ui::ControlDef> makeControls() {
    std::vector<ui::ControlDef> c = {
        // The picture answers the press and release itself: the window's
        // own hide and drag.
        {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 243, .height = 334,
         .onClick = "aktiv", .onDblClick = "FormDblClick", .onMouseDown = "Image1MouseDown",
         .onMouseUp = "Image1MouseUp"},
    };
    for (int k = 1; k <= kStatIndicators; ++k) {
        const IndicatorRow& r = kIndicators[static_cast<std::size_t>(k)];
        // Every box starts checked; syncControls later sets it from the state.
        c.push_back({.name = r.box, .kind = Kind::CheckBox, .left = r.left, .top = r.top, .width = 13, .height = 13,
                     .onClick = r.handler, .checked = true});
        // A swatch of the line's colour, then the caption.
        c.push_back({.name = kSwatches[static_cast<std::size_t>(k)], .kind = Kind::Label, .left = r.left + 16,
                     .top = r.top + 2, .width = 10, .height = 9, .onDblClick = r.dbl, .color = r.colour,
                     .captionFor = r.box});
        c.push_back({.name = r.labelName, .kind = Kind::Label, .left = r.left + 30, .top = r.top, .width = 86,
                     .height = 13, .caption = r.caption, .onDblClick = r.dbl, .transparent = true,
                     .captionFor = r.box});
    }
    // Only RadioButton1 starts checked, which matches scale 1.
    for (const ScaleRow& r : kScales)
        c.push_back({.name = r.name, .kind = Kind::RadioButton, .left = r.left, .top = kScaleTop, .width = 76,
                     .height = 16, .caption = r.caption, .onClick = r.handler, .onDblClick = "FormDblClick",
                     .checked = r.name == "RadioButton1"});
    return c;
}

// Timer2 runs from the start, every 2000 ms, but redraws only after aktiv has asked for it.
constexpr ui::TimerDef kTimers[] = {
    {.name = "Timer2", .interval = 2000, .enabled = true, .onTimer = "Timer2Timer"},
};

const ui::FormDef& layoutDef() {
    static const std::vector<ui::ControlDef> controls = makeControls();
    static const ui::FormDef def{
        .name = "statistik",
        .className = "Tstatistik",
        .left = 120,
        .top = 40,
        .width = 243,
        .height = 334,
        .caption = "statistik",
        .color = ui::kWhite,
        .onActivate = "aktiv",
        .onDblClick = "FormDblClick",
        .controls = controls,
        .timers = kTimers,
    };
    return def;
}

}  // namespace statistics_layout

// Returns the colour in indicator k's row; any other code gives white.
ui::Color StatIndicatorColour(int k) {
    return k >= 1 && k <= kStatIndicators ? statistics_layout::kIndicators[static_cast<std::size_t>(k)].colour
                                          : ui::kWhite;
}

Tstatistik::Tstatistik(Game& game) : GameWindow(game, statistics_layout::layoutDef()) {
    using statistics_layout::IndicatorRow;
    using statistics_layout::kIndicators;
    using statistics_layout::kScales;
    using statistics_layout::kStatisticsTopic;
    bind("aktiv", &Tstatistik::aktiv);
    bind("Timer2Timer", &Tstatistik::Timer2Timer);
    bind("Image1MouseDown", [this](const ui::Event& e) { rechts(e); });
    bind("Image1MouseUp", [this](const ui::Event& e) { schieb(e); });
    for (int k = 1; k <= kStatIndicators; ++k) {
        const IndicatorRow& r = kIndicators[static_cast<std::size_t>(k)];
        bind(r.handler, [this, k](const ui::Event&) { indicatorBox(k); });
        // Rows whose label uses FormDblClick are left to the single binding below, which opens the
        // general statistics topic.
        if (r.dbl != "FormDblClick") bind(r.dbl, [this, t = r.topic](const ui::Event&) { showHelp(t); });
    }
    for (int i = 0; i < 3; ++i)
        bind(kScales[static_cast<std::size_t>(i)].handler, [this, i](const ui::Event&) { scaleButton(i + 1); });
    bind("FormDblClick", [this](const ui::Event&) { showHelp(kStatisticsTopic); });
    build();
    // Paints the empty ground and axes at once; the figures come with the first redraw.
    ClearStatisticsChart();
}

// ---- The player's choices -----------------------------------------------------

void Tstatistik::decideIndicatorShown(int k, bool shown) {
    // Issues only a real change, so a box set from the state during syncControls sends nothing.
    if (shown != (st().StatIndicatorShown[k] == 1))
        issue(cmd::SetStatIndicator{.Indicator = static_cast<uint8_t>(k), .Shown = static_cast<uint8_t>(shown ? 1 : 0)});
}

void Tstatistik::decideScale(int scale) {
    // The same rule holds for the scale: no command when it already matches.
    if (scale != st().StatScale) issue(cmd::SetStatScale{.Scale = static_cast<uint8_t>(scale)});
}

// ---- The controls -------------------------------------------------------------

void Tstatistik::syncControls() {
    using statistics_layout::kIndicators, statistics_layout::kScales;
    const GameState& s = st();
    // While this is set, indicatorBox and scaleButton still run for the changes below but skip
    // redrawing.
    syncing_ = true;
    for (int k = 1; k <= kStatIndicators; ++k)
        checkBox(kIndicators[static_cast<std::size_t>(k)].box).setChecked(s.StatIndicatorShown[k] == 1);
    const int scale = s.StatScale;
    // The buttons change only when the state's scale differs from the shown one. For example,
    // state scale 3 disables RadioButton1 and RadioButton2 and checks RadioButton3.
    if (scale >= 1 && scale <= 3 && scale != shownScale_) {
        // Only the sampler moves the scale without these buttons: as the
        // chart fills it coarsens, and the finer scales are gone.
        for (int k = 1; k < scale; ++k) radio(kScales[static_cast<std::size_t>(k - 1)].name).setEnabled(false);
        radio(kScales[static_cast<std::size_t>(scale - 1)].name).setChecked(true);
        shownScale_ = scale;
    }
    syncing_ = false;
}

void Tstatistik::indicatorBox(int k) {
    // The decision comes first even while syncing; it then finds the box equal to the state and
    // sends nothing.
    decideIndicatorShown(k, checkBox(statistics_layout::kIndicators[static_cast<std::size_t>(k)].box).checked());
    if (syncing_) return;
    ClearStatisticsChart();
    DrawStatisticsChart();
}

void Tstatistik::scaleButton(int scale) {
    // Only the button that is now checked acts; an event from a button left unchecked is ignored.
    if (!radio(statistics_layout::kScales[static_cast<std::size_t>(scale - 1)].name).checked()) return;
    // Set before the command, so a later syncControls finds no difference and leaves the buttons
    // as the player set them.
    shownScale_ = scale;
    decideScale(scale);
    if (syncing_) return;
    ClearStatisticsChart();
    DrawStatisticsChart();
}

void Tstatistik::aktiv(const ui::Event&) {
    syncControls();
    // The redraw waits for Timer2's next tick, at most 2000 ms away.
    redrawPending_ = true;
}

void Tstatistik::Timer2Timer(const ui::Event&) {
    // Nothing happens unless aktiv set the flag; clearing it first makes the redraw run only once.
    if (!redrawPending_) return;
    redrawPending_ = false;
    ClearStatisticsChart();
    DrawStatisticsChart();
}

void Tstatistik::refresh() {
    const int before = shownScale_;
    syncControls();
    // A scale change moves every sample to a new column, so the whole chart is drawn again.
    if (shownScale_ != before) {
        ClearStatisticsChart();
        DrawStatisticsChart();
        return;
    }
    const int s = st().StatSampleCount;
    // Otherwise only the two newest samples are drawn over the existing chart; drawSample ignores
    // sample numbers below 1.
    drawSample(s - 1);
    drawSample(s);
}

// ---- Drawing ------------------------------------------------------------------

int Tstatistik::scale() {
    const int c = st().StatScale;
    return c >= 1 && c <= 3 ? c : 1;
}

// Returns the column of a year's January sample at the given scale: year 710 gives 31 at scale 1,
// 15 at scale 2 and 10 at scale 3.
int StatColumnOfYear(int year, int scale) {
    // A sample every four months from the first month of the game on:
    // sample 1 stands for January 700, and every year is three samples.
    return (3 * (year - 700) + 1) / scale;
}

// The chart's white ground with its two axes: the years along the bottom,
// a line at every decade (closer as the scale coarsens) and the year
// written about every thirty pixels (every 10, 20 or 30 years); the
// figures' heights along the left edge, a tick at every quarter. The
// lines lie under the figures drawn later.
void Tstatistik::ClearStatisticsChart() {
    ui::Bitmap& canvas = image("Image1").canvas();
    canvas.fillRect({0, 0, kChartWidth, kChartHeight}, ui::kWhite);
    const int c = scale();
    // Decade k's line sits one pixel left of its column: at scale 1, year 720 gives column 61 and
    // x 60. The loop ends at the first line past the right edge.
    for (int k = 1;; ++k) {
        const int x = StatColumnOfYear(700 + 10 * k, c) - 1;
        if (x >= kChartWidth) break;
        // A grid-coloured line runs from the top to just above the bottom axis, then a 3-pixel
        // axis-coloured tick covers its lower end.
        canvas.fillRect({x, 0, 1, kChartHeight - 1}, kStatGridColour);
        canvas.fillRect({x, kChartHeight - 4, 1, 3}, kStatAxisColour);
    }
    // Year labels step 10, 20 or 30 years with the scale, about 30 pixels apart at each; the loop
    // stops at the first label that would run past the right edge.
    for (int year = 700;; year += 10 * c) {
        const std::string text = std::to_string(year);
        // Two pixels right of the year's column. Year 700 at scale 2 or 3 has column 0, and max
        // keeps x at 0 before the offset is added.
        const int x = std::max(0, StatColumnOfYear(year, c) - 1) + 2;
        const int w = ui::textWidth(text), h = ui::textHeight();
        if (x + w > kChartWidth) break;
        // On white: the decade lines stop short of the year.
        canvas.fillRect({x, kChartHeight - 4 - h, w, h}, ui::kWhite);
        ui::drawText(canvas, x, kChartHeight - 4 - h, text, kStatAxisColour);
    }
    // Ticks at a quarter, half and three quarters of the height; the loop stops before the bottom
    // edge.
    for (int y = kChartHeight / 4; y < kChartHeight; y += kChartHeight / 4)
        canvas.fillRect({1, y - 1, 3, 1}, kStatAxisColour);
    // The axes are drawn last, so they lie over the grid lines and year labels.
    canvas.fillRect({0, 0, 1, kChartHeight}, kStatAxisColour);
    canvas.fillRect({0, kChartHeight - 1, kChartWidth, 1}, kStatAxisColour);
}

void Tstatistik::drawSample(int smp) {
    const GameState& s = st();
    const int scale = this->scale();
    // Samples beyond the history, or beyond what the chart can hold at this scale, draw nothing.
    if (smp < 1 || smp > kStatSamples || smp > kChartWidth * scale) return;
    // scale samples share one column: at scale 3, samples 6, 7 and 8 all give x 2 and pixel column
    // 1, and later ones are drawn over earlier ones.
    const int x = smp / scale;
    // x 0 or 1 would put the pixel left of the chart or on the axis at pixel 0, so those samples
    // are skipped.
    if (x < 2) return;
    ui::Bitmap& canvas = image("Image1").canvas();
    // Layer 2 is drawn after layer 1 and covers it wherever both mark a shown indicator.
    for (int p = 1; p <= 2; ++p)
        for (int y = 1; y <= kStatRows; ++y) {
            int c = s.StatHistory[p][smp][y];
            // Codes above kStatJoin carry that offset; subtracting it gives the indicator code.
            if (c > kStatJoin) c -= kStatJoin;
            // Empty cells, unknown codes and hidden indicators leave the pixel as it is.
            if (c < 1 || c > kStatIndicators || s.StatIndicatorShown[c] != 1) continue;
            canvas.setPixel(x - 1, y - 1, StatIndicatorColour(c));
        }
}

void Tstatistik::DrawStatisticsChart() {
    // Draws every sample that fits the chart at the current scale; drawSample skips those beyond
    // kStatSamples.
    for (int smp = 1; smp <= kChartWidth * scale(); ++smp) drawSample(smp);
}

}  // namespace kalvor
