// The ruler's family through the year's draws: births by the couples and
// their odds, deaths in the order of the death list, careers at seventeen
// with their immediate effects, and the marriage offers with their
// candidates, kinships, weddings and ties.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/command_list.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "events/family.h"
#include "events/marriage_names.h"
#include "tests/support/draws.h"

namespace kalvor {
namespace family_test {

using testing::Draw;
using testing::DrawNot;
using testing::NoDrawSince;
using testing::SeedForDraws;
using testing::ShareIsOneIn;

struct Family {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(5);
    GameState& s = sim->st();
    Family() {
        s.LocalPlayer = 1;
        s.RelativesFrequency = 3;
        s.Year = 10;
    }
    void relative(int slot, int status = 110, int age = 30) {
        s.RelativeAlive[slot] = 1;
        s.RelativeStatus[slot] = static_cast<uint8_t>(status);
        s.RelativeAge[slot] = static_cast<uint8_t>(age);
        s.RelativeName[slot] = "Name" + std::to_string(slot);
    }
    std::string caption(WindowId w, const std::string& control) {
        for (const EventText& t : EventContentOf(s, *FindEventWindow(w)).captions)
            if (t.control == control) return t.text;
        return "(none)";
    }
};

// ---- Births -------------------------------------------------------------------

// Each kind of couple, its first couple of the row: a son with a draw of 1
// in 8 (Normal), a daughter likewise; none when the partner whose age is
// tested is 40.
TEST(Births, EachCoupleHasItsChildrenInItsRanges) {
    struct Case {
        int a, b, aged, boy, girl, row;
    };
    const Case cases[] = {
        {1, 2, 2, 7, 79, 1},       {3, 5, 5, 13, 16, 2},       {4, 6, 6, 13, 16, 2},
        {75, 75, 75, 19, 87, 3},   {7, 10, 10, 29, 37, 4},     {9, 12, 12, 29, 37, 4},
        {76, 79, 79, 29, 37, 5},   {19, 24, 24, 45, 60, 6},    {82, 87, 87, 45, 60, 7},
        {45, 114, 114, 144, 159, 8}, {60, 129, 129, 144, 159, 9}, {74, 143, 143, 144, 159, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        for (int girl = 0; girl <= 1; ++girl) {
            Family f;
            f.relative(c.a, 110, 50);
            f.relative(c.b, 110, 50);
            f.s.RelativeAge[c.aged] = 39;
            ASSERT_TRUE(SeedForDraws(*f.sim, {girl ? DrawNot(8, 1) : Draw{8, 1}, girl ? Draw{8, 1} : DrawNot(8, 1)}));
            EXPECT_TRUE(TakeBirths(*f.sim));
            const int child = girl ? c.girl : c.boy;
            EXPECT_EQ(f.s.RelativeAlive[child], 1);
            EXPECT_EQ(f.s.RelativeAge[child], 0);
            EXPECT_EQ(f.s.RelativeStatus[child], 0);
            EXPECT_EQ(f.s.BirthSlot, child);
            EXPECT_EQ(f.s.BirthText, 2 * c.row + girl);
        }
        Family f;
        f.relative(c.a, 110, 50);
        f.relative(c.b, 110, 50);
        f.s.RelativeAge[c.aged] = 40;
        const RandomWords before = f.s.RandomGeneratorState;
        EXPECT_FALSE(TakeBirths(*f.sim));
        EXPECT_TRUE(NoDrawSince(*f.sim, before));  // a couple past it draws nothing
    }
}

TEST(Births, TheDrawsOddsFollowTheRelativesSetting) {
    for (const auto& [frequency, odds] : {std::pair{2, 6}, std::pair{3, 8}, std::pair{4, 10}}) {
        SCOPED_TRACE(frequency);
        Family f;
        f.s.RelativesFrequency = static_cast<uint8_t>(frequency);
        int sons = 0;
        const int trials = 30000;
        for (int i = 0; i < trials; ++i) {
            f.relative(1, 105, 40);
            f.relative(2, 110, 30);
            f.s.RelativeAlive[7] = 0;
            f.s.RelativeAlive[79] = 0;
            TakeBirths(*f.sim);
            sons += f.s.RelativeAlive[7];
        }
        EXPECT_TRUE(ShareIsOneIn(sons, trials, odds));
    }
}

TEST(Births, TheWifeBearsUpToYear70AndChildrenTakeTheFirstFreeSlot) {
    Family f;
    f.relative(75, 110, 25);
    f.relative(19, 0, 5);
    f.s.Year = 71;
    RandomWords before = f.s.RandomGeneratorState;
    EXPECT_FALSE(TakeBirths(*f.sim));
    EXPECT_TRUE(NoDrawSince(*f.sim, before));
    f.s.Year = 70;
    f.s.RelativeName[20] = "Ortwin";
    f.s.RelativeName[87] = "Adela";
    ASSERT_TRUE(SeedForDraws(*f.sim, {Draw{8, 1}, Draw{8, 1}}));
    EXPECT_TRUE(TakeBirths(*f.sim));
    EXPECT_EQ(f.s.RelativeAlive[20], 1);  // the son goes to the first free slot
    EXPECT_EQ(f.s.RelativeAlive[87], 1);  // and the daughter is born after him
    // The window tells of the last, in the slot's name.
    EXPECT_EQ(f.s.BirthSlot, 87);
    EXPECT_EQ(f.caption(WindowId::verwandte, "label1"), "Your wife increased the family by a");
    EXPECT_EQ(f.caption(WindowId::verwandte, "label3"), "Adela");
    f.s.BirthSlot = 20;
    f.s.BirthText = 6;
    EXPECT_EQ(f.caption(WindowId::verwandte, "label2"), "He is called");
    EXPECT_EQ(f.caption(WindowId::verwandte, "label3"), "Ortwin");
}

// A birth into a range without a free slot adds nobody and is not told.
TEST(Births, AFullRangeAddsNobodyAndTellsNothing) {
    Family f;
    f.relative(1, 105, 50);
    f.relative(2, 110, 35);
    for (int s : {7, 8, 9}) f.relative(s, 105, 20);
    ASSERT_TRUE(SeedForDraws(*f.sim, {Draw{8, 1}, DrawNot(8, 1)}));
    EXPECT_FALSE(TakeBirths(*f.sim));
    EXPECT_EQ(f.s.BirthSlot, 0);
    EXPECT_EQ(f.s.BirthText, 0);
    EXPECT_EQ(f.s.RelativeStatus[9], 105);
}

// ---- Deaths -------------------------------------------------------------------

// Each row of the death list, alone: its first slot dies on a draw of 1.
TEST(Deaths, EachRowOfTheListDrawsWithItsOdds) {
    for (int row = 1; row <= kDeathRows; ++row) {
        SCOPED_TRACE(row);
        const DeathGroup& g = DeathGroupRow(row);
        EXPECT_EQ(g.odds, row <= 2 ? 20 : 35);
        Family f;
        f.relative(g.lastSlot);
        ASSERT_TRUE(SeedForDraws(*f.sim, {Draw{g.odds, 1}}));
        f.s.RelativeDeathDrawn = 0;
        EXPECT_EQ(DrawRelativeDeath(*f.sim), g.lastSlot);
        EXPECT_EQ(f.s.RelativeDeathDrawn, 1);
        EXPECT_EQ(f.s.RelativeDeathText, row);
        EXPECT_EQ(f.s.RelativeAlive[g.lastSlot], 1);  // the draw itself removes nobody
    }
    for (const auto& [slot, odds] : {std::pair{1, 20}, std::pair{2, 20}, std::pair{13, 35}}) {
        Family f;
        f.relative(slot);
        int deaths = 0;
        for (int i = 0; i < 400000; ++i) deaths += DrawRelativeDeath(*f.sim) == slot;
        EXPECT_TRUE(ShareIsOneIn(deaths, 400000, odds)) << slot;
    }
}

// The last death drawn in the list's order is the year's: the father after
// the mother, the son after the sister, the nephew after the niece.
TEST(Deaths, TheLastInTheListsOrderDies) {
    struct Case {
        int early, late, lateRow;
        int earlyOdds, lateOdds;
    };
    for (const Case c : {Case{2, 1, 2, 20, 20}, Case{79, 19, 7, 35, 35}, Case{37, 29, 12, 35, 35},
                         Case{106, 98, 22, 35, 35}}) {
        SCOPED_TRACE(c.early);
        Family f;
        f.relative(c.early);
        f.relative(c.late);
        // The list draws the earlier row first whatever the slots.
        const bool earlyFirst = c.early != 106;
        ASSERT_TRUE(SeedForDraws(*f.sim, {Draw{earlyFirst ? c.earlyOdds : c.lateOdds, 1},
                                          Draw{earlyFirst ? c.lateOdds : c.earlyOdds, 1}}));
        EXPECT_EQ(DrawRelativeDeath(*f.sim), earlyFirst ? c.late : c.early);
    }
}

TEST(Deaths, TheWifeAndTheGrandchildrensSpousesNeverDieHere) {
    Family f;
    for (int s : {75, 114, 143, 158}) f.relative(s);
    const RandomWords before = f.s.RandomGeneratorState;
    EXPECT_EQ(DrawRelativeDeath(*f.sim), 0);
    EXPECT_TRUE(NoDrawSince(*f.sim, before));
    EXPECT_EQ(f.s.RelativeDeathDrawn, 0);
    // With nobody in the list an assassin's search ends at once.
    EXPECT_EQ(DrawRelativeVictim(*f.sim), 0);
    f.relative(30);
    EXPECT_EQ(DrawRelativeVictim(*f.sim), 30);
}

TEST(Deaths, TheDeadLeavesTheFamilyAndTheSlotTakesANewName) {
    Family f;
    f.relative(19, 108, 40);
    ASSERT_TRUE(SeedForDraws(*f.sim, {Draw{35, 1}}));
    EXPECT_TRUE(TakeRelativeDeath(*f.sim));
    EXPECT_EQ(f.s.RelativeAlive[19], 0);
    EXPECT_EQ(f.s.RelativeStatus[19], 0);
    EXPECT_EQ(f.s.RelativeAge[19], 0);
    EXPECT_NE(f.s.RelativeName[19].str(), "Name19");
    EXPECT_FALSE(f.s.RelativeName[19].str().empty());
    EXPECT_EQ(f.caption(WindowId::verwandtentod, "label1"), "A sad message arrived. Your son died.");
    EXPECT_EQ(f.caption(WindowId::verwandtentod, "label2"), "");
    EXPECT_EQ(f.caption(WindowId::verwandtentod, "label3"), "Name19");
    // A year without a death tells nothing.
    ASSERT_TRUE(SeedForDraws(*f.sim, {}));
    EXPECT_FALSE(TakeRelativeDeath(*f.sim));
}

// ---- Coming of age --------------------------------------------------------------

// A son of 17 takes the career drawn by Random(9) + 1, with its immediate
// effect and its four lines.
TEST(ComingOfAge, EachMansCareerWithItsImmediateEffect) {
    struct Case {
        int career;
        const char* line2;
        int orders, progress;
    };
    const Case cases[] = {
        {1, "is grown adult. It is his explicit wish to chose", 0, 0},
        {2, "is grown adult. He searches for a wife.", 0, 0},
        {3, "is now 17 years old. So he is mature for", 0, 0},
        {4, "is not anymore a child. It is time to search", -1, 0},
        {5, "is grown adult and searches for a bride.", 0, 1},
        {6, "is not any more a child and should be married.", 0, 0},
        {7, "utters the wish to search for a wife.", 0, 0},
        {8, "likes to be married. The powerful youth wants", 0, 0},
        {9, "has reached the age to marry. Striking is his", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.career);
        Family f;
        f.relative(20, 0, 17);
        ASSERT_TRUE(SeedForDraws(*f.sim, {Draw{9, c.career - 1}}));
        EXPECT_TRUE(TakeComingOfAge(*f.sim));
        EXPECT_EQ(f.s.RelativeStatus[20], c.career);
        EXPECT_EQ(f.s.DiplomatOrderCount, c.orders);
        EXPECT_EQ(f.s.BuildingProgress[3], c.progress);
        EXPECT_EQ(f.caption(WindowId::adult, "Label2"), c.line2);
        EXPECT_EQ(f.caption(WindowId::adult, "Label1"), "Name20");
        EXPECT_EQ(f.caption(WindowId::adult, "Label6"), "your son");
    }
}

// A daughter draws a man's career first (its immediate effect stays), then
// is a grown-up woman, one in ten an administrator (Random(10) = 1).
TEST(ComingOfAge, AWomanEndsGrownUpOrAsAnAdministrator) {
    for (const bool administrator : {false, true}) {
        Family f;
        f.relative(87, 0, 17);
        ASSERT_TRUE(SeedForDraws(*f.sim, {Draw{9, 3}, administrator ? Draw{10, 1} : DrawNot(10, 1)}));
        EXPECT_TRUE(TakeComingOfAge(*f.sim));
        EXPECT_EQ(f.s.RelativeStatus[87], administrator ? 11 : 10);
        EXPECT_EQ(f.s.DiplomatOrderCount, -1);
        EXPECT_EQ(f.caption(WindowId::adult, "Label2"), administrator ? "is grown adult and should be married."
                                                                      : "is now 17 years old. She can be married now.");
        EXPECT_EQ(f.caption(WindowId::adult, "Label6"), "your daughter");
    }
}

TEST(ComingOfAge, TheKinshipIsCalledByRanges) {
    const std::pair<int, const char*> cases[] = {
        {3, "your uncle"},   {5, "your aunt"},     {9, "your brother"},  {10, "your cousin"},
        {18, "your cousin"}, {19, "your son"},     {24, "your nephew"},  {36, "your nephew"},
        {37, "your niece"},  {45, "your grandson"}, {74, "your granddaughter"}, {75, "your wife"},
        {81, "your sister"}, {82, "your daughter"}, {91, "your daughter"},
    };
    for (const auto& [slot, word] : cases) EXPECT_EQ(AdultKinship(slot), word) << slot;
}

// Whoever is 17 or older and has no career takes one, also when the year
// of his seventeenth birthday passed without it; the dead, the married and
// those below 17 are left alone.
TEST(ComingOfAge, AMissedComingOfAgeIsMadeUpLater) {
    Family f;
    f.relative(29, 0, 19);   // his seventeenth year passed unnoticed
    f.relative(30, 0, 16);
    f.relative(31, 105, 20);
    f.s.RelativeAge[32] = 22;  // an empty slot that holds an age
    ASSERT_TRUE(SeedForDraws(*f.sim, {Draw{9, 6}}));
    EXPECT_TRUE(TakeComingOfAge(*f.sim));
    EXPECT_EQ(f.s.RelativeStatus[29], 7);
    EXPECT_EQ(f.s.RelativeStatus[30], 0);
    EXPECT_EQ(f.s.RelativeStatus[31], 105);
    EXPECT_EQ(f.s.RelativeStatus[32], 0);
    EXPECT_EQ(f.s.AdultSlot, 29);
    EXPECT_FALSE(TakeComingOfAge(*f.sim));
}

// ---- Marriage offers -------------------------------------------------------------

TEST(MarriageOffers, TheOfferedKinshipByItsDraw) {
    struct Case {
        bool male;
        int draw, kinship;
    };
    const Case cases[] = {
        {true, 0, 1},   {true, 1, 1},   {true, 2, 2},   {true, 4, 2},   {true, 5, 3},   {true, 9, 3},
        {true, 10, 4},  {true, 17, 4},  {true, 18, 5},  {true, 19, 5},  {false, 0, 6},  {false, 1, 6},
        {false, 2, 7},  {false, 4, 7},  {false, 5, 8},  {false, 9, 8},  {false, 10, 9}, {false, 17, 9},
        {false, 18, 10}, {false, 19, 10}, {false, 20, 11}, {false, 21, 11}, {false, 22, 12}, {false, 26, 12},
    };
    for (const Case& c : cases) {
        Family f;
        ASSERT_TRUE(SeedForDraws(*f.sim, {Draw{c.male ? 20 : 27, c.draw}}));
        EXPECT_EQ(DrawPartnerKinship(*f.sim, c.male), c.kinship) << c.male << " " << c.draw;
    }
    EXPECT_EQ(MarriageKinshipText(12), "his daugther-in-law");
    for (int k : {3, 5, 8, 10}) EXPECT_EQ(MarriageKinshipText(PopeKinship(k)).find("son"), std::string_view::npos);
    EXPECT_EQ(MarriageKinshipText(PopeKinship(3)), "his brother");
    EXPECT_EQ(MarriageKinshipText(PopeKinship(10)), "his niece");
}

// The wedding table: where the spouse goes, who it is, how close.
TEST(MarriageOffers, TheWeddingSlots) {
    struct Case {
        int slot, spouse;
        bool husband;
        int kinClass;
    };
    const Case cases[] = {
        {3, 5, false, 3},   {4, 6, false, 3},    {5, 3, true, 3},     {6, 4, true, 3},    {7, 10, false, 4},
        {9, 12, false, 4},  {13, 95, false, 3},  {15, 97, false, 3},  {16, 92, true, 3},  {18, 94, true, 3},
        {19, 24, false, 5}, {23, 28, false, 5},  {29, 98, false, 4},  {36, 105, false, 4}, {37, 106, true, 4},
        {44, 113, true, 4}, {45, 114, false, 5}, {59, 128, false, 5}, {60, 129, true, 5}, {74, 143, true, 5},
        {79, 76, true, 4},  {81, 78, true, 4},   {87, 82, true, 5},   {91, 86, true, 5},  {10, 0, false, 0},
        {75, 0, false, 0},  {24, 0, false, 0},
    };
    for (const Case& c : cases) {
        const WeddingSlot w = WeddingSlotOf(c.slot);
        EXPECT_EQ(w.spouse, c.spouse) << c.slot;
        EXPECT_EQ(w.husband, c.husband) << c.slot;
        EXPECT_EQ(w.kinClass, c.kinClass) << c.slot;
    }
}

// The ties a wedding adds: each kinship's value plus the class; a cousin
// stands in two rows and counts twice.
TEST(MarriageOffers, TheTiesGained) {
    struct Case {
        int kinship, kinClass, ties;
    };
    const Case cases[] = {
        {1, 3, 13}, {2, 3, 14}, {3, 5, 16}, {4, 5, 11}, {5, 4, 16}, {6, 4, 11},
        {7, 4, 16}, {8, 5, 14}, {9, 3, 7},  {10, 5, 13}, {11, 3, 4}, {12, 4, 6},
    };
    for (const Case& c : cases) EXPECT_EQ(MarriageTiesGained(c.kinship, c.kinClass), c.ties) << c.kinship;
}

// A realm where Bavaria (13) is willing and the ruler's family has grown-up
// sons and daughters.
struct Offer : Family {
    static constexpr int kBavaria = 13;
    Offer() {
        s.MarriageWilling[kBavaria][1] = 1;
        relative(75);
    }
};

TEST(MarriageOffers, TheFirstTwoCandidatesOfTheRightSexAreOffered) {
    Offer o;
    o.relative(19, 1, 20);  // a cleric never marries
    o.relative(20, 4, 20);
    o.relative(21, 0, 14);  // a child neither
    o.relative(22, 8, 19);
    o.relative(23, 9, 18);  // the third waits for a later year
    o.relative(87, 10, 18); // a daughter is no bride's match
    ASSERT_TRUE(SeedForDraws(*o.sim, {Draw{2, 0}, Draw{5, 0}}));
    EXPECT_TRUE(TakeMarriageOffer(*o.sim));
    EXPECT_EQ(o.s.MarriageOfferNation, Offer::kBavaria);
    EXPECT_EQ(o.s.MarriagePartnerMale, 0);
    EXPECT_EQ(o.s.MarriageCandidate[1], 20);
    EXPECT_EQ(o.s.MarriageCandidate[2], 22);
    EXPECT_EQ(o.s.MarriageCandidate[3], 0);  // the ruler has a wife
    const int title = o.s.MarriageTitle;
    EXPECT_GE(title, 1);
    EXPECT_LE(title, 5);
    EXPECT_EQ(SovereignTitleCount(Offer::kBavaria), 5);
    EXPECT_EQ(SovereignTitleCount(10), 2);
    EXPECT_EQ(SovereignTitleCount(14), 1);
    const MarriageNamePool& pool = MarriageNames(MarriageNameGroup(Offer::kBavaria));
    EXPECT_NE(std::find(pool.women.begin(), pool.women.end(), o.s.MarriageSpouseName.str()), pool.women.end());
    EXPECT_EQ(o.caption(WindowId::eheangebot, "RadioButton2"), "Name20");
    EXPECT_EQ(o.caption(WindowId::eheangebot, "RadioButton3"), "Name22");
    EXPECT_EQ(o.caption(WindowId::eheangebot, "RadioButton4"), "");
    EXPECT_EQ(o.caption(WindowId::eheangebot, "Label4"), o.s.MarriageSpouseName.str());
    EXPECT_EQ(o.caption(WindowId::eheangebot, "Label5"), "Select the relative:");
}

// A ruler without a wife is offered himself when a bride is offered, and
// each filled position gives the sovereign another chance; a sovereign
// whose relatives were killed twice draws one in nine.
TEST(MarriageOffers, TheRulerHimselfAndTheSovereignsChances) {
    Offer o;
    o.s.RelativeAlive[75] = 0;
    o.s.NationRelativesKilled[Offer::kBavaria] = 2;
    ASSERT_TRUE(SeedForDraws(*o.sim, {Draw{2, 0}, Draw{9, 0}}));
    EXPECT_TRUE(TakeMarriageOffer(*o.sim));
    EXPECT_EQ(o.s.MarriageCandidate[3], 1);
    EXPECT_EQ(o.caption(WindowId::eheangebot, "RadioButton4"), "you");

    // With a groom offered the ruler is no candidate, and nobody is.
    Offer p;
    p.s.RelativeAlive[75] = 0;
    ASSERT_TRUE(SeedForDraws(*p.sim, {Draw{2, 1}}));
    EXPECT_FALSE(TakeMarriageOffer(*p.sim));

    // Over many years: one chance in 5 per filled position.
    Offer q;
    q.s.RelativeAlive[75] = 0;
    q.relative(20, 4, 20);
    int offers = 0;
    for (int i = 0; i < 60000; ++i) {
        q.s.MarriageOfferNation = 0;
        const bool made = TakeMarriageOffer(*q.sim);
        if (q.s.MarriagePartnerMale == 0 && made) ++offers;
    }
    // A bride is offered half the time, and then with two positions:
    // 1 - (4/5)^2 = 9/25 of them.
    EXPECT_NEAR(offers / 60000.0, 0.5 * 9.0 / 25.0, 0.01);
}

TEST(MarriageOffers, ThePopeOffersNoChildren) {
    Offer o;
    o.s.MarriageWilling[Offer::kBavaria][1] = 0;
    o.s.MarriageWilling[10][1] = 1;
    o.relative(87, 10, 18);
    // A groom; the Pope's chance; "his son" by the kinship draw.
    ASSERT_TRUE(SeedForDraws(*o.sim, {Draw{2, 1}, Draw{5, 0}, Draw{20, 7}}));
    EXPECT_TRUE(TakeMarriageOffer(*o.sim));
    EXPECT_EQ(o.s.MarriageOfferNation, 10);
    EXPECT_EQ(o.caption(WindowId::eheangebot, "Label3"), "his brother");
}

// An offer still on screen stays when the next year brings none.
TEST(MarriageOffers, AWaitingOfferStaysInAYearWithoutOne) {
    Offer o;
    o.relative(20, 4, 20);
    ASSERT_TRUE(SeedForDraws(*o.sim, {Draw{2, 0}, Draw{5, 0}}));
    ASSERT_TRUE(TakeMarriageOffer(*o.sim));
    const std::string name(o.s.MarriageSpouseName.str());
    ASSERT_TRUE(SeedForDraws(*o.sim, {Draw{2, 0}, DrawNot(5, 0)}));
    EXPECT_FALSE(TakeMarriageOffer(*o.sim));
    EXPECT_EQ(o.s.MarriageOfferNation, Offer::kBavaria);
    EXPECT_EQ(o.s.MarriageCandidate[1], 20);
    EXPECT_EQ(o.s.MarriageSpouseName.str(), name);
}

// The offer made by hand, as the window shows it.
struct Made : Family {
    Made() {
        s.MarriageOfferNation = 13;
        s.MarriageTitle = 1;
        s.MarriagePartnerMale = 1;
        s.MarriagePartnerKinship = 4;  // his nephew
        s.MarriageSpouseName = "Liudolf";
        relative(87, 10, 18);
        relative(88, 2, 18);
        s.MarriageCandidate[1] = 87;
        s.MarriageCandidate[2] = 88;
    }
    // Whether the answer is taken.
    bool check(int first, int second, int ruler) {
        return !CheckConfirmWedding(s, 1, cmd::ConfirmWedding{.First = static_cast<uint8_t>(first),
                                                             .Second = static_cast<uint8_t>(second),
                                                             .Ruler = static_cast<uint8_t>(ruler)});
    }
    int apply(int first, int second, int ruler) {
        return ApplyConfirmWedding(*sim, 1, cmd::ConfirmWedding{.First = static_cast<uint8_t>(first),
                                                                .Second = static_cast<uint8_t>(second),
                                                                .Ruler = static_cast<uint8_t>(ruler)});
    }
};

// A daughter marries "his nephew": the husband comes into slot 82 with a
// status of 101..110, and the ties rise by 6 + 5.
TEST(Weddings, ADaughterMarriesHisNephew) {
    Made m;
    m.s.MarriageTies[13][1] = 7;
    ASSERT_TRUE(m.check(1, 0, 0));
    ASSERT_TRUE(SeedForDraws(*m.sim, {Draw{5, 3}, Draw{10, 9}}));
    EXPECT_EQ(m.apply(1, 0, 0), 87);
    EXPECT_EQ(m.s.RelativeStatus[87], 110);
    EXPECT_EQ(m.s.RelativeAlive[82], 1);
    EXPECT_EQ(m.s.RelativeAge[82], 21);
    EXPECT_EQ(m.s.RelativeStatus[82], 110);
    EXPECT_EQ(m.s.RelativeName[82].str(), "Liudolf");
    EXPECT_EQ(m.s.MarriageKinClass, 5);
    EXPECT_EQ(m.s.MarriageTies[13][1], 7 + 11);
    EXPECT_EQ(m.s.MarriageOfferNation, 0);  // answered
    EXPECT_FALSE(m.check(0, 1, 0));         // no second answer
}

TEST(Weddings, TheRulerMarriesWithoutTies) {
    Made m;
    m.s.MarriagePartnerMale = 0;
    m.s.MarriageCandidate[3] = 1;
    m.s.MarriageSpouseName = "Gisela";
    ASSERT_TRUE(m.check(0, 0, 1));
    m.apply(0, 0, 1);
    EXPECT_EQ(m.s.RelativeAlive[75], 1);
    EXPECT_EQ(m.s.RelativeStatus[75], 110);
    EXPECT_GE(m.s.RelativeAge[75], 18);
    EXPECT_LE(m.s.RelativeAge[75], 22);
    EXPECT_EQ(m.s.RelativeName[75].str(), "Gisela");
    EXPECT_EQ(m.s.MarriageTies[13][1], 0);
}

TEST(Weddings, RefusedWhenTheChoiceIsNoLongerFree) {
    struct Case {
        const char* what;
        void (*change)(GameState&);
        int first, second, ruler;
    };
    const Case cases[] = {
        {"the daughter died", [](GameState& s) { s.RelativeAlive[87] = s.RelativeStatus[87] = 0; }, 1, 0, 0},
        {"she married meanwhile", [](GameState& s) { s.RelativeStatus[87] = 110; }, 1, 0, 0},
        {"the ruler is not offered", [](GameState&) {}, 0, 0, 1},
        {"two are checked", [](GameState&) {}, 1, 1, 0},
        {"no offer stands", [](GameState& s) { s.MarriageOfferNation = 0; }, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Made m;
        c.change(m.s);
        EXPECT_FALSE(m.check(c.first, c.second, c.ruler)) << c.what;
    }
    // "nobody" is an answer: nothing changes but the offer is gone.
    Made m;
    ASSERT_TRUE(m.check(0, 0, 0));
    m.apply(0, 0, 0);
    EXPECT_EQ(m.s.RelativeAlive[82], 0);
    EXPECT_EQ(m.s.RelativeStatus[87], 10);
    EXPECT_EQ(m.s.MarriageOfferNation, 0);
}

TEST(Weddings, TiesStopAtTheirTop) {
    Made m;
    m.s.MarriageTies[13][1] = 250;
    m.apply(0, 1, 0);
    EXPECT_EQ(m.s.MarriageTies[13][1], 255);
}

}  // namespace family_test
}  // namespace kalvor
