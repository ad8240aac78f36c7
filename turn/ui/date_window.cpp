/*
 * Shows the month, the year and the local realm's gold in a small box that stays on top.
 * TreasuryLookFor turns a gold figure and a screen mode into a TreasuryLook. refresh applies that
 * look to the box and draws the heaps, and reach runs the same function over one figure per band
 * to find every spot the box can take. The pictures load on the first paint, which annualsize
 * already triggers when the window is created.
 */
#include "turn/ui/date_window.h"

#include <algorithm>
#include <string>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "armies/monthly_step.h"
#include "mapview/ui/map_sprites.h"
#include "state/local_player.h"

namespace kalvor {

namespace date_layout {
using ui::Kind;

constexpr std::string_view kMonthHint = "All 10 seconds passes a month at normal speed.";

// Every control sends a double-click to Image1DblClick, so a double-click anywhere in the box
// opens the same help page.
constexpr ui::ControlDef kControls[] = {
    // Background and treasury; painted by the monthly handler.
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 155, .height = 105,
     .onDblClick = "Image1DblClick", .overhangs = true},
    {.name = "Label1", .kind = Kind::Label, .left = 8, .top = 6, .width = 50, .height = 13, .caption = "December",
     .hint = kMonthHint, .onDblClick = "Image1DblClick", .transparent = true, .autoSize = true},
    {.name = "Label2", .kind = Kind::Label, .left = 64, .top = 6, .width = 20, .height = 13, .caption = "699",
     .hint = kMonthHint, .onDblClick = "Image1DblClick", .transparent = true, .autoSize = true},
};

const ui::FormDef kLayout{
    .name = "annual",
    .className = "Tannual",
    .left = 348,
    .top = 0,
    .width = 104,
    .height = 28,
    .caption = "annual",
    .color = ui::kWhite,
    .stayOnTop = true,
    .onCreate = "annualsize",
    .controls = kControls,
};

// The box's left edge for screen modes 1..4 in each of the three wider
// placements; -1 where the mode is not one of the four.
int leftFor(int screenMode, int w640, int w800, int w1024, int w1280) {
    // For example, mode 2 in the band 1..40,000 gives 346. A mode outside 1..4 gives -1, which
    // refresh and reach both read as keeping the box's current left edge.
    switch (screenMode) {
        case 1: return w640;
        case 2: return w800;
        case 3: return w1024;
        case 4: return w1280;
        default: return -1;
    }
}
}  // namespace date_layout

Tannual::Tannual(Game& game) : GameWindow(game, date_layout::kLayout) {
    bind("annualsize", &Tannual::annualsize);
    bind("Image1DblClick", &Tannual::Image1DblClick);
    build();
}

void Tannual::annualsize(const ui::Event&) {
    // Image1 is defined 105 high in kControls, so the picture is cut to the box's 28 as well.
    setHeight(28);
    image("Image1").setHeight(28);
    // The box shows its parchment from the start, not a blank until the
    // first month paints it.
    paintBackground();
}

// Both are drawn over any heaps of the last refresh, so each refresh starts from bare parchment.
void Tannual::paintBackground() {
    loadPictures();
    ui::Image& picture = image("Image1");
    ui::Bitmap& canvas = picture.canvas();
    background_.draw(canvas, 0, 4, 0);
    border_.draw(canvas, 0, picture.height() - 4, 0);
}

void Tannual::Image1DblClick(const ui::Event&) { showHelp(193); }

