// The month's map phases: territory sight and the army sight that fades,
// owners and border stones, regrowth and depots, and the capitals' grids.
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "armies/fort_zones.h"
#include "armies/sight.h"
#include "tests/armies/month_fixture.h"
#include "armies/army_stages.h"

using namespace kalvor;
using kalvor::testing::MonthFixture;

namespace {

// Counts the cells of the whole scouting layer that hold v, so a test can check how many cells a
// stamp or a fade left behind, wherever they lie.
int countValue(const GameState& st, uint8_t v) {
    int n = 0;
    for (uint8_t c : st.ScoutingLayer) n += c == v;
    return n;
}

// For each shape the offset list must have the expected length, the same number of distinct
// offsets (so no cell appears twice) and must include the centre. Square3 is the plain 3 by 3
// block of 9 cells.
TEST(SightShapes, CellCountsAndNoCellTwice) {
    // The disc counts are row sums: Disc3 is 3+5+7+7+7+5+3 = 37, and Disc5 is 3+5+7+9+11, then 11,
    // then the same five rows mirrored, giving 81.
    const std::pair<SightShape, int> expected[] = {{SightShape::Square3, 9},
                                                   {SightShape::Disc3, 37},
                                                   {SightShape::Disc5, 81},
                                                   {SightShape::Disc15, 829},
                                                   {SightShape::Disc30, 3073}};
    for (auto [shape, count] : expected) {
        std::set<std::pair<int, int>> cells;
        for (Offset o : ShapeCells(shape)) cells.insert({o.dx, o.dy});
        EXPECT_EQ(static_cast<int>(ShapeCells(shape).size()), count);
        EXPECT_EQ(static_cast<int>(cells.size()), count);
        EXPECT_TRUE(cells.count({0, 0}));
    }
}

// Army sight widens with the value up to Disc15 and never reaches Disc30, even for a value of
// 5000.
TEST(SightShapes, ArmySightGrowsWithTheValueAndStopsAtTheWidest) {
    EXPECT_EQ(ArmySightShape(4), SightShape::Disc3);
    EXPECT_EQ(ArmySightShape(10), SightShape::Disc5);
    EXPECT_EQ(ArmySightShape(20), SightShape::Disc15);
    EXPECT_EQ(ArmySightShape(100), SightShape::Disc15);
    EXPECT_EQ(ArmySightShape(5000), SightShape::Disc15);
}

// Every cell starts as explored, so any watched or in-sight cell after a call was put there by the
// code under test.
struct Sight : MonthFixture {
    Sight() { st.ScoutingLayer.fill(scouting::kExplored); }
};

// The old watched cell fades back to explored, and the castle's stamp overwrites even an
// unexplored cell. The only watched cells left are the 37 cells of one Disc3.
TEST_F(Sight, TerritorySightFadesAndIsStampedAgain) {
    st.ScoutingLayer(5, 5) = scouting::kWatched;
    st.ScoutingLayer(100, 100) = scouting::kUnexplored;
    st.OwnerLayer(100, 100) = 47;
    st.FortificationLayer(100, 100) = 1;  // a castle: Disc3 on land
    UpdateStructureSight(sim);
    EXPECT_EQ(st.ScoutingLayer(5, 5), scouting::kExplored);
    EXPECT_EQ(st.ScoutingLayer(100, 100), scouting::kWatched);
    EXPECT_EQ(countValue(st, scouting::kWatched), 37);
}

// The fading works on many cells at once: every byte value in every
// position of a word, the cells past the last whole word, and values that
// differ from the faded one only in the high bit stay as they were.
TEST_F(Sight, FadingTouchesExactlyTheCellsOfItsValue) {
    for (auto [from, to] : {std::pair<uint8_t, uint8_t>{scouting::kInSight, scouting::kExplored},
                            {scouting::kWatched, scouting::kExplored}, {0x80, 0x7F}, {0x00, 0xFF}}) {
        std::vector<uint8_t> before(kMapCells);
        for (std::size_t c = 0; c < kMapCells; ++c)
            before[c] = static_cast<uint8_t>(c % 7 == 0 ? from : (c * 37 + c / 256) % 256);
        for (std::size_t c = kMapCells - 4; c < kMapCells; ++c) before[c] = from;
        // This cell differs from the faded value only in bit 7, so it must stay as it was.
        before[kMapCells - 5] = static_cast<uint8_t>(from ^ 0x80);
        std::copy(before.begin(), before.end(), st.ScoutingLayer.begin());
        FadeSight(st, from, to);
        int wrong = 0;
        for (std::size_t c = 0; c < kMapCells; ++c)
            wrong += st.ScoutingLayer.data()[c] != (before[c] == from ? to : before[c]);
        EXPECT_EQ(wrong, 0) << int{from} << " -> " << int{to};
    }
}

// With every army visible, neither the structure pass nor the fog pass touches the layer. The one
// watched cell survives, and the castle adds no stamp.
TEST_F(Sight, AllArmiesVisibleLeavesTheLayerAlone) {
    st.AllArmiesVisible = 1;
    st.ScoutingLayer(5, 5) = scouting::kWatched;
    st.OwnerLayer(100, 100) = 47;
    st.FortificationLayer(100, 100) = 2;
    UpdateStructureSight(sim);
    FogOfWarAndSight(sim);
    EXPECT_EQ(st.ScoutingLayer(5, 5), scouting::kWatched);
    EXPECT_EQ(countValue(st, scouting::kWatched), 1);
}

// The port sits just south of an all-sea band and stamps only sea, so of its Disc5 just the five
// rows north of it count: 35 cells.
TEST_F(Sight, PortsWatchOnlyTheSeaAndCapitalsEverything) {
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 100; ++y) st.TerrainCodeLayer(x, y) = terrain::kSea;
    st.OwnerLayer(50, 101) = 47;
    st.FortificationLayer(50, 101) = 3;  // naval port on the coast: Disc5 on sea
    UpdateStructureSight(sim);
    EXPECT_EQ(countValue(st, scouting::kWatched), 3 + 5 + 7 + 9 + 11);  // the rows north of the port
    st.FortificationLayer(50, 101) = 0;
    // Codes 201 to 300 mark a capital whose region is the code minus 200, so 205 reads region 5.
    // The fortification is cleared first so that only the capital stamps.
    st.TerrainCodeLayer(50, 101) = 205;
    st.RegionInhabitants[5] = 2000000;
    // At 2,000,000 inhabitants the capital stamps Disc15 (829 cells) on any ground. One inhabitant
    // fewer drops it to Disc5 (81 cells).
    UpdateStructureSight(sim);
    EXPECT_EQ(countValue(st, scouting::kWatched), 829);
    st.RegionInhabitants[5] = 1999999;
    UpdateStructureSight(sim);
    EXPECT_EQ(countValue(st, scouting::kWatched), 81);
}

