/*
 * Tests reading, writing and drawing image libraries: a stream of a 1,036-byte header holding a
 * 256-entry palette, then per image a 20-byte header and rows of palette indices padded to four
 * bytes. Most tests write the library from MakeImageLibrary with WriteImageLibrary and read it
 * back with ReadImageLibrary, so one round trip checks both directions. Damaged streams are made
 * from the good bytes with a single change, so each expected message names the check that refused
 * it. The component tests load a written file, then make bitmaps, draw, reload and load a damaged
 * file, in that order.
 */
#include "media/image_library.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "media/ui/image_lib.h"
#include "tests/media/test_libraries.h"

namespace kalvor::media {
namespace {

using testing::MakeImageLibrary;
using testing::Put32;

// Each row is rounded up to a multiple of four bytes, so width 5 takes 8 bytes and 9 by 3 takes 12
// × 3 = 36.
TEST(ImageLibrary, RowsArePaddedToFourBytes) {
    struct Case {
        int width, height;
        int64_t rowBytes, imageBytes;
    };
    // Three or four pixels wide take 4 bytes a row, five take 8.
    const Case cases[] = {{1, 1, 4, 4}, {3, 2, 4, 8}, {4, 2, 4, 8}, {5, 2, 8, 16}, {8, 1, 8, 8}, {9, 3, 12, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(BytesPerScanline(c.width), c.rowBytes);
        ImageEntry e;
        e.resize(c.width, c.height);
        // rows holds each row with its padding, so its size is row bytes times height, not width
        // times height.
        EXPECT_EQ(static_cast<int64_t>(e.rows.size()), c.imageBytes);
    }
}

TEST(ImageLibrary, ReadingAndWritingGiveTheSameBytes) {
    const std::vector<uint8_t> bytes = WriteImageLibrary(MakeImageLibrary());
    // Header, then each image's 20-byte header and padded rows.
    ASSERT_EQ(bytes.size(), 1036u + (20 + 8) + (20 + 8) + (20 + 16) + (20 + 120 * 40));
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "IL10");
    EXPECT_EQ(bytes[4], 4);
    EXPECT_EQ(bytes[8], 1) << "the carried bytes follow the count";
    // The palette starts at byte 12 with four bytes an entry, so 12 + 256 × 4 ends the header at
    // 1,036; the added 1 selects green.
    EXPECT_EQ(bytes[12 + 4 * 5 + 1], 250) << "palette entry 5: red, green, blue, unused";
    EXPECT_EQ(bytes[1036], 3) << "the first image is 3 pixels wide";

    ImageLibrary lib;
    ASSERT_TRUE(ReadImageLibrary(bytes, lib));
    ASSERT_EQ(lib.count(), 4);
    EXPECT_EQ(lib.images[2].width, 5);
    EXPECT_EQ(lib.images[2].height, 2);
    EXPECT_EQ(lib.images[2].nameText(), "img2");
    EXPECT_EQ(lib.images[3].index(7, 0), 8);
    // An identical rewrite shows that the reader keeps the header bytes it does not interpret, the
    // padding and the name bytes.
    EXPECT_EQ(WriteImageLibrary(lib), bytes) << "unread header bytes, padding and name bytes included";

    std::vector<uint8_t> lower = bytes;
    lower[0] = 'i';
    lower[1] = 'l';
    ASSERT_TRUE(ReadImageLibrary(lower, lib)) << "the signature is compared without regard to case";
    EXPECT_EQ(WriteImageLibrary(lib), lower) << "and written back as read";
}

// Every count and size is bounded by the bytes present; a damaged stream is
// refused with its reason and leaves the library empty.
TEST(ImageLibrary, DamagedStreamsAreRefusedAndLeaveNothing) {
    const std::vector<uint8_t> good = WriteImageLibrary(MakeImageLibrary());
    auto with = [&](auto change) {
        std::vector<uint8_t> b = good;
        change(b);
        return b;
    };
    // 1,036 + 20 + 8: image 0 is 3 by 2, so each of its rows pads to 4 bytes.
    const std::size_t image1 = 1036 + 28;  // the second image's header
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string error;
    };
    // Each "at most" bound here equals the bytes after the header divided by 24, the size of a
    // one-pixel image: 4,912 / 24 gives 204, and 38 / 24 gives 1.
    const std::vector<Case> cases = {
        {"another signature", with([](auto& b) { b[3] = '1'; }), "Not a valid Image Library File"},
        {"count 0", with([](auto& b) { Put32(b, 4, 0); }), "TGMLImage: GemMem Failed for FImages"},
        {"negative count", with([](auto& b) { Put32(b, 4, 0xFFFFFFF6u); }), "TGMLImage: GemMem Failed for FImages"},
        {"a count far beyond the bytes", with([](auto& b) { Put32(b, 4, 0x7FFFFFFF); }),
         "counts 2147483647 images but holds at most 204"},
        {"width 0", with([&](auto& b) { Put32(b, image1, 0); }), "TGMLImage: GemMem Failed for ImgHdr.Bits"},
        {"negative width", with([&](auto& b) { Put32(b, image1, static_cast<uint32_t>(-40)); }),
         "image 1 measures -40 by 2 pixels"},
        {"negative width and height", with([&](auto& b) {
             // Both values are negative, and the message reports both.
             Put32(b, image1, static_cast<uint32_t>(-40));
             Put32(b, image1 + 4, static_cast<uint32_t>(-2));
         }),
         "image 1 measures -40 by -2 pixels"},
        {"rows far beyond the bytes", with([&](auto& b) { Put32(b, image1 + 4, 0x7FFFFFFF); }),
         "ends inside the rows of image 1"},
        {"a width whose rows overflow 32 bits", with([&](auto& b) { Put32(b, image1, 0x7FFFFFFF); }),
         "ends inside the rows of image 1"},
        {"cut inside an image header", std::vector<uint8_t>(good.begin(), good.begin() + 1036 + 28 + 10),
         "counts 4 images but holds at most 1"},
        // A fifth image that the count's bound leaves room for, but whose
        // header or rows the stream does not hold.
        {"cut inside a header", with([](auto& b) {
             // A count of 5 with 10 extra bytes passes the bound, but a header needs 20 bytes.
             Put32(b, 4, 5);
             b.insert(b.end(), 10, 1);
         }),
         "ends inside the header of image 4"},
        {"cut inside the rows", with([](auto& b) {
             Put32(b, 4, 5);
             // Width and height come first in an image header, then 12 name bytes, which makes up
             // the 20.
             b.insert(b.end(), {1, 0, 0, 0, 1, 0, 0, 0});  // 1 by 1 pixels
             b.insert(b.end(), 12 + 3, 0);                   // the name, then 3 of the row's 4 bytes
         }),
         "ends inside the rows of image 4"},
        {"cut inside the last rows", std::vector<uint8_t>(good.begin(), good.end() - 1), "ends inside the rows of image 3"},
        {"a header one byte short", std::vector<uint8_t>(good.begin(), good.begin() + 1035), "ends inside its header"},
        {"cut inside the palette", std::vector<uint8_t>(good.begin(), good.begin() + 1000), "ends inside its header"},
        {"empty", {}, "ends inside its header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageLibrary lib;
        // The library is filled before each failing read, so the emptiness check shows that a
        // refused stream clears the images it already held.
        ASSERT_TRUE(ReadImageLibrary(good, lib));
        const MediaResult r = ReadImageLibrary(c.bytes, lib);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_TRUE(lib.images.empty());
    }
}

// The header is 1,036 bytes: a library of one pixel takes 1,036 + 20 + 4
// bytes and reads with one byte less refused; what follows the last image
// is not the library's and is left unread.
TEST(ImageLibrary, TheHeaderAndTheRecordsEndWhereTheirSizesSay) {
    ImageLibrary one = MakeImageLibrary();
    one.images.resize(1);
    one.images[0].resize(1, 1);
    one.images[0].rows[0] = 7;
    const std::vector<uint8_t> bytes = WriteImageLibrary(one);
    // One pixel pads to a 4-byte row: 1,036 + 20 + 4.
    ASSERT_EQ(bytes.size(), 1036u + 20 + 4);
    EXPECT_EQ(bytes[1036], 1) << "the image's header follows the palette";

    ImageLibrary lib;
    ASSERT_TRUE(ReadImageLibrary(bytes, lib));
    ASSERT_EQ(lib.count(), 1);
    EXPECT_EQ(lib.images[0].width, 1);
    EXPECT_EQ(lib.images[0].index(0, 0), 7);
    EXPECT_EQ(lib.palette[255], one.palette[255]) << "the palette's last entry ends the header";
    // The cut stream has 23 bytes after the header, under 24, so the bound is 0 images while the
    // count says 1.
    const MediaResult cut = ReadImageLibrary(std::span(bytes).first(bytes.size() - 1), lib);
    EXPECT_FALSE(cut);
    EXPECT_NE(cut.error.find("holds at most 0"), std::string::npos) << cut.error;

    // Trailing bytes, whether one zero or 5,000 bytes, are left unread, and the rewrite yields
    // only the library's own bytes.
    for (const std::vector<uint8_t>& after : {std::vector<uint8_t>{0}, std::vector<uint8_t>(5000, 0xC3)}) {
        SCOPED_TRACE(after.size());
        std::vector<uint8_t> longer = WriteImageLibrary(MakeImageLibrary());
        const std::vector<uint8_t> own = longer;
        longer.insert(longer.end(), after.begin(), after.end());
        ASSERT_TRUE(ReadImageLibrary(longer, lib));
        EXPECT_EQ(lib.count(), 4);
        EXPECT_EQ(WriteImageLibrary(lib), own);
    }
}

TEST(ImageLibrary, BitmapsTakeThePaletteWithColourZeroBlack) {
    const ImageLibrary lib = MakeImageLibrary();
    const auto colours = BitmapColours(lib);
    // BitmapColours maps index 0 to black whatever the palette holds there.
    EXPECT_EQ(colours[0], 0x000000u) << "the palette holds white at entry 0";
    EXPECT_EQ(colours[1], 0x01FE07u);
    // The colour is packed with red high and blue low: 200 = 0xC8, 55 = 0x37, 1400 − 1280 = 120 =
    // 0x78.
    EXPECT_EQ(colours[200], 0xC83778u);  // red 200, green 55, blue 1400 mod 256

    // Image 0, 3 by 2: indices 1 2 3 / 0 2 3.
    const std::vector<uint32_t> px = ImagePixels(lib, 0);
    // The fourth pixel is index 0, so it shows black rather than palette entry 0.
    EXPECT_EQ(px, (std::vector<uint32_t>{colours[1], colours[2], colours[3], 0x000000, colours[2], colours[3]}));
    // Index 4 equals the count; this and -1 give an empty pixel list.
    EXPECT_TRUE(ImagePixels(lib, 4).empty());
    EXPECT_TRUE(ImagePixels(lib, -1).empty());

    const ui::Bitmap b = ImageBitmap(lib, 3);
    ASSERT_EQ(b.width(), 120);
    ASSERT_EQ(b.height(), 40);
    EXPECT_EQ(b.pixel(0, 39), ui::kBlack);
    EXPECT_EQ(b.pixel(7, 0), colours[8]);
    // In image 3 each pixel's index is 1 + x, so x = 119 gives 120.
    EXPECT_EQ(b.pixel(119, 20), colours[1 + 119]);
}

// The component: a library from a file, its bitmaps and drawing by index.
TEST(ImageLibrary, ComponentLoadsReloadsAndDraws) {
    const ImageLibrary made = MakeImageLibrary();
    const std::string path = testing::WriteTestFile("component.il10", WriteImageLibrary(made));
    const std::string damaged = testing::WriteTestFile("component-damaged.il10", {'I', 'L', '1', '0', 1, 0, 0, 0});

    ImageLib lib;
    // reload needs a file name from an earlier loadFromFile.
    EXPECT_EQ(lib.reload().error, "LoadFromFile must be called first");
    ASSERT_TRUE(lib.loadFromFile(path));
    EXPECT_EQ(lib.fileName(), path);
    EXPECT_EQ(lib.count(), 4);

    std::vector<std::pair<int, int>> progress;
    lib.progress = [&](int last, int position) { progress.emplace_back(last, position); };
    lib.makeBitmaps();
    // Each call passes the last index, count − 1 = 3, and the position just reached.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{3, 0}, {3, 1}, {3, 2}, {3, 3}}));
    ASSERT_EQ(lib.bitmaps().size(), 4u);

    ui::Bitmap canvas(10, 10, 0x123456);
    lib.draw(canvas, 5, 4, 0);
    // Image 0's top-left pixel, index 1, lands at (5, 4).
    EXPECT_EQ(canvas.pixel(5, 4), BitmapColours(made)[1]);
    // (5, 5) is image 0's index 0, and it draws black rather than being skipped as transparent.
    EXPECT_EQ(canvas.pixel(5, 5), ui::kBlack);
    // Pixels outside the image keep the canvas fill.
    EXPECT_EQ(canvas.pixel(4, 4), 0x123456u);
    const ui::Bitmap before = canvas;
    lib.draw(canvas, 0, 0, 4);   // index equal to the count
    lib.draw(canvas, 0, 0, -1);  // below 0
    EXPECT_EQ(canvas, before) << "an index outside the library draws nothing";

    // Reloading keeps the bitmaps made; a damaged file leaves nothing.
    ASSERT_TRUE(lib.reload());
    // Reloading the same file does not throw away the bitmaps already made.
    EXPECT_TRUE(lib.bitmapsMade());
    EXPECT_EQ(lib.bitmaps().size(), 4u);
    // Eight bytes give a signature and a count but no palette, so the load fails in the header.
    const MediaResult r = lib.loadFromFile(damaged);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("ends inside its header"), std::string::npos) << r.error;
    // A failed load clears the count, the file name and the made bitmaps.
    EXPECT_EQ(lib.count(), 0);
    EXPECT_EQ(lib.fileName(), "");
    EXPECT_FALSE(lib.bitmapsMade());
    // A file that does not exist also fails to load.
    EXPECT_FALSE(lib.loadFromFile(path + ".missing"));
}

}  // namespace
}  // namespace kalvor::media
