// The warning and secession notices fill their lines from the codes the
// world turn left.
#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "events/ui/event_window.h"
#include "tests/support/test_game.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {
std::string line(GameWindow& w, int n) { return w.label("Label" + std::to_string(n)).caption(); }

void reopen(GameWindow& w) {
    w.hide();
    w.show();
}
}  // namespace

TEST(EndWarning, LinesByCodeWithTheRegionAndAnEnemysWarning) {
    TestGame t;
    GameState& s = t.st();
    Tvorinfo& w = *t.g().w.vorinfo;
    s.WarningCode = 5;
    s.WarningRegionName = "Aquitania";
    reopen(w);
    EXPECT_EQ(line(w, 1), "Possible Coronation");
    EXPECT_EQ(line(w, 5), "emperor. The region is");
    EXPECT_EQ(line(w, 6), "Aquitania");

    s.EnemyWarningCode = 203;
    s.EnemyEndNation = 2;
    s.NationName[48] = "Kingdom Of Player Two";
    reopen(w);
    EXPECT_EQ(line(w, 1), "An enemy fulfills perhaps the gaim-aim!");
    EXPECT_EQ(line(w, 5), "Kingdom Of Player Two");
    EXPECT_EQ(line(w, 6), "Aquitania") << "the player's region stays";

    TestGame fresh;
    fresh.st().WarningCode = 101;  // no lines for the last region lost
    reopen(*fresh.g().w.vorinfo);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(line(*fresh.g().w.vorinfo, n), "") << n;
}

TEST(SecessionNotice, TheYearChoosesTheRealm) {
    TestGame t;
    GameState& s = t.st();
    Tsezession& w = *t.g().w.sezession;
    s.Year = 45;
    reopen(w);
    EXPECT_EQ(line(w, 1), "\"Emirate Cordoba\"");
    EXPECT_EQ(line(w, 6), "realm.");
    s.Year = 35;  // between two secessions: the last text stays
    reopen(w);
    EXPECT_EQ(line(w, 1), "\"Emirate Cordoba\"");
    s.Year = 85;
    reopen(w);
    EXPECT_EQ(line(w, 1), "\"Caliphate Of The Idrisides\"");
    EXPECT_EQ(line(w, 6), "");
}
