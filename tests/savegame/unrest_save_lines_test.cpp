// The lines of the fixed save layout that the unrest and barter walks of
// the end-to-end tests (tests/e2e/unrest.sh) set in a saved game to bring
// an uprising or a merchant at once: the layout is fixed, and these lines
// stay where they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/sim.h"
#include "savegame/save_file.h"
#include "savegame/save_items.h"
#include "tests/savegame/save_lines.h"

namespace kalvor {
namespace unrest_save_lines_test {

using save_lines::lineOf;
using save_lines::lineOfText;

TEST(UnrestSaveLines, TheLinesTheEndToEndWalkSets) {
    const struct {
        const char* name;
        int64_t line;
    } lines[] = {{"EffecteventTrigger", 1745702}, {"CivilWarEvent", 1745971}, {"HandeleventTrigger", 1745728}};
    Sim sim{1};
    GameState& s = sim.st();
    s.EffecteventTrigger = 4321;
    s.HandeleventTrigger = 1234;
    s.CivilWarEvent = 1;
    const std::string text = SaveGameText(s);
    const save::Layout& fixed = save::FixedLayout();
    for (const auto& l : lines) {
        EXPECT_EQ(lineOf(fixed, l.name), l.line) << l.name;
    }
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "EffecteventTrigger")), "4321");
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "HandeleventTrigger")), "1234");
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "CivilWarEvent")), "TRUE");
}

// The merchant's walk fills the realm's stores and treasury, so that the
// realm can give whatever the merchant asks: the stocks of the eighteen
// goods in a row, and the gold of player 1's nation.
TEST(UnrestSaveLines, TheStoresTheMerchantsWalkFills) {
    const save::Layout& fixed = save::FixedLayout();
    EXPECT_EQ(lineOf(fixed, "StockCereals"), 1745792);
    EXPECT_EQ(lineOf(fixed, "StockTrainOil"), 1745809);
    EXPECT_EQ(lineOf(fixed, "NationGold", 47), 1800106);
    Sim sim{1};
    GameState& s = sim.st();
    s.StockCereals = 111;
    s.StockTrainOil = 222;
    s.NationGold[47] = 333;
    s.NationGold[46] = 444;
    const std::string text = SaveGameText(s);
    EXPECT_EQ(lineOfText(text, 1745792), "111");
    EXPECT_EQ(lineOfText(text, 1745809), "222");
    EXPECT_EQ(lineOfText(text, 1800106), "333");
}

}  // namespace unrest_save_lines_test
}  // namespace kalvor
