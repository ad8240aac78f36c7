// How forms lie on the desktop: what the player's action opens comes in
// front, also of the forms that stay on top, while what the program opens
// by itself stays behind those; and a form larger than the desktop shows
// in a frame of the desktop's size, through which its face scrolls.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop.h"
#include "platform/platform.h"

namespace form_frame_test {
using namespace kalvor::ui;

// --- the order of the forms ---------------------------------------------------

// A form that stays on top (a menu) with a button, and a normal form (the
// help) that comes up over part of it.
struct Stack {
    std::unique_ptr<Platform> p = Platform::headless(640, 480);
    Desktop& d = p->desktop();
    Form menu{"menu"}, help{"help"}, other{"other"};
    Button* button = nullptr;
    Stack() {
        for (Form* f : {&menu, &help, &other}) f->attach(d);
        menu.stayOnTop = true;
        menu.setBounds(400, 200, 249, 160);
        menu.setColor(rgb(0, 0, 200));
        button = &menu.add(std::make_unique<Button>("Help"));
        button->setBounds(16, 16, 100, 25);
        help.setBounds(154, 100, 290, 300);
        help.setColor(rgb(200, 0, 0));
        other.setBounds(0, 0, 100, 100);
        menu.show();
    }
    // A point where the two overlap.
    static constexpr int kX = 420, kY = 300;
    bool helpInFront() { return d.formAt(kX, kY) == &help && d.compose().pixel(kX, kY) == rgb(200, 0, 0); }
};

struct OpenCase {
    const char* what;
    std::function<void(Stack&)> open;
    bool inFront;
};

TEST(FormStacking, WhatThePlayerOpensComesInFrontOfAFormThatStaysOnTop) {
    const OpenCase cases[] = {
        {"shown by a double click on the form on top",
         [](Stack& s) {
             s.menu.onDblClick = [&s](const Event&) { s.help.show(); };
             s.d.doubleClick(s.menu.left() + 200, s.menu.top() + 120);
         },
         true},
        {"shown by a click on its button",
         [](Stack& s) {
             s.button->onClick = [&s](const Event&) { s.help.show(); };
             s.d.clickControl(*s.button);
         },
         true},
        {"shown by a key",
         [](Stack& s) {
             auto& e = s.menu.add(std::make_unique<Edit>("Edit"));
             e.setBounds(16, 60, 100, 21);
             e.onEnter = [&s](const Event&) { s.help.show(); };
             s.d.clickControl(e);
             s.d.keyDown(SDLK_RETURN);
         },
         true},
        {"already shown under it and brought to the front by a click",
         [](Stack& s) {
             s.help.show();
             s.button->onClick = [&s](const Event&) {
                 s.help.show();
                 s.help.bringToFront();
             };
             s.d.clickControl(*s.button);
         },
         true},
        {"shown by the program itself (a timer, an event)", [](Stack& s) { s.help.show(); }, false},
        {"brought to the front by the program itself",
         [](Stack& s) {
             s.help.show();
             s.help.bringToFront();
         },
         false},
    };
    for (const OpenCase& c : cases) {
        Stack s;
        c.open(s);
        ASSERT_TRUE(s.help.visible()) << c.what;
        EXPECT_EQ(s.helpInFront(), c.inFront) << c.what;
        EXPECT_EQ(s.help.lifted(), c.inFront) << c.what;
    }
}

// Over a form that stays on top, the help the player opened lies with
// those on top until it is hidden: a press on either brings that one in
// front of the other; shown again by the program, it lies behind once more. A form the
// player opens where no form on top lies stays among the others, so that
// what the program opens later comes over it as before.
TEST(FormStacking, ThePlayersFormLiesInFrontUntilHiddenOrCovered) {
    Stack s;
    s.menu.onDblClick = [&s](const Event&) { s.help.show(); };
    s.d.doubleClick(s.menu.left() + 200, s.menu.top() + 120);
    ASSERT_TRUE(s.helpInFront());
    s.d.click(s.menu.left() + 200, s.menu.top() + 120);
    EXPECT_EQ(s.d.formAt(Stack::kX, Stack::kY), &s.menu) << "a press brings the menu back over the help";
    s.d.click(s.help.left() + 10, s.help.top() + 10);
    EXPECT_EQ(s.d.formAt(Stack::kX, Stack::kY), &s.help) << "and one on the help brings it in front again";
    s.help.hide();
    EXPECT_FALSE(s.help.lifted());
    s.help.show();
    EXPECT_EQ(s.d.formAt(Stack::kX, Stack::kY), &s.menu);

    s.button->onClick = [&s](const Event&) { s.other.show(); };
    s.d.clickControl(*s.button);
    EXPECT_FALSE(s.other.lifted()) << "nothing on top where it lies";
    s.help.hide();
    s.help.setBounds(0, 0, 100, 100);
    s.help.show();
    EXPECT_EQ(s.d.formAt(50, 50), &s.help) << "the program's form comes over the player's";
}

// A form that stays on top while a program's form comes up stays in front
// of it, whether the program shows it in the same turn or later.
TEST(FormStacking, AFormOnTopStaysInFrontOfWhatTheProgramShowsWithItOrAfterIt) {
    Stack s;
    s.help.setBounds(420, 220, 100, 100);  // wholly over the menu
    s.help.show();                         // with it
    s.menu.bringToFront();
    EXPECT_EQ(s.d.formAt(450, 250), &s.menu);
    s.help.hide();
    s.help.show();  // after it
    s.help.bringToFront();
    EXPECT_EQ(s.d.formAt(450, 250), &s.menu);
    const std::vector<Form*> stack = s.d.stacked();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack.back(), &s.menu) << "the stack the screen shows, the front one last";
}