// Owned land with production above 4 watches the water tiles around it: (60,60) and (62,60) are
// both diagonal neighbours of (61,61). The tile at (63,61), with production 4, adds nothing.
TEST_F(Sight, WaterOffOwnProductiveLandIsWatched) {
    st.TerrainCodeLayer(60, 60) = terrain::kSea;
    st.TerrainCodeLayer(62, 60) = terrain::kSea;
    st.OwnerLayer(61, 61) = 47;
    st.ProductionLayer(61, 61) = 5;
    st.OwnerLayer(63, 61) = 47;
    st.ProductionLayer(63, 61) = 4;
    UpdateStructureSight(sim);
    EXPECT_EQ(st.ScoutingLayer(60, 60), scouting::kWatched);
    EXPECT_EQ(st.ScoutingLayer(62, 60), scouting::kWatched);  // beside the first
    EXPECT_EQ(st.ScoutingLayer(61, 60), scouting::kExplored) << "land is not watched by the rule";
    // Lowering (61,61) to production 4 removes the rule's effect, so the earlier watched cells
    // fade and none remain.
    st.ProductionLayer(61, 61) = 4;
    UpdateStructureSight(sim);
    EXPECT_EQ(st.ScoutingLayer(60, 60), scouting::kExplored);
    EXPECT_EQ(countValue(st, scouting::kWatched), 0);
}

