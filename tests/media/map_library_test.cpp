/*
 * Checks the map library stream both ways: an 8-byte header of four signature bytes and a
 * little-endian 32-bit last index, then per map a 32-byte record followed at once by its data.
 * Each test writes the twoMaps fixture, alters it by byte offset and reads it back. A read
 * replaces the library's maps, a refused read leaves none, and the writer always emits "ML01".
 */
#include "media/map_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/media/test_libraries.h"

namespace kalvor::media {
namespace {

using testing::Put32;

// A short name with a width above 255, and a name past 15 characters with non-zero bytes in the
// record's last four, which a round trip must keep.
MapLibrary twoMaps() {
    MapLibrary lib;
    MapEntry a;
    a.setName("coast");
    a.width = 330;
    a.height = -5;  // carried unchanged, whatever it says
    a.data = {1, 2, 3};
    MapEntry b;
    b.setName("a name longer than fifteen");
    b.width = 7;
    b.height = 9;
    b.unused = {0xDE, 0xAD, 0xBE, 0xEF};
    b.data = {9, 8, 7, 6, 5};
    lib.maps = {a, b};
    return lib;
}

TEST(MapLibrary, TwoMapsAreWrittenAsSignatureLastIndexAndTwoRecords) {
    const std::vector<uint8_t> bytes = WriteMapLibrary(twoMaps());
    // 8 header bytes, then 32 per record plus each map's data: 8 + 35 + 37 = 80.
    ASSERT_EQ(bytes.size(), 8u + (32 + 3) + (32 + 5));
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "ML01");
    EXPECT_EQ(bytes[4], 1) << "the last index, not the count";
    EXPECT_EQ(bytes[8], 5) << "the first name's length";
    EXPECT_EQ(std::string(bytes.begin() + 9, bytes.begin() + 14), "coast");
    // The width sits at record offset 16, low byte first: 330 is 0x14A, so 74 then 1.
    EXPECT_EQ(bytes[8 + 16], 330 & 255);
    EXPECT_EQ(bytes[8 + 17], 330 >> 8);
    EXPECT_EQ(bytes[8 + 24], 3) << "the data's size";
    EXPECT_EQ(bytes[8 + 32], 1) << "the data follows its record";
    // Offset 43 = 8 + 32 + 3 is the second record's first byte, its name length.
    EXPECT_EQ(bytes[43], 15) << "the second name, cut to 15 characters";

