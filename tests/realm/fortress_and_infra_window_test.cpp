// The fortress and infrastructure windows on a headless desktop, and the
// main map's hand-over of clicks and building drags to the realm's windows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ui/game.h"
#include "mapview/ui/main_map.h"
#include "mapview/ui/people_graphics.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "realm/recruitment.h"
#include "realm/ui/fortress_window.h"
#include "realm/ui/infrastructure_window.h"
#include "realm/ui/map_clicks.h"
#include "realm/ui/capital_window.h"
#include "state/state_schema.h"
#include "tests/support/test_game.h"

namespace fortress_and_infra_window_test {
using namespace kalvor;
using kalvor::testing::TestGame;

constexpr int N = 47, R = 4;

struct Realm {
    TestGame t;
    GameState& s = t.st();
    Realm() {
        t.g().w.erstwahl->hide();  // the first-choice menu stays on top
        s.LocalPlayer = 1;
        s.NationGold[N] = 50000;
        s.RegionOwner[R] = N;
        s.RegionVolunteers[R] = 4000;
        s.NationName[N] = "Kingdom Of Tests";
        s.ViewOriginX = 100;
        s.ViewOriginY = 50;
        for (int y = 40; y <= 80; ++y)
            for (int x = 90; x <= 130; ++x) {
                s.OwnerLayer(x, y) = N;
                s.RegionLayer(x, y) = R;
                s.ScoutingLayer(x, y) = 1;
                s.TerrainCodeLayer(x, y) = 1;
                s.ProductionLayer(x, y) = 10;
            }
        s.FortificationLayer(103, 52) = fortification::kCastle;  // view cell (3, 2)
        s.GarrisonLayer(103, 52) = 50;
    }
    void press(GameWindow& w, std::string_view control, int x, int y) {
        int ox = 0, oy = 0;
        w.find(control)->originInForm(ox, oy);
        t.desktop().click(w.left() + ox + x, w.top() + oy + y, ui::MouseButton::Left);
    }
};

TEST(FortressWindow, OwnFortressRecruitsAndPlacesTheArmyOnItsTile) {
    Realm r;
    Tbollwerke& w = *r.t.g().w.bollwerke;
    OpenRealmWindowAt(r.t.g(), 120, 70, 103, 52, 1);
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.tileX(), 103);
    EXPECT_EQ(w.tileY(), 52);
    EXPECT_EQ(w.height(), 206);
    EXPECT_EQ(w.label("Label4").caption(), "Kingdom Of Tests");
    EXPECT_EQ(w.label("Label5").caption(), "4000");
    EXPECT_EQ(w.label("Label6").caption(), "50");
    EXPECT_TRUE(w.button("Button1").visible());
    EXPECT_EQ(w.scrollBar("ScrollBar1").max(), 2000) << "a castle caps the bar";
    w.scrollBar("ScrollBar1").setPosition(600);
    r.press(w, "Button1", 10, 10);
    EXPECT_EQ(r.s.RecruitmentLayer(103, 52), 21);
    r.s.GameSpeed = 3;
    for (int i = 0; i < 5; ++i) r.t.sim().advance(167);
    w.Timer2Timer({});
    kalvor::testing::saveScreenshot(*r.t.platform, "fortress_training.bmp");
    EXPECT_EQ(w.label("Label1").caption(), "The recruitment and training of");
    EXPECT_FALSE(w.button("Button1").visible());
    r.s.GameSpeed = 3;
    for (int i = 0; i < 200 && r.s.ArmyPosX[256] == 0; ++i) r.t.sim().advance(167);
    EXPECT_EQ(r.s.ArmyPosX[256], 103);
    EXPECT_EQ(r.s.ArmyPosY[256], 52);
    EXPECT_EQ(r.s.ArmySize[256], 600);
}

