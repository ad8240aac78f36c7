// A game saved and loaded goes on exactly as the game that was never
// saved: the game clock's rows, the speed accumulators and everything else
// a game needs to go on come back from the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/sim.h"
#include "app/sim_runner.h"
#include "app/state_schema.h"
#include "savegame/save_file.h"
#include "turn/clock_rows.h"

namespace kalvor {
namespace {

std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("kalvor-" + std::string(name) + "-" + std::to_string(::getpid()) + ".sav"))
        .string();
}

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

// Where the clock stands, read from the state and from the clock itself.
struct ClockPlace {
    std::vector<uint64_t> waits;
    std::vector<bool> enabled;
    bool operator==(const ClockPlace&) const = default;
};
ClockPlace clockPlace(Sim& sim) {
    ClockPlace p;
    GameClock& c = sim.clock();
    for (int i = 0; i < c.size(); ++i) {
        p.enabled.push_back(c.enabled(i));
        p.waits.push_back(sim.st().ClockRowWait[i + 1]);
    }
    return p;
}

TEST(SaveAndPlayOn, TheClockRowsAndSpeedGatesGoOnWhereTheSavedGameStood) {
    const std::string path = tempPath("clock");
    Sim played(19);
    StartWindowlessGame(played, 1);
    ASSERT_TRUE(RunMonths(played, 10 * 12));
    // A row switched off and a speed gate half way: both come back.
    played.clock().setEnabled(kGeneralTurnRow, false);
    played.st().TurnAccumulator = 2;
    played.st().ArmyMoveThrottle = 17;
    ASSERT_LE(played.clock().size(), kClockRowCapacity);
    const SaveResult saved = SaveGameFile(played, path);
    ASSERT_TRUE(saved) << saved.message;

    Sim loaded(20);
    StartWindowlessGame(loaded, 1);
    loaded.advance(777);  // the loading game's clock stands elsewhere
    const SaveResult r = LoadGameFile(loaded, path);
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(clockPlace(loaded), clockPlace(played));
    EXPECT_FALSE(loaded.clock().enabled(kGeneralTurnRow));
    const SpeedAccumulators& a = played.st();
    const SpeedAccumulators& b = loaded.st();
    EXPECT_EQ(std::memcmp(&a, &b, sizeof(SpeedAccumulators)), 0);
    EXPECT_EQ(loaded.st().ArmyMoveThrottle, 17);
    // Both clocks next tick after the same wait.
    EXPECT_EQ(loaded.clock().nextDue() - loaded.clock().now(), played.clock().nextDue() - played.clock().now());
    std::filesystem::remove(path);
}

// A file whose clock rows wait longer than their interval (made by hand)
// is taken, each row waiting at most one interval.
TEST(SaveAndPlayOn, AWaitLongerThanTheIntervalIsCutToOneInterval) {
    Sim sim(3);
    StartWindowlessGame(sim, 1);
    auto staging = std::make_unique<GameState>(sim.st());
    staging->ClockRowWait[kMonthRow + 1] = 86'400'000;
    const std::string text = SaveGameText(*staging);
    const std::string path = tempPath("longwait");
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    ASSERT_TRUE(LoadGameFile(sim, path));
    EXPECT_EQ(sim.st().ClockRowWait[kMonthRow + 1], static_cast<uint32_t>(sim.clock().row(kMonthRow).interval));
    std::filesystem::remove(path);
}

// The whole game after a save and a load is the game never saved: every
// field of the state after one more year, on each kind of map.
TEST(SaveAndPlayOn, TenYearsSavedLoadedAndOneMoreAreElevenYearsStraight) {
    struct Case {
        uint64_t seed;
        uint8_t map;
    };
    for (const Case c : {Case{19, 1}, Case{7, 2}, Case{31, 3}}) {
        SCOPED_TRACE(::testing::Message() << "seed " << c.seed << ", map " << int(c.map));
        const std::string path = tempPath("eleven");
        {
            Sim played(c.seed);
            StartWindowlessGame(played, c.map);
            ASSERT_TRUE(RunMonths(played, 10 * 12));
            const SaveResult r = SaveGameFile(played, path);
            ASSERT_TRUE(r) << r.message;
        }
        Sim loaded(c.seed + 1);  // another world first: what counts comes from the file
        const SaveResult r = LoadWindowlessGame(loaded, path);
        ASSERT_TRUE(r) << r.message;
        ASSERT_TRUE(RunMonths(loaded, 12));

        Sim straight(c.seed);
        StartWindowlessGame(straight, c.map);
        ASSERT_TRUE(RunMonths(straight, 11 * 12));

        EXPECT_EQ(MonthsPassed(loaded), 11 * 12);
        // Which windows are up is the windows' own and not in the file:
        // the rules showed the mini map and the aims' notice in the game
        // that was played before the save, not in the one it was loaded
        // into. Every other field is the same, and with the windows put
        // alike so is the hash.
        std::vector<std::string> diff = differingFields(loaded.st(), straight.st());
        std::erase(diff, std::string("WindowVisible"));
        EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);
        auto copy = std::make_unique<GameState>(loaded.st());
        copy->WindowVisible = straight.st().WindowVisible;
        EXPECT_EQ(StateHash(*copy), StateHash(straight.st()));
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace kalvor
