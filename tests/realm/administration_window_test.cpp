// The administration window: clerk bars, their maxima by subjects and
// motivation, the wage step, the salary bill and the status words.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "realm/ui/administration_window.h"
#include "tests/support/test_game.h"
#include "turn/realm/economy.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

struct Admin {
    TestGame t;
    GameState& s = t.st();
    Tverwaltung& w = *t.g().w.verwaltung;
    static constexpr int N = 47;

    Admin() {
        s.NationSubjects[N] = 3000000;
        s.ClerkMotivation = 10000;
        s.NationAgentAlert[N] = 20;
    }
    void open() {
        w.hide();
        w.show();
    }
    std::string text(std::string_view name) { return w.label(name).caption(); }
    ui::ScrollBar& bar(std::string_view name) { return w.scrollBar(name); }
};

TEST(AdministrationWindow, BarsFollowSubjectsAndMotivation) {
    Admin a;
    EXPECT_EQ(a.s.ClerkPayRate, 5) << "set when the window is made";
    EXPECT_EQ(a.bar("ScrollBar11").min(), 1);
    EXPECT_EQ(a.bar("ScrollBar11").max(), 15);
    a.open();
    EXPECT_EQ(a.bar("eintreiberbar").max(), 400);
    EXPECT_EQ(a.bar("ScrollBar4").max(), 120);
    a.bar("eintreiberbar").setPosition(37);
    EXPECT_EQ(a.s.TaxCollectors, 3700);
    EXPECT_EQ(a.text("eintreiberl"), "3700");
    a.bar("ScrollBar3").setPosition(7);
    EXPECT_EQ(a.s.LeadingClerks, 70) << "leading clerks in steps of 10";
    EXPECT_EQ(a.s.ClerkTotal, 3770);
    EXPECT_EQ(a.text("beamtel"), "3770");
    kalvor::testing::saveScreenshot(*a.t.platform, "administration_window.bmp");

    // Agents: 2,400,000 div 20 = 120,000, x 20 = 2,400,000, div 60,000 = 40.
    a.s.NationSubjects[Admin::N] = 2400000;
    a.s.ClerkMotivation = 20000;
    a.open();
    EXPECT_EQ(a.bar("ScrollBar7").max(), 40);

    // No subjects: every bar is pinned at 0, and so are the counts it moved.
    a.s.NationSubjects[Admin::N] = 0;
    a.s.NationAgentAlert[Admin::N] = 0;  // never 0 in a game; no division by it
    a.open();
    EXPECT_EQ(a.bar("eintreiberbar").max(), 0);
    EXPECT_EQ(a.s.TaxCollectors, 0);
    EXPECT_EQ(a.bar("ScrollBar7").max(), 0);
}

TEST(AdministrationWindow, TheSalaryBillAndItsText) {
    Admin a;
    a.s.TaxCollectors = 100;
    a.s.LeadingClerks = 20;
    a.s.ClerkTotal = 120;
    a.s.ClerkCost = (120 + 180) * 5 / 75;
    a.s.TaxInformationLevel = 1;
    a.open();
    EXPECT_EQ(a.s.ClerkCost, 20);
    EXPECT_EQ(a.text("beamtenl"), "0");
    a.s.TaxInformationLevel = 2;
    a.open();
    EXPECT_EQ(a.text("beamtenl"), "20");

    // The wage bar changes the bill at once; the line waits.
    a.bar("ScrollBar11").setPosition(15);
    EXPECT_EQ(a.s.ClerkPayRate, 15);
    EXPECT_EQ(a.s.ClerkCost, 60);
    EXPECT_EQ(a.text("beamtenl"), "20");
    EXPECT_EQ(a.text("eingabesoldl"), "15");
    a.bar("ScrollBar11").setPosition(0);
    EXPECT_EQ(a.s.ClerkPayRate, 1) << "the wage never goes below 1";

    // A huge staff: the bill's field shows its top rather than wrapping.
    a.bar("ScrollBar11").setPosition(15);
    a.s.NationSubjects[Admin::N] = 2000000000;
    a.s.ClerkMotivation = 65535;
    a.open();
    a.bar("eintreiberbar").setPosition(a.bar("eintreiberbar").max());
    EXPECT_EQ(a.s.ClerkCost, 65535);
    EXPECT_EQ(a.text("eintreiberl").size(), 7u) << "a count wider than its label keeps its leading digits";
}

