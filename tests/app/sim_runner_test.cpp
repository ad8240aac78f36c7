// A game without windows: the same seed gives the same game to the bit,
// and it is the same game the windows run.
#include "app/sim_runner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/program_start.h"
#include "core/sim.h"
#include "state/state_schema.h"
#include "savegame/save_file.h"
#include "realm/ui/administration_window.h"
#include "savegame/ui/options_window.h"
#include "turn/ui/money_window.h"
#include "tests/support/sanitized.h"
#include "tests/support/shared_fields.h"
#include "tests/support/test_game.h"
#include "world/ui/nation_story_window.h"
#include "world/new_game_defaults.h"

namespace kalvor {
namespace sim_runner_test {

std::vector<uint64_t> monthlyHashes(uint64_t seed, int years) {
    Sim sim(seed);
    StartWindowlessGame(sim, 1);
    std::vector<uint64_t> hashes{StateHash(sim.st())};
    for (int m = 0; m < 12 * years; ++m) {
        EXPECT_TRUE(RunMonths(sim, 1));
        hashes.push_back(StateHash(sim.st()));
        // What the game makes, its loader takes.
        const SaveResult r = CheckLoadedState(sim.st());
        EXPECT_TRUE(r) << "month " << m + 1 << ": " << r.message;
    }
    EXPECT_EQ(MonthsPassed(sim), 12 * years);
    return hashes;
}

TEST(WindowlessGame, TenYearsTwiceFromOneSeedAreTheSameMonthByMonth) {
    // Under the sanitizers, which make a year of play many times slower,
    // three years twice.
    const int years = kalvor::testing::kSanitized ? 3 : 10;
    const auto a = monthlyHashes(11, years);
    const auto b = monthlyHashes(11, years);
    ASSERT_EQ(a.size(), b.size());
    for (size_t m = 0; m < a.size(); ++m) ASSERT_EQ(a[m], b[m]) << "month " << m;
    // The game moves on, and another seed makes another world.
    EXPECT_NE(a.front(), a.back());
    EXPECT_NE(a.front(), monthlyHashes(12, 0).front());
}

TEST(WindowlessGame, StartsOnTheSettingsWindowsDefaults) {
    testing::TestGame t(5);
    GameState& shown = t.st();  // the settings windows made at program start set their defaults
    Sim sim(5);
    sim.st().LocalPlayer = shown.LocalPlayer;
    SetNewGameDefaults(sim.st());
    const NewGameSettings& a = shown;
    const NewGameSettings& b = sim.st();
    EXPECT_EQ(std::memcmp(&a, &b, sizeof(NewGameSettings)), 0);
    EXPECT_EQ(shown.PlayerName[1].str(), sim.st().PlayerName[1].str());
}

}  // namespace sim_runner_test
}  // namespace kalvor

