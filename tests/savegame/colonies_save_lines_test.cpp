// The lines of a saved game that the colonies walk of the end-to-end
// tests (tests/e2e/colonies.sh) reads and sets: the inventions' frequency
// and the trade's research budget in the fixed layout (the clock's lines
// it sets are held by walk_clock_save_lines_test.cpp). The game the walk
// makes of its own saved game, the budget raised beyond the bar, discovers
// lands in the realm's next year whatever the generator draws, and shows
// the discovery in time for the walk to answer it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/sim_runner.h"
#include "core/command_list.h"
#include "core/sim.h"
#include "realm/research.h"
#include "savegame/save_file.h"
#include "savegame/save_items.h"
#include "tests/savegame/save_lines.h"
#include "tests/support/sanitized.h"

namespace kalvor {
namespace colonies_save_lines_test {

using save_lines::lineOf;
using save_lines::lineOfText;

constexpr int kTradeField = 2;
// The discovery window's wait after the load that the walk sets (ms).
constexpr int kWindowWait = 1000;
// The lands whose draws the raised budget leaves nothing to miss:
// Iceland, the Faeroes and Katai.
constexpr int kCertainSites[] = {8, 9, 11};

std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("kalvor-" + std::string(name) + "-" + std::to_string(::getpid()) + ".sav"))
        .string();
}
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}
std::string replaceLine(std::string text, int64_t n, const std::string& with) {
    std::size_t a = 0;
    for (int64_t i = 1; i < n; ++i) a = text.find("\r\n", a) + 2;
    text.replace(a, text.find("\r\n", a) - a, with);
    return text;
}

// The walk's new game as its clicks leave it, paused: inventions "Many"
// and the trade's bar dragged to its top.
std::unique_ptr<Sim> walksGame() {
    auto sim = std::make_unique<Sim>(28);
    StartWindowlessGame(*sim, 1);
    sim->st().InventionsFrequency = 1;
    sim->issue(1, cmd::SetResearchBudget{.Field = kTradeField, .Position = kResearchBarMax});
    sim->st().GameSpeed = 0;
    return sim;
}

TEST(ColoniesSaveLines, TheLinesTheEndToEndWalkReadsAndSets) {
    const save::Layout& fixed = save::FixedLayout();
    EXPECT_EQ(lineOf(fixed, "InventionsFrequency"), 1745756);
    EXPECT_EQ(lineOf(fixed, "ResearchBudgetTrade"), 1745859);
    // The walk reads 1 and 3000 there.
    const std::string text = SaveGameText(walksGame()->st());
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "InventionsFrequency")), "1");
    EXPECT_EQ(lineOfText(text, lineOf(fixed, "ResearchBudgetTrade")), "3000");
}

// The walk's saved game with its trade budget at `budget`, made to run at
// once as the walk makes it (tests/e2e/lib/common.sh, runs_at_once): the
// realm's next year due at the next step, the world turn a whole interval
// off and the discovery's window kWindowWait ms after the load.
std::string discoveryGame(const std::string& budget) {
    const save::Layout& fixed = save::FixedLayout();
    const std::string path = tempPath("colonies-plain");
    const SaveResult saved = SaveGameFile(*walksGame(), path);
    EXPECT_TRUE(saved) << saved.message;
    std::string text = readFile(path);
    std::filesystem::remove(path);
    const auto wait = [](const char* row) {
        Sim sim{1};
        return lineOf(save::TrailerLayout(), "ClockRowWait", sim.clock().find(row) + 1);
    };
    const int64_t mark = fixed.lines + 1;
    text = replaceLine(text, lineOf(fixed, "ResearchBudgetTrade"), budget);
    text = replaceLine(text, lineOf(fixed, "TurnStep"), "0");
    text = replaceLine(text, lineOf(fixed, "GameSpeed"), "3");
    text = replaceLine(text, mark + wait("annual.Timer3"), "20000");
    text = replaceLine(text, mark + wait("entdeckung.Timer1"), std::to_string(kWindowWait));
    return text;
}

// With the budget the walk sets, every generator state brings the lands
// and their window at its wait after the load, and the year after lets
// the window lapse no sooner than 18 s later (the walk pauses the game
// within that time); at the bar's top some of the same states bring
// none, so the states do reach the draws.
TEST(ColoniesSaveLines, TheRaisedBudgetDiscoversWhateverTheGeneratorDraws) {
    // Fewer under the sanitizers, where each replay takes a second.
    constexpr int kStates = testing::kSanitized ? 6 : 24;
    const struct {
        const char* budget;
        bool certain;
    } cases[] = {{"16000", true}, {"3000", false}};
    const std::string path = tempPath("colonies-discovery");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("budget ") + c.budget);
        writeFile(path, discoveryGame(c.budget));
        int missed = 0;
        for (uint64_t k = 1; k <= kStates; ++k) {
            SCOPED_TRACE("generator state " + std::to_string(k));
            auto sim = std::make_unique<Sim>(100 + k);
            const SaveResult loaded = LoadWindowlessGame(*sim, path);
            ASSERT_TRUE(loaded) << loaded.message;
            sim->reseed(k);
            int shownAt = -1;
            for (int ms = 10; ms <= 5000 && shownAt < 0; ms += 10) {
                sim->advance(10);
                if (sim->shown(WindowId::entdeckung)) shownAt = ms;
            }
            if (shownAt < 0) {
                ++missed;
                continue;
            }
            if (!c.certain) continue;
            EXPECT_GE(shownAt, kWindowWait);
            EXPECT_LE(shownAt, kWindowWait + 10);
            for (const int site : kCertainSites) EXPECT_EQ(sim->st().ColonySiteState[site], 1) << "site " << site;
            sim->advance(18000);
            EXPECT_TRUE(sim->shown(WindowId::entdeckung)) << "the discovery lapsed within 18 s";
        }
        if (c.certain)
            EXPECT_EQ(missed, 0);
        else
            EXPECT_GT(missed, 0);
    }
    std::filesystem::remove(path);
}

}  // namespace colonies_save_lines_test
}  // namespace kalvor
