// The credits window: the credit standing's word, the offers and taking
// one, the running credits, and the balance page's seventeen lines.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "realm/ui/credits_window.h"
#include "tests/realm/window_shots.h"
#include "tests/support/test_game.h"
#include "turn/realm/credits.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

// Holds a test game with its credits window: the year is 10, so shown due years come out as 700
// plus year plus term, nation 47 starts with 5000 gold, and every credit slot begins free before a
// test lays out its own offers.
struct Credits {
    TestGame t;
    GameState& s = t.st();
    Tkredite& w = *t.g().w.kredite;
    static constexpr int N = 47;

    Credits() {
        s.NationName[5] = "Lombards";
        s.NationName[12] = "Chasars";
        s.Year = 10;
        s.NationGold[N] = 5000;
        for (int k = 1; k <= kCreditSlots; ++k) CreditSlotOf(s, k).state = creditstate::kFree;
    }
    // The casts narrow years, rate and lender to eight bits, so values above 255 would wrap.
    void offer(int k, int32_t amount, int years, int rate, int lender) {
        CreditSlot c = CreditSlotOf(s, k);
        c.state = creditstate::kFree;
        c.amount = amount;
        c.years = static_cast<uint8_t>(years);
        c.rate = static_cast<uint8_t>(rate);
        c.lender = static_cast<uint8_t>(lender);
    }
    // Hiding first makes each call run the window's showing path again, so a test can change the
    // state and reopen to see it redrawn.
    void open() {
        w.hide();
        w.show();
    }
    std::string text(std::string_view name) { return w.label(name).caption(); }
    bool shown(std::string_view name) { return w.find(name)->showing(); }
};

TEST(CreditsWindow, TheCreditStandingByInformerLevel) {
    struct Case {
        int level;
        int64_t value;
        const char* word;
    };
    const Case cases[] = {
        {0, 50000, "not available"}, {1, 10000, "bad"},      {1, 10001, "good"},     {2, 8000, "bad"},
        {2, 8001, "moderate"},       {2, 13000, "moderate"}, {2, 13001, "good"},     {3, 5000, "very bad"},
        {3, 5001, "bad"},            {3, 8001, "moderate"},  {3, 13001, "good"},     {3, 20000, "good"},
        {3, 20001, "very good"},     {3, -400, "very bad"},
    };
    // Each boundary value takes the lower word: at level 2, 8000 is bad and 8001 moderate, 13000
    // moderate and 13001 good; level 3 adds the 5000 and 20000 steps, and level 0 gives no word
    // whatever the value.
    for (const Case& c : cases) EXPECT_EQ(CreditStandingWord(c.level, c.value), c.word) << c.level << " " << c.value;

    Credits f;
    f.s.InformerLevel = 2;
    // 8001 is one above level 2's bad boundary, so the label must read moderate.
    f.s.Creditworthiness[1] = 8001;
    f.open();
    EXPECT_EQ(f.text("kreditwuerdel"), "moderate");
}

TEST(CreditsWindow, TakingAnOfferPaysAtOnceAndShowsTheDebt) {
    Credits f;
    f.offer(1, 1000, 2, 10, 5);
    f.offer(2, 1000, 3, 7, 12);
    f.offer(3, 0, 0, 0, 9);  // nobody lends; the last lender's number stays
    f.open();
    EXPECT_TRUE(f.shown("GroupBox1"));
    EXPECT_FALSE(f.shown("GroupBox4"));
    // The lender number 5 is shown as that nation's name, set by the fixture.
    EXPECT_EQ(f.text("kredit1"), "Lombards");
    EXPECT_EQ(f.text("hoehe1"), "1000");
    EXPECT_EQ(f.text("laufz1"), "2");
    EXPECT_EQ(f.text("zins1"), "10");
    EXPECT_EQ(f.w.button("Button2").caption(), "Acceot");
    EXPECT_FALSE(f.shown("Button3")) << "an offer without an amount has no button";
    EXPECT_EQ(f.text("kredit3"), "not available");
    kalvor::testing::dressedScreenshot(f.t, "credits_window.bmp");

    // Button1 belongs to slot 1, so this takes the 1000 offer at 10 percent over 2 years.
    f.t.desktop().clickControl(f.w.button("Button1"));
    // 5000 at the start plus the 1000 lent.
    EXPECT_EQ(f.s.NationGold[Credits::N], 6000) << "the gold comes at once";
    EXPECT_EQ(f.s.Credit1State, creditstate::kRunning);
    EXPECT_EQ(f.s.CreditAmount1, 1210) << "1000, 1100, 1210";
    EXPECT_FALSE(f.shown("GroupBox1"));
    EXPECT_TRUE(f.shown("GroupBox4"));
    EXPECT_EQ(f.text("rkredit1"), "Lombards");
    EXPECT_EQ(f.text("zahlhoehe1"), "1210");
    EXPECT_EQ(f.text("zahljahre1"), "712") << "700 + year 10 + 2 years";

    f.t.desktop().clickControl(f.w.button("Button2"));
    // Slot 2 is 1000 at 7 percent over 3 years.
    EXPECT_EQ(f.s.CreditAmount2, 1224) << "1070, 1144, 1224";
    EXPECT_EQ(f.text("zahlhoehe2"), "1224");
    // 6000 after the first credit plus the second 1000.
    EXPECT_EQ(f.s.NationGold[Credits::N], 7000);

    // A button of a taken offer is gone; the slot cannot be taken twice.
    EXPECT_FALSE(f.shown("Button1"));
    // Calling the accept method directly passes by the hidden button, and the running slot still
    // refuses a second take.
    f.w.annehmen(1);
    EXPECT_EQ(f.s.NationGold[Credits::N], 7000);
    EXPECT_EQ(f.s.CreditAmount1, 1210);
}

