// Building in the capitals: the grid's hit boxes and marks, the choice and
// its refusals, the prices with stock payment, the footprint of a placed
// site and its completion by the world turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/command_list.h"
#include "core/sim.h"
#include "tests/support/posted.h"
#include "realm/city_building.h"
#include "turn/realm/construction_jobs.h"

namespace city_building_test {
using namespace kalvor;

constexpr int N = 47, R = 5;

struct Capital {
    Sim sim{3};
    GameState& s = sim.st();
    explicit Capital(int size = 6) {
        s.LocalPlayer = 1;
        s.RegionOwner[R] = N;
        s.RegionCitySize[R] = static_cast<uint8_t>(size);
        s.SelectedCity = R;
        for (int a = 1; a <= 12; ++a)
            for (int b = 1; b <= 12; ++b) s.CityGrid[R][a][b] = a <= size && b <= size ? citysquare::kMeadow : 0;
        s.NationGold[N] = 100000;
    }
    int marks() {
        int m = 0;
        for (int a = 1; a <= 12; ++a)
            for (int b = 1; b <= 12; ++b) m += s.CityGridMask[R][a][b];
        return m;
    }
    // Pixel in the middle of square (a, b).
    static int px(int a) { return 50 * a - 20; }
    static int py(int b) { return 25 * b + 5; }
};

// The capital view's steps: the choice of a building, and a press on the
// picture that orders it where it hits a marked square (the BuildInCapital
// command, whose code is the job slot) and ends the choice.
bool choose(Capital& c, int type) { return ChooseCityBuilding(c.s, c.s, type); }
int place(Capital& c, int x, int y) {
    int a = 0, b = 0, slot = 0;
    if (CityBuildOrderAt(c.s, x, y, a, b)) {
        const IssueResult r = c.sim.issue(c.s.LocalPlayer, cmd::BuildInCapital{.Region = c.s.SelectedCity,
                                                                             .Column = static_cast<uint8_t>(a),
                                                                             .Row = static_cast<uint8_t>(b),
                                                                             .Building = c.s.CityBuildType});
        slot = r ? r.code : 0;
    }
    CancelCityBuilding(c.s);
    return slot;
}

TEST(CityGrid, HitBoxesCoverTheCellsAndNotTheRoadsBetweenRows) {
    struct Case {
        int x, y;
        bool hit;
        int a, b;
    };
    const Case cases[] = {
        {10, 20, true, 1, 1},   {50, 20, true, 1, 1},    // x = 50a: the road column still hits square a
        {51, 20, false, 0, 0},  {60, 20, true, 2, 1},    // x 51..59 lies between the columns
        {10, 40, true, 1, 1},   {10, 41, false, 0, 0},   // y = 25b + 16 .. 25b + 19: road below the row
        {10, 45, true, 1, 2},   {300, 165, true, 6, 6},  {310, 165, false, 0, 0},
    };
    for (const Case& c : cases) {
        int a = 0, b = 0;
        EXPECT_EQ(CitySquareAt(6, c.x, c.y, a, b), c.hit) << c.x << "," << c.y;
        if (c.hit) {
            EXPECT_EQ(std::pair(a, b), std::pair(c.a, c.b)) << c.x << "," << c.y;
        }
    }
}

TEST(CityGrid, MarksFollowFootprintAndCitySize) {
    struct Case {
        int size, type, marks;
    };
    const Case cases[] = {
        {1, 1, 1},  {1, 5, 0},  {1, 14, 0}, {1, 8, 0},  {2, 5, 2},  {2, 14, 2}, {2, 8, 1},
        {2, 13, 0}, {2, 11, 0}, {3, 13, 3}, {3, 11, 2}, {6, 1, 36}, {6, 11, 20},
    };
    for (const Case& c : cases) {
        Capital cap(c.size);
        ASSERT_TRUE(choose(cap, c.type));
        EXPECT_EQ(cap.marks(), c.marks) << "size " << c.size << " type " << c.type;
    }
    Capital cap(3);
    ASSERT_TRUE(choose(cap, 14));  // church: 1 across, 2 down
    EXPECT_EQ(cap.s.CityGridMask[R][1][3], 0) << "no church in the bottom row";
    ASSERT_TRUE(choose(cap, 5));  // school: 2 across
    EXPECT_EQ(cap.s.CityGridMask[R][3][1], 0) << "no school in the last column";
    cap.s.CityGrid[R][2][2] = citysquare::kChurch;
    ASSERT_TRUE(choose(cap, 8));
    EXPECT_EQ(cap.marks(), 0) << "a building in the centre blocks every 2 x 2 of a 3 x 3 city";
}

TEST(CityGrid, BarsChooseByTheirXRanges) {
    EXPECT_EQ(CityBuildTypeAt(6, 0), 1);
    EXPECT_EQ(CityBuildTypeAt(6, 42), 2);
    EXPECT_EQ(CityBuildTypeAt(6, 400), 7);
    EXPECT_EQ(CityBuildTypeAt(4, 93), 9);
    EXPECT_EQ(CityBuildTypeAt(4, 300), 11);
    EXPECT_EQ(CityBuildTypeAt(5, 236), 13);
    EXPECT_EQ(CityBuildTypeAt(5, 280), 15);
    EXPECT_EQ(CityBuildTypeAt(3, 10), 0);
}

TEST(CityBuilding, ChoiceIsRefusedWithoutGoldInExileOrWithFiftyMapJobs) {
    Capital cap;
    cap.s.NationGold[N] = 0;
    EXPECT_FALSE(choose(cap, 1));
    cap.s.NationGold[N] = 1;
    cap.s.InExile = 1;
    EXPECT_FALSE(choose(cap, 1));
    cap.s.InExile = 0;
    for (int j = 1; j <= kJobSlots; ++j) cap.s.JobKind[j] = 1;
    EXPECT_FALSE(choose(cap, 1)) << "fifty map jobs block the capitals, with capital slots free";
    EXPECT_EQ(cap.s.CityBuildType, 0);
    EXPECT_EQ(cap.marks(), 0);
    cap.s.JobKind[50] = 0;
    EXPECT_TRUE(choose(cap, 1));
}

// The treasury, the map jobs and the exile are weighed when the building is
// chosen, not when it is ordered: whatever became of them before the press,
// the order stands, and the full price may leave the treasury in debt.
TEST(CityBuilding, WhatChangedSinceTheChoiceDoesNotUndoTheOrder) {
    struct Case {
        const char* what;
        int32_t goldAtPress;
        bool mapJobsFull, exile;
        int32_t goldAfter;
    };
    const Case cases[] = {
        {"the treasury emptied", 0, false, false, -400},
        {"the treasury in debt", -50, false, false, -450},
        {"fifty map jobs", 1000, true, false, 600},
        {"the ruler gone into exile", 1000, false, true, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Capital cap;
        cap.s.NationGold[N] = 1;
        ASSERT_TRUE(choose(cap, 1));  // theatre
        cap.s.NationGold[N] = c.goldAtPress;
        if (c.mapJobsFull)
            for (int j = 1; j <= kJobSlots; ++j) cap.s.JobKind[j] = 1;
        cap.s.InExile = c.exile ? 1 : 0;
        EXPECT_EQ(place(cap, Capital::px(2), Capital::py(3)), 1);
        EXPECT_EQ(cap.s.CityJobKind[1], citysquare::kTheatre);
        EXPECT_EQ(cap.s.CityGrid[R][2][3], 30);
        EXPECT_EQ(cap.s.NationGold[N], c.goldAfter);
    }
}

TEST(CityBuilding, PricesTakeStockWhereItSuffices) {
    struct Case {
        int type;
        int32_t wood, marble, gold;
        int32_t woodAfter, marbleAfter, goldAfter;
    };
    const Case cases[] = {
        {1, 0, 0, 1, 0, 0, -399},           // theatre with 1 gold and empty stocks
        {1, 40, 132, 1000, 0, 132, 640},     // the wood suffices, the marble does not
        {1, 1000, 1000, 1000, 960, 867, 773},
        {6, 5000, 5000, 2000, 5000, 5000, 1000},  // dungeon: gold only
        {11, 900, 3000, 9000, 0, 0, 3900},
    };
    for (const Case& c : cases) {
        Capital cap;
        cap.s.StockWood = c.wood;
        cap.s.StockMarble = c.marble;
        cap.s.NationGold[N] = c.gold;
        ASSERT_TRUE(choose(cap, c.type));
        ASSERT_NE(place(cap, Capital::px(1), Capital::py(1)), 0) << c.type;
        EXPECT_EQ(cap.s.StockWood, c.woodAfter) << c.type;
        EXPECT_EQ(cap.s.StockMarble, c.marbleAfter) << c.type;
        EXPECT_EQ(cap.s.NationGold[N], c.goldAfter) << c.type;
    }
}

TEST(CityBuilding, OrderPutsTheSiteOnTheFootprintAndAJobInTheList) {
    Capital cap;
    ASSERT_TRUE(choose(cap, 11));  // administration centre, 3 x 2
    const int slot = place(cap, Capital::px(2), Capital::py(3));
    ASSERT_EQ(slot, 1);
    EXPECT_EQ(cap.s.CityJobKind[1], citysquare::kAdminCentre);
    EXPECT_EQ(cap.s.CityJobCity[1], R);
    EXPECT_EQ(cap.s.CityJobRow[1], 2);
    EXPECT_EQ(cap.s.CityJobColumn[1], 3);
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            const bool inside = a >= 2 && a <= 4 && b >= 3 && b <= 4;
            EXPECT_EQ(cap.s.CityGrid[R][a][b], inside ? 35 : citysquare::kMeadow) << a << "," << b;
        }
    EXPECT_EQ(cap.s.CityBuildType, 0);
    EXPECT_EQ(cap.marks(), 0) << "after an order no square is marked";
    EXPECT_EQ(place(cap, Capital::px(1), Capital::py(1)), 0) << "two orders need two choices";
}

TEST(CityBuilding, PressOffTheMarksEndsTheChoiceWithoutAnOrder) {
    Capital cap;
    const int32_t gold = cap.s.NationGold[N];
    ASSERT_TRUE(choose(cap, 1));
    EXPECT_EQ(place(cap, 10, 41), 0);  // on the road below row 1
    EXPECT_EQ(cap.s.CityBuildType, 0);
    EXPECT_EQ(cap.marks(), 0);
    EXPECT_EQ(cap.s.NationGold[N], gold);
}

TEST(CityBuilding, FullCapitalJobListRefusesTheOrderAndKeepsGridAndGold) {
    Capital cap;
    for (int j = 1; j <= kJobSlots; ++j) cap.s.CityJobKind[j] = 16;
    const int32_t gold = cap.s.NationGold[N];
    ASSERT_TRUE(choose(cap, 1));
    EXPECT_EQ(place(cap, Capital::px(1), Capital::py(1)), 0);
    EXPECT_EQ(cap.s.CityGrid[R][1][1], citysquare::kMeadow);
    EXPECT_EQ(cap.s.NationGold[N], gold);
    EXPECT_EQ(cap.s.CityBuildType, 0);
    EXPECT_EQ(cap.marks(), 0);
}

// The host's order goes to the joined players (739): the site's code on
// the anchor square, the capital, the square and the building, which a
// receiver lays out over the whole footprint.
TEST(CityBuilding, NetworkOrderIsPostedOnlyInARunningGame) {
    Capital cap;
    ASSERT_TRUE(choose(cap, 1));
    place(cap, Capital::px(2), Capital::py(3));
    EXPECT_EQ(OutboxWaiting(cap.s), 0);
    cap.s.MultiplayerMode = 3;
    cap.s.HostFlag = 1;
    ASSERT_TRUE(choose(cap, 11));
    place(cap, Capital::px(2), Capital::py(5));
    const auto posted = PostedPayloads<msg::CapitalBuilding>(cap.s, 739);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].GridCode, 35);
    EXPECT_EQ(posted[0].Region, R);
    EXPECT_EQ(posted[0].Column, 2);
    EXPECT_EQ(posted[0].Row, 5);
    EXPECT_EQ(posted[0].Building, 11);
}

