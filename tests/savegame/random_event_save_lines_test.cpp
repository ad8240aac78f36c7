// The lines of a saved game that the random event's walk of the
// end-to-end tests (tests/e2e/random_event.sh) sets to bring a random
// event at once: the game's speed, the random-event window's counter and
// the inheritance's flag in the fixed layout, and in the trailer after it
// (counted from the trailer's mark) the remaining waits of the world turn
// and of the random-event window's timer: the window ticks at once, and
// the world turn, which clears the year's events, a whole interval later.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_clock.h"
#include "core/sim.h"
#include "savegame/save_file.h"
#include "savegame/save_items.h"

namespace kalvor {
namespace random_event_save_lines_test {

int64_t linesOf(const std::vector<save::Node>& v) {
    int64_t k = 0;
    for (const save::Node& x : v) k += x.item >= 0 ? 1 : int64_t(x.hi - x.lo + 1) * linesOf(x.body);
    return k;
}

// The line (1-based, within the layout) of an item at the layout's top
// level, or of the first pass's item in a loop of single items at the top
// level; 0 for none. `pass` picks the loop's pass (1-based).
int64_t lineOf(const save::Layout& l, std::string_view name, int pass = 1) {
    int64_t at = 1;
    for (const save::Node& n : l.root) {
        if (n.item >= 0) {
            if (l.items[static_cast<std::size_t>(n.item)].name == name) return at;
            ++at;
            continue;
        }
        int64_t inBody = 0;
        for (const save::Node& b : n.body) {
            if (b.item >= 0 && l.items[static_cast<std::size_t>(b.item)].name == name)
                return at + (pass - 1) * linesOf(n.body) + inBody;
            inBody += b.item >= 0 ? 1 : linesOf({b});
        }
        at += int64_t(n.hi - n.lo + 1) * linesOf(n.body);
    }
    return 0;
}

std::string lineOfText(const std::string& text, int64_t line) {
    std::size_t at = 0;
    for (int64_t i = 1; i < line; ++i) at = text.find("\r\n", at) + 2;
    return text.substr(at, text.find("\r\n", at) - at);
}

TEST(RandomEventSaveLines, TheLinesTheEndToEndWalkSets) {
    const save::Layout& fixed = save::FixedLayout();
    EXPECT_EQ(lineOf(fixed, "GameSpeed"), 1746250);
    EXPECT_EQ(lineOf(fixed, "AleateventTrigger"), 1745730);
    EXPECT_EQ(lineOf(fixed, "RandomEventInheritance"), 1746218);

    Sim sim{1};
    const int row = sim.clock().find("annual.Timer3");
    const int window = sim.clock().find("aleatevent.Timer1");
    ASSERT_GE(window, 0);
    // After the mark: the lines of the trailer to the two waits.
    const int64_t afterMark = lineOf(save::TrailerLayout(), "ClockRowWait", row + 1);
    EXPECT_EQ(afterMark, 76110);
    EXPECT_EQ(lineOf(save::TrailerLayout(), "ClockRowWait", window + 1), 76168);

    GameState& s = sim.st();
    s.GameSpeed = 3;
    s.AleateventTrigger = 4321;
    s.RandomEventInheritance = 1;
    sim.clock().storeTiming();
    const std::string text = SaveGameText(s);
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "GameSpeed")), "3");
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "AleateventTrigger")), "4321");
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "RandomEventInheritance")), "TRUE");
    const int64_t mark = fixed.lines + 1;
    EXPECT_EQ(lineOfText(text, mark), save::kTrailerMark);
    EXPECT_EQ(lineOfText(text, mark + afterMark), std::to_string(s.ClockRowWait[row + 1]));
}

}  // namespace random_event_save_lines_test
}  // namespace kalvor
