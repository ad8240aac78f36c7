// A game without windows: the same seed gives the same game to the bit,
// and it is the same game the windows run.
#include "app/sim_runner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/sim.h"
#include "app/state_schema.h"
#include "savegame/ui/optionen.h"
#include "tests/support/test_game.h"
#include "world/ui/nationtext.h"
#include "world/new_game_defaults.h"

namespace kalvor {
namespace {

std::vector<uint64_t> monthlyHashes(uint64_t seed, int years) {
    Sim sim(seed);
    StartWindowlessGame(sim, 1);
    std::vector<uint64_t> hashes{StateHash(sim.st())};
    for (int m = 0; m < 12 * years; ++m) {
        EXPECT_TRUE(RunMonths(sim, 1));
        hashes.push_back(StateHash(sim.st()));
    }
    EXPECT_EQ(MonthsPassed(sim), 12 * years);
    return hashes;
}

TEST(WindowlessGame, TenYearsTwiceFromOneSeedAreTheSameMonthByMonth) {
    const auto a = monthlyHashes(11, 10);
    const auto b = monthlyHashes(11, 10);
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

}  // namespace
}  // namespace kalvor

namespace kalvor {
namespace {

// The fields in which two states differ, by name.
std::vector<std::string> differingFields(const GameState& a, const GameState& b) {
    std::vector<std::string> out;
    for (const schema::FieldDesc& f : schema::StateFields()) {
        const auto* pa = reinterpret_cast<const unsigned char*>(&a) + f.offset;
        const auto* pb = reinterpret_cast<const unsigned char*>(&b) + f.offset;
        if (std::memcmp(pa, pb, f.size) != 0) out.push_back(f.fullName());
    }
    return out;
}

TEST(WindowlessGame, RunsTheGameTheWindowsRun) {
    testing::TestGame t(21);
    t.g().w.optionen->scrollBar("ScrollBar1").setPosition(3);
    t.g().w.nationtext->show();
    t.g().w.nationtext->Button1Click(ui::Event{});  // "Close": the world is made

    Sim sim(21);
    StartWindowlessGame(sim, 1);
    EXPECT_EQ(t.st().GameSpeed, sim.st().GameSpeed);
    // What only the windows keep: which windows are up, the main map's
    // drawing cache and count, and the map's redraw request, which the
    // drawing clears.
    auto windowsOnly = [](const std::string& name) {
        return name == "WindowVisible" || name == "ViewTerrainCache" || name == "MapDrawCount" ||
               name == "ScrollDirection";
    };
    std::vector<std::string> diff = differingFields(t.st(), sim.st());
    std::erase_if(diff, windowsOnly);
    EXPECT_TRUE(diff.empty()) << "after the start: " << ::testing::PrintToString(diff);

    // Two game years on the same clock.
    const uint64_t twoYears = 24 * 1667 + 100;
    t.loop().advance(twoYears);
    sim.advance(twoYears);
    EXPECT_EQ(MonthsPassed(sim), 24);
    diff = differingFields(t.st(), sim.st());
    std::erase_if(diff, windowsOnly);
    EXPECT_TRUE(diff.empty()) << "after two years: " << ::testing::PrintToString(diff);
}

}  // namespace
}  // namespace kalvor
