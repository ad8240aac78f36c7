// The world turn's phases: construction jobs, fortification zones,
// secessions, the yearly totals, the computer nations' building, automatic
// management, random events, map upkeep and the aims and end of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/sim.h"
#include "armies/fort_zones.h"
#include "tests/support/draws.h"
#include "tests/support/forced_draws.h"
#include "turn/realm/construction_jobs.h"
#include "turn/world/world_phases.h"
#include "turn/clock/world_turn.h"

namespace world_turn_phases_test {
using namespace kalvor;

// A bare core: player 1 of people 1 on an empty meadow map, owning
// nothing yet.
struct World {
    // The constructor argument is the same for every World, so each one starts alike. Tests that
    // need other draws call reseed or write RandomGeneratorState directly.
    Sim sim{7};
    // The reference must be declared after sim. Members are initialised in declaration order, and
    // it binds to the state that sim already holds.
    GameState& s = sim.st();
    World() {
        // Player 1 is the local machine; tests that set 2 here act as a joined machine. The tests
        // treat nation 47 as player 1's nation and 48 as player 2's.
        s.LocalPlayer = 1;
        s.PlayerPeople[1] = 1;
        // Every tile gets code 3, the meadow named above; single tests paint other codes on chosen
        // tiles.
        s.TerrainCodeLayer.fill(3);
    }
    // A region of `owner` whose capital stands at (x, y).
    void region(int r, int owner, int inhabitants = 500000, uint16_t prosperity = 10000) {
        // The owner is narrowed to uint8_t, so nation numbers must fit in 0..255.
        s.RegionOwner[r] = static_cast<uint8_t>(owner);
        s.RegionInhabitants[r] = inhabitants;
        s.RegionProsperity[r] = prosperity;
        // A mood of 10000, like prosperity 10000, stays clear of every aim and defeat threshold in
        // the Realm tests.
        s.RegionMood[r] = 10000;
        // The warning test reads this name back as "Region 27".
        s.RegionName[r] = "Region " + std::to_string(r);
    }
    // Adds a construction job and sets the tile's owner, which the jobs take as the builder's
    // nation. Owner 3 is a computer nation in these tests. AddConstructionJob hands back slots
    // from 1 and returns 0 when the list is full.
    int mapJob(int kind, int x, int y, int owner) {
        const int slot = AddConstructionJob(s, x, y);
        s.JobKind[slot] = static_cast<uint8_t>(kind);
        s.OwnerLayer(x, y) = static_cast<uint8_t>(owner);
        return slot;
    }
};

// ---- Construction jobs ------------------------------------------------------------

TEST(ConstructionJobs, ComputerJobsCompleteAtTheirFlatRate) {
    // One row per installation kind: the number of AdvanceMapJobs calls it needs before its slot
    // is freed.
    struct Case {
        int kind;
        int turns;  // world turns until the installation stands
    };
    // The castle's 2 matches the next test. Progress of 51 a turn gives 51, then 102, which passes
    // 100 on the second call.
    const Case cases[] = {{job::kCastle, 2},     {job::kStronghold, 5},          {job::kNavalPort, 5},
                          {job::kTownship, 1},   {job::kTown, 1},                {job::kCity, 2},
                          {job::kLighthouse, 1}, {job::kReconnaissanceCentre, 4}, {job::kScoutStation, 3}};
    // Each kind gets a fresh World, so its job takes slot 1 and starts from progress 0.
    for (const Case& c : cases) {
        World w;
        const int slot = w.mapJob(c.kind, 50, 50, 3);
        // The kind is checked before each advance, so a job that finishes one call early fails at
        // that turn's index.
        for (int turn = 1; turn <= c.turns; ++turn) {
            EXPECT_EQ(w.s.JobKind[slot], c.kind) << "kind " << c.kind << " turn " << turn;
            AdvanceMapJobs(w.sim);
        }
        // Kind 0 marks a free slot; the job must be gone right after call number `turns`.
        EXPECT_EQ(w.s.JobKind[slot], 0) << "kind " << c.kind << " completes on turn " << c.turns;
    }
}

TEST(ConstructionJobs, ProgressMustPassOneHundred) {
    World w;
    // Owner 3 makes this a computer job, which gains its flat 51 a turn.
    const int slot = w.mapJob(job::kCastle, 20, 20, 3);
    w.s.JobProgress[slot] = 49;  // 49 + 51 = 100: not yet
    // Progress reaches exactly 100, which does not complete the job; completion needs more than
    // 100.
    AdvanceMapJobs(w.sim);
    EXPECT_EQ(w.s.JobKind[slot], job::kCastle);
    // 100 + 51 = 151 passes 100, so the slot is freed and the castle is written into the map
    // layers.
    AdvanceMapJobs(w.sim);
    EXPECT_EQ(w.s.JobKind[slot], 0);
    // The finished castle leaves fortification code 1, a garrison of 50 and a defence of 16 on its
    // tile.
    EXPECT_EQ(w.s.FortificationLayer(20, 20), 1);
    EXPECT_EQ(w.s.GarrisonLayer(20, 20), 50);
    EXPECT_EQ(w.s.FortressDefenceLayer(20, 20), 16);
    // (21, 21) is a diagonal neighbour. Completion also marks the castle's zone and gives the
    // zone's tiles the builder's owner.
    EXPECT_EQ(w.s.FortZoneLayer(21, 21), 1) << "the castle holds its zone";
    EXPECT_EQ(w.s.OwnerLayer(21, 21), 3);
}

TEST(ConstructionJobs, AFullListStartsNothing) {
    World w;
    // Slots come back in order 1..kJobSlots. Each job gets its own x, so a later overwrite would
    // show.
    for (int n = 1; n <= kJobSlots; ++n) EXPECT_EQ(w.mapJob(job::kTown, n, 5, 3), n);
    // With every slot taken, the call returns 0 and stores nothing.
    EXPECT_EQ(AddConstructionJob(w.s, 100, 100), 0);
    // An x of 100 would appear only if the refused job had been written into a used slot.
    for (int n = 1; n <= kJobSlots; ++n) EXPECT_NE(w.s.JobX[n], 100) << "no slot was overwritten";
}

TEST(ConstructionJobs, MasonsShareWithoutJobsIsDefined) {
    World w;
    w.s.ClerkMotivation = 10000;
    w.s.ClerkGuidance = 10000;
    w.s.Masons = 1200;
    EXPECT_EQ(MasonsShare(w.s, 12), 0) << "no counted job: the masons' part is 0, not a division by zero";
    w.s.MapJobCount = 2;
    // With two counted jobs, 1200 / 12 = 100 and 100 / 2 = 50 per job; the factor of 10 makes 500.
    EXPECT_EQ(MasonsShare(w.s, 12), (5 + 5) * (1200 / 12 / 2));
    // The test sets both of these entries at once and expects the share to rise by 24, from 500 to
    // 524.
    w.s.PersonEmployed[33] = 1;
    w.s.BuilderRelativeFlag = 1;
    EXPECT_EQ(MasonsShare(w.s, 12), 500 + 24);
}

TEST(ConstructionJobs, SettlementBonusSkipsMarkedTilesAndTilesWithoutRegion) {
    World w;
    w.region(1, 3);
    // Every tile of the 21 x 21 block gets a ceiling and output of 10 and lies in region 1.
    for (int x = 40; x <= 60; ++x)
        for (int y = 40; y <= 60; ++y) {
            w.s.ProductionCapLayer(x, y) = 10;
            w.s.ProductionLayer(x, y) = 10;
            w.s.RegionLayer(x, y) = 1;
        }
    w.s.SettlementBonusLayer(50, 50) = 1;  // near an older city
    // (48, 48) lies inside the township's square but belongs to no region.
    w.s.RegionLayer(48, 48) = 0;
    const int slot = w.mapJob(job::kTownship, 50, 50, 3);
    // A township completes in a single call (see the first table), so the bonus is paid at once.
    AdvanceMapJobs(w.sim);
    EXPECT_EQ(w.s.JobKind[slot], 0);
    // The finished township leaves settlement code 1 on its tile.
    EXPECT_EQ(w.s.SettlementLayer(50, 50), 1);
    EXPECT_EQ(w.s.ProductionLayer(50, 50), 10) << "a marked tile takes no second bonus";
    // (52, 52) is a corner of the 5 x 5 square around (50, 50); its output of 10 rises by 20 to
    // 30.
    EXPECT_EQ(w.s.ProductionLayer(52, 52), 30);
    EXPECT_EQ(w.s.ProductionLayer(53, 53), 10) << "outside the 5 x 5 square";
    EXPECT_EQ(w.s.RegionProsperity[1], 10000 + 10 * 23) << "23 tiles of the region, the marked one and the regionless one not";
}

TEST(ConstructionJobs, CityJobsCountDropAndComplete) {
    World w;
    // Capital 5 belongs to nation 47, capital 6 to nation 3.
    w.region(5, 47);
    w.region(6, 3);
    // 6000 masons and motivation 20000 make the progress of 660 traced below large enough to
    // finish at once.
    w.s.Masons = 6000;
    w.s.ClerkMotivation = 20000;
    // Writes one city job: its building code, its city, and a fixed row and column of 11.
    const auto order = [&](int slot, int code, int city) {
        w.s.CityJobKind[slot] = static_cast<uint8_t>(code);
        w.s.CityJobCity[slot] = static_cast<uint8_t>(city);
        w.s.CityJobRow[slot] = 11;
        w.s.CityJobColumn[slot] = 11;
    };
    order(1, 11, 5);  // an administration centre reaching past the grid's last row
    order(2, 5, 6);   // a church in a capital lost to nation 3
    // One call both drops the church and finishes the centre.
    AdvanceCityJobs(w.sim);
    // Only the kept job is counted; this 1 is the divisor in the 660 reckoning below.
    EXPECT_EQ(w.s.CityJobCount, 1);
    EXPECT_EQ(w.s.CityJobKind[2], 0) << "dropped without effect";
    EXPECT_EQ(w.s.RegionChurches[6], 0);
    EXPECT_EQ(w.s.CityJobKind[1], 0) << "10 x (6000 / 90 / 1) = 660 completes at once";
    EXPECT_EQ(w.s.AdminCentreCount, 1);
    // The centre fills a 2 x 2 block, so (11, 11) and (12, 12) both carry code 11.
    EXPECT_EQ(w.s.CityGrid[5][11][11], 11);
    EXPECT_EQ(w.s.CityGrid[5][12][12], 11);
}

// ---- Fortification zones ------------------------------------------------------------

TEST(FortZones, PairsNeedBothTilesAndRuinsJoin) {
    World w;
    // A castle of nation 9 at (50, 50) is the centre of a small zone.
    w.s.FortificationLayer(50, 50) = 1;
    w.s.OwnerLayer(50, 50) = 9;
    w.s.TerrainCodeLayer(50, 48) = 1;     // sea two rows north
    w.s.FortificationLayer(49, 49) = 4;  // a ruin inside
    w.s.FortificationLayer(51, 49) = 2;  // a standing stronghold inside
    w.s.OwnerLayer(51, 49) = 5;
    MarkFortZone(w.s, 50, 50, FortZone::Small);
    // The sea tile (50, 48) is never marked. Its mirror through the castle, (50, 52), is left out
    // with it, because tiles join in pairs.
    EXPECT_EQ(w.s.FortZoneLayer(50, 48), 0);
    EXPECT_EQ(w.s.FortZoneLayer(50, 52), 0) << "the pair's land tile stays out with the sea tile";
    // (49, 48) and its partner across the castle are both land, so both are marked.
    EXPECT_EQ(w.s.FortZoneLayer(49, 48), 1);
    EXPECT_EQ(w.s.FortZoneLayer(49, 49), 1);
    // The ruin joins the zone and takes the castle's owner, 9.
    EXPECT_EQ(w.s.OwnerLayer(49, 49), 9);
    // A standing stronghold stays outside the zone and keeps its owner, 5.
    EXPECT_EQ(w.s.FortZoneLayer(51, 49), 0);
    EXPECT_EQ(w.s.OwnerLayer(51, 49), 5);
    // Summing the layer counts the marked tiles, since each mark is 0 or 1.
    int marked = 0;
    for (uint8_t v : w.s.FortZoneLayer) marked += v;
    // A small zone has 21 tiles; less the sea pair and the stronghold's tile, 18 remain.
    EXPECT_EQ(marked, 21 - 2 - 1);

    // Unmarking the same zone clears every mark that was set above.
    UnmarkFortZone(w.s, 50, 50, FortZone::Small);
    EXPECT_EQ(w.s.FortZoneLayer(50, 50), 0) << "the castle's own tile, still holding code 1";
    EXPECT_EQ(w.s.FortZoneLayer(49, 49), 0);
    EXPECT_EQ(w.s.OwnerLayer(49, 49), 9) << "owners wait for the monthly pass";
}

TEST(FortZones, AtTheEdgeOnlyTilesOnTheMapAreTouched) {
    World w;
    // A stronghold in the map's corner.
    w.s.FortificationLayer(1, 1) = 2;
    // The large zone reaches at least three tiles out: both (3, 3) and (4, 1) lie in its shape.
    MarkFortZone(w.s, 1, 1, FortZone::Large);
    EXPECT_EQ(w.s.FortZoneLayer(3, 3), 1);
    EXPECT_EQ(w.s.FortZoneLayer(4, 1), 0) << "its partner lies off the map";
}

TEST(ForceCentres, CapitalAreasGrowWithTheirWeight) {
    struct Case {
        int inhabitants, prosperity, cells;
    };
    // Prosperity is 10000 in every row; only the inhabitants change. The area counts 11 cells up
    // to 250000 inhabitants, 37 at 251000 and 81 at 1001000.
    const Case cases[] = {{999, 10000, 11}, {250000, 10000, 11}, {251000, 10000, 37}, {1001000, 10000, 81}};
    for (const Case& c : cases) {
        World w;
        // The whole map gets code 1, and the capital tile (100, 100) alone gets another code.
        w.s.TerrainCodeLayer.fill(1);
        w.region(4, 12, c.inhabitants, static_cast<uint16_t>(c.prosperity));
        w.s.TerrainCodeLayer(100, 100) = 204;
        RebuildForceCentres(w.s);
        int cells = 0;
        // Cells count toward the area only when they hold the value 112 after the rebuild.
        for (uint8_t v : w.s.ForceCentreLayer) cells += v == 112;
        EXPECT_EQ(cells, c.cells) << c.inhabitants;
    }
}

// ---- Secessions ------------------------------------------------------------------------

TEST(Secessions, RegionsPassOnlyFromTheirListedOwners) {
    World w;
    // Region 15 is held by nation 5, region 11 by nation 1 and region 16 by the player's nation
    // 47.
    w.region(15, 5);
    w.region(11, 1);
    w.region(16, 47);
    int shownIn = -1;
    // Each call draws the year anew (see the next test). The loop stops at the first year whose
    // call fires the secession, which SecessionDone[1] = 2 marks.
    for (int year = 20; year <= 60 && shownIn < 0; ++year) {
        w.s.Year = static_cast<uint8_t>(year);
        ScriptedSecessions(w.sim);
        if (w.s.SecessionDone[1] == 2) shownIn = year;
    }
    ASSERT_GE(shownIn, 20);
    // A firing year is the first year plus a draw below the span: 20 + 0..9.
    EXPECT_LE(shownIn, 29);
    // Nation 5 is one of the listed owners, so region 15 passes to realm 7.
    EXPECT_EQ(w.s.RegionOwner[15], 7);
    EXPECT_TRUE(w.sim.shown(WindowId::sezession));
    // Cordoba takes region 11 from nation 1, never the player's region 16.
    for (int year = 40; year <= 59; ++year) {
        w.s.Year = static_cast<uint8_t>(year);
        ScriptedSecessions(w.sim);
    }
    EXPECT_EQ(w.s.SecessionDone[2], 2);
    EXPECT_EQ(w.s.RegionOwner[11], 6);
    EXPECT_EQ(w.s.RegionOwner[16], 47);
    // Done once: retaken regions are not tested again.
    w.s.RegionOwner[11] = 1;
    for (int year = 40; year <= 59; ++year) {
        w.s.Year = static_cast<uint8_t>(year);
        ScriptedSecessions(w.sim);
    }
    EXPECT_EQ(w.s.RegionOwner[11], 1);
    EXPECT_EQ(w.s.SecessionDone[3], 0) << "no region of the Abbasides' list was held by nation 1";
}

// Each secession at the edges of its years: its year is drawn afresh
// (first year + Random(span)); its listed regions pass from their listed
// owners to the new realm, once, and the notice is shown.
TEST(Secessions, EachSecessionsYearsRegionsAndRealms) {
    // Each row gives the first year, the span of the draw, the listed regions, the owners they may
    // be taken from, and the receiving realm.
    struct Secession {
        int first, span;
        std::vector<int> regions;
        std::vector<int> from;  // the owners they are taken from
        int to;
    };
    // Only the first secession takes from nation 5 as well as from nation 1.
    const Secession secessions[] = {{20, 10, {15}, {1, 5}, 7},
                                    {40, 20, {11, 16, 17, 18, 20}, {1}, 6},
                                    {60, 20, {99, 100}, {1}, 45},
                                    {80, 20, {96, 97, 98}, {1}, 46}};
    // A single World serves every case, so each case resets the window, the done marks, the owners
    // and the year itself.
    World w;
    for (int k = 1; k <= 4; ++k) {
        const Secession& sec = secessions[k - 1];
        struct Case {
            int year, draw;
            kalvor::testing::Edge edge;
            int owner;
            bool happens;
        };
        using kalvor::testing::Edge;
        // A secession fires only when the year equals first + draw. Draw 0 in the first year and
        // span - 1 in the last year both fire; a year before and a year after do not. The middle
        // rows test owners: owner 5 fires only for secession 1, and owners 6 and 47 never fire.
        std::vector<Case> cases = {
            {sec.first, 0, Edge::Low, 1, true},
            {sec.first + sec.span - 1, sec.span - 1, Edge::High, 1, true},
            {sec.first - 1, 0, Edge::Low, 1, false},
            {sec.first + sec.span, sec.span - 1, Edge::High, 1, false},
            {sec.first + 3, 3, Edge::Middle, 5, k == 1},
            {sec.first + 3, 3, Edge::Middle, 6, false},
            {sec.first + 3, 3, Edge::Middle, 47, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE("secession " + std::to_string(k) + " year " + std::to_string(c.year) + " owner " +
                         std::to_string(c.owner));
            // The notice is hidden first, so shown() reports only this call.
            w.sim.hide(WindowId::sezession);
            // The other three secessions are marked done (2), so only secession k can fire in this
            // call.
            for (int other = 1; other <= 4; ++other) w.s.SecessionDone[other] = other == k ? 0 : 2;
            // Every region gets the case's owner, which undoes the transfers of earlier cases.
            for (int r = 1; r <= kRegionCount; ++r) w.region(r, c.owner);
            w.s.Year = static_cast<uint8_t>(c.year);
            // Builds a generator state whose first draw between 0 and span yields c.draw at the
            // given edge. The ASSERT stops the case if no such state is found.
            const auto state = kalvor::testing::StateWithDraws({{0, sec.span, c.draw, c.edge}});
            ASSERT_TRUE(state);
            kalvor::testing::SetGenerator(w.s.RandomGeneratorState, *state);
            ScriptedSecessions(w.sim);
            EXPECT_EQ(w.s.SecessionDone[k], c.happens ? 2 : 0);
            EXPECT_EQ(w.sim.shown(WindowId::sezession), c.happens);
            for (int r = 1; r <= kRegionCount; ++r) {
                const bool listed = std::find(sec.regions.begin(), sec.regions.end(), r) != sec.regions.end();
                // A listed region passes to sec.to only when the secession fires; every other
                // region keeps the case's owner.
                EXPECT_EQ(w.s.RegionOwner[r], listed && c.happens ? sec.to : c.owner) << "region " << r;
            }
        }
    }
}

// A joined machine takes the host's secession by the year: the realm of
// that year's secession takes its regions from nation 1.
TEST(Secessions, TheJoinedPlayerTakesTheSecessionOfTheYear) {
    struct Case {
        int year;
        std::vector<int> regions;
        int to;
    };
    // No draw happens on a joined machine. Years 20..29, 40..59, 60..79 and 80..99 each pick their
    // whole secession; years 19, 30..39 and 100 pick none.
    const Case cases[] = {
        {19, {}, 0},  {20, {15}, 7},  {29, {15}, 7},  {30, {}, 0},  {39, {}, 0},
        {40, {11, 16, 17, 18, 20}, 6}, {59, {11, 16, 17, 18, 20}, 6}, {60, {99, 100}, 45},
        {79, {99, 100}, 45}, {80, {96, 97, 98}, 46}, {99, {96, 97, 98}, 46}, {100, {}, 0},
    };
    World w;
    // Player 2 marks a joined machine, which takes the host's secession by the year alone.
    w.s.LocalPlayer = 2;
    for (const Case& c : cases) {
        // All regions go back to nation 1 before each case, so one case's transfers cannot carry
        // into the next.
        for (int r = 1; r <= kRegionCount; ++r) w.region(r, 1);
        w.s.Year = static_cast<uint8_t>(c.year);
        ReceiveSecession(w.sim);
        for (int r = 1; r <= kRegionCount; ++r) {
            const bool listed = std::find(c.regions.begin(), c.regions.end(), r) != c.regions.end();
            EXPECT_EQ(w.s.RegionOwner[r], listed ? c.to : 1) << "year " << c.year << " region " << r;
        }
    }
}

// ---- Totals ------------------------------------------------------------------------------

TEST(WorldTotals, ArmyAveragesDoNotWrap) {
    World w;
    // Eight armies of nation 4 on one tile, all alike except army 1, whose experience is 5050.
    for (int a = 1; a <= 8; ++a) {
        w.s.ArmySize[a] = 100;
        w.s.ArmyPosX[a] = 10;
        w.s.ArmyPosY[a] = 10;
        w.s.ArmyOwner[a] = 4;
        w.s.ArmyMotivation[a] = 10000;
        w.s.ArmyExperience[a] = a == 1 ? 5050 : 5000;
    }
    // Afterwards army 1 holds motivation 10050 and experience 4949, army 2 keeps 5000, and nation
    // 4's motivation reads 10050.
    NationArmyTotals(w.sim);
    EXPECT_EQ(w.s.ArmyMotivation[1], 10050);
    EXPECT_EQ(w.s.ArmyExperience[1], 4949);
    EXPECT_EQ(w.s.ArmyExperience[2], 5000);
    EXPECT_EQ(w.s.NationArmyMotivation[4], 10050);
    // A nation without armies gets motivation 10000 and experience 5000.
    EXPECT_EQ(w.s.NationArmyMotivation[5], 10000) << "no armies";
    EXPECT_EQ(w.s.NationArmyExperience[5], 5000);
}

TEST(WorldTotals, IdleComputerArmiesDropTheirOrders) {
    World w;
    // Every army stands at (30, 30) with order 3 and a trail entry; only the target column
    // differs.
    auto army = [&](int a, int tx) {
        w.s.ArmyPosX[a] = 30;
        w.s.ArmyPosY[a] = 30;
        w.s.ArmyTargetX[a] = static_cast<uint16_t>(tx);
        w.s.ArmyTargetY[a] = 30;
        w.s.ArmyAiOrder[a] = 3;
        w.s.ArmyTrailX[a][1] = 29;
    };
    army(1, 40);
    army(2, 30);  // on its target
    // Army 1, away from its target, loses its order, its target falls back to its position and its
    // trail is cleared. Army 2, already on its target, keeps order 3.
    HaltIdleComputerArmies(w.sim);
    EXPECT_EQ(w.s.ArmyAiOrder[1], 0);
    EXPECT_EQ(w.s.ArmyTargetX[1], 30);
    EXPECT_EQ(w.s.ArmyTrailX[1][1], 0);
    EXPECT_EQ(w.s.ArmyAiOrder[2], 3);
}

TEST(WorldTotals, RegionPassCountsNationsAndPoorRegionsShrink) {
    World w;
    // Region 1 is poor, since 4999 is below 5000; region 2 is rich at 20000. Both belong to nation
    // 47. Region 3 of nation 8 sits at 10000.
    w.region(1, 47, 100000, 4999);
    w.region(2, 47, 20000, 20000);
    w.region(3, 8, 320000, 10000);
    // The factor of 2 multiplies nation 8's infrastructure budget.
    w.s.NationInfraFactor[8] = 2;
    WorldRegionPass(w.sim);
    EXPECT_EQ(w.s.NationProvinces[47], 2);
    // The expected value is read back after the pass, because the pass itself changes inhabitants.
    EXPECT_EQ(w.s.NationSubjects[47], w.s.RegionInhabitants[1] + w.s.RegionInhabitants[2]);
    // 320000 / 320 = 1000; the tolerance of 2 leaves room for small moves in the inhabitants.
    EXPECT_NEAR(w.s.RegionVolunteers[3], 1000, 2) << "nation 8 raises a volunteer per 320 inhabitants";
    // With 320000 inhabitants and prosperity 10000 unchanged, this is 16 x 10 x 2 = 320.
    EXPECT_EQ(w.s.NationInfraBudget[8], (w.s.RegionInhabitants[3] / 20000) * (w.s.RegionProsperity[3] / 1000) * 2);
    EXPECT_EQ(w.s.RegionGarrison[1], 10) << "inhabitants div 10000";
}

// A poor region (prosperity below 5000) gains 5 prosperity and, above
// 30,000 inhabitants, loses a 2500th of them; a rich one (above 15000)
// keeps 1999 of each 2000 prosperity and, below 3,000,000 inhabitants,
// gains a 2500th. The walk of the growth rates draws a step of 0 for the
// first nine regions, so their figures move by these rules only.
TEST(WorldTotals, PoorRegionsShrinkAndRichOnesGrow) {
    struct Case {
        int32_t inhabitants;
        uint16_t prosperity;
        int32_t inhabitantsAfter;
        uint16_t prosperityAfter;
    };
    // Integer division comes first. 2999999 / 2500 = 1199, and 1199 x 2501 = 2998699, which ends
    // below the start. 15001 / 2000 = 7 gives 7 x 1999 = 13993. The bounds themselves do not
    // trigger: 3000000 is not below 3,000,000, 15000 is not above 15000, 30000 is not above 30000
    // and 5000 is not below 5000.
    const Case cases[] = {
        {2999999, 20000, 2999999 / 2500 * 2501, 20000 / 2000 * 1999},
        {3000000, 20000, 3000000, 19990},
        {1000000, 15000, 1000000, 15000},
        {1000000, 15001, 400 * 2501, 7 * 1999},
        {30001, 4999, 12 * 2499, 5004},
        {30000, 4999, 30000, 5004},
        {100000, 5000, 100000, 5000},
        {2500000, 19990, 2501000, 9 * 1999},
        // Far below nothing the count holds at its bottom.
        {INT32_MIN, 20000, INT32_MIN, 19990},
    };
    World w;
    // Regions are numbered 1..9 in table order, all of nation 8.
    int r = 0;
    for (const Case& c : cases) w.region(++r, 8, c.inhabitants, c.prosperity);
    // Nine forced draws, one for each region, give the step of 0 named above; if no seed yields
    // them, the test stops.
    ASSERT_TRUE(kalvor::testing::SeedForDraws(
        w.sim, {{3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}}));
    WorldRegionPass(w.sim);
    r = 0;
    for (const Case& c : cases) {
        ++r;
        EXPECT_EQ(w.s.RegionInhabitants[r], c.inhabitantsAfter) << r;
        EXPECT_EQ(w.s.RegionProsperity[r], c.prosperityAfter) << r;
    }
}

TEST(WorldTotals, CastleGarrisonRegrowsToFortyOne) {
    World w;
    // A castle tile with no garrison yet.
    w.s.FortificationLayer(60, 60) = 1;
    // Over three passes the garrison grows 5, 9, 13, that is 4 a pass after the first.
    const int expected[] = {5, 9, 13};
    for (int v : expected) {
        WorldTilePass(w.sim);
        EXPECT_EQ(w.s.GarrisonLayer(60, 60), v);
    }
    // 13 + 4 x 7 = 41, so 60 more passes reach the ceiling early and must stay on it.
    for (int i = 0; i < 60; ++i) WorldTilePass(w.sim);
    EXPECT_EQ(w.s.GarrisonLayer(60, 60), 41);
}

TEST(WorldTotals, SpecialRegionsAreRebuiltEveryTurn) {
    World w;
    // With both regions held by nation 47, entries 1 and 15 are set; entry 1 follows region 6.
    w.region(6, 47);
    w.region(94, 47);
    UpdateSpecialRegionsOwned(w.sim);
    EXPECT_EQ(w.s.SpecialRegionOwned[1], 1);
    EXPECT_EQ(w.s.SpecialRegionOwned[15], 1);
    w.s.RegionOwner[6] = 3;
    // The entries are recomputed from the owners on every call, so losing region 6 clears entry 1.
    UpdateSpecialRegionsOwned(w.sim);
    EXPECT_EQ(w.s.SpecialRegionOwned[1], 0);
}

// ---- The computer nations' building ----------------------------------------------

TEST(ComputerBuilding, WishesNeedABudgetBeyondFourThousand) {
    // Budgets on either side of 4000 in magnitude; only 4001 and -4001 may draw wishes.
    for (int32_t budget : {4000, 4001, -4000, -4001}) {
        int drawn = 0;
        // 40 seeds give the draws many chances; drawn sums the pending wishes across them.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            World w;
            w.sim.reseed(seed);
            w.s.NationInfraBudget[2] = budget;
            ComputerBuildingProjects(w.sim);
            drawn += w.s.AiProjectPending[2];
        }
        // Both signs count: a budget below -4000 draws just as one above 4000 does.
        EXPECT_EQ(drawn > 0, budget == 4001 || budget == -4001) << budget;
    }
}

TEST(ComputerBuilding, ATownReplacesACityAtNoCostAndALighthouseNeedsTheCoast) {
    World w;
    w.s.NationProvinces[2] = 0;  // the gate draw of Random(0) always opens
    // Nation 2 owns (10, 10), where settlement code 3 stands.
    w.s.OwnerLayer(10, 10) = 2;
    w.s.SettlementLayer(10, 10) = 3;
    w.s.AiProjectsA[2][5] = 1;  // town
    w.s.AiProjectsA[2][3] = 1;  // lighthouse, inland
    w.s.AiProjectPending[2] = 1;
    w.s.NationInfraBudget[2] = 100;
    // The town wish replaces the settlement with code 6 and starts a town job in slot 1, the first
    // free one. The lighthouse wish stays pending on this inland tile.
    ComputerBuildingProjects(w.sim);
    EXPECT_EQ(w.s.SettlementLayer(10, 10), 6) << "a town site";
    EXPECT_EQ(w.s.NationInfraBudget[2], 100);
    EXPECT_EQ(w.s.JobKind[1], job::kTown);
    EXPECT_EQ(w.s.AiProjectsA[2][3], 1) << "no lighthouse inland";
    EXPECT_EQ(w.s.ObservationPostLayer(10, 10), 0);
}

TEST(ComputerBuilding, AFullJobListKeepsTheWishAndTheBudget) {
    World w;
    // Kinds are written straight into every slot, so AddConstructionJob finds none free.
    for (int n = 1; n <= kJobSlots; ++n) w.s.JobKind[n] = job::kTown;
    w.s.OwnerLayer(10, 10) = 2;
    w.s.AiProjectsA[2][1] = 1;  // castle
    w.s.AiProjectPending[2] = 1;
    w.s.NationInfraBudget[2] = 5000;
    // The castle cannot start: the wish stays, no fortification appears and the budget is not
    // reduced.
    ComputerBuildingProjects(w.sim);
    EXPECT_EQ(w.s.AiProjectsA[2][1], 1);
    EXPECT_EQ(w.s.FortificationLayer(10, 10), 0);
    EXPECT_GE(w.s.NationInfraBudget[2], 5000 - 0) << "nothing was charged";
}

TEST(ComputerBuilding, DismantlingACastleLeavesARuinAndClearsItsZone) {
    World w;
    // A garrisoned castle of nation 2 with its small zone marked, and a dismantling wish in list
    // B.
    w.s.OwnerLayer(30, 30) = 2;
    w.s.FortificationLayer(30, 30) = 1;
    w.s.GarrisonLayer(30, 30) = 50;
    MarkFortZone(w.s, 30, 30, FortZone::Small);
    w.s.AiProjectsB[2][1] = 1;
    w.s.AiProjectPending[2] = 1;
    // Dismantling leaves fortification code 4, the ruin code seen above, drops the garrison to 0
    // and clears the zone.
    ComputerBuildingProjects(w.sim);
    EXPECT_EQ(w.s.FortificationLayer(30, 30), 4);
    EXPECT_EQ(w.s.GarrisonLayer(30, 30), 0);
    EXPECT_EQ(w.s.FortZoneLayer(31, 31), 0);
    EXPECT_EQ(InstallationUpkeep(w.s, 30, 30), 0) << "a ruin costs nothing";
}

// ---- Automatic management -------------------------------------------------------------

TEST(AutomaticManagement, EachCharacterRunsItsTasks) {
    World w;
    // The player's realm: one region of 2.5 millions, mood 7000, a tax rate of 70 and 2 orations.
    w.region(1, 47, 2500000);
    w.s.NationSubjects[47] = 2500000;
    w.s.NationGold[47] = 40000;
    w.s.RealmMood = 7000;
    w.s.TaxRate = 70;
    w.s.ClerkMotivation = 10000;
    w.s.RealmChristians = 1000000;
    w.s.RealmMoslems = 50000;
    w.s.Orations = 2;

    w.s.PersonEmployed[84] = 1;  // clerk staffing only
    // With only [84] set, the tax rate falls from 70 to 50 while orations and the administration
    // flag are left alone.
    AutomaticManagement(w.sim);
    EXPECT_EQ(w.s.TaxRate, 50);
    EXPECT_EQ(w.s.Orations, 2) << "the internal affairs stay as the player set them";
    EXPECT_EQ(w.s.AutoAdministration, 0);

    // Both [84] and [78] are set from here on.
    w.s.PersonEmployed[78] = 1;  // all three
    AutomaticManagement(w.sim);
    EXPECT_EQ(w.s.LibertyOfOpinion, 0) << "mood 7000 is not above 7000";
    EXPECT_EQ(w.s.DonationChristians, 3) << "16, held to 3";
    EXPECT_EQ(w.s.DonationMoslems, 0);
    EXPECT_EQ(w.s.Informants, 1400) << "x = 100 + 40";
    // The clerk pay rate comes out at 5 with clerk motivation 10000.
    EXPECT_EQ(w.s.ClerkPayRate, 5);
    w.s.RealmMood = 7001;
    w.s.PersonEmployed[78] = 0;  // dismissed: the tasks go on
    // [84] is still set; the tasks run, and mood 7001 turns liberty of opinion on.
    AutomaticManagement(w.sim);
    EXPECT_EQ(w.s.LibertyOfOpinion, 1);
}

TEST(AutomaticManagement, ZeroDivisorsLeaveTheirValues) {
    World w;
    // Only [78] is set. Subjects, clerk motivation, mood and fatigue are all 0 in the bare World.
    w.s.PersonEmployed[78] = 1;
    w.s.TaxCollectors = 300;
    w.s.ClerkPayRate = 7;
    w.s.Orations = 1;
    w.s.RealmMood = 0;
    // Each reckoning that would divide by one of those zeros is skipped, so its field keeps the
    // value set above.
    AutomaticManagement(w.sim);
    EXPECT_EQ(w.s.TaxCollectors, 300) << "no subjects";
    EXPECT_EQ(w.s.ClerkPayRate, 7) << "no clerk motivation";
    EXPECT_EQ(w.s.Orations, 1) << "mood and fatigue 0";
}

// A realm in despair employs no clerks rather than fewer than none: the
// reckonings that come out below 0 (prosperity and mood below nothing,
// diplomats' orders below nothing, subjects below nothing) employ none.
TEST(AutomaticManagement, AStaffNeverFallsBelowNone) {
    World w;
    w.s.PersonEmployed[78] = 1;  // all three tasks
    // Negative subjects, realm mood and diplomats' orders, with every staff at 500.
    w.s.NationSubjects[47] = -50000;
    w.s.NationProsperity[47] = 1000;
    w.s.RealmMood = -9000;
    w.s.DiplomatOrderCount = -3;
    w.s.TaxCollectors = w.s.SecurityClerks = w.s.Diplomats = w.s.Teachers = w.s.Physicians = w.s.Clergymen = 500;
    // Each staff that is reckoned below 0 is held at 0.
    AutomaticManagement(w.sim);
    // Subjects -50,000: x = -2, taken as 1, so teachers and physicians
    // come to -20 + 10 and clergymen to -20.
    for (int32_t staff : {w.s.Diplomats, w.s.Teachers, w.s.Physicians, w.s.Clergymen}) EXPECT_EQ(staff, 0);
    EXPECT_EQ(w.s.TaxCollectors, 500) << "a realm without subjects keeps its clerks";
    w.s.NationSubjects[47] = 2500000;  // 7,500,000 / subjects + 1 = 4: -8000 / 4
    // -8000 / 4 = -2000, held at 0 for both tax collectors and security clerks.
    AutomaticManagement(w.sim);
    EXPECT_EQ(w.s.TaxCollectors, 0);
    EXPECT_EQ(w.s.SecurityClerks, 0);
}

// ---- Random world events ------------------------------------------------------------

TEST(RandomWorldEvents, RollsFollowTheMachineAndTheRealm) {
    int regional = 0, holyWar = 0, wife = 0, realm = 0;
    // 400 seeds: odd seeds run as the host, even seeds as a joined machine.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        World w;
        w.sim.reseed(seed);
        w.s.LocalPlayer = seed % 2 ? 1 : 2;  // every other run a joined machine
        // Moslems stay at 0, so 100 Christians are enough to lead.
        w.s.RealmChristians = 100;           // Christians lead: no holy war
        RandomWorldEvents(w.sim);
        const GameState& s = w.s;
        const bool anyRegional = s.RandomEventBadHarvest || s.RandomEventRecordHarvest ||
                                 s.RandomEventPopulationGrowth || s.RandomEventEconomicGrowth ||
                                 s.RandomEventVolcano || s.RandomEventEarthquake;
        if (w.s.LocalPlayer == 2) {
            EXPECT_FALSE(anyRegional) << "a joined machine never rolls the regions";
        }
        regional += anyRegional;
        holyWar += s.RandomEventHolyWar;
        wife += s.RandomEventWifePopularity;
        // Realm events carry kinds from 12 upward.
        realm += s.RandomEventKind >= 12;
    }
    // No run may draw a holy war or the wife's popularity. At least one host run must draw a
    // regional event and one a realm event.
    EXPECT_EQ(holyWar, 0);
    EXPECT_EQ(wife, 0) << "no living wife";
    EXPECT_GT(realm, 0);
    EXPECT_GT(regional, 0);
}

