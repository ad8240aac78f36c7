// The announcements of research: each window shows the last item of its
// kind drawn this year; the agrarian and civil windows raise the realm's
// progress counters by every item drawn, also where the ruler's exile
// keeps them hidden; the geological window names the region of the find.
#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "events/event_windows.h"
#include "events/ui/event_window.h"
#include "tests/support/test_game.h"
#include "turn/realm/research.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

// Test fixture: each case builds a fresh Announcements, so news, triggers and progress counters
// never carry over from one case to the next. The expectations below that compare counters with
// small exact values assume these counters start at 0.
struct Announcements {
    TestGame t;
    // Members are initialised in declaration order, so t must stay declared above s for this
    // reference into its state to be valid.
    GameState& s = t.st();

    Announcements() { s.LocalPlayer = 1; }

    // Maps a WindowId to its live window. Any id other than the three named falls through to
    // geoforsch, so passing something like Hauptkarte2 would silently return the geological
    // window.
    EventWindow& window(WindowId w) {
        Windows& all = t.g().w;
        switch (w) {
            case WindowId::invention: return *all.invention;
            case WindowId::agrarinvent: return *all.agrarinvent;
            case WindowId::bauinvent: return *all.bauinvent;
            default: return *all.geoforsch;
        }
    }
    // The window's counter is armed and its timer takes the event.
    void take(WindowId w) {
        // A fatal ASSERT inside this void helper only returns from take. The calling test keeps
        // running, and its later expectations then fail on their own.
        const EventWindowDef* d = FindEventWindow(w);
        ASSERT_NE(d, nullptr);
        // The definition names its counter as a pointer to a GameState member. Writing 0 through
        // it lets take arm any of the four windows without a per-window switch.
        s.*(d->trigger) = 0;
        PollEventWindow(t.sim(), *d);
    }
    // Reads the current caption of a named control on the window, such as "Label1" for the title
    // line.
    std::string caption(WindowId w, const std::string& control) { return window(w).label(control).caption(); }
    bool shown(WindowId w) { return t.sim().shown(w); }
    // News arrays are used from index 1 up to each kind's count, so element 0 is left alone.
    // Progress counters are not reset here.
    void clearNews() {
        for (int k = 1; k <= agrarian::kCount; ++k) s.AgrarianInventionNews[k] = 0;
        for (int k = 1; k <= civil::kCount; ++k) s.BuildingInventionNews[k] = 0;
    }
};