// Nation 9's castle is shared while 9 stands as an ally towards 47, giving the 37 cells of Disc3.
// As merely friendly it shares nothing.
TEST_F(Sight, OnlyAlliesAndTheOwnNationShareTheirTerritory) {
    st.OwnerLayer(100, 100) = 9;
    st.FortificationLayer(100, 100) = 1;
    for (auto [rel, seen] : {std::pair{relation::kAlly, 37}, std::pair{relation::kFriendly, 0}}) {
        st.DiplomacyMatrix[9][47] = rel;
        UpdateStructureSight(sim);
        EXPECT_EQ(countValue(st, scouting::kWatched), seen) << int{rel};
    }
}

// The territory's sight is the union of every structure's stamp, stamped
// one by one here: on random maps thick with structures of every kind, at
// the map's edges too, and on a map where every tile is a watchtower.
TEST_F(Sight, TerritorySightIsEveryStampOfTheStructures) {
    // Reference model: fade watched cells to explored, then stamp each structure of every tile
    // whose owner shares sight, one stamp at a time. Owners above kNationCount are skipped. Fort 1
    // gives Disc3 and forts 2 and 3 give Disc5, fort 3 on sea. Odd depots give Square3 and even
    // ones Disc3. Settlement 1 gives Disc3 and the others Disc5, settlement 4 on sea. Post 3 gives
    // Disc30 and the others Disc15, post 1 on sea.
    auto stampOneByOne = [](GameState& g) {
        constexpr uint8_t W = scouting::kWatched;
        for (uint8_t& v : g.ScoutingLayer)
            if (v == W) v = scouting::kExplored;
        for (int x = 1; x <= kMapColumns; ++x)
            for (int y = 1; y <= kMapRows; ++y) {
                const int owner = g.OwnerLayer(x, y);
                if (owner > kNationCount || !SharesSight(g, owner)) continue;
                const SightShape fort[] = {SightShape::Disc3, SightShape::Disc5, SightShape::Disc5};
                if (int f = g.FortificationLayer(x, y); f >= 1 && f <= 3)
                    StampSight(g, x, y, fort[f - 1], f == 3 ? StampGround::Sea : StampGround::Land, W);
                if (int a = g.AgrarianDepotLayer(x, y); a >= 1 && a <= 4)
                    StampSight(g, x, y, a % 2 ? SightShape::Square3 : SightShape::Disc3, StampGround::Land, W);
                if (int t = g.SettlementLayer(x, y); t >= 1 && t <= 4)
                    StampSight(g, x, y, t == 1 ? SightShape::Disc3 : SightShape::Disc5,
                               t == 4 ? StampGround::Sea : StampGround::Land, W);
                if (int o = g.ObservationPostLayer(x, y); o >= 1 && o <= 3)
                    StampSight(g, x, y, o == 3 ? SightShape::Disc30 : SightShape::Disc15,
                               o == 1 ? StampGround::Sea : StampGround::Land, W);
                if (int c = g.TerrainCodeLayer(x, y); c >= 201 && c <= 300)
                    StampSight(g, x, y, g.RegionInhabitants[c - 200] >= 2000000 ? SightShape::Disc15 : SightShape::Disc5,
                               StampGround::Everywhere, W);
                // Productive owned land marks itself and every neighbour of terrain code 1 whose
                // owner also shares sight.
                if (owner != 0 && g.ProductionLayer(x, y) > 4) {
                    g.ScoutingLayer(x, y) = W;
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy)
                            if (inMap(x + dx, y + dy) && g.TerrainCodeLayer(x + dx, y + dy) == 1 &&
                                g.OwnerLayer(x + dx, y + dy) <= kNationCount &&
                                SharesSight(g, g.OwnerLayer(x + dx, y + dy)))
                                g.ScoutingLayer(x + dx, y + dy) = W;
                }
            }
    };
    // Nation 9 shares and nation 10 does not. Region 3 is large enough for its capital, code 203,
    // to stamp Disc15.
    st.DiplomacyMatrix[9][47] = relation::kAlly;
    st.DiplomacyMatrix[10][47] = relation::kFriendly;
    st.RegionInhabitants[3] = 2000000;
    // A fixed seed for an xorshift64 generator makes every run build the same maps. next(n) yields
    // 0 to n-1 by taking the state modulo n.
    uint64_t seed = 88172645463325252ull;
    auto next = [&](int n) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return static_cast<int>(seed % static_cast<uint64_t>(n));
    };
    // The fifth map: a realm with a score of allies, whose lands are told
    // apart in another way than those of a few.
    for (int map = 0; map < 5; ++map) {
        SCOPED_TRACE(map);
        // On the last map, nations 11 to 30 become allies or closest allies in turn, and owners
        // are drawn mostly from 0 to 33, so many distinct nations share sight.
        if (map == 4)
            for (int n = 11; n <= 30; ++n) st.DiplomacyMatrix[n][47] = n % 2 ? relation::kAlly : relation::kClosestAlly;
        // With rare at 1, next(1) is always 0, so every tile gets a structure draw, and every
        // observation post is set to 3 (Disc30).
        const int rare = map == 3 ? 1 : 40;  // the fourth map: every tile a structure
        for (int x = 1; x <= kMapColumns; ++x)
            for (int y = 1; y <= kMapRows; ++y) {
                // About a third of tiles get code 1, a few get capital codes 201 to 206, and the
                // rest get 30.
                st.TerrainCodeLayer(x, y) = static_cast<uint16_t>(next(3) == 0 ? 1 : next(40) == 0 ? 201 + next(6) : 30);
                const int owners[] = {0, 47, 9, 10, 200};
                st.OwnerLayer(x, y) = static_cast<uint8_t>(
                    map != 4 ? owners[next(5)] : next(4) == 0 ? 200 : next(5) == 0 ? 47 : next(34));
                // Draws run one past the valid range at each end (0 and 4 for forts, 0 and 5 for
                // depots and settlements), so the out-of-range values, which stamp nothing, are
                // exercised too.
                st.FortificationLayer(x, y) = static_cast<uint8_t>(next(rare) == 0 ? next(5) : 0);
                st.AgrarianDepotLayer(x, y) = static_cast<uint8_t>(next(rare) == 0 ? next(6) : 0);
                st.SettlementLayer(x, y) = static_cast<uint8_t>(next(rare) == 0 ? next(6) : 0);
                st.ObservationPostLayer(x, y) = static_cast<uint8_t>(map == 3 ? 3 : next(rare * 4) == 0 ? next(5) : 0);
                st.ProductionLayer(x, y) = static_cast<uint8_t>(next(8));
                // Scouting starts as a random mix of 0 to 2, so the fade meets more than one
                // value.
                st.ScoutingLayer(x, y) = static_cast<uint8_t>(next(3));
            }
        // The reference runs on a full copy of the state, so both sides start from identical
        // layers.
        auto expected = std::make_unique<GameState>(st);
        stampOneByOne(*expected);
        UpdateStructureSight(sim);
        EXPECT_TRUE(st.ScoutingLayer.v == expected->ScoutingLayer.v);
        EXPECT_GT(countValue(st, scouting::kWatched), 0);
    }
}