namespace kalvor {
namespace sim_runner_test {

TEST(WindowlessGame, RunsTheGameTheWindowsRun) {
    testing::TestGame t(21);
    t.g().w.optionen->scrollBar("ScrollBar1").setPosition(3);
    t.g().w.nationtext->show();
    t.g().w.nationtext->Button1Click(ui::Event{});  // "Close": the world is made

    Sim sim(21);
    StartWindowlessGame(sim, 1);
    EXPECT_EQ(t.st().GameSpeed, sim.st().GameSpeed);
    // What only the windows keep, as the schema says: the fields of the
    // part of the state the windows write (which windows are up, the main
    // map's drawing and the mini map's list among them).
    std::set<std::string> windowFields;
    for (const schema::FieldDesc& f : schema::StateFields())
        if (f.local) windowFields.insert(f.fullName());
    ASSERT_TRUE(windowFields.count("WindowVisible") && windowFields.count("ViewTerrainCache"));
    auto windowsOnly = [&](const std::string& name) { return windowFields.count(name) != 0; };
    std::vector<std::string> diff = testing::DifferingFields(t.st(), sim.st());
    std::erase_if(diff, windowsOnly);
    EXPECT_TRUE(diff.empty()) << "after the start: " << ::testing::PrintToString(diff);

    // Two game years on the same clock, then the player slows the game
    // down (the options window's speed bar; the game speed in the core)
    // and half a year runs at speed 1.
    const uint64_t twoYears = 24 * 1667 + 100;
    t.loop().advance(twoYears);
    sim.advance(twoYears);
    EXPECT_EQ(MonthsPassed(sim), 24);
    diff = testing::DifferingFields(t.st(), sim.st());
    std::erase_if(diff, windowsOnly);
    EXPECT_TRUE(diff.empty()) << "after two years: " << ::testing::PrintToString(diff);

    t.g().w.optionen->scrollBar("ScrollBar1").setPosition(1);
    sim.st().GameSpeed = 1;
    const uint64_t slowHalfYear = 3 * 6 * 1667;
    t.loop().advance(slowHalfYear);
    sim.advance(slowHalfYear);
    EXPECT_GE(MonthsPassed(sim), 29);
    diff = testing::DifferingFields(t.st(), sim.st());
    std::erase_if(diff, windowsOnly);
    EXPECT_TRUE(diff.empty()) << "after half a slow year: " << ::testing::PrintToString(diff);

    // With the windows' own fields put alike, the two states hash alike.
    auto copy = std::make_unique<GameState>();
    std::memcpy(static_cast<void*>(copy.get()), &sim.st(), sizeof(GameState));
    for (const schema::FieldDesc& f : schema::StateFields())
        if (windowsOnly(f.fullName()))
            std::memcpy(reinterpret_cast<char*>(copy.get()) + f.offset,
                        reinterpret_cast<const char*>(&t.st()) + f.offset, f.size);
    EXPECT_EQ(StateHash(*copy), StateHash(t.st()));
}

// The decisions the player makes through the windows, recorded as the core
// applies them, replayed on a core without windows at the same moments,
// make the same game.
TEST(WindowlessGame, ReplaysTheCommandsTheWindowsIssued) {
    testing::TestGame t(21);
    std::vector<IssuedCommand> record;
    t.sim().recordCommands(&record);
    Windows& w = t.g().w;
    w.optionen->scrollBar("ScrollBar1").setPosition(3);
    w.nationtext->show();
    w.nationtext->Button1Click(ui::Event{});
    t.loop().advance(3 * 1667);
    // The money window: the goods share and the tax rate under the ceiling.
    w.geld->show();
    w.geld->FormActivate(ui::Event{});
    w.geld->scrollBar("ScrollBar2").setPosition(35);
    w.geld->scrollBar("ScrollBar1").setPosition(std::min(w.geld->scrollBar("ScrollBar1").max(), 12));
    w.geld->hide();
    // The administration: the clerks' pay.
    w.verwaltung->show();
    w.verwaltung->aktiv(ui::Event{});
    w.verwaltung->scrollBar("ScrollBar11").setPosition(11);
    w.verwaltung->hide();
    t.loop().advance(4 * 1667);
    w.optionen->scrollBar("ScrollBar1").setPosition(1);
    t.loop().advance(5 * 3 * 1667);
    const uint64_t end = t.loop().now();
    t.sim().recordCommands(nullptr);

    std::set<CommandId> kinds;
    for (const IssuedCommand& c : record) kinds.insert(c.command.id);
    EXPECT_TRUE(kinds.count(CommandId::StartTheGame) && kinds.count(CommandId::SetGoodsShare) &&
                kinds.count(CommandId::SetClerkPay) && kinds.count(CommandId::SetGameSpeed));

    Sim replay(21);
    StartProgram(replay);
    for (const IssuedCommand& c : record) {
        ASSERT_GE(c.at, replay.clock().now());
        replay.advance(c.at - replay.clock().now());
        ASSERT_TRUE(replay.issue(c.player, c.command));
    }
    replay.advance(end - replay.clock().now());
    EXPECT_GE(MonthsPassed(replay), 12);
    EXPECT_EQ(replay.st().GoodsShare, 35);
    EXPECT_EQ(replay.st().ClerkPayRate, 11);
    EXPECT_EQ(GameStateHash(replay.st()), GameStateHash(t.st()));
}

}  // namespace sim_runner_test
}  // namespace kalvor

