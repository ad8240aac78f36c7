// The gestures every window shares, given by default in the variant of the
// window's row: a left drag moves the window on release by the mouse's
// travel; a right click hides it (where the window allows) and does the
// row's extra action; a double click asks for help.
#include <gtest/gtest.h>

#include <stdexcept>

#include "state/game_state.h"
#include "core/ui/empty_window.h"
#include "events/ui/event_window.h"
#include "core/ui/game_window.h"
#include "help/ui/help_window.h"
#include "realm/ui/infrastructure_window.h"
#include "realm/ui/capital_window.h"
#include "realm/ui/diplomatic_answers_window.h"
#include "tests/support/test_game.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

// The label spans desktop x 120 to 180 and y 120 to 135 once the form sits at (100, 100), and its
// own double-click handler overrides the form's topic. The edit spans x 250 to 290 and y 220 to
// 240, so the click at (260, 225) further down lands on it.
const ui::ControlDef kControls[] = {
    {.name = "Label4", .kind = ui::Kind::Label, .left = 20, .top = 20, .width = 60, .height = 15, .caption = "Subjects",
     .onDblClick = "Label4DblClick"},
    {.name = "Edit1", .kind = ui::Kind::Edit, .left = 150, .top = 120, .width = 40, .height = 20},
};
// Timer1 is the timer that the right-click test switches on and then expects stopped or still
// running, depending on the window's row.
const ui::TimerDef kTimers[] = {{.name = "Timer1", .interval = 9200}};
// The form covers desktop x 100 to 300 and y 100 to 250. A click at (150, 150) therefore hits its
// background, below the label. Topic 7 is what a double click anywhere off the label must open.
const ui::FormDef kStandard{.name = "standard", .className = "Tstandard", .left = 100, .top = 100, .width = 200,
                            .height = 150, .onDblClick = "FormDblClick", .helpTopic = 7, .controls = kControls,
                            .timers = kTimers};

// A window built from kStandard that counts how often a right click hides it.
class TestWindow : public GameWindow {
public:
    // The mouse variant is set before build(), and Label4DblClick is bound to help topic 61. The
    // window is shown at once, so every test starts with a visible window whose top-left corner is
    // at (100, 100).
    TestWindow(Game& g, WindowMouse mouse = WindowMouse::Standard) : GameWindow(g, kStandard) {
        setMouse(mouse);
        bind("Label4DblClick", [this](const ui::Event&) { showHelp(61); });
        build();
        show();
    }
    // Incremented only by hiddenByRightClick, so it counts hides caused by the right button and no
    // other kind of hide.
    int hiddenCount = 0;

protected:
    void hiddenByRightClick() override { ++hiddenCount; }
};

// One left drag. offDesktop switches the check from the plain travel to the grip clamp.
struct DragCase {
    const char* what;
    int pressX, pressY, releaseX, releaseY;  // relative to the window
    bool onLabel;
    int movedX, movedY;
    bool offDesktop = false;
};

TEST(WindowBehaviour, LeftDragMovesByTheTravelOnRelease) {
    // Trace of the first case: the press at (220, 180) and the release at (250, 170) are 30 right
    // and 10 up, so the window ends at (130, 90). In the last case the travel of (-550, -400)
    // would leave it at (-450, -300), but the clamp applies instead.
    const DragCase cases[] = {
        {"background, 30 right and 10 up", 120, 80, 150, 70, false, 30, -10},
        {"label, 30 right and 10 up", 25, 25, 55, 15, true, 30, -10},
        {"press and release at one point", 50, 50, 50, 50, false, 0, 0},
        {"dropped off screen stays in reach", 150, 100, -400, -300, false, -550, -400, true},
    };
    for (const DragCase& c : cases) {
        TestGame t;
        TestWindow w(t.g());
        auto& d = t.desktop();
        // Coordinates are offset by 100 because the window's corner sits at (100, 100). The
        // pointer moves to the press point before the button goes down.
        d.mouseMove(100 + c.pressX, 100 + c.pressY);
        d.mouseDown(100 + c.pressX, 100 + c.pressY);
        d.mouseMove(100 + c.releaseX, 100 + c.releaseY);
        EXPECT_EQ(w.left(), 100) << c.what << ": nothing moves while the button is held";
        d.mouseUp(100 + c.releaseX, 100 + c.releaseY);
        if (c.offDesktop) {
            // Dropped off the desktop, the window keeps a grip strip in reach.
            EXPECT_EQ(w.left(), ui::Desktop::kGrip - w.width()) << c.what;
            EXPECT_EQ(w.top(), 0) << c.what;
        } else {
            EXPECT_EQ(w.left(), 100 + c.movedX) << c.what;
            EXPECT_EQ(w.top(), 100 + c.movedY) << c.what;
        }
        // Every release must close the drag, whatever the case.
        EXPECT_EQ(t.st().WindowDrag.DragActive, 0) << c.what;
    }
}

