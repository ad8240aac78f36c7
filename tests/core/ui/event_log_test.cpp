// The event log tells what the screen shows while a message box waits for
// its "OK": the box itself with its text, and what the game does behind it
// (the box's wait runs the game's timers on), then the box's going.
//
// It also tells the end-to-end tests which windows lie on which: a
// "stack" line names the shown windows from the back to the front as the
// screen draws them (the main map behind everything, the date box in
// front of everything), after the frame's shown and hidden lines, and
// only when the order changed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "core/ui/event_log.h"
#include "core/ui/game_window.h"
#include "multiplayer/session_texts.h"
#include "platform/desktop.h"
#include "state/game_state.h"
#include "tests/support/test_game.h"

namespace kalvor {
namespace event_log_test {

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST(EventLog, AMessageBoxAndTheGameBehindItAreLogged) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "event_log_message_box.log";
    std::filesystem::remove(file);
    ::setenv("KALVOR_EVENT_LOG", file.c_str(), 1);
    auto t = std::make_unique<kalvor::testing::TestGame>();
    ::unsetenv("KALVOR_EVENT_LOG");
    ui::Desktop& d = t->desktop();
    // The game's log watches the desktop, which a dialog's wait also turns.
    ASSERT_TRUE(d.onScreenShown);
    t->st().GameSpeed = 1;
    d.onScreenShown();
    const std::string text = SessionText("left_no_answer");
    ASSERT_EQ(text, "A player did not answer while the world was sent; the game starts without him.");

    // The player reads the box a while; the game's speed changes behind it.
    d.modalHook = [&](ui::Form& box) {
        d.onScreenShown();
        t->st().GameSpeed = 3;
        d.onScreenShown();
        box.modalResult = ui::Form::kModalOk;
    };
    d.showMessage(text);
    d.modalHook = {};
    d.onScreenShown();
    t.reset();  // the log is written out

    const std::vector<std::string> lines = linesOf(file);
    auto at = [&lines](const std::string& prefix) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    };
    const int shown = at("shown MessageBox "), message = at("message "), speed = at("speed 3"),
              hidden = at("hidden MessageBox");
    ASSERT_GE(shown, 0);
    ASSERT_GE(message, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(message)], "message " + text);
    EXPECT_EQ(message, shown + 1);
    EXPECT_GT(speed, message) << "the game's lines go on while the box waits";
    EXPECT_GT(hidden, speed);
    std::filesystem::remove(file);
}

}  // namespace event_log_test

namespace {

struct LogFixture {
    testing::TestGame t;
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("kalvor_event_log_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log");
    EventLog log{std::fopen(path.string().c_str(), "w")};
    std::size_t read_ = 0;

    LogFixture() {
        for (const auto& w : t.g().windows()) w->hide();
        frame();
    }
    ~LogFixture() { std::filesystem::remove(path); }
    GameWindow& win(WindowId id) { return *t.g().window(id); }
    // One frame on the screen: the lines it wrote.
    std::vector<std::string> frame() {
        log.afterFrame(t.g());
        std::ifstream in(path);
        std::vector<std::string> all, fresh;
        for (std::string l; std::getline(in, l);) all.push_back(l);
        for (std::size_t i = read_; i < all.size(); ++i)
            if (all[i].rfind("speed ", 0) != 0 && all[i].rfind("month ", 0) != 0) fresh.push_back(all[i]);
        read_ = all.size();
        return fresh;
    }
};

using Lines = std::vector<std::string>;

TEST(EventLogStack, NamesTheShownWindowsBackToFrontAsTheScreenDrawsThem) {
    LogFixture f;
    // The date box (on top of all) first, the main map (behind all) after
    // it, then two windows of the realm.
    f.win(WindowId::annual).show();
    f.win(WindowId::Hauptkarte2).show();
    f.win(WindowId::statistik).show();
    f.win(WindowId::geld).show();
    Lines lines = f.frame();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(), "stack Hauptkarte2 statistik geld annual");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].rfind("shown ", 0), 0u) << lines[i];

    EXPECT_EQ(f.frame(), Lines{}) << "nothing changed, nothing written";

    // Brought to the front while shown: only the order changes.
    f.win(WindowId::statistik).bringToFront();
    EXPECT_EQ(f.frame(), (Lines{"stack Hauptkarte2 geld statistik annual"}));
    // Brought to the front, the map stays behind and the date box on top.
    f.win(WindowId::Hauptkarte2).bringToFront();
    f.win(WindowId::annual).bringToFront();
    f.win(WindowId::geld).bringToFront();
    EXPECT_EQ(f.frame(), (Lines{"stack Hauptkarte2 statistik geld annual"}));

    f.win(WindowId::geld).hide();
    EXPECT_EQ(f.frame(), (Lines{"hidden geld", "stack Hauptkarte2 statistik annual"}));
    // Shown again, it comes in front of the others of its kind.
    f.win(WindowId::geld).show();
    Lines again = f.frame();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].rfind("shown geld ", 0), 0u);
    EXPECT_EQ(again[1], "stack Hauptkarte2 statistik geld annual");
}

TEST(EventLogStack, AClickOnAWindowBehindBringsItToTheFront) {
    LogFixture f;
    f.win(WindowId::Hauptkarte2).show();
    GameWindow& stats = f.win(WindowId::statistik);
    GameWindow& money = f.win(WindowId::geld);
    stats.show();
    money.show();
    f.frame();
    // A point of the statistics window's chart that the money window
    // leaves free.
    int x = -1, y = -1;
    for (int py = stats.top(); py < stats.top() + 200 && x < 0; py += 4)
        for (int px = stats.left(); px < stats.left() + stats.width(); px += 4)
            if (!money.bounds().contains(px, py) && f.t.desktop().formAt(px, py) == &stats) {
                x = px;
                y = py;
                break;
            }
    ASSERT_GE(x, 0) << "the money window covers the statistics window";
    f.t.desktop().click(x, y);
    EXPECT_EQ(f.frame(), (Lines{"stack Hauptkarte2 geld statistik"}));
}

}  // namespace
}  // namespace kalvor
