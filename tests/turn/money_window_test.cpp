// The money window: its rates as the player sets them, the expected
// earnings it shows at each information level, the regional rates and the
// words for prosperity and crime.
#include <gtest/gtest.h>

#include "core/ui/game.h"
#include "tests/support/test_game.h"
#include "turn/realm/economy.h"
#include "turn/realm/goods.h"
#include "turn/ui/money_window.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

struct Money {
    TestGame t;
    GameState& s = t.st();
    Tgeld& w = *t.g().w.geld;
    static constexpr int N = 47;

    // The local nation owns regions first..last of a million people each.
    explicit Money(int first = 1, int last = 5) {
        for (int r = first; r <= last; ++r) {
            s.RegionOwner[r] = N;
            s.RegionInhabitants[r] = 1000000;
            s.RegionProsperity[r] = 10000;
            s.RegionHillBonus[r] = 100;
            s.RegionGoodCereals[r] = 1;
        }
        s.NationProvinces[N] = static_cast<uint8_t>(last - first + 1);
        s.Criminality = s.Corruption = 10000;
        s.MaxTaxRate = 90;
        s.TaxInformationLevel = 3;
        s.SecurityInformationLevel = 3;
        // The totals as the yearly step leaves them; the window shows them
        // and re-sums only when a rate changes.
        SumNationalTaxes(t.sim(), N);
    }
    void open() {
        w.hide();
        w.show();
    }
    std::string text(std::string_view name) { return w.label(name).caption(); }
    ui::ScrollBar& bar(std::string_view name) { return w.scrollBar(name); }
    ui::ComboBox& list() { return w.get<ui::ComboBox>("ComboBox1"); }
};

TEST(MoneyWindow, TheTaxBarSetsTheRateAndShowsTheExpectedEarnings) {
    Money m;
    EXPECT_EQ(m.s.TaxRate, kStartTaxRate) << "the window's creation sets the start rate";
    EXPECT_EQ(m.w.top(), 0);
    m.open();
    EXPECT_EQ(m.text("steuerratel"), "20");
    // Five regions of the worked example without goods share: 50 x 10 x 20
    // x 100 div 25,641 = 39, x 73 = 2,847 each.
    EXPECT_EQ(m.text("goldl"), std::to_string(5 * 2847));
    m.bar("ScrollBar1").setPosition(40);
    EXPECT_EQ(m.s.TaxRate, 40);
    EXPECT_EQ(m.text("steuerratel"), "40");
    EXPECT_EQ(m.text("goldl"), std::to_string(5 * (2000000 / 25641) * 73));
    m.bar("ScrollBar2").setPosition(20);
    EXPECT_EQ(m.s.GoodsShare, 20);
    EXPECT_EQ(m.text("getreidel"), std::to_string(5 * (25 * 10 * 40 * 20 / 25641) * 73));
    kalvor::testing::saveScreenshot(*m.t.platform, "money_window.bmp");

    // Less known, less precise.
    m.s.TaxInformationLevel = 0;
    m.bar("ScrollBar1").setPosition(20);
    EXPECT_EQ(m.text("goldl"), std::to_string(5 * 2263 / 1000 * 1000));
    EXPECT_EQ(m.text("wohlstandl"), "extremely low") << "the word waits for the timer or the next opening";
    m.w.timer(ui::Event{});
    EXPECT_EQ(m.text("wohlstandl"), "not available");
}

TEST(MoneyWindow, ReservesAndWordsByLevel) {
    Money m;
    m.s.NationGold[Money::N] = 123456;
    m.s.StockWine = 789;
    m.s.NationProsperity[Money::N] = 7000;
    m.s.Criminality = 65535;
    m.s.Corruption = 3000;
    m.open();
    EXPECT_EQ(m.text("goldl2"), "123456");
    EXPECT_EQ(m.text("weinl2"), "789");
    EXPECT_EQ(m.text("wohlstandl"), "very low");
    EXPECT_EQ(m.text("verbrechenl"), "exuberant") << "the top of the field has a word too";
    EXPECT_EQ(m.text("korruptionl"), "not existing");
    m.s.TaxInformationLevel = 1;
    m.s.SecurityInformationLevel = 0;
    m.open();
    EXPECT_EQ(m.text("goldl2"), "123400");
    EXPECT_EQ(m.text("verbrechenl"), "not available");

    EXPECT_EQ(ProsperityWord(1, 7000), "moderate");
    EXPECT_EQ(ProsperityWord(2, 7000), "tolerable");
    EXPECT_EQ(ProsperityWord(3, 23001), "extreme");
    EXPECT_EQ(CrimeWord(2, 20001), "very high");
    EXPECT_EQ(CrimeWord(3, 12000), "considerabe");
    EXPECT_EQ(CrimeWord(1, 13001), "high");
}

TEST(MoneyWindow, ConcessionsLowerTheCeilingAndBringTheRateDown) {
    Money m;
    m.s.TaxRateBefore = 30;
    m.s.TaxDivisor = 2;
    m.open();
    EXPECT_EQ(m.bar("ScrollBar1").max(), 15);
    EXPECT_EQ(m.s.TaxRate, 15);
    m.s.TaxExemption = 1;
    m.open();
    EXPECT_EQ(m.bar("ScrollBar1").max(), 0);
    EXPECT_EQ(m.bar("ScrollBar3").max(), 0);
    EXPECT_EQ(m.s.TaxRate, 0);
}

