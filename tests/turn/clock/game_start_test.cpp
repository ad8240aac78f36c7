// The start of a game: the windows laid out for each of the four screen
// sizes, what the start resets and shows, and the whole way from the
// first-choice menu to a running clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "state/game_state.h"
#include "app/ui/start_window.h"
#include "armies/contacts.h"
#include "armies/monthly_step.h"
#include "mapview/ui/tool_bar.h"
#include "mapview/ui/main_map.h"
#include "mapview/ui/mini_map.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "savegame/ui/backdrop.h"
#include "tests/support/test_game.h"
#include "turn/ui/date_window.h"
#include "world/new_game.h"
#include "world/ui/game_start.h"
#include "world/ui/nation_story_window.h"
#include "world/ui/basic_settings.h"
#include "core/ui/empty_window.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {
// The tool bar's icons and the main map's picture, where the windows'
// layouts do not have them yet, at their layout places.
void ensureLayoutParts(Game& g) {
    const int iconLeft[15] = {7, 57, 106, 225, 275, 324, 384, 446, 497, 552, 608, 663, 713, 762, 176};
    for (int i = 1; i <= 15; ++i) {
        const std::string name = "Image" + std::to_string(i);
        if (g.w.hauptkarte->find(name)) continue;
        auto& icon = g.w.hauptkarte->add(std::make_unique<ui::Image>(name));
        icon.setBounds(iconLeft[i - 1], 0, 40, 53);
    }
    if (!g.w.Hauptkarte2->find("Image211")) {
        auto& picture = g.w.Hauptkarte2->add(std::make_unique<ui::Image>("Image211"));
        picture.setBounds(0, 0, 800, 545);
    }
}
}  // namespace

TEST(GameStart, LayoutOfTheFourScreenSizes) {
    struct Case {
        int mode;
        int screenW, screenH, mapW, mapH, picW, picH, barW, barTop, dateLeft, cols, rows;
        int icons[15];  // in the bar's order Image1, 2, 3, 15, 4 .. 14
    };
    const Case cases[] = {
        {1, 640, 480, 640, 425, 640, 425, 640, 425, 266, 13, 9,
         {0, 43, 86, 129, 172, 215, 258, 301, 344, 387, 430, 473, 516, 559, 602}},
        {2, 800, 600, 801, 546, 800, 546, 800, 546, 346, 16, 11,
         {7, 57, 106, 176, 225, 275, 324, 384, 446, 497, 552, 608, 663, 713, 762}},
        {3, 1024, 768, 1024, 713, 1024, 713, 1024, 713, 458, 21, 15,
         {20, 84, 147, 230, 294, 358, 421, 495, 571, 636, 705, 775, 844, 908, 971}},
        {4, 1280, 1024, 1280, 969, 1280, 969, 1280, 969, 586, 26, 20,
         {36, 116, 195, 294, 374, 454, 533, 623, 715, 796, 881, 967, 1052, 1132, 1211}},
    };
    const char* order[15] = {"Image1", "Image2", "Image3", "Image15", "Image4", "Image5", "Image6", "Image7",
                             "Image8", "Image9", "Image10", "Image11", "Image12", "Image13", "Image14"};
    for (const Case& c : cases) {
        TestGame t;  // each size from the layouts' own places
        Game& g = t.g();
        ensureLayoutParts(g);
        t.st().ScreenMode = static_cast<uint8_t>(c.mode);
        ApplyScreenModeToState(t.st());
        ApplyScreenLayout(g);
        GameWindow& map = *g.w.Hauptkarte2;
        GameWindow& bar = *g.w.hauptkarte;
        EXPECT_EQ(t.desktop().width(), c.screenW) << "mode " << c.mode;
        EXPECT_EQ(t.desktop().height(), c.screenH) << "mode " << c.mode;
        EXPECT_EQ(t.st().ScreenWidth, c.screenW);
        EXPECT_EQ(t.st().ScreenHeight, c.screenH);
        EXPECT_EQ(map.width(), c.mapW) << "mode " << c.mode;
        EXPECT_EQ(map.height(), c.mapH) << "mode " << c.mode;
        EXPECT_EQ(map.image("Image211").width(), c.picW) << "mode " << c.mode;
        EXPECT_EQ(map.image("Image211").height(), c.picH) << "mode " << c.mode;
        EXPECT_EQ(bar.width(), c.barW) << "mode " << c.mode;
        EXPECT_EQ(bar.top(), c.barTop) << "mode " << c.mode;
        for (int i = 0; i < 15; ++i) EXPECT_EQ(bar.find(order[i])->left(), c.icons[i]) << "mode " << c.mode << " " << order[i];
        EXPECT_EQ(g.w.annual->left(), c.dateLeft) << "mode " << c.mode;
        EXPECT_EQ(t.st().ViewColumns, c.cols) << "mode " << c.mode;
        EXPECT_EQ(t.st().ViewRows, c.rows) << "mode " << c.mode;
        // The black backdrop covers the new screen.
        EXPECT_EQ(g.w.hintergrund->width(), c.screenW);
        EXPECT_EQ(g.w.hintergrund->height(), c.screenH);
        // The table says the same as the windows.
        const ScreenLayout* l = ScreenLayoutFor(c.mode);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->moveIcons, c.mode != 2);
    }
}