TEST(WindowBehaviour, RightClickHidesWithoutStartingADrag) {
    TestGame t;
    TestWindow w(t.g());
    auto& d = t.desktop();
    d.click(150, 150, ui::MouseButton::Right);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.hiddenCount, 1);
    EXPECT_EQ(t.st().WindowDrag.DragActive, 0);
    w.show();
    // The right click started no drag, so this left release has nothing to finish and the window
    // stays at 100.
    d.mouseUp(180, 180);  // a stray left release moves nothing
    EXPECT_EQ(w.left(), 100);
}

// A middle press opens a drag that its own release ignores. The left release at (165, 160) is 15
// right and 10 down from the press at (150, 150), so the window moves to (115, 110).
TEST(WindowBehaviour, MiddlePressStartsADragThatTheNextLeftReleaseEnds) {
    TestGame t;
    TestWindow w(t.g());
    auto& d = t.desktop();
    d.mouseDown(150, 150, ui::MouseButton::Middle);
    d.mouseUp(170, 150, ui::MouseButton::Middle);
    EXPECT_EQ(w.left(), 100) << "a middle release does nothing";
    EXPECT_EQ(t.st().WindowDrag.DragActive, 1);
    d.mouseUp(165, 160);  // the left release, reported to the window under the pointer
    EXPECT_EQ(w.left(), 115);
    EXPECT_EQ(w.top(), 110);
}

// In the DragOnly variant the right button neither hides the window nor opens a drag. The left
// drag from (150, 150) to (160, 170) still moves the window by (10, 20).
TEST(WindowBehaviour, DragOnlyWindowsIgnoreTheRightButton) {
    TestGame t;
    TestWindow w(t.g(), WindowMouse::DragOnly);
    auto& d = t.desktop();
    d.click(150, 150, ui::MouseButton::Right);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(t.st().WindowDrag.DragActive, 0);
    d.drag(150, 150, 160, 170);
    EXPECT_EQ(w.left(), 110);
    EXPECT_EQ(w.top(), 120);
}

// A double click on Label4 uses the label's own topic, 61. At (250, 200) it falls outside both the
// label and the edit, so the form's topic 7 applies.
TEST(WindowBehaviour, DoubleClickShowsTheTopicOfThePlaceClicked) {
    TestGame t;
    TestWindow w(t.g());
    t.desktop().doubleClickControl(w.label("Label4"));
    EXPECT_EQ(t.st().HelpTopicIndex, 61) << "a label with a topic of its own";
    EXPECT_TRUE(t.g().w.help->visible());
    t.g().w.help->hide();
    t.loop().advance(1000);
    t.desktop().doubleClick(250, 200);
    EXPECT_EQ(t.st().HelpTopicIndex, 7) << "the form's topic elsewhere";
    EXPECT_EQ(w.left(), 100) << "the double click's own presses do not move the window";
}

// The point (260, 225) lies inside Edit1, so neither a right click nor a left drag there reaches
// the window's gestures.
TEST(WindowBehaviour, EditsTakeNoGestures) {
    TestGame t;
    TestWindow w(t.g());
    t.desktop().click(260, 225, ui::MouseButton::Right);  // on Edit1
    EXPECT_TRUE(w.visible());
    t.desktop().drag(260, 225, 280, 230);
    EXPECT_EQ(w.left(), 100);
}