TEST(FortressWindow, ARefusedOrderShowsWhyUntilTheThirdNoticeTick) {
    Realm r;
    Tbollwerke& w = *r.t.g().w.bollwerke;
    OpenRealmWindowAt(r.t.g(), 120, 70, 103, 52, 1);
    w.scrollBar("ScrollBar1").setPosition(499);
    const uint64_t game = GameStateHash(r.s);
    r.press(w, "Button1", 10, 10);
    EXPECT_EQ(w.label("Label1").caption(), "The army, which you want to");
    EXPECT_EQ(w.label("Label3").caption(), "is cancelled.");
    EXPECT_FALSE(w.button("Button1").visible());
    EXPECT_EQ(r.s.RecruitmentLayer(103, 52), 0);
    EXPECT_EQ(GameStateHash(r.s), game) << "a refused order changes nothing of the game";
    kalvor::testing::saveScreenshot(*r.t.platform, "fortress_refused.bmp");
    for (int tick = 1; tick <= 2; ++tick) {
        r.t.sim().advance(2000);
        EXPECT_FALSE(w.button("Button1").visible()) << "notice tick " << tick;
        EXPECT_EQ(w.label("Label1").caption(), "The army, which you want to") << "notice tick " << tick;
    }
    r.t.sim().advance(2000);
    EXPECT_TRUE(w.button("Button1").visible());
    EXPECT_EQ(w.label("Label1").caption(), "Cathegory:");
}

TEST(FortressWindow, ForeignFortressShowsWhatTheSpiesKnow) {
    Realm r;
    r.s.OwnerLayer(103, 52) = 5;
    r.s.NationName[5] = "Other Realm";
    Tbollwerke& w = *r.t.g().w.bollwerke;
    r.s.EspionageLevel[5] = 1;
    w.OpenFortress(120, 70);
    EXPECT_EQ(w.height(), 90);
    EXPECT_EQ(w.label("Label6").caption(), "Not Available");
    r.s.EspionageLevel[5] = 2;
    w.RefreshFortressWindow();
    EXPECT_EQ(w.label("Label6").caption(), "5");
    EXPECT_EQ(w.label("Label5").caption(), "400");
}

// The fortress's scene lies inside the ornament frame the people's dressing
// drew, and the frame's bottom edge closes the window where it ends: under
// an own fortress's recruitment (188), under a foreign one's three lines
// (72). A framed people's edge is its one bottom piece, a tiled people's
// the top piece twice.
TEST(FortressWindow, TheSceneKeepsTheFrameAndTheBottomEdgeEndsTheWindow) {
    struct Case {
        int people;
        bool own;
    };
    for (const Case c : {Case{1, true}, Case{1, false}, Case{5, true}, Case{5, false}}) {
        SCOPED_TRACE("people " + std::to_string(c.people) + (c.own ? ", own" : ", foreign"));
        Realm r;
        r.s.PlayerPeople[1] = static_cast<uint8_t>(c.people);
        LoadPeopleGraphics(r.t.g());
        if (!c.own) r.s.OwnerLayer(103, 52) = 5;
        OpenRealmWindowAt(r.t.g(), 120, 70, 103, 52, 1);
        Tbollwerke& w = *r.t.g().w.bollwerke;
        ASSERT_TRUE(w.visible());
        const ui::Bitmap& p = w.image("Image1").picture();
        const auto& o = r.t.g().bitmaps.OrnamentBitmaps;
        const bool framed = c.people == 1;
        const ui::Bitmap& left = *o[framed ? 28 : 81];
        const ui::Bitmap& top = *o[framed ? 25 : 82];
        const ui::Bitmap& edge = *o[framed ? 27 : 82];
        const ui::Bitmap& scene = *r.t.g().bitmaps.PictureBitmaps[14];
        // The frame as the dressing drew it, the scene at (18, 18).
        for (int y : {5, 40, 60}) EXPECT_EQ(p.pixel(6, y), left.pixel(6, y)) << "left side at " << y;
        EXPECT_EQ(p.pixel(100, 6), top.pixel(framed ? 100 : 82, 6)) << "top";
        EXPECT_EQ(p.pixel(118, 48), scene.pixel(100, 30)) << "scene";
        // The bottom edge.
        const int y = c.own ? 188 : 72;
        for (int x : {framed ? 6 : 20, 60, 150, 250}) {
            const int ex = framed ? x : x < 141 ? x - 18 : x - 141;
            EXPECT_EQ(p.pixel(x, y + 9), edge.pixel(ex, 9)) << "edge at " << x;
        }
        if (c.own) {
            EXPECT_EQ(p.pixel(118, 108), scene.pixel(100, 90)) << "no edge over an own fortress's scene";
        }
        w.setBounds(300, 200, w.width(), w.height());
        kalvor::testing::saveScreenshot(*r.t.platform, "fortress_frame_" + std::to_string(c.people) +
                                                         (c.own ? "_own.bmp" : "_foreign.bmp"));
    }
}