TEST(CityBuilding, OrderedSiteCompletesIntoTheBuilding) {
    Capital cap;
    cap.s.Masons = 100000;
    cap.s.ClerkMotivation = cap.s.ClerkGuidance = 10000;
    ASSERT_TRUE(choose(cap, 14));  // church
    ASSERT_EQ(place(cap, Capital::px(3), Capital::py(2)), 1);
    for (int year = 0; year < 200 && cap.s.CityJobKind[1] != 0; ++year) AdvanceCityJobs(cap.sim);
    EXPECT_EQ(cap.s.CityJobKind[1], 0);
    EXPECT_EQ(cap.s.CityGrid[R][3][2], citysquare::kChurch);
    EXPECT_EQ(cap.s.CityGrid[R][3][3], citysquare::kChurch);
    EXPECT_EQ(cap.s.RegionChurches[R], 1);
}

// Every building the bars offer, compared whole with its row of the price
// list: the square code of the finished building and of its site, the
// footprint, the wood and marble taken from full stocks (each credited back
// one gold a unit), the full gold price (paid alone from empty stocks), the
// anchors it fits in a city of size 6 and the bar and x range that choose it.
TEST(CityBuilding, EveryBuildingsPriceFootprintAndBar) {
    struct Row {
        int type, code, site, across, down, wood, marble, gold, bar, fromX, toX;  // toX -1: to the bar's end
        bool operator==(const Row&) const = default;
    };
    const Row expected[] = {
        {1, 16, 30, 1, 1, 40, 133, 400, 6, 0, 41},          // Theatre
        {2, 17, 30, 1, 1, 50, 167, 500, 6, 42, 82},         // Baths
        {3, 18, 30, 1, 1, 50, 167, 500, 6, 83, 123},        // Library
        {4, 19, 30, 1, 1, 40, 100, 400, 6, 124, 164},       // Silo
        {5, 13, 31, 2, 1, 60, 150, 600, 6, 165, 255},       // School
        {6, 14, 31, 2, 1, 0, 0, 1000, 6, 256, 346},         // Dungeon
        {7, 15, 31, 2, 1, 0, 0, 600, 6, 347, -1},           // Smithy
        {8, 8, 33, 2, 2, 200, 667, 2000, 4, 0, 92},         // Stadium
        {9, 7, 33, 2, 2, 1200, 750, 3000, 4, 93, 184},      // Marketplace
        {10, 10, 33, 2, 2, 400, 200, 2000, 4, 185, 276},    // City Port
        {11, 11, 35, 3, 2, 900, 3000, 9000, 4, 277, -1},    // Administration Centre
        {12, 9, 33, 2, 2, 500, 2500, 5000, 5, 0, 93},       // Palace
        {13, 12, 34, 3, 1, 1600, 1000, 4000, 5, 94, 236},   // Aqueduct
        {14, 5, 32, 1, 2, 200, 667, 2000, 5, 237, 279},     // Church
        {15, 6, 32, 1, 2, 200, 667, 2000, 5, 280, -1},      // Mosque
    };
    const int barWidth[7] = {0, 0, 0, 0, 416, 319, 436};
    for (const Row& want : expected) {
        Row got{want.type, 0, 0, 0, 0, 0, 0, 0, 0, -2, -2};
        // Ordered from full stocks at anchor (2, 3) of a city of size 6.
        {
            Capital cap;
            cap.s.StockWood = cap.s.StockMarble = 100000;
            ASSERT_TRUE(choose(cap, want.type));
            const int marks = cap.marks();
            ASSERT_EQ(place(cap, Capital::px(2), Capital::py(3)), 1) << want.type;
            got.code = cap.s.CityJobKind[1];
            int lastA = 0, lastB = 0;
            for (int a = 1; a <= 12; ++a)
                for (int b = 1; b <= 12; ++b)
                    if (cap.s.CityGrid[R][a][b] != citysquare::kMeadow && cap.s.CityGrid[R][a][b] != 0) {
                        if (got.site == 0) got.site = cap.s.CityGrid[R][a][b];
                        EXPECT_EQ(cap.s.CityGrid[R][a][b], got.site) << want.type;
                        EXPECT_TRUE(a >= 2 && b >= 3) << "the anchor is the footprint's first square";
                        lastA = std::max(lastA, a);
                        lastB = std::max(lastB, b);
                    }
            got.across = lastA - 1;
            got.down = lastB - 2;
            EXPECT_EQ(marks, (7 - want.across) * (7 - want.down)) << "anchors in a city of 6, type " << want.type;
            got.wood = 100000 - cap.s.StockWood;
            got.marble = 100000 - cap.s.StockMarble;
            const int32_t paidWithStock = 100000 - cap.s.NationGold[N];
            EXPECT_EQ(paidWithStock, want.gold - want.wood - want.marble) << want.type;
        }
        // From empty stocks the full price.
        {
            Capital cap;
            ASSERT_TRUE(choose(cap, want.type));
            ASSERT_EQ(place(cap, Capital::px(2), Capital::py(3)), 1) << want.type;
            got.gold = 100000 - cap.s.NationGold[N];
        }
        // The bar and the x range that choose it.
        for (int bar : {4, 5, 6})
            if (CityBuildTypeAt(bar, want.fromX) == want.type) got.bar = bar;
        if (got.bar != 0) {
            const int last = want.toX < 0 ? barWidth[got.bar] - 1 : want.toX;
            got.fromX = CityBuildTypeAt(got.bar, want.fromX - 1) != want.type ? want.fromX : -3;
            got.toX = CityBuildTypeAt(got.bar, last) == want.type &&
                              (want.toX < 0 || CityBuildTypeAt(got.bar, want.toX + 1) != want.type)
                          ? want.toX
                          : -3;
        }
        EXPECT_EQ(got, want) << "type " << want.type;
    }
}

}  // namespace city_building_test
