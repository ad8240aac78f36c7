// The family's windows as the player meets them: the marriage offer shows
// the sovereign, the offered person and only the choices there are, each
// new offer starts without a choice, and "bestätigen" weds the relative
// checked; the birth window names the child.
#include <gtest/gtest.h>

#include <string>

#include "events/event_windows.h"
#include "events/ui/event_window.h"
#include "tests/support/draws.h"
#include "tests/support/test_game.h"

using namespace kalvor;
using kalvor::testing::Draw;
using kalvor::testing::SeedForDraws;
using kalvor::testing::TestGame;

namespace {

struct FamilyWindows {
    TestGame t;
    GameState& s = t.st();
    FamilyWindows() {
        s.LocalPlayer = 1;
        s.MarriageWilling[13][1] = 1;  // Bavaria
        relative(75, 110, 30);
        relative(20, 4, 20);
        relative(22, 8, 19);
        t.sim().show(WindowId::Hauptkarte2);
    }
    void relative(int slot, int status, int age) {
        s.RelativeAlive[slot] = 1;
        s.RelativeStatus[slot] = static_cast<uint8_t>(status);
        s.RelativeAge[slot] = static_cast<uint8_t>(age);
        s.RelativeName[slot] = "Name" + std::to_string(slot);
    }
    EventWindow& offer() { return *t.g().w.eheangebot; }
    void take(WindowId w) {
        const EventWindowDef* d = FindEventWindow(w);
        s.*(d->trigger) = 0;
        PollEventWindow(t.sim(), *d);
    }
};

TEST(FamilyWindows, TheMarriageOfferShowsItsChoicesAndWedsTheOneChecked) {
    FamilyWindows f;
    // A bride for the first of the two sons, the title "The Bavarian duke".
    ASSERT_TRUE(SeedForDraws(f.t.sim(), {Draw{2, 0}, Draw{5, 0}, Draw{27, 6}, Draw{5, 1}}));
    f.take(WindowId::eheangebot);
    ASSERT_TRUE(f.t.sim().shown(WindowId::eheangebot));
    EventWindow& w = f.offer();
    w.refresh();
    EXPECT_EQ(w.label("Label1").caption(), "The Bavarian duke");
    EXPECT_EQ(w.label("Label3").caption(), "his daughter");
    EXPECT_EQ(w.label("Label4").caption(), f.s.MarriageSpouseName.str());
    EXPECT_EQ(w.radio("RadioButton2").caption(), "Name20");
    EXPECT_EQ(w.radio("RadioButton3").caption(), "Name22");
    EXPECT_TRUE(w.radio("RadioButton3").visible());
    EXPECT_FALSE(w.radio("RadioButton4").visible());  // the ruler has a wife

    w.radio("RadioButton3").setChecked(true);
    w.answer(FindEventWindow(WindowId::eheangebot)->answers[0]);
    EXPECT_FALSE(f.t.sim().shown(WindowId::eheangebot));
    EXPECT_EQ(f.s.RelativeStatus[22], 108);
    EXPECT_EQ(f.s.RelativeAlive[27], 1);  // the son's wife
    EXPECT_EQ(f.s.RelativeName[27].str(), f.s.MarriageSpouseName.str());
    EXPECT_EQ(f.s.RelativeStatus[20], 4);
    EXPECT_EQ(f.s.MarriageTies[13][1], 9 + 5);  // "his daughter", a son's class

    // The next offer starts without a choice: confirming it weds nobody.
    ASSERT_TRUE(SeedForDraws(f.t.sim(), {Draw{2, 0}, Draw{5, 0}}));
    f.take(WindowId::eheangebot);
    w.refresh();
    EXPECT_FALSE(w.radio("RadioButton3").checked());
    EXPECT_FALSE(w.radio("RadioButton3").visible());  // only one son is free now
    w.answer(FindEventWindow(WindowId::eheangebot)->answers[0]);
    EXPECT_EQ(f.s.RelativeStatus[20], 4);
    EXPECT_EQ(f.s.MarriageOfferNation, 0);
}

TEST(FamilyWindows, TheBirthWindowNamesTheChildAndAYearWithoutHidesIt) {
    FamilyWindows f;
    f.s.RelativesFrequency = 3;
    f.s.RelativeName[19] = "Hunold";
    ASSERT_TRUE(SeedForDraws(f.t.sim(), {Draw{8, 1}, Draw{8, 0}}));
    f.take(WindowId::verwandte);
    ASSERT_TRUE(f.t.sim().shown(WindowId::verwandte));
    EventWindow& w = *f.t.g().w.verwandte;
    w.refresh();
    EXPECT_EQ(w.label("label1").caption(), "Your marvellous wife miened a son!");
    EXPECT_EQ(w.label("label3").caption(), "Hunold");
    ASSERT_TRUE(SeedForDraws(f.t.sim(), {Draw{8, 0}, Draw{8, 0}}));
    f.take(WindowId::verwandte);
    EXPECT_FALSE(f.t.sim().shown(WindowId::verwandte));
}

}  // namespace