// ---- Map upkeep ----------------------------------------------------------------------

TEST(MapUpkeep, CeilingsFollowGroundSettlementsRoadsAndRivers) {
    World w;
    w.s.SettlementLayer(50, 50) = 2;  // town
    w.s.RoadLayer(51, 50) = 1;
    w.s.RiverLayer(51, 50) = 3;
    // (52, 50) lies two tiles from (50, 50) and two from (54, 50), so both towns' squares cover
    // it.
    w.s.SettlementLayer(54, 50) = 2;  // a second town, overlapping
    w.s.TerrainCodeLayer(70, 70) = 2;
    w.s.AgrarianDepotLayer(70, 70) = 2;
    w.s.AgrarianDepotLayer(80, 80) = 3;
    w.s.SettlementLayer(100, 100) = 4;  // commercial port
    w.s.TerrainCodeLayer(101, 100) = 30;
    // One pass sets the ceilings and the depot stocks.
    MapUpkeepAndClamps(w.sim);
    EXPECT_EQ(w.s.ProductionCapLayer(51, 50), 150) << "10 x 3 x 2 x 5 / 2";
    EXPECT_EQ(w.s.ProductionCapLayer(52, 50), 30) << "two towns' squares multiply once";
    EXPECT_EQ(w.s.ProductionCapLayer(70, 70), 100) << "an agrarian centre on forest";
    // Depot code 3 leaves a stock of 20 on its tile.
    EXPECT_EQ(w.s.DepotStockLayer(80, 80), 20);
    EXPECT_EQ(w.s.ProductionCapLayer(101, 100), 40) << "a coast tile by the port";
    // The meadow beside the port keeps the base ceiling of 10, while the coast tile gets 40.
    EXPECT_EQ(w.s.ProductionCapLayer(102, 100), 10) << "a meadow by the port";
}

