// The army window: the values by information level, the rows that keep
// their text, the position, forced march and the help topics.
#include <gtest/gtest.h>

#include "help/ui/help_window.h"
#include "mapview/army_info.h"
#include "mapview/ui/army_window.h"
#include "tests/mapview/map_fixture.h"

namespace kalvor {
namespace {

using testing::MapFixture;

struct ArmyInfo : ::testing::Test {
    Sim sim{1};
    GameState& st = sim.st();
    ArmyInfoTexts t;

    void SetUp() override {
        st.LocalPlayer = 1;
        army(300, troop::kLightInfantry, 47, 12345);
        // Rows that fall outside every band keep their earlier text, so each test starts them
        // empty rather than from a previous army.
        t.fill("");
    }
    // Places army a on tile (10, 10), narrowing kind, owner and size to their fields' widths.
    void army(int a, int kind, int owner, int size) {
        st.ArmyPosX[a] = 10;
        st.ArmyPosY[a] = 10;
        st.ArmyKind[a] = static_cast<uint8_t>(kind);
        st.ArmyOwner[a] = static_cast<uint8_t>(owner);
        st.ArmySize[a] = static_cast<uint16_t>(size);
    }
    const std::string& row(ArmyInfoRow r) { return t[static_cast<size_t>(r)]; }
};

// Each level shows the numbers finer. The 12345 soldiers read 12000 at level 1, 12300 at level 2
// and 12340 at level 3. The supply of -123 is only a word at level 1 but a rounded -120 above it.
TEST_F(ArmyInfo, SoldiersAndNumbersByLevel) {
    st.ArmyMarchFactor[300] = 7;
    st.ArmyTerrainSpeed[300] = 13;  // 91
    st.ArmyFieldPower[300] = 37;
    st.ArmyCondition[300] = 101;    // 3737
    st.ArmySupply[300] = -123;
    struct Case {
        int level;
        const char *soldiers, *speed, *power, *supply;
    };
    for (const Case c : {Case{1, "12000", "5", "35", "low"}, Case{2, "12300", "9", "36", "-120"},
                         Case{3, "12340", "9", "37", "-120"}}) {
        FormatArmyInfo(st, 300, c.level, t);
        EXPECT_EQ(row(kInfoSoldiers), c.soldiers) << c.level;
        EXPECT_EQ(row(kInfoSpeed), c.speed) << c.level;
        EXPECT_EQ(row(kInfoCombatPower), c.power) << c.level;
        EXPECT_EQ(row(kInfoSupply), c.supply) << c.level;
    }
    // A fleet of seven galleys: "0" at level 1, every ship after.
    army(301, troop::kGalleys, 47, 7);
    FormatArmyInfo(st, 301, 1, t);
    EXPECT_EQ(row(kInfoSoldiers), "0");
    FormatArmyInfo(st, 301, 2, t);
    EXPECT_EQ(row(kInfoSoldiers), "7");
    // Level 1 supply: enough is a 125th of the men.
    st.ArmySupply[300] = 98;
    // 12345 men over 125 is 98 in whole numbers, so a supply of 98 is already enough and reads
    // high.
    FormatArmyInfo(st, 300, 1, t);
    EXPECT_EQ(row(kInfoSupply), "high");
}

// Condition words come from bands that differ by level. Level 1 turns good at 100. Level 2 is
// normal from 80 through 118 and good from 119. Level 3 reads bad at 69 and relative good at 100.
TEST_F(ArmyInfo, WordsByBandAndValuesOutsideKeepTheirText) {
    struct Case {
        int level, condition;
        const char* word;
    };
    for (const Case c : {Case{1, 99, "insufficient"}, Case{1, 100, "good"}, Case{2, 79, "insufficient"},
                         Case{2, 80, "normal"}, Case{2, 118, "normal"}, Case{2, 119, "good"}, Case{3, 69, "bad"},
                         Case{3, 100, "relative good"}, Case{3, 250, "good"}}) {
        st.ArmyCondition[300] = static_cast<uint8_t>(c.condition);
        FormatArmyInfo(st, 300, c.level, t);
        EXPECT_EQ(row(kInfoCondition), c.word) << c.level << " " << c.condition;
    }
    // Condition 10 at level 2 lies in no band: the last text stays.
    st.ArmyCondition[300] = 10;
    // The text left in the row is the "good" of the last case, level 3 at 250.
    FormatArmyInfo(st, 300, 2, t);
    EXPECT_EQ(row(kInfoCondition), "good");

    // Experience and motivation count 400 more at home.
    st.ArmyExperience[300] = 9700;
    st.ArmyMotivation[300] = 12800;
    st.ArmyAtHome[300] = 1;
    st.NationArmyGuidance[47] = 500;  // below every band of level 3
    st.ArmyExhaustion[300] = 70;
    // Seeded so the test can see that a guidance below every level 3 band leaves the row
    // untouched.
    t[kInfoGuidance] = "kept";
    FormatArmyInfo(st, 300, 3, t);
    EXPECT_EQ(row(kInfoExperience), "good");
    EXPECT_EQ(row(kInfoMotivation), "euphoric");
    EXPECT_EQ(row(kInfoGuidance), "kept");
    EXPECT_EQ(row(kInfoExhaustion), "relative high");
    // At level 1 the same values fall into coarser words, and the guidance of 500 now has a band,
    // low.
    FormatArmyInfo(st, 300, 1, t);
    EXPECT_EQ(row(kInfoExperience), "high");
    EXPECT_EQ(row(kInfoGuidance), "low");
    EXPECT_EQ(row(kInfoExhaustion), "low");
}

// Army 300 gets the informer level 2. Army 12 of nation 5, whose espionage level is 0, gets 0,
// with or without an owner. ClearArmyInfo then fills every row with Unknown.
TEST_F(ArmyInfo, LevelsHomeAndPlace) {
    st.InformerLevel = 2;
    army(12, troop::kCatapults, 5, 3);
    st.EspionageLevel[5] = 0;
    EXPECT_EQ(ArmyInfoLevel(st, 300), 2);
    EXPECT_EQ(ArmyInfoLevel(st, 12), 0);
    st.ArmyOwner[12] = 0;
    EXPECT_EQ(ArmyInfoLevel(st, 12), 0);
    ClearArmyInfo(t);
    for (const auto& text : t) EXPECT_EQ(text, "Unknown");

    st.RegionName[4] = "Aquitania Secunda Ma";  // twenty characters
    st.ArmyHomeRegion[300] = 4;
    FormatArmyInfo(st, 300, 1, t);
    // The home city row keeps only the first 13 of the region name's twenty characters.
    EXPECT_EQ(row(kInfoHomeCity), "Aquitania Sec");
    // With no region on the army's tile (10, 10) the place reads Sea; once region 4 lies there,
    // the place is its full name, uncut.
    EXPECT_EQ(ArmyPlaceName(st, 300), "Sea");
    st.RegionLayer(10, 10) = 4;
    EXPECT_EQ(ArmyPlaceName(st, 300), "Aquitania Secunda Ma");
}

// Window fixture: heavy cavalry army 260 of nation 47 stands on tile (40, 41) and is selected.
// Informer level 0 keeps every value label at Unknown.
struct ArmyWindow : ::testing::Test {
    MapFixture f;
    GameState& st = f.st;
    Tarmeedisplay& w = *f.t.g().w.armeedisplay;

