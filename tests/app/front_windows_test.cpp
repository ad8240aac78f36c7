// Windows brought to the front come to the front: a double click on the
// main map shows the square's window with its press and the help with the
// double click, and the help is the one in front.
#include <gtest/gtest.h>

#include <algorithm>

#include "help/ui/help_window.h"
#include "tests/mapview/map_fixture.h"

namespace kalvor {

TEST(FrontWindows, HelpFromADoubleClickOnTheMapStandsInFrontOfTheSquareWindow) {
    testing::MapFixture f;
    f.layOutMainMap();
    f.st.ViewOriginX = 20;
    f.st.ViewOriginY = 30;
    testing::MapFixture::paint(f.st.TerrainCodeLayer, 21, 31, 35, 45, terrain::kMeadow);
    f.map().show();
    f.bar().show();
    f.t.desktop().doubleClick(475, 425);  // beside where the square window opens
    GameWindow* help = f.t.g().w.help;
    ASSERT_TRUE(help->visible());
    ASSERT_TRUE(f.square().visible()) << "the press of the double click opens the square's window";
    const auto& z = f.t.desktop().forms();
    auto at = [&](ui::Form* w) { return std::find(z.begin(), z.end(), w) - z.begin(); };
    EXPECT_GT(at(help), at(&f.square()));
    EXPECT_EQ(f.t.desktop().activeForm(), help);
}

}  // namespace kalvor