TEST(GameStart, AnotherScreenModeChangesNothing) {
    for (int mode : {0, 5, 255}) {
        TestGame t;
        Game& g = t.g();
        ensureLayoutParts(g);
        t.st().ScreenMode = static_cast<uint8_t>(mode);
        const ui::Rect map = g.w.Hauptkarte2->bounds(), bar = g.w.hauptkarte->bounds();
        const int icon = g.w.hauptkarte->find("Image15")->left();
        ApplyScreenModeToState(t.st());
        ApplyScreenLayout(g);
        EXPECT_EQ(g.w.Hauptkarte2->bounds().w, map.w) << mode;
        EXPECT_EQ(g.w.Hauptkarte2->bounds().h, map.h) << mode;
        EXPECT_EQ(g.w.hauptkarte->bounds().y, bar.y) << mode;
        EXPECT_EQ(g.w.hauptkarte->find("Image15")->left(), icon) << mode;
        EXPECT_EQ(t.st().ViewColumns, 3) << mode;
        EXPECT_EQ(t.st().ScreenWidth, 0) << mode;
        EXPECT_EQ(t.desktop().width(), 1024) << mode;
        EXPECT_EQ(ScreenLayoutFor(mode), nullptr);
    }
}

TEST(GameStart, StartResetsTheClockAndShowsTheGameWindows) {
    TestGame t;
    Game& g = t.g();
    GameState& s = t.st();
    g.w.nationtext->show();
    s.MapType = 1;
    s.ScreenMode = 2;
    s.Month = 7;
    s.Year = 12;
    s.TurnStep = 30;
    StartNewGame(t.sim());
    EXPECT_FALSE(g.w.nationtext->visible());
    EXPECT_EQ(s.GameStarted, 1) << "the world is generated";
    EXPECT_FALSE(s.NationName[1].empty());
    EXPECT_EQ(s.Month, 0);
    EXPECT_EQ(s.Year, 0);
    EXPECT_EQ(s.TurnStep, 0);
    EXPECT_EQ(s.ScrollDirection, 100);
    EXPECT_TRUE(g.w.annual->visible());
    EXPECT_TRUE(g.w.hauptkarte->visible());
    EXPECT_FALSE(g.w.Hauptkarte2->visible()) << "the main map is shown by the caller";
    EXPECT_EQ(g.w.Hauptkarte2->left(), -1);
    EXPECT_EQ(g.w.Hauptkarte2->top(), 0);
    EXPECT_EQ(g.w.Hauptkarte2->width(), 801);
    EXPECT_EQ(g.w.startwerte->top(), -30);
    EXPECT_EQ(g.w.startwerte->height(), 10);
    EXPECT_EQ(g.w.start->top(), -30);
    EXPECT_EQ(g.w.start->height(), 5);
    EXPECT_EQ(g.w.hintergrund->button("Button1").top(), 227) << "the way back to the map is in view";
    EXPECT_EQ(t.desktop().width(), 800);
}

// A new player's way: "Singleplayer", the settings, "Start The Game", the
// story of his people, "Close"; then the months pass on the date window.
TEST(GameStart, FromTheFirstChoiceMenuToARunningClock) {
    TestGame t;
    Game& g = t.g();
    GameState& s = t.st();
    t.desktop().clickControl(g.w.erstwahl->button("singlebutton"));
    ASSERT_TRUE(g.w.starteinstellungen->visible());
    t.desktop().clickControl(g.w.starteinstellungen->button("Button4"));  // "Start The Game"
    ASSERT_TRUE(g.w.nationtext->visible());
    t.desktop().clickControl(g.w.nationtext->button("Button1"));  // "Close"
    EXPECT_FALSE(g.w.nationtext->visible());
    EXPECT_TRUE(g.w.Hauptkarte2->visible());
    EXPECT_TRUE(g.w.annual->visible());
    EXPECT_EQ(s.GameSpeed, 2);

    // At double speed a month takes two ticks of 1667 ms and a turn step
    // two ticks of 417 ms.
    t.loop().advance(12000);
    EXPECT_EQ(s.Month, 3);
    EXPECT_EQ(s.Year, 0);
    EXPECT_EQ(s.TurnStep, 14);
    Tannual& box = *g.w.annual;
    EXPECT_EQ(box.label("Label1").caption(), "March");
    EXPECT_EQ(box.label("Label2").caption(), "700");
    kalvor::testing::saveScreenshot(*t.platform, "game-start-running.bmp");

    t.loop().advance(24 * 1667 - 12000);  // the 24th tick: December
    EXPECT_EQ(s.Month, 12);
    t.loop().advance(3334);
    EXPECT_EQ(box.label("Label1").caption(), "January");
    EXPECT_EQ(box.label("Label2").caption(), "701");
}

