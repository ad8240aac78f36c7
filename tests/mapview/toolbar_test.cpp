// The tool bar: pressed and raised pictures, the windows its icons open,
// the exile notice and the help topics.
#include <gtest/gtest.h>

#include "core/ui/game.h"
#include "core/ui/empty_window.h"
#include "realm/ui/infrastructure_window.h"
#include "realm/ui/administration_window.h"
#include "realm/ui/agents_window.h"
#include "realm/ui/diplomacy_window.h"
#include "realm/ui/diplomatic_status_window.h"
#include "realm/ui/basic_rights_window.h"
#include "realm/ui/credits_window.h"
#include "realm/ui/people_window.h"
#include "realm/ui/persons_window.h"
#include "realm/ui/research_window.h"
#include "realm/ui/statistics_window.h"
#include "realm/ui/troops_window.h"
#include "savegame/ui/options_window.h"
#include "tests/mapview/map_fixture.h"
#include "turn/ui/date_window.h"
#include "turn/ui/money_window.h"

namespace kalvor {
namespace {

using testing::MapFixture;

// Each test gets a fresh MapFixture, and the tool bar is shown before it runs, so its icons have
// screen positions and take clicks.
struct ToolBar : ::testing::Test {
    MapFixture f;
    Thauptkarte& bar = f.bar();
    void SetUp() override { bar.show(); }