TEST(MapUpkeep, ClampsHoldValuesInTheirRanges) {
    struct Case {
        uint16_t prosperity, mood, prosperityAfter, moodAfter;
    };
    // Prosperity is held between 1500 and 58000, mood between 1500 and 61000. A value of 0 rises
    // to 1500; prosperity of 60000 or 65000 falls to 58000; mood of 61001 or 65535 falls to 61000.
    const Case cases[] = {{1500, 1500, 1500, 1500}, {1501, 61000, 1501, 61000}, {60000, 61001, 58000, 61000},
                          {65000, 65535, 58000, 61000}, {0, 0, 1500, 1500}};
    for (const Case& c : cases) {
        World w;
        // Region 9 has no owner, and the clamps still apply to it.
        w.s.RegionProsperity[9] = c.prosperity;
        w.s.RegionMood[9] = c.mood;
        // Iron parts above 100000 fall to 100000; a negative order count rises to 0.
        w.s.IronParts = 200000;
        w.s.DiplomatOrderCount = -3;
        MapUpkeepAndClamps(w.sim);
        EXPECT_EQ(w.s.RegionProsperity[9], c.prosperityAfter) << c.prosperity;
        EXPECT_EQ(w.s.RegionMood[9], c.moodAfter) << c.mood;
        EXPECT_EQ(w.s.IronParts, 100000);
        EXPECT_EQ(w.s.DiplomatOrderCount, 0);
    }
}

