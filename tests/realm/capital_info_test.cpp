// The capital window's information and military texts by information level.
#include <gtest/gtest.h>

#include "core/sim.h"
#include "realm/capital_info.h"

namespace capital_info_test {
using namespace kalvor;

constexpr int N = 47, R = 8;
struct Info {
    Sim sim{2};
    GameState& s = sim.st();
    Info() {
        s.LocalPlayer = 1;
        s.RegionOwner[R] = N;
    }
};

// Region R belongs to nation 47, which the Info fixture pairs with local player 1, so its figures
// are read as the player's own and the tax information level decides how much they show.
TEST(CapitalInfo, OwnFiguresFollowTheTaxInformationLevel) {
    struct Case {
        int level;
        int32_t inhabitants;
        uint16_t prosperity;
        std::string people, wealth;
    };
    // At levels 2 and 3 the head count keeps only its leading digit (98,765 shows as 90000, 9,876
    // as 9000); at level 1 it becomes a word, where 100,000 is still "very small" and 100,001 is
    // "small"; at level 0 both texts read "not available".
    const Case cases[] = {
        {2, 123456, 2000, "100000", "bad"},   {2, 98765, 2001, "90000", "tolerable"},
        {3, 98765, 40001, "90000", "enormous"}, {3, 9876, 0, "9000", "catastrophic"},
        {1, 100000, 7000, "very small", "tolerable"}, {1, 100001, 7001, "small", "considerable"},
        {0, 5, 5, "not available", "not available"},
    };
    for (const Case& c : cases) {
        Info i;
        i.s.TaxInformationLevel = static_cast<uint8_t>(c.level);
        i.s.RegionInhabitants[R] = c.inhabitants;
        i.s.RegionProsperity[R] = c.prosperity;
        const CapitalInfoTexts t = CapitalInfo(i.s, R);
        EXPECT_EQ(t.inhabitants, c.people) << c.level << " " << c.inhabitants;
        EXPECT_EQ(t.prosperity, c.wealth) << c.level << " " << c.prosperity;
    }
}

// Nation 5's region is foreign, so the espionage level governs it instead; its prosperity of 7000
// reads "moderate", while an own region's 7000 reads "tolerable".
TEST(CapitalInfo, ForeignCapitalsAndGoodsAndStructures) {
    Info i;
    i.s.RegionOwner[R] = 5;
    i.s.EspionageLevel[5] = 2;
    i.s.RegionProsperity[R] = 7000;
    CapitalInfoTexts t = CapitalInfo(i.s, R);
    EXPECT_EQ(t.prosperity, "moderate");
    EXPECT_EQ(t.mood, "not available");
    i.s.EspionageLevel[5] = 3;
    EXPECT_EQ(CapitalInfo(i.s, R).mood, "not available");

    Info own;
    own.s.RegionGoodWine[R] = 1;
    EXPECT_EQ(CapitalInfo(own.s, R).mainGood, "Wien");
    own.s.RegionGoodSalt[R] = own.s.RegionGoodSpice[R] = 1;
    // With salt, spice and wine all present, spice is the good shown.
    EXPECT_EQ(CapitalInfo(own.s, R).mainGood, "Spice");
    own.s.InformerLevel = 3;
    for (uint8_t* count : {&own.s.RegionStadiums[R], &own.s.RegionTheatres[R], &own.s.RegionBaths[R],
                           &own.s.RegionMarketplaces[R], &own.s.RegionAqueducts[R], &own.s.RegionLibraries[R],
                           &own.s.RegionMosques[R]})
        *count = 1;
    own.s.RegionLibrariesLoad[R] = 1500;
    t = CapitalInfo(own.s, R);
    // Index 5 is the sixth count set, libraries, whose load of 1500 shows as "75".
    EXPECT_EQ(t.structureNames[5], "Library");
    EXPECT_EQ(t.structureLoads[5], "75");
    EXPECT_TRUE(t.structuresShown);
    // The page only reads: an own region's count below 0 stays as the
    // rules left it.
    own.s.RegionChristians[R] = -4;
    CapitalInfo(own.s, R);
    EXPECT_EQ(own.s.RegionChristians[R], -4);
}

// Each figure is cut to its label: 12,345 keeps four digits as "1234", a negative count shows "0",
// and CutNumber(100, 2) keeps the first two digits.
TEST(CapitalInfo, MilitaryFiguresAreCutToTheirLabels) {
    Info i;
    i.s.RegionGarrison[R] = 12345;
    i.s.RegionVolunteers[R] = -20;
    i.s.RegionWall[R] = 7;
    i.s.ArmyHomeRegion[256] = R;  // a player's army does not count as mobile troops
    i.s.ArmyKind[256] = 1;
    i.s.ArmySize[256] = 900;
    i.s.ArmyHomeRegion[3] = R;
    i.s.ArmyKind[3] = 9;
    i.s.ArmySize[3] = 4;
    const CapitalMilitaryTexts t = CapitalMilitary(i.s, R);
    EXPECT_EQ(t.garrison, "1234");
    EXPECT_EQ(t.regionVolunteers, "0");
    EXPECT_EQ(t.wall, "normal");
    // Only army 3 counts here, and its size of 4 shows as 400.
    EXPECT_EQ(t.mobileTroops, "400");
    EXPECT_EQ(CutNumber(100, 2), "10");
}

}  // namespace capital_info_test
