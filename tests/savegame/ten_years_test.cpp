// A game played for ten years, saved, and loaded into a fresh program: the
// fresh program then holds exactly the saved game (its own save is the same
// file, trailer included) and plays on from there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "state/game_state.h"
#include "savegame/save_file.h"
#include "savegame/ui/options_window.h"
#include "tests/support/test_game.h"
#include "world/ui/nation_story_window.h"
#include "tests/support/sanitized.h"
#include "tests/support/file_text.h"

namespace ten_years_test {
using namespace kalvor;

using kalvor::testing::TestGame;

constexpr uint64_t kYearMs = 12ull * 1667;  // at triple speed a month takes one tick of the month timer

void startGame(TestGame& t) {
    t.g().w.optionen->scrollBar("ScrollBar1").setPosition(3);
    t.g().w.nationtext->show();
    t.g().w.nationtext->Button1Click(ui::Event{});
}

TEST(SaveAcrossYears, TenPlayedYearsLoadIntoAFreshProgramAndPlayOn) {
    // The years saved and played on in one program bring the same code under
    // the sanitizers; these ten years across programs are the ordinary build's.
    if (kalvor::testing::kSanitized) GTEST_SKIP() << "the ordinary build plays these years";
    const auto dir = std::filesystem::temp_directory_path();
    const std::string path = (dir / ("kalvor-ten-" + std::to_string(::getpid()) + ".sav")).string();
    const std::string again = path + ".again";
    TestGame played(5);
    startGame(played);
    played.loop().advance(10 * kYearMs);
    ASSERT_GE(played.st().Year, 9);
    ASSERT_TRUE(SaveGameFile(played.sim(), path));

    TestGame fresh(6);  // another world: everything that counts comes from the file
    startGame(fresh);
    const SaveResult r = LoadGameFile(fresh.sim(), path);
    ASSERT_TRUE(r) << r.message;
    ASSERT_TRUE(SaveGameFile(fresh.sim(), again));
    const std::string savedText = kalvor::testing::FileText(path);
    const std::string againText = kalvor::testing::FileText(again);
    EXPECT_TRUE(savedText == againText);

    const int months = fresh.st().Year * 12 + fresh.st().Month;
    fresh.loop().advance(kYearMs);
    EXPECT_EQ(fresh.st().Year * 12 + fresh.st().Month, months + 12);
    EXPECT_TRUE(fresh.desktop().messages.empty());
    std::filesystem::remove(path);
    std::filesystem::remove(again);
}

}  // namespace ten_years_test
