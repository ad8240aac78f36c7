// Program start: every window is made once, in its order; three are shown;
// the start window's creation prepares what later windows rely on, and
// closing it ends the program.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "app/program_start.h"

#include <array>
#include <map>
#include <string>

#include "core/ui/game_window.h"
#include "app/ui/start_window.h"
#include "help/ui/help_window.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "savegame/ui/backdrop.h"
#include "tests/support/test_game.h"
#include "world/ui/basic_settings.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

// The window names in the order the game creates them. Each window's layout class is "T" followed
// by its name, as the first test checks.
const char* const kCreationOrder[] = {
    "start", "hintergrund", "startwerte", "annual", "optionen", "auswahl", "hauptkarte", "diplstat", "geld",
    "grundrechte", "personen", "fortschritt", "diplomatie", "agenten", "kredite", "truppen", "verwaltung",
    "reichsvolk", "auswahl2", "effectevent", "invention", "minister1", "agrarinvent", "entdeckung", "minister2",
    "minister3", "minister4", "minister5", "minister6", "ratgeber", "bauinvent", "geoforsch", "information",
    "todfunktionaer", "volkverhandlung", "Hauptkarte2", "kleinkarte", "armeeverhandlung", "handelverhandlung",
    "verwandte", "verwandtentod", "adult", "eheangebot", "agententat", "agentenfang", "diploevent",
    "effectreaction", "kolonie", "handelevent", "grundrechtevent", "aleatevent", "armeedisplay", "terraindisplay",
    "help", "starteinstellungen", "auswahl3", "stadtansicht2", "eigagenttat", "eigagentfang", "statistik", "infra",
    "nationtext", "vorinfo", "sezession", "bollwerke", "beratung", "nationhandel", "erstwahl", "Form2",
    "agentopfer", "help2"};

TEST(ProgramStart, MakesEveryWindowOnceInOrderWithThreeVisible) {
    TestGame t;
    const auto& wins = t.g().windows();
    // With equal sizes, one index walks both lists, so a window made twice or left out shows up as
    // a mismatch further on.
    ASSERT_EQ(wins.size(), std::size(kCreationOrder));
    for (size_t i = 0; i < wins.size(); ++i) {
        EXPECT_EQ(wins[i]->name(), kCreationOrder[i]) << "window " << i + 1;
        EXPECT_EQ(wins[i]->layout().className, "T" + wins[i]->name());
    }
    // Collected in creation order, so the comparison below checks the order of the three shown
    // windows as well as which ones they are.
    std::vector<std::string> shown;
    for (const auto& w : wins)
        if (w->visible()) shown.push_back(w->name());
    EXPECT_EQ(shown, (std::vector<std::string>{"start", "hintergrund", "erstwahl"}));

    // The start window is a thin strip 104 x 5 at x 574, and it is the desktop's main form.
    EXPECT_EQ(t.g().w.start->bounds().x, 574);
    EXPECT_EQ(t.g().w.start->width(), 104);
    EXPECT_EQ(t.g().w.start->height(), 5);
    EXPECT_EQ(t.desktop().mainForm, t.g().w.start);
    EXPECT_EQ(t.g().w.hintergrund->width(), t.desktop().width()) << "the backdrop covers the screen";
    // The first-choice menu stays on top of the backdrop that covers the screen.
    EXPECT_TRUE(t.g().w.erstwahl->stayOnTop);
}

TEST(ProgramStart, StartWindowPreparesThePerRunState) {
    TestGame t;
    // Set by the start window's creation, not by the zeroed state, which holds 0 here.
    EXPECT_EQ(t.st().LocalPlayer, 1);
    EXPECT_EQ(t.st().ViewColumns, 3);
    EXPECT_EQ(t.st().ViewRows, 3);
    EXPECT_EQ(t.st().TaskbarWindow, 0u) << "no task bar to hide here";
}

// 1800 draws give 200 per people if the draw is even; each count must lie strictly between 140
// (200 * 7 / 10) and 260 (200 * 13 / 10).
TEST(ProgramStart, PlayerOnesPeopleIsDrawnFromNineEvenly) {
    TestGame t;
    std::map<int, int> seen;
    const int runs = 1800;
    for (int seed = 1; seed <= runs; ++seed) {
        // The same test game is reseeded and started again, so each run draws player one's people
        // from a different seed.
        t.sim().reseed(static_cast<uint64_t>(seed));
        StartProgram(t.sim());
        ++seen[t.st().PlayerPeople[1]];
    }
    // Only nine different peoples may appear; the loop below checks that each of kStartPeoples
    // falls within the bounds.
    ASSERT_EQ(seen.size(), 9u);
    for (int people : kStartPeoples) {
        EXPECT_GT(seen[people], runs / 9 * 7 / 10) << "people " << people;
        EXPECT_LT(seen[people], runs / 9 * 13 / 10) << "people " << people;
    }
}

