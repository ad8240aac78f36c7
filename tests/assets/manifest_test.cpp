// The manifest against the lists the game loads, and the generated files
// against the manifest: names, order, sizes, masks and edges by shape.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "assets/generate.h"
#include "assets/manifest.h"
#include "assets/painters.h"
#include "assets/shapes.h"
#include "tests/support/file_text.h"

namespace kalvor::art {
namespace {

// Generated files are read from the build's data directory, so these tests check what the
// generator wrote there, not the source tree.
std::string dataPath(const std::string& f) { return std::string(KALVOR_BUILD_DATA_DIR) + "/" + f; }

// A file that cannot be read gives a default Bitmap here instead of failing, so the later size and
// pixel checks are what report it.
ui::Bitmap load(const std::string& f) {
    auto b = ui::loadBmpFile(dataPath(f));
    return b ? *b : ui::Bitmap();
}

TEST(AssetManifest, ListsHoldTheirPicturesInOrder) {
    const int counts[25] = {0, 144, 33, 15, 32, 21, 1, 1, 1, 2, 1, 1, 16, 16, 52, 13, 12, 2, 1, 16, 52, 5, 4, 47, 47};
    std::set<std::string> mapFiles;
    int pictures = 0;
    for (int list = 1; list <= 24; ++list) {
        auto l = mainMapImageList(list);
        EXPECT_EQ(static_cast<int>(l.size()), counts[list]) << "ImageList" << list;
        pictures += static_cast<int>(l.size());
        for (auto& p : l) {
            mapFiles.insert(p.file);
            if (!p.maskFile.empty()) mapFiles.insert(p.maskFile);
        }
    }
    EXPECT_EQ(pictures, 535);
    // The set counts each picture or mask name once, so a file used in several lists or as both
    // picture and mask adds only one.
    EXPECT_EQ(mapFiles.size(), 576u);
    // The order is by name as text. Index 0 is fluss1, indices 1 to 7 are fluss10 to fluss16, and
    // fluss2 follows at index 8.
    auto rivers = mainMapImageList(12);
    EXPECT_EQ(rivers[1].file, "fluss10.bmp");
    EXPECT_EQ(rivers[8].file, "fluss2.bmp");
    EXPECT_EQ(rivers[0].maskFile, "fluss1_b.bmp");
    // The same text order puts kueste10i right after kueste1i.
    auto ground = mainMapImageList(1);
    EXPECT_EQ(ground[2].file, "kueste1i.bmp");
    EXPECT_EQ(ground[3].file, "kueste10i.bmp");
    EXPECT_EQ(ground[20].file, "kueste26i.bmp");
    EXPECT_EQ(ground[21].file, "kueste27.bmp");
    EXPECT_EQ(ground[143].file, "wueste9.bmp");
    EXPECT_EQ(mainMapImageList(2).back().file, "wal.bmp");
    EXPECT_EQ(mainMapImageList(14)[2].file, "grenzstein11.bmp");
    EXPECT_TRUE(mainMapImageList(19)[0].ownMask);
    EXPECT_EQ(mainMapImageList(21)[4].maskFile, "5-stern_b.bmp");
    EXPECT_EQ(mainMapImageList(24)[0].file, "schwarzfeld.bmp");
    // List numbers outside 1 to 24 give an empty list rather than an error.
    EXPECT_TRUE(mainMapImageList(0).empty());
    EXPECT_TRUE(mainMapImageList(25).empty());
}

TEST(AssetManifest, NamesAreUniqueAndEveryGroupIsComplete) {
    const auto& all = assetManifest();
    std::set<std::string> names;
    for (auto& e : all) {
        // `set::insert` returns false in `.second` when the name was already present, which is how
        // a duplicate shows.
        EXPECT_TRUE(names.insert(e.file).second) << "duplicate " << e.file;
        EXPECT_NE(e.paint, nullptr) << e.file;
        EXPECT_GT(e.width, 0) << e.file;
        EXPECT_FALSE(e.shows.empty()) << e.file;
        // A mask and its partner must have equal width and height so that they line up pixel for
        // pixel. The ASSERT stops here because the partner is dereferenced next.
        if (e.mask == MaskKind::SeparateMask || e.mask == MaskKind::MaskFile) {
            const AssetEntry* partner = findAsset(e.partner);
            ASSERT_NE(partner, nullptr) << e.file << " names " << e.partner;
            EXPECT_EQ(partner->width, e.width) << e.file;
            EXPECT_EQ(partner->height, e.height) << e.file;
        }
    }
    EXPECT_EQ(all.size(), 1306u);
    ASSERT_NE(findAsset("goldmünzeB.bmp"), nullptr);
    EXPECT_EQ(findAsset("goldmünzeB.bmp")->width, 325);
    EXPECT_EQ(findAsset("menu3.bmp")->width, 62);
    EXPECT_EQ(findAsset("menu29.bmp")->width, 32);
    EXPECT_EQ(findAsset("helpwaffen.bmp")->width, 560);
    EXPECT_EQ(findAsset("kr1ac.bmp")->width, 559);
    EXPECT_EQ(findAsset("waffenschmiede_b.bmp")->mask, MaskKind::MaskFile);
    EXPECT_EQ(findAsset("waffenschmiede_bw.bmp")->mask, MaskKind::MaskFile);
    EXPECT_EQ(findAsset("marktplatz4.bmp"), nullptr);
    EXPECT_EQ(findAsset("beigemaxi4.bmp"), nullptr);
    // Terrain indices 21 to 66 are the 46 coast pieces, 67 to 112 the forest pieces and 113 to 158
    // the desert pieces. Index 6 has no picture and gives an empty name.
    EXPECT_EQ(terrainPictureFile(21), "kueste1i.bmp");
    EXPECT_EQ(terrainPictureFile(66), "kueste46.bmp");
    EXPECT_EQ(terrainPictureFile(67), "wald1.bmp");
    EXPECT_EQ(terrainPictureFile(158), "wueste46.bmp");
    EXPECT_EQ(terrainPictureFile(6), "");
    EXPECT_EQ(cityViewImageList(12).size(), 4u);
    EXPECT_EQ(cityViewImageList(12)[2].file, "marktplatz2.bmp");
    EXPECT_EQ(cityViewImageList(10)[0].maskFile, "waffenschmiede_b.bmp");
    // The list jumps from gelbmaxi3 to gelbmaxi5, just as beigemaxi4 is absent from the manifest.
    EXPECT_EQ(cityViewImageList(3)[3].file, "gelbmaxi3.bmp");
    EXPECT_EQ(cityViewImageList(3)[4].file, "gelbmaxi5.bmp");
}

TEST(AssetManifest, OrnamentSetsFollowThePeople) {
    struct Case {
        int people;
        std::set<int> entries;
        const char* someFile;
    };
    // Both bounds are inclusive, so range(s, 1, 83) adds 83 entries.
    auto range = [](std::set<int>& s, int a, int b) {
        for (int i = a; i <= b; ++i) s.insert(i);
    };
    std::set<int> framed, setA, setB;
    range(framed, 1, 83);
    // Entry 33 is in both setA and setB; the comma operator just runs the calls in order.
    range(setA, 1, 15), range(setA, 18, 33), range(setA, 39, 40), range(setA, 64, 84);
    range(setB, 16, 17), range(setB, 33, 84);
    // People 0 and 17 expect no files at all, so their someFile is null.
    const Case cases[] = {{1, framed, "2au1a.bmp"}, {2, framed, "kr2ac.bmp"}, {4, framed, "ve3d.bmp"},
                          {9, framed, "ve4d.bmp"},  {3, setA, "ornkredith.bmp"}, {15, setA, "ornstart2.bmp"},
                          {5, setB, "ornkredit2v.bmp"}, {14, setB, "orngeld2h.bmp"}, {0, {}, nullptr},
                          {17, {}, nullptr}};
    for (auto& c : cases) {
        auto files = ornamentFiles(c.people);
        std::set<int> entries;
        bool found = c.someFile == nullptr;
        for (auto& f : files) {
            entries.insert(f.entry);
            EXPECT_NE(findAsset(f.file), nullptr) << f.file;
            if (c.someFile && f.file == c.someFile) found = true;
        }
        EXPECT_EQ(entries, c.entries) << "people " << c.people;
        EXPECT_TRUE(found) << "people " << c.people;
    }
    auto nine = ornamentFiles(9);
    EXPECT_EQ(nine.front().file, "2au4a.bmp");
    EXPECT_EQ(nine.back().file, "ve4d.bmp");
    // Among the 83 framed entries for people 9, entry 53 must be kr4ac.bmp, matching what the
    // window dressing loads.
    for (auto& f : nine)
        if (f.entry == 53) {
            EXPECT_EQ(f.file, "kr4ac.bmp");
        }
}

TEST(GeneratedArt, EveryFileExistsWithItsSizeAndMaskForm) {
    for (auto& e : assetManifest()) {
        ui::Bitmap b = load(e.file);
        // ASSERT rather than EXPECT: once the size is wrong, the pixel counts below would only add
        // noise.
        ASSERT_EQ(b.width(), e.width) << e.file;
        ASSERT_EQ(b.height(), e.height) << e.file;
        int white = 0, other = 0;
        // The ternary picks which counter to increment, so every pixel lands in exactly one of
        // white or other.
        for (ui::Color c : b.pixels()) (c == ui::kWhite ? white : other)++;
        switch (e.mask) {
            case MaskKind::MaskFile:
                // A mask file may hold only white and black, and it must cover at least one pixel.
                for (ui::Color c : b.pixels()) ASSERT_TRUE(c == ui::kWhite || c == ui::kBlack) << e.file;
                EXPECT_GT(other, 0) << e.file << " masks nothing";
                break;
            case MaskKind::OwnMask:
                EXPECT_GT(other, 0) << e.file << " is empty";
                if (e.file != "schwarzfeld.bmp") {
                    EXPECT_GT(white, 0) << e.file << " has no transparent pixels";
                }
                break;
            default: break;
        }
    }
}

TEST(GeneratedArt, FilesAreTheGeneratorsDeterministicOutput) {
    const auto& all = assetManifest();
    // Only every seventh entry is rendered: 0, 7, ..., 1302, which is 187 of the 1306 entries.
    for (size_t i = 0; i < all.size(); i += 7) {
        auto bytes = ui::encodeBmp(renderAsset(all[i]));
        const std::string text = kalvor::testing::FileText(dataPath(all[i].file));
        const std::vector<uint8_t> disk(text.begin(), text.end());
        // The encoded bytes must equal the file on disk, and two renders of one entry must be
        // equal, so the output depends on nothing but the entry.
        EXPECT_EQ(bytes, disk) << all[i].file;
        EXPECT_EQ(renderAsset(all[i]), renderAsset(all[i])) << all[i].file;
    }
}

// The pixel in the middle of side d of a tile, a pixel in from the edge
// for the directions where the piece meets its neighbour.
std::pair<int, int> sidePixel(Dir d) {
    // With dx +1, x is 25 + 24 = 49; with dx -1, x is 25 - 24 - 1 = 0. The same holds for y, and
    // the clamp keeps corners inside 0 to 49.
    int x = 25 + 24 * kDirDx[d] + (kDirDx[d] < 0 ? -1 : 0), y = 25 + 24 * kDirDy[d] + (kDirDy[d] < 0 ? -1 : 0);
    if (kDirDx[d] == 0) x = 25;
    if (kDirDy[d] == 0) y = 25;
    return {std::clamp(x, 0, 49), std::clamp(y, 0, 49)};
}

// This is the largest single-channel difference. For example, (100, 50, 0) against (90, 70, 5)
// gives 20.
int channelDistance(ui::Color a, ui::Color b) {
    return std::max({std::abs(ui::red(a) - ui::red(b)), std::abs(ui::green(a) - ui::green(b)),
                     std::abs(ui::blue(a) - ui::blue(b))});
}

// Where a shape says "other", the edge shows the neighbouring ground itself
// (so the pieces meet the open sea, meadow, forest or desert tiles); where it
// says "same", the piece's own ground.
TEST(GeneratedArt, EdgePiecesShowTheNeighbourOnTheirOtherSides) {
    ui::Bitmap sea = load("meer.bmp"), forest = load("wald.bmp"), desert = load("wueste.bmp"), meadow = load("wiese.bmp");
    for (int k = 1; k <= kShapeCount; ++k) {
        // The offsets 20, 66 and 112 map shape k to its coast, forest and desert terrain index.
        ui::Bitmap coast = load(terrainPictureFile(20 + k)), fe = load(terrainPictureFile(66 + k)),
                   de = load(terrainPictureFile(112 + k));
        for (Dir d : {N, E, S, W}) {
            auto [x, y] = sidePixel(d);
            bool other = shapeCell(k, d) == 'o';
            // The coast piece matches the sea exactly on 'o' sides. The forest and desert pieces
            // match their own ground exactly on the other sides.
            EXPECT_EQ(coast.pixel(x, y) == sea.pixel(x, y), other) << "coast " << k << " side " << d;
            EXPECT_EQ(fe.pixel(x, y) == forest.pixel(x, y), !other) << "forest " << k << " side " << d;
            EXPECT_EQ(de.pixel(x, y) == desert.pixel(x, y), !other) << "desert " << k << " side " << d;
            if (other) {
                // On open sides the desert piece need not equal the meadow; it only has to stay
                // within 24 in every channel.
                EXPECT_LE(channelDistance(de.pixel(x, y), meadow.pixel(x, y)), 24) << "desert " << k;
            }
        }
        // every whole edge row on an open side continues the neighbouring sea
        if (shapeCell(k, N) == 'o') {
            // A single mid-edge pixel could match by chance, so for the north side all 50 pixels
            // of row 0 are compared.
            for (int x = 0; x < 50; ++x) ASSERT_EQ(coast.pixel(x, 0), sea.pixel(x, 0)) << "coast " << k;
        }
    }
}

TEST(GeneratedArt, FogPiecesOpenTowardTheirLightSides) {
    for (int k = 1; k <= kShapeCount; ++k) {
        ui::Bitmap black = load("schwarzfeld" + std::to_string(k) + ".bmp");
        ui::Bitmap veil = load("schleier" + std::to_string(k) + ".bmp");
        for (Dir d : {N, E, S, W}) {
            auto [x, y] = sidePixel(d);
            int dark = 0, veiled = 0;
            // The clamp repeats border pixels at the edge, so the count is always out of nine
            // positions even when some positions share a pixel.
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i) {
                    int px = std::clamp(x + i, 0, 49), py = std::clamp(y + j, 0, 49);
                    dark += black.pixel(px, py) != ui::kWhite;
                    veiled += veil.pixel(px, py) != ui::kWhite;
                }
            // Open sides are fully transparent on both pieces. Closed sides are fully black on the
            // black field, but only partly covered (3 to 6 of 9) on the veil.
            if (shapeCell(k, d) == 'o') {
                EXPECT_EQ(dark, 0) << "black field " << k << " side " << d;
                EXPECT_EQ(veiled, 0) << "veil " << k << " side " << d;
            } else {
                EXPECT_EQ(dark, 9) << "black field " << k << " side " << d;
                EXPECT_GE(veiled, 3) << "veil " << k << " side " << d;
                EXPECT_LE(veiled, 6) << "veil " << k << " side " << d;
            }
        }
    }
    ui::Bitmap full = load("schwarzfeld.bmp");
    for (ui::Color c : full.pixels()) ASSERT_EQ(c, ui::kBlack);
}

TEST(GeneratedArt, RiverAndRoadMasksOpenWhereThePieceConnects) {
    // Each of the 16 pieces joins exactly the two directions pieceEnds gives, out of the eight
    // checked.
    for (int k = 1; k <= 16; ++k) {
        auto [a, b] = pieceEnds(k);
        for (const char* kind : {"fluss", "strasse"}) {
            ui::Bitmap mask = load(std::string(kind) + std::to_string(k) + "_b.bmp");
            ui::Bitmap pic = load(std::string(kind) + std::to_string(k) + ".bmp");
            for (int d = 0; d < 8; ++d) {
                // the edge pixel nearest to that neighbour: a side's middle or a corner
                int x = std::clamp(25 + 25 * kDirDx[d], 0, 49), y = std::clamp(25 + 25 * kDirDy[d], 0, 49);
                bool joins = d == a || d == b;
                EXPECT_EQ(mask.pixel(x, y) == ui::kBlack, joins) << kind << k << " toward " << d;
                if (joins) {
                    EXPECT_NE(pic.pixel(x, y), ui::kWhite) << kind << k;
                }
            }
        }
    }
}

TEST(GeneratedArt, NationColoursAreDistinct) {
    // This starts above any real squared distance. A minimum of 1600 or more over all 1326 pairs
    // means every pair is at least 40 apart.
    int closest = 1 << 30;
    for (int a = 1; a <= 52; ++a)
        for (int b = a + 1; b <= 52; ++b) {
            ui::Color x = nationColour(a), y = nationColour(b);
            int dr = ui::red(x) - ui::red(y), dg = ui::green(x) - ui::green(y), db = ui::blue(x) - ui::blue(y);
            closest = std::min(closest, dr * dr + dg * dg + db * db);
        }
    EXPECT_GE(std::sqrt(closest), 40.0);
    for (int n = 1; n <= 52; ++n) {
        ui::Bitmap bar = load("armeebalken" + std::to_string(n) + ".bmp");
        // Both the army bar and the boundary stone must carry the exact nation colour at a fixed
        // pixel.
        EXPECT_EQ(bar.pixel(10, 2), nationColour(n)) << n;
        ui::Bitmap stone = load("grenzstein" + std::to_string(n) + ".bmp");
        EXPECT_EQ(stone.pixel(3, 3), nationColour(n)) << n;
    }
}

TEST(GeneratedArt, ArmyIconsAreDistinctSilhouettes) {
    auto icons = mainMapImageList(19);
    for (size_t i = 0; i < icons.size(); ++i) {
        // With white as transparent, the mask is the icon's silhouette, so two icons differing
        // only in colour would count as equal.
        ui::Bitmap a = ui::makeMask(load(icons[i].file), ui::kWhite);
        int covered = 0;
        for (ui::Color c : a.pixels()) covered += c == ui::kBlack;
        EXPECT_GT(covered, 120) << icons[i].file;
        // The upper bound, 900, is three quarters of 30 times 40 pixels.
        EXPECT_LT(covered, 30 * 40 * 3 / 4) << icons[i].file;
        // Each mask is compared with every earlier one, which for the 16 icons of list 19 is 120
        // pairs.
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(a == ui::makeMask(load(icons[j].file), ui::kWhite)) << icons[i].file;
    }
}

}  // namespace
}  // namespace kalvor::art