// What each agrarian and civil invention raises when its window takes it.
TEST(InventionWindows, EachInventionRaisesItsCounters) {
    // building is indexed 1..5 with element 0 unused. An empty {} means no building counter moves.
    // For example, {0, 0, 0, 0, 0, 1} expects only BuildingProgress[5] to rise.
    struct Case {
        WindowId window;
        int item;
        const char* title;
        int agrarian, prosperity;
        std::array<int, 6> building;  // [1..5]
    };
    const Case cases[] = {
        {WindowId::agrarinvent, agrarian::kCropRotation, "Crop Rotation", 1, 0, {}},
        {WindowId::agrarinvent, agrarian::kNewKindOfCereals, "New Kind Of Cereals", 1, 0, {}},
        {WindowId::agrarinvent, agrarian::kIrrigation, "Irrigation", 1, 0, {}},
        {WindowId::agrarinvent, agrarian::kPotato, "Tuber", 3, 3, {}},
        {WindowId::agrarinvent, agrarian::kCorn, "Nutritive Cob", 3, 3, {}},
        {WindowId::bauinvent, civil::kBastions, "Bastions", 0, 0, {0, 1, 0, 0, 0, 0}},
        {WindowId::bauinvent, civil::kTunnels, "Tunnels", 0, 0, {0, 0, 1, 0, 0, 0}},
        {WindowId::bauinvent, civil::kImprovedConstruction, "Improvement Of Construction", 0, 0, {0, 0, 0, 1, 0, 0}},
        {WindowId::bauinvent, civil::kCoordinatedAdministration, "Coordination Of Administration", 0, 0,
         {0, 0, 0, 0, 1, 0}},
        {WindowId::bauinvent, civil::kBookkeeping, "Bookkeeping", 0, 1, {}},
        {WindowId::bauinvent, civil::kDevelopmentOfTeachings, "Development Of Teachings", 0, 1, {0, 0, 0, 0, 0, 1}},
        {WindowId::bauinvent, civil::kMedicalDevelopment, "Medical Development", 0, 0, {0, 0, 0, 0, 0, 1}},
        {WindowId::bauinvent, civil::kMedicinalHerb, "Medicinal Herb", 0, 0, {0, 0, 0, 0, 0, 1}},
    };
    // A fresh fixture per case keeps each item's raises separate, so the expected values are
    // exactly that one item's effect.
    for (const Case& c : cases) {
        Announcements a;
        // Only agrarinvent and bauinvent appear in the table, so every non-agrarian case writes
        // the building news.
        if (c.window == WindowId::agrarinvent)
            a.s.AgrarianInventionNews[c.item] = 1;
        else
            a.s.BuildingInventionNews[c.item] = 1;
        a.take(c.window);
        EXPECT_TRUE(a.shown(c.window)) << c.title;
        // The title stands indented under its blanks.
        const std::string title = a.caption(c.window, "Label1");
        // Leading blanks are stripped here because the indent differs per window and item. The
        // last test checks the exact indents.
        EXPECT_EQ(title.substr(title.find_first_not_of(' ')), c.title);
        // Only non-empty is required here. The exact first text line of every item is compared in
        // EveryItemsTitleIndentAndText.
        EXPECT_FALSE(a.caption(c.window, "Label2").empty()) << c.title;
        // Traced from the table: Tuber raises agrarian 3 and prosperity 3, while Bookkeeping
        // raises only prosperity, by 1.
        EXPECT_EQ(a.s.AgrarianProgress, c.agrarian) << c.title;
        EXPECT_EQ(a.s.ProsperityProgress, c.prosperity) << c.title;
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(a.s.BuildingProgress[k], c.building[static_cast<size_t>(k)]) << c.title << k;
    }
}

// Crop rotation (agrarian 1) and corn (agrarian 3, prosperity 3) are both drawn. Both raises are
// summed, but only corn, the later item, is shown.
TEST(InventionWindows, TwoInventionsInAYearShowTheLaterAndRaiseBoth) {
    Announcements a;
    a.s.AgrarianInventionNews[agrarian::kCropRotation] = 1;
    a.s.AgrarianInventionNews[agrarian::kCorn] = 1;
    a.take(WindowId::agrarinvent);
    // Agrarian titles are indented by 16 blanks, so the expected title is built the same way.
    EXPECT_EQ(a.caption(WindowId::agrarinvent, "Label1"), std::string(16, ' ') + "Nutritive Cob");
    // Label7 is reached only by corn's longer text. The next year then checks that this line is
    // cleared.
    EXPECT_EQ(a.caption(WindowId::agrarinvent, "Label7"), "the past.");
    EXPECT_EQ(a.s.AgrarianProgress, 4);
    EXPECT_EQ(a.s.ProsperityProgress, 3);

    // The next year's single, shorter item writes every line anew.
    a.clearNews();
    a.s.AgrarianInventionNews[agrarian::kNewKindOfCereals] = 1;
    // take writes 0 to the trigger again, re-arming the same window for the second year.
    a.take(WindowId::agrarinvent);
    EXPECT_EQ(a.caption(WindowId::agrarinvent, "Label1"), std::string(16, ' ') + "New Kind Of Cereals");
    // Lines that the shorter cereals text does not reach must come back empty rather than keep
    // corn's words.
    EXPECT_EQ(a.caption(WindowId::agrarinvent, "Label5"), "");
    EXPECT_EQ(a.caption(WindowId::agrarinvent, "Label7"), "");
}

