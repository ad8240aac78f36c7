// The map-square window, opened by a press on the main map: landscape,
// owner, region, river and the information lines, and its help topics.
#include <gtest/gtest.h>

#include "help/ui/help_window.h"
#include "tests/mapview/map_fixture.h"

namespace kalvor {
namespace {

using testing::MapFixture;

struct SquareWindow : ::testing::Test {
    MapFixture f;
    // w refers into f, so f must stay declared above it: members are initialised in declaration
    // order and f.square() needs a built fixture.
    Tterraindisplay& w = f.square();

    void SetUp() override {
        f.layOutMainMap();
        // The origin (20, 30) makes (21, 31) the top-left view cell, which pressTile assumes; the
        // meadow covers the ten by ten cells 21..30 × 31..40.
        f.st.ViewOriginX = 20;
        f.st.ViewOriginY = 30;
        MapFixture::paint(f.st.TerrainCodeLayer, 21, 31, 30, 40, terrain::kMeadow);
        f.map().show();
        f.bar().show();
    }
    // A left press on the main map at picture pixel (x, y).
    void press(int x, int y) {
        // Both windows are hidden first, so visible() afterwards tells only what this press did.
        w.hide();
        f.t.g().w.help->hide();
        f.t.desktop().click(x, y);
    }
    // The square at view cell (c, r): a press at its centre.
    void pressTile(int tx, int ty) { press((tx - 21) * 50 + 25, (ty - 31) * 50 + 25); }
    std::string text(const char* name) { return w.label(name).caption(); }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        // The seven information lines in the order they are shown; label10, the river line, is not
        // among them and is checked on its own.
        for (auto n : {"label5", "label6", "label7", "label8", "label9", "label11", "label12"}) out.push_back(text(n));
        return out;
    }
};

// Owner 3, region 4 and the name of nation 3 are all set, yet on sea the owner, region and caption
// labels stay empty.
TEST_F(SquareWindow, SeaShowsNoOwnerRegionOrCaption) {
    f.st.TerrainCodeLayer(22, 32) = terrain::kSea;
    f.st.OwnerLayer(22, 32) = 3;
    f.st.RegionLayer(22, 32) = 4;
    f.st.NationName[3] = "Franks";
    pressTile(22, 32);
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(text("Label1"), "Sea");
    EXPECT_EQ(text("label2"), "");
    EXPECT_EQ(text("label3"), "");
    EXPECT_EQ(text("label4"), "");
    EXPECT_EQ(lines()[0], "Production-Resources: 0");
}

TEST_F(SquareWindow, UnownedLandShowsEmptyNames) {
    // Unowned land must come out blank even when nation 1 and region 1 have names; the caption
    // label4 still reads "Region".
    f.st.NationName[1] = "Omayyads";  // nation 1 must not stand in for "no owner"
    f.st.RegionName[1] = "Irland";
    pressTile(23, 33);
    EXPECT_EQ(text("Label1"), "Meadow");
    EXPECT_EQ(text("label4"), "Region");
    EXPECT_EQ(text("label2"), "");
    EXPECT_EQ(text("label3"), "");
}

TEST_F(SquareWindow, OwnedLandNamesItsOwnerAndRegion) {
    f.st.TerrainCodeLayer(23, 33) = terrain::kMountain;
    f.st.OwnerLayer(23, 33) = 47;
    f.st.RegionLayer(23, 33) = 12;
    f.st.NationName[47] = "Kingdom of the Player";
    f.st.RegionName[12] = "Provence";
    pressTile(23, 33);
    EXPECT_EQ(text("Label1"), "Mountain");
    EXPECT_EQ(text("label2"), "Kingdom of the Player");
    EXPECT_EQ(text("label3"), "Provence");
}

// The square carries more features than the seven labels can hold, so the expected list stops at
// seven, and a stored production of 1234 is expected to read 123.
TEST_F(SquareWindow, LinesInTheirOrderAndTheEighthIsDropped) {
    const int x = 24, y = 34;
    f.st.BorderLayer(x, y) = 1;
    f.st.FortificationLayer(x, y) = fortification::kCastle;
    f.st.ObservationPostLayer(x, y) = observation::kScoutStation;
    f.st.AgrarianDepotLayer(x, y) = agrarian::kDepot;
    f.st.DepotStockLayer(x, y) = 100;
    f.st.RoadLayer(x, y) = 1;
    f.st.SettlementLayer(x, y) = settlement::kTown;
    f.st.ProductionLayer(x, y) = 1234;
    // River value 6 shows in label10 as "Navigable River", apart from the seven lines.
    f.st.RiverLayer(x, y) = 6;
    pressTile(x, y);
    const std::vector<std::string> want = {"Border Of Country", "Castle", "Scout-Station", "Depot", "Road", "Town",
                                           "Production-Resources: 123"};
    EXPECT_EQ(lines(), want);
    EXPECT_EQ(text("label10"), "Navigable River");
    // Fewer features leave the later lines empty; no scouting is told.
    f.st.ScoutingLayer(x + 1, y) = 1;
    f.st.SettlementLayer(x + 1, y) = settlement::kSiteOfTown;
    pressTile(x + 1, y);
    const std::vector<std::string> few = {"Site Of Town", "Production-Resources: 0", "No Scouting", "", "", "", ""};
    EXPECT_EQ(lines(), few);
    EXPECT_EQ(text("label10"), "");
}

TEST_F(SquareWindow, APressOnASquaresFirstPixelColumnDescribesThatSquare) {
    f.st.TerrainCodeLayer(22, 31) = terrain::kHill;
    // Pixel 50 is the first column of the second square, tile 22, which is the hill; pixel 49
    // still belongs to tile 21, which is meadow.
    press(50, 10);
    EXPECT_EQ(text("Label1"), "Hill");
    press(49, 10);
    EXPECT_EQ(text("Label1"), "Meadow");
}

TEST_F(SquareWindow, UnexploredSquaresAndCapitalsOpenNoSquareWindow) {
    // Scouting value 0 marks the square as never explored, so the press opens nothing.
    f.st.ScoutingLayer(22, 32) = 0;
    pressTile(22, 32);
    EXPECT_FALSE(w.visible());
    f.st.TerrainCodeLayer(23, 32) = 205;
    // Refreshing the main map with an empty event loads terrain code 205 into the view cache
    // before the press.
    f.map().kartenaktiv(ui::Event{});  // the view cache holds the capital
    pressTile(23, 32);
    EXPECT_FALSE(w.visible());
    // The press is still recorded even though no window opens: tile 23 gives (23 − 21) × 50 + 25 =
    // 125.
    EXPECT_EQ(f.st.MapClickX, 2 * 50 + 25);
}

TEST_F(SquareWindow, AWordlessTerrainKeepsThePreviousWord) {
    f.st.TerrainCodeLayer(22, 31) = terrain::kDesert;
    pressTile(22, 31);
    EXPECT_EQ(text("Label1"), "Desert");
    // Terrain code 6 has no word of its own, so label Label1 keeps the word from the previous
    // press.
    f.st.TerrainCodeLayer(23, 31) = 6;
    pressTile(23, 31);
    EXPECT_EQ(text("Label1"), "Desert");
}

TEST_F(SquareWindow, DoubleClickHelpFollowsTheMostSpecificFeature) {
    struct Case {
        // Each row gives the square's layers and the help topic that a double click on label5 is
        // expected to open. The rows show the order of preference: a fortification beats the
        // landscape, an agrarian depot or a road beats the fortification, and fortification 6
        // falls back to the landscape topic.
        int terrain, fort, agrar, post, town, road, topic;
    } cases[] = {
        {1, 0, 0, 0, 0, 0, 26},   {2, 0, 0, 0, 0, 0, 21},   {70, 0, 0, 0, 0, 0, 21}, {3, 0, 0, 0, 0, 0, 22},
        {30, 0, 0, 0, 0, 0, 22},  {4, 0, 0, 0, 0, 0, 24},   {120, 0, 0, 0, 0, 0, 23}, {7, 0, 0, 0, 0, 0, 25},
        {3, 1, 0, 0, 0, 0, 89},   {3, 3, 0, 0, 0, 0, 90},   {3, 5, 0, 0, 0, 0, 193}, {3, 6, 0, 0, 0, 0, 22},
        {3, 1, 2, 0, 0, 0, 93},   {3, 0, 4, 0, 0, 0, 96},   {3, 0, 0, 1, 0, 0, 95},  {3, 0, 0, 3, 0, 0, 94},
        {3, 0, 0, 0, 2, 0, 91},   {3, 0, 0, 0, 4, 0, 92},   {3, 1, 0, 0, 0, 1, 98},
    };
    for (const auto& c : cases) {
        f.st.TerrainCodeLayer(26, 36) = static_cast<uint16_t>(c.terrain);
        f.st.FortificationLayer(26, 36) = static_cast<uint8_t>(c.fort);
        f.st.AgrarianDepotLayer(26, 36) = static_cast<uint8_t>(c.agrar);
        f.st.ObservationPostLayer(26, 36) = static_cast<uint8_t>(c.post);
        f.st.SettlementLayer(26, 36) = static_cast<uint8_t>(c.town);
        f.st.RoadLayer(26, 36) = static_cast<uint8_t>(c.road);
        pressTile(26, 36);
        // The topic is cleared before each double click, so a topic left over from the previous
        // case cannot pass the check.
        f.st.HelpTopicIndex = 0;
        f.t.desktop().doubleClickControl(w.label("label5"));
        EXPECT_EQ(f.st.HelpTopicIndex, c.topic) << c.terrain << " " << c.fort << " " << c.road;
    }
    // No landscape word and no feature: the topic stays.
    f.st.TerrainCodeLayer(26, 36) = 6;
    f.st.FortificationLayer(26, 36) = 0;
    f.st.RoadLayer(26, 36) = 0;
    pressTile(26, 36);
    // With no word and no feature the double click leaves the topic alone; the stored 1005 is
    // expected to come back as 5.
    f.st.HelpTopicIndex = 1005;
    f.t.desktop().doubleClickControl(w.label("label5"));
    EXPECT_EQ(f.st.HelpTopicIndex, 5) << "the help comes up at the topic it had";
}

TEST_F(SquareWindow, DoubleClickOnTheOwnerOpensItsPeoplesTopic) {
    struct Case {
        // Only some owners have a people's topic; owners 10, 47 and 0 are all expected to turn the
        // stored 1001 into 1.
        int owner, index;
    } cases[] = {{2, 178}, {17, 183}, {44, 188}, {30, 189}, {10, 1}, {47, 1}, {0, 1}};
    for (const auto& c : cases) {
        f.st.OwnerLayer(27, 37) = static_cast<uint8_t>(c.owner);
        pressTile(27, 37);
        f.st.HelpTopicIndex = 1001;
        f.t.desktop().doubleClickControl(w.label("label2"));
        EXPECT_EQ(f.st.HelpTopicIndex, c.index) << c.owner;
    }
}

}  // namespace
}  // namespace kalvor
