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

#include "core/game_clock.h"
#include "core/sim.h"
#include "savegame/save_file.h"
#include "savegame/save_items.h"
#include "tests/savegame/save_lines.h"

namespace kalvor {
namespace random_event_save_lines_test {

using save_lines::lineOf;
using save_lines::lineOfText;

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