TEST(MapClicks, CapitalTileOpensTheCapitalWindowAndUnexploredOpensNothing) {
    Realm r;
    r.s.RegionCitySize[R] = 3;
    OpenRealmWindowAt(r.t.g(), 10, 10, 101, 51, 200 + R);
    EXPECT_TRUE(r.t.g().w.stadtansicht2->visible());
    EXPECT_EQ(r.s.SelectedCity, R);
    r.t.g().w.stadtansicht2->hide();
    r.s.ScoutingLayer(103, 52) = 0;
    OpenRealmWindowAt(r.t.g(), 120, 70, 103, 52, 1);
    EXPECT_FALSE(r.t.g().w.bollwerke->visible());
}

TEST(InfraWindow, ChoosingAKindMarksTilesAndTheDragOrdersThem) {
    Realm r;
    Tinfra& w = *r.t.g().w.infra;
    r.s.NationGold[N] = 0;
    w.show();
    w.bringToFront();
    EXPECT_EQ(w.label("Label1").caption(), "There can not be built without Gold!");
    r.press(w, "Image2", 10, 160);  // the road, refused without gold
    EXPECT_EQ(r.s.BuildType, 0);
    r.s.NationGold[N] = 1000;
    r.s.RoadLayer(113, 60) = 1;
    r.press(w, "Image2", 10, 160);
    EXPECT_EQ(r.s.BuildType, 17);
    EXPECT_EQ(r.s.BuildOptionLayer(110, 60), 1);
    // The map: press, drag over three tiles, release.
    ASSERT_TRUE(StartMapBuilding(r.t.g()));
    // Each tile ordered takes the pointer's place as the map's last press;
    // a tile already ordered leaves it.
    auto pixelX = [&](int x) { return (x - r.s.ViewOriginX - 1) * 50 + 25; };
    const int pixelY = (60 - r.s.ViewOriginY - 1) * 50 + 30;
    for (int x = 110; x <= 112; ++x) DragMapBuilding(r.t.g(), pixelX(x), pixelY, x, 60);
    DragMapBuilding(r.t.g(), pixelX(111) + 10, pixelY + 10, 111, 60);
    EXPECT_EQ(r.s.MapClickX, pixelX(112));
    EXPECT_EQ(r.s.MapClickY, pixelY);
    EndMapBuilding(r.t.g());
    for (int x = 110; x <= 112; ++x) EXPECT_EQ(r.s.RoadLayer(x, 60), 1);
    EXPECT_EQ(r.s.NationGold[N], 700);
    EXPECT_EQ(r.s.BuildType, 0);
    EXPECT_EQ(r.s.BuildOptionLayer(120, 60), 0);
    EXPECT_EQ(r.s.RoadPieceLayers[1](112, 60), 14) << "a road between its E and W neighbours";
}

// A symbol dragged out of the window and let go over the map places its kind
// on the tile there and ends the choice with its marks; let go on the
// window, the choice waits for a drag on the map.
TEST(InfraWindow, ASymbolDraggedOntoTheMapBuildsWhereItIsLetGo) {
    Realm r;
    THauptkarte2& map = *r.t.g().w.Hauptkarte2;
    map.show();
    map.setBounds(-1, 0, 1024, 713);
    map.mapImage().setBounds(1, 0, 1024, 713);
    Tinfra& w = *r.t.g().w.infra;
    w.show();
    w.bringToFront();
    int sx = 0, sy = 0;
    ASSERT_TRUE(r.t.desktop().screenPos(w.image("Image2"), sx, sy));
    sx += 10;
    sy += 160;  // the road's symbol

    // A click on the symbol: the tiles are marked and stay so.
    r.t.desktop().click(sx, sy, ui::MouseButton::Left);
    EXPECT_EQ(r.s.BuildType, 17);
    EXPECT_EQ(r.s.BuildOptionLayer(110, 60), 1);

    // Pressed again a while later (not a double click), dragged and let go
    // on tile (110, 60), view cell (10, 10).
    r.t.loop().advance(1000);
    const int mx = 9 * 50 + 25, my = 9 * 50 + 25;
    ASSERT_EQ(r.t.desktop().controlAt(mx, my), &map.mapImage());
    r.t.desktop().mouseDown(sx, sy, ui::MouseButton::Left);
    r.t.desktop().mouseMove(sx, sy + 200);
    r.t.desktop().mouseMove(mx, my);
    r.t.desktop().mouseUp(mx, my, ui::MouseButton::Left);
    EXPECT_EQ(r.s.RoadLayer(110, 60), 1);
    EXPECT_EQ(r.s.RoadLayer(110, 56), 0) << "the tiles on the way keep their ground";
    EXPECT_EQ(r.s.NationGold[N], 50000 - 100);
    EXPECT_EQ(r.s.BuildType, 0);
    for (int x = 100; x <= 120; ++x) ASSERT_EQ(r.s.BuildOptionLayer(x, 60), 0) << x;
}

