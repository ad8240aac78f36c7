// The whole-map scans: every marked cell is visited once, in the order of
// the storage, however the marks fall on the stretches the scan works in
// and on the map's last cells.
#include <gtest/gtest.h>

#include <vector>

#include "world/map_scan.h"

using namespace kalvor;

namespace {

TEST(MapScan, CellNumbersAreColumnsOfRows) {
    EXPECT_EQ(mapscan::cellX(0), 1);
    EXPECT_EQ(mapscan::cellY(0), 1);
    EXPECT_EQ(mapscan::cellX(229), 1);
    EXPECT_EQ(mapscan::cellY(229), 230);
    EXPECT_EQ(mapscan::cellX(230), 2);
    EXPECT_EQ(mapscan::cellY(230), 1);
    EXPECT_EQ(mapscan::cellX(kMapCells - 1), 330);
    EXPECT_EQ(mapscan::cellY(kMapCells - 1), 230);
    EXPECT_EQ(Layer<uint8_t>::index(mapscan::cellX(12345), mapscan::cellY(12345)), 12345u);
}

TEST(MapScan, VisitsEveryMarkedCellOnceInOrder) {
    struct Case {
        const char* name;
        std::vector<std::size_t> cells;
    };
    std::vector<std::size_t> dense;
    for (std::size_t c = 0; c < kMapCells; c += 3) dense.push_back(c);
    std::vector<std::size_t> every(kMapCells);
    for (std::size_t c = 0; c < kMapCells; ++c) every[c] = c;
    const Case cases[] = {
        {"none", {}},
        {"first and last cells", {0, kMapCells - 1}},
        {"around a stretch's end and a word's end",
         {7, 8, 63, 64, 65, mapscan::kScanStretch - 1, mapscan::kScanStretch, 2 * mapscan::kScanStretch + 1}},
        {"the last stretch's tail", {kMapCells - 125, kMapCells - 124, kMapCells - 61, kMapCells - 60, kMapCells - 2}},
        {"every third cell", dense},
        {"every cell", every},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marks are any value but 0.
        std::vector<uint8_t> plane(kMapCells, 0);
        for (std::size_t i = 0; i < c.cells.size(); ++i) plane[c.cells[i]] = static_cast<uint8_t>(1 + i % 255);
        std::vector<std::size_t> seen;
        mapscan::ScanCells(
            [&](std::size_t first, std::size_t count, uint8_t* flags) {
                for (std::size_t i = 0; i < count; ++i) flags[i] = plane[first + i];
            },
            [&](std::size_t cell) { seen.push_back(cell); });
        EXPECT_EQ(seen, c.cells);
    }
}

}  // namespace
