// The event log tells what the screen shows while a message box waits for
// its "OK": the box itself with its text, and what the game does behind it
// (the box's wait runs the game's timers on), then the box's going.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
}  // namespace kalvor