// A press on a capital or a fortress opens its window; with a building
// kind chosen the press starts a placement, and the window opens only for
// a click: the button let go on the pressed square with nothing built. A
// road dragged out of the capital or the castle is a road, not a click.
TEST(MapClicks, ADragOutOfACapitalOrFortressBuildsAndOpensNothing) {
    constexpr int kCapitalX = 105, kCapitalY = 55;
    struct Case {
        const char* what;
        bool road;                        // the road chosen before the press
        int fromX, fromY;                 // the pressed tile
        std::vector<std::pair<int, int>> path;  // the pointer's way, pixels of the map picture, last one the release
        bool capitalOpens, fortressOpens;
        int roadsBuilt;
    };
    // The capital's tile (105, 55) is view cell (5, 5), pixels 200..249;
    // the castle's (103, 52) cell (3, 2).
    const Case cases[] = {
        {"a click on the capital", false, kCapitalX, kCapitalY, {{225, 225}}, true, false, 0},
        {"the road dragged east out of the capital", true, kCapitalX, kCapitalY,
         {{230, 225}, {275, 225}, {325, 225}, {375, 225}}, false, false, 3},
        {"the road chosen, the capital clicked", true, kCapitalX, kCapitalY, {{228, 227}}, true, false, 0},
        {"out of the capital and back with nothing built", true, kCapitalX, kCapitalY,
         {{225, 275}, {225, 225}}, false, false, 0},
        {"a click on the castle", false, 103, 52, {{125, 75}}, false, true, 0},
        {"the road dragged out of the castle", true, 103, 52, {{125, 75}, {175, 75}, {225, 75}}, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Realm r;
        Game& g = r.t.g();
        r.s.TerrainCodeLayer(kCapitalX, kCapitalY) = 200 + R;
        r.s.RegionCitySize[R] = 3;
        r.s.ViewColumns = 21;
        r.s.ViewRows = 15;
        THauptkarte2& map = *g.w.Hauptkarte2;
        map.show();
        map.setBounds(-1, 0, 1024, 713);
        map.mapImage().setBounds(1, 0, 1024, 713);
        if (c.road) {
            Tinfra& w = *g.w.infra;
            w.show();
            w.bringToFront();
            r.press(w, "Image2", 10, 160);
            ASSERT_EQ(r.s.BuildType, 17);
            w.hide();
            r.t.loop().advance(1000);  // the next press makes no double click
        }
        // Tiles east of the pressed one that a road may take.
        const auto marked = [&](int x) { return r.s.BuildOptionLayer(x, c.fromY) != 0; };
        for (int k = 1; k <= c.roadsBuilt; ++k) ASSERT_TRUE(marked(c.fromX + k)) << c.fromX + k;
        ui::Desktop& d = r.t.desktop();
        const int px = (c.fromX - r.s.ViewOriginX - 1) * 50 + 25, py = (c.fromY - r.s.ViewOriginY - 1) * 50 + 25;
        ASSERT_EQ(d.controlAt(px, py), &map.mapImage());
        d.mouseDown(px, py, ui::MouseButton::Left);
        for (auto [x, y] : c.path) d.mouseMove(x, y);
        d.mouseUp(c.path.back().first, c.path.back().second, ui::MouseButton::Left);
        EXPECT_EQ(g.w.stadtansicht2->visible(), c.capitalOpens);
        EXPECT_EQ(g.w.bollwerke->visible(), c.fortressOpens);
        int roads = 0;
        for (int k = 1; k <= 3; ++k) roads += r.s.RoadLayer(c.fromX + k, c.fromY) != 0;
        EXPECT_EQ(roads, c.roadsBuilt);
        EXPECT_EQ(r.s.BuildType, 0) << "the release ends the choice";
    }
}

}  // namespace fortress_and_infra_window_test
