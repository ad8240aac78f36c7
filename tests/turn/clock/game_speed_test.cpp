// The options window: the game speed it starts with and its speed bar, the
// window pictures it loads for player 1's people, and its buttons.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "app/program_start.h"

#include <set>
#include <string>

#include "app/ui/start_window.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "savegame/ui/options_window.h"
#include "tests/support/test_game.h"
#include "world/ui/nation_story_window.h"

using namespace kalvor;
using kalvor::testing::TestGame;

// A fresh game starts at speed 2 with the bar at 2 on a 0..3 range. Each move of the bar writes
// the new position into GameState, GameSpeedText and Label2's caption.
TEST(GameSpeed, StartsAtDoubleAndFollowsTheSpeedBar) {
    TestGame t;
    Toptionen& options = *t.g().w.optionen;
    ui::ScrollBar& bar = options.scrollBar("ScrollBar1");
    EXPECT_EQ(t.st().GameSpeed, 2);
    EXPECT_EQ(bar.position(), 2);
    EXPECT_EQ(bar.min(), 0);
    EXPECT_EQ(bar.max(), 3);
    EXPECT_EQ(options.label("Label2").caption(), "2");
    // The order 0, 3, 1, 2 visits both ends of the range before coming back to the start value, so
    // every step is a real change from the one before.
    for (int speed : {0, 3, 1, 2}) {
        bar.setPosition(speed);
        EXPECT_EQ(t.st().GameSpeed, speed);
        EXPECT_EQ(options.GameSpeedText, std::to_string(speed));
        EXPECT_EQ(options.label("Label2").caption(), std::to_string(speed));
    }
    // Position 9 lies beyond the bar's max of 3, and the expected speed of 3 shows the position is
    // clamped to the range before the speed is stored.
    bar.setPosition(9);
    EXPECT_EQ(t.st().GameSpeed, 3) << "the bar ends at triple speed";
}

TEST(GameSpeed, WindowPicturesFollowPlayerOnesPeople) {
    struct Case {
        int people;
        std::set<int> entries;  // loaded among 1..20
    };
    // Entries 6 to 14 are loaded for every people that gets pictures at all; each case adds its
    // own three. People 3 and 16 share the same set.
    const std::set<int> backgrounds = {6, 7, 8, 9, 10, 11, 12, 13, 14};
    auto with = [&backgrounds](std::initializer_list<int> more) {
        std::set<int> s = backgrounds;
        s.insert(more);
        return s;
    };
    // People 0 and 17 expect an empty set: not even the background entries are loaded for them.
    const Case cases[] = {
        {5, with({1, 17, 18})},  {3, with({5, 15, 16})},  {16, with({5, 15, 16})}, {15, with({2, 15, 16})},
        {2, with({2, 17, 18})},  {12, with({3, 17, 18})}, {11, with({4, 17, 18})}, {0, with({})},
        {17, with({})},
    };
    TestGame t;
    auto& pictures = t.g().bitmaps.PictureBitmaps;
    for (const Case& c : cases) {
        // Slots 1..20 are cleared before each case, so the loaded set shows only what this
        // FormCreate call loaded and nothing left from the previous case.
        for (int i = 1; i <= 20; ++i) pictures[i].reset();
        t.st().PlayerPeople[1] = static_cast<uint8_t>(c.people);
        t.g().w.optionen->FormCreate(ui::Event{});
        std::set<int> loaded;
        for (int i = 1; i <= 20; ++i)
            if (pictures[i]) loaded.insert(i);
        EXPECT_EQ(loaded, c.entries) << "people " << c.people;
    }
    // The speed the options window starts with is the program start's.
    t.st().GameSpeed = 0;
    // GameSpeed is set to 0 just before, so the expected 2 proves StartProgram writes the speed
    // rather than keeping whatever was there.
    StartProgram(t.sim());
    EXPECT_EQ(t.st().GameSpeed, 2);
    t.st().PlayerPeople[1] = 5;
    t.g().w.optionen->FormCreate(ui::Event{});
    ASSERT_TRUE(pictures[17]);
    EXPECT_EQ(pictures[17]->width(), 325) << "the gold coins, by their file name with an umlaut";
    // An empty missing list means every file FormCreate asked for was found, including the one
    // whose name has an umlaut.
    EXPECT_TRUE(t.g().files().missing().empty());
}

TEST(GameSpeed, RightButtonHidesTheWindowFromSomePlacesOnly) {
    struct Case {
        const char* control;
        bool hides;
    };
    const Case cases[] = {{"Image1", true},   {"Button5", true},  {"Button1", true},    {"Button2", true},
                          {"Button3", false}, {"Button4", false}, {"ScrollBar1", false}, {"Label2", false}};
    TestGame t;
    t.g().w.erstwahl->hide();  // the menu stays on top of the window's right half
    Toptionen& options = *t.g().w.optionen;
    for (const Case& c : cases) {
        // A case that hides leaves the window hidden, so it is shown and raised again before each
        // right click, or the click would land on another window.
        options.show();
        options.bringToFront();
        t.desktop().clickControl(*options.find(c.control), ui::MouseButton::Right);
        EXPECT_EQ(!options.visible(), c.hides) << c.control;
    }
}

TEST(GameSpeed, QuitGameEndsThisMachinesProgramOrTheWholeNetworkGame) {
    struct Case {
        uint8_t mode, host;
        bool quits;
        int16_t sync;
    };
    // Only mode 3 with host flag 1 keeps the program running; it sets the outgoing sync code to
    // 792 instead. The other two cases quit and leave the code at 0.
    const Case cases[] = {{0, 0, true, 0}, {3, 1, false, 792}, {3, 0, true, 0}};
    for (const Case& c : cases) {
        // Each case gets a new TestGame, so one case's quit request and sync code cannot carry
        // over into the next.
        TestGame t;
        t.st().MultiplayerMode = c.mode;
        t.st().HostFlag = c.host;
        Toptionen& options = *t.g().w.optionen;
        options.show();
        t.desktop().clickControl(options.button("Button5"));
        EXPECT_EQ(t.loop().quitRequested(), c.quits) << int(c.mode) << int(c.host);
        EXPECT_EQ(t.st().OutgoingSyncCode, c.sync) << int(c.mode) << int(c.host);
    }
}

TEST(GameSpeed, AimsOfGameShowsTheStoryForReviewWithoutClose) {
    TestGame t;
    t.st().MapType = 1;
    t.st().PlayerPeople[1] = 11;
    Toptionen& options = *t.g().w.optionen;
    options.show();
    t.desktop().clickControl(options.button("Button1"));
    Tnationtext& story = *t.g().w.nationtext;
    EXPECT_TRUE(story.visible());
    // The story window's own Button1, the Close used at game start, stays hidden when the story is
    // opened from the options window.
    EXPECT_FALSE(story.button("Button1").visible());
    EXPECT_EQ(story.label("Label1").caption(), "You are king of the kingdom of the Dacia.");
    // AimsReviewMode is back at 0 once the story has opened, so the next opening of the story
    // window shows it normally.
    EXPECT_EQ(t.st().AimsReviewMode, 0) << "the review lasts for one opening";
}
