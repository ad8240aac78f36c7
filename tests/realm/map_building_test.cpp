// Installations on the map: the tiles the infrastructure window marks, the
// drag that orders them with their prices and jobs, the road pieces, and
// the end of a placement.
#include <gtest/gtest.h>

#include "core/command_list.h"
#include "core/sim.h"
#include "realm/map_building.h"
#include "turn/realm/construction_jobs.h"

namespace map_building_test {
using namespace kalvor;

// The nation whose treasury the tests read; orders issued for local player 1 are charged to its
// gold, as the price cases show.
constexpr int N = 47;

// Tiles 1..30 on both axes are owned by N, scouted, of terrain 1 with production 10, and in region
// 3; tests change single tiles afterwards for coast, castles or capitals.
struct Land {
    Sim sim{11};
    GameState& s = sim.st();
    Land() {
        s.LocalPlayer = 1;
        s.NationGold[N] = 100000;
        for (int y = 1; y <= 30; ++y)
            for (int x = 1; x <= 30; ++x) {
                s.OwnerLayer(x, y) = N;
                s.ScoutingLayer(x, y) = 1;
                s.TerrainCodeLayer(x, y) = 1;
                s.ProductionLayer(x, y) = 10;
                s.RegionLayer(x, y) = 3;
            }
    }
    // Marks must exist before place, since MayPlaceInstallationAt refuses a tile once its mark is
    // cleared.
    void choose(int kind) {
        s.BuildType = static_cast<uint8_t>(kind);
        ComputeBuildOptions(s, s);
        StartBuildDrag(s, s);
    }
    // The main map's drag over (x, y): a marked tile loses its mark and
    // gets its order, the BuildOnMap command.
    bool place(int x, int y) {
        // The bounds check comes first, so coordinates such as 0 or kMapColumns + 1 return false
        // without reaching the layers.
        if (!inMap(x, y) || !MayPlaceInstallationAt(s, x, y)) return false;
        // Clearing the mark before issuing means a second pass over the tile in the same drag
        // orders nothing.
        s.BuildOptionLayer(x, y) = 0;
        // The result is whether the sim accepted the BuildOnMap command; the treasury test counts
        // these.
        return static_cast<bool>(sim.issue(s.LocalPlayer, cmd::BuildOnMap{.Kind = s.BuildType,
                                                                          .X = static_cast<int16_t>(x),
                                                                          .Y = static_cast<uint8_t>(y)}));
    }
};

// The reasons have an order: 1 gold gives the default line and 0 gold the gold line. Exile
// outranks an empty treasury. With gold back but every job slot taken, the line names the building
// sites and no kind may be chosen.
TEST(MapBuilding, StatusLineNamesTheLastReason) {
    Land l;
    l.s.NationGold[N] = 1;
    EXPECT_EQ(InfraStatusLine(l.s), "Construcion Of Installations In The Map");
    l.s.NationGold[N] = 0;
    EXPECT_EQ(InfraStatusLine(l.s), "There can not be built without Gold!");
    l.s.InExile = 1;
    EXPECT_EQ(InfraStatusLine(l.s), "There can not be built in the exile!");
    l.s.InExile = 0;
    l.s.NationGold[N] = 5;
    for (int j = 1; j <= kJobSlots; ++j) l.s.JobKind[j] = 1;
    EXPECT_EQ(InfraStatusLine(l.s), "There are too many building Sites!");
    EXPECT_FALSE(MayChooseInstallation(l.s));
}

TEST(MapBuilding, MarksFollowTheKindsRules) {
    Land l;
    l.s.FortificationLayer(10, 10) = fortification::kCastle;
    l.s.TerrainCodeLayer(11, 10) = 30;  // coast
    l.s.TerrainCodeLayer(12, 10) = 30;
    l.s.SettlementLayer(12, 10) = settlement::kTownship;
    l.s.TerrainCodeLayer(13, 10) = 215;  // a capital
    l.s.ScoutingLayer(14, 10) = 0;
    l.s.TerrainCodeLayer(10, 11) = 30;
    l.s.FortificationLayer(10, 11) = fortification::kCastle;
    struct Case {
        int kind, x, y, mark;
    };
    // Kind 3 marks the coastal castle (10, 11) but not the inland one. Kind 7 needs coast without
    // a township. Column 3 and row 3 stay unmarked although owned, while (4, 4) is marked.
    const Case cases[] = {
        {1, 10, 10, 0}, {2, 10, 10, 1}, {3, 10, 11, 1}, {3, 10, 10, 0},  // naval port needs the coast
        {7, 11, 10, 1}, {7, 12, 10, 0}, {7, 15, 10, 0}, {12, 15, 10, 0}, {12, 11, 10, 1},
        {1, 13, 10, 0}, {1, 14, 10, 0}, {1, 3, 10, 0},  {1, 10, 3, 0},  {1, 4, 4, 1},
        {17, 15, 15, 1},
    };
    for (const Case& c : cases) {
        l.s.BuildType = static_cast<uint8_t>(c.kind);
        ComputeBuildOptions(l.s, l.s);
        EXPECT_EQ(l.s.BuildOptionLayer(c.x, c.y), c.mark) << "kind " << c.kind << " at " << c.x << "," << c.y;
    }
}

TEST(MapBuilding, PricesStockAndTileChanges) {
    struct Case {
        int kind;
        int32_t wood, marble, gold;
        int32_t goldAfter, woodAfter, marbleAfter;
    };
    // In these cases materials offset gold unit for unit. 240 wood and 60 marble cut 300 off the
    // township's 600, leaving 4700. With only 200 wood, just the 60 marble counts: 5000 - 540 =
    // 4460.
    const Case cases[] = {
        {4, 300, 100, 5000, 4700, 60, 40},   // township: 600 less the 300 of materials
        {4, 200, 100, 5000, 4460, 200, 40},  // wood short: only marble credited
        {13, 0, 0, 1000, 960, 0, 0},         // depot costs 40
        {14, 0, 0, 1000, 800, 0, 0},
        {3, 0, 0, 8000, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        Land l;
        l.s.TerrainCodeLayer(5, 5) = 30;
        l.s.StockWood = c.wood;
        l.s.StockMarble = c.marble;
        l.s.NationGold[N] = c.gold;
        l.choose(c.kind);
        ASSERT_TRUE(l.place(5, 5)) << c.kind;
        EXPECT_EQ(l.s.NationGold[N], c.goldAfter) << c.kind;
        EXPECT_EQ(l.s.StockWood, c.woodAfter) << c.kind;
        EXPECT_EQ(l.s.StockMarble, c.marbleAfter) << c.kind;
        EXPECT_EQ(l.s.BuildOptionLayer(5, 5), 0) << "ordered once per placement";
        EXPECT_FALSE(l.place(5, 5));
    }
    // A stronghold over an existing castle is free, turns the tile into a stronghold site and
    // fills job slot 1.
    Land strong;
    strong.s.FortificationLayer(6, 6) = fortification::kCastle;
    strong.choose(2);
    ASSERT_TRUE(strong.place(6, 6));
    EXPECT_EQ(strong.s.NationGold[N], 100000) << "a stronghold over a castle costs nothing";
    EXPECT_EQ(strong.s.FortificationLayer(6, 6), fortification::kSiteOfStronghold);
    EXPECT_EQ(strong.s.JobKind[1], job::kStronghold);
    EXPECT_EQ(strong.s.JobX[1], 6);
}

TEST(MapBuilding, DragStopsOnceTheTreasuryIsSpent) {
    Land l;
    l.s.NationGold[N] = 3000;
    l.choose(1);
    int ordered = 0;
    for (int x = 5; x <= 9; ++x) ordered += l.place(x, 5);
    // Each castle costs 1400, so 3000 goes to 1600, then 200. The third order is still taken,
    // leaving -1200, and the last two are refused.
    EXPECT_EQ(ordered, 3);
    EXPECT_EQ(l.s.NationGold[N], -1200);
    EXPECT_EQ(l.s.FortificationLayer(8, 5), 0);
}

// With every job slot filled, the tile still becomes a castle site and 1400 is charged; only the
// job entry is dropped.
TEST(MapBuilding, FullJobListStillMarksAndChargesButEntersNoJob) {
    Land l;
    for (int j = 1; j <= kJobSlots; ++j) l.s.JobKind[j] = 4;
    l.choose(1);
    ASSERT_TRUE(l.place(5, 5));
    EXPECT_EQ(l.s.FortificationLayer(5, 5), fortification::kSiteOfCastle);
    EXPECT_EQ(l.s.NationGold[N], 100000 - 1400);
    for (int j = 1; j <= kJobSlots; ++j) EXPECT_EQ(l.s.JobKind[j], 4);
}

TEST(MapBuilding, FarmlandBonusByRoadAndSettlementBonus) {
    struct Case {
        int kind;
        uint8_t bonus, road;
        int gain;
    };
    // Kind 9 with bonus 1 and a road gains 300, but nothing with bonus 3. Kind 8 gains 25 with
    // neither, and 200 with bonus 2 and a road. Production becomes 50 for kind 8 and 100 for kind
    // 9.
    const Case cases[] = {{9, 1, 1, 300}, {8, 0, 0, 25}, {8, 2, 1, 200}, {9, 3, 1, 0}};
    for (const Case& c : cases) {
        Land l;
        l.s.SettlementBonusLayer(5, 5) = c.bonus;
        l.s.RoadLayer(5, 5) = c.road;
        l.s.RegionProsperity[3] = 1000;
        l.choose(c.kind);
        ASSERT_TRUE(l.place(5, 5));
        EXPECT_EQ(l.s.RegionProsperity[3], 1000 + c.gain);
        EXPECT_EQ(l.s.ProductionLayer(5, 5), c.kind == 8 ? 50 : 100);
    }
    Land none;
    none.s.RegionLayer(5, 5) = 0;
    none.choose(9);
    EXPECT_TRUE(none.place(5, 5)) << "a tile without a region gives no bonus and no fault";
    Land full;
    // Adding the bonus would pass 65535, and prosperity stops at that cap.
    full.s.RegionProsperity[3] = 65500;
    full.s.RoadLayer(5, 5) = 1;
    full.s.SettlementBonusLayer(5, 5) = 2;
    full.choose(9);
    full.place(5, 5);
    EXPECT_EQ(full.s.RegionProsperity[3], 65535) << "saturates";
}

// Piece codes seen here: 3 joins NW and S, 2 NW and SE, 6 N and S, 14 E and W. A new road tile's
// production goes from 10 to 20.
TEST(MapBuilding, RoadPiecesFromTheRoadsAround) {
    Land l;
    l.s.RoadLayer(9, 9) = 1;    // NW of (10, 10)
    l.s.RoadLayer(10, 11) = 1;  // S
    l.choose(17);
    ASSERT_TRUE(l.place(10, 10));
    EXPECT_EQ(l.s.RoadPieceLayers[1](10, 10), 3) << "NW and S";
    EXPECT_EQ(l.s.RoadLayer(10, 10), 1);
    EXPECT_EQ(l.s.ProductionLayer(10, 10), 20);
    // The roads around now end in the new one: the straight piece toward it.
    EXPECT_EQ(l.s.RoadPieceLayers[1](9, 9), 2) << "NW and SE";
    EXPECT_EQ(l.s.RoadPieceLayers[1](10, 11), 6) << "N and S";

    Land w;
    w.s.RoadLayer(19, 20) = 1;  // only W
    w.choose(17);
    ASSERT_TRUE(w.place(20, 20));
    EXPECT_GE(w.s.RoadPieceLayers[1](20, 20), 1);
    EXPECT_LE(w.s.RoadPieceLayers[1](20, 20), 16);

    // On the map's corner the neighbours beyond the edge are no road.
    Sim edge{1};
    // ChooseRoadPieces works on the Sim itself. Off-map neighbours of the corner count as no road,
    // so the west road alone yields the east-west piece 14.
    edge.st().RoadLayer(kMapColumns - 1, kMapRows) = 1;  // W of the corner
    edge.st().RoadLayer(kMapColumns, kMapRows) = 1;
    ChooseRoadPieces(edge, kMapColumns, kMapRows);
    EXPECT_EQ(edge.st().RoadPieceLayers[1](kMapColumns, kMapRows), 14);
}

// A road dragged square by square is one line, joined to the capital it
// leaves, whatever the direction: every square carries the piece of the
// table that joins its two neighbours on the line, the last one the
// straight piece toward the one before it, and no square a second piece.
TEST(MapBuilding, ADraggedRoadIsOneLineFromTheCapital) {
    struct Case {
        const char* what;
        int dx, dy;
        uint8_t piece;  // the straight piece along the line
    };
    // Opposite directions share a piece: 14 east-west, 6 north-south, 2 for the NW-SE diagonal and
    // 10 for the NE-SW one.
    const Case cases[] = {
        {"east", 1, 0, 14}, {"west", -1, 0, 14}, {"south", 0, 1, 6}, {"north", 0, -1, 6},
        {"south-east", 1, 1, 2}, {"north-west", -1, -1, 2}, {"south-west", -1, 1, 10}, {"north-east", 1, -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Land l;
        const int cx = 15, cy = 15;
        l.s.TerrainCodeLayer(cx, cy) = 205;  // the capital of region 5
        l.choose(17);
        for (int i = 1; i <= 4; ++i) {
            ASSERT_TRUE(l.place(cx + i * c.dx, cy + i * c.dy));
            // Every earlier square is rechecked after each placement, so a new square that rewrote
            // a neighbour's piece or added a second layer would fail.
            for (int j = 1; j <= i; ++j) {
                const int x = cx + j * c.dx, y = cy + j * c.dy;
                EXPECT_EQ(l.s.RoadPieceLayers[1](x, y), c.piece) << "square " << j << " of " << i;
                EXPECT_EQ(l.s.RoadPieceLayers[2](x, y), 0) << "square " << j << " of " << i;
                EXPECT_EQ(l.s.RoadPieceLayers[3](x, y), 0) << "square " << j << " of " << i;
            }
        }
        EXPECT_EQ(l.s.RoadLayer(cx, cy), 0) << "the capital is no road";
    }
    // A road that joins nothing has no piece.
    Land lone;
    // With nothing around to join, the square keeps piece 0, unlike the corner square with one
    // west neighbour.
    lone.choose(17);
    ASSERT_TRUE(lone.place(20, 20));
    EXPECT_EQ(lone.s.RoadPieceLayers[1](20, 20), 0);
}

TEST(MapBuilding, DragOffTheMapIsIgnoredAndReleaseClearsEverything) {
    Land l;
    l.choose(17);
    EXPECT_FALSE(l.place(0, 5));
    EXPECT_FALSE(l.place(kMapColumns + 1, 5));
    EXPECT_FALSE(l.place(5, kMapRows + 3));
    // EndBuildDrag is the release: it clears the kind, the held button and every mark, so a later
    // place fails.
    EndBuildDrag(l.s);
    EXPECT_EQ(l.s.BuildType, 0);
    EXPECT_EQ(l.s.BuildButtonHeld, 0);
    EXPECT_EQ(l.s.BuildOptionLayer(5, 5), 0);
    EXPECT_FALSE(l.place(5, 5));
}

// InstallationAt takes a symbol column and a y offset. Column 1 gives kind 1 at y 1 and kind 9 at
// 265, and column 2 kind 17 at 148. Spots off the symbols give 0.
TEST(MapBuilding, SymbolColumnsChooseByY) {
    EXPECT_EQ(InstallationAt(1, 0), 0);
    EXPECT_EQ(InstallationAt(1, 1), 1);
    EXPECT_EQ(InstallationAt(1, 265), 9);
    EXPECT_EQ(InstallationAt(2, 148), 17);
    EXPECT_EQ(InstallationAt(2, 179), 0);
    Land l;
    l.s.BuildType = 4;
    // A press off the symbols keeps kind 4 and still computes its marks, which is why (5, 5) is
    // marked although Land never chose.
    ChooseInstallation(l.s, l.s, 1, 0);
    EXPECT_EQ(l.s.BuildType, 4) << "a press between the symbols keeps the kind";
    EXPECT_EQ(l.s.BuildOptionLayer(5, 5), 1);
}

}  // namespace map_building_test
