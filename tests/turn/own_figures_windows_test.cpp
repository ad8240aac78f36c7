// The player's own figures in the windows: a new game knows nothing until
// its first yearly step has graded what the clerks and informants learn;
// after that the money window, the capital window and the army window show
// the player's own realm, capital and army in figures and words.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "mapview/ui/army_window.h"
#include "realm/ui/administration_window.h"
#include "realm/ui/capital_window.h"
#include "savegame/ui/options_window.h"
#include "tests/support/test_game.h"
#include "turn/ui/money_window.h"
#include "state/local_player.h"
#include "world/ui/nation_story_window.h"

namespace kalvor {
namespace {

using testing::TestGame;

TEST(OwnFigures, TheFirstYearlyStepLetsTheWindowsShowThePlayersOwnFigures) {
    TestGame t(21);
    t.g().w.optionen->scrollBar("ScrollBar1").setPosition(3);
    t.g().w.nationtext->show();
    t.g().w.nationtext->Button1Click(ui::Event{});  // "Close": the world is made
    GameState& s = t.st();
    const int N = LocalNation(s);
    ASSERT_GT(s.NationProvinces[N], 0);
    int capital = 0;
    for (int r = 1; r <= kRegionCount && capital == 0; ++r)
        if (s.RegionOwner[r] == N) capital = r;
    ASSERT_NE(capital, 0);

    // The player's first army, raised in the capital.
    const int army = 256;
    s.ArmyPosX[army] = s.CapitalX[capital];
    s.ArmyPosY[army] = s.CapitalY[capital];
    s.ArmyOwner[army] = static_cast<uint8_t>(N);
    s.ArmyKind[army] = troop::kLightInfantry;
    s.ArmySize[army] = 4321;
    s.ArmyCondition[army] = 100;
    s.ArmyMotivation[army] = s.ArmyExperience[army] = 5000;
    s.ArmySupply[army] = 1000;
    s.ArmyHomeRegion[army] = static_cast<uint8_t>(capital);

    Tgeld& money = *t.g().w.geld;
    Tstadtansicht2& city = *t.g().w.stadtansicht2;
    Tarmeedisplay& armyWindow = *t.g().w.armeedisplay;
    auto look = [&] {
        money.hide();
        money.show();
        money.timer(ui::Event{});
        s.CityViewPage = 1;
        city.OpenCapital(capital);
        s.SelectedArmy = static_cast<uint16_t>(army);
        armyWindow.show();
        armyWindow.refresh();
    };

    // A new game has graded nothing yet.
    look();
    EXPECT_EQ(s.TaxInformationLevel + s.SecurityInformationLevel + s.ReligionInformationLevel + s.InformerLevel, 0);
    EXPECT_EQ(money.label("wohlstandl").caption(), "not available");
    EXPECT_EQ(city.label("stadtvolkl").caption(), "not available");
    EXPECT_EQ(city.label("christenl").caption(), "not available");
    for (auto name : Tarmeedisplay::kValueLabels) EXPECT_EQ(armyWindow.label(name).caption(), "Unknown") << name;

    // The player keeps 4000 informants (the administration window's bar
    // counts hundreds); the first working tick of the year timer is the
    // local realm's step.
    t.g().w.verwaltung->show();
    t.g().w.verwaltung->scrollBar("ScrollBar8").setPosition(40);
    ASSERT_EQ(s.Informants, 4000);
    while (s.TurnStep < 2) t.loop().advance(417);

    look();
    EXPECT_GE(s.TaxInformationLevel, 1);
    EXPECT_GE(s.ReligionInformationLevel, 1);
    EXPECT_GE(s.InformerLevel, 1);
    EXPECT_NE(money.label("wohlstandl").caption(), "not available");
    const int64_t gold = s.NationGold[N];
    const int64_t cut = s.TaxInformationLevel == 1 ? gold / 100 * 100 : s.TaxInformationLevel == 2 ? gold / 10 * 10 : gold;
    EXPECT_EQ(money.label("goldl2").caption(), std::to_string(cut));
    EXPECT_NE(city.label("stadtvolkl").caption(), "not available");
    EXPECT_NE(city.label("wohlstandl").caption(), "not available");
    EXPECT_NE(city.label("christenl").caption(), "not available");
    for (auto name : Tarmeedisplay::kValueLabels) EXPECT_NE(armyWindow.label(name).caption(), "Unknown") << name;
    EXPECT_EQ(armyWindow.label(Tarmeedisplay::kValueLabels[kInfoSoldiers]).caption(),
              s.InformerLevel == 1 ? "4000" : s.InformerLevel == 2 ? "4300" : "4320");
    testing::saveScreenshot(*t.platform, "own_figures.bmp");
}

}  // namespace
}  // namespace kalvor