TEST(MapUpkeep, ComputerNationsAverageTheirRegions) {
    World w;
    // Two regions of nation 5 at 60000 each; their sum of 120000 is beyond what a uint16_t holds.
    w.region(1, 5, 100000, 60000);
    w.region(2, 5, 100000, 60000);
    w.s.NationProvinces[5] = 2;
    // Nation 6 has no provinces, so its prosperity becomes 0 rather than keeping 999.
    w.s.NationProvinces[6] = 0;
    w.s.NationProsperity[6] = 999;
    MapUpkeepAndClamps(w.sim);
    EXPECT_EQ(w.s.NationProsperity[5], 60000) << "averaged before the clamps, in a sum that does not wrap";
    EXPECT_EQ(w.s.RegionProsperity[1], 58000);
    EXPECT_EQ(w.s.NationProsperity[6], 0);
}

// ---- Aims and the end of the game --------------------------------------------------

// A healthy realm of ten regions that meets no end (none of them one of
// the besieged centre's aims).
struct Realm : World {
    Realm() {
        // Regions 21..30 belong to nation 47 and every other region of 1..100 to nation 3, all at
        // 500000 inhabitants and prosperity 10000.
        for (int r = 1; r <= 100; ++r) region(r, r >= 21 && r <= 30 ? 47 : 3, 500000, 10000);
        s.NationProvinces[47] = 10;
        s.NationSubjects[47] = 5000000;
        s.NationProsperity[47] = 10000;
        s.RealmMood = 10000;
        s.NationArmyMotivation[47] = 10000;
        // Tests switch MapType to 3 for the besieged centre and to 2 for a random map.
        s.MapType = 1;
        // Year 10 lies far from the besieged centre's years 58..60.
        s.Year = 10;
        // Every nation gets the same figures, so aims 6 and 7 compare against 5 millions and 10000
        // everywhere. Relation 8 toward nation 47 keeps the peace end away.
        for (int n = 1; n <= kNationCount; ++n) {
            s.DiplomacyMatrix[n][47] = 8;
            s.NationProsperity[n] = 10000;
            s.NationSubjects[n] = 5000000;
        }
    }
};

