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

}  // namespace unrest_save_lines_test
}  // namespace kalvor
