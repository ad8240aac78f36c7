// Windows brought to the front come to the front: a double click on the
// main map shows the square's window with its press and the help with the
// double click, and the help is the one in front. The realm's windows lie
// over the main map whatever is clicked, and a window opens clear of the
// date box, which stays on top of all.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/ui/empty_window.h"
#include "help/ui/help_window.h"
#include "mapview/ui/people_graphics.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "realm/ui/administration_window.h"
#include "realm/ui/agents_window.h"
#include "realm/ui/basic_rights_window.h"
#include "realm/ui/credits_window.h"
#include "realm/ui/diplomacy_window.h"
#include "realm/ui/diplomatic_status_window.h"
#include "realm/ui/infrastructure_window.h"
#include "realm/ui/people_window.h"
#include "realm/ui/statistics_window.h"
#include "realm/ui/troops_window.h"
#include "savegame/ui/backdrop.h"
#include "savegame/ui/options_window.h"
#include "tests/mapview/map_fixture.h"
#include "turn/ui/date_window.h"
#include "turn/ui/money_window.h"
#include "world/ui/game_start.h"

namespace kalvor {

TEST(FrontWindows, HelpFromADoubleClickOnTheMapStandsInFrontOfTheSquareWindow) {
    testing::MapFixture f;
    f.layOutMainMap();
    f.st.ViewOriginX = 20;
    f.st.ViewOriginY = 30;
    testing::MapFixture::paint(f.st.TerrainCodeLayer, 21, 31, 35, 45, terrain::kMeadow);
    f.map().show();
    f.bar().show();
    f.t.desktop().doubleClick(475, 425);  // beside where the square window opens
    GameWindow* help = f.t.g().w.help;
    ASSERT_TRUE(help->visible());
    ASSERT_TRUE(f.square().visible()) << "the press of the double click opens the square's window";
    const auto& z = f.t.desktop().forms();
    auto at = [&](ui::Form* w) { return std::find(z.begin(), z.end(), w) - z.begin(); };
    EXPECT_GT(at(help), at(&f.square()));
    EXPECT_EQ(f.t.desktop().activeForm(), help);
}

// A click on the main map, and the map shown anew, leave the open windows
// in front of it, on the screen as well as for the mouse; the map still
// answers the click (with the square's window), and the tool bar comes up
// in front of the windows.
TEST(FrontWindows, TheRealmsWindowsStayInFrontOfTheMap) {
    testing::MapFixture f;
    f.layOutMainMap();
    f.map().show();
    f.bar().show();
    Game& g = f.t.g();
    ui::Desktop& d = f.t.desktop();
    f.bar().geldicon(ui::Event{});
    f.bar().statclick(ui::Event{});
    GameWindow& money = *g.w.geld;
    GameWindow& chart = *g.w.statistik;
    ASSERT_TRUE(money.visible() && chart.visible());
    // Whether the desktop point (x, y) shows the window and the mouse finds it there.
    auto shows = [&](GameWindow& w, int x, int y) {
        const ui::Bitmap& screen = d.compose();
        return d.formAt(x, y) == &w && screen.pixel(x, y) == w.surface().pixel(x - w.left(), y - w.top());
    };
    // Points of the two windows that no other window covers.
    const int mx = 500, my = 400, cx = 150, cy = 60;
    ASSERT_TRUE(shows(money, mx, my));
    ASSERT_TRUE(shows(chart, cx, cy));

    d.click(800, 300);  // the map beside the windows
    EXPECT_TRUE(f.square().visible()) << "the map took the click";
    EXPECT_TRUE(money.visible() && chart.visible());
    EXPECT_TRUE(shows(money, mx, my)) << "a click on the map leaves the money window in front";
    EXPECT_TRUE(shows(chart, cx, cy));
    const auto& z = d.forms();
    auto at = [&](ui::Form* w) { return std::find(z.begin(), z.end(), w) - z.begin(); };
    EXPECT_GT(at(&f.bar()), at(&money));

    f.map().hide();
    f.map().show();
    EXPECT_TRUE(shows(money, mx, my)) << "so does the map shown anew";

    // The backdrop, brought up, comes no further than the map.
    g.w.hintergrund->show();
    EXPECT_TRUE(shows(chart, cx, cy));
    EXPECT_TRUE(shows(money, mx, my));
}

// The date box stands at the top of the screen, between its places for a
// small and a large treasury: from 422 to 576 at 1024 x 768 (the widest
// box, 154 pixels, stands at 422), from 230 to 384 at 640 x 480, 28 high.
// Every window of the tool bar opens wholly readable: clear of the box
// where there is room below it or beside it, else over it (the box giving
// way) where all of the window is on the screen.
TEST(FrontWindows, AWindowOpensClearOfTheDateBox) {
    struct Mode {
        int mode;
        ui::Rect box;
    };
    const Mode modes[] = {{1, {230, 0, 154, 28}}, {2, {310, 0, 154, 28}}, {3, {422, 0, 154, 28}},
                          {4, {550, 0, 154, 28}}};
    using Icon = void (Thauptkarte::*)(const ui::Event&);
    const Icon icons[] = {&Thauptkarte::geldicon,       &Thauptkarte::krediticon,    &Thauptkarte::verwaltungicon,
                          &Thauptkarte::infraicon,      &Thauptkarte::reichsvolkicon, &Thauptkarte::grundrechteicon,
                          &Thauptkarte::personenicon,   &Thauptkarte::fortschritticon, &Thauptkarte::truppenicon,
                          &Thauptkarte::diplomatieicon, &Thauptkarte::agentenicon,   &Thauptkarte::diplstaticon,
                          &Thauptkarte::zugicon,        &Thauptkarte::statclick,     &Thauptkarte::optionenicon};
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.mode);
        testing::TestGame t;
        Game& g = t.g();
        t.st().ScreenMode = static_cast<uint8_t>(m.mode);
        ApplyScreenLayout(g);
        g.w.annual->show();
        const ui::Rect reach = g.w.annual->reach();
        EXPECT_EQ(reach.x, m.box.x);
        EXPECT_EQ(reach.w, m.box.w);
        EXPECT_EQ(reach.y + reach.h, 28);
        const ui::Desktop& d = t.desktop();
        for (Icon icon : icons) {
            const ui::Form* before = d.forms().back();
            (g.w.hauptkarte->*icon)(ui::Event{});
            auto* w = dynamic_cast<GameWindow*>(d.forms().back());
            ASSERT_TRUE(w && w != before && w->visible());
            SCOPED_TRACE(w->name());
            // All of it on the screen; a window wider or taller than the
            // smallest screen (the persons window) at its left or top edge.
            EXPECT_GE(w->left(), 0);
            EXPECT_GE(w->top(), 0);
            if (w->width() <= d.width()) {
                EXPECT_LE(w->left() + w->width(), d.width());
            } else {
                EXPECT_EQ(w->left(), 0);
            }
            if (w->height() <= d.height()) {
                EXPECT_LE(w->top() + w->height(), d.height());
            } else {
                EXPECT_EQ(w->top(), 0);
            }
            const bool roomBelow = 28 + w->height() <= d.height();
            const bool roomBeside = w->width() <= reach.x || reach.x + reach.w + w->width() <= d.width();
            if (roomBelow || roomBeside) {
                EXPECT_TRUE(reach.intersect(w->bounds()).empty()) << w->left() << ", " << w->top();
            } else {
                EXPECT_TRUE(g.w.annual->givesWayTo(*w));
            }
            w->hide();
            EXPECT_TRUE(g.w.annual->stayOnTop) << "the box back on top";
        }
    }
    // The places that move: the money window, laid out at (170, 0), and the
    // mini map at (460, 11) come down below the box; at 640 x 480 the money
    // window (477 high) has no room below it or beside it: it comes down as
    // far as its foot stays on the screen, over the box. The persons window
    // (662 x 504) is larger than that screen: it opens at its top left
    // corner, in a frame of the screen's size through which it scrolls.
    struct Place {
        int mode;
        Icon icon;
        int left, top;
    };
    const Place places[] = {{3, &Thauptkarte::geldicon, 170, 28},
                            {3, &Thauptkarte::zugicon, 460, 28},
                            {1, &Thauptkarte::zugicon, 640 - 332, 28},
                            {1, &Thauptkarte::geldicon, 170, 3},
                            {1, &Thauptkarte::personenicon, 0, 0},
                            {3, &Thauptkarte::statclick, 120, 40}};
    for (const Place& p : places) {
        testing::TestGame t;
        Game& g = t.g();
        t.st().ScreenMode = static_cast<uint8_t>(p.mode);
        ApplyScreenLayout(g);
        g.w.annual->show();
        g.w.erstwahl->hide();
        g.w.hauptkarte->show();
        LoadPeopleGraphics(g);
        (g.w.hauptkarte->*p.icon)(ui::Event{});
        const ui::Form* w = t.desktop().forms().back();
        EXPECT_EQ(w->left(), p.left) << w->name() << " at mode " << p.mode;
        EXPECT_EQ(w->top(), p.top) << w->name() << " at mode " << p.mode;
        // For a person to look at.
        if (p.mode == 1) testing::saveScreenshot(*t.platform, "small_screen_" + w->name() + ".bmp");
    }
}

