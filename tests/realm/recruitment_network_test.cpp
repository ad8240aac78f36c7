// A joined player's forced recruits in a network game in one process: the
// army its machine places, cut in experience, is the army the host holds
// (the host fights its battles), from a capital and from a fortress alike.
#include <gtest/gtest.h>

#include <utility>

#include "core/command_list.h"
#include "core/outbox.h"
#include "state/game_state.h"
#include "state/local_player.h"
#include "tests/support/network_games.h"

namespace recruitment_network_test {
using namespace kalvor;
using kalvor::testing::CapitalOf;
using kalvor::testing::Lan;
using kalvor::testing::TestGame;

TEST(RecruitmentOverTheNetwork, AForcedRecruitStandsOnTheHostWithItsCutExperience) {
    Lan lan;
    TestGame& host = lan.session(1);
    ASSERT_TRUE(lan.start(host));
    TestGame& joined = *lan.games[1];
    GameState& h = host.st();
    GameState& j = joined.st();
    ASSERT_TRUE(lan.runUntil([&] { return h.Year * 12 + h.Month >= 2; }, 20000)) << "a month's chain went out";

    const int n = LocalNation(j);
    const int capital = CapitalOf(j, n);
    ASSERT_NE(capital, 0);
    // A castle on a tile of the capital's region that the player holds.
    auto fortressTile = [&] {
        for (int x = 1; x <= kMapColumns; ++x)
            for (int y = 1; y <= kMapRows; ++y)
                if (j.RegionLayer(x, y) == capital && j.OwnerLayer(x, y) == n && j.FortificationLayer(x, y) == 0 &&
                    !(x == j.CapitalX[capital] && y == j.CapitalY[capital]))
                    return std::pair{x, y};
        return std::pair{0, 0};
    };
    const auto [fx, fy] = fortressTile();
    ASSERT_NE(fx, 0);
    for (GameState* s : {&h, &j}) {
        s->RegionVolunteers[capital] = 5000;
        s->NationArmyExperience[n] = 3000;
        s->FortificationLayer(fx, fy) = fortification::kCastle;
    }
    j.NationGold[n] = 100000;

    // Forced, each army loses the kind's constant in per mille of its
    // experience when it is placed: elite infantry 100 (3,000 x 900 / 1,000
    // = 2,700), heavy cavalry 70 (3,000 x 930 / 1,000 = 2,790).
    ASSERT_TRUE(joined.g().core().issue(
        cmd::RecruitInCapital{.Region = static_cast<uint8_t>(capital), .Kind = 3, .Count = 1000, .Forced = 1}));
    ASSERT_TRUE(joined.g().core().issue(cmd::RecruitInFortress{.X = static_cast<int16_t>(fx),
                                                               .Y = static_cast<uint8_t>(fy),
                                                               .Kind = 5,
                                                               .Count = 500,
                                                               .Forced = 1}));
    struct Case {
        const char* what;
        int army, x, y, experience;
    };
    const int first = firstPlayerArmySlot(j.LocalPlayer);
    const Case cases[] = {
        {"from the capital", first, j.CapitalX[capital], j.CapitalY[capital], 2700},
        {"from the fortress", first + 1, fx, fy, 2790},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(lan.runUntil([&] { return j.ArmyPosX[c.army] != 0; }, 60000)) << "the training ended";
        EXPECT_EQ(j.ArmyPosX[c.army], c.x);
        EXPECT_EQ(j.ArmyPosY[c.army], c.y);
        const int own = j.ArmyExperience[c.army];
        EXPECT_EQ(own, c.experience);
        ASSERT_TRUE(lan.runUntil([&] { return h.ArmyPosX[c.army] != 0; }, 5000)) << "the host took the army";
        EXPECT_EQ(h.ArmyExperience[c.army], own) << "the host holds the army as its owner's machine";
        EXPECT_EQ(h.ArmySize[c.army], j.ArmySize[c.army]);
    }
    EXPECT_EQ(h.RefusedMessages[j.LocalPlayer], 0u);
}

}  // namespace recruitment_network_test
