// The main map's 24 image lists as the window's creation fills them.
#include <gtest/gtest.h>

#include "tests/mapview/map_fixture.h"

namespace kalvor {
namespace {

// Builds a whole TestGame and checks the main map's lists. Each case gives a list number, its
// picture width and height, its count, and whether every picture in that list has a mask.
TEST(MainMapLists, ListsHoldTheirPicturesInOrderWithTheirMasks) {
    testing::TestGame t;
    const MapImageLists& lists = t.g().w.Hauptkarte2->ImageLists;
    struct Case {
        int list, width, height, count;
        bool masked;
    } cases[] = {
        {1, 50, 50, 144, false}, {2, 50, 50, 33, false},  {3, 50, 50, 15, false},  {4, 50, 50, 32, false},
        {5, 50, 50, 21, false},  {6, 50, 100, 1, false},  {7, 50, 200, 1, false},  {8, 100, 50, 1, false},
        {9, 100, 100, 2, false}, {10, 150, 50, 1, false}, {11, 200, 50, 1, false}, {12, 50, 50, 16, true},
        {13, 50, 50, 16, true},  {14, 6, 8, 52, false},   {15, 25, 25, 13, false}, {16, 30, 30, 12, false},
        {17, 28, 28, 2, false},  {18, 10, 10, 1, false},  {19, 30, 40, 16, true},  {20, 30, 5, 52, false},
        {21, 7, 40, 5, true},    {22, 18, 20, 4, true},   {23, 50, 50, 47, true},  {24, 50, 50, 47, true},
    };
    for (const auto& c : cases) {
        const ui::ImageList& l = lists.list(c.list);
        EXPECT_EQ(l.width(), c.width) << c.list;
        EXPECT_EQ(l.height(), c.height) << c.list;
        // On a wrong count ASSERT_EQ ends the test, so the mask loop never walks a list of the
        // wrong size.
        ASSERT_EQ(l.count(), c.count) << c.list;
        for (int i = 0; i < l.count(); ++i) EXPECT_EQ(l.hasMask(i), c.masked) << c.list << " " << i;
    }
    // The 24 counts above add up to this total: 144+33+15+32+21 = 245, the six single-picture
    // lists bring it to 252, and the rest add 283.
    EXPECT_EQ(lists.pictureCount(), 535);
    // find gives a file's list and index. Putting them in a pair lets one EXPECT_EQ check both.
    auto at = [&](const char* file) {
        SpriteRef r = lists.find(file);
        return std::pair<int, int>(r.list, r.index);
    };
    // The number in a file's name is not its index: fluss2 is at index 8 and fluss10 at index 1.
    EXPECT_EQ(at("fluss2.bmp"), std::pair(12, 8));
    EXPECT_EQ(at("fluss10.bmp"), std::pair(12, 1));
    EXPECT_EQ(at("kueste10i.bmp"), std::pair(1, 3));
    EXPECT_EQ(at("grenzstein10.bmp"), std::pair(14, 1));
    EXPECT_EQ(at("schwarzfeld.bmp"), std::pair(24, 0));
    EXPECT_EQ(at("huegel2x2_1.bmp"), std::pair(9, 1));
    EXPECT_EQ(at("goldzeig4.bmp"), std::pair(22, 3));
    // An icon is its own mask: its white pixels let the ground through.
    SpriteRef icon = lists.find("leichtinf.bmp");
    const ui::ImageList& icons = lists.list(icon.list);
    // The target starts as one solid colour. Any pixel the icon leaves alone keeps exactly that
    // colour.
    ui::Bitmap target(30, 40, ui::rgb(1, 2, 3));
    icons.draw(target, 0, 0, icon.index);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x)
            if (icons.picture(icon.index).pixel(x, y) == ui::kWhite) {
                ASSERT_EQ(target.pixel(x, y), ui::rgb(1, 2, 3));
            }
    // The work bitmaps stay for later windows.
    EXPECT_TRUE(t.g().bitmaps.SpriteWorkBitmap);
    EXPECT_TRUE(t.g().bitmaps.SpriteMaskBitmap);
}

}  // namespace
}  // namespace kalvor