// A window that has room beside the box but not below it goes to the
// nearer side; one with room for neither opens as low as all of it stays
// on the screen, over the box; one the player dragged under the box is
// moved only when it opens again.
TEST(FrontWindows, ATallWindowGoesBesideTheDateBox) {
    testing::TestGame t;
    Game& g = t.g();
    t.st().ScreenMode = 1;
    ApplyScreenLayout(g);
    g.w.annual->show();
    GameWindow& w = *g.w.grundrechte;
    struct Case {
        int left;
        int width, height;
        int wantLeft, wantTop;
    };
    const Case cases[] = {
        {200, 200, 470, 30, 0},    // nearer the left side: 230 - 200
        {300, 200, 470, 384, 0},   // nearer the right side
        {40, 250, 470, 384, 0},    // the left side has no room
        {100, 300, 470, 100, 10},  // no room on either side: its foot at the screen's
        {100, 300, 452, 100, 28},  // just room below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        w.hide();
        w.setBounds(c.left, 0, c.width, c.height);
        w.show();
        EXPECT_EQ(w.left(), c.wantLeft);
        EXPECT_EQ(w.top(), c.wantTop);
    }
    w.setBounds(250, 5, 200, 100);  // dragged there while open
    w.show();
    EXPECT_EQ(w.top(), 5);
}