// Army 256 stands in the map's corner, so only the part of its disc that falls inside the map is
// stamped: 9 + 2 + 2 = 13 cells. The old in-sight cell at (200,200) fades to explored on the same
// pass.
TEST_F(Sight, ArmySightFadesEachStepAndFollowsTheArmiesOfFriends) {
    army(256, 1, 1, 47);  // corner: a quarter of the 37 cells and a bit
    st.ScoutingLayer(200, 200) = scouting::kInSight;
    st.AverageEspionageLevel = 1;
    FogOfWarAndSight(sim);
    EXPECT_EQ(st.ScoutingLayer(200, 200), scouting::kExplored);
    EXPECT_EQ(countValue(st, scouting::kInSight), 9 + 2 + 2);  // the disc's south-east quarter
    army(10, 100, 100, 9);
    st.DiplomacyMatrix[9][47] = relation::kAlly;
    // Once nation 9 is an ally, its army at (100,100) adds a whole 37-cell disc, and army 256's
    // corner stamp is redrawn: 13 + 37.
    FogOfWarAndSight(sim);
    EXPECT_EQ(countValue(st, scouting::kInSight), 13 + 37);
}

TEST_F(Sight, TheVisibilityCountOfArmiesInView) {
    // The view covers columns and rows 10 to 14, so (12,12) is inside it and (30,30) is outside.
    st.ViewOriginX = 10;
    st.ViewOriginY = 10;
    st.ViewColumns = 5;
    st.ViewRows = 5;
    army(10, 12, 12, 3);
    army(11, 30, 30, 3);
    st.ArmySeenCount[11] = 7;
    st.ScoutingLayer(12, 12) = scouting::kInSight;
    // Army 10 stands in view on an in-sight cell and counts as seen. Army 11, outside the view,
    // keeps its count of 7 untouched.
    CountArmySeen(sim, 10);
    CountArmySeen(sim, 11);
    EXPECT_EQ(st.ArmySeenCount[10], 1);
    EXPECT_EQ(st.ArmySeenCount[11], 7);
    st.ScoutingLayer(12, 12) = scouting::kExplored;
    CountArmySeen(sim, 10);
    EXPECT_EQ(st.ArmySeenCount[10], 0);
}

