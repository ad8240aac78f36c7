// Windows brought to the front come to the front: a double click on the
// main map shows the square's window with its press and the help with the
// double click, and the help is the one in front. The realm's windows lie
// over the main map whatever is clicked, and a window opens clear of the
// date box, which stays on top of all.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/ui/empty_window.h"
#include "help/ui/help_window.h"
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
// Every window of the tool bar opens clear of it: below it where there is
// room, else beside it, else below it with its foot beyond the screen.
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
            EXPECT_TRUE(reach.intersect(w->bounds()).empty()) << w->left() << ", " << w->top();
            EXPECT_GE(w->left(), 0);
            // A window wider than the smallest screen (the persons window)
            // stands at its left edge.
            if (w->width() <= d.width()) {
                EXPECT_LE(w->left() + w->width(), d.width());
            } else {
                EXPECT_EQ(w->left(), 0);
            }
            if (28 + w->height() <= d.height()) {
                EXPECT_LE(w->top() + w->height(), d.height());
            }
            w->hide();
        }
    }
    // The places that move: the money window, laid out at (170, 0), and the
    // mini map at (460, 11) come down below the box; at 640 x 480 the money
    // window (477 high) has no room below it or beside it and comes down all
    // the same, its caption in view.
    struct Place {
        int mode;
        Icon icon;
        int left, top;
    };
    const Place places[] = {{3, &Thauptkarte::geldicon, 170, 28},
                            {3, &Thauptkarte::zugicon, 460, 28},
                            {1, &Thauptkarte::zugicon, 640 - 332, 28},
                            {1, &Thauptkarte::geldicon, 170, 28},
                            {3, &Thauptkarte::statclick, 120, 40}};
    for (const Place& p : places) {
        testing::TestGame t;
        Game& g = t.g();
        t.st().ScreenMode = static_cast<uint8_t>(p.mode);
        ApplyScreenLayout(g);
        g.w.annual->show();
        (g.w.hauptkarte->*p.icon)(ui::Event{});
        const ui::Form* w = t.desktop().forms().back();
        EXPECT_EQ(w->left(), p.left) << w->name() << " at mode " << p.mode;
        EXPECT_EQ(w->top(), p.top) << w->name() << " at mode " << p.mode;
    }
}

// A window that has room beside the box but not below it goes to the
// nearer side; one the player dragged under the box is moved only when it
// opens again.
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
        {100, 300, 470, 100, 28},  // no room on either side: below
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

}  // namespace kalvor
