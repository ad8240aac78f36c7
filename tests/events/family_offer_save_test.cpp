// A saved game in which a marriage offer is due: the ruler has a grown-up
// son and daughter, both unmarried, and every computer nation, a close
// ally that holds the player in high regard, carries his diplomats'
// marriage order. Loaded, the game brings the offer within its first year, and the
// wedding brings the spouse into the family.
//
// The end-to-end walk of the marriage offer loads this file as a player
// would: run with KALVOR_FAMILY_SAVE naming a path, the test writes the
// file there (otherwise into the tests' output folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/sim_runner.h"
#include "core/command_list.h"
#include "core/sim.h"
#include "savegame/save_file.h"
#include "state/local_player.h"

namespace kalvor {
namespace {

constexpr int kSon = 20, kDaughter = 87;

void makeOfferDue(GameState& s) {
    const int N = LocalNation(s);
    for (int slot = 19; slot <= 91; ++slot) s.RelativeAlive[slot] = s.RelativeStatus[slot] = s.RelativeAge[slot] = 0;
    s.RelativeAlive[kSon] = 1;
    s.RelativeAge[kSon] = 20;
    s.RelativeStatus[kSon] = 4;  // a diplomat
    s.RelativeAlive[kDaughter] = 1;
    s.RelativeAge[kDaughter] = 18;
    s.RelativeStatus[kDaughter] = 10;
    s.RelativeAlive[75] = 1;
    s.RelativeAge[75] = 36;
    s.RelativeStatus[75] = 110;
    for (int n = 1; n <= kComputerNationCount; ++n) {
        s.OrderMarriage[n][1] = 1;
        s.DiplomacyMatrix[n][N] = s.DiplomacyMatrix[N][n] = 0;
        s.NationRelation[n][1] = 30000;
        s.MarriageWilling[n][1] = 1;
    }
    s.EheangebotTrigger = 0;
}

std::string savePath() {
    if (const char* p = std::getenv("KALVOR_FAMILY_SAVE"); p && *p) return p;
    std::filesystem::create_directories(KALVOR_TEST_OUTPUT_DIR);
    return std::string(KALVOR_TEST_OUTPUT_DIR) + "/family_offer.sav";
}

TEST(FamilyOfferSave, ALoadedGameBringsTheOfferAndTheWedding) {
    const std::string path = savePath();
    {
        Sim sim(21);
        StartWindowlessGame(sim, 1);
        makeOfferDue(sim.st());
        ASSERT_TRUE(SaveGameFile(sim, path));
    }
    Sim sim(22);
    ASSERT_TRUE(LoadWindowlessGame(sim, path));
    GameState& s = sim.st();
    EXPECT_EQ(s.RelativeStatus[kSon], 4);
    int months = 0;
    while (s.MarriageOfferNation == 0 && months < 12) {
        ASSERT_TRUE(RunMonths(sim, 1));
        ++months;
    }
    ASSERT_NE(s.MarriageOfferNation, 0) << "no offer in the first year";
    const int nation = s.MarriageOfferNation;
    const int chosen = s.MarriageCandidate[1];
    EXPECT_TRUE(chosen == kSon || chosen == kDaughter);
    const int spouse = chosen == kSon ? 25 : 82;
    ASSERT_TRUE(sim.issue(1, cmd::ConfirmWedding{.First = 1, .Second = 0, .Ruler = 0}));
    EXPECT_EQ(s.RelativeAlive[spouse], 1);
    EXPECT_GE(s.RelativeStatus[chosen], 100);
    EXPECT_GT(s.MarriageTies[nation][1], 0);
}

}  // namespace
}  // namespace kalvor