// ---- Owners, borders, regrowth ---------------------------------------------------

struct TilePass : MonthFixture {
    // Columns 1 to 50 belong to region 1 (nation 3), and the rest to region 2 (nation 9).
    TilePass() {
        st.Month = 1;
        for (int x = 1; x <= 330; ++x)
            for (int y = 1; y <= 230; ++y) st.RegionLayer(x, y) = x <= 50 ? 1 : 2;
        st.RegionOwner[1] = 3;
        st.RegionOwner[2] = 9;
    }
};

TEST_F(TilePass, OwnersFollowRegionsOutsideTheZonesAndBordersFollowOwners) {
    st.FortificationLayer(40, 40) = 1;
    st.OwnerLayer(40, 40) = 9;
    // The small zone around nation 9's castle keeps 9 on tiles such as (41,41) inside region 1,
    // but it does not reach (45,45).
    MarkFortZone(st, 40, 40, FortZone::Small);
    st.RegionLayer(200, 200) = 0;
    st.OwnerLayer(200, 200) = 3;
    MonthlyTilePass(sim);
    EXPECT_EQ(st.OwnerLayer(41, 41), 9) << "the zone keeps the castle's nation";
    EXPECT_EQ(st.OwnerLayer(45, 45), 3);
    EXPECT_EQ(st.OwnerLayer(200, 200), 0) << "land of no region has no owner";
    // East neighbours are compared before their own owner is set: the west
    // side of a new frontier gets its stone a month late.
    EXPECT_EQ(st.BorderLayer(50, 100), 0);
    EXPECT_EQ(st.BorderLayer(51, 100), 1);
    MonthlyTilePass(sim);
    EXPECT_EQ(st.BorderLayer(50, 100), 1);
    EXPECT_EQ(st.BorderLayer(49, 100), 0);
    // The zone's edge against nation 3's land gets stones, like any frontier.
    EXPECT_EQ(st.BorderLayer(40, 38), 1) << "north of the zone";
    // Once the zone is unmarked and the castle removed, its tiles fall back to the region's owner.
    UnmarkFortZone(st, 40, 40, FortZone::Small);
    st.FortificationLayer(40, 40) = 0;
    MonthlyTilePass(sim);
    EXPECT_EQ(st.OwnerLayer(41, 41), 3);
}

