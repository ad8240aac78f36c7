// A joined player's own realm in the windows from the first year: the
// people window's subjects, the money window's prosperity and the army
// window's soldiers are worked out on the joined machine from its own
// clerks, informants, subjects and armies, as the host's are from the
// host's; nothing of the network stands in for them.
#include <gtest/gtest.h>

#include <string>

#include "core/command_list.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "mapview/army_info.h"
#include "realm/ui/people_window.h"
#include "state/local_player.h"
#include "tests/support/network_games.h"
#include "turn/ui/money_window.h"

namespace joined_own_figures_test {
using namespace kalvor;
using kalvor::testing::CapitalOf;
using kalvor::testing::Lan;

using kalvor::testing::TestGame;

// The player's army of `size` men; 0 when it has none.
int armyOf(const GameState& s, int size) {
    for (int a = firstPlayerArmySlot(s.LocalPlayer); a <= lastPlayerArmySlot(s.LocalPlayer); ++a)
        if (s.ArmySize[a] == size && s.ArmyOwner[a] == LocalNation(s)) return a;
    return 0;
}

// What the army window shows as the amount of soldiers of army a.
std::string soldiersShown(const GameState& s, int a) {
    ArmyInfoTexts texts;
    const int level = ArmyInfoLevel(s, a);
    if (level == 0) ClearArmyInfo(texts);
    else FormatArmyInfo(s, a, level, texts);
    return texts[kInfoSoldiers];
}

// The joined player staffs its administration well before the first year
// is worked out (informants enough for the highest level of every
// figure) and raises 501 men. In the first and the second year its
// machine shows its own subjects as a number, its prosperity as a word
// and its army's soldiers to ten men, while the host's player, whose
// administration is the start's, knows less: what each machine shows comes
// from its own realm. (At the start's administration every player reads
// "Not Available" in the first years, the host's as much as a joined one's:
// the clerks' values lie just below the first level.)
TEST(JoinedOwnFigures, TheWindowsShowTheJoinedPlayersOwnRealmFromTheFirstYear) {
    Lan lan;
    TestGame& host = lan.session(1);
    ASSERT_TRUE(lan.start(host));
    TestGame& joined = *lan.games[1];
    GameState& j = joined.st();
    const GameState& h = host.st();
    ASSERT_EQ(j.TurnStep, 0) << "the joined machine's first year is still to be worked out";
    host.st().GameSpeed = 3;
    const int own = LocalNation(j);
    ASSERT_EQ(own, playerNation(2));
    j.Informants = j.NationSubjects[own] / 10;

    const int capital = CapitalOf(j, own);
    ASSERT_NE(capital, 0);
    j.NationGold[own] = std::max(j.NationGold[own], 200000);
    j.RegionVolunteers[capital] = std::max(j.RegionVolunteers[capital], 5000);
    ASSERT_TRUE(joined.g().core().issue(cmd::RecruitInCapital{.Region = static_cast<uint8_t>(capital), .Kind = 1,
                                                              .Count = 501, .Forced = 0}));
    const int a = armyOf(j, 501);
    ASSERT_NE(a, 0);

    bool armyShown = false;
    for (int year = 1; year <= 2; ++year) {
        SCOPED_TRACE("year " + std::to_string(700 + year));
        ASSERT_TRUE(lan.runUntil([&] { return j.Year * 12 + j.Month >= year * 12 + 1; }, 600000));
        lan.settle();
        EXPECT_EQ(j.TaxInformationLevel, 3);
        EXPECT_EQ(j.InformerLevel, 3);
        const int64_t subjects = j.NationSubjects[own];
        ASSERT_GT(subjects, 100000);
        EXPECT_EQ(SubjectsText(j.TaxInformationLevel, subjects),
                  std::to_string(subjects > 100000 ? subjects / 100000 * 100000 : subjects / 10000 * 10000));
        EXPECT_NE(ProsperityWord(j.TaxInformationLevel, j.NationProsperity[own]), "not available");
        // While the army stands (a hostile neighbour may beat it), its men
        // are known to ten, and the host has it as the player's.
        if (j.ArmySize[a] != 0) {
            armyShown = true;
            EXPECT_NE(j.ArmyPosX[a], 0);
            EXPECT_EQ(soldiersShown(j, a), std::to_string(j.ArmySize[a] / 10 * 10));
            EXPECT_EQ(h.ArmyOwner[a], own) << "the host has the army as the joined player raised it";
            // Unless the host, a month ahead, has beaten it already and its
            // removal is on its way.
            if (!OutboxHolds(h, msgid::ArmyRemoved)) {
                EXPECT_NE(h.ArmySize[a], 0);
            }
        }
        // The host's player, with the start's administration, knows less of
        // its own realm than the joined player of its own.
        EXPECT_LT(h.TaxInformationLevel, j.TaxInformationLevel);
    }
    EXPECT_TRUE(armyShown) << "the army stood in the first year";
}

}  // namespace joined_own_figures_test