// On every screen a window with no room below the date box or beside it
// opens where all of it can be read: the box gives way and the window's
// face shows where the box stands, for the eye and for the mouse. Hidden
// again, or dragged off the box, the window gives the box its place on
// top back.
TEST(FrontWindows, TheDateBoxGivesWayToAWindowWithNoRoomElsewhere) {
    struct Screen {
        int mode, width, height;
    };
    const Screen screens[] = {{1, 640, 480}, {2, 800, 600}, {3, 1024, 768}, {4, 1280, 1024}};
    struct Size {
        int width, height;
    };
    // The money window, the persons window, windows a pixel shorter and
    // taller than the room below the box at 640 x 480, and windows as wide
    // and as tall as each screen.
    const Size sizes[] = {{395, 477}, {662, 504}, {500, 452}, {500, 453}, {640, 480}, {800, 600},
                          {1024, 768}, {1280, 1024}, {1400, 1100}};
    for (const Screen& sc : screens) {
        testing::TestGame t(1, true, sc.width, sc.height);
        Game& g = t.g();
        g.w.erstwahl->hide();  // the first-choice menu stays on top
        t.st().ScreenMode = static_cast<uint8_t>(sc.mode);
        ApplyScreenLayout(g);
        Tannual& box = *g.w.annual;
        box.show();
        const ui::Rect reach = box.reach();
        ui::Desktop& d = t.desktop();
        GameWindow& w = *g.w.grundrechte;
        for (const Size& sz : sizes) {
            SCOPED_TRACE(std::to_string(sc.width) + " x " + std::to_string(sc.height) + ": a window of " +
                         std::to_string(sz.width) + " x " + std::to_string(sz.height));
            w.hide();
            w.setBounds(reach.x, 0, sz.width, sz.height);  // laid out over the box
            w.show();
            const int left = std::clamp(reach.x, 0, std::max(0, sc.width - sz.width));
            const bool roomBelow = reach.y + reach.h + sz.height <= sc.height;
            const bool roomBeside = sz.width <= reach.x || reach.x + reach.w + sz.width <= sc.width;
            if (roomBelow) {
                EXPECT_EQ(w.left(), left);
                EXPECT_EQ(w.top(), reach.y + reach.h);
                EXPECT_FALSE(box.givesWayTo(w));
                continue;
            }
            if (roomBeside) {
                EXPECT_TRUE(reach.intersect(w.bounds()).empty());
                continue;
            }
            // All of it readable: its foot on the screen, or its top at
            // the screen's top where it is taller.
            EXPECT_EQ(w.left(), left);
            EXPECT_EQ(w.top(), std::max(0, sc.height - sz.height));
            ASSERT_TRUE(box.givesWayTo(w));
            EXPECT_FALSE(box.stayOnTop);
            const ui::Rect over = box.bounds().intersect(w.bounds());
            ASSERT_FALSE(over.empty());
            const int x = over.x + over.w / 2, y = over.y + over.h / 2;
            EXPECT_EQ(d.formAt(x, y), &w);
            EXPECT_EQ(d.compose().pixel(x, y), w.surface().pixel(x - w.left(), y - w.top()));
        }
        // Hidden, the window gives the box back its place on top.
        w.hide();
        EXPECT_TRUE(box.stayOnTop);
        EXPECT_EQ(d.formAt(box.left() + 20, box.top() + 10), &box);
    }

    // At 640 x 480 the money window's size: dragged by its face off the
    // box, the box is on top again.
    testing::TestGame t(1, true, 640, 480);
    Game& g = t.g();
    t.st().ScreenMode = 1;
    ApplyScreenLayout(g);
    Tannual& box = *g.w.annual;
    box.show();
    GameWindow& w = *g.w.grundrechte;
    w.setBounds(230, 0, 395, 477);
    w.show();
    ASSERT_TRUE(box.givesWayTo(w));
    ui::Desktop& d = t.desktop();
    // Pressed on the window's bare face, below the controls of its layout.
    d.mouseDown(w.left() + 200, w.top() + 400);
    d.mouseUp(w.left() + 200 + 30, w.top() + 400 + 40);
    EXPECT_EQ(w.top(), 43);
    EXPECT_FALSE(box.givesWayTo(w));
    EXPECT_TRUE(box.stayOnTop);
}

}  // namespace kalvor
