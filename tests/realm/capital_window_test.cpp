// The capital window on a headless desktop: sizing by the city's size,
// the pages, building from the bars onto the city picture, recruiting from
// the military page, and the drawing of walls, buildings and citizens.
#include <gtest/gtest.h>

#include "core/ui/game.h"
#include "state/state_schema.h"
#include "realm/ui/capital_window.h"
#include "savegame/ui/options_window.h"
#include "world/ui/nation_story_window.h"
#include "realm/ui/fortress_window.h"
#include "realm/ui/infrastructure_window.h"
#include "tests/support/test_game.h"

namespace capital_window_test {
using namespace kalvor;
using kalvor::testing::TestGame;

constexpr int N = 47, R = 12;

struct CapitalWindow {
    TestGame t;
    GameState& s = t.st();
    Tstadtansicht2& w = *t.g().w.stadtansicht2;
    explicit CapitalWindow(int size = 6) {
        s.LocalPlayer = 1;
        s.RegionOwner[R] = N;
        s.RegionCitySize[R] = static_cast<uint8_t>(size);
        s.RegionVolunteers[R] = 5000;
        s.NationGold[N] = 50000;
        s.CapitalX[R] = 40;
        s.CapitalY[R] = 30;
        s.RegionName[R] = "Nordmark";
        s.RegionCityName[R] = "Hochburg";
        for (int a = 1; a <= 12; ++a)
            for (int b = 1; b <= 12; ++b) s.CityGrid[R][a][b] = a <= size && b <= size ? citysquare::kMeadow : 0;
        s.CityGrid[R][1][1] = citysquare::kDwelling;
        s.CityGrid[R][2][1] = 22;
    }
    // Presses at (x, y) of a control of the window.
    void press(std::string_view control, int x, int y, ui::MouseButton b = ui::MouseButton::Left) {
        int ox = 0, oy = 0;
        w.find(control)->originInForm(ox, oy);
        t.desktop().click(w.left() + ox + x, w.top() + oy + y, b);
    }
};

TEST(CapitalWindow, SizeClassSetsWindowAndPicture) {
    struct Case {
        int n, width, height, picW, picH, picLeft;
    };
    const Case cases[] = {{1, 440, 335, 60, 50, 190}, {2, 440, 333, 110, 75, 165}, {8, 440, 483, 410, 225, 15},
                          {9, 460, 508, 460, 250, 0},  {12, 610, 583, 610, 325, 0}};
    for (const Case& c : cases) {
        CapitalWindow cw(c.n);
        cw.s.CityViewPage = 2;
        cw.w.OpenCapital(R);
        EXPECT_EQ(cw.w.width(), c.width) << c.n;
        EXPECT_EQ(cw.w.height(), c.height) << c.n;
        EXPECT_EQ(cw.s.CityViewHeight, c.height) << c.n;
        ui::Image& pic = cw.w.image("Image1");
        EXPECT_EQ(pic.width(), c.picW) << c.n;
        EXPECT_EQ(pic.height(), c.picH) << c.n;
        EXPECT_EQ(pic.left(), c.picLeft) << c.n;
        EXPECT_EQ(pic.top(), 258) << "an own capital shows its bars above the picture";
    }
    CapitalWindow foreign(4);
    foreign.s.RegionOwner[R] = 3;
    foreign.s.CityViewPage = 2;
    foreign.w.OpenCapital(R);
    EXPECT_EQ(foreign.w.height(), 383 - 160);
    EXPECT_EQ(foreign.w.image("Image1").top(), 98);
    EXPECT_FALSE(foreign.w.image("Image6").visible());
}

// The design's places and hints (a left of -1: the place is not checked).
TEST(CapitalWindow, ControlsStandWhereTheDesignPutsThemWithTheirHints) {
    struct Case {
        const char* control;
        int left, top, width, height;
        std::string_view hint;
    };
    const Case cases[] = {
        {"Image3", 0, 0, 436, 305, "Man klicke an, was man bauen will."},
        {"Image6", 5, 48, 436, 35, "Click, what you want to build."},
        {"Image4", 10, 96, 416, 65, "Click, what you want to build."},
        {"Image5", 104, 177, 319, 75, "Click, what you want to build."},
        {"Label25", -1, 0, 0, 0, "So many men can be enlisted as soldiers for armies."},
        {"Label15", -1, 0, 0, 0, "So many men can be enlisted as soldiers for armies of this region."},
        {"Label29", -1, 0, 0, 0, "Serves for the pleasure of the citizens."},
        {"Label34", -1, 0, 0, 0, "Allows the storage of goods of the whole kingdom."},
        {"Label39", -1, 0, 0, 0, "Serves for the coordination of the clerks."},
        {"Label42", -1, 0, 0, 0, "Promotes Islam and delights Moslems."},
    };
    CapitalWindow cw;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const ui::Control* control = cw.w.find(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->hint(), c.hint);
        if (c.left < 0) continue;
        EXPECT_EQ(control->left(), c.left);
        EXPECT_EQ(control->top(), c.top);
        EXPECT_EQ(control->width(), c.width);
        EXPECT_EQ(control->height(), c.height);
    }
}