// Gunpowder and the longbow drawn in one year: the window shows the
// longbow, drawn after it.
TEST(InventionWindows, TheMilitaryWindowShowsTheLastDrawnAndChangesNothing) {
    Announcements a;
    // Index 1 is Gunpowder and index 2 is Longbow, as in the item table below. Longbow is drawn
    // later, so it is shown.
    a.s.MilitaryInventionNews[1] = 1;
    a.s.MilitaryInventionNews[2] = 1;
    a.take(WindowId::invention);
    EXPECT_TRUE(a.shown(WindowId::invention));
    EXPECT_EQ(a.caption(WindowId::invention, "Label1"), std::string(15, ' ') + "Longbow");
    EXPECT_EQ(a.caption(WindowId::invention, "Label2"), "Anglosaxon workmen encouraged us to develop a");
    EXPECT_EQ(a.caption(WindowId::invention, "Label5"), "");
    // The military window is expected to leave both realm counters where they started.
    EXPECT_EQ(a.s.AgrarianProgress + a.s.ProsperityProgress, 0);
}

TEST(InventionWindows, TheGeologicalWindowNamesTheRegionOfTheLastFind) {
    Announcements a;
    a.t.sim().show(WindowId::Hauptkarte2);  // the find is taken only over the map
    // Setting the region name and GeologyFindRegion to the same index lets Label5 show "Saxonia".
    a.s.RegionName[12] = "Saxonia";
    // Gold is index 1 and iron index 6. Iron is drawn later, so the window titles it.
    a.s.GeologyNews[geology::kGold] = 1;
    a.s.GeologyNews[geology::kIron] = 1;
    a.s.GeologyFindRegion = 12;
    a.take(WindowId::geoforsch);
    ASSERT_TRUE(a.shown(WindowId::geoforsch));
    EXPECT_EQ(a.caption(WindowId::geoforsch, "Label1"), std::string(16, ' ') + "Iron-Mine");
    EXPECT_EQ(a.caption(WindowId::geoforsch, "Label2"), "In the region");
    EXPECT_EQ(a.caption(WindowId::geoforsch, "Label5"), "Saxonia");
    // Label2 holds the fixed lead-in and Label5 holds the region, so the find's own text starts on
    // Label3.
    EXPECT_EQ(a.caption(WindowId::geoforsch, "Label3"), "iron is detected. Greedily the inhabitants");
}

// In exile the year still arms the windows of its inventions: they stay
// hidden, and the agrarian and civil inventions take their effect all the
// same.
TEST(InventionWindows, AnInventionMadeInExileStillTakesItsEffect) {
    Announcements a;
    GameState& s = a.s;
    s.InExile = 1;
    s.InventionsFrequency = 1;
    // The triggers start away from 0, the value take writes to arm a window. The polls below
    // therefore depend on what YearlyInventions itself leaves in them.
    s.InventionTrigger = s.AgrarinventTrigger = s.BauinventTrigger = 700;
    // Everything made but crop rotation and bookkeeping, which the points
    // make certain (their ranges are 0).
    for (int i = 1; i <= military::kCount; ++i) s.MilitaryInventions[i] = 1;
    for (int i = 1; i <= agrarian::kCount; ++i) s.AgrarianInventions[i] = 1;
    for (int i = 1; i <= civil::kCount; ++i) s.BuildingInventions[i] = 1;
    for (int k = 1; k <= kColonySites; ++k) s.ColonySiteState[k] = 1;
    s.AgrarianInventions[agrarian::kCropRotation] = 0;
    // With every other agrarian and civil item already made, these two are the only ones left to
    // draw. That makes the expected raises exact.
    s.BuildingInventions[civil::kBookkeeping] = 0;
    s.ResearchPointsAgriculture = 3000;
    s.ResearchPointsAdministration = 3000;
    YearlyInventions(a.t.sim(), 47);
    // These asserts guard the setup. If either item were not drawn, the counter checks below would
    // be meaningless, so the test stops instead.
    ASSERT_EQ(s.AgrarianInventions[agrarian::kCropRotation], 1);
    ASSERT_EQ(s.BuildingInventions[civil::kBookkeeping], 1);

    // The windows are polled directly without take, so no trigger is re-armed by the fixture.
    for (WindowId w : {WindowId::agrarinvent, WindowId::bauinvent}) PollEventWindow(a.t.sim(), *FindEventWindow(w));
    EXPECT_FALSE(a.shown(WindowId::agrarinvent));
    EXPECT_FALSE(a.shown(WindowId::bauinvent));
    // The values match the first test's table: crop rotation gives agrarian 1 and bookkeeping
    // gives prosperity 1, even with both windows hidden.
    EXPECT_EQ(s.AgrarianProgress, 1);
    EXPECT_EQ(s.ProsperityProgress, 1);
    // Taken once: a later tick raises nothing more.
    for (WindowId w : {WindowId::agrarinvent, WindowId::bauinvent}) PollEventWindow(a.t.sim(), *FindEventWindow(w));
    EXPECT_EQ(s.AgrarianProgress, 1);
    EXPECT_EQ(s.ProsperityProgress, 1);
}

