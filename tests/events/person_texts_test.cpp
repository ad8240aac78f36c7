// The persons' texts as the program carries them: every person whole, in
// his window with his fee range, every line within the width of the window
// that shows it, and the game's own texts standing as the game words them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "events/person_texts.h"
#include "state/fixed_string.h"

namespace kalvor {
namespace {

// The persons who give one report at every level; all others have four.
const std::set<int> kOneReport = {68, 69, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 92, 93, 94};

// Maps a person number to his offer window by fixed ranges of fifteen: 1–15 to minister1 and so on
// up to 61–75 to minister5. Of the rest, 83–88, 92 and 94 go to ratgeber, and every other number
// (76–82, 89–91, 93) goes to minister6.
WindowId expectedWindow(int p) {
    if (p <= 15) return WindowId::minister1;
    if (p <= 30) return WindowId::minister2;
    if (p <= 45) return WindowId::minister3;
    if (p <= 60) return WindowId::minister4;
    if (p <= 75) return WindowId::minister5;
    if ((p >= 83 && p <= 88) || p == 92 || p == 94) return WindowId::ratgeber;
    return WindowId::minister6;
}

// Fee = base + Random(span): base 10 in the minister windows, 50 in the
// advisers' window; span 80 (advisers 10) but for the persons named.
int expectedSpan(int p) {
    // Only the listed persons depart from the window's default span. For example, person 93
    // (minister6, span 180) can ask up to 10 + 179 = 189, and person 86 (ratgeber, span 50) up to
    // 50 + 49 = 99.
    switch (p) {
    case 5: case 7: case 21: case 47: case 64: return 40;
    case 11: case 17: return 120;
    case 14: return 20;
    case 93: return 180;
    case 86: return 50;
    default: return expectedWindow(p) == WindowId::ratgeber ? 10 : 80;
    }
}

// Widths are counted with utf8Length rather than std::string::size, so the two-byte acute accent
// in the reports does not count twice against a width limit.
int chars(const std::string& s) { return static_cast<int>(utf8Length(s)); }

TEST(PersonTexts, TheCompiledInTextReadsWhole) {
    EXPECT_EQ(PersonTextErrors(), std::vector<std::string>{});
    // One slot more than there are persons. Every number outside 1..kPersonCount reads as an entry
    // whose number is 0, as the next two loops check.
    ASSERT_EQ(PersonTexts().size(), static_cast<size_t>(kPersonCount + 1));
    for (int p = 1; p <= kPersonCount; ++p) EXPECT_EQ(PersonTextOf(p).number, p);
    for (int p : {0, -1, 95, 1000}) EXPECT_EQ(PersonTextOf(p).number, 0) << p;
}

TEST(PersonTexts, EveryPersonHasHisWindowAndFeeRange) {
    int highest = 0;
    for (int p = 1; p <= kPersonCount; ++p) {
        const PersonText& t = PersonTextOf(p);
        SCOPED_TRACE(p);
        EXPECT_EQ(t.window, expectedWindow(p));
        EXPECT_EQ(t.feeBase, t.window == WindowId::ratgeber ? 50 : 10);
        EXPECT_EQ(t.feeSpan, expectedSpan(p));
        // feeHighest is base + span - 1, matching a draw below the span. For person 14: 10 + 20 -
        // 1 = 29.
        highest = std::max(highest, t.feeHighest());
    }
    // The fee label holds three digits at most.
    EXPECT_EQ(highest, 189);
    EXPECT_EQ(PersonTextOf(93).feeHighest(), 189);
    EXPECT_EQ(PersonTextOf(86).feeHighest(), 99);
    EXPECT_EQ(PersonTextOf(14).feeHighest(), 29);
}

TEST(PersonTexts, EveryTextFitsItsWindow) {
    for (int p = 1; p <= kPersonCount; ++p) {
        const PersonText& t = PersonTextOf(p);
        SCOPED_TRACE(p);
        // The minister1 window is one character narrower than every other offer window, so its
        // name line and offer lines must fit in 50.
        const int width = t.window == WindowId::minister1 ? 50 : 51;
        EXPECT_EQ(OfferLineWidth(t.window), width);
        EXPECT_LE(chars(OfferNameLine(p)), width);
        EXPECT_FALSE(t.designation.empty());
        EXPECT_LE(chars(t.designation), 30);
        EXPECT_LE(chars(t.listed), 30);
        // Two or three description lines; the last leads to the fee (two
        // of the game's own offers end otherwise).
        EXPECT_FALSE(t.offer[0].empty());
        // Keeps the last non-empty offer line, because empty lines may follow it. Person 3's
        // offer, for example, ends with an empty third line.
        std::string last;
        for (const std::string& line : t.offer) {
            EXPECT_LE(chars(line), width) << line;
            if (!line.empty()) last = line;
        }
        // Persons 60 and 93 have offers whose last line does not end in a colon, so they are
        // exempt from this check.
        if (p != 60 && p != 93) {
            EXPECT_TRUE(last.ends_with(":")) << last;
        }
        // Whether a person has one report for all levels must agree exactly with kOneReport, in
        // both directions.
        EXPECT_EQ(t.sameReportAtEveryLevel, kOneReport.count(p) == 1);
        for (int level = 0; level < kInformerLevels; ++level) {
            const ReportLines& r = InformerReport(p, level);
            EXPECT_FALSE(r.first.empty()) << level;
            // Report lines get 52 characters, one more than the widest offer window.
            EXPECT_LE(chars(r.first), 52) << r.first;
            EXPECT_LE(chars(r.second), 52) << r.second;
            // The reports write the apostrophe as an acute accent.
            EXPECT_EQ((r.first + r.second).find('\''), std::string::npos) << r.first;
        }
    }
}

TEST(PersonTexts, TheGamesOwnTextsStandAsWritten) {
    struct Names {
        int person;
        const char *name, *designation, *listed;
    } names[] = {
        {1, "Yussuf Ibn al Ismael", "Yussuf, Administrator", "Yussuf, Administrator"},
        {10, "Thorismund, Son Of Erik", "Thorismund, Ship-Builder", "Thorismund, Ship-Constructor"},
        {19, "Frair Theofrastus", "Theofrastus, Missionary", "Theofrastus, Missionary"},
        {25, "Scheik Fahd", "Fahd, Cavalry", "Fahd, Cavalry-Leader"},
        {53, "Bodhisatva, The Younger,", "Bodhisatva jun., Silk-Merchant", "Bodhisatva jun., Silk-Merchant"},
        {57, "Bjoern Of Bergen", "Bjorn, Discoverer", "Bjorn, Discoverer"},
        {67, "Ludwig Of The Provence", "Ludwig, Credit-Expert", "Ludwig, Credit-Hunter"},
        {69, "Don Flavio", "Flavio, Agrarian-Researcher", "Flavio, Agrarian-Expert"},
        {79, "Alexander,", "Alexander, Administrator", "Alexander, Administrator"},
        {84, "Don Pelego Of Narbo", "Pelegus, Administrator", "Pelegus, Administrator"},
        {89, "Gunter Of Thule", "Gunther, Guardian", "Gunther, Guardian"},
        {90, "Hussein A Said", "Hussein, Impostor", "Hussein, Swindler"},
    };
    // Name, designation and listed row are compared character for character, so misspellings such
    // as "Frair" and the trailing comma in "Alexander," must stand exactly as written.
    for (const Names& n : names) {
        const PersonText& t = PersonTextOf(n.person);
        EXPECT_EQ(t.name, n.name);
        EXPECT_EQ(t.designation, n.designation);
        EXPECT_EQ(t.listed, n.listed);
    }

    struct Offer {
        int person;
        const char* lines[3];
    } offers[] = {
        {1, {"The former Grand Vizier of the caliphe of the Arab", "empire offers his services for administration. He",
             "requires annually:"}},
        {3, {"This Danish warrior offers his military services.", "He demands annually:", ""}},
        {74, {"He says his profession is kidnapper.", "If you want to enlist him, pay annually:", ":"}},
        {92, {"The pundit from Asia wants to be your advisor.", "", "He promises to help with his knowledge for:"}},
    };
    // An empty string stands for an empty offer line. Person 92's middle line is empty, and person
    // 74's third line is a lone ":".
    for (const Offer& o : offers)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(PersonTextOf(o.person).offer[static_cast<size_t>(i)], o.lines[i]) << o.person;

    struct Report {
        int person, level;
        ReportLines lines;
    } reports[] = {
        {1, 0, {"Your informers didn´t pick up any informations", "about this man."}},
        {1, 2, {"He is a good administration officer, but", "he is farely old."}},
        {8, 3, {"With her powers of persuasion we can recruit", "more poeople. But she is known to be scheming."}},
        {17, 3, {"Abbas is an exceptional well-informed man", "and likes to cooperate with Boabdil."}},
        {23, 0, {"There are no informations about this woman.", ""}},
        {63, 3, {"It is dissuaded from this criator of camels. His", "animals look healthy, but are susceptible."}},
        {71, 0, {"This smith can work well.", ""}},
        {90, 3, {"This man is an impostor! Dislodge him!", ""}},
        {93, 0, {"Enlist him for all money! This warrior is one of", "the most powerful and brave fighters."}},
        {93, 3, {"Enlist him for all money! This warrior is one of", "the most powerful and brave fighters."}},
    };
    // Person 93 is in kOneReport, so levels 0 and 3 give the same two lines.
    for (const Report& r : reports) EXPECT_EQ(InformerReport(r.person, r.level), r.lines) << r.person << " " << r.level;

    // Most persons share a level-0 text that says nothing is known.
    struct Shared {
        ReportLines lines;
        std::vector<int> persons;
    } shared[] = {
        {{"There is a lack of information about this man.", ""}, {57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67}},
        {{"About this merchant nothing is known.", ""}, {35, 36, 37, 38, 39, 43, 44, 45, 47, 48}},
        {{"Your informers didn´t pick up any informations", "about this man."}, {1, 2, 3, 5, 7, 10, 14, 15}},
        {{"He is said to be a dangerous man.", ""}, {73, 74, 75, 76, 77}},
        {{"He is completely unknown.", ""}, {29, 30, 32}},
        {{"The informants know nothing.", ""}, {51, 52, 53}},
    };
    // Each group checks only level 0; the texts of the higher levels still differ per person.
    for (const Shared& s : shared)
        for (int p : s.persons) EXPECT_EQ(InformerReport(p, 0), s.lines) << p;
}

TEST(PersonTexts, TheNameLineStandsBehindItsWindowsBlanks) {
    // The count of leading blanks is checked person by person: 1 and 9 take eight, 10 and 93 nine,
    // 83 and 94 seven. Numbers 0 and 95 give an empty line.
    EXPECT_EQ(OfferNameLine(1), "        Yussuf Ibn al Ismael");
    EXPECT_EQ(OfferNameLine(9), "        Mataswintha Of Tarragona");
    EXPECT_EQ(OfferNameLine(10), "         Thorismund, Son Of Erik");
    EXPECT_EQ(OfferNameLine(93), "         Skarphedin");
    EXPECT_EQ(OfferNameLine(83), "       Don Sagrus Of Tolosa");
    EXPECT_EQ(OfferNameLine(94), "       Robur");
    EXPECT_EQ(OfferNameLine(0), "");
    EXPECT_EQ(OfferNameLine(95), "");
}

TEST(PersonTexts, TheReportFollowsTheInformerLevel) {
    EXPECT_EQ(InformerReport(1, 1).first, "He is very old. Your informers don´t");
    EXPECT_EQ(InformerReport(1, 3).second, "and hates Ibrahim Ibn al Omar.");
    // A level beyond the four reads as the nearest one.
    EXPECT_EQ(InformerReport(1, 7), InformerReport(1, 3));
    EXPECT_EQ(InformerReport(1, -1), InformerReport(1, 0));
    EXPECT_EQ(InformerReport(95, 2), ReportLines{});
    // The reports say more the more informants there are: the levels of a
    // person with four reports are not all the same.
    for (int p = 1; p <= kPersonCount; ++p) {
        // Persons with a single report are skipped, because their four levels are equal by design.
        if (kOneReport.count(p)) continue;
        std::set<std::string> texts;
        for (int level = 0; level < kInformerLevels; ++level)
            texts.insert(InformerReport(p, level).first + InformerReport(p, level).second);
        // The set removes duplicates, so a size of 4 means each level's two lines, joined, differ
        // from every other level's.
        EXPECT_EQ(texts.size(), 4u) << p;
    }
}

// One whole person, to build faulty texts from.
std::string whole(int number, const std::string& window = "ratgeber 50..59", const std::string& name = "Robur") {
    // Builds the smallest sound record: a header "== n window low..high", a name, a designation,
    // three offer lines (the first non-empty), and one plain "info" pair that serves every level.
    // Each test case appends one extra line to make it faulty.
    return "== " + std::to_string(number) + " " + window + "\nname " + name +
           "\n"
           "designation Robur, Advisor\n"
           "offer A line\n"
           "offer\n"
           "offer Costs:\n"
           "info One line\n"
           "info\n";
}

TEST(PersonTexts, MalformedTextIsReportedAndLeftOut) {
    struct Case {
        std::string text;
        const char* error;  // what the report says; "": nothing wrong
    } cases[] = {
        {whole(1), ""},
        {whole(1) + "fee 12\n", "unknown key 'fee'"},
        {whole(1) + "offer " + std::string(52, 'x') + "\n", "offer line too long"},
        {whole(1, "minister1 10..89") + "offer " + std::string(51, 'x') + "\n", "offer line too long"},
        {whole(1) + "offer more\n", "needs three offer lines"},
        {whole(1) + "info " + std::string(53, 'x') + "\n", "report line too long"},
        {whole(1) + "info more\n", "needs two lines of its report"},
        {whole(1) + "info0 a\ninfo0\n", "both a report of every level and reports by level"},
        {whole(1) + "designation " + std::string(31, 'x') + "\n", "designation too long"},
        {whole(1) + "listed " + std::string(31, 'x') + "\n", "listed row too long"},
        {whole(1) + "name Robur\n", "needs one name"},
        {whole(1) + "listed Robur \n", "text ends in a blank"},
        {whole(1, "minister7 10..89"), "bad offer window"},
        {whole(1, "ratgeber 50..256"), "bad fee range"},
        {whole(1, "ratgeber 59..50"), "bad fee range"},
        {whole(1, "ratgeber 50.59"), "bad fee range"},
        {whole(1, "minister1 10..89", std::string(43, 'x')), "name line too long"},
        {"== 1 minister1 10..89\nname A\ndesignation A\noffer a\noffer\noffer\n"
         "info0 a\ninfo0\ninfo1 b\ninfo1\ninfo2 c\ninfo2\n",
         "needs two lines of its report at level 3"},
        {"== 1 ratgeber 50..59\nname A\ndesignation A\noffer\noffer a\noffer\ninfo a\ninfo\n",
         "the first not empty"},
        {"== 1 ratgeber 50..59\nname A\ndesignation A\noffer a\noffer\noffer\ninfo\ninfo b\n",
         "a report with an empty first line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PersonTextsRead r = ReadPersonTexts(c.text);
        // An empty expected error marks the case where the text is sound.
        const bool sound = std::string(c.error).empty();
        // A faulty person is left out entirely, so slot 1 keeps number 0 instead of holding a
        // partly read record.
        EXPECT_EQ(r.persons[1].number, sound ? 1 : 0);
        // The 93 persons the text leaves out are missing; a fault says what.
        EXPECT_EQ(r.errors.back(), "person 94 missing");
        // More than those 93 errors happens exactly when the record itself has a fault.
        EXPECT_EQ(r.errors.size() > 93u, !sound);
        if (!sound) {
            // The fault is reported before the missing persons, so it is always errors[0], and
            // only its text fragment is matched.
            EXPECT_NE(r.errors[0].find(c.error), std::string::npos) << r.errors[0];
        }
    }
    // The lines of a person whose number is bad belong to nobody, and the
    // next person is read as usual.
    const PersonTextsRead r = ReadPersonTexts("== 95 ratgeber 50..59\nname X\n" + whole(2) + whole(2) +
                                              "stray text\n");
    EXPECT_EQ(r.persons[2].number, 2);
    // A plain "info" pair fills every level, so level 3 holds the same lines as level 0.
    EXPECT_EQ(r.persons[2].report[3], (ReportLines{"One line", ""}));
    // Errors carry the line number where the fault was found.
    EXPECT_EQ(r.errors[0], "line 1: bad person number");
    EXPECT_EQ(r.errors[1], "line 11: person 2 twice");
    EXPECT_EQ(r.errors.size(), 2u + 93u);
    // Lines before any "==" header are reported as standing outside a person.
    EXPECT_EQ(ReadPersonTexts("name X\n").errors[0], "line 1: text outside a person");
}

}  // namespace
}  // namespace kalvor
