// The basic rights window: the rights, liberty of religion against the
// smallest confession, the yearly acts, the donation to one confession,
// and opening the window ends a donation whose box is not ticked.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "app/sim_runner.h"
#include "realm/ui/basic_rights_window.h"
#include "tests/realm/window_shots.h"
#include "tests/support/test_game.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

struct Rights {
    TestGame t;
    GameState& s = t.st();
    Tgrundrechte& w = *t.g().w.grundrechte;

    void open() {
        w.hide();
        w.show();
    }
    ui::CheckBox& box(std::string_view name) { return w.checkBox(name); }
    ui::ScrollBar& bar(std::string_view name) { return w.scrollBar(name); }
    void click(std::string_view name) { t.desktop().clickControl(*w.find(name)); }
};

TEST(BasicRightsWindow, LibertyOfOpinionIsGrantedFromTheStart) {
    Rights f;
    EXPECT_EQ(f.s.LibertyOfOpinion, 1);
    EXPECT_TRUE(f.box("CheckBox3").checked());
    EXPECT_TRUE(f.box("CheckBox4").checked());
    // A game without windows starts the same.
    Sim sim(5);
    StartWindowlessGame(sim, 1);
    EXPECT_EQ(sim.st().LibertyOfOpinion, 1);
}

TEST(BasicRightsWindow, TheRightsFollowTheirBoxes) {
    Rights f;
    f.open();
    f.click("CheckBox1");
    EXPECT_EQ(f.s.SlaveTradeBan, 1);
    f.click("Label11");  // the caption ticks its box
    EXPECT_EQ(f.s.RepressiveJustice, 1);
    f.click("CheckBox4");
    EXPECT_EQ(f.s.LibertyOfOpinion, 0);
    f.click("CheckBox1");
    EXPECT_EQ(f.s.SlaveTradeBan, 0);
    kalvor::testing::dressedScreenshot(f.t, "basic_rights_window.bmp");
}

TEST(BasicRightsWindow, TakingLibertyOfReligionSuppressesTheSmallestConfession) {
    Rights f;
    f.s.RealmChristians = 500000;
    f.s.RealmMoslems = 200000;
    f.s.RealmPagans = 100000;
    f.open();
    f.click("CheckBox3");
    EXPECT_EQ(f.s.PagansSuppressed, 1);
    EXPECT_EQ(f.s.ChristiansSuppressed, 0);
    EXPECT_EQ(f.s.MoslemsSuppressed, 0);
    f.open();
    EXPECT_FALSE(f.box("CheckBox3").checked());
    f.click("CheckBox3");
    EXPECT_EQ(f.s.PagansSuppressed, 0);

    // A tie for the smallest: nobody is suppressed, and the box shows the
    // liberty again at the next opening.
    f.s.RealmPagans = 200000;
    f.click("CheckBox3");
    EXPECT_FALSE(f.box("CheckBox3").checked());
    EXPECT_EQ(f.s.PagansSuppressed + f.s.MoslemsSuppressed + f.s.ChristiansSuppressed, 0);
    f.open();
    EXPECT_TRUE(f.box("CheckBox3").checked());
}

TEST(BasicRightsWindow, TheYearlyActsGoToTheFarEndOfTheirBars) {
    Rights f;
    f.open();
    struct Case {
        const char *bar, *value;
        uint8_t GameState::*count;
        int most;
    };
    const Case cases[] = {
        {"ScrollBar1", "Label2", &GameState::Orations, 3},
        {"ScrollBar2", "Label3", &GameState::Travels, 3},
        {"ScrollBar3", "Label4", &GameState::Feasts, 5},
        {"ScrollBar4", "Label5", &GameState::Alms, 5},
    };
    for (const Case& c : cases) {
        ui::ScrollBar& b = f.bar(c.bar);
        int x = 0, y = 0;
        f.t.desktop().screenPos(b, x, y);
        // Dragging the thumb far past the bar's right end.
        f.t.desktop().drag(x + 20, y + b.height() / 2, x + b.width() + 200, y + b.height() / 2);
        EXPECT_EQ(f.s.*c.count, c.most) << c.bar;
        EXPECT_EQ(f.w.label(c.value).caption(), std::to_string(c.most)) << c.bar;
    }
    f.bar("ScrollBar1").setPosition(1);
    EXPECT_EQ(f.s.Orations, 1);
    // Opened again, the bars stand where the realm's choices are.
    f.s.Feasts = 2;
    f.open();
    EXPECT_EQ(f.bar("ScrollBar3").position(), 2);
    EXPECT_EQ(f.w.label("Label4").caption(), "2");
}

