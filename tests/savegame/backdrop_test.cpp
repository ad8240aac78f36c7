// The backdrop behind every window: its click shows the button that brings
// the settings and the story back, and its main button brings the tool bar
// and the main map to the front.
#include <gtest/gtest.h>

#include <algorithm>

#include "mapview/ui/tool_bar.h"
#include "mapview/ui/main_map.h"
#include "savegame/ui/backdrop.h"
#include "tests/support/test_game.h"
#include "world/ui/nation_story_window.h"
#include "world/ui/basic_settings.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {
// Position of a window in the desktop's z-order, bottom first.
long depth(TestGame& t, const ui::Form* f) {
    const auto& forms = t.desktop().forms();
    return std::find(forms.begin(), forms.end(), f) - forms.begin();
}
}  // namespace

TEST(Backdrop, ClickShowsTheReturnButtonOnlyWhileSettingsOrStoryAreOpen) {
    TestGame t;
    Thintergrund& back = *t.g().w.hintergrund;
    EXPECT_EQ(back.button("Button1").top(), -25) << "out of sight until a game starts";
    t.g().w.starteinstellungen->hide();
    t.g().w.nationtext->hide();
    back.FormClick(ui::Event{});
    EXPECT_FALSE(back.button("Button2").visible());

    for (GameWindow* w : {static_cast<GameWindow*>(t.g().w.starteinstellungen),
                          static_cast<GameWindow*>(t.g().w.nationtext)}) {
        w->show();
        back.bringToFront();  // the click on the backdrop has raised it over the window
        back.FormClick(ui::Event{});
        ASSERT_TRUE(back.button("Button2").visible());
        back.Button2Click(ui::Event{});
        EXPECT_FALSE(back.button("Button2").visible());
        EXPECT_GT(depth(t, w), depth(t, &back)) << "the window is in front of the backdrop again";
        w->hide();
    }
}

TEST(Backdrop, MainButtonBringsToolBarThenMainMapToTheFront) {
    TestGame t;
    Thintergrund& back = *t.g().w.hintergrund;
    back.bringToFront();
    back.Button1Click(ui::Event{});
    const long n = static_cast<long>(t.desktop().forms().size());
    EXPECT_EQ(depth(t, t.g().w.Hauptkarte2), n - 1);
    EXPECT_EQ(depth(t, t.g().w.hauptkarte), n - 2);
}
