// The constant start tables: every name fits its field, and the tables hold
// together (shares add up, relations are the same both ways, the size
// classes leave no gap).
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "state/fixed_string.h"
#include "world/gen/data/world_tables.h"

using namespace kalvor;
using namespace kalvor::gen;

// Each table is copied into a vector of string views so one loop checks every table, and width is
// counted by utf8Length in characters, not bytes: "Straßburg" takes 10 bytes but counts as 9, so a
// table entry fits as long as its letters fit the field.
TEST(WorldTables, EveryNameFitsItsField) {
    struct Case {
        const char* what;
        std::vector<std::string_view> names;
        std::size_t width;
    };
    // Each case pairs a table with its field width: 35 for nations and kingdom titles, 20 for
    // regions and capitals, 15 for first names.
    std::vector<Case> cases{
        {"nation", {kNationNames.begin(), kNationNames.end()}, 35},
        {"kingdom title", {kPeopleTitles.begin(), kPeopleTitles.end()}, 35},
        {"region", {kRegionNames.begin(), kRegionNames.end()}, 20},
        {"capital", {kRegionCityNames.begin(), kRegionCityNames.end()}, 20},
        {"female first name", {kFemaleNames.begin(), kFemaleNames.end()}, 15},
        {"male first name", {kMaleNames.begin(), kMaleNames.end()}, 15},
    };
    for (const Case& c : cases)
        for (std::string_view n : c.names) {
            // An empty entry fails, so every name holds at least one character.
            EXPECT_FALSE(n.empty()) << c.what;
            EXPECT_LE(utf8Length(n), c.width) << c.what << " " << n;
        }
    // Names with letters beyond ASCII are kept whole.
    EXPECT_EQ(kRegionCityNames[14], "Straßburg");
    // The ß takes two bytes in UTF-8 but counts as one character here; a byte count would give 10.
    EXPECT_EQ(utf8Length(kRegionCityNames[14]), 9u);
    EXPECT_EQ(kFemaleNames[5], "Audöne");
}

// The lambda counts the second and later occurrences of each name, since inserting a name already
// in the set fails; a list "A, B, A, A" gives 2.
TEST(WorldTables, NameListsHoldTheirRepeatsInOrder) {
    // A repeated name is drawn more often; the lists keep every occurrence.
    auto repeats = [](const auto& list) {
        std::set<std::string_view> seen;
        int extra = 0;
        for (std::string_view n : list)
            if (!seen.insert(n).second) ++extra;
        return extra;
    };
    EXPECT_EQ(repeats(kFemaleNames), 4);
    EXPECT_EQ(repeats(kMaleNames), 11);
    // Fixing the first and last entries checks that the lists keep their order and are neither
    // sorted nor shortened.
    EXPECT_EQ(kFemaleNames.front(), "Fiona");
    EXPECT_EQ(kFemaleNames.back(), "Phyllis");
    EXPECT_EQ(kMaleNames.front(), "Samuel");
    EXPECT_EQ(kMaleNames.back(), "Usama");
}

// Regions are numbered 1 to 100, the three confession shares are percentages, and each region's
// two goods are different numbers no greater than 18.
TEST(WorldTables, HistoricRegionsAreComplete) {
    for (int r = 1; r <= 100; ++r) {
        const HistoricRegion& h = kHistoricRegions[r];
        EXPECT_GE(h.owner, 1) << r;
        EXPECT_LE(h.owner, 46) << r;
        EXPECT_GE(h.inhabitants, 100000) << r;
        EXPECT_EQ(h.moslems + h.christians + h.pagans, 100) << r;
        EXPECT_NE(h.goods[0], h.goods[1]) << r;
        EXPECT_LE(h.goods[0], 18) << r;
        EXPECT_LE(h.goods[1], 18) << r;
    }
    EXPECT_EQ(kHistoricRegions[22].owner, 2);  // Sicily
    EXPECT_EQ(kHistoricRegions[22].inhabitants, 400000);
    EXPECT_EQ(kHistoricRegions[1].goods[0], 0);    // Ireland: gold,
    EXPECT_EQ(kHistoricRegions[1].goods[1], 18);   // train-oil
}