// The row's extra action of a right-click hide, for every window whose row
// names one: the refresh timer stops; an order cursor returns to the arrow.
TEST(WindowBehaviour, RightClickHideDoesTheRowsExtraAction) {
    // Each of these rows has the timer-stopping extra action. The TestWindow takes each id in turn
    // and is shown again after the id changes.
    for (WindowId id : {WindowId::geld, WindowId::truppen, WindowId::reichsvolk, WindowId::personen,
                        WindowId::fortschritt}) {
        TestGame t;
        TestWindow w(t.g());
        w.setWindowId(id);
        w.show();
        w.timer("Timer1").setEnabled(true);
        t.desktop().click(150, 150, ui::MouseButton::Right);
        EXPECT_FALSE(w.visible()) << windowName(id);
        EXPECT_FALSE(w.timer("Timer1").enabled()) << windowName(id);
        EXPECT_EQ(w.hiddenCount, 1) << windowName(id);
    }
    {
        TestGame t;
        TestWindow w(t.g());
        // Here the window is still hidden, but the timer keeps running.
        w.setWindowId(WindowId::kredite);  // a row without an extra action
        w.show();
        w.timer("Timer1").setEnabled(true);
        t.desktop().click(150, 150, ui::MouseButton::Right);
        EXPECT_FALSE(w.visible());
        EXPECT_TRUE(w.timer("Timer1").enabled());
    }
    TestGame t;
    // For these two windows the extra action resets the cursor. bringToFront puts each window on
    // top so the click at its corner plus 50 reaches it.
    for (GameWindow* w : {static_cast<GameWindow*>(t.g().w.infra), static_cast<GameWindow*>(t.g().w.stadtansicht2)}) {
        w->show();
        w->bringToFront();
        w->setCursor(ui::Cursor::Cross);
        t.desktop().click(w->left() + 50, w->top() + 50, ui::MouseButton::Right);
        EXPECT_FALSE(w->visible()) << w->name();
        EXPECT_EQ(w->cursor(), ui::Cursor::Arrow) << w->name();
    }
}

// Hiding clears the build choice and only the marks of the selected city, 7. City 8's marks
// survive.
TEST(WindowBehaviour, HiddenCapitalViewDropsItsBuildingChoice) {
    TestGame t;
    auto& s = t.st();
    s.SelectedCity = 7;
    s.CityBuildType = 4;
    s.CityGridMask[7][3][5] = 1;
    s.CityGridMask[8][3][5] = 1;  // another capital's marks stay
    GameWindow& w = *t.g().w.stadtansicht2;
    w.show();
    w.bringToFront();
    t.desktop().click(w.left() + 50, w.top() + 50, ui::MouseButton::Right);
    EXPECT_EQ(s.CityBuildType, 0);
    EXPECT_EQ(s.CityGridMask[7][3][5], 0);
    EXPECT_EQ(s.CityGridMask[8][3][5], 1);
}

// The expected position equals the start (x - 50, y - 50), so the 30-right, 10-up drag must leave
// the window in place, while a right click still hides it.
TEST(WindowBehaviour, DiplomaticAnswersHideButDoNotMove) {
    TestGame t;
    GameWindow& w = *t.g().w.diploevent;
    w.show();
    w.bringToFront();
    const int x = w.left() + 50, y = w.top() + 50;
    t.desktop().drag(x, y, x + 30, y - 10);
    EXPECT_EQ(w.left(), x - 50);
    EXPECT_EQ(w.top(), y - 50);
    EXPECT_EQ(t.st().WindowDrag.DragActive, 0) << "a left press starts no drag";
    t.desktop().click(x, y, ui::MouseButton::Right);
    EXPECT_FALSE(w.visible());
}

// The Fixed variant ignores both the right click and the left drag.
TEST(WindowBehaviour, FixedWindowsNeitherHideNorMove) {
    TestGame t;
    TestWindow w(t.g(), WindowMouse::Fixed);
    t.desktop().click(150, 150, ui::MouseButton::Right);
    EXPECT_TRUE(w.visible());
    t.desktop().drag(150, 150, 170, 170);
    EXPECT_EQ(w.left(), 100);
}

// A window not yet laid out still opens the help at its event's topic.
TEST(WindowBehaviour, EmptyEventWindowOpensTheHelpOfItsEvent) {
    TestGame t;
    GameWindow& w = *t.g().w.adult;
    w.show();
    w.bringToFront();
    t.desktop().doubleClick(w.left() + 20, w.top() + 20);
    EXPECT_EQ(t.st().HelpTopicIndex, 27) << "the help shows the topic and keeps it bare";
    EXPECT_TRUE(t.g().w.help->visible());
}

// find and label agree on an existing name. A wrong kind or an unknown name throws
// std::logic_error in NDEBUG builds and dies in other builds. The message names both the actual
// kind and the requested kind.
TEST(WindowBehaviour, ControlOfAnotherKindIsAClearError) {
    TestGame t;
    TestWindow w(t.g());
    EXPECT_EQ(&w.label("Label4"), w.find("Label4"));
#ifdef NDEBUG
    try {
        w.button("Label4");
        ADD_FAILURE() << "a label read as a button";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("'Label4' is a label, not a button"), std::string::npos) << e.what();
    }
    EXPECT_THROW(w.image("Image9"), std::logic_error);
    EXPECT_THROW(w.timer("Timer7"), std::logic_error);
#else
    EXPECT_DEATH(w.button("Label4"), "");
    EXPECT_DEATH(w.image("Image9"), "");
#endif
}

}  // namespace
