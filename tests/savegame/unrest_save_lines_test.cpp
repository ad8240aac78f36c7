// The lines of the fixed save layout that the unrest and barter walks of
// the end-to-end tests (tests/e2e/unrest.sh) set in a saved game to bring
// an uprising or a merchant at once: the layout is fixed, and these lines
// stay where they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/sim.h"
#include "savegame/save_file.h"
#include "savegame/save_items.h"

namespace kalvor {
namespace unrest_save_lines_test {

// The lines a list of nodes gives, loops with all their passes.
int64_t linesOf(const std::vector<save::Node>& v) {
    int64_t k = 0;
    for (const save::Node& x : v) k += x.item >= 0 ? 1 : int64_t(x.hi - x.lo + 1) * linesOf(x.body);
    return k;
}

// The line (1-based) of an item of the layout's top level; 0 for none.
int64_t topLevelLine(std::string_view name) {
    const save::Layout& l = save::FixedLayout();
    int64_t at = 1;
    for (const save::Node& n : l.root) {
        if (n.item >= 0 && l.items[static_cast<std::size_t>(n.item)].name == name) return at;
        at += n.item >= 0 ? 1 : int64_t(n.hi - n.lo + 1) * linesOf(n.body);
    }
    return 0;
}

// The line (1-based) of an item in a loop of the top level, for that
// loop's index; 0 for none.
int64_t loopLine(std::string_view name, int index) {
    const save::Layout& l = save::FixedLayout();
    int64_t at = 1;
    for (const save::Node& n : l.root) {
        if (n.item >= 0) {
            ++at;
            continue;
        }
        const int64_t pass = linesOf(n.body);
        int64_t inPass = 0;
        for (const save::Node& b : n.body) {
            if (b.item >= 0 && l.items[static_cast<std::size_t>(b.item)].name == name)
                return at + (index - n.lo) * pass + inPass;
            inPass += b.item >= 0 ? 1 : int64_t(b.hi - b.lo + 1) * linesOf(b.body);
        }
        at += int64_t(n.hi - n.lo + 1) * pass;
    }
    return 0;
}

std::string lineOf(const std::string& text, int64_t line) {
    std::size_t at = 0;
    for (int64_t i = 1; i < line; ++i) at = text.find("\r\n", at) + 2;
    return text.substr(at, text.find("\r\n", at) - at);
}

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
    for (const auto& l : lines) {
        EXPECT_EQ(topLevelLine(l.name), l.line) << l.name;
    }
    EXPECT_EQ(lineOf(text, topLevelLine("EffecteventTrigger")), "4321");
    EXPECT_EQ(lineOf(text, topLevelLine("HandeleventTrigger")), "1234");
    EXPECT_EQ(lineOf(text, topLevelLine("CivilWarEvent")), "TRUE");
}

// The merchant's walk fills the realm's stores and treasury, so that the
// realm can give whatever the merchant asks: the stocks of the eighteen
// goods in a row, and the gold of player 1's nation.
TEST(UnrestSaveLines, TheStoresTheMerchantsWalkFills) {
    EXPECT_EQ(topLevelLine("StockCereals"), 1745792);
    EXPECT_EQ(topLevelLine("StockTrainOil"), 1745809);
    EXPECT_EQ(loopLine("NationGold", 47), 1800106);
    Sim sim{1};
    GameState& s = sim.st();
    s.StockCereals = 111;
    s.StockTrainOil = 222;
    s.NationGold[47] = 333;
    s.NationGold[46] = 444;
    const std::string text = SaveGameText(s);
    EXPECT_EQ(lineOf(text, 1745792), "111");
    EXPECT_EQ(lineOf(text, 1745809), "222");
    EXPECT_EQ(lineOf(text, 1800106), "333");
}

}  // namespace unrest_save_lines_test
}  // namespace kalvor
