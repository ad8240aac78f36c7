// Two saved games of one realm for the end-to-end walk of a hostile
// agents' deed: in the first nothing is due; in the second a hostile
// nation's assassins strike the moment the game is loaded and kill the
// ruler's father. The deeds' window takes its event first of everything
// that draws, and the generator stands where the deeds' draws bring the
// murder.
//
// Run with KALVOR_AGENTS_SAVES naming a folder, the test writes the files
// "agents_before.sav" and "agents_armed.sav" there (otherwise into the
// tests' output folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/sim_runner.h"
#include "core/game_clock.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "events/hostile_agents.h"
#include "savegame/save_file.h"
#include "state/local_player.h"

namespace kalvor {
namespace {

constexpr int kFather = 1;

std::string saveDir() {
    if (const char* p = std::getenv("KALVOR_AGENTS_SAVES"); p && *p) return p;
    std::filesystem::create_directories(KALVOR_TEST_OUTPUT_DIR);
    return KALVOR_TEST_OUTPUT_DIR;
}

// Whether the deeds drawn from generator seed `seed` kill the father and
// only so (the window then names him).
bool murdersTheFather(const GameState& s, uint64_t seed) {
    auto scratch = std::make_unique<Sim>(1);
    scratch->st() = s;
    scratch->reseed(seed);
    const GameState& t = scratch->st();
    if (!TakeHostileAgentDeeds(*scratch)) return false;
    const bool killed = t.HostileDeedShown == hostile_deed::kKidnapping ||
                        (t.HostileDeedShown == hostile_deed::kAssassination && t.HostileDeedVariant <= 1);
    return killed && t.RelativeAlive[kFather] == 0 && t.HostileDeedValue.str() == s.RelativeName[kFather].str();
}

TEST(AgentDeedSave, TheArmedGameBringsTheMurderAtOnce) {
    const std::string dir = saveDir();
    const std::string before = dir + "/agents_before.sav", armed = dir + "/agents_armed.sav";
    uint64_t seed = 0;
    {
        Sim sim(44);
        StartWindowlessGame(sim, 1);
        GameState& s = sim.st();
        s.GameSpeed = 2;
        s.RelativeAlive[kFather] = 1;
        s.RelativeAge[kFather] = 52;
        s.RelativeStatus[kFather] = 105;
        // A realm that neglects its security.
        s.SecurityClerks = 0;
        s.AgententatTrigger = 5;
        ASSERT_TRUE(SaveGameFile(sim, before));

        for (uint64_t k = 1; k <= 20000 && seed == 0; ++k)
            if (murdersTheFather(s, k)) seed = k;
        ASSERT_NE(seed, 0u) << "no draws bring the murder";
        sim.reseed(seed);
        // The deeds' window takes its event 5 ms after the load, before
        // any other row ticks: each waits its whole interval (10 ms and more).
        s.AgententatTrigger = 0;
        s.AgententatAccumulator = 1;
        GameClock& clock = sim.clock();
        for (int i = 0; i < clock.size(); ++i) s.ClockRowWait[i + 1] = static_cast<uint32_t>(clock.row(i).interval);
        const int row = clock.find("agententat.Timer1");
        ASSERT_GE(row, 0);
        s.ClockRowWait[row + 1] = 5;
        clock.takeTiming();
        ASSERT_TRUE(SaveGameFile(sim, armed));
    }
    // Loaded, the first game stays as it was; the second has its murder.
    for (const bool isArmed : {false, true}) {
        Sim sim(45);
        ASSERT_TRUE(LoadWindowlessGame(sim, isArmed ? armed : before));
        const GameState& s = sim.st();
        const std::string father(s.RelativeName[kFather].str());
        ASSERT_EQ(s.RelativeAlive[kFather], 1);
        sim.advance(5);
        EXPECT_EQ(s.RelativeAlive[kFather], isArmed ? 0 : 1);
        EXPECT_EQ(sim.shown(WindowId::agententat), isArmed);
        if (isArmed) {
            EXPECT_EQ(s.HostileDeedValue.str(), father);
        }
    }
}

}  // namespace
}  // namespace kalvor
