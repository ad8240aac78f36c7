// The control event rules the game relies on: a value set from code runs
// the handler once when it changes and never when it stays; a narrowed
// scroll bar range moves the position and runs the handler; a combo box
// reports only the user's choice.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop.h"
#include "platform/platform.h"

namespace controls_test {
using namespace kalvor::ui;

// Each case gets a fresh headless 640 by 480 desktop with one shown form, and runs counts every
// handler call from the controls added through add.
struct Fixture {
    std::unique_ptr<Platform> p = Platform::headless(640, 480);
    Form form{"form"};
    int runs = 0;
    Fixture() {
        form.attach(p->desktop());
        form.setBounds(10, 10, 300, 200);
        form.show();
    }
    template <typename T>
    T& add(std::unique_ptr<T> c, int x = 10, int y = 10, int w = 100, int h = 20) {
        // All controls share the one counter runs, so a case sees the sum of their handler calls.
        T& ref = form.add(std::move(c));
        ref.setBounds(x, y, w, h);
        // Check boxes and radio buttons report through their click handler,
        // the others through their change handler.
        Handler count = [this](const Event&) { ++runs; };
        if (ref.kind() == Kind::CheckBox || ref.kind() == Kind::RadioButton) ref.onClick = count;
        else ref.onChange = count;
        return ref;
    }
};

// One action on a fresh Fixture, and the number of handler runs it must cause.
struct ValueCase {
    const char* what;
    std::function<void(Fixture&)> act;
    int expectedRuns;
};

TEST(ControlValueRules, CodeSetValuesRunHandlersOnlyOnChange) {
    const ValueCase cases[] = {
        {"check box checked from code", [](Fixture& f) { f.add(std::make_unique<CheckBox>("c")).setChecked(true); }, 1},
        {"check box set to its own state",
         [](Fixture& f) { f.add(std::make_unique<CheckBox>("c")).setChecked(false); }, 0},
        {"check box set twice",
         [](Fixture& f) {
             auto& c = f.add(std::make_unique<CheckBox>("c"));
             c.setChecked(true);
             c.setChecked(true);
         },
         1},
        {"scroll bar moved from code", [](Fixture& f) { f.add(std::make_unique<ScrollBar>("s", false)).setPosition(5); }, 1},
        {"scroll bar set to its position",
         [](Fixture& f) { f.add(std::make_unique<ScrollBar>("s", false)).setPosition(0); }, 0},
        {"scroll bar set beyond its range is clamped",
         [](Fixture& f) {
             auto& s = f.add(std::make_unique<ScrollBar>("s", false));
             // A new scroll bar starts at 0 and ends at 100, so 500 is clamped to 100. That is
             // still a change and runs the handler once.
             s.setPosition(500);
             EXPECT_EQ(s.position(), 100);
         },
         1},
        {"range narrowed below the position",
         [](Fixture& f) {
             auto& s = f.add(std::make_unique<ScrollBar>("s", false));
             // initialise sets range and position without a run, as the case that keeps the
             // position shows with 0 runs. Here setMax(3) pulls position 8 down to 3, which is one
             // run.
             s.initialise(0, 10, 8);
             s.setMax(3);
             EXPECT_EQ(s.position(), 3);
         },
         1},
        {"range narrowed above the position",
         [](Fixture& f) {
             auto& s = f.add(std::make_unique<ScrollBar>("s", false));
             s.initialise(0, 10, 2);
             // setMin(5) pushes position 2 up to 5, which is one run.
             s.setMin(5);
             EXPECT_EQ(s.position(), 5);
         },
         1},
        {"range change that keeps the position",
         [](Fixture& f) {
             auto& s = f.add(std::make_unique<ScrollBar>("s", false));
             s.initialise(0, 10, 2);
             // Position 2 lies within 0 to 3, so nothing moves and nothing runs.
             s.setMax(3);
         },
         0},
        {"edit text from code", [](Fixture& f) { f.add(std::make_unique<Edit>("e")).setText("Player 1"); }, 1},
        {"edit text unchanged",
         [](Fixture& f) {
             auto& e = f.add(std::make_unique<Edit>("e"));
             e.setText("a");
             // The first setText is a change and runs once; the same text again runs nothing.
             e.setText("a");
         },
         1},
        {"radio button checked from code",
         [](Fixture& f) { f.add(std::make_unique<RadioButton>("r")).setChecked(true); }, 1},
        {"radio button unchecked from code runs nothing",
         [](Fixture& f) {
             auto& r = f.add(std::make_unique<RadioButton>("r"));
             // initialise(true) checks the button without a run. Unchecking it from code then runs
             // nothing either, so the handler does not run for an unchecking.
             r.initialise(true);
             r.setChecked(false);
         },
         0},
        {"combo box index from code runs nothing",
         [](Fixture& f) {
             auto& c = f.add(std::make_unique<ComboBox>("c"));
             c.items() = {"a", "b"};
             // An index set from code is not reported, while chooseByUser in the next case reports
             // once.
             c.setItemIndex(1);
         },
         0},
        {"combo box chosen by the user",
         [](Fixture& f) {
             auto& c = f.add(std::make_unique<ComboBox>("c"));
             c.items() = {"a", "b"};
             c.chooseByUser(1);
         },
         1},
    };
    for (const auto& c : cases) {
        // A fresh Fixture per case keeps the runs and controls of one case from reaching the next.
        Fixture f;
        c.act(f);
        EXPECT_EQ(f.runs, c.expectedRuns) << c.what;
    }
}

TEST(ControlValueRules, RadioButtonsOfOneParentExcludeEachOther) {
    Fixture f;
    auto& a = f.add(std::make_unique<RadioButton>("a"), 10, 10);
    auto& b = f.add(std::make_unique<RadioButton>("b"), 10, 40);
    // The group box is another parent, so its radio button forms a group of its own.
    auto& group = f.form.add(std::make_unique<GroupBox>("g"));
    group.setBounds(150, 10, 120, 100);
    auto& other = group.add(std::make_unique<RadioButton>("c"));
    other.setBounds(5, 20, 100, 20);
    // initialise checks it without a run, so the count below holds only a and b.
    other.initialise(true);

    a.setChecked(true);
    b.setChecked(true);
    EXPECT_FALSE(a.checked());
    EXPECT_TRUE(b.checked());
    EXPECT_TRUE(other.checked()) << "another parent is another group";
    // There are two runs, for a's check and b's; clearing a when b is checked adds none.
    EXPECT_EQ(f.runs, 2);
}

TEST(ControlValueRules, UserClicksFollowTheSameRules) {
    Fixture f;
    auto& box = f.add(std::make_unique<CheckBox>("c"), 10, 10);
    auto& radio = f.add(std::make_unique<RadioButton>("r"), 10, 40);
    auto& combo = f.add(std::make_unique<ComboBox>("k"), 10, 70);
    combo.items() = {"first", "second"};
    Desktop& d = f.p->desktop();

    d.clickControl(box);
    EXPECT_TRUE(box.checked());
    d.clickControl(radio);
    d.clickControl(radio);  // clicking a checked radio button changes nothing
    EXPECT_TRUE(radio.checked());
    // One run for the box, one for the radio button's first click, and none for the second click.
    EXPECT_EQ(f.runs, 2);

    // Open the list, pick the second entry.
    d.clickControl(combo);
    ASSERT_EQ(d.dropDown(), &combo);
    int x, y;
    d.screenPos(combo, x, y);
    // A point one pixel past the box's lower edge, then one text height and three pixels more,
    // lands on the row of the second entry in the open list.
    d.click(x + 5, y + combo.height() + 1 + textHeight() + 3);
    EXPECT_EQ(combo.itemIndex(), 1);
    // An entry picked by mouse is the user's choice, so it runs the change handler, which makes
    // the third run.
    EXPECT_EQ(f.runs, 3);
}

TEST(ControlValueRules, ScrollBarArrowsAndTrackStep) {
    Fixture f;
    auto& s = f.add(std::make_unique<ScrollBar>("s", false), 10, 10, 120, 16);
    s.initialise(0, 10, 5);
    // largeChange is the step on the track; the arrows move by one.
    s.largeChange = 3;
    Desktop& d = f.p->desktop();
    int x, y;
    d.screenPos(s, x, y);
    d.click(x + 2, y + 8);  // left arrow
    EXPECT_EQ(s.position(), 4);
    d.click(x + 117, y + 8);  // right arrow
    EXPECT_EQ(s.position(), 5);
    d.click(x + 100, y + 8);  // track right of the thumb
    EXPECT_EQ(s.position(), 8);
    // One run for each of the three moves: 5 to 4, 4 to 5, and 5 to 8.
    EXPECT_EQ(f.runs, 3);
}

// A label pairs the second press of a double click with a double-click event, and a button takes
// it as a second click. Presses 600 ms apart are two single clicks.
TEST(Forms, PressReleaseAndDoubleClickOrder) {
    auto p = Platform::headless(640, 480);
    Form form("f");
    form.attach(p->desktop());
    form.setBounds(0, 0, 200, 100);
    form.show();
    auto& label = form.add(std::make_unique<Label>("l"));
    label.setBounds(10, 10, 50, 20);
    auto& button = form.add(std::make_unique<Button>("b"));
    button.setBounds(100, 10, 50, 20);
    std::string log;
    for (Control* c : {static_cast<Control*>(&label), static_cast<Control*>(&button)}) {
        std::string n = c->name();
        c->onMouseDown = [&log, n](const Event& e) { log += n + (e.doubleClick ? "D2 " : "D "); };
        c->onMouseUp = [&log, n](const Event&) { log += n + "U "; };
        c->onClick = [&log, n](const Event&) { log += n + "C "; };
        c->onDblClick = [&log, n](const Event&) { log += n + "W "; };
    }
    p->desktop().doubleClick(20, 20);
    // The second press carries doubleClick, and the click event follows each press, before its
    // release.
    EXPECT_EQ(log, "lD lC lU lD2 lW lU ");
    log.clear();
    // Waiting 1000 ms keeps the next press from pairing with the previous one.
    p->loop().advance(1000);
    p->desktop().doubleClick(110, 20);
    EXPECT_EQ(log, "bD bC bU bD bC bU ") << "a button takes a quick second press as another click";
    log.clear();
    p->loop().advance(1000);
    p->desktop().click(20, 20);
    p->loop().advance(600);
    p->desktop().click(20, 20);
    EXPECT_EQ(log, "lD lC lU lD lC lU ") << "two slow clicks are no double click";
}

TEST(Forms, ReleaseGoesToThePressedControlInItsCoordinates) {
    auto p = Platform::headless(640, 480);
    Form form("f");
    form.attach(p->desktop());
    form.setBounds(100, 100, 200, 100);
    form.show();
    auto& label = form.add(std::make_unique<Label>("l"));
    label.setBounds(10, 10, 50, 20);
    int upX = 0, upY = 0, clicks = 0;
    label.onMouseUp = [&](const Event& e) {
        upX = e.x;
        upY = e.y;
    };
    label.onClick = [&](const Event&) { ++clicks; };
    // The press at 115,115 falls inside the label, which lies at 110,110 on screen. The release at
    // 145,105 is 35,-5 in the label's own coordinates.
    p->desktop().drag(115, 115, 145, 105);
    EXPECT_EQ(upX, 35);
    EXPECT_EQ(upY, -5);
    EXPECT_EQ(clicks, 0) << "released outside the label: no click";
}

TEST(Forms, StayOnTopAndModalDialogs) {
    auto p = Platform::headless(640, 480);
    Desktop& d = p->desktop();
    Form low("low"), top("top"), dialog("dialog");
    for (Form* f : {&low, &top, &dialog}) {
        f->attach(d);
        f->setBounds(0, 0, 100, 100);
    }
    // top is shown before low and still lies over it.
    top.stayOnTop = true;
    top.show();
    low.show();
    EXPECT_EQ(d.formAt(50, 50), &top) << "a form that stays on top stays above one shown later";

    auto& ok = dialog.add(std::make_unique<Button>("ok"));
    ok.setBounds(10, 10, 50, 20);
    ok.onClick = [&](const Event&) { dialog.modalResult = Form::kModalOk; };
    // modalHook stands in for the player while showModal runs: it gets the form and sets its
    // answer by clicking OK.
    d.modalHook = [&](Form& f) {
        EXPECT_EQ(&f, &dialog);
        EXPECT_EQ(d.formAt(50, 50), &dialog) << "the modal dialog takes the input";
        d.clickControl(ok);
    };
    // showModal returns the modalResult the hook left and hides the dialog afterwards.
    EXPECT_EQ(dialog.showModal(), Form::kModalOk);
    EXPECT_FALSE(dialog.visible());
    d.modalHook = nullptr;
    EXPECT_EQ(dialog.showModal(), Form::kModalCancel) << "without a user a dialog is cancelled";

    // showMessage keeps its text in messages, where the test reads it.
    d.showMessage("No sessions running on this provider.");
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0], "No sessions running on this provider.");
}

