// The lines of a saved game's clock that the walks of the end-to-end tests
// set (tests/e2e/lib/common.sh, "Saved games made to order") to time an
// event within the realm's year, which lets most event windows lapse when
// it begins anew: the game's speed (triple: the loaded game runs at once)
// and the yearly turn's step in the fixed layout, and in the trailer after
// it (counted from the trailer's mark) the remaining waits of the world
// turn and of the event windows' timers the walks wait for.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/game_clock.h"
#include "core/sim.h"
#include "savegame/save_file.h"
#include "savegame/save_items.h"
#include "tests/savegame/save_lines.h"

namespace kalvor {
namespace walk_clock_save_lines_test {

using save_lines::lineOf;
using save_lines::lineOfText;

TEST(WalkClockSaveLines, TheLinesTheWalksSet) {
    const save::Layout& fixed = save::FixedLayout();
    EXPECT_EQ(lineOf(fixed, "GameSpeed"), 1746250);
    EXPECT_EQ(lineOf(fixed, "TurnStep"), 1745701);
    const struct {
        const char* row;
        int64_t afterMark;
    } waits[] = {{"annual.Timer3", 76110},      {"effectevent.Timer1", 76114}, {"effectreaction.Timer1", 76160},
                 {"handelevent.Timer1", 76164}, {"aleatevent.Timer1", 76168},  {"kolonie.Timer1", 76162},
                 {"entdeckung.Timer1", 76122}};
    Sim sim{1};
    for (const auto& w : waits) {
        const int row = sim.clock().find(w.row);
        ASSERT_GE(row, 0) << w.row;
        EXPECT_EQ(lineOf(save::TrailerLayout(), "ClockRowWait", row + 1), w.afterMark) << w.row;
    }

    GameState& s = sim.st();
    s.GameSpeed = 3;
    s.TurnStep = 17;
    sim.clock().storeTiming();
    const std::string text = SaveGameText(s);
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "GameSpeed")), "3");
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "TurnStep")), "17");
    const int64_t mark = fixed.lines + 1;
    EXPECT_EQ(lineOfText(text, mark), save::kTrailerMark);
    for (const auto& w : waits) {
        const int row = sim.clock().find(w.row);
        EXPECT_EQ(lineOfText(text, mark + w.afterMark), std::to_string(s.ClockRowWait[row + 1])) << w.row;
    }
}

}  // namespace walk_clock_save_lines_test
}  // namespace kalvor
