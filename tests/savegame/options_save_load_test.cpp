// The options window's "Save Game" and "Load Game" in a running game, and
// the windows after a load: a loaded game is the saved game, so opening the
// tool bar's windows shows it and changes nothing of it, whatever they
// showed before, and the tool bar wears the loaded realm's background.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/manifest.h"
#include "events/negotiation.h"
#include "events/ui/event_window.h"
#include "mapview/ui/main_map.h"
#include "mapview/ui/tool_bar.h"
#include "state/state_schema.h"
#include "savegame/save_file.h"
#include "savegame/ui/options_window.h"
#include "tests/support/test_game.h"
#include "turn/realm/turn_commands.h"
#include "turn/ui/date_window.h"
#include "turn/ui/money_window.h"
#include "world/ui/nation_story_window.h"
#include "tests/support/file_text.h"

namespace options_save_load_test {
using namespace kalvor;

using kalvor::testing::TestGame;

namespace fs = std::filesystem;

// The buttons use "savegame.sav" in the working directory: each test runs
// in a folder of its own.
struct InTempDir {
    fs::path old = fs::current_path();
    fs::path dir;
    InTempDir() {
        dir = fs::temp_directory_path() /
              ("kalvor-options-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    ~InTempDir() {
        fs::current_path(old);
        fs::remove_all(dir);
    }
};

void startGame(TestGame& t) {
    t.g().w.nationtext->show();
    t.g().w.nationtext->Button1Click(ui::Event{});  // "Close": the world is made, the clock runs
}

std::string fileText(const std::string& name) { return kalvor::testing::FileText(name); }

// The first line (counted from 1) where two files differ, 0 where none.
int firstDifferentLine(const std::string& a, const std::string& b) {
    int line = 1;
    for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) return line;
        if (a[i] == '\n') ++line;
    }
    return 0;
}

// Every icon of the tool bar, clicked in turn.
void openEveryToolBarWindow(TestGame& t) {
    Thauptkarte& bar = *t.g().w.hauptkarte;
    for (auto click : {&Thauptkarte::geldicon, &Thauptkarte::krediticon, &Thauptkarte::verwaltungicon,
                       &Thauptkarte::infraicon, &Thauptkarte::reichsvolkicon, &Thauptkarte::grundrechteicon,
                       &Thauptkarte::personenicon, &Thauptkarte::fortschritticon, &Thauptkarte::truppenicon,
                       &Thauptkarte::diplomatieicon, &Thauptkarte::agentenicon, &Thauptkarte::diplstaticon,
                       &Thauptkarte::zugicon, &Thauptkarte::statclick, &Thauptkarte::optionenicon})
        (bar.*click)(ui::Event{});
}

void closeEveryWindow(TestGame& t) {
    for (const auto& w : t.g().windows())
        if (w.get() != static_cast<GameWindow*>(t.g().w.hauptkarte) &&
            w.get() != static_cast<GameWindow*>(t.g().w.Hauptkarte2) && w->visible())
            w->hide();
}

void save(TestGame& t) { t.g().w.optionen->Button3Click(ui::Event{}); }
void load(TestGame& t) { t.g().w.optionen->Button2Click(ui::Event{}); }

TEST(OptionsSaveLoad, SavedGameComesBackWithDateSpeedAndWindows) {
    InTempDir here;
    TestGame t;
    startGame(t);
    Toptionen& options = *t.g().w.optionen;
    t.loop().advance(40 * 1667);  // some months
    const uint8_t month = t.st().Month, year = t.st().Year;
    ASSERT_GT(year * 12 + month, 0);
    options.button("Button3").click();
    ASSERT_TRUE(t.desktop().messages.empty());
    ASSERT_TRUE(fs::exists("savegame.sav"));
    const uint64_t saved = StateHash(t.st());
    const std::string caption = t.g().w.annual->label("Label1").caption();

    // Play on at triple speed, then load.
    options.scrollBar("ScrollBar1").setPosition(3);
    t.loop().advance(30 * 1667);
    ASSERT_NE(StateHash(t.st()), saved);
    options.button("Button2").click();
    EXPECT_TRUE(t.desktop().messages.empty());
    EXPECT_EQ(t.st().Month, month);
    EXPECT_EQ(t.st().Year, year);
    EXPECT_EQ(t.st().GameSpeed, 2);
    EXPECT_EQ(options.scrollBar("ScrollBar1").position(), 2) << "the speed bar shows the loaded speed";
    EXPECT_EQ(options.label("Label2").caption(), "2");
    EXPECT_EQ(t.g().w.annual->label("Label1").caption(), caption) << "the date window shows the loaded date";
}

