// The options window's "Save Game" and "Load Game" in a running game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "state/state_schema.h"
#include "savegame/save_file.h"
#include "savegame/ui/options_window.h"
#include "tests/support/test_game.h"
#include "turn/ui/date_window.h"
#include "world/ui/nation_story_window.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

namespace fs = std::filesystem;

// The buttons use "savegame.sav" in the working directory: each test runs
// in a folder of its own.
struct InTempDir {
    fs::path old = fs::current_path();
    fs::path dir;
    InTempDir() {
        dir = fs::temp_directory_path() /
              ("kalvor-options-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    ~InTempDir() {
        fs::current_path(old);
        fs::remove_all(dir);
    }
};

void startGame(TestGame& t) {
    t.g().w.nationtext->show();
    t.g().w.nationtext->Button1Click(ui::Event{});  // "Close": the world is made, the clock runs
}

}  // namespace

TEST(OptionsSaveLoad, SavedGameComesBackWithDateSpeedAndWindows) {
    InTempDir here;
    TestGame t;
    startGame(t);
    Toptionen& options = *t.g().w.optionen;
    t.loop().advance(40 * 1667);  // some months
    const uint8_t month = t.st().Month, year = t.st().Year;
    ASSERT_GT(year * 12 + month, 0);
    options.button("Button3").click();
    ASSERT_TRUE(t.desktop().messages.empty());
    ASSERT_TRUE(fs::exists("savegame.sav"));
    const uint64_t saved = StateHash(t.st());
    const std::string caption = t.g().w.annual->label("Label1").caption();

    // Play on at triple speed, then load.
    options.scrollBar("ScrollBar1").setPosition(3);
    t.loop().advance(30 * 1667);
    ASSERT_NE(StateHash(t.st()), saved);
    options.button("Button2").click();
    EXPECT_TRUE(t.desktop().messages.empty());
    EXPECT_EQ(t.st().Month, month);
    EXPECT_EQ(t.st().Year, year);
    EXPECT_EQ(t.st().GameSpeed, 2);
    EXPECT_EQ(options.scrollBar("ScrollBar1").position(), 2) << "the speed bar shows the loaded speed";
    EXPECT_EQ(options.label("Label2").caption(), "2");
    EXPECT_EQ(t.g().w.annual->label("Label1").caption(), caption) << "the date window shows the loaded date";
}

TEST(OptionsSaveLoad, DamagedOrMissingFileShowsOneMessageAndChangesNothing) {
    InTempDir here;
    TestGame t;
    startGame(t);
    Toptionen& options = *t.g().w.optionen;
    t.loop().advance(5 * 1667);
    const uint64_t before = StateHash(t.st());
    options.button("Button2").click();  // no save yet
    ASSERT_EQ(t.desktop().messages.size(), 1u);
    EXPECT_NE(t.desktop().messages[0].find("savegame.sav"), std::string::npos);
    EXPECT_EQ(StateHash(t.st()), before);

    std::ofstream("savegame.sav", std::ios::binary) << "12\r\n";
    options.button("Button2").click();
    ASSERT_EQ(t.desktop().messages.size(), 2u);
    EXPECT_NE(t.desktop().messages[1].find("line 2"), std::string::npos) << t.desktop().messages[1];
    EXPECT_EQ(StateHash(t.st()), before);
}

TEST(OptionsSaveLoad, NetworkGameIsNeitherSavedNorLoaded) {
    InTempDir here;
    TestGame t;
    startGame(t);
    Toptionen& options = *t.g().w.optionen;
    ASSERT_TRUE(SaveGameFile(t.sim(), "savegame.sav"));
    const auto size = fs::file_size("savegame.sav");
    t.st().MultiplayerMode = 3;
    t.st().HostFlag = 1;
    t.st().Year = 40;
    const uint64_t before = StateHash(t.st());
    options.button("Button3").click();
    options.button("Button2").click();
    EXPECT_EQ(t.desktop().messages.size(), 2u);
    EXPECT_EQ(fs::file_size("savegame.sav"), size);
    EXPECT_EQ(StateHash(t.st()), before);
    EXPECT_EQ(t.st().Year, 40);
}
