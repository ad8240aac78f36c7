// A saved game, paused, in which the realm gives its advisers much to say:
// a relative serves as administrator, and the treasury, the clerks, the
// people, the credits and the agents each hold a topic or several. Loaded,
// the first ticks of the world turn's advice bring counsel.
//
// The end-to-end walk of the advice loads this file as a player would:
// run with KALVOR_ADVICE_SAVE naming a path, the test writes the file
// there (otherwise into the tests' output folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/sim_runner.h"
#include "core/sim.h"
#include "savegame/save_file.h"
#include "state/local_player.h"
#include "turn/clock/world_turn.h"
#include "turn/world/advice_topics.h"

namespace kalvor {
namespace advice_save_test {

void giveMuchToSay(GameState& s) {
    const int N = LocalNation(s);
    const int64_t subjects = s.NationSubjects[N];
    s.GameSpeed = 0;  // nothing but the advice moves
    s.RelativeAlive[3] = 1;
    s.RelativeStatus[3] = 106;  // a brother serving as administrator
    s.RelativeAdministratorsIdle = 0;
    s.NationGold[N] = 10000;
    s.NationProsperity[N] = 6500;         // poor, with gold to invest (13)
    s.ClerkMotivation = 4000;             // clerks listless (20)
    s.ClerkPayRate = 3;                   // and corrupt (17)
    s.Corruption = 25000;
    s.TaxEarningsGold = 0;
    s.ClerkCost = 6000;                   // clerks too dear (61)
    s.ArmySalary = 5000;                  // the army too (60, 57)
    s.RealmMood = 5500;                   // bread and games (12), no liberty (41)
    s.Orations = s.Travels = s.Feasts = s.Alms = 0;  // none offered (31)
    s.OrationFatigue = s.TravelFatigue = s.FeastFatigue = s.AlmsFatigue = 0;
    s.LibertyOfOpinion = 1;
    s.RepressiveJustice = 1;              // resented (35)
    s.Criminality = 3000;
    s.SlaveTradeBan = 0;                  // a Christian realm (33, 42)
    s.RealmChristians = static_cast<int32_t>(subjects * 8 / 10);
    s.RealmMoslems = static_cast<int32_t>(subjects / 10);
    s.RealmPagans = static_cast<int32_t>(subjects / 10);
    s.DonationChristians = s.DonationMoslems = s.DonationPagans = 0;
    s.SoldierPayRate = 3;                 // soldiers underpaid (45)
    s.NationArmyMotivation[N] = 6000;
    s.TaxRate = 20;
    s.CreditRisk = 160;                   // not creditworthy (6), creditors angry (7)
    s.SiloFill = 100;                     // silos full (18)
    s.Diplomats = 20000;                  // too many diplomats (27)
    s.DiplomatOrderCount = 0;
    s.Agents = 200;                       // agents without orders (29)
    s.AgentMissionCount = 0;
    s.RegionalRates = 1;                  // a rate too high in every region (10)
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != N) continue;
        s.RegionTaxRate[r] = 60;
        s.RegionMood[r] = 6000;
    }
}

std::string savePath() {
    if (const char* p = std::getenv("KALVOR_ADVICE_SAVE"); p && *p) return p;
    std::filesystem::create_directories(KALVOR_TEST_OUTPUT_DIR);
    return std::string(KALVOR_TEST_OUTPUT_DIR) + "/advice.sav";
}

TEST(AdviceSave, ALoadedGameBringsCounselAtOnce) {
    const std::string path = savePath();
    {
        Sim sim(31);
        StartWindowlessGame(sim, 1);
        ASSERT_TRUE(RunMonths(sim, 14));
        giveMuchToSay(sim.st());
        ASSERT_TRUE(SaveGameFile(sim, path));
    }
    Sim sim(32);
    ASSERT_TRUE(LoadWindowlessGame(sim, path));
    GameState& s = sim.st();
    ASSERT_GE(s.Year, 1) << "counsel comes from the first year on";
    EXPECT_EQ(s.GameSpeed, 0);
    EXPECT_EQ(s.RelativeStatus[3], 106);
    // So many topics hold that a tick rarely passes without counsel.
    int topics = 0;
    for (int tick = 0; tick < 20; ++tick) {
        AdvicePrelude(sim);
        if (s.AdviceTopic != 0) ++topics;
        EXPECT_EQ(s.AdviceFromRelative, 1);
    }
    EXPECT_GE(topics, 15) << "counsel in too few of 20 ticks";
}

}  // namespace advice_save_test
}  // namespace kalvor
