// The mini map's region list as a player uses it: four lines dropped down
// over a hundred regions; the wheel scrolls to the end, a click on the
// last line searches the 100th region once and the view goes there.
#include <gtest/gtest.h>

#include "tests/mapview/map_fixture.h"

namespace kalvor {

TEST(MinimapRegionList, TheHundredthRegionIsReachedAndSearchedOnce) {
    testing::MapFixture f;
    f.layOutMainMap();
    for (int r = 1; r <= 100; ++r) {
        f.st.CapitalX[r] = 20;
        f.st.CapitalY[r] = 20;
    }
    f.st.CapitalX[100] = 300;
    f.st.CapitalY[100] = 200;
    f.st.RegionName[100] = "Hundredth";
    f.map().show();
    f.bar().show();
    f.t.desktop().clickControl(f.bar().image("Image12"));  // the whole map
    Tkleinkarte& m = f.mini();
    ASSERT_TRUE(m.visible());
    auto& list = m.get<ui::ComboBox>("Region");
    ASSERT_EQ(list.items().size(), 100u);
    int searches = 0;
    ui::Handler search = list.onChange;
    list.onChange = [&](const ui::Event& e) {
        ++searches;
        search(e);
    };

    ui::Desktop& d = f.t.desktop();
    d.clickControl(list);
    ASSERT_EQ(d.dropDown(), &list);
    ui::Rect r = d.dropDownRect();
    EXPECT_EQ(r.h, 4 * d.dropDownRowHeight() + 2) << "four lines dropped down";
    for (int i = 0; i < 40; ++i) d.wheel(r.x + 20, r.y + 10, -1);
    EXPECT_EQ(d.dropDownTop(), 96);
    d.click(r.x + 20, r.y + 1 + 3 * d.dropDownRowHeight() + 3);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(m.label("regionl").caption(), "Hundredth");
    f.t.loop().advance(200);
    EXPECT_NEAR(f.st.ViewOriginX + f.st.ViewColumns / 2, 300, 2) << "the view is centred on the capital";
    EXPECT_NEAR(f.st.ViewOriginY + f.st.ViewRows / 2, 200, 2);
}

}  // namespace kalvor
