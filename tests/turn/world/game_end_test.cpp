// A whole game to its end, headless: a realm that is crowned emperor and
// one that loses its last region see the end text at the next world turn,
// and the program closes on the story window's fourth tick.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "mapview/ui/main_map.h"
#include "tests/support/test_game.h"
#include "turn/clock/clock_rows.h"
#include "core/game_clock.h"
#include "world/new_game.h"
#include "world/ui/nation_story_window.h"

namespace game_end_test {
using namespace kalvor;
using kalvor::testing::TestGame;

// A new Europe game in its third year, running at top speed.
void startGame(TestGame& t) {
    GameState& s = t.st();
    s.MapType = 1;
    s.ScreenMode = 3;
    StartNewGame(t.sim());
    t.g().w.Hauptkarte2->show();
    s.Year = 2;
    s.GameSpeed = 3;
}

void worldTurn(TestGame& t) { t.sim().clock().tick(kGeneralTurnRow); }

TEST(GameEnd, AnEmperorSeesTheTriumphAndTheProgramCloses) {
    TestGame t;
    startGame(t);
    GameState& s = t.st();
    for (int r = 1; r <= 51; ++r) s.RegionOwner[r] = 47;  // more than fifty provinces
    worldTurn(t);
    EXPECT_GT(s.NationProvinces[47], 50);
    ASSERT_EQ(s.EndCode, 12);
    Tnationtext& story = *t.g().w.nationtext;
    EXPECT_TRUE(story.visible());
    EXPECT_EQ(story.textLabel(1).caption(), "Triumph!");
    t.loop().advance(4 * 7000);
    EXPECT_TRUE(t.loop().quitRequested());
}

TEST(GameEnd, ALostRealmSeesItsDefeatAndTheProgramCloses) {
    TestGame t;
    startGame(t);
    GameState& s = t.st();
    for (int r = 1; r <= 100; ++r)
        if (s.RegionOwner[r] == 47) s.RegionOwner[r] = 3;
    worldTurn(t);
    EXPECT_EQ(s.NationProvinces[47], 0);
    ASSERT_EQ(s.EndCode, 101);
    EXPECT_TRUE(t.g().w.nationtext->visible());
    EXPECT_NE(t.g().w.nationtext->textLabel(1).caption(), "Triumph!");
    EXPECT_FALSE(t.loop().quitRequested());
    t.loop().advance(4 * 7000);
    EXPECT_TRUE(t.loop().quitRequested());
}

}  // namespace game_end_test