TEST_F(TilePass, BordersCountOnlySidesNotCornersNorTheSea) {
    for (int x = 1; x <= 330; ++x)
        for (int y = 1; y <= 230; ++y) st.RegionLayer(x, y) = 0;
    // Regions 1 and 2 meet only diagonally, and everything else is ownerless region-0 land or sea.
    // Neither tile gets a stone.
    st.RegionLayer(10, 10) = 1;
    st.RegionLayer(11, 11) = 2;  // touches only at a corner
    st.TerrainCodeLayer(10, 9) = terrain::kSea;
    st.OwnerLayer(10, 9) = 0;
    // A stone already on the last row must survive the pass.
    st.BorderLayer(20, 230) = 1;
    st.OwnerLayer(20, 230) = 3;
    st.RegionLayer(20, 230) = 1;
    MonthlyTilePass(sim);
    EXPECT_EQ(st.BorderLayer(10, 10), 0);
    EXPECT_EQ(st.BorderLayer(11, 11), 0);
    EXPECT_EQ(st.BorderLayer(20, 230), 1) << "the last row keeps its stones";
}

// The border stones read the south and east neighbours' owners from before
// this month's step and the north and west ones after it, at the map's
// west and east edges as anywhere.
TEST_F(TilePass, SouthAndEastNeighboursAreReadBeforeTheirStep) {
    // Columns 1, 150 and 330 are run so that the map's west edge, its east edge and an inner
    // column are all covered.
    for (int x : {1, 150, 330}) {
        resetWorld();
        st.Month = 1;
        for (int y = 1; y <= 230; ++y)
            for (int c = std::max(1, x - 1); c <= std::min(330, x + 1); ++c) {
                st.RegionLayer(c, y) = 1;
                st.OwnerLayer(c, y) = 3;
            }
        st.RegionOwner[1] = 3;
        st.RegionOwner[2] = 9;
        // A single tile switches to region 2. The stones around it show which neighbours the pass
        // reads before their step and which after.
        st.RegionLayer(x, 101) = 2;  // goes from nation 3 to nation 9 this month
        MonthlyTilePass(sim);
        EXPECT_EQ(st.BorderLayer(x, 100), 0) << x << ": the south neighbour is still nation 3's";
        EXPECT_EQ(st.BorderLayer(x, 101), 1) << x << ": its north neighbour has had its step";
        EXPECT_EQ(st.BorderLayer(x, 102), 1) << x;
        if (x < 330) {
            EXPECT_EQ(st.BorderLayer(x + 1, 101), 1) << x << ": its west neighbour has had its step";
        }
        if (x > 1) {
            EXPECT_EQ(st.BorderLayer(x - 1, 101), 0) << x << ": the east neighbour is read before its step";
        }
        MonthlyTilePass(sim);
        EXPECT_EQ(st.BorderLayer(x, 100), 1) << x << ": a month later";
        if (x > 1) {
            EXPECT_EQ(st.BorderLayer(x - 1, 101), 1) << x;
        }
    }
}

// Production is reset to 100 before each case, so each case measures one month's growth towards
// the cap at 100 plus the gap.
TEST_F(TilePass, RegrowthBySeasonAndGap) {
    struct Case {
        int month, gap, grows;
    };
    // Only cases that need no luck: gaps where the chance is 1 in 1.
    const Case cases[] = {{1, 30, 1}, {1, 31, 1}, {1, 300, 10}, {6, 300, 30}, {9, 4, 1}, {9, 5, 1}, {0, 300, 0}};
    for (const Case& c : cases) {
        st.Month = static_cast<uint8_t>(c.month);
        st.ProductionLayer(70, 70) = 100;
        st.ProductionCapLayer(70, 70) = static_cast<uint16_t>(100 + c.gap);
        MonthlyTilePass(sim);
        EXPECT_EQ(st.ProductionLayer(70, 70), 100 + c.grows) << c.month << " " << c.gap;
    }
}

TEST_F(TilePass, DepotStocksStopAtTheirByte) {
    // A stock just below the byte's top is run through twenty months. A stock that wrapped around
    // would fall below 200.
    st.AgrarianDepotLayer(70, 70) = 4;
    st.DepotStockLayer(70, 70) = 254;
    st.Month = 5;
    for (int i = 0; i < 20; ++i) MonthlyTilePass(sim);
    EXPECT_GE(st.DepotStockLayer(70, 70), 200);
}

