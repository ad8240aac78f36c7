// The date window: a small box that stays on top of the other windows and
// shows the month and the year, and the local realm's treasury as coin heaps
// that widen the box as the gold grows. The timers that drive the game are
// the game clock's; this window only shows what the calendar says.
#pragma once

#include <array>
#include <cstdint>

#include "core/ui/game_window.h"
#include "platform/image_list.h"

namespace kalvor {

// How the date box shows a treasury: where the box stands and how wide it
// is, where its two labels go, and which coin heaps it draws where.
struct TreasuryLook {
    bool changes = false;   // false: the box stays exactly as it is
    int left = -1;          // the box's left edge; -1 leaves it where it is
    int width = 0;
    int label1Left = 0, label2Left = 0;
    int iconCount = 0;
    std::array<int, 4> iconX{};
    std::array<int, 4> iconIndex{};  // 0 smallest .. 3 largest heap
    bool widenPicture = false;       // the picture goes to full width before the heaps
};
TreasuryLook TreasuryLookFor(int32_t gold, int screenMode);

class Tannual : public GameWindow {
public:
    explicit Tannual(Game& game);

    void annualsize(const ui::Event&);
    void Image1DblClick(const ui::Event&);

    // Repaints the box's background and lays it out for the local
    // player's treasury.
    void refresh() override;
    // Shows the month's name and the year 700 + Year.
    void showDate();
    // Where the box may stand on this screen size, whatever the treasury:
    // the windows that open keep clear of it.
    ui::Rect reach() const;
    ui::Rect keptClear() const override { return reach(); }

private:
    void loadPictures();
    void paintBackground();
    bool picturesLoaded_ = false;
    ui::ImageList background_{359, 135};
    ui::ImageList border_{300, 4};
    ui::ImageList heaps_;
};

}  // namespace kalvor