// --- frames -----------------------------------------------------------------

// A face of 800 x 600 with a button at its bottom right corner.
struct Large {
    std::unique_ptr<Platform> p = Platform::headless(640, 480);
    Desktop& d = p->desktop();
    Form form{"index"};
    Button* corner = nullptr;
    int clicks = 0;
    Large() {
        form.attach(d);
        form.setBounds(0, 0, 800, 600);
        corner = &form.add(std::make_unique<Button>("Corner"));
        corner->setBounds(700, 560, 80, 25);
        corner->onClick = [this](const Event&) { ++clicks; };
        form.show();
        d.compose();
    }
    // Clicks where the corner button shows on the screen now.
    void clickCorner() {
        int x, y;
        d.screenPos(*corner, x, y);
        d.click(x + 40, y + 12);
    }
};

TEST(FormFrame, AFormLargerThanTheDesktopShowsInAFrameOfTheDesktopsSize) {
    struct Size {
        int w, h;
        bool vBar, hBar;
    };
    // Wider, taller, both, a bar that makes the other one needed (either
    // way), a pixel wider, and one that fits exactly.
    const Size sizes[] = {{800, 400, false, true}, {500, 600, true, false}, {800, 600, true, true},
                          {630, 600, true, true},  {641, 470, true, true},  {641, 460, false, true},
                          {640, 480, false, false}};
    for (const Size& sz : sizes) {
        SCOPED_TRACE(std::to_string(sz.w) + " x " + std::to_string(sz.h));
        auto p = Platform::headless(640, 480);
        Form f("f");
        f.attach(p->desktop());
        f.setBounds(0, 0, sz.w, sz.h);
        f.show();
        p->desktop().compose();
        const Rect fr = f.frame();
        // The face and its bars, up to the desktop's size.
        EXPECT_EQ(fr.w, std::min(sz.w + (sz.vBar ? Form::kFrameBar : 0), 640));
        EXPECT_EQ(fr.h, std::min(sz.h + (sz.hBar ? Form::kFrameBar : 0), 480));
        EXPECT_EQ(f.frameBar(true) != nullptr, sz.vBar);
        EXPECT_EQ(f.frameBar(false) != nullptr, sz.hBar);
        EXPECT_EQ(f.view().w, fr.w - (sz.vBar ? Form::kFrameBar : 0));
        EXPECT_EQ(f.view().h, fr.h - (sz.hBar ? Form::kFrameBar : 0));
        EXPECT_EQ(f.width(), sz.w) << "the face keeps its size";
    }
}

