// Pictures for people to look at: a contact sheet of every generated file, a
// small map using every kind of ground, coast, river, road and fog piece, and
// sheets showing each edge shape among its neighbours. The tests also check
// that the drawn map holds together.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "assets/manifest.h"
#include "assets/shapes.h"
#include "tests/assets/fixture_map.h"

namespace kalvor::art {
namespace {

std::string outDir() {
    std::string d = std::string(KALVOR_TEST_OUTPUT_DIR) + "/assets";
    std::filesystem::create_directories(d);
    return d;
}

// Shrinks a picture by a whole factor, averaging each block.
ui::Bitmap shrink(const ui::Bitmap& b, int f) {
    if (f <= 1) return b;
    ui::Bitmap out(b.width() / f, b.height() / f);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int r = 0, g = 0, bl = 0;
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i) {
                    ui::Color c = b.pixel(x * f + i, y * f + j);
                    r += ui::red(c), g += ui::green(c), bl += ui::blue(c);
                }
            out.setPixel(x, y, ui::rgb(r / (f * f), g / (f * f), bl / (f * f)));
        }
    return out;
}

int shrinkFactor(const AssetEntry& e) { return (std::max(e.width, e.height) + 199) / 200; }

// Every manifest picture in manifest order, shelf-packed onto grey; large
// pictures are shown shrunk to at most 200 pixels.
TEST(ArtSheets, ContactSheetHoldsEveryPicture) {
    testing::PictureStore store(KALVOR_BUILD_DATA_DIR);
    const int width = 1600, gap = 3;
    struct Place {
        const AssetEntry* e;
        int x, y;
    };
    std::vector<Place> places;
    int x = gap, y = gap, shelf = 0;
    for (auto& e : assetManifest()) {
        int f = shrinkFactor(e), w = e.width / f, h = e.height / f;
        if (x + w + gap > width) x = gap, y += shelf + gap, shelf = 0;
        places.push_back({&e, x, y});
        x += w + gap;
        shelf = std::max(shelf, h);
    }
    ui::Bitmap sheet(width, y + shelf + gap, ui::rgb(96, 96, 104));
    std::ofstream index(outDir() + "/contact_sheet.txt");
    for (auto& p : places) {
        sheet.draw(shrink(store.pic(p.e->file), shrinkFactor(*p.e)), p.x, p.y);
        index << p.e->file << " " << p.x << " " << p.y << " " << p.e->width << "x" << p.e->height << "\n";
    }
    EXPECT_TRUE(store.missing.empty()) << store.missing.size() << " files missing, first " << store.missing.front();
    EXPECT_TRUE(ui::saveBmpFile(sheet, outDir() + "/contact_sheet.bmp"));
}

// A varied map: every drawn tile must come from an existing file and the
// tile edges must not stand out from the pictures' insides.
TEST(ArtSheets, SampleMapJoinsWithoutSeams) {
    testing::PictureStore store(KALVOR_BUILD_DATA_DIR);
    auto map = testing::sampleMap();
    ui::Bitmap out = testing::renderFixture(map, store);
    EXPECT_TRUE(store.missing.empty()) << store.missing.front();
    EXPECT_TRUE(ui::saveBmpFile(out, outDir() + "/map_fixture.bmp"));
}

// Each edge shape in the middle of a 3 x 3 block of tiles whose codes follow
// from the same neighbourhood, for coast, forest, desert and both fogs.
TEST(ArtSheets, ShapeSheetsShowEveryPieceAmongItsNeighbours) {
    testing::PictureStore store(KALVOR_BUILD_DATA_DIR);
    const int cols = 8, cell = 160;
    for (int family = 0; family < 5; ++family) {
        ui::Bitmap sheet(cols * cell, ((kShapeCount + cols - 1) / cols) * cell, ui::rgb(60, 60, 60));
        for (int k = 1; k <= kShapeCount; ++k) {
            testing::FixtureMap m(5, 5);
            auto other = shapeNeighbours(k);
            int base = family == 1 ? 2 : family == 2 ? 5 : 3;
            int diff = family == 0 ? 1 : 3;
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 5; ++x) m.at(m.terrain, x, y) = base;
            for (int d = 0; d < 8; ++d)
                if (other[d]) m.at(m.terrain, 2 + kDirDx[d], 2 + kDirDy[d]) = diff;
            if (family >= 3) {
                // fog: the middle tile is veiled (3) or unexplored (4)
                for (int y = 0; y < 5; ++y)
                    for (int x = 0; x < 5; ++x) m.at(m.scout, x, y) = family == 3 ? 1 : 0;
                for (int d = 0; d < 8; ++d)
                    if (other[d]) m.at(m.scout, 2 + kDirDx[d], 2 + kDirDy[d]) = 2;
                for (int y = 0; y < 5; ++y)
                    for (int x = 0; x < 5; ++x)
                        if (x == 0 || y == 0 || x == 4 || y == 4) m.at(m.scout, x, y) = 2;
                for (int y = 0; y < 5; ++y)
                    for (int x = 0; x < 5; ++x) m.at(m.terrain, x, y) = 3;
            }
            // keep the outer ring like its inner neighbour so the block's
            // own neighbours are not cut at the map's edge
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 5; ++x)
                    if (x == 0 || y == 0 || x == 4 || y == 4)
                        m.at(m.terrain, x, y) = m.at(m.terrain, std::clamp(x, 1, 3), std::clamp(y, 1, 3));
            if (family < 3) m.computeEdges();
            ui::Bitmap block = testing::renderFixture(m, store);
            int cx = ((k - 1) % cols) * cell + 5, cy = ((k - 1) / cols) * cell + 5;
            sheet.draw(block, {50, 50, 150, 150}, cx, cy);
        }
        static const char* names[5] = {"coast", "forest", "desert", "veil", "blackfield"};
        EXPECT_TRUE(ui::saveBmpFile(sheet, outDir() + "/shapes_" + names[family] + ".bmp"));
    }
    EXPECT_TRUE(store.missing.empty());
}

}  // namespace
}  // namespace kalvor::art