TEST(OptionsSaveLoad, DamagedOrMissingFileShowsOneMessageAndChangesNothing) {
    InTempDir here;
    TestGame t;
    startGame(t);
    Toptionen& options = *t.g().w.optionen;
    t.loop().advance(5 * 1667);
    const uint64_t before = StateHash(t.st());
    options.button("Button2").click();  // no save yet
    ASSERT_EQ(t.desktop().messages.size(), 1u);
    EXPECT_NE(t.desktop().messages[0].find("savegame.sav"), std::string::npos);
    EXPECT_EQ(StateHash(t.st()), before);

    std::ofstream("savegame.sav", std::ios::binary) << "12\r\n";
    options.button("Button2").click();
    ASSERT_EQ(t.desktop().messages.size(), 2u);
    EXPECT_NE(t.desktop().messages[1].find("line 2"), std::string::npos) << t.desktop().messages[1];
    EXPECT_EQ(StateHash(t.st()), before);
}

TEST(OptionsSaveLoad, NetworkGameIsNeitherSavedNorLoaded) {
    InTempDir here;
    TestGame t;
    startGame(t);
    Toptionen& options = *t.g().w.optionen;
    ASSERT_TRUE(SaveGameFile(t.sim(), "savegame.sav"));
    const auto size = fs::file_size("savegame.sav");
    t.st().MultiplayerMode = 3;
    t.st().HostFlag = 1;
    t.st().Year = 40;
    const uint64_t before = StateHash(t.st());
    options.button("Button3").click();
    options.button("Button2").click();
    EXPECT_EQ(t.desktop().messages.size(), 2u);
    EXPECT_EQ(fs::file_size("savegame.sav"), size);
    EXPECT_EQ(StateHash(t.st()), before);
    EXPECT_EQ(t.st().Year, 40);
}

// The saved game has played a year, so that its tax ceiling and the clerks'
// bar maxima are its own; its tax rate lies below the start rate that a
// fresh program's money window holds, and its clerks' counts are those of a
// new game, between the bars' steps.
TEST(OptionsSaveLoad, EveryToolBarWindowOpenedAfterALoadLeavesTheSaveAsItWas) {
    InTempDir here;
    std::string saved;
    int savedRate = 0;
    {
        TestGame first(3);
        startGame(first);
        for (int i = 0; i < 60 && first.st().Year < 1; ++i) first.loop().advance(1667);
        ASSERT_GE(first.st().Year, 1);
        first.g().w.hauptkarte->geldicon(ui::Event{});
        const int ceiling = TaxCeiling(first.st());
        ASSERT_GE(ceiling, 2);
        first.g().w.geld->scrollBar("ScrollBar1").setPosition(std::min(ceiling, 20) - 1);
        savedRate = first.st().TaxRate;
        ASSERT_LT(savedRate, ceiling);
        bool offStep = false;
        for (int k = 1; k <= kClerkKinds; ++k)
            offStep |= ClerkCountOf(first.st(), k) % ClerkKinds()[static_cast<std::size_t>(k - 1)].step != 0;
        ASSERT_TRUE(offStep);
        // The windows bring what they show up to date (an invention of the
        // year may have come after the year's tally of the forces, and
        // before the research window listed it): the save holds the realm
        // as they show it.
        openEveryToolBarWindow(first);
        save(first);
        ASSERT_TRUE(first.desktop().messages.empty());
        saved = fileText("savegame.sav");
        ASSERT_FALSE(saved.empty());
    }

    // A fresh program whose windows never showed a game; one whose windows
    // showed its own new game and were closed before the load; one whose
    // windows stay open through the load.
    enum Before { Never, OpenedAndClosed, LeftOpen };
    for (const Before before : {Never, OpenedAndClosed, LeftOpen}) {
        SCOPED_TRACE(before == Never     ? "windows never opened"
                     : before == LeftOpen ? "windows left open"
                                          : "windows opened and closed");
        TestGame t(11);
        startGame(t);
        if (before != Never) openEveryToolBarWindow(t);
        if (before == OpenedAndClosed) closeEveryWindow(t);
        std::ofstream("savegame.sav", std::ios::binary) << saved;
        load(t);
        ASSERT_TRUE(t.desktop().messages.empty());
        EXPECT_EQ(t.st().TaxRate, savedRate);
        openEveryToolBarWindow(t);
        EXPECT_EQ(t.st().TaxRate, savedRate);
        EXPECT_EQ(t.g().w.geld->label("steuerratel").caption(), std::to_string(savedRate));
        save(t);
        EXPECT_EQ(firstDifferentLine(fileText("savegame.sav"), saved), 0) << "the line where the saves differ";
    }
}