// What the player opens over a modal dialog (the help double-clicked from
// it) takes input with the dialog until it goes: it takes presses and
// releases as any form, the dialog keeps its own, the activation returns
// to the dialog once it is hidden, and a message box from the dialog takes
// all input while it waits. Nothing else takes any: not the forms below,
// nor one the program shows meanwhile, nor the player's form once hidden
// and shown again by the program. Once the dialog has its answer, the form
// it opened is an ordinary one.
TEST(Forms, WhatThePlayerOpensOverAModalDialogTakesInputWithIt) {
    auto p = Platform::headless(640, 480);
    Desktop& d = p->desktop();
    Form below("below"), dialog("dialog"), help("help"), unbidden("unbidden");
    for (Form* f : {&below, &dialog, &help, &unbidden}) f->attach(d);
    below.setBounds(0, 0, 640, 480);
    dialog.setBounds(300, 300, 200, 100);
    dialog.stayOnTop = true;
    help.setBounds(50, 50, 200, 150);
    unbidden.setBounds(400, 50, 100, 100);
    std::string log;
    for (Form* f : {&below, &help, &unbidden}) {
        const std::string n = f->name();
        f->onMouseDown = [&log, n](const Event& e) { log += n + (e.button == MouseButton::Right ? "R " : "D "); };
        f->onMouseUp = [&log, n](const Event&) { log += n + "U "; };
    }
    // The help's own press handler replaces the one set in the loop. A right press hides the help
    // at once, before its release arrives.
    help.onMouseDown = [&](const Event& e) {
        log += e.button == MouseButton::Right ? "helpR " : "helpD ";
        if (e.button == MouseButton::Right) help.hide();
    };
    // A double click on the dialog opens the help, which is the player's way of opening it.
    dialog.onDblClick = [&](const Event&) { help.show(); };
    auto& ok = dialog.add(std::make_unique<Button>("ok"));
    ok.setBounds(10, 70, 50, 20);
    ok.onClick = [&](const Event&) { log += "ok "; };
    below.show();

    d.modalHook = [&](Form& f) {
        if (&f != &dialog) {
            // A message box over the dialog: only it takes input.
            EXPECT_EQ(d.formAt(100, 100), nullptr) << "the help takes no input while the box waits";
            EXPECT_EQ(d.formAt(f.left() + 5, f.top() + 5), &f);
            f.modalResult = Form::kModalOk;
            return;
        }
        unbidden.show();  // the program's, not the player's
        // 350,310 lies inside the dialog at 300,300, so this double click opens the help.
        d.doubleClick(350, 310);
        ASSERT_TRUE(help.visible());
        EXPECT_EQ(d.activeForm(), &help);
        log.clear();
        // 100,100 is on the help, 450,100 is on the unbidden form, and 20,20 is only on the form
        // below; only the first click is logged.
        d.click(100, 100);
        d.click(450, 100);
        d.click(20, 20);
        d.clickControl(ok);
        EXPECT_EQ(log, "helpD helpU ok ") << "the help and the dialog take input, nothing else does";
        // The hook runs again for the message box, which checks which form takes input and answers
        // OK at once.
        d.showMessage("No sessions running on this provider.");
        log.clear();
        d.click(100, 100, MouseButton::Right);
        // The release reaches the help even though its press hid it.
        EXPECT_EQ(log, "helpR helpU ");
        EXPECT_FALSE(help.visible());
        EXPECT_EQ(d.activeForm(), &dialog) << "the input is the dialog's again";
        // Once the help is hidden, formAt finds nothing at 100,100, because the form below stays
        // shut out.
        EXPECT_EQ(d.formAt(100, 100), nullptr);
        d.clickControl(ok);
        EXPECT_EQ(log, "helpR helpU ok ");
        // Shown again by the program, not by the player, while the dialog
        // still runs: it takes no input.
        help.show();
        ASSERT_TRUE(help.visible());
        EXPECT_EQ(d.formAt(100, 100), nullptr);
        log.clear();
        d.click(100, 100);
        d.click(100, 100, MouseButton::Right);
        EXPECT_EQ(log, "") << "the help the program showed again took input";
        EXPECT_TRUE(help.visible());
        help.hide();
        // Opened again, it stays up when the dialog ends.
        d.doubleClick(350, 310);
        ASSERT_TRUE(help.visible());
        // Ending the dialog here leaves the reopened help shown, which is checked after showModal
        // returns.
        dialog.modalResult = Form::kModalOk;
    };
    EXPECT_EQ(dialog.showModal(), Form::kModalOk);
    EXPECT_TRUE(help.visible());
    log.clear();
    d.click(100, 100);
    d.click(450, 100);
    d.click(20, 20);
    EXPECT_EQ(log, "helpD helpU unbiddenD unbiddenU belowD belowU ") << "once the dialog ended every form takes input";
}