namespace kalvor {
namespace sim_runner_test {

TEST(SimArgs, ReadsTheCommandLineAndRefusesAnythingElse) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        int years;
        uint64_t seed;
        int map;
        const char* dump;
        const char* load = "";
        const char* save = "";
    };
    const Case cases[] = {
        {{"--years", "3", "--seed", "1", "--map", "europe"}, true, 3, 1, 1, ""},
        {{"--map", "centre", "--seed", "18446744073709551615", "--years", "1000", "--dump", "d.txt"},
         true, 1000, UINT64_MAX, 3, "d.txt"},
        {{"--years", "2", "--seed", "0", "--map", "random"}, true, 2, 0, 2, ""},
        {{"--years", "2", "--seed", "5", "--map", "random", "--save", "g.sav"}, true, 2, 5, 2, "", "", "g.sav"},
        {{"--load", "g.sav", "--years", "1"}, true, 1, 0, 0, "", "g.sav"},
        {{"--years", "4", "--load", "a.sav", "--save", "b.sav", "--dump", "d"}, true, 4, 0, 0, "d", "a.sav", "b.sav"},
        {{}, false, 0, 0, 0, ""},
        {{"--years", "3", "--seed", "1"}, false, 0, 0, 0, ""},                      // no map
        {{"--years", "3", "--map", "europe"}, false, 0, 0, 0, ""},                  // no seed
        {{"--seed", "1", "--map", "europe"}, false, 0, 0, 0, ""},                   // no years
        {{"--load", "g.sav"}, false, 0, 0, 0, ""},                                  // no years
        {{"--years", "1", "--load", "g.sav", "--map", "europe"}, false, 0, 0, 0, ""},  // the file brings its map
        {{"--years", "1", "--load", "g.sav", "--seed", "3"}, false, 0, 0, 0, ""},      // and its generator
        {{"--years", "1", "--load", ""}, false, 0, 0, 0, ""},
        {{"--years", "1", "--seed", "1", "--map", "europe", "--save", ""}, false, 0, 0, 0, ""},
        {{"--years", "1", "--seed", "1", "--map", "europe", "--save"}, false, 0, 0, 0, ""},
        {{"--years", "0", "--seed", "1", "--map", "europe"}, false, 0, 0, 0, ""},
        {{"--years", "1001", "--seed", "1", "--map", "europe"}, false, 0, 0, 0, ""},
        {{"--years", "-3", "--seed", "1", "--map", "europe"}, false, 0, 0, 0, ""},
        {{"--years", "3x", "--seed", "1", "--map", "europe"}, false, 0, 0, 0, ""},
        {{"--years", "3", "--seed", "18446744073709551616", "--map", "europe"}, false, 0, 0, 0, ""},
        {{"--years", "3", "--seed", "1", "--map", "mars"}, false, 0, 0, 0, ""},
        {{"--years", "3", "--seed", "1", "--map", "europe", "--dump"}, false, 0, 0, 0, ""},
        {{"--years", "3", "--seed", "1", "--map", "europe", "--fast", "1"}, false, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"kalvor-sim"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const auto a = ParseSimArgs(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ASSERT_EQ(a.has_value(), c.ok);
        if (!a) continue;
        EXPECT_EQ(a->years, c.years);
        EXPECT_EQ(a->seed, c.seed);
        EXPECT_EQ(a->mapType, c.map);
        EXPECT_EQ(a->dumpFile, c.dump);
        EXPECT_EQ(a->loadFile, c.load);
        EXPECT_EQ(a->saveFile, c.save);
    }
}

// The runner's lines from one seed are the same every time, and each names
// the date, the realm and the hash.
TEST(SimArgs, YearLinesRepeatFromOneSeed) {
    auto lines = [](uint64_t seed) {
        Sim sim(seed);
        StartWindowlessGame(sim, 3);
        std::vector<std::string> out;
        for (int y = 0; y < 2; ++y) {
            EXPECT_TRUE(RunMonths(sim, 12));
            out.push_back(YearLine(sim));
        }
        return out;
    };
    const auto a = lines(4);
    EXPECT_EQ(a, lines(4));
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1].rfind("12/701  gold ", 0), 0u) << a[1];
    EXPECT_NE(a[1].find("  regions "), std::string::npos);
    EXPECT_NE(a[1].find("  nations "), std::string::npos);
    EXPECT_NE(a[0].substr(a[0].find("hash")), a[1].substr(a[1].find("hash")));
}

}  // namespace sim_runner_test
}  // namespace kalvor

namespace kalvor {
namespace sim_runner_test {

// The runner's --save and --load: a game saved after two years and loaded
// plays on to the same year lines (but for the windows the rules showed
// before the save); a file that is missing or damaged is refused with the
// loader's message.
TEST(SimArgs, SavedGameLoadsAndPlaysOnAndABadFileIsRefused) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kalvor-runner-" + std::to_string(::getpid()) + ".sav")).string();
    Sim played(8);
    StartWindowlessGame(played, 2);
    ASSERT_TRUE(RunMonths(played, 24));
    ASSERT_TRUE(SaveGameFile(played, path));
    Sim loaded(0);
    const SaveResult r = LoadWindowlessGame(loaded, path);
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(MonthsPassed(loaded), 24);
    EXPECT_EQ(loaded.st().MapType, 2);
    ASSERT_TRUE(RunMonths(played, 12));
    ASSERT_TRUE(RunMonths(loaded, 12));
    const auto withoutHash = [](const std::string& line) { return line.substr(0, line.find("  hash")); };
    EXPECT_EQ(withoutHash(YearLine(loaded)), withoutHash(YearLine(played)));