TEST(CreditsWindow, ARunningCreditShowsFromItsSlotAfterALoad) {
    Credits f;
    // As a loaded game holds it: running, due in year 31.
    CreditSlot c = CreditSlotOf(f.s, 2);
    c.state = creditstate::kRunning;
    c.amount = 45678;
    c.dueYear = 31;
    c.lender = 12;
    f.open();
    EXPECT_TRUE(f.shown("GroupBox5"));
    EXPECT_FALSE(f.shown("GroupBox2"));
    EXPECT_EQ(f.text("rkredit2"), "Chasars");
    EXPECT_EQ(f.text("zahlhoehe2"), "45678");
    // 700 plus the due year 31.
    EXPECT_EQ(f.text("zahljahre2"), "731");
    // Repaid: the slot is free again and shows this year's offer.
    c.state = creditstate::kFree;
    c.amount = 0;
    f.open();
    EXPECT_TRUE(f.shown("GroupBox2"));
    EXPECT_FALSE(f.shown("GroupBox5"));
}

TEST(CreditsWindow, TheBalancePageAndBack) {
    Credits f;
    f.offer(1, 1000, 2, 10, 5);
    f.s.SmithyCount = 10;
    f.s.IronPartsProduction = f.s.WoodPartsProduction = f.s.BronzePartsProduction = 1;
    f.s.TaxEarningsGold = 1234567;
    f.s.Criminality = 10000;
    f.s.RepressiveJustice = 1;
    f.s.Manoeuvres = 2;
    f.s.Travels = 1;
    f.s.Feasts = 2;
    f.s.ArmySalary = 700;
    f.s.SpoilageLoss = 333;
    f.open();
    EXPECT_FALSE(f.shown("Label54")) << "the credits page first";

    ui::Button& toggle = f.w.button("Button4");
    // One click switches the window to the balance page, which moves the toggle and relabels it.
    f.t.desktop().clickControl(toggle);
    EXPECT_TRUE(f.w.balancePage());
    EXPECT_EQ(toggle.caption(), "Credits");
    EXPECT_EQ(toggle.left(), 60);
    EXPECT_EQ(toggle.top(), 200);
    EXPECT_FALSE(f.shown("GroupBox1"));
    EXPECT_FALSE(f.shown("kreditwuerdel"));
    EXPECT_EQ(f.text("Label54"), "60") << "ten smithies making all three parts";
    EXPECT_EQ(f.text("Label30"), "123456") << "the taxes in six characters";
    // The fines follow from Criminality 10000 with repressive justice on.
    EXPECT_EQ(f.text("Label49"), "100") << "fines: 10,000 div 200 + 50";
    // Two manoeuvres give 200 here and three give 300 after the timer below, 100 each.
    EXPECT_EQ(f.text("Label53"), "200");
    EXPECT_EQ(f.text("Label57"), "550") << "justice 100, a travel 250, two feasts 200";
    EXPECT_EQ(f.text("Label61"), "333") << "the storage line is shown";
    // 700 + 200 + 60 + 550 and the start budgets of research (320); the
    // storage loss is no part of the total.
    EXPECT_EQ(f.text("Label62"), "1830");
    kalvor::testing::dressedScreenshot(f.t, "balance_page.bmp");

    // The timer keeps the page up to date while it is shown.
    f.s.Manoeuvres = 3;
    // Calling the timer handler directly redraws the balance page from the changed manoeuvres
    // without waiting for the loop.
    f.w.Timer1Timer(ui::Event{});
    EXPECT_EQ(f.text("Label53"), "300");

    // A second click returns to the credits page and puts the toggle back at left 336.
    f.t.desktop().clickControl(toggle);
    EXPECT_FALSE(f.w.balancePage());
    EXPECT_EQ(toggle.caption(), "Balance Of Earnings And Costs");
    EXPECT_EQ(toggle.left(), 336);
    EXPECT_TRUE(f.shown("GroupBox1"));
    EXPECT_FALSE(f.shown("Label54"));

    // Showing the window again always starts on the credits page.
    f.t.desktop().clickControl(toggle);
    // The toggle was clicked onto the balance page just before, so the checks below show that
    // reopening resets the page.
    f.open();
    EXPECT_FALSE(f.w.balancePage());
    EXPECT_TRUE(f.shown("GroupBox1"));
}

}  // namespace
