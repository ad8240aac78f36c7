// The help index: its two pages, and a click on an entry bringing the help
// window up at that topic.
#include <gtest/gtest.h>

#include <map>

#include "state/game_state.h"
#include "help/help_index.h"
#include "help/help_topics.h"
#include "help/ui/help_window.h"
#include "help/ui/help_index_window.h"
#include "mapview/ui/mini_map.h"
#include "tests/support/test_game.h"
#include "turn/ui/date_window.h"

namespace kalvor {
namespace {

TEST(HelpIndex, EveryTopicButThreeHasOneEntry) {
    std::map<int, int> count;
    for (int page = 0; page < kHelpIndexPages; ++page)
        for (int e = 1; e <= kHelpIndexEntries; ++e) {
            const int topic = HelpIndexTopic(page, e);
            if (topic < 0) continue;
            ++count[topic];
            EXPECT_FALSE(HelpIndexText(page, e).empty()) << page << " " << e;
        }
    for (int t = 0; t < kHelpTopicCount; ++t)
        EXPECT_EQ(count[t], (t == 107 || t == 121 || t == 176) ? 0 : 1) << t;
    EXPECT_EQ(HelpIndexText(0, 1), "ABOUT THE HELP");
    EXPECT_EQ(HelpIndexText(0, 102), "MARKET PLACE");
    EXPECT_EQ(HelpIndexText(1, 1), "MASONS");
    EXPECT_EQ(HelpIndexText(1, 92), "WHOLE MAP");
    EXPECT_EQ(HelpIndexText(1, 93), "");
    EXPECT_EQ(HelpIndexTopic(1, 102), -1);
    EXPECT_EQ(HelpIndexText(0, 31), "CASTLE-, STRONGHOLDRUINS") << "worded its own way";
    EXPECT_EQ(HelpIndexText(1, 64), "SIEGELADDERS");
}

struct IndexGame {
    testing::TestGame t;
    Thelp& help = *t.g().w.help;
    Thelp2& index = *t.g().w.help2;
    void open() {
        index.show();
        index.bringToFront();
    }
    std::string entry(int label) { return index.label("Label" + std::to_string(label)).caption(); }
};

TEST(HelpIndex, EveryEntryOpensItsTopic) {
    IndexGame g;
    g.open();
    for (int page = 0; page < kHelpIndexPages; ++page) {
        for (int e = 1; e <= kHelpIndexEntries; ++e) {
            const int topic = HelpIndexTopic(page, e);
            g.t.st().HelpTopicIndex = 3;
            g.help.hide();
            g.index.EntryClick(e + 1);
            EXPECT_TRUE(g.help.visible());
            EXPECT_TRUE(g.index.visible()) << "the index stays open behind";
            EXPECT_EQ(g.t.st().HelpTopicIndex, topic < 0 ? 3 : topic) << page << " " << e;
            EXPECT_EQ(g.help.label("Label2").caption(), FindHelpTopic(topic < 0 ? 3 : topic)->title);
        }
        g.index.Button1Click({});
    }
}

TEST(HelpIndex, OtherPageTurnsAndThePageSurvivesHiding) {
    IndexGame g;
    g.open();
    EXPECT_EQ(g.entry(2), "ABOUT THE HELP");
    EXPECT_EQ(g.entry(103), "MARKET PLACE");
    g.t.desktop().clickControl(g.index.button("Button1"));
    EXPECT_EQ(g.entry(2), "MASONS");
    EXPECT_EQ(g.entry(93), "WHOLE MAP");
    for (int n = 94; n <= 103; ++n) EXPECT_EQ(g.entry(n), "") << n;
    g.index.hide();
    g.open();
    EXPECT_EQ(g.entry(2), "MASONS");
    // "MULTIPLAYER-MODE" opens the help in front of the index.
    g.t.desktop().clickControl(g.index.label("Label15"));
    EXPECT_EQ(g.t.st().HelpTopicIndex, 45);
    EXPECT_EQ(g.help.label("Label2").caption(), "MULTIPLAYER-MODE");
    EXPECT_EQ(g.t.desktop().forms().back(), &g.help);
    g.t.desktop().clickControl(g.index.button("Button1"));
    EXPECT_EQ(g.entry(2), "ABOUT THE HELP");
}

// A right click hides the index, but not on "Other Page" nor on the middle
// column's tenth entry, which take no part in hiding and dragging it.
TEST(HelpIndex, ARightClickHidesTheIndexButNotOnOtherPageOrTheTenthMiddleEntry) {
    struct Case {
        const char* control;
        bool hides;
    };
    for (const Case c : {Case{"Label44", true}, Case{"Label45", false}, Case{"Button1", false}, Case{"Label1", true}}) {
        IndexGame g;
        g.open();
        ASSERT_FALSE(g.entry(45).empty());
        g.t.desktop().clickControl(*g.index.find(c.control), ui::MouseButton::Right);
        EXPECT_EQ(g.index.visible(), !c.hides) << c.control;
        EXPECT_EQ(g.entry(2), "ABOUT THE HELP") << c.control << ": the page stays";
    }
}

TEST(HelpWindow, ADoubleClickShowsItsTopicAndALinkLeadsOn) {
    testing::TestGame t;
    Thelp& help = *t.g().w.help;
    // The date window.
    t.g().w.annual->show();
    t.desktop().doubleClickControl(t.g().w.annual->image("Image1"));
    EXPECT_EQ(help.label("Label2").caption(), "DATE AND GAMESPEED");
    EXPECT_EQ(t.st().HelpTopicIndex, 193);
    EXPECT_EQ(help.width(), 290);
    EXPECT_EQ(help.height(), 218);
    // Its link line to the game menu.
    t.desktop().clickControl(help.label("Label11"));
    EXPECT_EQ(help.label("Label2").caption(), "GAME");
    EXPECT_EQ(help.width(), 560);
    EXPECT_EQ(help.height(), 410);
    // Another window's double click while the help is open and active.
    t.g().w.kleinkarte->showHelp(116);
    EXPECT_EQ(help.label("Label2").caption(), "WHOLE MAP");
    EXPECT_EQ(t.st().HelpTopicIndex, 116);
    testing::saveScreenshot(*t.platform, "help_window.bmp");
}

TEST(HelpWindow, EveryLineFitsItsColumn) {
    // Drawn in the window's font, a left-column line ends before the right
    // column begins, and a right-column line inside the frame.
    testing::TestGame t;
    const ui::FontSpec font = t.g().w.help->label("Label3").font();
    for (const HelpTopic& topic : HelpTopics())
        for (int n = kHelpFirstLine; n <= kHelpLastLine; ++n) {
            const int right = HelpLineLeft(n) + ui::textWidth(topic.lines[static_cast<size_t>(n)], font);
            EXPECT_LE(right, n <= kHelpLeftLast ? HelpLineLeft(kHelpLeftLast + 1) : kHelpWideWidth - 4)
                << topic.number << " line " << n;
        }
}

}  // namespace
}  // namespace kalvor