TEST(ProgramStart, QuitEndsTheLoopAndReleasesThePictures) {
    TestGame t;
    // Fill a few shared pictures as later windows do.
    t.g().bitmaps.ToolbarBitmaps[3] = std::make_unique<ui::Bitmap>(4, 4);
    t.g().bitmaps.PictureBitmaps[25] = std::make_unique<ui::Bitmap>(4, 4);
    t.g().bitmaps.SpriteWorkBitmap = std::make_unique<ui::Bitmap>(4, 4);
    // Quit on the first-choice menu only ends the loop with code 0; the pictures remain until the
    // start window is destroyed.
    t.desktop().clickControl(t.g().w.erstwahl->button("quitbutton"));
    EXPECT_TRUE(t.loop().quitRequested());
    EXPECT_EQ(t.loop().exitCode(), 0);
    // The start window's destruction releases the tables; it runs when the
    // game goes away, last of all windows.
    t.g().w.start->onDestroy(ui::Event{t.g().w.start});
    // No entry of any table may be left filled.
    EXPECT_EQ(t.g().bitmaps.filledCount(), 0);
}

TEST(ProgramStart, StartWindowReleasesByPeopleAndToleratesEmptyTables) {
    // Per people group: the ornament entries that the end releases.
    struct Case {
        int people;
        int ornament;   // an ornament entry the group releases
        int kept;       // one it leaves (0: none)
        int pair;       // the picture pair entry it releases
        int texture;    // the texture entry it releases
    };
    // The peoples 1, 3, 5, 15 and 12 each release a different set of ornament, picture-pair and
    // texture entries.
    const Case cases[] = {{1, 83, 84, 17, 4}, {3, 20, 16, 15, 5}, {5, 40, 15, 17, 1}, {15, 70, 34, 15, 2}, {12, 84, 1, 18, 3}};
    for (const Case& c : cases) {
        TestGame t;
        auto& b = t.g().bitmaps;
        t.st().PlayerPeople[1] = static_cast<uint8_t>(c.people);
        // Every ornament entry from 1 to 84 and every picture entry from 1 to 33 is filled, so
        // each release and each kept entry can be seen; index 0 stays empty.
        for (int i = 1; i <= 84; ++i) b.OrnamentBitmaps[i] = std::make_unique<ui::Bitmap>(1, 1);
        for (int i = 1; i <= 33; ++i) b.PictureBitmaps[i] = std::make_unique<ui::Bitmap>(1, 1);
        t.g().w.start->onDestroy(ui::Event{t.g().w.start});
        EXPECT_FALSE(b.OrnamentBitmaps[c.ornament]) << "people " << c.people;
        if (c.kept) {
            EXPECT_TRUE(b.OrnamentBitmaps[c.kept]) << "people " << c.people;
        }
        EXPECT_FALSE(b.PictureBitmaps[c.pair]) << "people " << c.people;
        EXPECT_FALSE(b.PictureBitmaps[c.texture]) << "people " << c.people;
        // Picture entries 6 to 14 are released whatever the people.
        for (int i = 6; i <= 14; ++i) EXPECT_FALSE(b.PictureBitmaps[i]);
    }
    TestGame empty;
    empty.g().w.start->onDestroy(ui::Event{empty.g().w.start});  // nothing filled: nothing to do, no harm
    EXPECT_EQ(empty.g().bitmaps.filledCount(), 0);
}

TEST(ProgramStart, SingleplayerLeadsToTheBasicSettings) {
    TestGame t;
    auto& menu = *t.g().w.erstwahl;
    // Single player hides the menu, opens the basic settings and clears all three network flags.
    t.desktop().clickControl(menu.button("singlebutton"));
    EXPECT_FALSE(menu.visible());
    EXPECT_TRUE(t.g().w.starteinstellungen->visible());
    EXPECT_FALSE(menu.timer("Timer1").enabled()) << "the network sender stops in single player";
    EXPECT_EQ(t.st().MultiplayerMode, 0);
    EXPECT_EQ(t.st().HostFlag, 0);
    EXPECT_EQ(t.st().ClientFlag, 0);
}

TEST(ProgramStart, MenuDoubleClickAsksForTheNetworkHelpTopic) {
    TestGame t;
    auto& label = t.g().w.erstwahl->label("Label1");
    label.show();  // shown once a player has joined
    // A double click on the menu's label opens the help window at topic 45.
    t.desktop().doubleClickControl(label);
    EXPECT_EQ(t.st().HelpTopicIndex, 45) << "shown, the topic is kept bare";
    EXPECT_TRUE(t.g().w.help->visible());
}

TEST(ProgramStart, TwoGamesInOneProcessAreIndependent) {
    // The two games use different seeds and own separate states, so a change to one must not show
    // in the other.
    TestGame a(11), b(12);
    a.st().HelpTopicIndex = 5;
    EXPECT_EQ(b.st().HelpTopicIndex, 0);
    // Reset zeroes the whole state, including the LocalPlayer of 1 that the start window set.
    a.st().reset();
    EXPECT_EQ(a.st().LocalPlayer, 0) << "reset returns to the zeroed state";
}

}  // namespace
