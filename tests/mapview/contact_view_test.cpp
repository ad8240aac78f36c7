// A contact of the player's army in a single-player game, seen through the
// windows: the main map's view jumps to the army, the mini map comes to the
// front and its frame moves with the view, leaving no trace at the old one.
#include <gtest/gtest.h>

#include <set>

#include "armies/contacts.h"
#include "mapview/ui/minimap_painters.h"
#include "tests/mapview/map_fixture.h"

namespace kalvor {
namespace {

using testing::MapFixture;

std::set<std::pair<int, int>> redPixels(const Tkleinkarte& m) {
    std::set<std::pair<int, int>> out;
    const ui::Bitmap& c = m.canvas();
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) == kFrameColour) out.insert({x, y});
    return out;
}

TEST(ContactView, TheViewJumpsToTheArmyAndTheMiniMapFollows) {
    MapFixture f;
    GameState& st = f.st;
    f.layOutMainMap();
    st.TerrainCodeLayer.fill(terrain::kMeadow);
    st.ViewOriginX = 100;
    st.ViewOriginY = 100;
    f.map().show();
    f.mini().show();
    f.mini().RepaintAll();
    f.mini().DrawViewFrame();
    f.t.g().w.terraindisplay->show();  // stands over the mini map until the contact

    st.DiplomacyMatrix[47][3] = relation::kWar;
    f.army(256, 200, 60, troop::kLightInfantry, 47);
    f.army(30, 201, 60, troop::kLightInfantry, 3);
    FindArmyContacts(f.t.sim(), 256);
    EXPECT_EQ(st.ArmyContactKind[256], contact::kArmy);
    EXPECT_EQ(st.ViewOriginX, 200 - 21 / 2);
    EXPECT_EQ(st.ViewOriginY, 60 - 15 / 2);
    EXPECT_TRUE(f.mini().visible());
    EXPECT_EQ(f.t.desktop().forms().back(), static_cast<ui::Form*>(&f.mini()));
    // The old frame is gone at once; the main map's next tick draws the new.
    EXPECT_TRUE(redPixels(f.mini()).empty());
    st.GameSpeed = 0;
    f.t.loop().advance(200);
    EXPECT_EQ(st.ScrollDirection, scroll::kNone);
    const auto red = redPixels(f.mini());
    ASSERT_FALSE(red.empty());
    for (auto [x, y] : red) {
        EXPECT_GE(x, st.ViewOriginX);
        EXPECT_LE(x, st.ViewOriginX + st.ViewColumns);
        EXPECT_GE(y, st.ViewOriginY);
        EXPECT_LE(y, st.ViewOriginY + st.ViewRows + 1);
    }
}

}  // namespace
}  // namespace kalvor
