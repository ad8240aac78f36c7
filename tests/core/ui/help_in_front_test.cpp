// A window the player's action opens comes to the front, also over the
// windows that stay on top: the help double-clicked from the first-choice
// menu, from the session chooser (which holds the input while it waits for
// an answer), from the settings windows or from the nation story lies in
// front of the window it was opened from, for the eye and for the mouse.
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

// The session chooser waits for the player's answer, over the menu, and
// holds the input meanwhile. A double click on its row for an address
// opens the help, which comes over the menu, and the chooser steps beside
// it. The help takes the mouse with the chooser as any window does: a
// drag moves it and a right click hides it, while the chooser keeps its
// own input (its list and "Ok") and nothing else takes any. Opened again
// and left up, the help stays an ordinary window once the chooser has
// its answer.
TEST(HelpInFront, TheHelpFromTheSessionChooserTakesTheMouseWithIt) {
    testing::TestGame t;
    Game& g = t.g();
    ui::Desktop& d = t.desktop();
    GameWindow& menu = *g.window(WindowId::erstwahl);
    GameWindow& help = *g.window(WindowId::help);
    auto& chooser = static_cast<TForm2&>(*g.window(WindowId::Form2));
    ASSERT_TRUE(menu.visible());
    ui::ListBox& list = chooser.ListBox1();
    list.addItem("Borin's game", 7);
    list.addItem("Anselm's game", 9);
    int x = 0, y = 0;
    d.modalHook = [&](ui::Form& f) {
        ASSERT_EQ(&f, &chooser);
        d.doubleClickControl(chooser.label("Label1"));
        ASSERT_TRUE(help.visible());
        ASSERT_TRUE(OverlapPoint(help, menu, x, y));
        EXPECT_TRUE(HelpShowsAt(d, help, x, y));
        EXPECT_EQ(d.activeForm(), &help);
        EXPECT_TRUE(help.frame().intersect(chooser.frame()).empty()) << "the chooser steps aside";

        // A drag on its frame moves it by the mouse's travel: to the left,
        // off the menu's "Singleplayer" in part.
        const int left = help.left(), top = help.top();
        d.drag(left + 4, top + 4, left + 4 - 200, top + 4 + 20);
        EXPECT_EQ(help.left(), left - 200);
        EXPECT_EQ(help.top(), top + 20);

        // Where neither lies, the menu's buttons take no click.
        int bx = 0, by = 0;
        ui::Button& single = menu.button("singlebutton");
        ASSERT_TRUE(d.screenPos(single, bx, by));
        bool clicked = false;
        for (int px = bx + 2; px < bx + single.width() - 2 && !clicked; px += 4)
            if (!help.frame().contains(px, by + 8) && !chooser.frame().contains(px, by + 8)) {
                EXPECT_EQ(d.formAt(px, by + 8), nullptr);
                d.click(px, by + 8);
                clicked = true;
            }
        ASSERT_TRUE(clicked) << "no point of \"Singleplayer\" lies clear of the help and the chooser";
        EXPECT_TRUE(menu.visible()) << "\"Singleplayer\" took a click while the chooser waits";
        EXPECT_FALSE(g.window(WindowId::starteinstellungen)->visible());

        // A right click hides it, and the chooser has the input again.
        d.click(help.left() + 4, help.top() + 4, ui::MouseButton::Right);
        EXPECT_FALSE(help.visible());
        EXPECT_EQ(d.activeForm(), &chooser);

        // Opened again, it stays up while the player chooses a game and
        // presses "Ok".
        d.doubleClickControl(chooser.label("Label1"));
        ASSERT_TRUE(help.visible());
        ASSERT_TRUE(d.screenPos(list, bx, by));
        d.click(bx + 10, by + list.itemHeight() + list.itemHeight() / 2);
        EXPECT_EQ(list.itemIndex(), 1);
        d.clickControl(chooser.button("Button1"));
    };
    EXPECT_EQ(chooser.choose("Select Game Session", [](const std::string&) {}), 1);
    EXPECT_EQ(list.objects()[1], 7) << "the list is sorted";
    ASSERT_TRUE(help.visible());
    ASSERT_TRUE(OverlapPoint(help, menu, x, y));
    EXPECT_TRUE(HelpShowsAt(d, help, x, y)) << "and once it has its answer, the help takes the mouse there";
}

}  // namespace help_in_front_test
}  // namespace kalvor
