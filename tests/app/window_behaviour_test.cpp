// The gestures every window shares: a left drag moves the window on release
// by the mouse's travel; a right click hides it (where the window allows);
// a double click asks for help.
#include <gtest/gtest.h>

#include "app/ui/game_window.h"
#include "help/ui/help.h"
#include "tests/support/test_game.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

const ui::ControlDef kControls[] = {
    {.name = "Label4", .kind = ui::Kind::Label, .left = 20, .top = 20, .width = 60, .height = 15, .caption = "Subjects",
     .onDblClick = "Label4DblClick", .onMouseDown = "rechts", .onMouseUp = "schieb"},
};
const ui::FormDef kStandard{.name = "standard", .className = "Tstandard", .left = 100, .top = 100, .width = 200,
                            .height = 150, .onDblClick = "FormDblClick", .onMouseDown = "rechts",
                            .onMouseUp = "schieb", .controls = kControls};
const ui::FormDef kDragOnly{.name = "dragonly", .className = "Tdragonly", .left = 100, .top = 100, .width = 200,
                            .height = 150, .onMouseDown = "links", .onMouseUp = "schieb"};

class TestWindow : public GameWindow {
public:
    TestWindow(Game& g, const ui::FormDef& def) : GameWindow(g, def) {
        bind("FormDblClick", [this](const ui::Event&) { showHelp(7); });
        bind("Label4DblClick", [this](const ui::Event&) { showHelp(61); });
        build();
        show();
    }
    int hiddenCount = 0;

protected:
    void hiddenByRightClick() override { ++hiddenCount; }
};

struct DragCase {
    const char* what;
    int pressX, pressY, releaseX, releaseY;  // relative to the window
    bool onLabel;
    int movedX, movedY;
    bool offDesktop = false;
};

TEST(WindowBehaviour, LeftDragMovesByTheTravelOnRelease) {
    const DragCase cases[] = {
        {"background, 30 right and 10 up", 120, 80, 150, 70, false, 30, -10},
        {"label, 30 right and 10 up", 25, 25, 55, 15, true, 30, -10},
        {"press and release at one point", 50, 50, 50, 50, false, 0, 0},
        {"dropped off screen stays in reach", 150, 100, -400, -300, false, -550, -400, true},
    };
    for (const DragCase& c : cases) {
        TestGame t;
        TestWindow w(t.g(), kStandard);
        auto& d = t.desktop();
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
        EXPECT_EQ(t.st().WindowDrag.DragActive, 0) << c.what;
    }
}

TEST(WindowBehaviour, RightClickHidesWithoutStartingADrag) {
    TestGame t;
    TestWindow w(t.g(), kStandard);
    auto& d = t.desktop();
    d.click(150, 150, ui::MouseButton::Right);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.hiddenCount, 1);
    EXPECT_EQ(t.st().WindowDrag.DragActive, 0);
    w.show();
    d.mouseUp(180, 180);  // a stray left release moves nothing
    EXPECT_EQ(w.left(), 100);
}

TEST(WindowBehaviour, MiddlePressStartsADragThatTheNextLeftReleaseEnds) {
    TestGame t;
    TestWindow w(t.g(), kStandard);
    auto& d = t.desktop();
    d.mouseDown(150, 150, ui::MouseButton::Middle);
    d.mouseUp(170, 150, ui::MouseButton::Middle);
    EXPECT_EQ(w.left(), 100) << "a middle release does nothing";
    EXPECT_EQ(t.st().WindowDrag.DragActive, 1);
    d.mouseUp(165, 160);  // the left release, reported to the window under the pointer
    EXPECT_EQ(w.left(), 115);
    EXPECT_EQ(w.top(), 110);
}

TEST(WindowBehaviour, DragOnlyWindowsIgnoreTheRightButton) {
    TestGame t;
    TestWindow w(t.g(), kDragOnly);
    auto& d = t.desktop();
    d.click(150, 150, ui::MouseButton::Right);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(t.st().WindowDrag.DragActive, 0);
    d.drag(150, 150, 160, 170);
    EXPECT_EQ(w.left(), 110);
    EXPECT_EQ(w.top(), 120);
}

TEST(WindowBehaviour, DoubleClickShowsTheTopicOfThePlaceClicked) {
    TestGame t;
    TestWindow w(t.g(), kStandard);
    t.desktop().doubleClickControl(w.label("Label4"));
    EXPECT_EQ(t.st().HelpTopicIndex, 1061) << "a label with a topic of its own";
    EXPECT_TRUE(t.g().w.help->visible());
    t.g().w.help->hide();
    t.loop().advance(1000);
    t.desktop().doubleClick(250, 200);
    EXPECT_EQ(t.st().HelpTopicIndex, 1007) << "the form's topic elsewhere";
    EXPECT_EQ(w.left(), 100) << "the double click's own presses do not move the window";
}

}  // namespace