// Opening the window shows the counts as they stand, wherever the bars
// stood before (another game's, before a load): a count between two steps
// keeps its value until the player moves its bar, and only a count above
// the bar's top comes down to it.
TEST(AdministrationWindow, ACountOffTheBarsStepStaysUntilTheBarMoves) {
    Admin a;
    a.open();
    a.bar("eintreiberbar").setPosition(12);
    a.s.TaxCollectors = 1250;
    a.open();
    EXPECT_EQ(a.bar("eintreiberbar").position(), 12);
    EXPECT_EQ(a.s.TaxCollectors, 1250);
    a.bar("eintreiberbar").setPosition(3);
    EXPECT_EQ(a.s.TaxCollectors, 300) << "a bar the player moves sets its count";
    a.s.TaxCollectors = 1250;
    a.open();
    EXPECT_EQ(a.s.TaxCollectors, 1250) << "the bar stood at 3";
    EXPECT_EQ(a.bar("eintreiberbar").position(), 12);
    a.bar("eintreiberbar").setPosition(0);
    a.s.TaxCollectors = 1250;
    a.open();
    EXPECT_EQ(a.s.TaxCollectors, 1250) << "the bar stood at 0";
    EXPECT_EQ(a.text("eintreiberl"), "1250");

    // The tax collectors' bar reaches 400 here: 40,099 lies on its top step,
    // 40,100 above it.
    a.s.TaxCollectors = 40099;
    a.open();
    EXPECT_EQ(a.s.TaxCollectors, 40099);
    a.s.TaxCollectors = 40100;
    a.s.ClerkTotal = 0;
    a.open();
    EXPECT_EQ(a.bar("eintreiberbar").position(), 400);
    EXPECT_EQ(a.s.TaxCollectors, 40000);
    EXPECT_EQ(a.text("eintreiberl"), "40000");
    EXPECT_EQ(a.s.ClerkTotal, 40000) << "the head count follows the cut";
}

// The wage bar shows the stored rate at every opening, so that the player's
// next step starts from the rate of the game on view, a loaded one too.
TEST(AdministrationWindow, TheWageBarShowsTheStoredRate) {
    Admin a;
    a.open();
    a.bar("ScrollBar11").setPosition(12);
    a.s.ClerkPayRate = 3;  // a loaded game's
    const uint16_t bill = a.s.ClerkCost;
    a.open();
    EXPECT_EQ(a.bar("ScrollBar11").position(), 3);
    EXPECT_EQ(a.s.ClerkPayRate, 3);
    EXPECT_EQ(a.s.ClerkCost, bill) << "opening decides nothing";
    EXPECT_EQ(a.text("eingabesoldl"), "3");
    a.bar("ScrollBar11").setPosition(a.bar("ScrollBar11").position() + 1);
    EXPECT_EQ(a.s.ClerkPayRate, 4);

    // A game loaded while the window is on view shows at once.
    a.s.ClerkPayRate = 9;
    a.s.TaxCollectors = 700;
    a.w.refresh();
    EXPECT_EQ(a.bar("ScrollBar11").position(), 9);
    EXPECT_EQ(a.bar("eintreiberbar").position(), 7);
    EXPECT_EQ(a.text("eintreiberl"), "700");
}

TEST(AdministrationWindow, StatusWordsByInformerLevel) {
    struct Case {
        int level;
        int motivation;
        const char *teachers, *motivationWord;
    } cases[] = {
        {0, 7000, "keine Angaben", "not available"},
        {1, 7000, "moderate", "bad"},
        {2, 7000, "50", "miserable"},
        {2, 4000, "50", "disfavorable"},
        {3, 7000, "55", "tolerable"},
    };
    for (const Case& c : cases) {
        Admin a;
        a.s.InformerLevel = static_cast<uint8_t>(c.level);
        a.s.ClerkMotivation = static_cast<uint16_t>(c.motivation);
        a.s.TeacherLoadAverage = 55;
        a.s.ClergyLoadAverage = 70;
        a.s.PhysicianLoad = 1000;
        a.s.ClerkGuidance = 12000;
        a.open();
        EXPECT_EQ(a.text("lehrerausl"), c.teachers) << c.level;
        EXPECT_EQ(a.text("stimmungl"), c.motivationWord) << c.level << " " << c.motivation;
        if (c.level == 0) {
            EXPECT_EQ(a.text("arztausl"), "keine Angaben");
            EXPECT_EQ(a.text("priesterausl"), "not available");
            EXPECT_EQ(a.text("fuehrungl"), "not available");
        }
        if (c.level == 3) {
            EXPECT_EQ(a.text("arztausl"), "50");
            EXPECT_EQ(a.text("fuehrungl"), "competent");
        }
    }
}

}  // namespace
