// A window the player's action opens comes to the front, also over the
// windows that stay on top: the help double-clicked from the first-choice
// menu, from the session chooser (which waits for an answer), from the
// settings windows or from the nation story lies in front of the window
// it was opened from, for the eye and for the mouse.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/game.h"
#include "core/ui/game_window.h"
#include "multiplayer/ui/session_chooser.h"
#include "state/game_state.h"
#include "tests/support/test_game.h"

namespace kalvor {
namespace help_in_front_test {

struct FromCase {
    WindowId window;
    const char* control;  // the control double-clicked
};

// Whether the help shows at the desktop point, on the screen and for the
// mouse.
bool HelpShowsAt(ui::Desktop& d, GameWindow& help, int x, int y) {
    const ui::Bitmap& screen = d.compose();
    return d.formAt(x, y) == &help && screen.pixel(x, y) == help.surface().pixel(x - help.left(), y - help.top());
}

// A point where the two windows overlap, away from their edges.
bool OverlapPoint(const GameWindow& a, const GameWindow& b, int& x, int& y) {
    const ui::Rect o = a.frame().intersect(b.frame());
    if (o.w < 8 || o.h < 8) return false;
    x = o.x + o.w / 2;
    y = o.y + o.h / 2;
    return true;
}

TEST(HelpInFront, TheHelpComesOverTheWindowThatStaysOnTopItWasOpenedFrom) {
    const FromCase cases[] = {
        {WindowId::erstwahl, "Label1"}, {WindowId::auswahl, "Label1"},     {WindowId::auswahl2, "Label1"},
        {WindowId::auswahl3, "Label1"}, {WindowId::nationtext, "Label1"},
    };
    for (const FromCase& c : cases) {
        testing::TestGame t;
        Game& g = t.g();
        ui::Desktop& d = t.desktop();
        GameWindow& from = *g.window(c.window);
        GameWindow& help = *g.window(WindowId::help);
        SCOPED_TRACE(from.name());
        ASSERT_TRUE(from.stayOnTop);
        // The help stands where it always opens; the window comes up over
        // that place.
        from.setBounds(help.left() + 60, help.top() + 40, from.width(), from.height());
        from.show();
        ui::Control* control = from.find(c.control);
        ASSERT_NE(control, nullptr);
        control->show();
        d.doubleClickControl(*control);
        ASSERT_TRUE(help.visible());
        int x, y;
        ASSERT_TRUE(OverlapPoint(help, from, x, y));
        EXPECT_TRUE(HelpShowsAt(d, help, x, y));
        EXPECT_EQ(d.activeForm(), &help);
    }
}

// The session chooser waits for the player's answer, over the menu: a
// double click on its row for an address opens the help, which comes over
// the menu, and the chooser steps beside it.
TEST(HelpInFront, TheHelpFromTheSessionChooserComesOverTheFirstChoiceMenu) {
    testing::TestGame t;
    Game& g = t.g();
    ui::Desktop& d = t.desktop();
    GameWindow& menu = *g.window(WindowId::erstwahl);
    GameWindow& help = *g.window(WindowId::help);
    auto& chooser = static_cast<TForm2&>(*g.window(WindowId::Form2));
    ASSERT_TRUE(menu.visible());
    int x = 0, y = 0;
    bool helpShown = false;
    d.modalHook = [&](ui::Form&) {
        d.doubleClickControl(chooser.label("Label1"));
        ASSERT_TRUE(help.visible());
        ASSERT_TRUE(OverlapPoint(help, menu, x, y));
        // While the chooser waits it takes the mouse: the screen shows the
        // help there.
        helpShown = d.compose().pixel(x, y) == help.surface().pixel(x - help.left(), y - help.top());
        EXPECT_TRUE(help.frame().intersect(chooser.frame()).empty()) << "the chooser steps aside";
    };
    chooser.choose("Select Game Session", [](const std::string&) {});
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(HelpShowsAt(d, help, x, y)) << "and once it has its answer, the help takes the mouse there";
}

}  // namespace help_in_front_test
}  // namespace kalvor