// Every own region has its entry, a hundred too; the regional bars act on
// nothing until the player picks one.
TEST(MoneyWindow, RegionalRatesForEveryOwnRegion) {
    Money m(1, 100);
    m.open();
    ASSERT_EQ(m.list().items().size(), 100u);
    EXPECT_EQ(m.list().itemIndex(), -1);
    EXPECT_FALSE(m.bar("ScrollBar3").enabled());
    EXPECT_FALSE(m.bar("ScrollBar4").enabled());
    m.bar("ScrollBar3").setPosition(55);  // from code: still no region
    for (int r = 1; r <= 100; ++r) ASSERT_EQ(m.s.RegionTaxRate[r], 0) << r;

    m.w.checkBox("CheckBox1").setChecked(true);
    EXPECT_EQ(m.s.RegionalRates, 1);
    EXPECT_TRUE(m.bar("ScrollBar3").visible());
    EXPECT_EQ(m.text("goldl"), "0") << "every region at its own rate of 0";

    m.s.RegionTaxRate[97] = 7;
    m.s.RegionGoodsShare[97] = 9;
    m.list().chooseByUser(96);
    EXPECT_EQ(m.w.chosenRegion(), 97);
    EXPECT_TRUE(m.bar("ScrollBar3").enabled());
    EXPECT_EQ(m.bar("ScrollBar3").position(), 7);
    EXPECT_EQ(m.bar("ScrollBar4").position(), 9);
    m.bar("ScrollBar3").setPosition(20);
    EXPECT_EQ(m.s.RegionTaxRate[97], 20);
    EXPECT_EQ(m.text("Label53"), "20");
    const std::string oneRegion = m.text("goldl");
    EXPECT_NE(oneRegion, "0");

    // The national bar changes the rate but not the regional sums shown.
    m.bar("ScrollBar1").setPosition(60);
    EXPECT_EQ(m.s.TaxRate, 60);
    EXPECT_EQ(m.text("goldl"), oneRegion);

    m.w.checkBox("CheckBox1").setChecked(false);
    EXPECT_EQ(m.s.RegionalRates, 0);
    EXPECT_FALSE(m.bar("ScrollBar3").visible());
    EXPECT_NE(m.text("goldl"), oneRegion);
}

// Opening the window shows the rates the realm holds, whatever its controls
// showed before (another game's, before a load), and decides nothing: no
// rate changes and the expected earnings are not summed anew. Only a rate
// above the ceiling comes down to it.
TEST(MoneyWindow, OpeningShowsTheRatesAsTheyStandWhateverTheControlsShowedBefore) {
    Money m;
    m.open();
    m.bar("ScrollBar1").setPosition(40);
    m.bar("ScrollBar2").setPosition(30);
    // The game changes under the window as a load would change it.
    m.s.TaxRate = 16;
    m.s.MaxTaxRate = 17;
    m.s.GoodsShare = 5;
    m.s.RegionalRates = 1;
    m.s.TaxEarningsGold = 4321;  // summed by the game at its own rates
    m.open();
    EXPECT_EQ(m.s.TaxRate, 16) << "the bar stood above the new ceiling; the rate lies below it";
    EXPECT_EQ(m.s.GoodsShare, 5);
    EXPECT_EQ(m.s.RegionalRates, 1);
    EXPECT_EQ(m.s.TaxEarningsGold, 4321) << "nothing summed anew";
    EXPECT_EQ(m.bar("ScrollBar1").position(), 16);
    EXPECT_EQ(m.bar("ScrollBar1").max(), 17);
    EXPECT_EQ(m.bar("ScrollBar2").position(), 5);
    EXPECT_TRUE(m.w.checkBox("CheckBox1").checked());
    EXPECT_TRUE(m.bar("ScrollBar3").visible()) << "the regional controls follow the flag";
    EXPECT_EQ(m.text("steuerratel"), "16");
    EXPECT_EQ(m.text("goldl"), "4321");

    // Choosing a region shows its rates and decides nothing either.
    m.s.RegionTaxRate[2] = 9;
    m.s.RegionGoodsShare[2] = 50;
    m.list().chooseByUser(1);
    EXPECT_EQ(m.bar("ScrollBar3").position(), 9);
    EXPECT_EQ(m.bar("ScrollBar4").position(), 50);
    EXPECT_EQ(m.s.TaxEarningsGold, 4321);
    // A region's rate above the ceiling comes down to it when chosen.
    m.s.RegionTaxRate[3] = 30;
    m.list().chooseByUser(2);
    EXPECT_EQ(m.s.RegionTaxRate[3], 17);
    EXPECT_EQ(m.text("Label53"), "17");

    // A rate above the ceiling, at 16 and 17 against a ceiling of 16.
    m.s.RegionalRates = 0;
    m.s.MaxTaxRate = 16;
    m.s.TaxRate = 16;
    m.open();
    EXPECT_EQ(m.s.TaxRate, 16);
    m.s.TaxRate = 17;
    m.open();
    EXPECT_EQ(m.s.TaxRate, 16);
    EXPECT_EQ(m.text("steuerratel"), "16");
}

// A game loaded while the window is on view: the window shows it at once,
// and the player's next step of the bar starts from the loaded rate.
TEST(MoneyWindow, AGameLoadedWhileOnViewIsShownAtOnce) {
    Money m;
    m.open();
    m.bar("ScrollBar1").setPosition(40);
    m.s.TaxRate = 12;
    m.s.GoodsShare = 3;
    m.w.refresh();
    EXPECT_EQ(m.text("steuerratel"), "12");
    EXPECT_EQ(m.text("naturalratel"), "3");
    EXPECT_EQ(m.bar("ScrollBar1").position(), 12);
    m.bar("ScrollBar1").setPosition(m.bar("ScrollBar1").position() + 1);
    EXPECT_EQ(m.s.TaxRate, 13);
}

}  // namespace