    Sim missing(0);
    const SaveResult gone = LoadWindowlessGame(missing, path + ".none");
    EXPECT_FALSE(gone);
    EXPECT_NE(gone.message.find(path + ".none"), std::string::npos) << gone.message;
    {
        std::ofstream cut(path, std::ios::binary | std::ios::trunc);
        cut << "1\r\n2\r\n";
    }
    Sim damaged(0);
    const SaveResult bad = LoadWindowlessGame(damaged, path);
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.message.find("line 3 (item"), std::string::npos) << bad.message;
    std::filesystem::remove(path);
}

// A game saved at year 50, loaded into a fresh program and played to year
// 100 reports the same years as the game played straight, hashes included:
// the hash is that of what the save holds, not of the working values and
// windows it leaves out (the event windows, a talk's among them, it holds:
// tests/savegame/save_clock_test.cpp).
TEST(SimArgs, AGameSavedLoadedAndPlayedOnReportsTheSameYears) {
    // Under the sanitizers, which make a year of play many times slower,
    // the game is saved at year 10 (no talk open either) and plays on five
    // years past the save.
    const int half = kalvor::testing::kSanitized ? 10 : 50;
    const int on = kalvor::testing::kSanitized ? 5 : half;
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kalvor-halfway-" + std::to_string(::getpid()) + ".sav")).string();
    auto into = [](std::vector<std::string>& lines) { return [&lines](const std::string& l) { lines.push_back(l); }; };
    Sim straight(8);  // a game that lasts beyond year 100
    StartWindowlessGame(straight, 1);
    std::vector<std::string> before, after, again;
    RunYears(straight, half, into(before));
    ASSERT_EQ(before.size(), static_cast<std::size_t>(half));
    ASSERT_TRUE(SaveGameFile(straight, path));
    RunYears(straight, on, into(after));
    ASSERT_EQ(after.size(), static_cast<std::size_t>(on));

    Sim loaded(0);
    const SaveResult r = LoadWindowlessGame(loaded, path);
    ASSERT_TRUE(r) << r.message;
    RunYears(loaded, on, into(again));
    EXPECT_EQ(again, after);
    std::set<std::string> hashes;
    for (const std::string& l : after) hashes.insert(l.substr(l.find("hash")));
    EXPECT_GT(hashes.size(), after.size() / 2) << "the hash follows the game";
    std::filesystem::remove(path);
}

}  // namespace sim_runner_test
}  // namespace kalvor

namespace kalvor {
namespace sim_runner_test {

// The runner never plays on without end: the calendar ends after December
// 955 (the year is a byte), and a game that has ended is played no further;
// either way the last line names the end code and its text.
TEST(SimArgs, TheRunnerStopsAtTheEndOfTheGame) {
    Sim sim(6);
    StartWindowlessGame(sim, 1);
    GameState& s = sim.st();
    s.Year = 254;
    s.Month = 12;
    std::vector<std::string> lines;
    RunYears(sim, 300, [&lines](const std::string& l) { lines.push_back(l); });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("12/955  gold ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("game over in 12/955: end code ", 0), 0u) << lines[1];
    EXPECT_TRUE(GameOver(sim));
    EXPECT_EQ(s.Year, 255);
    EXPECT_EQ(s.Month, 12);
    EXPECT_EQ(s.EndCode, 110);
    EXPECT_NE(lines[1].find("end code 110: The end of the chronicle! The year 955 is over"), std::string::npos)
        << lines[1];

    // An ended game: one line and nothing played.
    s.EndCode = 4;
    s.WarningRegionName = "Aquitania";
    const uint64_t before = StateHash(s);
    lines.clear();
    RunYears(sim, 300, [&lines](const std::string& l) { lines.push_back(l); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(StateHash(s), before);
    EXPECT_EQ(lines[0].rfind("game over in 12/955: end code 4: Triumph! After long secret negotiations", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find("impressed the other souvereigns: Aquitania"), std::string::npos) << lines[0];
}

}  // namespace sim_runner_test
}  // namespace kalvor