// A form that stays behind (the map) takes presses and comes to the front
// of the other forms behind, never over a normal form; hiding the front
// window hands the activation to the next normal one before the map.
TEST(Forms, FormsThatStayBehindLieUnderTheOthers) {
    auto p = Platform::headless(640, 480);
    Desktop& d = p->desktop();
    Form backdrop("backdrop"), map("map"), window("window"), other("other");
    for (Form* f : {&backdrop, &map, &window, &other}) f->attach(d);
    backdrop.setBounds(0, 0, 640, 480);
    map.setBounds(0, 0, 600, 400);
    window.setBounds(100, 100, 100, 100);
    other.setBounds(400, 100, 100, 100);
    backdrop.setColor(kBlack);
    map.setColor(rgb(0, 128, 0));
    window.setColor(rgb(200, 0, 0));
    // Both forms stay behind: the normal forms lie over them even though those were shown earlier.
    for (Form* f : {&backdrop, &map}) f->stayBehind = true;
    int mapPresses = 0;
    map.onMouseDown = [&](const Event&) { ++mapPresses; };
    window.show();
    other.show();
    map.show();
    backdrop.show();
    EXPECT_EQ(d.formAt(150, 150), &window) << "shown after it, the map lies under the window";
    EXPECT_EQ(d.formAt(50, 50), &backdrop) << "the forms behind keep their order among themselves";
    // bringToFront lifts the map over the backdrop only, not over the window.
    map.bringToFront();
    d.click(50, 50);
    EXPECT_EQ(mapPresses, 1);
    EXPECT_EQ(d.activeForm(), &map);
    EXPECT_EQ(d.formAt(150, 150), &window) << "a press on the map leaves the window over it";
    // compose draws the stack: the window's red is on top at 150,150, and the map's green lies
    // over the backdrop at 50,50.
    EXPECT_EQ(d.compose().pixel(150, 150), rgb(200, 0, 0));
    EXPECT_EQ(d.compose().pixel(50, 50), rgb(0, 128, 0));
    d.click(150, 150);
    EXPECT_EQ(d.activeForm(), &window);
    window.hide();
    EXPECT_EQ(d.activeForm(), &other) << "the next normal form, not the map shown last";
}

