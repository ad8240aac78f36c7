// A picture with holes kept as runs of pixels draws exactly what its image
// list draws through the mask, wherever it lies and however it is clipped.
#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "platform/image_list.h"

namespace kalvor::ui {
namespace {

// A 9 x 7 picture: holes at its corners and edges, a hole in the middle of
// a row, a row that is all hole and one that is all picture.
struct HoledPicture {
    ImageList list{9, 7};
    int index = -1;
    HoledPicture() {
        Bitmap pic(9, 7), mask(9, 7, kBlack);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) {
                pic.setPixel(x, y, rgb(20 * x, 30 * y, 7 * x * y));
                const bool hole = (x + y) % 4 == 0 || y == 2 || (y == 4 && x >= 3 && x <= 5);
                if (hole && y != 5) mask.setPixel(x, y, kWhite);
            }
        index = list.add(pic, mask);
    }
};

// A background no picture pixel equals.
Bitmap busy(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, rgb(255 - x, 128 + (y & 63), 255 - (x ^ y)));
    return b;
}

TEST(RunSprite, DrawsWhatTheListDrawsAtEveryPlaceAndClip) {
    HoledPicture h;
    const RunSprite runs = RunSprite::capture(9, 7, [&](Bitmap& b) { h.list.draw(b, 0, 0, h.index); });
    ASSERT_TRUE(runs.valid());
    const struct {
        int x, y;
        Rect clip;
    } cases[] = {
        {5, 5, {0, 0, 30, 20}},     // whole, inside
        {-4, 3, {0, 0, 30, 20}},    // over the left edge
        {25, -3, {0, 0, 30, 20}},   // over the top right corner
        {10, 16, {0, 0, 30, 20}},   // over the bottom edge
        {-9, 0, {0, 0, 30, 20}},    // just beyond the left edge
        {8, 4, {10, 6, 4, 3}},      // within a small clip
        {8, 4, {12, 5, 0, 5}},      // an empty clip
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        Bitmap fromList = busy(30, 20), fromRuns = busy(30, 20);
        fromList.setClip(c.clip);
        fromRuns.setClip(c.clip);
        h.list.draw(fromList, c.x, c.y, h.index);
        runs.draw(fromRuns, c.x, c.y);
        EXPECT_TRUE(fromList == fromRuns);
    }
}

TEST(RunSprite, OpaquePictureIsOneRunARowAndABlendIsRefused) {
    ImageList opaque(4, 3);
    Bitmap pic(4, 3, rgb(1, 2, 3));
    pic.setPixel(0, 0, kBlack);  // black and white pixels of the picture are not holes
    pic.setPixel(3, 2, kWhite);
    opaque.add(pic);
    const RunSprite whole = RunSprite::capture(4, 3, [&](Bitmap& b) { opaque.draw(b, 0, 0, 0); });
    ASSERT_TRUE(whole.valid());
    Bitmap onto = busy(6, 5);
    whole.draw(onto, 1, 1);
    Bitmap expected = busy(6, 5);
    expected.draw(pic, 1, 1);
    EXPECT_TRUE(onto == expected);

    // A grey mask pixel mixes the picture with what lies below: no runs.
    ImageList blended(4, 3);
    Bitmap mask(4, 3, kBlack);
    mask.setPixel(2, 1, rgb(128, 128, 128));
    blended.add(pic, mask);
    EXPECT_FALSE(RunSprite::capture(4, 3, [&](Bitmap& b) { blended.draw(b, 0, 0, 0); }).valid());
}

}  // namespace
}  // namespace kalvor::ui
