// Guarded arithmetic: divisions by zero give the fallback, narrow fields
// stop at their limits in both directions.
#include <gtest/gtest.h>

#include "state/guarded.h"

using namespace kalvor;

TEST(Guarded, DivisionByZeroGivesTheFallback) {
    EXPECT_EQ(DivOr(10, 0), 0);
    EXPECT_EQ(DivOr(10, 0, 7), 7);
    EXPECT_EQ(DivOr(10, 3), 3);
    EXPECT_EQ(DivOr(int64_t{3000000000}, int64_t{2}), 1500000000);
}

TEST(Guarded, NarrowFieldsSaturateInsteadOfWrapping) {
    uint16_t word = 10;
    AddSat(word, -20);
    EXPECT_EQ(word, 0) << "a fall below 0 stops at 0, not at 65526";
    AddSat(word, 70000);
    EXPECT_EQ(word, 65535);
    int8_t growth = 0;
    StoreSat(growth, -500);
    EXPECT_EQ(growth, -128);
    uint8_t byte = 0;
    StoreSat(byte, 256);
    EXPECT_EQ(byte, 255);
    int32_t big = 0;
    StoreSat(big, int64_t{1} << 40);
    EXPECT_EQ(big, INT32_MAX);
    EXPECT_EQ(Clamp(14, 0, 13), 13);
    EXPECT_EQ(Clamp(-1, 0, 13), 0);
}