TEST(Forms, HintAppearsAfterHovering) {
    auto p = Platform::headless(640, 480);
    Form form("f");
    form.attach(p->desktop());
    form.setBounds(0, 0, 200, 100);
    form.show();
    auto& b = form.add(std::make_unique<Button>("b"));
    b.setBounds(10, 10, 50, 20);
    b.setHint("Quit the game.");
    Desktop& d = p->desktop();
    // The hint waits for the pointer to rest on the button. Right after the move it is empty,
    // after 600 ms it shows, and moving off the button clears it.
    d.mouseMove(20, 20);
    d.updateHint();
    EXPECT_EQ(d.hintText(), "");
    p->loop().advance(600);
    d.updateHint();
    EXPECT_EQ(d.hintText(), "Quit the game.");
    d.mouseMove(150, 80);
    d.updateHint();
    EXPECT_EQ(d.hintText(), "");
}

TEST(Forms, MaximisedFormsFollowTheDesktopSize) {
    auto p = Platform::headless(1024, 768);
    Form backdrop("backdrop"), other("other");
    backdrop.attach(p->desktop());
    other.attach(p->desktop());
    backdrop.maximised = true;
    backdrop.setBounds(0, 0, 1024, 768);
    other.setBounds(5, 5, 50, 50);
    // Only the maximised form takes the new desktop size. The other keeps its 50 by 50, and the
    // screen shrinks with the desktop.
    p->desktop().resize(640, 480);
    EXPECT_EQ(backdrop.width(), 640);
    EXPECT_EQ(backdrop.height(), 480);
    EXPECT_EQ(other.width(), 50);
    EXPECT_EQ(p->desktop().screen().width(), 640);
}

}  // namespace controls_test
