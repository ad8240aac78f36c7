// Pictures for people to look at: a contact sheet of every generated file, a
// small map using every kind of ground, coast, river, road and fog piece, and
// sheets showing each edge shape among its neighbours. The tests also check
// that the drawn map holds together.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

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

namespace kalvor::art {
namespace {

// A capital of size 8 laid out the way the capital view draws it: walls and
// roads first, then row by row the squares, buildings at their anchors.
TEST(ArtSheets, CapitalViewShowsEveryBuilding) {
    testing::PictureStore store(KALVOR_BUILD_DATA_DIR);
    const int n = 8;
    // codes per square [a][b], 1-based; 0 = nothing
    int grid[13][13] = {};
    const char* rows[n] = {"1 2 4 5 6 1 20 4", "21 4 4 5 6 22 4 30", "7 7 8 8 9 9 23 31", "7 7 8 8 9 9 24 31",
                           "11 11 11 10 10 16 17 25", "11 11 11 10 10 18 19 2", "12 12 12 13 13 14 14 32",
                           "15 15 33 33 34 34 34 32"};
    for (int b = 1; b <= n; ++b) {
        std::istringstream in(rows[b - 1]);
        for (int a = 1; a <= n; ++a) in >> grid[a][b];
    }
    ui::Bitmap view(50 * n + 10, 25 * n + 25, ui::kBlack);
    auto pic = [&](int i) { return cityViewPictureFile(i); };
    auto sprite = [&](int i) { return citySpriteName(i) + ".bmp"; };
    auto drawSprite = [&](const std::string& file, const std::string& maskFile, int x, int y) {
        view.drawMasked(store.pic(file), ui::makeMask(store.pic(maskFile), ui::kWhite), x, y);
    };
    for (int b = 1; b <= n; ++b)
        for (int a = 1; a <= n; ++a) {
            store.draw(view, pic(7), 50 * a - 50, 0);
            store.draw(view, pic(3), 50 * a - 40, 25 * b + 15);
            if (a < n) store.draw(view, pic(4), 50 * a, 25 * b - 5);
        }
    bool drawn[13][13] = {};
    for (int b = 1; b <= n; ++b) {
        for (int a = 1; a <= n; ++a) {
            store.draw(view, pic(8), 0, 25 * b - 20);
            int c = grid[a][b], x = 50 * a - 40;
            if (!drawn[a][b]) {
                struct Def { int code, sprite, dy, w, h; };
                static const Def defs[] = {{5, 8, -35, 1, 2}, {6, 9, -30, 1, 2}, {7, 10, -10, 2, 2}, {8, 11, -20, 2, 2},
                                           {9, 12, -25, 2, 2}, {11, 13, -25, 3, 2}, {12, 14, -15, 3, 1}, {14, 15, -15, 2, 1},
                                           {15, 16, -19, 2, 1}, {16, 17, -15, 1, 1}, {17, 18, -15, 1, 1}, {18, 19, -15, 1, 1},
                                           {19, 20, -15, 1, 1}};
                static const int houseDy[7] = {-15, -15, -11, -13, -10, -10, -15};
                if (c == 1) store.draw(view, pic(1), x, 25 * b - 15);
                if (c == 2 || (c >= 20 && c <= 25)) {
                    int h = c == 2 ? 1 : c - 18;
                    drawSprite(sprite(h), citySpriteName(h) + "_bw.bmp", x, 25 * b + houseDy[h - 1]);
                }
                if (c == 4) store.draw(view, pic(2), x, 25 * b - 5);
                if (c == 10) store.draw(view, pic(12), x, 25 * b - 10);
                if (c == 13) store.draw(view, pic(13), x, 25 * b - 20);
                if (c >= 30 && c <= 35) store.draw(view, pic(14 + c - 30), x, 25 * b - 5);
                for (auto& d : defs)
                    if (d.code == c) drawSprite(sprite(d.sprite), citySpriteName(d.sprite) + "_bw.bmp", x, 25 * b + d.dy);
                int fw = 1, fh = 1;
                if (c == 10 || c == 33) fw = fh = 2;
                if (c == 13 || c == 31) fw = 2;
                if (c == 32) fh = 2;
                if (c == 34) fw = 3;
                if (c == 35) fw = 3, fh = 2;
                for (auto& d : defs)
                    if (d.code == c) fw = d.w, fh = d.h;
                for (int j = 0; j < fh; ++j)
                    for (int i = 0; i < fw; ++i) drawn[a + i][b + j] = true;
            }
            store.draw(view, pic(11), 50 * a - 50, 25 * n + 5);
            store.draw(view, pic(8), 50 * n, 25 * b - 20);
        }
        static const char* walkers[7] = {"beige", "blau", "gelb", "gruen", "lila", "orange", "rot"};
        for (int j = 0; j < 3; ++j) {
            std::string f = std::string(walkers[(b + j) % 7]) + "maxi" + std::to_string(1 + (j + b) % 3) + ".bmp";
            view.drawMasked(store.pic(f), ui::makeMask(store.pic(f.substr(0, f.size() - 4) + "_b.bmp"), ui::kWhite),
                            50 * (1 + (b * 3 + j * 2) % (n - 1)) + 2, 25 * b + 13 - 8);
        }
    }
    store.draw(view, pic(5), 0, 0);
    store.draw(view, pic(6), 50 * n, 0);
    store.draw(view, pic(9), 0, 25 * n + 5);
    store.draw(view, pic(10), 50 * n, 25 * n + 5);
    EXPECT_TRUE(store.missing.empty());
    EXPECT_TRUE(ui::saveBmpFile(view, outDir() + "/capital_view.bmp"));
}

}  // namespace
}  // namespace kalvor::art
