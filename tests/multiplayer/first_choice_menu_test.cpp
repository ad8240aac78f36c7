// The first-choice menu's frame and the game-wide pause and resume.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/ui/game_window.h"
#include "mapview/ui/main_map.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "multiplayer/ui/session_chooser.h"
#include "multiplayer/ui/game_timers.h"
#include "tests/support/test_game.h"

using namespace kalvor;
using kalvor::testing::TestGame;

TEST(FirstChoiceMenu, FrameStripsLieAlongTheEdges) {
    TestGame t;
    auto& menu = *t.g().w.erstwahl;
    const ui::Bitmap& screen = t.desktop().compose();
    kalvor::testing::saveScreenshot(*t.platform, "first-choice-menu.bmp");
    const ui::Bitmap& c = menu.image("Image1").picture();
    // The strips are drawn from their own pictures at the four edges; the
    // parchment fills the inside.
    const ui::Bitmap& h = menu.ImageList25.picture(0);
    const ui::Bitmap& v = menu.ImageList26.picture(0);
    const ui::Bitmap& parchment = menu.ImageList1.picture(0);
    EXPECT_EQ(c.pixel(100, 1), h.pixel(100, 1));
    EXPECT_EQ(c.pixel(100, 157), h.pixel(100, 1));
    EXPECT_EQ(c.pixel(1, 80), v.pixel(1, 80));
    EXPECT_EQ(c.pixel(246, 80), v.pixel(1, 80)) << "the right strip begins at column 245";
    EXPECT_EQ(c.pixel(60, 60), parchment.pixel(56, 56));
    EXPECT_EQ(c.pixel(60, 150), parchment.pixel(56, 11)) << "the second parchment begins at row 139";
    // And the desktop shows the picture where the menu stands, under its buttons.
    EXPECT_EQ(screen.pixel(400 + 60, 200 + 140), c.pixel(60, 140));
    EXPECT_EQ(screen.pixel(10, 300), ui::kBlack) << "the backdrop is black";
}

TEST(FirstChoiceMenu, PauseAndResumeSwitchTheGameTimersOnly) {
    TestGame t;
    auto& menu = *t.g().w.erstwahl;
    ui::Timer& scheduler = menu.timer("Timer2");
    ui::Timer& sender = menu.timer("Timer1");
    PauseGameTimers(t.g());
    EXPECT_FALSE(scheduler.enabled());
    EXPECT_TRUE(sender.enabled()) << "the sender is not a game timer";
    // Every row of the game clock stops with the game but the poller of
    // the report of another player's agents.
    GameClock& clock = t.sim().clock();
    for (int i = 0; i < clock.size(); ++i)
        EXPECT_EQ(clock.enabled(i), clock.row(i).name == "agentopfer.Timer1") << clock.row(i).name;
    EXPECT_GE(clock.find("kleinkarte.Timer2"), 0) << "the mini map's refresh follows the game speed";
    menu.ResumeGameTimers();
    menu.ResumeGameTimers();  // twice is the same as once
    EXPECT_TRUE(scheduler.enabled());
    EXPECT_FALSE(menu.timer("Timer3").enabled());
    for (int i = 0; i < clock.size(); ++i) EXPECT_TRUE(clock.enabled(i)) << clock.row(i).name;
}

// The pause stops these 53 timers and the main map's input, whether a
// timer is a row of the game clock or its window's own: the date
// window's, every event window's that has a counter and the second of the
// nation's barter, the management windows' and the menu's scheduler.
TEST(FirstChoiceMenu, ThePauseStopsEveryGameTimerAndNoOther) {
    const std::set<std::string_view> gameTimers = {
        "adult.Timer1", "agentenfang.Timer1", "agententat.Timer1", "agrarinvent.Timer1", "aleatevent.Timer1",
        "annual.Timer1", "annual.Timer2", "annual.Timer3", "annual.Timer4", "armeedisplay.Timer1",
        "armeeverhandlung.Timer1", "bauinvent.Timer1", "bollwerke.Timer1", "bollwerke.Timer2", "diploevent.Timer1",
        "effectevent.Timer1", "effectreaction.Timer1", "eheangebot.Timer1", "eigagentfang.Timer1",
        "eigagenttat.Timer1", "entdeckung.Timer1", "erstwahl.Timer2", "fortschritt.Timer1", "geld.Timer1",
        "geoforsch.Timer1", "grundrechtevent.Timer1", "handelevent.Timer1", "handelverhandlung.Timer1",
        "invention.Timer1", "kleinkarte.Timer2", "kolonie.Timer1", "kredite.Timer1", "minister1.Timer1",
        "minister2.Timer1", "minister3.Timer1", "minister4.Timer1", "minister5.Timer1", "minister6.Timer1",
        "nationhandel.Timer1", "nationhandel.Timer2", "nationtext.Timer1", "personen.Timer1", "ratgeber.Timer1",
        "reichsvolk.Timer1", "stadtansicht2.Timer1", "stadtansicht2.Timer2", "statistik.Timer1",
        "statistik.Timer2", "todfunktionaer.Timer1", "truppen.Timer1", "verwandte.Timer1",
        "verwandtentod.Timer1", "volkverhandlung.Timer1",
    };
    ASSERT_EQ(gameTimers.size(), 53u);
    TestGame t;
    t.g().w.erstwahl->ResumeGameTimers();
    PauseGameTimers(t.g());
    GameClock& clock = t.sim().clock();
    for (std::string_view name : gameTimers) {
        if (const int r = clock.find(name); r >= 0) {
            EXPECT_FALSE(clock.enabled(r)) << name;
            continue;
        }
        const std::string_view window = name.substr(0, name.find('.')), timer = name.substr(name.find('.') + 1);
        const ui::Timer* found = nullptr;
        for (const auto& w : t.g().windows())
            if (w->name() == window) found = w->findTimer(timer);
        ASSERT_NE(found, nullptr) << name << " is neither a row of the game clock nor its window's timer";
        EXPECT_FALSE(found->enabled()) << name;
    }
    for (int i = 0; i < clock.size(); ++i)
        EXPECT_EQ(clock.enabled(i), !gameTimers.contains(clock.row(i).name)) << clock.row(i).name;
    for (const auto& [window, timer] : kWindowGameTimers)
        EXPECT_TRUE(gameTimers.contains(std::string(window) + "." + std::string(timer))) << window << "." << timer;
    EXPECT_FALSE(t.g().w.Hauptkarte2->enabled()) << "the main map takes no input";
}

TEST(FirstChoiceMenu, ChooserReturnsTheChoiceOrNothing) {
    TestGame t;
    auto& chooser = *t.g().w.Form2;
    chooser.ListBox1().addItem("Zeta");
    chooser.ListBox1().addItem("alpha");
    EXPECT_EQ(chooser.ListBox1().items()[0], "alpha") << "the list is sorted";

    t.desktop().modalHook = [&](ui::Form&) {
        t.desktop().clickControl(chooser.button("Button1"));  // Ok without a choice: stays open
        EXPECT_TRUE(chooser.visible());
        chooser.ListBox1().setItemIndex(1);
        t.desktop().clickControl(chooser.button("Button1"));
    };
    EXPECT_EQ(chooser.choose("Choose Provider"), 1);
    EXPECT_FALSE(chooser.visible());

    t.desktop().modalHook = [&](ui::Form&) { t.desktop().clickControl(chooser.button("Button2")); };
    EXPECT_EQ(chooser.choose("Select Game Session"), -1);
}