TEST(CapitalWindow, BuildingFromTheBarOntoAMarkedSquare) {
    CapitalWindow cw(6);
    cw.s.CityViewPage = 2;
    cw.w.OpenCapital(R);
    cw.press("Image5", 20, 30);  // the palace
    EXPECT_EQ(cw.s.CityBuildType, 12);
    EXPECT_EQ(cw.w.cursor(), ui::Cursor::Cross);
    EXPECT_EQ(cw.s.CityGridMask[R][1][1], 0) << "the start house is not free";
    EXPECT_EQ(cw.s.CityGridMask[R][3][3], 1);
    // The marker shows on the marked square's meadow.
    const ui::Bitmap before = cw.w.image("Image1").picture();
    cw.press("Image1", 50 * 3 - 20, 25 * 3 + 5);
    EXPECT_EQ(cw.s.CityGrid[R][3][3], 33);
    EXPECT_EQ(cw.s.CityGrid[R][4][4], 33);
    EXPECT_EQ(cw.s.CityJobKind[1], citysquare::kPalace);
    EXPECT_EQ(cw.s.NationGold[N], 45000);
    EXPECT_EQ(cw.s.CityBuildType, 0);
    EXPECT_EQ(cw.w.cursor(), ui::Cursor::Arrow);
    EXPECT_FALSE(cw.w.image("Image1").picture() == before) << "the site is drawn";
    kalvor::testing::saveScreenshot(*cw.t.platform, "capital_view_site.bmp");
}

TEST(CapitalWindow, PagesAndTheirTexts) {
    CapitalWindow cw(5);
    cw.s.TaxInformationLevel = 2;
    cw.s.RegionInhabitants[R] = 123456;
    cw.s.RegionWall[R] = 10;
    cw.s.RegionGarrison[R] = 12345;
    cw.s.RegionVolunteers[R] = -20;
    cw.s.CityViewPage = 1;
    cw.w.OpenCapital(R);
    EXPECT_EQ(cw.w.label("stadtvolkl").caption(), "100000");
    EXPECT_EQ(cw.w.label("regionnamel").caption(), "Nordmark");
    EXPECT_EQ(cw.w.height(), 175);
    cw.press("Button2", 10, 10);
    EXPECT_EQ(cw.s.CityViewPage, 3);
    EXPECT_EQ(cw.w.label("Label1").caption(), "enhanced");
    EXPECT_EQ(cw.w.label("Label13").caption(), "1234");
    EXPECT_EQ(cw.w.label("Label15").caption(), "0");
}

