// The troops window: the forces tallied on every refresh, each figure cut to
// its label, the army's words by information level, the pay, manoeuvre and
// tournament bars, and the smithies' production boxes.
#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "state/army_table.h"
#include "realm/ui/troops_window.h"
#include "tests/realm/window_shots.h"
#include "tests/support/test_game.h"

namespace troops_window_test {
using namespace kalvor;

using kalvor::testing::TestGame;

struct Troops {
    TestGame t;
    GameState& s = t.st();
    Ttruppen& w = *t.g().w.truppen;
    static constexpr int N = 47;

    Troops() {
        s.PlayerPeople[1] = 2;  // a people without troop bonuses
        s.NationArmyMotivation[N] = 10000;
        s.NationArmyExperience[N] = 5000;
        s.NationArmyGuidance[N] = 10000;
        s.SoldierPayRate = 5;
    }
    // Army slot i (0..19) of player 1 with `size` men of `kind`.
    void army(int i, int kind, int size) {
        const int a = firstPlayerArmySlot(1) + i;
        s.ArmyKind[a] = static_cast<uint8_t>(kind);
        s.ArmySize[a] = static_cast<uint16_t>(size);
    }
    void open() {
        w.hide();
        w.show();
    }
    std::string text(std::string_view name) { return w.label(name).caption(); }
};

TEST(TroopsWindow, EveryFigureIsTalliedAnewAndCutToItsLabel) {
    Troops f;
    // 6,172 catapults and 400 light infantry at pay rate 1:
    // (6,172 x 1,000 + 400 x 2) div 50 = 123,456 gold a year.
    f.s.SoldierPayRate = 1;
    for (int i = 0; i < 6; ++i) f.army(i, 9, 1000);
    f.army(6, 9, 172);
    f.army(7, 1, 400);
    f.s.BorderFortressEarnings = 12345;
    f.s.BorderFortressLosses = 7;
    f.s.IronParts = 123456;
    f.open();
    EXPECT_EQ(f.s.ArmySalary, 123456) << "the refresh runs the tally";
    EXPECT_EQ(f.text("label65"), "12345") << "the salary in five characters";
    EXPECT_EQ(f.text("label9"), "617") << "catapults in three";
    EXPECT_EQ(f.text("label1"), "400");
    EXPECT_EQ(f.text("label66"), "617600") << "strength: 400 + 100 x 6,172";
    EXPECT_EQ(f.text("label67"), "617") << "devices in three";
    EXPECT_EQ(f.text("label25"), "300") << "a catapult's field value";
    EXPECT_EQ(f.text("label41"), "3000") << "its siege value";
    EXPECT_EQ(f.text("label57"), "2") << "its speed";
    EXPECT_EQ(f.text("label17"), "4") << "light infantry's field value";
    EXPECT_EQ(f.text("Label89"), "1234") << "border earnings in four characters, unrounded";
    EXPECT_EQ(f.text("Label90"), "7");
    EXPECT_EQ(f.text("label77"), "12345");
    EXPECT_EQ(f.text("Label72"), "1");
    kalvor::testing::dressedScreenshot(f.t, "troops_window.bmp");

    // A new army shows at the next tick of the window's timer.
    f.army(8, 4, 250);
    f.w.timer(ui::Event{});
    EXPECT_EQ(f.text("label4"), "250");
}

TEST(TroopsWindow, TheArmysWordsByInformerLevel) {
    struct Case {
        int level;
        int64_t value;
        const char *motivation, *experience, *guidance;
    };
    const Case cases[] = {
        {0, 16000, "not available", "not available", "not available"},
        {1, 5999, "negative", "insufficient", "insufficient"},
        {1, 6000, "negative", "considerable", "insufficient"},
        {1, 10000, "positive", "considerable", "competent"},
        {2, 5499, "bad", "insufficient", "incompetent"},
        {2, 8000, "normal", "normal", "normal"},
        {2, 8001, "normal", "positive", "normal"},
        {2, 10001, "normal", "positive", "competent"},
        {2, 12000, "normal", "positive", "competent"},
        {2, 12001, "favourable", "positive", "competent"},
        {3, 4999, "katastrophic", "catastrophal", "catastrophic"},
        {3, 5000, "bad", "catastrophal", "incompetent"},
        {3, 5200, "bad", "insufficient", "incompetent"},
        {3, 6001, "bad", "normal", "incompetent"},
        {3, 7001, "bad", "sufficient", "incompetent"},
        {3, 8001, "normal", "sufficient", "normal"},
        {3, 10001, "normal", "very good", "normal"},
        {3, 12001, "positive", "very good", "competent"},
        {3, 15000, "positive", "very good", "competent"},
        {3, 16000, "very good", "very good", "very good"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArmyMotivationWord(c.level, c.value), c.motivation) << c.level << " " << c.value;
        EXPECT_EQ(ArmyExperienceWord(c.level, c.value), c.experience) << c.level << " " << c.value;
        EXPECT_EQ(ArmyGuidanceWord(c.level, c.value), c.guidance) << c.level << " " << c.value;
    }
    EXPECT_EQ(ArmyMotivationWord(4, 10000), "") << "no word outside the levels";

    // The window writes them; a level it has no words for leaves them.
    Troops f;
    f.s.InformerLevel = 2;
    f.s.NationArmyMotivation[Troops::N] = 12001;
    f.open();
    EXPECT_EQ(f.text("label69"), "favourable");
    EXPECT_EQ(f.text("label70"), "insufficient");
    EXPECT_EQ(f.text("label71"), "normal");
    f.s.InformerLevel = 7;
    f.open();
    EXPECT_EQ(f.text("label69"), "favourable");
}

TEST(TroopsWindow, ThePayBarFollowsAConcessionAndNeverTurnsUpsideDown) {
    Troops f;
    ui::ScrollBar& pay = f.w.scrollBar("ScrollBar18");
    f.open();
    EXPECT_EQ(pay.min(), 1);
    EXPECT_EQ(pay.max(), 15);
    EXPECT_EQ(pay.position(), 5) << "the bar takes the stored rate";
    pay.setPosition(12);
    EXPECT_EQ(f.s.SoldierPayRate, 12);
    EXPECT_EQ(f.text("Label72"), "12");

    // An army negotiation halved the pay at rate 9: no more than 4.
    f.s.ArmyPayDivisor = 2;
    f.s.ArmyPayRateBefore = 9;
    pay.setPosition(15);
    EXPECT_EQ(pay.max(), 4);
    EXPECT_EQ(f.s.SoldierPayRate, 4);

    // A concession down to nothing: 1 div 2 leaves 0, and the bar holds
    // at 0 instead of a top below its bottom. The rate stored stays: the
    // bar cannot move to store another.
    f.s.ArmyPayRateBefore = 1;
    f.open();
    EXPECT_EQ(pay.min(), 0);
    EXPECT_EQ(pay.max(), 0);
    EXPECT_EQ(pay.position(), 0);
    pay.setPosition(3);
    EXPECT_EQ(pay.position(), 0);
    EXPECT_EQ(f.s.SoldierPayRate, 4);
    EXPECT_EQ(f.text("Label72"), "4");

    // The concession ends: the whole range again at the next refresh.
    f.s.ArmyPayDivisor = 0;
    f.w.timer(ui::Event{});
    pay.setPosition(7);
    EXPECT_EQ(pay.max(), 15);
    EXPECT_EQ(f.s.SoldierPayRate, 7);
}

// A game loaded while the window is on view, or before it opens: the bars
// show its choices wherever they stood, and nothing is decided for it. A
// pay rate above what its concession allows stays; the bar shows the cap.
TEST(TroopsWindow, TheBarsShowALoadedGamesChoicesWhereverTheyStood) {
    Troops f;
    ui::ScrollBar& pay = f.w.scrollBar("ScrollBar18");
    f.open();
    pay.setPosition(12);
    f.w.scrollBar("ScrollBar15").setPosition(3);
    // The loaded game halved the pay at rate 9 (no more than 4) and pays 3.
    f.s.ArmyPayDivisor = 2;
    f.s.ArmyPayRateBefore = 9;
    f.s.SoldierPayRate = 3;
    f.s.Manoeuvres = 1;
    f.w.refresh();
    EXPECT_EQ(f.s.SoldierPayRate, 3);
    EXPECT_EQ(pay.position(), 3);
    EXPECT_EQ(pay.max(), 4);
    EXPECT_EQ(f.text("Label72"), "3");
    f.w.hide();
    pay.initialise(1, 15, 15);  // as another game left it
    f.w.show();
    EXPECT_EQ(f.s.SoldierPayRate, 3);
    EXPECT_EQ(f.s.Manoeuvres, 1);
    EXPECT_EQ(f.w.scrollBar("ScrollBar15").position(), 1);

    // At the top of the concession and just above it.
    f.s.SoldierPayRate = 4;
    f.open();
    EXPECT_EQ(f.s.SoldierPayRate, 4);
    EXPECT_EQ(pay.position(), 4);
    f.s.SoldierPayRate = 5;
    f.open();
    EXPECT_EQ(f.s.SoldierPayRate, 5);
    EXPECT_EQ(pay.position(), 4);
    EXPECT_EQ(f.text("Label72"), "5");
}

// A pay concession halves the rate, which may leave it above the cap the
// window allows until the concession ends. Opening the window and its
// timer's refreshes leave the rate, and with it the salary, as they were;
// only the player's move of the bar stores a rate, within the cap.
TEST(TroopsWindow, APayAboveTheConcessionsCapStaysUntilTheBarIsMoved) {
    struct Case {
        const char* what;
        int before, divisor, rate, cap;
    };
    const Case cases[] = {
        // A first doubled concession at rate 5: rate 2, divisor 4, 5 div 4 = 1.
        {"a first doubled concession at 5", 5, 4, 2, 1},
        // At rate 12: rate 6, 12 div 4 = 3.
        {"a first doubled concession at 12", 12, 4, 6, 3},
        // A first tripled one at 9: rate 9 div 3 = 3, divisor 9, 9 div 9 = 1.
        {"a first tripled concession at 9", 9, 9, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The salary the realm's armies draw at the rate, with no concession.
        Troops free;
        free.army(0, 1, 5000);
        free.s.SoldierPayRate = static_cast<uint8_t>(c.rate);
        free.open();
        const int64_t salary = free.s.ArmySalary;
        ASSERT_GT(salary, 0);

        Troops f;
        ui::ScrollBar& pay = f.w.scrollBar("ScrollBar18");
        f.army(0, 1, 5000);
        f.s.ArmyPayRateBefore = static_cast<uint8_t>(c.before);
        f.s.ArmyPayDivisor = static_cast<uint8_t>(c.divisor);
        f.s.SoldierPayRate = static_cast<uint8_t>(c.rate);
        f.open();
        EXPECT_EQ(pay.max(), c.cap);
        EXPECT_EQ(pay.position(), c.cap) << "the bar shows the rate within its range";
        EXPECT_EQ(f.s.SoldierPayRate, c.rate) << "opened";
        EXPECT_EQ(f.text("Label72"), std::to_string(c.rate));
        EXPECT_EQ(f.s.ArmySalary, salary);
        for (int k = 0; k < 3; ++k) f.w.timer(ui::Event{});
        EXPECT_EQ(f.s.SoldierPayRate, c.rate) << "refreshed by the timer";
        EXPECT_EQ(f.s.ArmySalary, salary);

        // The player moves the bar: below the cap where there is room, and
        // to its end, which stops at the cap.
        if (c.cap > 1) {
            pay.setPosition(c.cap - 1);
            EXPECT_EQ(f.s.SoldierPayRate, c.cap - 1);
        } else {
            // A bar of 1..1 cannot move: the player stores nothing.
            pay.setPosition(15);
            EXPECT_EQ(f.s.SoldierPayRate, c.rate);
            continue;
        }
        pay.setPosition(15);
        EXPECT_EQ(pay.position(), c.cap);
        EXPECT_EQ(f.s.SoldierPayRate, c.cap);
        EXPECT_EQ(f.text("Label72"), std::to_string(c.cap));
    }
}

TEST(TroopsWindow, ManoeuvresAndTournamentsBars) {
    Troops f;
    f.s.Manoeuvres = 2;
    f.s.Tournaments = 4;
    f.open();
    EXPECT_EQ(f.w.scrollBar("ScrollBar15").position(), 2);
    EXPECT_EQ(f.w.scrollBar("ScrollBar16").position(), 4);
    f.w.scrollBar("ScrollBar15").setPosition(9);
    EXPECT_EQ(f.s.Manoeuvres, 3) << "three manoeuvres at most";
    EXPECT_EQ(f.text("label74"), "3");
    f.w.scrollBar("ScrollBar16").setPosition(9);
    EXPECT_EQ(f.s.Tournaments, 5) << "five tournaments at most";
    EXPECT_EQ(f.text("label75"), "5");
    f.w.scrollBar("ScrollBar16").setPosition(0);
    EXPECT_EQ(f.s.Tournaments, 0);
}

TEST(TroopsWindow, TheSmithiesBoxesStopWithTheLastSmithy) {
    Troops f;
    f.s.SmithyCount = 2;
    f.open();
    EXPECT_EQ(f.text("label76"), "2");
    f.w.checkBox("CheckBox1").setChecked(true);
    f.w.checkBox("CheckBox3").setChecked(true);
    EXPECT_EQ(f.s.IronPartsProduction, 1);
    EXPECT_EQ(f.s.WoodPartsProduction, 0);
    EXPECT_EQ(f.s.BronzePartsProduction, 1);
    f.w.checkBox("CheckBox3").setChecked(false);
    EXPECT_EQ(f.s.BronzePartsProduction, 0);

    // The last smithy is lost: the next refresh ends every production.
    f.s.SmithyCount = 0;
    f.w.timer(ui::Event{});
    EXPECT_FALSE(f.w.checkBox("CheckBox1").checked());
    EXPECT_EQ(f.s.IronPartsProduction, 0);
    // Without a smithy a box does not stay ticked.
    f.w.checkBox("CheckBox2").setChecked(true);
    EXPECT_FALSE(f.w.checkBox("CheckBox2").checked());
    EXPECT_EQ(f.s.WoodPartsProduction, 0);
}

}  // namespace troops_window_test