    MapLibrary lib;
    ASSERT_TRUE(ReadMapLibrary(bytes, lib));
    ASSERT_EQ(lib.maps.size(), 2u);
    EXPECT_EQ(lib.maps[0].nameText(), "coast");
    EXPECT_EQ(lib.maps[0].width, 330);
    EXPECT_EQ(lib.maps[0].height, -5);
    EXPECT_EQ(lib.maps[1].nameText(), "a name longer t");
    EXPECT_EQ(lib.maps[1].data, (std::vector<uint8_t>{9, 8, 7, 6, 5}));
    EXPECT_EQ(WriteMapLibrary(lib), bytes) << "the records' last four bytes included";
}

TEST(MapLibrary, ANegativeLastIndexIsAnEmptyLibraryWhateverTheSignature) {
    for (int32_t last : {-1, -7, INT32_MIN}) {
        SCOPED_TRACE(last);
        // Put32 writes the last index into bytes 4..7; the first four bytes are no signature at
        // all.
        std::vector<uint8_t> bytes = {'x', 0, '?', 0xFF, 0, 0, 0, 0};
        Put32(bytes, 4, static_cast<uint32_t>(last));
        // Reading into two maps shows that the old maps are dropped.
        MapLibrary lib = twoMaps();
        ASSERT_TRUE(ReadMapLibrary(bytes, lib));
        EXPECT_TRUE(lib.maps.empty());
        EXPECT_EQ(WriteMapLibrary(lib), (std::vector<uint8_t>{'M', 'L', '0', '1', 0xFF, 0xFF, 0xFF, 0xFF}));
    }
    // The signature is not compared for a library with maps either, and a
    // map may hold no data.
    std::vector<uint8_t> bytes = WriteMapLibrary(twoMaps());
    bytes[0] = 'Q';
    // Offset 32 is the first record's data size; set to 0, and with its three data bytes at 40..42
    // removed, the second record now begins at 40.
    Put32(bytes, 8 + 24, 0);
    bytes.erase(bytes.begin() + 40, bytes.begin() + 43);
    MapLibrary lib;
    ASSERT_TRUE(ReadMapLibrary(bytes, lib));
    EXPECT_TRUE(lib.maps[0].data.empty());
    EXPECT_EQ(lib.maps[1].width, 7);
}

// Last index 0 is one map; what follows the last map, or an empty
// library's last index, is not the library's and is left unread.
TEST(MapLibrary, OneMapAndBytesAfterTheLast) {
    MapLibrary one = twoMaps();
    one.maps.resize(1);
    const std::vector<uint8_t> bytes = WriteMapLibrary(one);
    ASSERT_EQ(bytes.size(), 8u + 32 + 3);
    EXPECT_EQ(bytes[4], 0);
    MapLibrary lib;
    ASSERT_TRUE(ReadMapLibrary(bytes, lib));
    ASSERT_EQ(lib.maps.size(), 1u);
    EXPECT_EQ(lib.lastIndex(), 0);
    EXPECT_EQ(lib.maps[0].nameText(), "coast");
    EXPECT_EQ(lib.maps[0].data, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(WriteMapLibrary(lib), bytes);

    struct Case {
        const char* what;
        std::vector<uint8_t> own, after;
        std::size_t maps;
    };
    const std::vector<Case> cases = {
        {"one map and a byte", bytes, {0}, 1},
        {"two maps and a record's worth", WriteMapLibrary(twoMaps()), std::vector<uint8_t>(40, 0x11), 2},
        {"any four bytes, -1 and a byte", {0, 1, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}, {0}, 0},
        {"any four bytes, -1 and more", {'z', 'z', 'z', 'z', 0xFF, 0xFF, 0xFF, 0xFF}, std::vector<uint8_t>(300, 9), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> longer = c.own;
        longer.insert(longer.end(), c.after.begin(), c.after.end());
        MapLibrary read = twoMaps();
        ASSERT_TRUE(ReadMapLibrary(longer, read));
        EXPECT_EQ(read.maps.size(), c.maps);
        std::vector<uint8_t> own = c.own;
        // The writer emits its own signature, so the expected bytes are own with "ML01" over its
        // first four; the appended bytes never come back.
        std::copy_n("ML01", 4, own.begin());
        EXPECT_EQ(WriteMapLibrary(read), own);
    }
}

TEST(MapLibrary, DamagedStreamsAreRefusedAndLeaveNothing) {
    const std::vector<uint8_t> good = WriteMapLibrary(twoMaps());
    auto with = [&](auto change) {
        std::vector<uint8_t> b = good;
        change(b);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string error;
    };
    const std::size_t size1 = 8 + 35 + 24;  // the second map's size field
    // The count is the last index plus one, so 0x7FFFFFFF gives 2147483648. The bound is the whole
    // 32-byte records after the header: (80 - 8) / 32 = 2, and (63 - 8) / 32 = 1 for the early
    // cut. A cut at 74 passes that bound but ends before the second record's end at 75.
    const std::vector<Case> cases = {
        {"a last index far beyond the bytes", with([](auto& b) { Put32(b, 4, 0x7FFFFFFF); }),
         "counts 2147483648 maps but holds at most 2"},
        {"one map more than the bytes hold", with([](auto& b) { Put32(b, 4, 2); }), "counts 3 maps but holds at most 2"},
        {"a negative size", with([&](auto& b) { Put32(b, size1, 0xFFFFFFFEu); }), "map 1 has -2 bytes of data"},
        {"a size far beyond the bytes", with([&](auto& b) { Put32(b, size1, 0x7FFFFFFF); }),
         "ends inside the data of map 1"},
        {"cut inside the data", std::vector<uint8_t>(good.begin(), good.end() - 1), "ends inside the data of map 1"},
        {"cut inside a record", std::vector<uint8_t>(good.begin(), good.begin() + 8 + 35 + 31),
         "ends inside the record of map 1"},
        {"cut early inside a record", std::vector<uint8_t>(good.begin(), good.begin() + 8 + 35 + 20),
         "counts 2 maps but holds at most 1"},
        {"shorter than its last index", {'M', 'L', '0', '1', 0xFF}, "ends before its last index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapLibrary lib = twoMaps();
        const MediaResult r = ReadMapLibrary(c.bytes, lib);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // A refused read leaves the library that held two maps with none.
        EXPECT_TRUE(lib.maps.empty());
    }
    MapLibrary lib = twoMaps();
    EXPECT_FALSE(LoadMapLibraryFile(std::string(KALVOR_TEST_OUTPUT_DIR) + "/media/no-such.ml01", lib));
    EXPECT_TRUE(lib.maps.empty());
}

}  // namespace
}  // namespace kalvor::media