TEST(Aims, EndCodesAsATableOfRealms) {
    struct Case {
        const char* what;
        // A captureless lambda converts to this plain function pointer.
        void (*set)(GameState&);
        int endCode;
    };
    // Later checks override earlier ones: the region end 4 replaces the subjects end 1, and the
    // defeat 105 replaces the crown 1.
    const Case cases[] = {
        {"nothing", [](GameState&) {}, 0},
        {"subjects", [](GameState& s) { s.NationSubjects[47] = 40000001; }, 1},
        {"region of 11 millions after the subjects",
         [](GameState& s) {
             s.NationSubjects[47] = 40000001;
             s.RegionInhabitants[23] = 11000000;
         },
         4},
        {"peace with all", [](GameState& s) { s.DiplomacyMatrix.fill({}); }, 10},
        {"emperor and defeat: the defeat wins",
         [](GameState& s) {
             s.NationSubjects[47] = 40000001;
             s.CreditRisk = 201;
         },
         105},
        {"all regions lost", [](GameState& s) { s.NationProvinces[47] = 0; }, 101},
        {"poor regions", [](GameState& s) { for (int r = 21; r <= 30; ++r) s.RegionProsperity[r] = 1900; }, 103},
        {"aim not chosen", [](GameState& s) { s.LossBalance = 20000000; }, 0},
        {"aim 5 chosen",
         [](GameState& s) {
             s.OptionalAims[5] = 1;
             s.LossBalance = 20000000;
         },
         205},
        {"aim 5 on the besieged centre",
         [](GameState& s) {
             // On the besieged centre map the optional aims are not judged.
             s.MapType = 3;
             s.OptionalAims[5] = 1;
             s.LossBalance = 20000000;
         },
         0},
        {"besieged centre taken", [](GameState& s) { s.MapType = 3, s.RegionOwner[81] = 47; }, 109},
        {"besieged centre survived", [](GameState& s) { s.MapType = 3, s.Year = 60; }, 108},
        {"aim 3 against an equal",
         [](GameState& s) {
             s.OptionalAims[3] = 1;
             for (int n = 1; n <= kNationCount; ++n) {
                 s.NationFieldPower[n] = 100000;
                 s.NationArmyMotivation[n] = 10000;
                 s.NationArmyExperience[n] = 5000;
                 s.NationArmyGuidance[n] = 5000;
             }
         },
         0},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh Realm, so no case's setter leaks into the next.
        Realm w;
        c.set(w.s);
        AimsAndEndOfGame(w.sim);
        EXPECT_EQ(w.s.EndCode, c.endCode) << c.what;
        // The nation text window is shown exactly when an end code is set.
        EXPECT_EQ(w.sim.shown(WindowId::nationtext), c.endCode != 0) << c.what;
    }
}

