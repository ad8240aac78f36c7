// Pictures by bare name from the data folder: a file that is missing or
// damaged gives a visible placeholder of the asked size and one line on
// stderr per name, never a stop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/bitmap_files.h"
#include "tests/support/test_game.h"

using namespace kalvor;

namespace {

// Counts newlines, so each report on stderr counts as one line.
int lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

}  // namespace

TEST(BitmapFiles, MissingAndDamagedPicturesGiveAPlaceholderAndOneLine) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(kalvor::testing::outputPath("bitmap_files"));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const ui::Bitmap real(3, 2, ui::rgb(10, 20, 30));
    // The file is saved as Echt.bmp and asked for below as echt.BMP, so the lookup must ignore the
    // case of both name and extension.
    ASSERT_TRUE(ui::saveBmpFile(real, (dir / "Echt.bmp").string()));
    // The file begins with BM but holds no picture: this is the damaged case.
    std::ofstream(dir / "kaputt.bmp") << "BM not a picture";

    ui::BitmapFiles files(dir.string());
    ::testing::internal::CaptureStderr();
    const ui::Bitmap& found = files.get("echt.BMP", 50, 50);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a picture found by any case says nothing";
    EXPECT_EQ(found.width(), 3);
    EXPECT_EQ(found.pixel(1, 1), ui::rgb(10, 20, 30));

    struct Case {
        const char* name;
        const char* again;  // the same name in other letters
    };
    // Each name is asked for twice in different letters. The test expects one stderr line, one
    // kept placeholder of the asked 40 by 24, and one entry in missing() under the first spelling.
    for (const Case c : {Case{"fehlt.bmp", "FEHLT.bmp"}, Case{"kaputt.bmp", "Kaputt.bmp"}}) {
        ::testing::internal::CaptureStderr();
        const ui::Bitmap& a = files.get(c.name, 40, 24);
        const ui::Bitmap& b = files.get(c.again, 40, 24);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines(err), 1) << c.name << ": " << err;
        EXPECT_NE(err.find(c.name), std::string::npos) << err;
        EXPECT_EQ(&a, &b) << c.name << ": asked once, kept";
        EXPECT_EQ(a.width(), 40) << c.name;
        EXPECT_EQ(a.height(), 24) << c.name;
        EXPECT_EQ(a.pixel(0, 0), ui::kBlack) << c.name;
        EXPECT_EQ(a.pixel(4, 0), ui::rgb(255, 0, 255)) << c.name << ": the chequer marks the gap";
        EXPECT_TRUE(files.missing().count(c.name)) << c.name;
    }
    // There are two entries, not four: the second spelling of each name found the entry of the
    // first.
    EXPECT_EQ(files.missing().size(), 2u);
    // exists reports the damaged file, which is on disk, but not the missing one, whatever the
    // letters.
    EXPECT_TRUE(files.exists("KAPUTT.bmp"));
    EXPECT_FALSE(files.exists("fehlt.bmp"));
}

TEST(BitmapFiles, PlaceholderOfNoSizeIsOnePixel) {
    // Sizes below one are raised to one pixel each way.
    const ui::Bitmap b = ui::placeholderBitmap(0, -3);
    EXPECT_EQ(b.width(), 1);
    EXPECT_EQ(b.height(), 1);
}