    void SetUp() override {
        f.army(260, 40, 41, troop::kHeavyCavalry, 47);
        st.SelectedArmy = 260;
        st.NationName[47] = "Kingdom of the Player";
        st.InformerLevel = 0;
    }
};

// Label1 names the kind, Label2 the owner nation, Label24 the place, and Labels 25 and 26 the
// tile's coordinates.
TEST_F(ArmyWindow, ShowsKindOwnerPositionAndUnknownValues) {
    w.show();
    w.refresh();
    EXPECT_EQ(w.label("Label1").caption(), "Heavy Cavalry");
    EXPECT_EQ(w.label("Label2").caption(), "Kingdom of the Player");
    EXPECT_EQ(w.label("Label24").caption(), "Sea");
    EXPECT_EQ(w.label("Label25").caption(), "40");
    EXPECT_EQ(w.label("Label26").caption(), "41");
    for (auto name : Tarmeedisplay::kValueLabels) EXPECT_EQ(w.label(name).caption(), "Unknown") << name;
    EXPECT_TRUE(w.checkBox("CheckBox1").visible());
    // "Forced March" shows only while the army marches forced.
    EXPECT_FALSE(w.checkBox("CheckBox1").checked());
    EXPECT_FALSE(w.label("Label27").visible());
    st.ArmyForcedMarch[260] = 1;
    w.refresh();
    EXPECT_TRUE(w.label("Label27").visible());
    EXPECT_EQ(w.label("Label27").caption(), "Forced March");
    kalvor::testing::saveScreenshot(*f.t.platform, "army-window-own-army.bmp");
    // Reset so that the foreign case below turns on the owner alone.
    st.ArmyForcedMarch[260] = 0;
    // A foreign army offers neither.
    st.ArmyOwner[260] = 3;
    w.refresh();
    EXPECT_FALSE(w.checkBox("CheckBox1").visible());
    EXPECT_FALSE(w.label("Label27").visible());
}

// Each click on the box flips the army's forced march in the state at once; the box and caption
// are checked after a refresh.
TEST_F(ArmyWindow, ForcedMarchBoxAndExhaustion) {
    w.show();
    w.checkBox("CheckBox1").click();
    EXPECT_EQ(st.ArmyForcedMarch[260], 1);
    w.refresh();
    EXPECT_TRUE(w.checkBox("CheckBox1").checked());
    EXPECT_TRUE(w.label("Label27").visible());
    w.checkBox("CheckBox1").click();
    EXPECT_EQ(st.ArmyForcedMarch[260], 0);

    // Worn out past 99: the next refresh (the 1 s timer) ends the march.
    st.ArmyForcedMarch[260] = 1;
    st.ArmyExhaustion[260] = 100;
    f.t.loop().advance(1000);
    EXPECT_EQ(st.ArmyForcedMarch[260], 0);
    EXPECT_FALSE(w.checkBox("CheckBox1").checked());
    EXPECT_FALSE(w.label("Label27").visible()) << "the caption goes with the march";
}

TEST_F(ArmyWindow, HelpTopicsFromTheArmy) {
    w.show();
    // The handler each label's double click is bound to, run as the
    // desktop runs it.
    auto topicAfter = [&](const char* control) {
        // Cleared first, so a handler that sets no topic reads as 0.
        st.HelpTopicIndex = 0;
        ui::Label& l = w.label(control);
        EXPECT_TRUE(l.onDblClick) << control;
        if (l.onDblClick) l.onDblClick(ui::Event{&l});
        return static_cast<int>(st.HelpTopicIndex);  // the help shows the topic and keeps it bare
    };
    EXPECT_EQ(topicAfter("Label1"), 125 + 4);  // heavy cavalry: 124 + kind 5
    EXPECT_EQ(topicAfter("Label16"), 141);
    EXPECT_EQ(topicAfter("Label4"), 142);
    EXPECT_EQ(topicAfter("Label27"), 153);
    EXPECT_EQ(topicAfter("Label14"), 157);
    EXPECT_EQ(topicAfter("Label21"), 149);
    st.ArmyOwner[260] = 2;
    EXPECT_EQ(topicAfter("Label2"), 178);  // Byzance
    st.ArmyOwner[260] = 47;
    // Preset so that an index left as it was shows the handler set nothing.
    st.HelpTopicIndex = 1178;
    w.label("Label2").onDblClick(ui::Event{&w.label("Label2")});
    EXPECT_EQ(st.HelpTopicIndex, 1178);  // a player nation names no topic
}

}  // namespace
}  // namespace kalvor