struct ScrollWay {
    const char* what;
    std::function<void(Large&)> scroll;
};

TEST(FormFrame, TheFacesFarCornerIsReachedByBarsAndWheel) {
    const ScrollWay ways[] = {
        {"both bars' thumbs dragged to their ends",
         [](Large& l) {
             for (bool vertical : {true, false}) {
                 ScrollBar* bar = l.form.frameBar(vertical);
                 const int x = bar->left() + (vertical ? 8 : 16 + 4), y = bar->top() + (vertical ? 16 + 4 : 8);
                 l.d.mouseMove(x, y);
                 l.d.mouseDown(x, y);
                 l.d.mouseMove(x + (vertical ? 0 : 2000), y + (vertical ? 2000 : 0));
                 l.d.mouseUp(x + (vertical ? 0 : 2000), y + (vertical ? 2000 : 0));
             }
         }},
        {"the wheel down, then the horizontal bar's arrow",
         [](Large& l) {
             for (int i = 0; i < 10; ++i) l.d.wheel(300, 200, -1);
             ScrollBar* bar = l.form.frameBar(false);
             for (int i = 0; i < 20; ++i) l.d.click(bar->left() + bar->width() - 8, bar->top() + 8);
         }},
    };
    for (const ScrollWay& w : ways) {
        Large l;
        l.clickCorner();
        EXPECT_EQ(l.clicks, 0) << w.what << ": out of the frame, the corner takes no click";
        w.scroll(l);
        EXPECT_EQ(l.form.scrollX(), 800 - l.form.view().w) << w.what;
        EXPECT_EQ(l.form.scrollY(), 600 - l.form.view().h) << w.what;
        int x, y;
        l.d.screenPos(*l.corner, x, y);
        EXPECT_LE(x + 80, l.form.view().w) << w.what;
        EXPECT_LE(y + 25, l.form.view().h) << w.what;
        l.clickCorner();
        EXPECT_EQ(l.clicks, 1) << w.what;
        EXPECT_EQ(l.d.compose().pixel(x + 2, y + 2), l.form.surface().pixel(700 + 2, 560 + 2))
            << w.what << ": the screen shows the scrolled face";
        EXPECT_EQ(l.form.left(), 0) << w.what << ": scrolling does not move the window";
    }
}

// The screen draws the part of the face the frame shows, and the bars over
// its edges; on a desktop that holds the whole face the bars go and the
// face shows from its corner.
TEST(FormFrame, TheScreenShowsTheScrolledFaceAndALargerDesktopShowsItWhole) {
    Large l;
    l.form.setColor(rgb(0, 120, 0));
    l.form.scrollTo(100, 50);
    const Bitmap& screen = l.d.compose();
    const Rect v = l.form.view();
    EXPECT_EQ(screen.pixel(10, 10), rgb(0, 120, 0));
    EXPECT_NE(screen.pixel(v.w + 8, 200), rgb(0, 120, 0)) << "the vertical bar lies over the face's edge";
    EXPECT_NE(screen.pixel(300, v.h + 8), rgb(0, 120, 0)) << "so does the horizontal one";
    EXPECT_EQ(l.d.controlAt(v.w + 8, 200), l.form.frameBar(true));

    l.d.resize(1024, 768);
    l.d.compose();
    EXPECT_EQ(l.form.frameBar(true), nullptr);
    EXPECT_EQ(l.form.frameBar(false), nullptr);
    EXPECT_EQ(l.form.scrollX(), 0);
    EXPECT_EQ(l.form.scrollY(), 0);
    EXPECT_EQ(l.form.frame().w, 800);
    EXPECT_EQ(l.d.formAt(790, 590), &l.form);
    l.clickCorner();
    EXPECT_EQ(l.clicks, 1);
}

}  // namespace form_frame_test
