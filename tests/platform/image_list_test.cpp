// A picture list draws each picture through its mask as the pair of raster
// operations would: where the mask is black the picture, where it is white
// what lay below; a mask of only black and white is kept a byte a pixel and
// draws the same as any other.
#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "platform/image_list.h"

namespace image_list_test {
using namespace kalvor::ui;

// A picture whose every pixel differs from its neighbours'.
Bitmap shades(int w, int h, int seed) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, rgb(seed + x * 7, y * 11, x * y + seed));
    return b;
}

TEST(ImageList, AMaskShowsThePictureWhereBlackAndKeepsWhatLayBelowWhereWhite) {
    struct Case {
        const char* what;
        Color other;         // the mask's second colour beside black
        int x, y;            // where the picture is drawn
        Rect clip;           // of the target
        Color belowTopByte;  // set in the target's pixels before drawing
    };
    const Case cases[] = {
        {"black and white, inside", kWhite, 3, 2, {0, 0, 20, 16}, 0},
        {"black and white, over the left and top edges", kWhite, -4, -3, {0, 0, 20, 16}, 0},
        {"black and white, over the right and bottom edges", kWhite, 15, 12, {0, 0, 20, 16}, 0},
        {"black and white, clipped", kWhite, 3, 2, {5, 4, 6, 5}, 0},
        {"black and white, over pixels with a top byte", kWhite, 3, 2, {0, 0, 20, 16}, 0xFF000000},
        {"black and grey", rgb(128, 128, 128), 3, 2, {0, 0, 20, 16}, 0},
        {"black and grey, over pixels with a top byte", rgb(128, 128, 128), -2, 5, {0, 0, 20, 16}, 0xFF000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bitmap pic = shades(9, 7, 40);
        Bitmap mask(9, 7, kBlack);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                if ((x + 2 * y) % 3 == 0 || x == 8) mask.setPixel(x, y, c.other);
        ImageList list(9, 7);
        list.add(pic, mask);
        ASSERT_TRUE(list.hasMask(0));

        Bitmap drawn = shades(20, 16, 90), expected = shades(20, 16, 90);
        for (Bitmap* b : {&drawn, &expected})
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 20; ++x) b->row(y)[x] |= c.belowTopByte;
        drawn.setClip(c.clip);
        expected.setClip(c.clip);
        list.draw(drawn, c.x, c.y, 0);
        expected.drawMasked(pic, mask, c.x, c.y);
        EXPECT_TRUE(drawn == expected);
        // a black mask pixel shows the picture, a white one what lay below
        if (c.other == kWhite && c.clip.w == 20 && c.x == 3) {
            EXPECT_EQ(drawn.pixel(c.x + 1, c.y), pic.pixel(1, 0));
            EXPECT_EQ(drawn.pixel(c.x, c.y), (shades(20, 16, 90).pixel(c.x, c.y) | c.belowTopByte) & 0xFFFFFF);
        }
    }
}

}  // namespace image_list_test