// The saved realm is of people 5 (the first window texture), the program
// that loads it of people 6 (the third).
TEST(OptionsSaveLoad, TheToolBarWearsTheLoadedRealmsBackground) {
    InTempDir here;
    {
        TestGame first(3);
        startGame(first);
        first.st().PlayerPeople[1] = 5;
        save(first);
        ASSERT_TRUE(first.desktop().messages.empty());
    }
    TestGame t(11);
    startGame(t);
    t.st().PlayerPeople[1] = 6;
    Thauptkarte& bar = *t.g().w.hauptkarte;
    bar.hauptkartensize(ui::Event{});
    auto tile = [&](int k) -> const ui::Bitmap& {
        const auto& slot = t.g().bitmaps.PictureBitmaps[k];
        return slot ? *slot : t.g().files().get(art::optionsPictureFile(k), 77, 57);
    };
    auto wears = [&](int k) {
        const ui::Bitmap& bg = bar.image("Image16").picture();
        for (int i = 0; i < 17; ++i)
            for (int y = 0; y < 54; y += 9)
                for (int x = 0; x < 77 && 77 * i + x < bg.width(); x += 7)
                    if (bg.pixel(77 * i + x, y) != tile(k).pixel(x, y)) return false;
        return true;
    };
    ASSERT_TRUE(wears(3));
    ASSERT_FALSE(wears(1)) << "the two textures must tell apart";
    load(t);
    ASSERT_TRUE(t.desktop().messages.empty());
    EXPECT_EQ(t.st().PlayerPeople[1], 5);
    EXPECT_TRUE(wears(1));
}

// "Load Game" closes the running game's end with its countdown and opens
// the event windows the file holds: loaded, the game runs on with the
// merchant's offer on the screen, and when it wins again it ends as any
// win does, its end shown afresh and counted down to the program's end.
TEST(OptionsSaveLoad, ALoadClosesTheEndAndOpensTheSavedEventWindows) {
    InTempDir here;
    TestGame t(5);
    t.g().w.optionen->scrollBar("ScrollBar1").setPosition(3);  // a month is a tick of the month timer
    startGame(t);
    GameWindow& story = *t.g().w.nationtext;
    GameWindow& merchant = *t.g().window(WindowId::handelevent);
    for (int i = 0; i < 200 && t.st().Year < 2; ++i) t.loop().advance(1667);
    ASSERT_GE(t.st().Year, 2) << "the aims are tested from the second year on";
    t.st().HandeleventTrigger = 0;  // a merchant comes
    for (int i = 0; i < 40 && !merchant.visible(); ++i) t.loop().advance(500);
    ASSERT_TRUE(merchant.visible());
    const std::string offer = merchant.label("Label5").caption();
    ASSERT_EQ(offer, std::to_string(t.st().MerchantReceiveAmount));
    save(t);
    ASSERT_TRUE(t.desktop().messages.empty());

    auto win = [&t] {
        t.st().OptionalAims[5] = 1;  // a balance of losses of 15 millions
        t.st().LossBalance = 15'000'000;
        for (int i = 0; i < 60 && t.st().EndCode == 0; ++i) t.loop().advance(1000);
    };
    merchant.hide();
    win();
    ASSERT_EQ(t.st().EndCode, 205);
    ASSERT_TRUE(story.visible());
    t.loop().advance(7000);
    ASSERT_GE(t.st().EndCloseCountdown, 1);

    load(t);
    ASSERT_TRUE(t.desktop().messages.empty());
    EXPECT_EQ(t.st().EndCode, 0);
    EXPECT_FALSE(story.visible()) << "the end of the game left behind is closed";
    EXPECT_EQ(t.st().EndCloseCountdown, 0);
    EXPECT_TRUE(merchant.visible()) << "the merchant of the saved game is back";
    EXPECT_EQ(merchant.label("Label5").caption(), offer);
    t.loop().advance(40000);
    EXPECT_FALSE(t.loop().quitRequested()) << "nothing counts down to an end";
    EXPECT_FALSE(story.visible());

    win();
    ASSERT_EQ(t.st().EndCode, 205);
    EXPECT_TRUE(story.visible()) << "the win is told again";
    for (int i = 0; i < 5 && !t.loop().quitRequested(); ++i) t.loop().advance(7000);
    EXPECT_TRUE(t.loop().quitRequested()) << "and ends the game";
}