// Every end, defeat, aim and warning at its threshold and one step short
// of it, in a healthy realm of ten regions (21..30) where nothing else
// holds. Each row gives the end code and the warning code of the turn.
TEST(Aims, EveryCodeAtItsThresholdAndOneShort) {
    struct Case {
        const char* what;
        // std::function is used because some setters capture forces or armies.
        std::function<void(GameState&)> set;
        int endCode, warningCode;
    };
    using S = GameState&;
    // Gives nation n the field power `field` and the same motivation, experience and guidance as
    // every other nation.
    auto forces = [](S s, int n, int field) {
        s.NationFieldPower[n] = field;
        s.NationArmyMotivation[n] = 10000;
        s.NationArmyExperience[n] = 5000;
        s.NationArmyGuidance[n] = 5000;
    };
    // Strength (power / 100) x (motivation / 1000) x (experience / 500) x
    // (guidance / 1000): 1000 x 10 x 10 x 5 for every other nation.
    auto armies = [forces](S s, int mine) {
        // All nations first get 100000, then nation 47 gets `mine`. With 100100 it scores 1001 x
        // 10 x 10 x 5 = 500500 against 500000.
        for (int n = 1; n <= kNationCount; ++n) forces(s, n, 100000);
        forces(s, 47, mine);
    };
    // Each threshold is tried just above it and exactly on it, for the end and for its warning.
    // Reaching the end's value without passing it still warns.
    const Case cases[] = {
        {"nothing holds", [](S) {}, 0, 0},
        // Crowned emperor.
        {"subjects above 40 millions", [](S s) { s.NationSubjects[47] = 40'000'001; }, 1, 1},
        {"subjects of 40 millions", [](S s) { s.NationSubjects[47] = 40'000'000; }, 0, 1},
        {"subjects above 38 millions warn", [](S s) { s.NationSubjects[47] = 38'000'001; }, 0, 1},
        {"subjects of 38 millions", [](S s) { s.NationSubjects[47] = 38'000'000; }, 0, 0},
        {"prosperity above 40000", [](S s) { s.NationProsperity[47] = 40001; }, 2, 2},
        {"prosperity of 40000", [](S s) { s.NationProsperity[47] = 40000; }, 0, 2},
        {"prosperity above 38000 warns", [](S s) { s.NationProsperity[47] = 38001; }, 0, 2},
        {"prosperity of 38000", [](S s) { s.NationProsperity[47] = 38000; }, 0, 0},
        {"mood above 40000", [](S s) { s.RealmMood = 40001; }, 3, 3},
        {"mood of 40000", [](S s) { s.RealmMood = 40000; }, 0, 3},
        {"mood above 38000 warns", [](S s) { s.RealmMood = 38001; }, 0, 3},
        {"mood of 38000", [](S s) { s.RealmMood = 38000; }, 0, 0},
        {"a region above 10 millions", [](S s) { s.RegionInhabitants[25] = 10'000'001; }, 4, 4},
        {"a region of 10 millions", [](S s) { s.RegionInhabitants[25] = 10'000'000; }, 0, 4},
        {"a region above 9.5 millions warns", [](S s) { s.RegionInhabitants[25] = 9'500'001; }, 0, 4},
        {"a region of 9.5 millions", [](S s) { s.RegionInhabitants[25] = 9'500'000; }, 0, 0},
        {"a region's prosperity above 55000", [](S s) { s.RegionProsperity[25] = 55001; }, 5, 5},
        {"a region's prosperity of 55000", [](S s) { s.RegionProsperity[25] = 55000; }, 0, 5},
        {"a region's prosperity above 52000 warns", [](S s) { s.RegionProsperity[25] = 52001; }, 0, 5},
        {"a region's prosperity of 52000", [](S s) { s.RegionProsperity[25] = 52000; }, 0, 0},
        {"a region's mood above 55000", [](S s) { s.RegionMood[25] = 55001; }, 6, 6},
        {"a region's mood of 55000", [](S s) { s.RegionMood[25] = 55000; }, 0, 6},
        {"a region's mood above 52000 warns", [](S s) { s.RegionMood[25] = 52001; }, 0, 6},
        {"a region's mood of 52000", [](S s) { s.RegionMood[25] = 52000; }, 0, 0},
        {"creditworthiness above a million", [](S s) { s.Creditworthiness[1] = 1'000'001; }, 7, 7},
        {"creditworthiness of a million", [](S s) { s.Creditworthiness[1] = 1'000'000; }, 0, 7},
        {"creditworthiness above 950000 warns", [](S s) { s.Creditworthiness[1] = 950'001; }, 0, 7},
        {"creditworthiness of 950000", [](S s) { s.Creditworthiness[1] = 950'000; }, 0, 0},
        {"field, siege and naval power above 500000",
         [](S s) {
             // Field, siege and naval power are summed: 200000 + 200000 + 100001 = 500001, which
             // passes 500000.
             s.NationFieldPower[47] = 200'000;
             s.NationSiegePower[47] = 200'000;
             s.NationNavalPower[47] = 100'001;
         },
         8, 8},
        {"power of 500000",
         [](S s) {
             s.NationFieldPower[47] = 200'000;
             s.NationSiegePower[47] = 200'000;
             s.NationNavalPower[47] = 100'000;
         },
         0, 8},
        {"power above 475000 warns", [](S s) { s.NationSiegePower[47] = 475'001; }, 0, 8},
        {"power of 475000", [](S s) { s.NationNavalPower[47] = 475'000; }, 0, 0},
        {"motivation and guidance above 65000", [](S s) { s.NationArmyGuidance[47] = 55'001; }, 9, 9},
        {"motivation and guidance of 65000", [](S s) { s.NationArmyGuidance[47] = 55'000; }, 0, 9},
        // The warning's threshold is ours: 95 per cent of the end's.
        {"motivation and guidance above 61750 warn", [](S s) { s.NationArmyGuidance[47] = 51'751; }, 0, 9},
        {"motivation and guidance of 61750", [](S s) { s.NationArmyGuidance[47] = 51'750; }, 0, 0},
        {"peace or better with all",
         [](S s) {
             // Every relation toward 47 becomes 3 and 47's own entry becomes kSelf; with no nation
             // above 3, the peace end holds.
             for (int n = 1; n <= kNationCount; ++n) s.DiplomacyMatrix[n][47] = 3;
             s.DiplomacyMatrix[47][47] = relation::kSelf;
         },
         10, 0},
        {"one nation above peace warns",
         [](S s) {
             for (int n = 1; n <= kNationCount; ++n) s.DiplomacyMatrix[n][47] = 3;
             s.DiplomacyMatrix[47][47] = relation::kSelf;
             // A single nation at 4 turns the end into its warning.
             s.DiplomacyMatrix[1][47] = 4;
         },
         0, 10},
        {"two nations above peace",
         [](S s) {
             for (int n = 1; n <= kNationCount; ++n) s.DiplomacyMatrix[n][47] = 3;
             // Two nations at 4 give neither the end nor the warning; 47's own entry stays 3 here.
             s.DiplomacyMatrix[1][47] = s.DiplomacyMatrix[52][47] = 4;
         },
         0, 0},
        {"all four key inventions",
         [](S s) { s.MilitaryInventions[8] = s.MilitaryInventions[9] = s.AgrarianInventions[4] = s.AgrarianInventions[5] = 1; },
         11, 0},
        {"three key inventions warn",
         [](S s) { s.MilitaryInventions[8] = s.MilitaryInventions[9] = s.AgrarianInventions[5] = 1; }, 0, 11},
        {"two key inventions", [](S s) { s.MilitaryInventions[9] = s.AgrarianInventions[4] = 1; }, 0, 0},
        // With regions of prosperity and mood 30000 the averages stay high.
        {"more than 50 provinces",
         [](S s) {
             s.NationProvinces[47] = 51;
             // With 51 provinces, ten regions of 10000 would average 100000 / 51 = 1960, below the
             // 2000 defeats. At 30000 they average 300000 / 51 = 5882.
             for (int r = 21; r <= 30; ++r) s.RegionProsperity[r] = s.RegionMood[r] = 30000;
         },
         12, 12},
        {"50 provinces",
         [](S s) {
             s.NationProvinces[47] = 50;
             for (int r = 21; r <= 30; ++r) s.RegionProsperity[r] = s.RegionMood[r] = 30000;
         },
         0, 12},
        {"more than 47 provinces warn",
         [](S s) {
             s.NationProvinces[47] = 48;
             for (int r = 21; r <= 30; ++r) s.RegionProsperity[r] = s.RegionMood[r] = 30000;
         },
         0, 12},
        {"47 provinces",
         [](S s) {
             s.NationProvinces[47] = 47;
             for (int r = 21; r <= 30; ++r) s.RegionProsperity[r] = s.RegionMood[r] = 30000;
         },
         0, 0},
        // Defeats. The averages are sums of each own region's value divided
        // by the ten provinces.
        {"no province", [](S s) { s.NationProvinces[47] = 0; }, 101, 101},
        {"average inhabitants below 30000",
         [](S s) {
             for (int r = 21; r <= 30; ++r) s.RegionInhabitants[r] = 30'000;
             // 9 x 30000 + 29990 = 299990, and 299990 / 10 = 29999, below 30000.
             s.RegionInhabitants[30] = 29'990;
         },
         102, 0},
        {"average inhabitants of 30000", [](S s) { for (int r = 21; r <= 30; ++r) s.RegionInhabitants[r] = 30'000; },
         0, 0},
        {"average prosperity below 2000",
         [](S s) {
             for (int r = 21; r <= 30; ++r) s.RegionProsperity[r] = 2'000;
             // 9 x 2000 + 1990 = 19990, and 19990 / 10 = 1999, below 2000.
             s.RegionProsperity[21] = 1'990;
         },
         103, 0},
        {"average prosperity of 2000", [](S s) { for (int r = 21; r <= 30; ++r) s.RegionProsperity[r] = 2'000; }, 0, 0},
        {"average mood below 2000",
         [](S s) {
             for (int r = 21; r <= 30; ++r) s.RegionMood[r] = 2'000;
             // The same sum for mood gives an average of 1999.
             s.RegionMood[27] = 1'990;
         },
         104, 0},
        {"average mood of 2000", [](S s) { for (int r = 21; r <= 30; ++r) s.RegionMood[r] = 2'000; }, 0, 0},
        {"subjects below 35000 warn", [](S s) { s.NationSubjects[47] = 34'999; }, 0, 102},
        {"subjects of 35000", [](S s) { s.NationSubjects[47] = 35'000; }, 0, 0},
        {"prosperity below 2200 warns", [](S s) { s.NationProsperity[47] = 2199; }, 0, 103},
        {"prosperity of 2200", [](S s) { s.NationProsperity[47] = 2200; }, 0, 0},
        {"mood below 2200 warns", [](S s) { s.RealmMood = 2199; }, 0, 104},
        {"mood of 2200", [](S s) { s.RealmMood = 2200; }, 0, 0},
        {"credit risk above 200", [](S s) { s.CreditRisk = 201; }, 105, 105},
        {"credit risk of 200", [](S s) { s.CreditRisk = 200; }, 0, 105},
        {"credit risk above 190 warns", [](S s) { s.CreditRisk = 191; }, 0, 105},
        {"credit risk of 190", [](S s) { s.CreditRisk = 190; }, 0, 0},
        {"crime and corruption above 50000",
         [](S s) {
             s.Criminality = 25'000;
             // Criminality and corruption are summed: 25000 + 25001 = 50001.
             s.Corruption = 25'001;
         },
         106, 106},
        {"crime and corruption of 50000",
         [](S s) {
             s.Criminality = 25'000;
             s.Corruption = 25'000;
         },
         0, 106},
        {"crime and corruption above 47000 warn", [](S s) { s.Criminality = 47'001; }, 0, 106},
        {"crime and corruption of 47000", [](S s) { s.Corruption = 47'000; }, 0, 0},
        {"army motivation below 2000", [](S s) { s.NationArmyMotivation[47] = 1999; }, 107, 107},
        {"army motivation of 2000", [](S s) { s.NationArmyMotivation[47] = 2000; }, 0, 107},
        {"army motivation below 2200 warns", [](S s) { s.NationArmyMotivation[47] = 2199; }, 0, 107},
        {"army motivation of 2200", [](S s) { s.NationArmyMotivation[47] = 2200; }, 0, 0},
        // The optional aims (Europe map).
        {"aim 1: no nation above 4",
         [](S s) {
             s.OptionalAims[1] = 1;
             // Aim 1 with every relation at 4 and none above it.
             for (int n = 1; n <= kNationCount; ++n) s.DiplomacyMatrix[n][47] = 4;
         },
         201, 0},
        {"aim 1: one nation above 4",
         [](S s) {
             s.OptionalAims[1] = 1;
             for (int n = 1; n <= kNationCount; ++n) s.DiplomacyMatrix[n][47] = 4;
             // One nation at 5 gives neither the end nor the warning.
             s.DiplomacyMatrix[9][47] = 5;
         },
         0, 0},
        {"aim 1: two nations above 4 warn",
         [](S s) {
             s.OptionalAims[1] = 1;
             for (int n = 1; n <= kNationCount; ++n) s.DiplomacyMatrix[n][47] = 4;
             // Two nations at 5 give the warning.
             s.DiplomacyMatrix[9][47] = s.DiplomacyMatrix[50][47] = 5;
         },
         0, 201},
        {"aim 2: two key inventions",
         [](S s) {
             s.OptionalAims[2] = 1;
             // Military 8 and agrarian 4 are enough for aim 2; a single key invention only warns.
             s.MilitaryInventions[8] = s.AgrarianInventions[4] = 1;
         },
         202, 202},
        {"aim 2: one key invention warns",
         [](S s) {
             s.OptionalAims[2] = 1;
             s.AgrarianInventions[5] = 1;
         },
         0, 202},
        {"aim 3: the strongest",
         [armies](S s) {
             s.OptionalAims[3] = 1;
             // 100100 / 100 = 1001 against 1000 for every other nation.
             armies(s, 100'100);
         },
         203, 0},
        // Every factor of the strength counts by its own step: the others
        // stand just below a step, the player's nation on it.
        {"aim 3: the strongest by its power",
         [armies](S s) {
             s.OptionalAims[3] = 1;
             armies(s, 100'100);
             // The others at 100099 still score 1000 by integer division, so 500000 stands against
             // 500500.
             for (int n = 1; n <= kNationCount; ++n)
                 if (n != 47) s.NationFieldPower[n] = 100'099;
         },
         203, 0},
        {"aim 3: the strongest by its motivation",
         [armies](S s) {
             s.OptionalAims[3] = 1;
             armies(s, 100'000);
             // 10999 / 1000 = 10 against 11000 / 1000 = 11.
             for (int n = 1; n <= kNationCount; ++n) s.NationArmyMotivation[n] = 10'999;
             s.NationArmyMotivation[47] = 11'000;
         },
         203, 0},
        {"aim 3: the strongest by its experience",
         [armies](S s) {
             s.OptionalAims[3] = 1;
             armies(s, 100'000);
             // 5499 / 500 = 10 against 5500 / 500 = 11.
             for (int n = 1; n <= kNationCount; ++n) s.NationArmyExperience[n] = 5'499;
             s.NationArmyExperience[47] = 5'500;
         },
         203, 0},
        {"aim 3: the strongest by its guidance",
         [armies](S s) {
             s.OptionalAims[3] = 1;
             armies(s, 100'000);
             // 5999 / 1000 = 5 against 6000 / 1000 = 6.
             for (int n = 1; n <= kNationCount; ++n) s.NationArmyGuidance[n] = 5'999;
             s.NationArmyGuidance[47] = 6'000;
         },
         203, 0},
        {"aim 3: as strong as the others",
         [armies](S s) {
             s.OptionalAims[3] = 1;
             // 100099 / 100 = 1000, so equal strength does not win aim 3.
             armies(s, 100'099);
         },
         0, 0},
        {"aim 3: one nation stronger warns",
         [armies, forces](S s) {
             s.OptionalAims[3] = 1;
             armies(s, 100'000);
             // A single stronger nation warns.
             forces(s, 1, 100'100);
         },
         0, 203},
        {"aim 3: two nations stronger",
         [armies, forces](S s) {
             s.OptionalAims[3] = 1;
             armies(s, 100'000);
             forces(s, 12, 100'100);
             // Two stronger nations give nothing.
             forces(s, 50, 100'100);
         },
         0, 0},
        {"aim 4: five millions of gold and goods",
         [](S s) {
             s.OptionalAims[4] = 1;
             // Gold, stock, iron, wood and bronze are summed: 5 x 1000000 reaches the 5 millions.
             s.NationGold[47] = s.StockTotal = s.IronParts = s.WoodParts = 1'000'000;
             s.BronzeParts = 1'000'000;
         },
         204, 204},
        {"aim 4: one short of five millions",
         [](S s) {
             s.OptionalAims[4] = 1;
             s.NationGold[47] = s.StockTotal = s.IronParts = s.WoodParts = 1'000'000;
             // A total of 4999999 only warns.
             s.BronzeParts = 999'999;
         },
         0, 204},
        {"aim 4: 4.75 millions warn",
         [](S s) {
             s.OptionalAims[4] = 1;
             // Gold alone counts toward the 4.75 millions of the warning.
             s.NationGold[47] = 4'750'000;
         },
         0, 204},
        {"aim 4: one short of 4.75 millions",
         [](S s) {
             s.OptionalAims[4] = 1;
             s.NationGold[47] = 4'749'999;
         },
         0, 0},
        {"aim 5: losses of 15 millions", [](S s) { s.OptionalAims[5] = 1, s.LossBalance = 15'000'000; }, 205, 205},
        {"aim 5: one short", [](S s) { s.OptionalAims[5] = 1, s.LossBalance = 14'999'999; }, 0, 205},
        {"aim 5: 12 millions warn", [](S s) { s.OptionalAims[5] = 1, s.LossBalance = 12'000'000; }, 0, 205},
        {"aim 5: one short of 12 millions", [](S s) { s.OptionalAims[5] = 1, s.LossBalance = 11'999'999; }, 0, 0},
        // Biggest country: subjects not below 11/10 and prosperity not below
        // 6/5 of every other nation's (5 millions and 10000 each).
        {"aim 6: the biggest",
         [](S s) {
             s.OptionalAims[6] = 1;
             s.NationSubjects[47] = 5'500'000;
             // 5500000 and 12000 are exactly 11/10 of 5 millions and 6/5 of 10000, so equality
             // meets aim 6.
             s.NationProsperity[47] = 12'000;
         },
         206, 0},
        {"aim 6: one subject short",
         [](S s) {
             s.OptionalAims[6] = 1;
             s.NationSubjects[47] = 5'499'999;
             // One subject short fails against every nation at once, and that gives no warning.
             s.NationProsperity[47] = 12'000;
         },
         0, 0},
        {"aim 6: one comparison fails: warns",
         [](S s) {
             s.OptionalAims[6] = 1;
             s.NationSubjects[47] = 5'500'000;
             s.NationProsperity[47] = 12'000;
             // 6/5 of 10005 is 12006, so only nation 1's comparison fails; a single failed
             // comparison warns.
             s.NationProsperity[1] = 10'005;
         },
         0, 206},
        {"aim 7: the happiest",
         [](S s) {
             s.OptionalAims[7] = 1;
             // 20000 against every other nation's 10000 meets aim 7.
             s.NationProsperity[47] = 20'000;
         },
         207, 0},
        {"aim 7: one short",
         [](S s) {
             s.OptionalAims[7] = 1;
             // 19999 fails against all of them.
             s.NationProsperity[47] = 19'999;
         },
         0, 0},
        {"aim 7: one happier nation warns",
         [](S s) {
             s.OptionalAims[7] = 1;
             s.NationProsperity[47] = 20'000;
             // 20000 against 10001 fails once, which warns.
             s.NationProsperity[1] = 10'001;
         },
         0, 207},
        // Most powerful region: prosperity above 6/5 and inhabitants above
        // 11/10 of every other region's (10000 and 500000).
        {"aim 8: the most powerful region",
         [](S s) {
             s.OptionalAims[8] = 1;
             s.RegionProsperity[25] = 12'001;
             // 12001 and 550001 are one above 6/5 of 10000 and one above 11/10 of 500000.
             s.RegionInhabitants[25] = 550'001;
         },
         208, 208},
        {"aim 8: one short in prosperity",
         [](S s) {
             s.OptionalAims[8] = 1;
             s.RegionProsperity[25] = 12'000;
             // 12000 is not above 12000, so the region fails against every other region.
             s.RegionInhabitants[25] = 550'001;
         },
         0, 0},
        {"aim 8: one comparison short warns",
         [](S s) {
             s.OptionalAims[8] = 1;
             s.RegionProsperity[25] = 12'001;
             s.RegionInhabitants[25] = 550'001;
             // 11/10 of 500010 is 550011, so only region 1's comparison fails and aim 8 warns.
             s.RegionInhabitants[1] = 500'010;
         },
         0, 208},
        // The first region and the first nation count like any other.
        {"the first region counts in the averages",
         [](S s) {
             s.RegionOwner[30] = 3;
             s.RegionOwner[1] = 47;
             // Region 1 takes region 30's place in the realm, and all ten own regions hold 30000,
             // averaging exactly 30000. If region 1 were skipped, the average would be 270000 / 10
             // = 27000, a defeat.
             for (int r = 1; r <= 29; ++r) s.RegionInhabitants[r] = 30'000;
         },
         0, 0},
        {"the first region crowns", [](S s) { s.RegionOwner[1] = 47, s.RegionMood[1] = 55'001; }, 6, 6},
        {"aim 8: the first region the most powerful",
         [](S s) {
             s.OptionalAims[8] = 1;
             // Region 1 counts for aim 8 as well.
             s.RegionOwner[1] = 47;
             s.RegionProsperity[1] = 12'001;
             s.RegionInhabitants[1] = 550'001;
         },
         208, 208},
        // The besieged centre.
        {"besieged centre: year 60", [](S s) { s.MapType = 3, s.Year = 60; }, 108, 0},
        {"besieged centre: year 59", [](S s) { s.MapType = 3, s.Year = 59; }, 0, 0},
        {"besieged centre: year 58 warns", [](S s) { s.MapType = 3, s.Year = 58; }, 0, 108},
        {"besieged centre: year 57", [](S s) { s.MapType = 3, s.Year = 57; }, 0, 0},
        {"besieged centre: Neustria taken", [](S s) { s.MapType = 3, s.RegionOwner[8] = 47; }, 109, 0},
        {"besieged centre: Opsikion taken", [](S s) { s.MapType = 3, s.RegionOwner[81] = 47; }, 109, 0},
        {"besieged centre: Mesopotamia taken", [](S s) { s.MapType = 3, s.RegionOwner[85] = 47; }, 109, 0},
        {"besieged centre: another region taken", [](S s) { s.MapType = 3, s.RegionOwner[84] = 47; }, 0, 0},
        {"a random map counts the aims", [](S s) { s.MapType = 2, s.OptionalAims[5] = 1, s.LossBalance = 15'000'000; },
         205, 205},
    };
    for (const Case& c : cases) {
        Realm w;
        c.set(w.s);
        AimsAndEndOfGame(w.sim);
        // Comparing as a pair reports both codes in a single failure message.
        EXPECT_EQ(std::pair(int(w.s.EndCode), int(w.s.WarningCode)), std::pair(c.endCode, c.warningCode)) << c.what;
    }
}

TEST(Aims, TheRegionNamesTheEndAndOnlyOneWarningIsShown) {
    Realm w;
    // 53000 is above 52000 but not above 55000, so region 27 gives warning 5 without an end.
    w.s.RegionProsperity[27] = 53000;
    AimsAndEndOfGame(w.sim);
    EXPECT_EQ(w.s.EndCode, 0);
    EXPECT_EQ(w.s.WarningCode, 5);
    // The warning names its region.
    EXPECT_EQ(w.s.WarningRegionName, "Region 27");
    EXPECT_TRUE(w.sim.shown(WindowId::vorinfo));
    w.sim.hide(WindowId::vorinfo);
    // 20000 subjects, below 35000, set warning 102.
    w.s.NationSubjects[47] = 20000;
    AimsAndEndOfGame(w.sim);
    EXPECT_EQ(w.s.WarningCode, 102);
    // WarningCode takes the new code, but the window stays hidden.
    EXPECT_FALSE(w.sim.shown(WindowId::vorinfo)) << "one warning a game";
}

TEST(Aims, AJoinedPlayersDefeatIsNotSent) {
    Realm w;
    // Player 2 leads nation 48, which holds no province.
    w.s.LocalPlayer = 2;
    w.s.NationProvinces[48] = 0;
    // Motivation 10000 keeps the army defeat 107 from replacing 101.
    w.s.NationArmyMotivation[48] = 10000;
    w.s.MultiplayerMode = 3;
    w.s.WarningShown = 1;  // the warning before it went out already
    AimsAndEndOfGame(w.sim);
    EXPECT_EQ(w.s.EndCode, 101);
    EXPECT_EQ(w.s.EndShown, 1);
    // The end is shown on this machine, yet no sync code goes out.
    EXPECT_EQ(w.s.OutgoingSyncCode, 0);
}

TEST(WorldTurn, TheEndIsJudgedOnlyOnViewAndAfterTheSecondYear) {
    for (int year : {1, 2}) {
        for (bool mapShown : {false, true}) {
            Realm w;
            w.s.Year = static_cast<uint8_t>(year);
            w.s.LocalPlayer = 2;  // no world events or secessions to draw
            // With every region given to nation 3, the local player's nation owns nothing, so an
            // end is due whenever one is judged.
            for (int r = 1; r <= 100; ++r) w.s.RegionOwner[r] = 3;
            if (mapShown) w.sim.show(WindowId::Hauptkarte2);
            WorldTurn(w.sim);
            // Only year 2 with Hauptkarte2 shown sets an end; year 1 never does.
            EXPECT_EQ(w.s.EndCode != 0, year == 2 && mapShown) << "year " << year << " map " << mapShown;
        }
    }
}

}  // namespace world_turn_phases_test
