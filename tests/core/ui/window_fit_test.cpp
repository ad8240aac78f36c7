// Every window of the game can be read whole and reached on every screen
// the game offers (640 x 480 to 1280 x 1024): it comes up with its frame
// wholly on the screen, everything on its face lies within the face (a
// face larger than the screen scrolls in its frame), and on a screen that
// holds the whole window it shows whole, without bars, as before. The
// help is checked with each of its topics and the index with both pages.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ui/game.h"
#include "core/ui/game_window.h"
#include "help/help_topics.h"
#include "mapview/ui/people_graphics.h"
#include "state/game_state.h"
#include "tests/support/test_game.h"
#include "world/gen/init_new_world.h"
#include "world/ui/game_start.h"

namespace kalvor {
namespace window_fit_test {

struct Screen {
    int mode, width, height;
};
constexpr Screen kScreens[] = {{1, 640, 480}, {2, 800, 600}, {3, 1024, 768}, {4, 1280, 1024}};

// A game running on the screen of that mode, its world made and its date
// box, tool bar and map shown.
struct Running {
    testing::TestGame t;
    explicit Running(const Screen& s) {
        InitNewWorld(t.sim());
        t.st().ScreenMode = static_cast<uint8_t>(s.mode);
        Game& g = t.g();
        g.window(WindowId::erstwahl)->hide();
        LoadPeopleGraphics(g);
        ApplyScreenLayout(g);
        for (WindowId w : {WindowId::annual, WindowId::hauptkarte, WindowId::Hauptkarte2}) g.window(w)->show();
    }
};

// What is wrong with the window as the screen shows it now ("" when
// nothing): its frame off the screen, a control off its face, bars where
// the screen holds the whole window.
std::string WhatIsWrong(ui::Desktop& d, GameWindow& w) {
    d.compose();  // the frames take their bars
    const ui::Rect f = w.frame();
    const ui::Rect screen{0, 0, d.width(), d.height()};
    std::string wrong;
    auto say = [&wrong](const std::string& s) { wrong += (wrong.empty() ? "" : "; ") + s; };
    auto rect = [](const ui::Rect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
    };
    // The map lies behind the others as the game lays it out for the
    // screen (a pixel to the left of it).
    if (!w.stayBehind && (f.intersect(screen).w != f.w || f.intersect(screen).h != f.h))
        say("frame " + rect(f) + " off the screen");
    // What is there to read or use: pictures (backgrounds, frames, icons
    // larger than their strip) may run under the window's edge, and an
    // empty label shows nothing.
    const ui::Rect face{0, 0, w.width(), w.height()};
    std::function<void(const ui::Control&, int, int)> walk = [&](const ui::Control& c, int ox, int oy) {
        for (const auto& child : c.children()) {
            if (!child->visible()) continue;
            const ui::Rect r{ox + child->left(), oy + child->top(), child->width(), child->height()};
            const bool shows = child->kind() != ui::Kind::Image &&
                               !(child->kind() == ui::Kind::Label && child->caption().empty());
            if (shows && r.w > 0 && r.h > 0 && (r.intersect(face).w != r.w || r.intersect(face).h != r.h))
                say(child->name() + " at " + rect(r) + " off the face " + rect(face));
            walk(*child, r.x, r.y);
        }
    };
    walk(w, 0, 0);
    // On a screen that holds it the window shows whole, as before; so does
    // the map, which the game lays out for the screen (a pixel wider than
    // the screen of 800 x 600).
    const bool holds = w.stayBehind || (w.width() <= d.width() && w.height() <= d.height());
    if (holds && (f.w != w.width() || f.h != w.height() || w.frameBar(true) || w.frameBar(false)))
        say("framed as " + rect(f) + " on a screen that holds it whole");
    return wrong;
}

TEST(WindowFit, EveryWindowComesUpWhollyOnEveryScreen) {
    for (const Screen& s : kScreens) {
        Running r(s);
        Game& g = r.t.g();
        ui::Desktop& d = r.t.desktop();
        ASSERT_EQ(d.width(), s.width);
        for (const auto& win : g.windows()) {
            GameWindow& w = *win;
            // Out of sight on purpose: the start window's strip and the
            // set-up's invisible window.
            if (w.windowId() == WindowId::start || w.windowId() == WindowId::startwerte) continue;
            SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height) + ": " + w.name());
            const bool wasShown = w.visible();
            if (!wasShown) w.show();
            EXPECT_EQ(WhatIsWrong(d, w), "");
            // For a person to look at: the windows larger than the
            // smallest screen, framed there.
            if (s.width == 640 && (w.width() > s.width || w.height() > s.height))
                testing::saveScreenshot(*r.t.platform, "framed_" + w.name() + ".bmp");
            if (!wasShown) w.hide();
        }
    }
}

// The help grows and shrinks with its topic while it is shown; each topic
// shows whole, reached from the one before by a link or by a double click.
TEST(WindowFit, EveryHelpTopicAndIndexPageComesUpWhollyOnEveryScreen) {
    for (const Screen& s : kScreens) {
        Running r(s);
        Game& g = r.t.g();
        ui::Desktop& d = r.t.desktop();
        GameWindow& help = *g.window(WindowId::help);
        for (int topic = 0; topic < kHelpTopicCount; ++topic) {
            SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height) + ": topic " +
                         std::to_string(topic));
            help.showHelp(topic);
            EXPECT_EQ(WhatIsWrong(d, help), "");
        }
        help.hide();
        GameWindow& index = *g.window(WindowId::help2);
        index.show();
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height) + ": index page " +
                         std::to_string(page));
            EXPECT_EQ(WhatIsWrong(d, index), "");
            index.button("Button1").click();
        }
    }
}

}  // namespace window_fit_test
}  // namespace kalvor