// The windows the player moves come up wholly on the screen where they
// fit: at 640 x 480 the mini map (332 x 386, laid out at 460, 11) shows
// its lists and buttons; a window dragged partly off the screen comes back
// whole when shown again; the fixed windows keep their places.
TEST(GameStart, AWindowShownOnASmallScreenLiesWithinReach) {
    struct Case {
        int mode;
        int left, top;  // where the mini map comes up
    };
    const Case cases[] = {{1, 640 - 332, 11}, {2, 460, 11}, {3, 460, 11}, {4, 460, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TestGame t;
        Game& g = t.g();
        t.st().ScreenMode = static_cast<uint8_t>(c.mode);
        ApplyScreenModeToState(t.st());
        ApplyScreenLayout(g);
        GameWindow& mini = *g.w.kleinkarte;
        ASSERT_EQ(mini.width(), 332);
        ASSERT_EQ(mini.height(), 386);
        t.sim().show(WindowId::kleinkarte);
        EXPECT_TRUE(mini.visible());
        EXPECT_EQ(mini.left(), c.left);
        EXPECT_EQ(mini.top(), c.top);
        EXPECT_LE(mini.left() + mini.width(), t.desktop().width());
        EXPECT_LE(mini.top() + mini.height(), t.desktop().height());
        if (c.mode == 1) kalvor::testing::saveScreenshot(*t.platform, "mini-map-at-640x480.bmp");
        // Dragged partly off the screen, hidden and shown again.
        mini.setBounds(t.desktop().width() - 100, t.desktop().height() - 50, 332, 386);
        mini.hide();
        mini.show();
        EXPECT_EQ(mini.left(), t.desktop().width() - 332);
        EXPECT_EQ(mini.top(), t.desktop().height() - 386);
        // The main map stands one pixel left of the screen, by design.
        t.sim().show(WindowId::Hauptkarte2);
        EXPECT_EQ(g.w.Hauptkarte2->left(), -1);
    }
}

// A contact of the player's army moves the view to the army and brings the
// mini map up where it stands: where the whole-map icon shows it, below the
// date box, on every screen. The contact does not move it, so the icon
// still shows it there afterwards.
TEST(GameStart, AContactBringsTheMiniMapUpWhereTheWholeMapIconShowsIt) {
    struct Case {
        int mode;
        int left;  // the layout's place, or as far right as the screen lets it show whole
    };
    const Case cases[] = {{1, 640 - 332}, {2, 460}, {3, 460}, {4, 460}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TestGame t;
        Game& g = t.g();
        GameState& s = t.st();
        s.ScreenMode = static_cast<uint8_t>(c.mode);
        ApplyScreenModeToState(s);
        ApplyScreenLayout(g);
        s.MapWidth = kMapColumns;
        s.MapHeight = kMapRows;
        s.LocalPlayer = 1;
        GameWindow& mini = *g.w.kleinkarte;
        auto place = [&] { return std::pair{mini.left(), mini.top()}; };
        g.w.hauptkarte->zugicon(ui::Event{});
        ASSERT_TRUE(mini.visible());
        const auto shown = place();
        const int belowDateBox = g.w.annual->top() + g.w.annual->height();
        EXPECT_EQ(shown, std::pair(c.left, belowDateBox));
        mini.hide();

        const int a = 256;
        s.ArmyOwner[a] = 47;
        s.ArmyPosX[a] = 120;
        s.ArmyPosY[a] = 80;
        FocusMinimapOnArmy(t.sim(), a);
        ASSERT_TRUE(mini.visible());
        EXPECT_EQ(place(), shown) << "shown by the contact";
        mini.hide();
        g.w.hauptkarte->zugicon(ui::Event{});
        EXPECT_EQ(place(), shown) << "shown by the whole-map icon after the contact";
    }
}