TEST(CapitalWindow, RecruitingShowsTheBarAndRefusalsInTheNoticeBox) {
    CapitalWindow cw(5);
    cw.s.CityViewPage = 3;
    cw.s.RecruitNoticeTicks = 3;
    cw.w.OpenCapital(R);
    ASSERT_TRUE(cw.w.find("groupbox2")->visible());
    cw.w.scrollBar("ScrollBar1").setPosition(400);
    cw.press("Button4", 10, 10);
    EXPECT_TRUE(cw.w.find("GroupBox4")->visible());
    EXPECT_EQ(cw.w.label("Label19").caption(), "The army, which shall be recruited,");
    cw.t.sim().advance(6000);  // two notice ticks
    cw.w.refresh();
    EXPECT_TRUE(cw.w.find("groupbox2")->visible());
    cw.w.scrollBar("ScrollBar1").setPosition(1000);
    cw.press("Button4", 10, 10);
    EXPECT_EQ(cw.s.ArmySize[256], 1000);
    EXPECT_FALSE(cw.w.button("Button4").visible());
    EXPECT_EQ(cw.s.CityRecruitRate[R], 32);
}

// The notice timer runs all game. With no refusal the order box stays on
// the military page at every tick: past 256 ticks (some 13 minutes), and
// at the count's top (some 55 hours), where it stays.
TEST(CapitalWindow, WithoutARefusalTheOrderBoxStaysForAllTheGame) {
    struct Case {
        const char* what;
        int from, ticks, last;
    };
    const Case cases[] = {
        {"from a new game's 3 past 256 ticks", 3, 260, 263},
        {"past the count's top", 65530, 10, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapitalWindow cw(5);
        cw.s.CityViewPage = 3;
        cw.s.RecruitNoticeTicks = static_cast<uint16_t>(c.from);
        cw.w.OpenCapital(R);
        int hidden = 0;
        for (int k = 0; k < c.ticks; ++k) {
            cw.t.loop().advance(3000);
            hidden += !cw.w.find("groupbox2")->visible() || cw.w.find("GroupBox4")->visible();
        }
        EXPECT_EQ(hidden, 0) << "ticks that showed the notice box";
        EXPECT_EQ(cw.s.RecruitNoticeTicks, c.last);
    }
}

TEST(CapitalWindow, DrawingHasWallsBuildingsAndWalkingCitizens) {
    CapitalWindow cw(12);
    cw.s.CityGrid[R][5][5] = cw.s.CityGrid[R][6][5] = cw.s.CityGrid[R][5][6] = cw.s.CityGrid[R][6][6] = 8;  // stadium
    cw.s.CityViewPage = 2;
    cw.w.OpenCapital(R);
    const ui::Bitmap first = cw.w.image("Image1").picture();
    for (int i = 0; i < 12; ++i) cw.w.farbbalken({});
    EXPECT_FALSE(cw.w.image("Image1").picture() == first) << "citizens walk and the stadium animates";
    EXPECT_NE(cw.w.animation().CitizenWalkFrame, 0);
    EXPECT_NE(cw.w.image("Image1").picture().pixel(2, 2), cw.w.image("Image1").picture().pixel(300, 150))
        << "the wall's corner differs from the inner city";
    kalvor::testing::saveScreenshot(*cw.t.platform, "capital_view_12.bmp");
}

// Every drawing of the view moves the citizens a step, also the redraws
// that choosing and placing a building make, and the timer's drawing moves
// them once.
TEST(CapitalWindow, EveryDrawingOfTheViewMovesTheCitizens) {
    CapitalWindow cw(6);
    cw.s.CityViewPage = 2;
    cw.w.OpenCapital(R);
    ASSERT_EQ(cw.w.animation().CitizenWalkFrame, 0) << "restarted after the page's drawing";
    cw.press("Image6", 10, 20);  // the theatre
    ASSERT_EQ(cw.s.CityBuildType, 1);
    EXPECT_EQ(cw.w.animation().CitizenWalkFrame, 1) << "the choice's redraw";
    cw.press("Image1", 50 * 4 - 20, 25 * 4 + 5);
    EXPECT_EQ(cw.s.CityGrid[R][4][4], 30);
    EXPECT_EQ(cw.w.animation().CitizenWalkFrame, 2) << "the placement's redraw";
    cw.w.farbbalken({});
    EXPECT_EQ(cw.w.animation().CitizenWalkFrame, 3) << "the timer's drawing";
}

// No label of the information page draws its text over another's: the
// longest nation names of the game, and one of the full 35 characters, on
// the nation's row beside the longest regional particularity. The nation's
// name stands in the column of the other values and the game's own names
// show whole.
TEST(CapitalWindow, NoLabelOfTheInformationPageDrawsOverAnother) {
    const std::string_view owners[] = {"Caliphate Of The Abbassides", "Kingdom Of The Romans",
                                       "Kingdom Of The Tuaregs", "Abcdefghijklmnopqrstuvwxyzabcdefghi"};
    for (std::string_view name : owners) {
        for (int region : {88, 81, 5}) {  // camel-warriors, research, none
            SCOPED_TRACE(std::string(name) + ", region " + std::to_string(region));
            CapitalWindow cw(5);
            cw.s.RegionOwner[region] = N;
            cw.s.NationName[N] = name;
            cw.s.RegionName[region] = "Estern Phalia";
            cw.s.RegionCityName[region] = "Konstantinopolis";
            cw.s.CityViewPage = 1;
            cw.w.OpenCapital(region);
            auto& box = cw.w.get<ui::GroupBox>("GroupBox1");
            ASSERT_TRUE(box.visible());
            struct Drawn {
                std::string name;
                ui::Rect r;
            };
            std::vector<Drawn> drawn;
            for (const auto& c : box.children()) {
                auto* l = dynamic_cast<ui::Label*>(c.get());
                if (!l || !l->visible() || l->caption().empty()) continue;
                drawn.push_back({l->name(), {l->left(), l->top(), ui::textWidth(l->caption(), l->font()), l->height()}});
            }
            ASSERT_GT(drawn.size(), 20u);
            for (size_t i = 0; i < drawn.size(); ++i)
                for (size_t j = i + 1; j < drawn.size(); ++j)
                    EXPECT_TRUE(drawn[i].r.intersect(drawn[j].r).empty()) << drawn[i].name << " and " << drawn[j].name;
            const std::string shown = cw.w.label("stadtbesitzerl").caption();
            EXPECT_EQ(shown, std::string(name).substr(0, shown.size())) << "the name, cut where it would run over";
            if (name != owners[3]) {
                EXPECT_EQ(shown, name) << "room for the game's own names";
            }
            for (const char* value : {"regionnamel", "stadtnamel", "stadtvolkl", "wohlstandl", "stimmungl"})
                EXPECT_EQ(cw.w.label("stadtbesitzerl").left(), cw.w.label(value).left()) << "in the column of " << value;
            if (name == owners[1] && region == 88)
                kalvor::testing::saveScreenshot(*cw.t.platform, "capital-window-information.bmp");
        }
    }
}

// A game started at triple speed, played for a year, the capital view open
// on the player's first capital (its walking citizens on view) or not.
struct Played {
    uint64_t shared = 0;
    bool citizensWalked = false;
};
Played playAYear(bool watchTheCapital) {
    TestGame t(31);
    t.g().w.optionen->scrollBar("ScrollBar1").setPosition(3);
    t.g().w.nationtext->show();
    t.g().w.nationtext->Button1Click(ui::Event{});
    GameState& s = t.st();
    int capital = 0;
    for (int r = kRegionCount; r >= 1; --r)
        if (s.RegionOwner[r] == playerNation(s.LocalPlayer)) capital = r;
    EXPECT_NE(capital, 0);
    const auto before = s.CitizenX;
    if (watchTheCapital) {
        t.g().w.stadtansicht2->OpenCapital(capital);
        t.g().w.stadtansicht2->ansichtaufruf(ui::Event{});
    }
    t.loop().advance(12 * 1667 + 100);
    return {GameStateHash(s), s.CitizenX.v != before.v};
}

// The citizens draw from their own generator: a year with the capital view
// open is the same game as a year without it.
TEST(CapitalWindow, WatchingTheCitizensChangesNothingOfTheGame) {
    const Played watched = playAYear(true);
    const Played not_watched = playAYear(false);
    EXPECT_TRUE(watched.citizensWalked);
    EXPECT_FALSE(not_watched.citizensWalked);
    EXPECT_EQ(watched.shared, not_watched.shared);
}

}  // namespace capital_window_test