// The band widths grow by 18 each, from 82 to 154. Gold below -1,000,000 or above 10,000,000 falls
// in no band: changes stays false and the box is left as it is.
TreasuryLook TreasuryLookFor(int32_t g, int mode) {
    using date_layout::leftFor;
    TreasuryLook t;
    auto icon = [&t](int x, int index) {
        t.iconX[static_cast<size_t>(t.iconCount)] = x;
        t.iconIndex[static_cast<size_t>(t.iconCount)] = index;
        ++t.iconCount;
    };
    // Within a band of 40,000 gold the heap grows every 10,000.
    auto quarter = [g](int32_t bandStart) { return static_cast<int>((g - bandStart) / 10000); };
    // Zero and debt draw no heap, and left stays -1, so the box narrows to 82 in place.
    if (g >= -1000000 && g <= 0) {
        t.changes = true;
        t.width = 82, t.label1Left = 8, t.label2Left = 60;
    } else if (g >= 1 && g <= 40000) {
        t.changes = true;
        t.left = leftFor(mode, 266, 346, 458, 586);
        t.width = 100, t.label1Left = 8, t.label2Left = 60;
        icon(82, quarter(1));
    } else if (g >= 40001 && g <= 80000) {
        t.changes = true;
        t.left = leftFor(mode, 248, 328, 440, 568);
        t.width = 118, t.label1Left = 26, t.label2Left = 78;
        icon(100, quarter(40001));
        icon(0, quarter(40001));
    } else if (g >= 80001 && g <= 120000) {
        t.changes = true;
        t.left = leftFor(mode, 248, 328, 440, 568);
        t.width = 136, t.label1Left = 26, t.label2Left = 78;
        icon(100, 3);
        icon(118, quarter(80001));
        icon(0, 3);
    } else if (g >= 120001 && g <= 10000000) {
        t.changes = true;
        t.left = leftFor(mode, 230, 310, 422, 550);
        t.width = 154, t.label1Left = 44, t.label2Left = 96;
        // For example, 125,000 gives 0, 135,000 gives 1 and anything above 150,000 gives 3. Only k
        // = 1 asks for the picture to be widened before the heaps are drawn.
        const int k = g <= 130000 ? 0 : g <= 140000 ? 1 : g <= 150000 ? 2 : 3;
        t.widenPicture = k == 1;
        icon(118, 3);
        icon(136, 3);
        icon(0, k);
        icon(18, 3);
    }
    return t;
}

void Tannual::loadPictures() {
    if (picturesLoaded_) return;
    picturesLoaded_ = true;
    ui::BitmapFiles& files = game.files();
    background_.add(files.get("pergaback3.bmp", 359, 135));
    border_.add(files.get("rand1h.bmp", 300, 4));
    ui::Bitmap work, mask;
    // The coin heaps are the main map's picture list 22.
    heaps_ = LoadMainMapList(files, 22, work, mask);
}

// With no local nation the treasury counts as 0, which falls in the debt band.
void Tannual::refresh() {
    paintBackground();
    const GameState& s = st();
    ui::Image& picture = image("Image1");
    ui::Bitmap& canvas = picture.canvas();
    const int nation = LocalNation(s);
    const TreasuryLook look = TreasuryLookFor(nation ? s.NationGold[nation] : 0, s.ScreenMode);
    if (look.changes) {
        setBounds(look.left >= 0 ? look.left : left(), top(), look.width, height());
        label("Label1").setLeft(look.label1Left);
        label("Label2").setLeft(look.label2Left);
        if (look.widenPicture) picture.setWidth(154);
        for (int i = 0; i < look.iconCount; ++i)
            heaps_.draw(canvas, look.iconX[static_cast<size_t>(i)], 4, look.iconIndex[static_cast<size_t>(i)]);
    }
    picture.setWidth(width());
    picture.invalidate();
}

// Widens the box's current span over every band's placement. In mode 1 the bands reach from 230 to
// 230 + 154 = 384.
ui::Rect Tannual::reach() const {
    int l = left(), r = left() + width();
    // One treasury of each band: the box's places and widths on this screen.
    for (int32_t gold : {0, 1, 40001, 80001, 120001}) {
        const TreasuryLook look = TreasuryLookFor(gold, game.st().ScreenMode);
        if (!look.changes) continue;
        const int at = look.left >= 0 ? look.left : left();
        l = std::min(l, at);
        r = std::max(r, at + look.width);
    }
    return {l, top(), r - l, height()};
}

void Tannual::showDate() {
    const GameState& s = st();
    // A month outside 1..12 leaves the last name on Label1, while the year still updates.
    if (s.Month >= 1 && s.Month <= 12) label("Label1").setCaption(MonthName(s.Month));
    label("Label2").setCaption(std::to_string(700 + s.Year));
}

}  // namespace kalvor
