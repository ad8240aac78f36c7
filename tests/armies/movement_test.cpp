// Army movement on its own: the speed table, the progress inside a tile,
// the step groups and priority lists, the back-track veto, and the gate of
// the 10 ms timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/sim.h"
#include "armies/movement.h"
#include "turn/clock/clock_rows.h"

namespace kalvor {
namespace movement_test {

// A bare game on an all-meadow map, processor class 1, player 1.
struct Walk : ::testing::Test {
    Sim sim{7};
    GameState& st = sim.st();

    void SetUp() override {
        st.TerrainCodeLayer.fill(terrain::kMeadow);
        st.CpuSpeedClass = 1;
        st.LocalPlayer = 1;
    }
    void army(int a, int x, int y, int kind = troop::kLightInfantry, int owner = 1, int march = 10) {
        st.ArmyPosX[a] = static_cast<uint16_t>(x);
        st.ArmyPosY[a] = static_cast<uint8_t>(y);
        st.ArmyProgressX[a] = st.ArmyProgressY[a] = 50;
        st.ArmyKind[a] = static_cast<uint8_t>(kind);
        st.ArmyOwner[a] = static_cast<uint8_t>(owner);
        st.ArmyMarchFactor[a] = static_cast<uint16_t>(march);
        st.ArmySize[a] = 100;
    }
    void target(int a, int x, int y) {
        st.ArmyTargetX[a] = static_cast<uint16_t>(x);
        st.ArmyTargetY[a] = static_cast<uint8_t>(y);
    }
    void trail(int a, int i, int x, int y) {
        st.ArmyTrailX[a][i] = static_cast<uint16_t>(x);
        st.ArmyTrailY[a][i] = static_cast<uint8_t>(y);
    }
    // The heading the army chooses from where it stands.
    int choice(int a) {
        st.ArmyStepDirection[a] = 0;
        ChooseStep(st, a);
        return st.ArmyStepDirection[a];
    }
};

TEST(GroundSpeed, TableByKindGroundRoadAndRiver) {
    struct Case {
        int kind, code;
        bool road, river;
        int speed;
    };
    const Case cases[] = {
        {troop::kLightInfantry, terrain::kMeadow, false, false, 11},
        {troop::kLightInfantry, 30, false, false, 11},  // coast counts as meadow
        {troop::kHeavyInfantry, terrain::kMountain, false, false, 6},
        {troop::kMountainWarriors, terrain::kMountain, false, false, 9},
        {troop::kMountainWarriors, terrain::kHill, false, false, 10},
        {troop::kLightCavalry, terrain::kMeadow, false, false, 13},
        {troop::kLightCavalry, 120, false, false, 11},  // desert edge
        {troop::kCamelWarriors, terrain::kDesert, false, false, 13},
        {troop::kCatapults, 80, false, false, 7},       // forest edge
        {troop::kEliteArchers, 250, false, false, 15},  // a capital
        // A road through a forest.
        {troop::kLightCavalry, terrain::kForest, true, false, 17},
        {troop::kCatapults, terrain::kForest, true, false, 18},
        {troop::kMountainWarriors, terrain::kForest, true, false, 15},
        // Ships: a river replaces the sea value, roads mean nothing.
        {troop::kGalleys, terrain::kSea, false, true, 11},
        {troop::kSailingShips, terrain::kSea, false, true, 6},
        {troop::kGalleys, terrain::kSea, false, false, 10},
        {troop::kSailingShips, terrain::kSea, true, false, 10},
        {troop::kSailingShips, 201, false, false, 15},
        // A river under a land army changes nothing.
        {troop::kLightInfantry, terrain::kMeadow, false, true, 11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroundSpeed(c.kind, c.code, c.road, c.river, 0), c.speed) << "kind " << c.kind << " code " << c.code;
}

// Ground speed of every troop kind on every ground, road and river, compared
// whole: kinds 1..16 in the order of the troops window, columns Sea, Forest,
// Meadow or coast, Mountain, Desert, Hill, Capital, Road, River; 0 where a
// kind has no value.
TEST(GroundSpeed, EveryKindOnEveryColumn) {
    using Row = std::array<int, kGroundColumns>;
    constexpr Row foot = {10, 9, 11, 6, 10, 8, 15, 15, 0};
    constexpr Row mounted = {10, 8, 13, 5, 11, 7, 15, 17, 0};
    constexpr Row device = {10, 7, 12, 4, 12, 6, 15, 18, 0};
    const std::array<Row, 17> expected = {{
        {},                                    // no kind
        foot,                                  // 1 Light Infantry
        foot,                                  // 2 Heavy Infantry
        foot,                                  // 3 Elite Infantry
        mounted,                               // 4 Light Cavalry
        mounted,                               // 5 Heavy Cavalry
        mounted,                               // 6 Mounted Archers
        foot,                                  // 7 Archers
        foot,                                  // 8 Elite Archers
        device,                                // 9 Catapult
        device,                                // 10 Siege-Towers
        device,                                // 11 Ram-Device
        device,                                // 12 Mobile Ladders
        {10, 0, 0, 0, 0, 0, 15, 0, 11},        // 13 Galleys
        {10, 0, 0, 0, 0, 0, 15, 0, 6},         // 14 Sailing-Ships
        {10, 8, 13, 5, 13, 7, 15, 17, 0},      // 15 Camel-Warriors
        {10, 9, 11, 9, 10, 10, 15, 15, 0},     // 16 Mountain-Warriors
    }};
    std::array<Row, 17> actual{};
    for (int kind = 0; kind <= 16; ++kind)
        for (int c = 0; c < kGroundColumns; ++c)
            actual[static_cast<size_t>(kind)][static_cast<size_t>(c)] = GroundSpeedValue(kind, static_cast<Ground>(c));
    for (int kind = 0; kind <= 16; ++kind)
        EXPECT_EQ(actual[static_cast<size_t>(kind)], expected[static_cast<size_t>(kind)]) << "kind " << kind;
    // Outside the kinds and outside the columns there is no value.
    for (int c = 0; c <= kGroundColumns; ++c) EXPECT_EQ(GroundSpeedValue(17, static_cast<Ground>(c)), 0);
    for (int kind = 0; kind <= 16; ++kind) EXPECT_EQ(GroundSpeedValue(kind, Ground::None), 0);
}

// The ground class of every terrain code 0..400: Sea 1; Forest 2 or 67..112;
// Meadow or coast 3 or 21..66; Mountain 4; Desert 5 or 113..158; Hill 7;
// Capital 201..300; every other code none.
TEST(GroundSpeed, GroundClassOfEveryTerrainCode) {
    struct Band {
        int first, last;
        Ground ground;
    };
    const Band bands[] = {
        {0, 0, Ground::None},       {1, 1, Ground::Sea},         {2, 2, Ground::Forest},
        {3, 3, Ground::Meadow},     {4, 4, Ground::Mountain},    {5, 5, Ground::Desert},
        {6, 6, Ground::None},       {7, 7, Ground::Hill},        {8, 20, Ground::None},
        {21, 66, Ground::Meadow},   {67, 112, Ground::Forest},   {113, 158, Ground::Desert},
        {159, 200, Ground::None},   {201, 300, Ground::Capital}, {301, 400, Ground::None},
    };
    std::vector<Ground> expected, actual;
    for (const Band& b : bands)
        for (int code = b.first; code <= b.last; ++code) {
            expected.push_back(b.ground);
            actual.push_back(GroundOf(code));
        }
    ASSERT_EQ(expected.size(), 401u);
    for (size_t code = 0; code < expected.size(); ++code)
        EXPECT_EQ(actual[code], expected[code]) << "code " << code;
}

TEST(GroundSpeed, WhereTheTableIsSilentTheArmyKeepsItsSpeed) {
    // A fleet in a coastal port without a river, an army on a code of no
    // class: the last speed stays; with none yet, the sea value.
    EXPECT_EQ(GroundSpeed(troop::kGalleys, 30, false, false, 11), 11);
    EXPECT_EQ(GroundSpeed(troop::kGalleys, 30, false, false, 0), 10);
    EXPECT_EQ(GroundSpeed(troop::kLightInfantry, 6, false, false, 8), 8);
    EXPECT_EQ(GroundSpeed(troop::kLightInfantry, 180, false, false, 0), 10);
    EXPECT_EQ(GroundSpeed(0, terrain::kMeadow, false, false, 4), 4);
}

TEST(GroundSpeed, ProgressIncrement) {
    EXPECT_EQ(ProgressIncrement(10, 1, 11), 5);
    EXPECT_EQ(ProgressIncrement(10, 3, 11), 16);
    EXPECT_EQ(ProgressIncrement(1, 1, 15), 0);
    EXPECT_EQ(ProgressIncrement(65535, 6, 18), 353889);
}

TEST(StepChoice, HeadingsAndTurns) {
    EXPECT_EQ(TargetHeading(40, -1), kNE);
    EXPECT_EQ(TargetHeading(0, -3), kN);
    EXPECT_EQ(TargetHeading(-2, 0), kW);
    EXPECT_EQ(TargetHeading(-1, 7), kSW);
    EXPECT_EQ(TargetHeading(0, 0), kNoHeading);
    struct Turn {
        int h, offset, d;
    };
    for (const Turn t : {Turn{kN, -1, kNW}, Turn{kNW, +1, kN}, Turn{kNE, -3, kW}, Turn{kW, +3, kNE},
                         Turn{kNW, -2, kSW}, Turn{kSW, -2, kSE}, Turn{kSE, +3, kW}, Turn{kE, 0, kE}})
        EXPECT_EQ(TurnHeading(t.h, t.offset), t.d) << t.h << " " << t.offset;
}

TEST_F(Walk, OnlyTheSignsOfTheDeltaCount) {
    // Forty columns east and one row north: one step NE, then east along
    // the target's row.
    army(1, 10, 20, troop::kLightInfantry, 1, 200);
    target(1, 50, 19);
    EXPECT_EQ(choice(1), kNE);
    MoveArmy(st, 1);
    EXPECT_EQ(st.ArmyPosX[1], 11);
    EXPECT_EQ(st.ArmyPosY[1], 19);
    EXPECT_EQ(choice(1), kE);
}

TEST_F(Walk, StepTestsOnTheirLayers) {
    st.FortificationLayer(5, 5) = fortification::kRuinOfCastle;
    st.FortificationLayer(6, 5) = fortification::kSiteOfNavalPort;
    st.AgrarianDepotLayer(7, 5) = agrarian::kDepot;
    st.SettlementLayer(8, 5) = settlement::kSiteOfTown;
    for (int x = 5; x <= 8; ++x) EXPECT_TRUE(PassesStepTest(st, StepTest::Structure, x, 5)) << x;
    EXPECT_FALSE(PassesStepTest(st, StepTest::Structure, 9, 5));
    st.TerrainCodeLayer(10, 5) = 201;
    st.TerrainCodeLayer(11, 5) = 300;
    EXPECT_TRUE(PassesStepTest(st, StepTest::Capital, 10, 5));
    EXPECT_TRUE(PassesStepTest(st, StepTest::Capital, 11, 5));
    EXPECT_FALSE(PassesStepTest(st, StepTest::Capital, 12, 5));
    // Off the map nothing passes, whatever the test.
    for (int t = 0; t < kStepTestCount; ++t) {
        EXPECT_FALSE(PassesStepTest(st, static_cast<StepTest>(t), 0, 5));
        EXPECT_FALSE(PassesStepTest(st, static_cast<StepTest>(t), 331, 5));
        EXPECT_FALSE(PassesStepTest(st, static_cast<StepTest>(t), 5, 231));
    }
}

TEST_F(Walk, StructureAheadComesFirstAndTurnedGroupsFollowTheList) {
    army(1, 10, 10);
    target(1, 20, 10);
    EXPECT_EQ(choice(1), kE);
    // The ground ahead is sea, the tile aside a depot: Structure +1 comes
    // before any ground test.
    st.TerrainCodeLayer(11, 10) = terrain::kSea;
    st.AgrarianDepotLayer(11, 11) = agrarian::kDepot;
    EXPECT_EQ(choice(1), kSE);
    // Structure +3 (west of a target heading SE) is the army's last resort.
    st.TerrainCodeLayer.fill(terrain::kSea);
    st.AgrarianDepotLayer(11, 11) = 0;
    st.TerrainCodeLayer(10, 10) = terrain::kMeadow;
    st.FortificationLayer(9, 10) = fortification::kCastle;
    target(1, 20, 20);
    EXPECT_EQ(choice(1), kW);
}

TEST_F(Walk, BackTrackVeto) {
    army(1, 10, 10);
    // Just stepped north: south is refused.
    trail(1, 1, 10, 11);
    target(1, 10, 30);
    st.TerrainCodeLayer.fill(terrain::kSea);
    st.TerrainCodeLayer(10, 10) = st.TerrainCodeLayer(10, 11) = terrain::kMeadow;
    EXPECT_EQ(choice(1), kNoHeading);

    // Stepped east then north: south-west, back onto the start, is refused.
    st.TerrainCodeLayer(9, 11) = terrain::kMeadow;
    trail(1, 1, 10, 11);
    trail(1, 2, 9, 11);
    target(1, 5, 15);
    EXPECT_EQ(choice(1), kNoHeading);
    // A cleared trail vetoes nothing.
    for (int i = 1; i <= 3; ++i) trail(1, i, 0, 0);
    EXPECT_EQ(choice(1), kSW);
}

// A fleet on land finds its way only over tiles its list knows: a river or
// the sea, even three headings aside, and nothing the land lists would take.
TEST_F(Walk, AFleetAmongLandTakesOnlyRiverSeaOrCapital) {
    army(1, 10, 10, troop::kGalleys);
    target(1, 20, 10);
    st.RoadLayer(11, 10) = 1;
    st.FortificationLayer(11, 9) = fortification::kCastle;
    EXPECT_EQ(choice(1), kNoHeading) << "meadow, road and structures are no way for ships";
    st.RiverLayer(9, 9) = 1;  // north-west: three headings aside of east
    EXPECT_EQ(choice(1), kNW);
    st.TerrainCodeLayer(9, 11) = terrain::kSea;  // south-west: three aside the other way
    EXPECT_EQ(choice(1), kNW) << "the river's groups come before the sea's";
    st.RiverLayer(9, 9) = 0;
    EXPECT_EQ(choice(1), kSW);
    st.TerrainCodeLayer(9, 10) = terrain::kSea;  // straight behind: never tried
    st.TerrainCodeLayer(9, 11) = terrain::kMeadow;
    EXPECT_EQ(choice(1), kNoHeading);
}

TEST_F(Walk, DiagonalStepCrossesBothEdgesAndLeavesTwoEntries) {
    army(1, 10, 20, troop::kLightInfantry, 1, 100);
    target(1, 15, 15);
    MoveArmy(st, 1);
    ASSERT_EQ(st.ArmyStepDirection[1], kNE);
    MoveArmy(st, 1);
    EXPECT_EQ(st.ArmyPosX[1], 11);
    EXPECT_EQ(st.ArmyPosY[1], 19);
    EXPECT_EQ(st.ArmyTrailX[1][1], 11);
    EXPECT_EQ(st.ArmyTrailY[1][1], 20);
    EXPECT_EQ(st.ArmyTrailX[1][2], 10);
    EXPECT_EQ(st.ArmyTrailY[1][2], 20);
    EXPECT_EQ(st.ArmyProgressX[1], 50);
    EXPECT_EQ(st.ArmyProgressY[1], 50);
    // Both ways back are refused: S onto entry 1, SW onto entry 2.
    st.TerrainCodeLayer.fill(terrain::kSea);
    st.TerrainCodeLayer(11, 20) = st.TerrainCodeLayer(10, 20) = terrain::kMeadow;
    target(1, 11, 25);
    EXPECT_EQ(choice(1), kNoHeading);
}

TEST_F(Walk, ProgressRunsTenWorkingTicksAcrossAMeadow) {
    army(1, 10, 10);  // march factor 10, class 1, meadow 11: 5 a tick
    target(1, 12, 10);
    MoveArmy(st, 1);
    ASSERT_EQ(st.ArmyStepDirection[1], kE);
    for (int i = 1; i <= 9; ++i) MoveArmy(st, 1);
    EXPECT_EQ(st.ArmyProgressX[1], 95);
    EXPECT_EQ(st.ArmyPosX[1], 10);
    MoveArmy(st, 1);
    EXPECT_EQ(st.ArmyPosX[1], 11);
    EXPECT_EQ(st.ArmyTerrainSpeed[1], 11);
}

TEST_F(Walk, ArmiesThatDoNotMove) {
    army(1, 10, 10);  // on its target
    target(1, 10, 10);
    army(2, 20, 20);  // in contact, with a heading
    target(2, 30, 20);
    st.ArmyStepDirection[2] = kE;
    st.ArmyContactKind[2] = contact::kArmy;
    army(3, 30, 30);  // no target, a heading
    st.ArmyStepDirection[3] = kE;
    army(4, 40, 40, troop::kLightInfantry, 1, 1);  // increment 0
    target(4, 45, 40);
    for (int i = 0; i < 50; ++i) MoveArmies(sim);
    EXPECT_EQ(st.ArmyPosX[1], 10);
    EXPECT_EQ(st.ArmyTargetX[1], 10);
    EXPECT_EQ(st.ArmyProgressX[2], 50);
    EXPECT_EQ(st.ArmyProgressX[3], 50);
    EXPECT_EQ(st.ArmyPosX[4], 40);
    EXPECT_EQ(st.ArmyStepDirection[4], kE);
}

// The tick visits every slot in turn as MoveArmy does: on a map of mixed
// ground with every slot filled, armies at, near and beyond their targets
// (off the grid too), at rest or with a heading (an invalid one too), in
// contact or not, and empty slots between them.
TEST_F(Walk, ATickIsEverySlotMovedInTurn) {
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    auto next = [&](int n) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return static_cast<int>(seed % static_cast<uint64_t>(n));
    };
    const uint16_t grounds[] = {terrain::kSea, terrain::kForest, terrain::kMeadow, terrain::kMountain, 30, 250};
    for (int x = 1; x <= kMapColumns; ++x)
        for (int y = 1; y <= kMapRows; ++y) {
            st.TerrainCodeLayer(x, y) = grounds[next(6)];
            st.RoadLayer(x, y) = static_cast<uint8_t>(next(5) == 0);
            st.RiverLayer(x, y) = static_cast<uint8_t>(next(7) == 0 ? 6 : 0);
            st.SettlementLayer(x, y) = static_cast<uint8_t>(next(20) == 0);
        }
    for (int a = 1; a <= kArmySlotCount; ++a) {
        if (next(6) == 0) continue;  // an empty slot
        const int x = 1 + next(kMapColumns), y = 1 + next(kMapRows);
        army(a, x, y, next(18), 1 + next(52), 1 + next(40));
        switch (next(8)) {
            case 0: target(a, x, y); break;
            case 1: target(a, 0, 0); break;
            case 2: target(a, x + next(3) - 1, y + next(3) - 1); break;
            case 3: target(a, 320 + next(30), next(2) == 0 ? 0 : 225 + next(31)); break;
            case 4:  // in the corner, the target beyond it
                st.ArmyPosX[a] = kMapColumns;
                st.ArmyPosY[a] = kMapRows;
                target(a, kMapColumns + next(20), kMapRows + next(26));
                break;
            case 5:  // on the first row, the target on row 0
                st.ArmyPosY[a] = 1;
                target(a, x, 0);
                break;
            default: target(a, 1 + next(kMapColumns), 1 + next(kMapRows)); break;
        }
        st.ArmyStepDirection[a] = static_cast<uint8_t>(next(3) == 0 ? next(10) : 0);
        st.ArmyContactKind[a] = static_cast<uint8_t>(next(8) == 0 ? contact::kArmy : contact::kNone);
    }
    auto oneByOne = std::make_unique<GameState>(st);
    for (int tick = 0; tick < 60; ++tick) {
        MoveArmies(sim);
        for (int a = 1; a <= kArmySlotCount; ++a) MoveArmy(*oneByOne, a);
    }
    EXPECT_EQ(st.ArmyPosX.v, oneByOne->ArmyPosX.v);
    EXPECT_EQ(st.ArmyPosY.v, oneByOne->ArmyPosY.v);
    EXPECT_EQ(st.ArmyStepDirection.v, oneByOne->ArmyStepDirection.v);
    EXPECT_EQ(st.ArmyProgressX.v, oneByOne->ArmyProgressX.v);
    EXPECT_EQ(st.ArmyProgressY.v, oneByOne->ArmyProgressY.v);
    EXPECT_EQ(st.ArmyTerrainSpeed.v, oneByOne->ArmyTerrainSpeed.v);
    EXPECT_EQ(st.ArmyContactArmy.v, oneByOne->ArmyContactArmy.v);
    for (int a = 1; a <= kArmySlotCount; ++a) {
        EXPECT_EQ(st.ArmyTrailX[a].v, oneByOne->ArmyTrailX[a].v) << a;
        EXPECT_EQ(st.ArmyTrailY[a].v, oneByOne->ArmyTrailY[a].v) << a;
    }
    int moved = 0;
    for (int a = 1; a <= kArmySlotCount; ++a) moved += st.ArmyTrailX[a][1] != 0;
    EXPECT_GT(moved, 50);
}

TEST_F(Walk, AFastArmyStillMovesOneTileATick) {
    army(1, 10, 10, troop::kLightCavalry, 1, 1000);
    target(1, 20, 10);
    MoveArmy(st, 1);
    MoveArmy(st, 1);
    EXPECT_EQ(st.ArmyPosX[1], 11);
    EXPECT_EQ(st.ArmyProgressX[1], 50);
}

TEST_F(Walk, ArmiesNeverLeaveTheMap) {
    // A target off the grid (a damaged save) is read as the nearest tile on
    // it: the army walks to the edge and stops there.
    army(1, 325, 225, troop::kLightCavalry, 1, 100);
    st.ArmyTargetX[1] = 400;
    st.ArmyTargetY[1] = 250;
    for (int i = 0; i < 200; ++i) MoveArmies(sim);
    EXPECT_EQ(st.ArmyPosX[1], 330);
    EXPECT_EQ(st.ArmyPosY[1], 230);
    // A step toward the edge from a saved game ends at the edge.
    army(2, 330, 100, troop::kLightCavalry, 1, 100);
    target(2, 330, 110);
    st.ArmyStepDirection[2] = kE;
    MoveArmy(st, 2);
    EXPECT_EQ(st.ArmyPosX[2], 330);
    EXPECT_EQ(st.ArmyProgressX[2], 50);
    EXPECT_EQ(st.ArmyStepDirection[2], kNoHeading);
}

TEST_F(Walk, TheLocalPlayersListTriesWideTurnsLater) {
    // Target east. Around the army: SE (+1) meadow at first, S (+2)
    // meadow, NE (-1) forest, the rest sea.
    st.TerrainCodeLayer.fill(terrain::kSea);
    st.TerrainCodeLayer(10, 10) = terrain::kMeadow;
    st.TerrainCodeLayer(11, 11) = terrain::kMeadow;
    st.TerrainCodeLayer(10, 11) = terrain::kMeadow;
    st.TerrainCodeLayer(11, 9) = terrain::kForest;
    army(1, 10, 10, troop::kLightInfantry, 1);
    target(1, 20, 10);
    army(2, 10, 10, troop::kLightInfantry, 47);
    target(2, 20, 10);
    EXPECT_EQ(choice(1), kSE);  // Meadow +1 before any forest
    st.TerrainCodeLayer(11, 11) = terrain::kSea;
    EXPECT_EQ(choice(1), kS);   // others: Meadow +2 before Forest -1
    EXPECT_EQ(choice(2), kNE);  // local: Forest -1 before Meadow +2
}

// ---- the priority lists as data ------------------------------------------------

std::vector<StepGroup> groupsOf(PriorityList l) {
    auto g = PriorityListGroups(l);
    return {g.begin(), g.end()};
}

bool isWide(const StepGroup& g) { return g.offset == 2 || g.offset == -2; }

TEST(PriorityLists, KindsChooseTheirLists) {
    EXPECT_EQ(PriorityListOf(troop::kGalleys, true), PriorityList::Ships);
    EXPECT_EQ(PriorityListOf(troop::kSailingShips, false), PriorityList::Ships);
    EXPECT_EQ(PriorityListOf(troop::kArchers, false), PriorityList::Foot);
    EXPECT_EQ(PriorityListOf(troop::kEliteInfantry, true), PriorityList::FootLocal);
    EXPECT_EQ(PriorityListOf(troop::kMountedArchers, true), PriorityList::MountedLocal);
    EXPECT_EQ(PriorityListOf(troop::kCamelWarriors, false), PriorityList::Siege);
    EXPECT_EQ(PriorityListOf(troop::kRamDevices, true), PriorityList::SiegeLocal);
    EXPECT_EQ(PriorityListOf(troop::kMountainWarriors, true), PriorityList::MountainLocal);
    EXPECT_EQ(PriorityListOf(0, false), PriorityList::None);
    EXPECT_EQ(PriorityListOf(17, true), PriorityList::None);
    EXPECT_TRUE(PriorityListGroups(PriorityList::None).empty());
}

TEST(PriorityLists, ShipsTryCapitalRiverAndSeaOnly) {
    const auto ships = groupsOf(PriorityList::Ships);
    ASSERT_EQ(ships.size(), 21u);
    for (const StepGroup& g : ships)
        EXPECT_TRUE(g.test == StepTest::Capital || g.test == StepTest::River || g.test == StepTest::Sea);
    EXPECT_EQ(ships.front(), (StepGroup{StepTest::Capital, 0}));
    EXPECT_EQ(ships.back(), (StepGroup{StepTest::Sea, -3}));
}

TEST(PriorityLists, LandListsAreBuiltByOneRule) {
    const PriorityList others[] = {PriorityList::Foot, PriorityList::Mounted, PriorityList::Siege,
                                   PriorityList::Mountain};
    for (PriorityList o : others) {
        const auto list = groupsOf(o);
        const auto local = groupsOf(static_cast<PriorityList>(static_cast<int>(o) + 1));
        SCOPED_TRACE(static_cast<int>(o));
        ASSERT_EQ(list.size(), 56u);
        ASSERT_EQ(local.size(), 56u);
        // Seventy groups exist; a land list tests neither sea nor river and
        // holds each of its groups once.
        for (const StepGroup& g : list) {
            EXPECT_NE(g.test, StepTest::Sea);
            EXPECT_NE(g.test, StepTest::River);
            EXPECT_EQ(std::count(list.begin(), list.end(), g), 1);
        }
        // It ends with eight +3/-3 pairs: Capital, Structure, Road, then the
        // five grounds in the order of its first stage.
        std::vector<StepTest> grounds;
        for (const StepGroup& g : list)
            if (g.offset == 0 && g.test != StepTest::Capital && g.test != StepTest::Structure &&
                g.test != StepTest::Road)
                grounds.push_back(g.test);
        ASSERT_EQ(grounds.size(), 5u);
        std::vector<StepTest> tail = {StepTest::Capital, StepTest::Structure, StepTest::Road};
        tail.insert(tail.end(), grounds.begin(), grounds.end());
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(list[40 + 2 * i], (StepGroup{tail[i], 3}));
            EXPECT_EQ(list[41 + 2 * i], (StepGroup{tail[i], -3}));
        }
        // The local list: the +2 and -2 groups of every test but Capital
        // move, in the same order, to just after the last -1 group. In the
        // siege list the meadow's -2 stays and its -1 moves instead.
        const bool siege = o == PriorityList::Siege;
        auto moves = [&](const StepGroup& g) {
            if (g.test == StepTest::Capital) return false;
            if (siege && g.test == StepTest::Meadow) return g.offset == -1 || g.offset == 2;
            return isWide(g);
        };
        std::vector<StepGroup> kept, moved;
        for (const StepGroup& g : list) {
            if (g.offset == 3 || g.offset == -3) continue;
            (moves(g) ? moved : kept).push_back(g);
        }
        if (siege) {
            // The moved meadow groups keep the order -1, +2.
            auto m = std::find(moved.begin(), moved.end(), StepGroup{StepTest::Meadow, -1});
            ASSERT_NE(m, moved.end());
        }
        std::vector<StepGroup> expected = kept;
        expected.insert(expected.end(), moved.begin(), moved.end());
        expected.insert(expected.end(), list.begin() + 40, list.end());
        EXPECT_EQ(local, expected);
    }
}

// ---- the timer ------------------------------------------------------------------

struct Timer : Walk {
    void SetUp() override {
        Walk::SetUp();
        army(1, 10, 10, troop::kLightInfantry, 1, 10);
        target(1, 100, 10);
    }
    // Working movement ticks seen over n ticks of the 10 ms timer: each
    // working tick of a stepping army moves its progress.
    std::vector<int> progressOver(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            sim.clock().tick(kArmyMoveRow);
            out.push_back(st.ArmyProgressX[1]);
        }
        return out;
    }
};

TEST_F(Timer, PausedGameMovesNothing) {
    st.GameSpeed = 0;
    progressOver(30);
    EXPECT_EQ(st.ArmyStepDirection[1], kNoHeading);
    EXPECT_EQ(st.ArmyMoveAccumulator, 0);
}

TEST_F(Timer, SpeedAndProcessorClassGateTheWork) {
    // Speed 2, class 1: every second tick works; the first chooses.
    st.GameSpeed = 2;
    EXPECT_EQ(progressOver(6), (std::vector<int>{50, 50, 50, 55, 55, 60}));
    // Speed 3, class 3: every third tick, each with three times the way.
    army(1, 10, 10, troop::kLightInfantry, 1, 10);
    st.ArmyStepDirection[1] = 0;
    st.ArmyMoveAccumulator = 0;
    st.ArmyMoveThrottle = 0;
    st.GameSpeed = 3;
    st.CpuSpeedClass = 3;
    EXPECT_EQ(progressOver(9), (std::vector<int>{50, 50, 50, 50, 50, 66, 66, 66, 82}));
}

}  // namespace movement_test
}  // namespace kalvor