// ---- Capital grids ------------------------------------------------------------------

TEST(CitySize, ClassesByInhabitants) {
    // The classes rise with inhabitants from 1000 up to 11,000,000. Below 1000, and again above
    // 11,000,000, the class is 0.
    const std::pair<int32_t, int> cases[] = {{999, 0},      {1000, 1},      {40000, 1},     {40001, 2},
                                             {800000, 6},   {800001, 7},    {3000000, 11},  {3000001, 12},
                                             {11000000, 12}, {11000001, 0}};
    for (auto [inhabitants, size] : cases) EXPECT_EQ(CitySizeClass(inhabitants), size) << inhabitants;
}

struct Grids : MonthFixture {
    // Every region starts at size 1 with a 12 by 12 grid of 4s. A cleared building square becomes
    // 4 again.
    Grids() {
        for (int r = 1; r <= kRegionCount; ++r) {
            st.RegionCitySize[r] = 1;
            for (int a = 1; a <= 12; ++a)
                for (int b = 1; b <= 12; ++b) st.CityGrid[r][a][b] = 4;
        }
    }
    // Indices run from 1 to 12 on region 5's grid.
    uint8_t& sq(int a, int b) { return st.CityGrid[5][a][b]; }
};

// 500,000 inhabitants mean class 5, so the size falls from 6 to 5. Every building with any square
// beyond the fifth row or column is cleared whole, including its inside squares.
TEST_F(Grids, AShrinkingCityLosesWhatLiesOutside) {
    st.RegionCitySize[5] = 6;
    st.RegionInhabitants[5] = 500000;  // class 5
    sq(2, 5) = sq(2, 6) = 5;                                  // church across the edge
    sq(3, 5) = sq(4, 5) = sq(3, 6) = sq(4, 6) = 7;            // marketplace across it
    sq(5, 2) = sq(6, 2) = 15;                                 // smithy across the right edge
    sq(1, 1) = 16;                                            // a theatre inside
    sq(8, 8) = 31;                                            // a building site outside
    UpdateCapitalGrids(sim);
    EXPECT_EQ(st.RegionCitySize[5], 5);
    for (auto [a, b] : {std::pair{2, 5}, {2, 6}, {3, 5}, {4, 5}, {3, 6}, {4, 6}, {5, 2}, {6, 2}})
        EXPECT_EQ(sq(a, b), 4) << a << "," << b;
    // The building site at (8,8) lies wholly outside and stays as it was.
    EXPECT_EQ(sq(8, 8), 31);
    EXPECT_EQ(st.RegionTheatres[5], 1);
    EXPECT_EQ(st.RegionChurches[5], 0);
}

// Class 12 uses the full grid, so buildings are lost only by needing squares past it. The smithy
// and the aqueduct never find their partners and count nothing.
TEST_F(Grids, PartnersBeyondTheGridNeverMatchAndOnlyTheOwnCapitalsCountPalaces) {
    st.RegionInhabitants[5] = 5000000;  // class 12: nothing lies outside
    sq(12, 1) = 15;                     // a smithy whose partner would be column 13
    sq(11, 11) = 12;                    // an aqueduct cut by the grid's edge
    sq(12, 11) = 12;
    // The palace counts only while region 5 belongs to nation 47. The church is counted whoever
    // owns the region.
    sq(1, 1) = sq(1, 2) = sq(2, 1) = sq(2, 2) = 9;  // palace
    sq(5, 5) = sq(5, 6) = 5;
    st.RegionOwner[5] = 47;
    UpdateCapitalGrids(sim);
    EXPECT_EQ(st.SmithyCount, 0);
    EXPECT_EQ(st.RegionAqueducts[5], 0);
    EXPECT_EQ(st.PalaceCount, 1);
    EXPECT_EQ(st.RegionChurches[5], 1);
    st.RegionOwner[5] = 3;
    UpdateCapitalGrids(sim);
    EXPECT_EQ(st.PalaceCount, 0);
    EXPECT_EQ(st.RegionChurches[5], 1);
}

}  // namespace