// Every item of the four windows: its title behind its blanks and the
// first line of its text (the geological finds' second line, their first
// being the region's caption).
TEST(InventionWindows, EveryItemsTitleIndentAndText) {
    // indent is the exact count of leading blanks before the title. label names the control that
    // carries the text's first line.
    struct Item {
        WindowId window;
        int news;
        const char* title;
        int indent;
        const char* label;
        const char* text;
    };
    const Item items[] = {
        {WindowId::invention, 1, "Gunpowder", 15, "Label2", "We have achieved a great success! We have invented"},
        {WindowId::invention, 2, "Longbow", 15, "Label2", "Anglosaxon workmen encouraged us to develop a"},
        {WindowId::invention, 3, "Turkish bow", 14, "Label2", "Encouraged by central-asian peoples we invented"},
        {WindowId::invention, 4, "Crossbow", 14, "Label2", "We have achieved a highly interesting breakthrough"},
        {WindowId::invention, 5, "Bolt Ballista", 15, "Label2", "Our wise men have found plans for a bolt ballista"},
        {WindowId::invention, 6, "Helepolis", 15, "Label2", "This further developed ballista is a very"},
        {WindowId::invention, 7, "Musket", 15, "Label2", "Our wise men have had a stunning breakthrough."},
        {WindowId::invention, 8, "Cannon", 15, "Label2", "Stunned wise men! This reaction could be watched"},
        {WindowId::invention, 9, "Greek Seafire", 13, "Label2", "This invention was taken charge of the Byzantine"},
        {WindowId::invention, 10, "Sea-Catapult", 18, "Label2", "This ordnance is a small variant of an ordinary"},
        {WindowId::invention, 11, "Combustible projectile", 18, "Label2", "Though your experts did not achieve the secret of"},
        {WindowId::invention, 12, "Alloy", 18, "Label2", "Alchemists were not able to transform raw"},
        {WindowId::invention, 13, "Chain Armour", 18, "Label2", "Already other peoples developed that. Now your"},
        {WindowId::invention, 14, "Thoroughbred Horse", 18, "Label2", "As a result of the cooperation of all stud-farms"},
        {WindowId::invention, 15, "Race Of Camels", 18, "Label2", "Our experts of agrarian affairs achieved a great"},
        {WindowId::invention, 16, "Shipbuilding", 18, "Label2", "The construction-type of Norse ships was imitated"},
        {WindowId::invention, 17, "Sailing Ships", 18, "Label2", "Our engineers developed a new type of sailing"},
        {WindowId::invention, 18, "Chivalry", 19, "Label2", "Not only good weapons, but also sociological"},
        {WindowId::agrarinvent, 1, "Crop Rotation", 16, "Label2", "The cooperation of great landowner made it possible to"},
        {WindowId::agrarinvent, 2, "New Kind Of Cereals", 16, "Label2", "Innovative farmers achieved the creation of a"},
        {WindowId::agrarinvent, 3, "Irrigation", 16, "Label2", "Agrarian experts and architects achieved an improvement"},
        {WindowId::agrarinvent, 4, "Tuber", 16, "Label2", "At the western border of the world a plant was"},
        {WindowId::agrarinvent, 5, "Nutritive Cob", 16, "Label2", "In a vast land at the end of the world a plant raised"},
        {WindowId::bauinvent, 1, "Bastions", 16, "Label2", "Your engineers and military strategists developed plans, which"},
        {WindowId::bauinvent, 2, "Tunnels", 16, "Label2", "An important progress for the building of tunnels is achieved."},
        {WindowId::bauinvent, 3, "Improvement Of Construction", 16, "Label2", "Architectonic Improvements, better materials and a more"},
        {WindowId::bauinvent, 4, "Coordination Of Administration", 16, "Label2", "Administration-experts developed a new effective coordination"},
        {WindowId::bauinvent, 5, "Bookkeeping", 16, "Label2", "For an effective guidance and coordination of the work of"},
        {WindowId::bauinvent, 6, "Development Of Teachings", 11, "Label2", "After a few years of work there could be developed a useful"},
        {WindowId::bauinvent, 7, "Medical Development", 16, "Label2", "Doctors of your country got impulses from famous Arabian and"},
        {WindowId::bauinvent, 8, "Medicinal Herb", 16, "Label2", "In ancient books and with the knowledge of the elders your"},
        {WindowId::geoforsch, 1, "Gold-Mine", 16, "Label3", "was gold found! New economic"},
        {WindowId::geoforsch, 2, "Silver-Mine", 16, "Label3", "was a lot of silver found! Your"},
        {WindowId::geoforsch, 3, "Copper-Mine", 16, "Label3", "valuable copper-mines were found. The"},
        {WindowId::geoforsch, 4, "Tin-Mine", 16, "Label3", "has recently discovered tin, which your"},
        {WindowId::geoforsch, 5, "Salt-Mine", 16, "Label3", "a lot of salt is dicovered. Instantly the"},
        {WindowId::geoforsch, 6, "Iron-Mine", 16, "Label3", "iron is detected. Greedily the inhabitants"},
        {WindowId::geoforsch, 7, "Marble-Mine", 16, "Label3", "a vast resources of marble are discovered."},
    };
    for (const Item& item : items) {
        Announcements a;
        GameState& s = a.s;
        switch (item.window) {
            case WindowId::invention: s.MilitaryInventionNews[item.news] = 1; break;
            case WindowId::agrarinvent: s.AgrarianInventionNews[item.news] = 1; break;
            case WindowId::bauinvent: s.BuildingInventionNews[item.news] = 1; break;
            default: s.GeologyNews[item.news] = 1; break;
        }
        // The "(none)" sentinel makes a missing control fail visibly instead of matching an empty
        // expected string.
        std::string title = "(none)", text = "(none)";
        // EventContentOf builds the captions straight from the state and the definition. No
        // trigger, poll, map window or region setup is needed, and the window's shown state is not
        // checked here.
        for (const EventText& c : EventContentOf(s, *FindEventWindow(item.window)).captions) {
            // If a control name appeared twice, the later caption would win for both title and
            // text.
            if (c.control == "Label1") title = c.text;
            if (c.control == item.label) text = c.text;
        }
        // Worked examples: Greek Seafire expects 13 blanks, Chivalry 19 and Development Of
        // Teachings 11. These are the irregular indents that the first test skips over.
        EXPECT_EQ(title, std::string(static_cast<size_t>(item.indent), ' ') + item.title) << item.news;
        EXPECT_EQ(text, item.text) << item.title;
    }
}

}  // namespace
