// The lines of a saved game that the random event's walk of the
// end-to-end tests (tests/e2e/random_event.sh) sets to bring a random
// event at once: the random-event window's counter and the inheritance's
// flag in the fixed layout (the clock's lines it sets are held by
// walk_clock_save_lines_test.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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
    EXPECT_EQ(lineOf(fixed, "AleateventTrigger"), 1745730);
    EXPECT_EQ(lineOf(fixed, "RandomEventInheritance"), 1746218);

    Sim sim{1};
    GameState& s = sim.st();
    s.AleateventTrigger = 4321;
    s.RandomEventInheritance = 1;
    const std::string text = SaveGameText(s);
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "AleateventTrigger")), "4321");
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "RandomEventInheritance")), "TRUE");
}

}  // namespace random_event_save_lines_test
}  // namespace kalvor
