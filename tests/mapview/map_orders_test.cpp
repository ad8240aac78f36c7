// Orders on the main map, pressed with the mouse on the headless desktop:
// an own army is pressed, then a square; the clock runs and the army walks
// there and is drawn on its new square. Also the cancel, foreign armies,
// overlapping armies and what a joined player posts.
#include <gtest/gtest.h>

#include "tests/support/posted.h"

#include "mapview/map_orders.h"
#include "events/ui/event_window.h"
#include "help/ui/help_window.h"
#include "mapview/ui/army_window.h"
#include "realm/ui/capital_window.h"
#include "tests/mapview/map_fixture.h"
#include "turn/clock/clock_rows.h"

namespace kalvor {
namespace {

using testing::MapFixture;

struct MapOrders : ::testing::Test {
    MapFixture f;
    GameState& st = f.st;

    void SetUp() override {
        f.layOutMainMap();
        st.ViewOriginX = 20;
        st.ViewOriginY = 30;
        MapFixture::paint(st.TerrainCodeLayer, 21, 31, 41, 45, terrain::kMeadow);
        f.map().show();
        f.bar().show();
        FillViewTerrainCache(st, st);
    }
    Tarmeedisplay& armyWindow() { return *f.t.g().w.armeedisplay; }
    // The picture pixel at the centre of tile (x, y).
    static int px(int x) { return (x - 21) * 50 + 25; }
    static int py(int y) { return (y - 31) * 50 + 25; }
    // The information windows make way first: they stand over the map.
    void pressTile(int x, int y, ui::MouseButton b = ui::MouseButton::Left) {
        f.square().hide();
        armyWindow().hide();
        f.t.g().w.help->hide();  // a second press on one spot is a double click, which opens the help
        f.t.desktop().click(px(x), py(y), b);
    }
    ui::Cursor cursor() { return f.map().cursor(); }
    // The map picture's pixels of the view cell of tile (x, y).
    std::vector<ui::Color> cellPixels(int x, int y) {
        f.map().RenderMapFrame();
        const ui::Bitmap& c = f.map().mapImage().canvas();
        std::vector<ui::Color> out;
        for (int j = 0; j < 50; ++j)
            for (int i = 0; i < 50; ++i) out.push_back(c.pixel((x - 21) * 50 + i, (y - 31) * 50 + j));
        return out;
    }
};

TEST_F(MapOrders, PressAnArmyThenASquareAndItWalksThere) {
    f.army(256, 25, 35, troop::kLightInfantry, 47);
    const auto emptyTarget = cellPixels(28, 33);

    pressTile(25, 35);
    EXPECT_EQ(st.SelectedArmy, 256);
    EXPECT_TRUE(armyWindow().visible());
    EXPECT_TRUE(armyWindow().checkBox("CheckBox1").visible());
    EXPECT_EQ(armyWindow().label("Label1").caption(), "Light Infantry");
    EXPECT_EQ(cursor(), ui::Cursor::Cross);  // the release keeps it: an order waits
    testing::saveScreenshot(*f.t.platform, "map_order_army_window.bmp");

    st.ArmyTrailX[256][1] = 24;  // an old trail that the order clears
    st.ArmyTrailY[256][1] = 35;
    pressTile(28, 33);
    EXPECT_EQ(st.ArmyTargetX[256], 28);
    EXPECT_EQ(st.ArmyTargetY[256], 33);
    EXPECT_EQ(st.ArmyTrailX[256][1], 0);
    EXPECT_EQ(st.ArmyTargetArmed, 0);
    EXPECT_EQ(cursor(), ui::Cursor::Arrow);
    EXPECT_FALSE(armyWindow().visible());
    EXPECT_TRUE(f.square().visible());

    // The game runs at triple speed on the virtual clock.
    for (ui::Timer* timer : f.t.loop().timers())
        if (timer->interval() != 40) timer->setEnabled(false);
    st.GameSpeed = 3;
    st.GameStarted = 1;
    for (int ms = 0; ms < 30000 && !(st.ArmyPosX[256] == 28 && st.ArmyPosY[256] == 33); ms += 100)
        f.t.loop().advance(100);
    ASSERT_EQ(st.ArmyPosX[256], 28);
    ASSERT_EQ(st.ArmyPosY[256], 33);
    EXPECT_EQ(st.ArmyStepDirection[256], kNoHeading);

    // Drawn on its new square, gone from the old one.
    EXPECT_NE(cellPixels(28, 33), emptyTarget);
    testing::saveScreenshot(*f.t.platform, "map_order_arrived.bmp");
    st.ArmySeenCount[256] = 0;
    EXPECT_EQ(cellPixels(28, 33), emptyTarget);
}

TEST_F(MapOrders, RightPressDropsTheOrder) {
    f.army(256, 25, 35, troop::kLightInfantry, 47);
    pressTile(25, 35);
    ASSERT_EQ(cursor(), ui::Cursor::Cross);
    pressTile(30, 40, ui::MouseButton::Right);
    EXPECT_EQ(cursor(), ui::Cursor::Arrow);
    pressTile(30, 40);
    EXPECT_EQ(st.ArmyTargetX[256], 0);
    EXPECT_TRUE(f.square().visible());
    EXPECT_FALSE(armyWindow().visible());
}

TEST_F(MapOrders, ForeignAndOverlappingArmies) {
    f.army(12, 25, 35, troop::kHeavyCavalry, 3);
    pressTile(25, 35);
    EXPECT_EQ(st.SelectedArmy, 12);
    EXPECT_TRUE(armyWindow().visible());
    EXPECT_FALSE(armyWindow().checkBox("CheckBox1").visible());
    EXPECT_EQ(cursor(), ui::Cursor::Arrow);
    // A foreign army on the pressed square takes no order; the square
    // window opens.
    EXPECT_TRUE(f.square().visible());

    // Two armies under the press: the higher slot stays selected; an own
    // one among them arms the order.
    f.army(40, 25, 35, troop::kArchers, 5);
    f.army(260, 25, 35, troop::kArchers, 47);
    pressTile(25, 35);
    EXPECT_EQ(st.SelectedArmy, 260);
    EXPECT_EQ(st.TargetingArmy, 5);
    EXPECT_EQ(cursor(), ui::Cursor::Cross);

    // On player 1's machine the slots of player 3 are not tested.
    f.army(300, 30, 40, troop::kArchers, 49);
    pressTile(30, 40);  // gives army 260 its order first
    EXPECT_EQ(st.ArmyTargetX[260], 30);
    EXPECT_EQ(st.SelectedArmy, 260);
}

TEST_F(MapOrders, AnArmyIsHitOnItsIconWhereverItStandsInItsTile) {
    f.army(256, 25, 35, troop::kLightInfantry, 47);
    st.ArmyProgressX[256] = 90;  // far east inside its tile
    const IconPosition p = ArmyIconPosition(st, 256);
    EXPECT_EQ(p.x, (25 - 20) * 50 - 95 + 90);
    f.t.desktop().click(p.x + 30, p.y);
    EXPECT_EQ(st.SelectedArmy, 256);
    st.SelectedArmy = 0;
    f.t.desktop().click(p.x + 31, p.y);  // one pixel right of the box
    EXPECT_EQ(st.SelectedArmy, 0);
}

TEST_F(MapOrders, UnexploredAndCapitalSquares) {
    f.army(256, 25, 35, troop::kLightInfantry, 47);
    st.ScoutingLayer(25, 35) = scouting::kUnexplored;
    pressTile(25, 35);
    EXPECT_EQ(st.SelectedArmy, 256);  // selected, but no window
    EXPECT_FALSE(armyWindow().visible());
    RightPressMainMap(st);
    ReleaseMainMap(st);
    st.ArmyTargetArmed = 0;

    f.army(12, 27, 35, troop::kLightInfantry, 3);
    st.TerrainCodeLayer(27, 35) = 230;
    FillViewTerrainCache(st, st);
    f.square().hide();
    pressTile(27, 35);
    EXPECT_EQ(st.SelectedArmy, 12);
    EXPECT_TRUE(armyWindow().visible()) << "an army on a capital is shown as anywhere";
    EXPECT_FALSE(f.square().visible());
}

// A tile that holds a capital and armies: a press on a foreign army opens
// the capital's window and shows the army in front of it; a press on an own
// army arms its order and shows it, and a second press on it, where it
// stands, opens the capital and gives no order; beside the army's icon the
// capital opens at once.
TEST_F(MapOrders, ArmiesOnACapitalAndTheCapitalAreBothInReach) {
    GameWindow& capital = *f.t.g().w.stadtansicht2;
    st.TerrainCodeLayer(27, 35) = 230;
    st.RegionCitySize[30] = 3;
    FillViewTerrainCache(st, st);
    auto press = [&](int x, int y) {
        capital.hide();
        armyWindow().hide();
        f.square().hide();
        f.t.g().w.help->hide();
        // The trade talk opens on its own a few seconds into the game.
        f.t.g().w.handelverhandlung->hide();
        f.t.loop().advance(1000);  // never a double click
        f.t.desktop().click(x, y);
    };
    const IconPosition icon{(27 - 21) * 50 + 5, (35 - 31) * 50 + 5};

    f.army(12, 27, 35, troop::kLightInfantry, 3);
    press(icon.x + 15, icon.y + 15);
    EXPECT_EQ(st.SelectedArmy, 12);
    EXPECT_TRUE(capital.visible());
    EXPECT_EQ(st.SelectedCity, 30);
    EXPECT_TRUE(armyWindow().visible());
    EXPECT_EQ(f.t.desktop().forms().back(), &armyWindow()) << "the army in front of its capital";
    EXPECT_FALSE(f.square().visible());
    st.ArmyPosX[12] = 0;

    f.army(256, 27, 35, troop::kLightInfantry, 47);
    press(icon.x + 15, icon.y + 15);
    EXPECT_EQ(st.SelectedArmy, 256);
    EXPECT_EQ(cursor(), ui::Cursor::Cross);
    EXPECT_TRUE(armyWindow().visible());
    EXPECT_TRUE(armyWindow().checkBox("CheckBox1").visible());
    EXPECT_FALSE(capital.visible()) << "the press armed an order";
    press(icon.x + 15, icon.y + 15);
    EXPECT_TRUE(capital.visible()) << "pressed again where it stands";
    EXPECT_EQ(cursor(), ui::Cursor::Arrow);
    EXPECT_EQ(st.ArmyTargetArmed, 0);
    EXPECT_EQ(st.ArmyTargetX[256], 0) << "no order";
    press(px(30), py(38));
    EXPECT_EQ(st.ArmyTargetX[256], 0) << "nothing was armed";

    // Armed, and another square pressed: the order goes as anywhere.
    press(icon.x + 15, icon.y + 15);
    press(px(30), py(38));
    EXPECT_EQ(st.ArmyTargetX[256], 30);
    EXPECT_FALSE(capital.visible());

    // Beside the icon the capital opens; the army is not pressed.
    st.SelectedArmy = 0;
    press(icon.x + 40, icon.y + 40);
    EXPECT_TRUE(capital.visible());
    EXPECT_EQ(st.SelectedArmy, 0);
    EXPECT_EQ(cursor(), ui::Cursor::Arrow);
}

// A joined player's press on an army asks the host for it (748), and its
// order goes to the host (753) with the army, the target and the march.
TEST_F(MapOrders, JoinedPlayersPostPressAndOrder) {
    st.MultiplayerMode = 3;
    st.HostFlag = 0;
    f.army(256, 25, 35, troop::kLightInfantry, 47);
    pressTile(25, 35);
    EXPECT_EQ(PostedTypes(st), (std::vector<uint16_t>{748}));
    pressTile(27, 36);
    EXPECT_EQ(PostedTypes(st), (std::vector<uint16_t>{748, 753}));
    EXPECT_EQ(st.ArmyTargetX[256], 27);
    const auto order = PostedPayloads<msg::ArmyOrder>(st, 753);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0].Army, 256);
    EXPECT_EQ(order[0].TargetX, 27);
    EXPECT_EQ(order[0].TargetY, 36);
    EXPECT_EQ(order[0].ForcedMarch, 0);
    // The host posts nothing.
    st.HostFlag = 1;
    st.OutboxCount = 0;
    pressTile(25, 35);
    pressTile(26, 36);
    EXPECT_EQ(OutboxWaiting(st), 0);
}

TEST_F(MapOrders, OrdersStayOnTheMapAndOffEmptySlots) {
    f.army(256, 25, 35, troop::kLightInfantry, 47);
    GiveMoveOrder(f.t.sim(), 256, 400, 250);
    EXPECT_EQ(st.ArmyTargetX[256], 330);
    EXPECT_EQ(st.ArmyTargetY[256], 230);
    GiveMoveOrder(f.t.sim(), 256, -5, 0);
    EXPECT_EQ(st.ArmyTargetX[256], 1);
    EXPECT_EQ(st.ArmyTargetY[256], 1);
    // The army armed for an order is removed before the order comes: its
    // empty slot gets no target.
    pressTile(25, 35);
    st.ArmyPosX[256] = 0;
    st.ArmyTargetX[256] = 0;
    pressTile(28, 36);
    EXPECT_EQ(st.ArmyTargetX[256], 0);
    GiveMoveOrder(f.t.sim(), 0, 10, 10);
    GiveMoveOrder(f.t.sim(), 376, 10, 10);
}

}  // namespace
}  // namespace kalvor
