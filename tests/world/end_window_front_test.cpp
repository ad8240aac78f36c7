// The end of a game stands in front of the event windows: those the game
// opens in the same month as the end text, before it or after it, and
// those that come up on later ticks, lie behind the nation story window
// for as long as it shows the end; what the player opens (the help, by a
// double click on the end text) still comes in front of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_clock.h"
#include "core/ui/game_window.h"
#include "events/event_windows.h"
#include "state/game_state.h"
#include "tests/support/test_game.h"
#include "turn/clock/clock_rows.h"
#include "world/new_game.h"

namespace kalvor {
namespace end_window_front_test {

using testing::TestGame;

// A new Europe game in its third year at top speed, with its map shown.
void StartGame(TestGame& t) {
    GameState& s = t.st();
    s.MapType = 1;
    s.ScreenMode = 3;
    StartNewGame(t.sim());
    t.g().window(WindowId::Hauptkarte2)->show();
    s.Year = 2;
    s.GameSpeed = 3;
}

// One working tick of an event window's poller.
void Poll(TestGame& t, WindowId w) {
    const int row = t.sim().clock().find(std::string(windowName(w)) + ".Timer1");
    ASSERT_GE(row, 0) << windowName(w);
    t.sim().clock().tick(row);
}

void Arm(TestGame& t, WindowId w) { t.st().*(FindEventWindow(w)->trigger) = 0; }

// Whether `front` lies in front of `back` where the two overlap, for the
// eye and for the mouse.
bool InFrontOf(TestGame& t, const GameWindow& front, const GameWindow& back) {
    const std::vector<ui::Form*> stack = t.desktop().stacked();
    const auto at = [&stack](const ui::Form* f) { return std::find(stack.begin(), stack.end(), f) - stack.begin(); };
    const ui::Rect o = front.frame().intersect(back.frame());
    if (o.empty()) return at(&front) > at(&back);
    const int x = o.x + o.w / 2, y = o.y + o.h / 2;
    const ui::Bitmap& screen = t.desktop().compose();
    return at(&front) > at(&back) && t.desktop().formAt(x, y) == &front &&
           screen.pixel(x, y) == const_cast<GameWindow&>(front).surface().pixel(x - front.left(), y - front.top());
}

TEST(EndWindow, TheEndStandsInFrontOfTheEventWindowsShownWithItOrAfterIt) {
    TestGame t;
    StartGame(t);
    GameState& s = t.st();
    // Events of the month: one taken before the world turn ends the game,
    // the others after it in the same month and on later ticks.
    const WindowId before = WindowId::geoforsch;
    const WindowId after[] = {WindowId::todfunktionaer, WindowId::aleatevent, WindowId::handelevent,
                              WindowId::minister1, WindowId::nationhandel};
    Arm(t, before);
    Poll(t, before);
    ASSERT_TRUE(t.g().window(before)->visible());
    for (int r = 1; r <= 51; ++r) s.RegionOwner[r] = 47;  // more than fifty provinces: crowned
    t.sim().clock().tick(kGeneralTurnRow);
    ASSERT_EQ(s.EndCode, 12);
    GameWindow& end = *t.g().window(WindowId::nationtext);
    ASSERT_TRUE(end.visible());
    for (WindowId w : after) {
        Arm(t, w);
        Poll(t, w);
    }
    // And on a later tick, after the game has gone on a while (before the
    // yearly step of the player's realm puts the unanswered away).
    s.TurnStep = 5;
    t.loop().advance(2000);
    Arm(t, WindowId::minister2);
    Poll(t, WindowId::minister2);
    std::vector<WindowId> shown = {before};
    for (WindowId w : after) shown.push_back(w);
    shown.push_back(WindowId::minister2);
    for (WindowId w : shown) {
        GameWindow& event = *t.g().window(w);
        SCOPED_TRACE(event.name());
        ASSERT_TRUE(event.visible());
        EXPECT_FALSE(event.frame().intersect(end.frame()).empty()) << "the two overlap";
        EXPECT_TRUE(InFrontOf(t, end, event));
    }
    // A press on an event window does not bring it over the end either.
    GameWindow& last = *t.g().window(WindowId::nationhandel);
    t.desktop().click(last.left() + 5, last.top() + 5);
    EXPECT_TRUE(InFrontOf(t, end, last));

    // The help the player opens from the end text comes in front of it.
    t.desktop().doubleClickControl(end.label("Label1"));
    GameWindow& help = *t.g().window(WindowId::help);
    ASSERT_TRUE(help.visible());
    EXPECT_TRUE(InFrontOf(t, help, end));
}

}  // namespace end_window_front_test
}  // namespace kalvor