    // Whether icon n shows ToolbarBitmaps entry `entry`.
    bool shows(int n, int entry) {
        ui::Image& icon = bar.image("Image" + std::to_string(n));
        const ui::Bitmap& pic = *f.t.g().bitmaps.ToolbarBitmaps[entry];
        // Compares only the first kIconHeight rows across the icon's own width, and stops at the
        // first pixel that differs.
        for (int y = 0; y < Thauptkarte::kIconHeight; ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (icon.picture().pixel(x, y) != pic.pixel(x, y)) return false;
        return true;
    }
    void centre(int n, int& x, int& y) {
        // Gives the screen coordinates of an icon's middle, so tests can send raw mouse events
        // rather than clickControl.
        ui::Image& icon = bar.image("Image" + std::to_string(n));
        f.t.desktop().screenPos(icon, x, y);
        x += icon.width() / 2;
        y += icon.height() / 2;
    }
};

TEST_F(ToolBar, PicturesAreLoadedAndTheIconsRaised) {
    // All 30 toolbar bitmaps must exist. Entry n is icon n pressed, and entry 15 + n is icon n
    // raised, so icon 1 at rest shows entry 16.
    for (int n = 1; n <= 30; ++n) ASSERT_TRUE(f.t.g().bitmaps.ToolbarBitmaps[n]) << n;
    for (int n = 1; n <= 15; ++n) EXPECT_TRUE(shows(n, 15 + n)) << n;
    EXPECT_FALSE(shows(1, 1));
}

// Pressing only swaps the picture. The window opens on release, which is why the money window is
// still hidden while the button is held down.
TEST_F(ToolBar, HoldingAnIconShowsItPressedAndTheClickOpensItsWindow) {
    int x, y;
    centre(1, x, y);
    f.t.desktop().mouseMove(x, y);
    f.t.desktop().mouseDown(x, y);
    EXPECT_TRUE(shows(1, 1));
    EXPECT_FALSE(f.t.g().w.geld->visible());
    f.t.desktop().mouseUp(x, y);
    EXPECT_TRUE(shows(1, 16));
    EXPECT_TRUE(f.t.g().w.geld->visible());
    EXPECT_EQ(f.t.desktop().forms().back(), f.t.g().w.geld);
    // The timer is checked only when the money window has one called Timer1.
    if (ui::Timer* t = f.t.g().w.geld->findTimer("Timer1")) {
        EXPECT_TRUE(t->enabled());
    }
}

// Releasing 200 pixels above icon 8 puts back its raised picture (entry 23 = 15 + 8), but the
// troops window does not open.
TEST_F(ToolBar, AReleaseOutsideTheIconStillRaisesIt) {
    int x, y;
    centre(8, x, y);
    f.t.desktop().mouseDown(x, y);
    EXPECT_TRUE(shows(8, 8));
    f.t.desktop().mouseUp(x, y - 200);
    EXPECT_TRUE(shows(8, 23));
    EXPECT_FALSE(f.t.g().w.truppen->visible());
}

TEST_F(ToolBar, EachIconOpensItsWindow) {
    auto& w = f.t.g().w;
    // Icon 12 is not in this table because it opens two windows; it is checked after the loop.
    const std::pair<int, GameWindow*> icons[] = {
        {1, w.geld},       {2, w.kredite},    {3, w.verwaltung}, {15, w.infra},    {4, w.reichsvolk},
        {5, w.grundrechte}, {6, w.personen},  {7, w.fortschritt}, {8, w.truppen},   {9, w.diplomatie},
        {10, w.agenten},   {11, w.diplstat},  {13, w.statistik}, {14, w.optionen},
    };
    for (auto [n, win] : icons) {
        // Each opened window lies on top of the bar, so the bar is brought back to the front
        // before the next click.
        bar.bringToFront();
        f.t.desktop().clickControl(bar.image("Image" + std::to_string(n)));
        EXPECT_TRUE(win->visible()) << n;
        EXPECT_EQ(f.t.desktop().forms().back(), win) << n;
        // Hiding the window resets it for the next pair, so the front-most check sees only this
        // icon's window.
        win->hide();
    }
    // The whole map brings the date window and the mini map.
    bar.bringToFront();
    f.t.desktop().clickControl(bar.image("Image12"));
    EXPECT_TRUE(w.annual->visible());
    EXPECT_TRUE(w.kleinkarte->visible());
    EXPECT_EQ(f.t.desktop().forms().back(), w.kleinkarte);
}

TEST_F(ToolBar, InExileOnlyFiveIconsRemainBesideTheNotice) {
    f.st.InExile = 1;
    bar.hide();
    bar.show();  // the exile state is read on activation
    EXPECT_TRUE(bar.label("Label1").visible());
    for (int n = 1; n <= 15; ++n) {
        // In exile only icons 4, 11, 12, 13 and 14 stay visible. Every other icon is hidden, and
        // the notice label shows.
        const bool stays = n == 4 || n == 11 || n == 12 || n == 13 || n == 14;
        EXPECT_EQ(bar.image("Image" + std::to_string(n)).visible(), stays) << n;
    }
    f.st.InExile = 0;
    bar.hide();
    bar.show();
    EXPECT_FALSE(bar.label("Label1").visible());
    for (int n = 1; n <= 15; ++n) EXPECT_TRUE(bar.image("Image" + std::to_string(n)).visible()) << n;
}

TEST_F(ToolBar, DoubleClicksOpenTheIconsHelp) {
    f.t.desktop().doubleClickControl(bar.image("Image1"));
    // Each icon has its own help topic: icon 1 gives 64, icon 15 gives 88 and icon 12 gives 116.
    EXPECT_EQ(f.st.HelpTopicIndex, 64);
    f.t.desktop().doubleClickControl(bar.image("Image15"));
    EXPECT_EQ(f.st.HelpTopicIndex, 88);
    f.t.desktop().doubleClickControl(bar.image("Image12"));
    EXPECT_EQ(f.st.HelpTopicIndex, 116);
    bar.bringToFront();
    int bx, by;
    f.t.desktop().screenPos(bar, bx, by);
    f.t.desktop().doubleClick(bx + 53, by + 5);  // the background between the first two icons
    EXPECT_EQ(f.st.HelpTopicIndex, 191);
}

TEST(ToolBarBackground, TheBackgroundFollowsThePlayersPeople) {
    MapFixture f;
    // People 5 takes the first window texture, tiled 17 times.
    f.st.PlayerPeople[1] = 5;
    // The resize handler is what lays the background, so it is called directly, with an empty
    // event.
    f.bar().hauptkartensize(ui::Event{});
    const ui::Bitmap& bg = f.bar().image("Image16").picture();
    const auto& slot = f.t.g().bitmaps.PictureBitmaps[1];
    // If PictureBitmaps[1] is empty, copperB.bmp from the game files serves as the expected tile.
    const ui::Bitmap& tile = slot ? *slot : f.t.g().files().get("copperB.bmp");
    // The tiles are 77 pixels wide. Sampling x = 10 + 77·i for i from 0 to 15 hits the same point,
    // (10, 20), in each of the first 16 tiles.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(bg.pixel(77 * i + 10, 20), tile.pixel(10, 20)) << i;
}

}  // namespace
}  // namespace kalvor
