// The tables of the ruler's family row by row: every couple with the
// ranges its children are born into and the lines that announce them, every
// group of the death list with its odds and its lines, the careers of the
// women's slots and the words for every kinship at coming of age, who may
// be offered in marriage and where a spouse goes, the kinships a sovereign
// offers, and every sovereign's titles.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "core/sim.h"
#include "events/event_windows.h"
#include "events/family.h"
#include "tests/support/draws.h"
#include "tests/support/forced_draws.h"

namespace kalvor {
namespace family_tables_test {

using testing::Draw;
using testing::DrawNot;
using testing::Edge;
using testing::NoDrawSince;
using testing::SeedForDraws;

struct Family {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(11);
    GameState& s = sim->st();
    Family() {
        s.LocalPlayer = 1;
        s.RelativesFrequency = 3;  // a birth draw is one in 8
        s.Year = 10;
        for (int slot = 1; slot <= kRelativeSlots; ++slot) s.RelativeName[slot] = "Name" + std::to_string(slot);
    }
    void relative(int slot, int status, int age) {
        s.RelativeAlive[slot] = 1;
        s.RelativeStatus[slot] = static_cast<uint8_t>(status);
        s.RelativeAge[slot] = static_cast<uint8_t>(age);
    }
    // Label `control` of window w as the window shows the state.
    std::string caption(WindowId w, const char* control) const {
        for (const EventText& t : EventContentOf(s, *FindEventWindow(w)).captions)
            if (t.control == control) return t.text;
        return "(none)";
    }
};

// ---- Births -------------------------------------------------------------------

struct CoupleRow {
    int first, last;  // the partner who names the couple
    int partnerOffset, agedOffset;
    int boyFirst, boyLast;
    const char *boyLine1, *boyLine2;
    int girlFirst, girlLast;
    const char *girlLine1, *girlLine2;
};
const CoupleRow kCouples[] = {
        {1, 1, 1, 1, 7, 9, "Your venerable mother miened a son! Your", "little brother is called", 79, 81, "Your noble mother miened a daughter.", "Your sister is called"},  // father 1 and mother 2
        {3, 4, 2, 2, 13, 15, "Your familiy was increased by the birth", "of a cousin! He is called", 16, 18, "Henceforth you have a little Cousin", "called"},  // each uncle 3–4 with the aunt at slot + 2 (one couple after the other, uncle 3 first)
        {75, 75, 0, 0, 19, 23, "Your marvellous wife miened a son!", "He is called", 87, 91, "Your wife increased the family by a", "daughter called"},  // the wife 75
        {7, 9, 3, 3, 29, 36, "You got a new nephew called", "", 37, 44, "Your niece was born.", "Her name is"},  // each brother 7–9 with his wife at slot + 3
        {76, 78, 3, 3, 29, 36, "Henceforth you have a small nephew", "with the name", 37, 44, "A niece was born. Her name is", ""},  // each sister's husband 76–78 with the sister at slot + 3
        {19, 23, 5, 5, 45, 59, "The pedigree of the family was increased", "by the birth of a grand-son. His name is", 60, 74, "The chronicle of the family remarks the", "birth of your grand-daughter called"},  // each son 19–23 with his wife at slot + 5
        {82, 86, 5, 5, 45, 59, "The chronicle of the family remarks the", "birth of your grand-son. He is called", 60, 74, "The chronicle remarks the birth of your", "grand-daughter. She is called"},  // each daughter's husband 82–86 with the daughter at slot + 5
        {45, 59, 69, 69, 144, 157, "The pedigree of the family is increased", "by the birth of a grand-grand-son called", 159, 170, "The pedigree of the family is enlarged", "by your grand-grand-daughter called"},  // each grandson 45–59 with his wife at slot + 69
        {60, 74, 69, 69, 144, 157, "The pedigree of the family is enlarged", "by your grand-grand-son called", 159, 170, "The pedigree of the family is enlarged", "by your grand-grand-daughter called"},  // each granddaughter 60–74 with her husband at slot + 69
};

// Every couple of every row: a son and a daughter each take the first free
// slot of their range, the last one when the others are taken, and none
// when all are; the window tells of the child in the row's own lines; with
// the partner whose age counts at 40 the couple does not draw.
TEST(BirthTable, EveryCoupleHasItsChildrenInItsRangesAndLines) {
    for (int row = 1; row <= 9; ++row) {
        const CoupleRow& c = kCouples[row - 1];
        for (int a = c.first; a <= c.last; ++a) {
            const int b = a + c.partnerOffset, aged = a + c.agedOffset;
            for (int girl = 0; girl <= 1; ++girl) {
                const int first = girl ? c.girlFirst : c.boyFirst, last = girl ? c.girlLast : c.boyLast;
                // 0: the range empty; 1: all but its last slot taken; 2: full.
                for (int taken = 0; taken <= 2; ++taken) {
                    SCOPED_TRACE("row " + std::to_string(row) + ", couple " + std::to_string(a) +
                                 (girl ? ", a girl" : ", a boy") + ", taken " + std::to_string(taken));
                    Family f;
                    f.relative(a, 110, 50);
                    f.relative(b, 110, 50);
                    f.s.RelativeAge[aged] = 39;
                    const int upTo = taken == 0 ? first - 1 : taken == 1 ? last - 1 : last;
                    for (int k = first; k <= upTo; ++k) f.relative(k, 0, 5);
                    ASSERT_TRUE(SeedForDraws(*f.sim, {girl ? DrawNot(8, 1) : Draw{8, 1}, girl ? Draw{8, 1} : DrawNot(8, 1)}));
                    const bool born = TakeBirths(*f.sim);
                    EXPECT_EQ(born, taken < 2);
                    if (taken == 2) {
                        EXPECT_EQ(f.s.BirthSlot, 0);
                        EXPECT_EQ(f.s.BirthText, 0);
                        if (last < kRelativeSlots) {
                            EXPECT_EQ(f.s.RelativeAlive[last + 1], 0) << "nobody born beyond the range";
                        }
                        continue;
                    }
                    const int child = taken == 0 ? first : last;
                    EXPECT_EQ(f.s.BirthSlot, child);
                    EXPECT_EQ(f.s.RelativeAlive[child], 1);
                    EXPECT_EQ(f.caption(WindowId::verwandte, "label1"), girl ? c.girlLine1 : c.boyLine1);
                    EXPECT_EQ(f.caption(WindowId::verwandte, "label2"), girl ? c.girlLine2 : c.boyLine2);
                    EXPECT_EQ(f.caption(WindowId::verwandte, "label3"), "Name" + std::to_string(child));
                }
            }
            Family f;
            f.relative(a, 110, 30);
            f.relative(b, 110, 30);
            f.s.RelativeAge[aged] = 40;
            const RandomWords before = f.s.RandomGeneratorState;
            EXPECT_FALSE(TakeBirths(*f.sim)) << "couple " << a;
            EXPECT_TRUE(NoDrawSince(*f.sim, before)) << "couple " << a;
        }
    }
}

// ---- Deaths -------------------------------------------------------------------

struct DeathRow {
    int first, last, odds;
    const char *line1, *line2;
};
const DeathRow kDeathList[] = {
        {2, 2, 20, "Regrettably your venerable mother", "is deceased."},
        {1, 1, 20, "Your noble father departed.", ""},
        {3, 4, 35, "Deplorably a case of death was", "reported. Your uncle died."},
        {5, 6, 35, "The pleasant life of your apreciated", "aunt ended."},
        {7, 9, 35, "A burial must be organized. Your", "beloved brother is deceased."},
        {79, 81, 35, "Deplorably your fine sister died.", ""},
        {19, 23, 35, "A sad message arrived. Your son died.", ""},
        {87, 91, 35, "Your daughter died. Her death came", "far too early."},
        {13, 15, 35, "A Cousin of her majesty left this", "world forever."},
        {16, 18, 35, "A Cousin of her majesty left this", "world forever."},
        {37, 44, 35, "Your niece died recently. Her name was", ""},
        {29, 36, 35, "You lost a nephew. His name is", ""},
        {45, 74, 35, "Your grand-child died too early.", "Buried was"},
        {76, 78, 35, "Your brother-in-law is deceased.", "He was called"},
        {10, 12, 35, "The fate hit your sister-in-law.", "I must be buried"},
        {82, 86, 35, "Regrettably your son-in-law must be", "buried."},
        {24, 28, 35, "The death of your daughter-in-law is", "reported."},
        {144, 157, 35, "A very sad message unsettles your", "family. Your grand-grand-son died."},
        {159, 170, 35, "Your family is sad. Your grand-grand-", "daughter departed."},
        {92, 94, 35, "A cousin died regrettably. He was", "called"},
        {95, 97, 35, "A cousin died regrettably. She was", "called"},
        {98, 105, 35, "A niece must be buried. Her name was", ""},
        {106, 113, 35, "The funeral of your nephew takes place.", "He died too young."},
};

// Every slot of every group, alone in the family: he dies when Random(odds)
// gives 1 at either edge of the group's range, and the window tells of him
// in the group's lines.
TEST(DeathTable, EverySlotDiesByItsGroupsOddsAndLines) {
    int slots = 0;
    for (int row = 1; row <= 23; ++row) {
        const DeathRow& d = kDeathList[row - 1];
        const DeathGroup& g = DeathGroupRow(row);
        EXPECT_EQ(g.firstSlot, d.first) << row;
        EXPECT_EQ(g.lastSlot, d.last) << row;
        for (int slot = d.first; slot <= d.last; ++slot, ++slots)
            for (const Edge edge : {Edge::Low, Edge::High}) {
                SCOPED_TRACE("slot " + std::to_string(slot) + (edge == Edge::Low ? ", low" : ", high"));
                Family f;
                f.relative(slot, 105, 40);
                const auto state = testing::StateWithDraws({{0, d.odds, 1, edge}});
                ASSERT_TRUE(state.has_value());
                testing::SetGenerator(f.s.RandomGeneratorState, *state);
                ASSERT_TRUE(TakeRelativeDeath(*f.sim));
                EXPECT_EQ(f.s.RelativeAlive[slot], 0);
                EXPECT_EQ(f.s.RelativeDeathText, row);
                EXPECT_EQ(f.caption(WindowId::verwandtentod, "label1"), d.line1);
                EXPECT_EQ(f.caption(WindowId::verwandtentod, "label2"), d.line2);
                EXPECT_EQ(f.caption(WindowId::verwandtentod, "label3"), "Name" + std::to_string(slot));
            }
    }
    EXPECT_EQ(slots, 170 - 1 - 30 - 1) << "all but the wife, the grandchildren's spouses and slot 158";
}

// ---- Coming of age ----------------------------------------------------------------

// The women's slots that end with a woman's career, and the words for
// every slot that comes of age.
TEST(CareerTable, EverySlotComesOfAgeWithItsSexsCareerAndItsWord) {
    auto womansCareer = [](int s) {
        const std::pair<int, int> women[] = {{5, 6}, {10, 12}, {16, 18}, {24, 28}, {37, 44}, {60, 74}, {79, 81}, {87, 91}};
        for (const auto& [a, b] : women)
            if (s >= a && s <= b) return true;
        return false;
    };
    auto word = [](int s) -> const char* {
        if (s < 5) return "your uncle";
        if (s < 7) return "your aunt";
        if (s < 10) return "your brother";
        if (s < 19) return "your cousin";
        if (s < 24) return "your son";
        if (s < 37) return "your nephew";
        if (s < 45) return "your niece";
        if (s < 60) return "your grandson";
        if (s < 75) return "your granddaughter";
        if (s == 75) return "your wife";
        if (s < 82) return "your sister";
        return "your daughter";
    };
    // The career draw Random(9) + 1 gives a diplomat (its immediate effect
    // stays) at both edges of its range; a woman's Random(10) gives 1, an
    // administrator, at both edges of its own, and 2 leaves her grown up.
    struct Probe {
        Edge careerEdge;
        int womansDraw;
        Edge womansEdge;
    };
    const Probe probes[] = {{Edge::Low, 2, Edge::Middle}, {Edge::High, 2, Edge::Middle},
                            {Edge::Middle, 1, Edge::Low}, {Edge::Middle, 1, Edge::High}};
    for (int slot = 3; slot <= 91; ++slot)
        for (const Probe& p : probes) {
            const bool woman = womansCareer(slot);
            if (!woman && p.womansDraw == 1) continue;
            SCOPED_TRACE("slot " + std::to_string(slot) + ", probe " + std::to_string(&p - probes));
            Family f;
            f.relative(slot, 0, 17);
            std::vector<testing::ForcedDraw> draws = {{0, 9, 3, p.careerEdge}};
            if (woman) draws.push_back({1, 10, p.womansDraw, p.womansEdge});
            const auto state = testing::StateWithDraws(draws);
            ASSERT_TRUE(state.has_value());
            testing::SetGenerator(f.s.RandomGeneratorState, *state);
            ASSERT_TRUE(TakeComingOfAge(*f.sim));
            const int career = woman ? (p.womansDraw == 1 ? 11 : 10) : 4;
            EXPECT_EQ(f.s.RelativeStatus[slot], career);
            EXPECT_EQ(f.s.DiplomatOrderCount, -1);
            EXPECT_EQ(f.caption(WindowId::adult, "Label6"), word(slot));
        }
    // The slots outside 3..91 never come of age here.
    for (int slot : {1, 2, 92, 98, 114, 144, 170}) {
        Family f;
        f.relative(slot, 0, 17);
        const RandomWords before = f.s.RandomGeneratorState;
        EXPECT_FALSE(TakeComingOfAge(*f.sim)) << slot;
        EXPECT_TRUE(NoDrawSince(*f.sim, before)) << slot;
        EXPECT_EQ(f.s.RelativeStatus[slot], 0) << slot;
    }
}

// ---- Marriage offers --------------------------------------------------------------

// Who may be offered: a man of the listed slots for a bride, a woman of
// the listed slots for a groom, and only from career 2 to 99.
TEST(MarriageTable, EverySlotIsACandidateForTheRightPartnerOnly) {
    const std::vector<std::pair<int, int>> men = {{3, 4}, {7, 9}, {13, 15}, {19, 23}, {29, 36}, {45, 59}};
    const std::vector<std::pair<int, int>> women = {{5, 6}, {16, 18}, {37, 44}, {60, 74}, {79, 81}, {87, 91}};
    auto in = [](const std::vector<std::pair<int, int>>& spans, int s) {
        for (const auto& [a, b] : spans)
            if (s >= a && s <= b) return true;
        return false;
    };
    for (int slot = 1; slot <= kRelativeSlots; ++slot) {
        Family f;
        f.relative(slot, 5, 20);
        EXPECT_EQ(MarriageCandidateFor(f.s, slot, false), in(men, slot)) << "slot " << slot << " for a bride";
        EXPECT_EQ(MarriageCandidateFor(f.s, slot, true), in(women, slot)) << "slot " << slot << " for a groom";
    }
    const std::pair<int, bool> statuses[] = {{0, false}, {1, false}, {2, true}, {99, true}, {100, false},
                                             {105, false}, {110, false}};
    for (const auto& [status, candidate] : statuses) {
        Family f;
        f.relative(20, status, 20);
        f.relative(88, status, 20);
        EXPECT_EQ(MarriageCandidateFor(f.s, 20, false), candidate) << status;
        EXPECT_EQ(MarriageCandidateFor(f.s, 88, true), candidate) << status;
    }
}

// Where a wedding puts the spouse of every slot, and how close the
// relative is; the slots outside the table cannot marry.
TEST(MarriageTable, EverySlotsSpouseAndClass) {
    const struct {
        int first, last, offset;
        bool husband;
        int kinClass;
    } rows[] = {
        {3, 4, 2, false, 3},    {5, 6, -2, true, 3},    {7, 9, 3, false, 4},    {13, 15, 82, false, 3},
        {16, 18, 76, true, 3},  {19, 23, 5, false, 5},  {29, 36, 69, false, 4}, {37, 44, 69, true, 4},
        {45, 59, 69, false, 5}, {60, 74, 69, true, 5},  {79, 81, -3, true, 4},  {87, 91, -5, true, 5},
    };
    for (int slot = 1; slot <= kRelativeSlots; ++slot) {
        WeddingSlot expected{};
        for (const auto& r : rows)
            if (slot >= r.first && slot <= r.last) expected = {slot + r.offset, r.husband, r.kinClass};
        const WeddingSlot w = WeddingSlotOf(slot);
        EXPECT_EQ(w.spouse, expected.spouse) << "slot " << slot;
        EXPECT_EQ(w.husband, expected.husband) << "slot " << slot;
        EXPECT_EQ(w.kinClass, expected.kinClass) << "slot " << slot;
    }
}

// The kinships as the window words them, and what the Pope offers instead.
TEST(MarriageTable, TheKinshipsAndThePopesReplacements) {
    const char* kinships[] = {"his brother",  "his cousin",        "his son",           "his nephew",
                              "his grandson", "his sister",        "his cousin",        "his daughter",
                              "his niece",    "his granddaughter", "his sister-in-law", "his daugther-in-law"};
    for (int k = 1; k <= kKinships; ++k) EXPECT_EQ(MarriageKinshipText(k), kinships[k - 1]) << k;
    EXPECT_EQ(MarriageKinshipText(0), "");
    EXPECT_EQ(MarriageKinshipText(13), "");
    const std::pair<const char*, const char*> pope[] = {{"his son", "his brother"},
                                                        {"his daughter", "his sister"},
                                                        {"his grandson", "his nephew"},
                                                        {"his granddaughter", "his niece"}};
    for (int k = 1; k <= kKinships; ++k) {
        std::string expected(kinships[k - 1]);
        for (const auto& [from, to] : pope)
            if (expected == from) expected = to;
        EXPECT_EQ(MarriageKinshipText(PopeKinship(k)), expected) << k;
    }
}

// Every sovereign's titles, in their order.
TEST(MarriageTable, EverySovereignsTitles) {
    const struct {
        int nation;
        std::vector<const char*> titles;
    } sovereigns[] = {
        {1, {"The caliphe of Bagdad", "The caliphe of the Arabian Empire", "The Arabian caliphe", "The caliphe of the Arabian Empire", "The caliphe of The Arabs"}},
        {2, {"The emperor of Byzance", "The Byzantine emperor", "The emperor of Konstantinople", "The Byzantine emperor", "The Emperor of the Byzantines"}},
        {3, {"The king of the Frank kingdom", "The Frankish King", "The King of the Franks", "The King of the Frank realm", "The König of the realm of the Franks"}},
        {4, {"The king of the Lombardian kingdom", "The Lombardian king", "The king of the Lombards", "The king of the Lombardian realm", "The king of the realm of The Lombards"}},
        {5, {"The king of the Visigoths kingdom", "The Visigoths king", "The king of the Visigoths", "The king of the Visigoths realm", "The king of the kingdom of the Visigoths"}},
        {6, {"The Emir of Cordoba", "The Emir of the realm of Cordoba", "The Emir of the Moors of Cordoba", "The Emir of the Emirate of Cordoba", "The Emir of Cordoba"}},
        {7, {"The king of the Asturian kingdom", "The king of Asturia"}},
        {8, {"The king of the Avar realm", "The Avar king", "The king of the Avars", "The king of the Avar country", "The king of the kingdom of the Avars"}},
        {9, {"The king of the Danish realm", "The Danish king", "The king of the Dans", "The king of the Danish country", "The king of the kingdom of the Dans"}},
        {10, {"The Pope", "His Eminence, The Pope"}},
        {11, {"The king of the Bulgarian realm", "The Bulgarian king", "The king The Bulgars", "The king of the Bulgarian country", "The king of the kingdom of the Bulgars"}},
        {12, {"The king of the Chasarian realm", "The Chasarian king", "The king of the Chasars", "The king of the Chasarian country", "The king of the country of the Chasars"}},
        {13, {"The duke of the Bavarian dukedom", "The Bavarian duke", "The duke of Bavaria", "The duke of the Bavarian dukedom", "The duke of the Bavarians"}},
        {14, {"A Saxonian prince"}},
        {15, {"A Frisian prince"}},
        {16, {"A prince of the Vikings"}},
        {17, {"A prince of the Vikings"}},
        {18, {"A Jutish prince"}},
        {19, {"An Irish prince"}},
        {20, {"A pictish prince"}},
        {21, {"An Anglian prince", "A Saxonian prince of Brittain"}},
        {22, {"A Welsh prince"}},
        {23, {"The prince of the Brittanian principality", "The Brittanian prince", "The prince The Brittany", "The prince The Brittanies"}},
        {24, {"The duke of the Alsatian dukedom", "The duke of Alsatia", "The duke of the Alsatians"}},
        {25, {"The duke of the Carantanian dukedom", "The Carantanian duke", "The duke of Carantania", "The duke of the Carantanian dukedom", "The duke of the Carantanians"}},
        {26, {"An Alamannian prince"}},
        {27, {"The duke of the Thuringian dukedom", "The Thuringian duke", "The duke of the Thuringians", "The duke of the Thuringian dukedom", "The duke of the Thuringians"}},
        {28, {"A Finnish prince"}},
        {29, {"A Liutician prince"}},
        {30, {"A Sorbian prince"}},
        {31, {"A Pommeranian prince"}},
        {32, {"A Prussian prince"}},
        {33, {"A Lechian prince"}},
        {34, {"A Bohemian prince"}},
        {35, {"A Moravian prince"}},
        {36, {"A Wolhynian prince"}},
        {37, {"A Lithuanian prince"}},
        {38, {"A Kurish prince"}},
        {39, {"A prince of the Dregowitchs"}},
        {40, {"A prince of the Radimitchs"}},
        {41, {"A prince of the Wjatitchs"}},
        {42, {"A prince of the Sewerjanians"}},
        {43, {"A prince of the Poljanians"}},
        {44, {"A prince of the Petschenegians"}},
        {45, {"The caliphe of the Abbasidian realm", "The caliphe of the Abbasidian caliphate", "The Abbasidian caliphe"}},
        {46, {"The caliphe of the Idrisidian realm", "The caliphe of the Idrisidian caliphate", "The Idrisidian caliphe"}},
    };
    ASSERT_EQ(std::size(sovereigns), static_cast<size_t>(kComputerNationCount));
    for (const auto& sov : sovereigns) {
        EXPECT_EQ(SovereignTitleCount(sov.nation), static_cast<int>(sov.titles.size())) << sov.nation;
        for (size_t t = 0; t < sov.titles.size(); ++t) {
            Family f;
            f.s.MarriageOfferNation = static_cast<uint8_t>(sov.nation);
            f.s.MarriageTitle = static_cast<uint8_t>(t + 1);
            EXPECT_EQ(f.caption(WindowId::eheangebot, "Label1"), sov.titles[t]) << sov.nation << " " << t + 1;
        }
    }
}

}  // namespace family_tables_test
}  // namespace kalvor
