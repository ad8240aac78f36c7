// The warning and secession notices fill their lines from the codes the
// world turn left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_state.h"
#include "events/ui/event_window.h"
#include "platform/text.h"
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

// Every line the warning shows can be read: no two texts run into each
// other (the region a coronation names once overprinted "The region is"),
// and each stays within the window.
TEST(EndWarning, NoTwoLinesRunIntoEachOther) {
    struct Case {
        int warning, enemyWarning;
    };
    for (const Case c : {Case{4, 0}, Case{5, 0}, Case{6, 0}, Case{208, 0}, Case{5, 3}, Case{6, 203}, Case{1, 0}}) {
        SCOPED_TRACE(::testing::Message() << "warning " << c.warning << ", enemy's " << c.enemyWarning);
        TestGame t;
        GameState& s = t.st();
        Tvorinfo& w = *t.g().w.vorinfo;
        s.WarningCode = static_cast<uint8_t>(c.warning);
        s.EnemyWarningCode = static_cast<uint8_t>(c.enemyWarning);
        s.EnemyEndNation = 2;
        s.NationName[48] = "The Kingdom Of Player Two Beyond";
        s.WarningRegionName = "Mauretania Tingitana";  // as long as a region's name can be
        reopen(w);
        struct Box {
            int n, left, top, right, bottom;
        };
        std::vector<Box> boxes;
        for (int n = 1; n <= 6; ++n) {
            ui::Label& l = w.label("Label" + std::to_string(n));
            if (l.caption().empty()) continue;
            boxes.push_back({n, l.left(), l.top(), l.left() + ui::textWidth(l.caption(), l.font()),
                             l.top() + ui::textHeight(l.font())});
            EXPECT_LE(boxes.back().right, w.width()) << "Label" << n;
            EXPECT_LE(boxes.back().bottom, w.height()) << "Label" << n;
        }
        if (c.warning >= 4 && c.warning <= 6) {
            EXPECT_EQ(line(w, 6), "Mauretania Tingitana");
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t k = i + 1; k < boxes.size(); ++k) {
                const Box &a = boxes[i], &b = boxes[k];
                const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
                EXPECT_TRUE(apart) << "Label" << a.n << " \"" << line(w, a.n) << "\" and Label" << b.n << " \""
                                   << line(w, b.n) << "\"";
            }
    }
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