TEST(BasicRightsWindow, ADonationGoesToOneConfession) {
    Rights f;
    f.open();
    EXPECT_FALSE(f.box("CheckBox7").visible()) << "no boxes while nothing is donated";
    f.bar("ScrollBar6").setPosition(3);
    EXPECT_TRUE(f.box("CheckBox6").visible());
    EXPECT_EQ(f.w.label("Label13").caption(), "3");
    f.click("CheckBox7");  // Moslems
    EXPECT_EQ(f.s.DonationMoslems, 3);
    f.click("CheckBox8");  // Pagans
    EXPECT_FALSE(f.box("CheckBox7").checked());
    EXPECT_EQ(f.s.DonationPagans, 3);
    EXPECT_EQ(f.s.DonationMoslems, 0);
    f.bar("ScrollBar6").setPosition(5);
    EXPECT_EQ(f.s.DonationPagans, 5);
    f.click("CheckBox8");
    EXPECT_EQ(f.s.DonationPagans, 0) << "no box ticked, no donation";
    f.click("CheckBox8");
    EXPECT_EQ(f.s.DonationPagans, 5);

    // Back to 0: the boxes go and every donation ends.
    f.bar("ScrollBar6").setPosition(0);
    EXPECT_FALSE(f.box("CheckBox6").visible());
    EXPECT_EQ(f.s.DonationChristians + f.s.DonationMoslems + f.s.DonationPagans, 0);
}

TEST(BasicRightsWindow, OpeningTheWindowEndsADonationWhoseBoxIsNotTicked) {
    Rights f;
    f.open();
    // The automatic internal affairs give 2 to the Christians while no
    // confession box is ticked.
    f.s.DonationChristians = 2;
    f.open();
    EXPECT_EQ(f.s.DonationChristians, 0) << "the bar's move ends the donation of an unticked box";
    EXPECT_EQ(f.bar("ScrollBar6").position(), 2);
    EXPECT_TRUE(f.box("CheckBox6").visible());
    EXPECT_FALSE(f.box("CheckBox6").checked());
    EXPECT_FALSE(f.box("CheckBox7").visible());
    EXPECT_FALSE(f.box("CheckBox8").visible());

    // A donation to the ticked confession stays, at another level too.
    f.click("CheckBox6");
    ASSERT_EQ(f.s.DonationChristians, 2);
    f.s.DonationChristians = 4;
    f.open();
    EXPECT_EQ(f.s.DonationChristians, 4);
    EXPECT_EQ(f.bar("ScrollBar6").position(), 4);
    EXPECT_EQ(f.w.label("Label13").caption(), "4");

    // Where the bar need not move, nothing runs and the donation stays.
    f.s.DonationChristians = 0;
    f.s.DonationPagans = 4;
    f.open();
    EXPECT_EQ(f.s.DonationPagans, 4);
    EXPECT_TRUE(f.box("CheckBox8").visible());
    EXPECT_FALSE(f.box("CheckBox6").visible());

    // Of two donations the Moslems' is read first: the bar's move to it
    // hands the Christians' box its level and ends the Moslems' one.
    f.s.DonationPagans = 0;
    f.s.DonationMoslems = 1;
    f.s.DonationChristians = 3;
    f.open();
    EXPECT_EQ(f.s.DonationMoslems, 0);
    EXPECT_EQ(f.s.DonationChristians, 1);
    EXPECT_TRUE(f.box("CheckBox6").visible());
    EXPECT_FALSE(f.box("CheckBox7").visible());

    // The other choices the court made show as they are.
    f.s.Orations = 3;
    f.s.RepressiveJustice = 1;
    f.s.PagansSuppressed = 1;
    f.open();
    EXPECT_EQ(f.bar("ScrollBar1").position(), 3);
    EXPECT_TRUE(f.box("CheckBox2").checked());
    EXPECT_FALSE(f.box("CheckBox3").checked());
    EXPECT_EQ(f.s.PagansSuppressed, 1);
}

TEST(BasicRightsWindow, AGameLoadedWhileTheWindowIsOpenKeepsItsDonation) {
    Rights f;
    f.open();
    // The loaded game donates 3 to the Pagans; no box was ticked here.
    f.s.DonationPagans = 3;
    f.w.refresh();
    EXPECT_EQ(f.s.DonationPagans, 3);
    EXPECT_EQ(f.bar("ScrollBar6").position(), 3);
    EXPECT_TRUE(f.box("CheckBox8").checked());
    f.open();
    EXPECT_EQ(f.s.DonationPagans, 3) << "the loaded game's choice is the window's choice";
}

}  // namespace
