// The statistics window: a line chart of eight figures of the realm over
// the whole game (people, gold, prosperity, military strength, garrisons,
// volunteers, criminality, balance of losses), drawn from the history the
// sampler keeps, one colour per figure. Boxes show or hide each figure;
// three buttons choose four, eight or twelve months a pixel.
#pragma once

#include "core/ui/game_window.h"

namespace kalvor {

class Tstatistik : public GameWindow {
public:
    explicit Tstatistik(Game& game);

    void aktiv(const ui::Event&);        // activation and a click on the picture
    void Timer2Timer(const ui::Event&);  // draws the chart once it is asked for
    void indicatorBox(int k);            // the box of indicator k (1..8) changed
    void scaleButton(int scale);         // radio button 1..3 checked

    // The sampler took a sample: the last two columns are drawn (the
    // whole chart when the scale moved on).
    void refresh() override;

    void DrawStatisticsChart();
    // Paints the chart's ground: white, with the axes and the years.
    void ClearStatisticsChart();
    // Paints sample s's cells of the shown indicators.
    void drawSample(int s);

    bool redrawPending() const { return redrawPending_; }

    // Where the chart lies on the picture: sample column x, row y at
    // pixel (x - 1, y - 1).
    static constexpr int kChartWidth = 243, kChartHeight = 200;

private:
    // Samples per column as the state has it (1..3).
    int scale();
    void decideIndicatorShown(int k, bool shown);
    void decideScale(int scale);

    // The boxes and buttons as the state has them; a scale the sampler
    // coarsened disables the finer buttons.
    void syncControls();

    bool redrawPending_ = false;
    bool syncing_ = false;
    int shownScale_ = 1;
};

// The colour of indicator k (1..8).
ui::Color StatIndicatorColour(int k);

// The chart's axes and year numbers, and the decade lines across it.
inline constexpr ui::Color kStatAxisColour = ui::rgb(96, 96, 96);
inline constexpr ui::Color kStatGridColour = ui::rgb(224, 224, 224);
// The chart column (from 1) where the year begins at 1, 2 or 3 samples a
// column.
int StatColumnOfYear(int year, int scale);

}  // namespace kalvor