// For each nation 1..46, its class must be below 4 so it can index kClassTaxRate, and that rate
// must be one of the four allowed values.
TEST(WorldTables, NationCharacterTables) {
    const std::set<int> rates{2, 5, 11, 28};
    for (int n = 1; n <= 46; ++n) {
        ASSERT_LT(kNationClass[n], 4) << n;
        EXPECT_TRUE(rates.count(kClassTaxRate[kNationClass[n]])) << n;
        const ConfessionShares& c = kConfessionsByOwner[n];
        if (!c.allPagans) {
            // Negative shares count as zero in this sum, so only the shares of zero or more must
            // add up to 100; rows marked allPagans skip the sum.
            EXPECT_EQ(std::max<int>(c.moslems, 0) + std::max<int>(c.christians, 0) + std::max<int>(c.pagans, 0), 100)
                << n;
        }
        int weights = 0;
        // The 16 start-troop weights may not all be zero.
        for (int i = 1; i <= 16; ++i) weights += kStartTroopMix[n][i];
        EXPECT_GT(weights, 0) << n;
    }
    EXPECT_EQ(kClassTaxRate[kNationClass[2]], 11);
    EXPECT_EQ(kTreasuryDivisor[3][kNationClass[2]], 50);
    EXPECT_TRUE(kConfessionsByOwner[28].allPagans);
    EXPECT_EQ(kConfessionsByOwner[10].christians, 1);
    EXPECT_EQ(kConfessionsByOwner[10].pagans, 99);
    // kTreasuryDivisor is indexed by 1..4 first and by class 0..3 second, and no divisor may be
    // zero.
    for (int a = 1; a <= 4; ++a)
        for (int c = 0; c < 4; ++c) EXPECT_GT(kTreasuryDivisor[a][c], 0);
}

// Nation relations form a symmetric 46 by 46 table, 20 on the diagonal and at most 6 elsewhere;
// people relations hold only 2, 4 or 6, and nations 47..52 always get 4.
TEST(WorldTables, StartRelations) {
    for (int a = 1; a <= 46; ++a) {
        EXPECT_EQ(kHistoricRelations[a][a], 20);
        for (int b = 1; b <= 46; ++b) {
            EXPECT_EQ(kHistoricRelations[a][b], kHistoricRelations[b][a]) << a << " " << b;
            if (a != b) {
                EXPECT_LE(kHistoricRelations[a][b], 6);
            }
        }
    }
    EXPECT_EQ(kHistoricRelations[3][24], 0);
    EXPECT_EQ(kHistoricRelations[1][7], 3);
    for (int p = 1; p <= 16; ++p)
        for (int n = 1; n <= 52; ++n) {
            const int v = kPeopleStartRelation[p][n];
            EXPECT_TRUE(v == 2 || v == 4 || v == 6) << p << " " << n;
            if (n > 46) {
                EXPECT_EQ(v, 4);
            }
        }
    EXPECT_EQ(kPeopleStartRelation[5][9], 2);
    EXPECT_EQ(kPeopleStartRelation[5][3], 6);
    EXPECT_EQ(kPeopleStartRelation[15][2], 6);  // people 3, 15 and 16 share a row
}

// Class c must start one above the end of class c-1, so classes 1..12 cover 1000..11000000 with no
// gap and no overlap between neighbours.
TEST(WorldTables, SizeClassesCoverTheirRangeWithoutGaps) {
    EXPECT_EQ(kSizeClassRanges[1].lo, 1000);
    EXPECT_EQ(kSizeClassRanges[12].hi, 11000000);
    for (int c = 2; c <= 12; ++c) EXPECT_EQ(kSizeClassRanges[c].lo, kSizeClassRanges[c - 1].hi + 1) << c;
}