// A trade talk saved with the goods and amounts the player set and has
// not sent: a load brings them back into the talk's window, its boxes,
// its amounts and its bars, whether the game loaded into had the same talk
// open with other goods and amounts, or the program has just started. An
// amount the merchant named between two steps of a bar stays as he named
// it, and a box left empty stays empty.
TEST(OptionsSaveLoad, ATalksUnsentGoodsAndAmountsComeBack) {
    InTempDir here;
    struct Shown {
        int receiveGood, giveGood;  // -1: the box is empty
        int32_t receiveAmount, giveAmount;
        bool equalGoods;
    };
    struct Case {
        const char* what;
        void (*choose)(TestGame&, EventWindow&);
        Shown expect;
    };
    const Case cases[] = {
        {"wool for gold in the window",
         [](TestGame&, EventWindow& w) {
             w.get<ui::ComboBox>("ComboBox1").chooseByUser(5);  // Wolle
             w.scrollBar("ScrollBar1").setPosition(21);
             w.scrollBar("ScrollBar2").setPosition(19);
         },
         {5, 0, 10'500, 9'500, false}},
        {"the merchant's amounts between two steps",
         [](TestGame& t, EventWindow&) {
             t.st().TreatyReceiveGood = 5;
             t.st().TreatyReceiveAmount = 10'600;
             t.st().TreatyGiveGood = 0;
             t.st().TreatyGiveAmount = 9'800;
             t.sim().refresh(WindowId::handelverhandlung);
         },
         {5, 0, 10'600, 9'800, false}},
        {"a box left empty",
         [](TestGame&, EventWindow& w) {
             w.get<ui::ComboBox>("ComboBox1").chooseByUser(13);  // Zinn
             w.scrollBar("ScrollBar1").setPosition(3);
             w.get<ui::ComboBox>("ComboBox2").chooseByUser(13);  // Zinn again: this box is cleared
         },
         {13, -1, 1'500, 500, true}},
    };
    auto expectShown = [](TestGame& t, const Shown& e, const char* when) {
        SCOPED_TRACE(when);
        t.sim().flushNotices();
        const GameState& s = t.st();
        auto good = [](int g) { return g < 0 ? kNoTreatyGood : g; };
        EXPECT_EQ(s.TreatyReceiveGood, good(e.receiveGood));
        EXPECT_EQ(s.TreatyGiveGood, good(e.giveGood));
        EXPECT_EQ(s.TreatyReceiveAmount, e.receiveAmount);
        EXPECT_EQ(s.TreatyGiveAmount, e.giveAmount);
        EventWindow& w = *t.g().w.handelverhandlung;
        ASSERT_TRUE(w.visible());
        EXPECT_EQ(w.get<ui::ComboBox>("ComboBox1").itemIndex(), e.receiveGood);
        EXPECT_EQ(w.get<ui::ComboBox>("ComboBox2").itemIndex(), e.giveGood);
        EXPECT_EQ(w.label("Label18").caption(), std::to_string(e.receiveAmount));
        EXPECT_EQ(w.label("Label19").caption(), std::to_string(e.giveAmount));
        EXPECT_EQ(w.scrollBar("ScrollBar1").position(), e.receiveAmount / 500);
        EXPECT_EQ(w.scrollBar("ScrollBar2").position(), e.giveAmount / 500);
        EXPECT_EQ(w.label("Label17").visible(), e.equalGoods);
    };
    // The trade talk, talked by the player himself, on its offer page.
    auto talk = [](TestGame& t) -> EventWindow& {
        EventWindow& w = *t.g().w.handelverhandlung;
        EXPECT_TRUE(StartNegotiation(t.sim(), talk::kTrade));
        for (int i = 0; i < 40 && t.st().TalkPage[talk::kTrade] < talk::kNegotiator; ++i) t.loop().advance(500);
        EXPECT_TRUE(w.visible());
        t.desktop().clickControl(w.button("Button1"));  // "You" is checked
        t.sim().flushNotices();
        return w;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            TestGame t(5);
            startGame(t);
            t.loop().advance(3000);
            EventWindow& w = talk(t);
            c.choose(t, w);
            expectShown(t, c.expect, "as chosen");
            save(t);
            ASSERT_TRUE(t.desktop().messages.empty()) << t.desktop().messages.front();

            // Another choice, then the saved game again.
            w.get<ui::ComboBox>("ComboBox1").chooseByUser(1);  // Getreide
            w.get<ui::ComboBox>("ComboBox2").chooseByUser(0);  // Gold
            w.scrollBar("ScrollBar1").setPosition(20);
            w.scrollBar("ScrollBar2").setPosition(20);
            ASSERT_EQ(t.st().TreatyReceiveAmount, 10'000);
            load(t);
            ASSERT_TRUE(t.desktop().messages.empty()) << t.desktop().messages.front();
            expectShown(t, c.expect, "loaded into the same talk");
        }
        TestGame t(5);
        startGame(t);
        load(t);
        ASSERT_TRUE(t.desktop().messages.empty()) << t.desktop().messages.front();
        expectShown(t, c.expect, "loaded by a program just started");
    }
}

}  // namespace options_save_load_test
