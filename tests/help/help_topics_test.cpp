// The help's topics as the program carries them: every topic whole and in
// its window, every link line leading where it should, and the dispatch
// from a stored topic value to what the window shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "core/embedded.h"
#include "state/game_state.h"
#include "help/help_topics.h"

namespace kalvor {
namespace {

// The window size of every one-column topic, by height.
const std::map<int, std::vector<int>> kHeights = {
        {122, {32}},
        {154, {194}},
        {170, {56, 72, 104, 183}},
        {186, {13, 54, 55, 114, 184, 192}},
        {202, {10, 62, 71, 78, 119, 151}},
        {218, {11, 12, 70, 80, 103, 157, 180, 181, 193}},
        {234, {75, 76, 82, 97, 117, 120, 185, 186, 188, 189}},
        {250, {57, 63, 77, 106}},
        {266, {61, 73, 79, 81, 95, 178}},
        {282, {20, 65, 84, 121, 123, 146, 179, 182, 187, 190}},
        {298, {14, 15, 19, 67, 85, 105, 109, 122, 153}},
        {314, {0, 17, 26, 50, 58, 74, 108, 150}},
        {330, {8, 18, 49, 83, 94, 110, 148}},
        {346, {5, 9, 118, 149, 152}},
        {362, {22, 23, 44, 86, 93, 102, 112, 113}},
        {378, {1, 16, 29, 92, 96, 98}},
        {394, {24, 25, 48, 66, 111, 196}},
        {410, {21, 53, 60, 64, 99, 107, 126, 177}},
};
// The wide, two-column topics, whose height is kHelpWideHeight and not taken from kHeights.
// Together with kHeights this set must name each of the kHelpTopicCount topics exactly once; the
// size test checks this by adding the two counts.
const std::set<int> kWide = {
        2, 3, 4, 6, 7, 27, 28, 30, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 45, 46, 47, 51, 52, 59, 68, 69,
        87, 88, 89, 90, 91, 100, 101, 115, 116, 124, 125, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138,
        139, 140, 141, 142, 143, 144, 145, 147, 154, 155, 156, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168,
        169, 170, 171, 172, 173, 174, 175, 176, 191, 195,
};
// Every link: topic, line label, target.
const std::set<std::tuple<int, int, int>> kLinks = {
        {0, 16, 1}, {0, 17, 10}, {1, 13, 2}, {1, 14, 3}, {1, 15, 4}, {1, 16, 5}, {1, 17, 6}, {1, 18, 7}, {1, 19, 8},
        {1, 20, 9}, {1, 21, 10}, {2, 24, 11}, {2, 25, 12}, {2, 26, 13}, {2, 27, 14}, {2, 28, 15}, {2, 29, 16},
        {2, 30, 17}, {2, 31, 18}, {2, 32, 19}, {2, 33, 20}, {2, 34, 1}, {2, 35, 10}, {3, 15, 51}, {3, 16, 52},
        {3, 17, 53}, {3, 18, 86}, {3, 19, 54}, {3, 20, 55}, {3, 21, 56}, {3, 22, 64}, {3, 23, 57}, {3, 24, 1},
        {3, 25, 10}, {4, 19, 51}, {4, 20, 52}, {4, 21, 53}, {4, 22, 86}, {4, 23, 62}, {4, 24, 63}, {4, 25, 1},
        {4, 26, 10}, {5, 11, 1}, {5, 12, 2}, {5, 13, 3}, {5, 14, 4}, {5, 15, 6}, {5, 16, 7}, {5, 17, 8}, {5, 18, 9},
        {5, 19, 10}, {6, 21, 1}, {6, 22, 2}, {6, 23, 3}, {6, 24, 4}, {6, 25, 5}, {6, 26, 7}, {6, 27, 8}, {6, 28, 9},
        {6, 29, 10}, {7, 29, 1}, {7, 30, 2}, {7, 31, 3}, {7, 32, 4}, {7, 33, 5}, {7, 34, 6}, {7, 35, 8}, {7, 36, 9},
        {7, 37, 10}, {8, 10, 1}, {8, 11, 2}, {8, 12, 3}, {8, 13, 4}, {8, 14, 5}, {8, 15, 6}, {8, 16, 7}, {8, 17, 9},
        {8, 18, 10}, {9, 11, 1}, {9, 12, 2}, {9, 13, 3}, {9, 14, 4}, {9, 15, 5}, {9, 16, 6}, {9, 17, 7}, {9, 18, 8},
        {9, 19, 10}, {11, 9, 2}, {11, 10, 12}, {11, 11, 13}, {12, 9, 2}, {12, 10, 11}, {12, 11, 13}, {13, 7, 2},
        {13, 8, 12}, {13, 9, 11}, {14, 11, 2}, {14, 12, 12}, {14, 13, 11}, {14, 14, 13}, {14, 15, 15}, {14, 16, 16},
        {15, 11, 2}, {15, 12, 12}, {15, 13, 11}, {15, 14, 13}, {15, 15, 14}, {15, 16, 16}, {16, 10, 2}, {16, 11, 12},
        {16, 12, 11}, {16, 13, 13}, {16, 14, 14}, {16, 15, 15}, {16, 16, 21}, {16, 17, 22}, {16, 18, 23},
        {16, 19, 24}, {16, 20, 25}, {16, 21, 26}, {17, 10, 2}, {17, 11, 12}, {17, 12, 11}, {17, 13, 13}, {17, 14, 18},
        {17, 15, 19}, {17, 16, 20}, {17, 17, 27}, {18, 10, 2}, {18, 11, 12}, {18, 12, 11}, {18, 13, 13}, {18, 14, 17},
        {18, 15, 19}, {18, 17, 20}, {18, 18, 28}, {19, 9, 2}, {19, 10, 12}, {19, 11, 11}, {19, 12, 13}, {19, 13, 17},
        {19, 14, 18}, {19, 15, 20}, {19, 16, 29}, {20, 8, 2}, {20, 9, 12}, {20, 10, 11}, {20, 11, 13}, {20, 12, 17},
        {20, 13, 18}, {20, 14, 19}, {20, 15, 30}, {21, 16, 22}, {21, 17, 23}, {21, 18, 24}, {21, 19, 25},
        {21, 20, 26}, {21, 21, 142}, {21, 22, 141}, {21, 23, 143}, {22, 13, 21}, {22, 14, 23}, {22, 15, 24},
        {22, 16, 25}, {22, 17, 26}, {22, 18, 142}, {22, 19, 141}, {22, 20, 143}, {23, 13, 21}, {23, 14, 22},
        {23, 15, 24}, {23, 16, 25}, {23, 17, 26}, {23, 18, 142}, {23, 19, 141}, {23, 20, 143}, {24, 15, 21},
        {24, 16, 22}, {24, 17, 23}, {24, 18, 25}, {24, 19, 26}, {24, 20, 142}, {24, 21, 141}, {24, 22, 143},
        {25, 15, 21}, {25, 16, 22}, {25, 17, 23}, {25, 18, 24}, {25, 19, 26}, {25, 20, 142}, {25, 21, 141},
        {25, 22, 143}, {26, 10, 21}, {26, 11, 22}, {26, 12, 23}, {26, 13, 24}, {26, 14, 25}, {26, 15, 142},
        {26, 16, 141}, {26, 17, 143}, {27, 31, 31}, {27, 32, 33}, {27, 33, 2}, {27, 34, 34}, {27, 35, 35},
        {27, 36, 38}, {28, 44, 38}, {29, 20, 100}, {29, 21, 190}, {30, 23, 36}, {30, 24, 37}, {30, 25, 35},
        {30, 26, 44}, {31, 26, 27}, {31, 27, 33}, {31, 28, 2}, {33, 23, 27}, {33, 24, 31}, {33, 25, 35}, {35, 33, 39},
        {35, 34, 40}, {35, 35, 41}, {35, 36, 42}, {35, 37, 69}, {35, 38, 44}, {35, 39, 75}, {35, 40, 46},
        {35, 41, 47}, {35, 42, 48}, {35, 43, 49}, {35, 44, 50}, {38, 26, 27}, {38, 28, 31}, {38, 29, 2}, {38, 30, 33},
        {38, 31, 28}, {39, 31, 35}, {40, 29, 35}, {41, 30, 35}, {42, 30, 35}, {42, 31, 27}, {42, 32, 31}, {42, 33, 2},
        {42, 34, 33}, {42, 35, 38}, {43, 36, 116}, {44, 19, 30}, {44, 20, 35}, {46, 24, 35}, {47, 28, 35},
        {47, 29, 69}, {48, 22, 35}, {49, 18, 35}, {50, 17, 35}, {51, 29, 3}, {52, 26, 3}, {53, 23, 3}, {54, 9, 3},
        {55, 9, 3}, {56, 8, 3}, {57, 13, 3}, {58, 17, 4}, {59, 24, 4}, {60, 23, 4}, {61, 14, 4}, {62, 10, 4},
        {63, 13, 4}, {64, 20, 36}, {64, 21, 65}, {64, 22, 66}, {64, 23, 67}, {65, 15, 36}, {66, 18, 36}, {66, 19, 65},
        {66, 20, 104}, {66, 21, 86}, {66, 22, 71}, {67, 14, 64}, {67, 15, 37}, {67, 16, 170}, {68, 27, 196},
        {68, 28, 64}, {69, 24, 70}, {69, 25, 71}, {69, 26, 72}, {69, 27, 73}, {69, 28, 74}, {69, 29, 75},
        {69, 30, 76}, {69, 31, 77}, {69, 32, 78}, {69, 33, 79}, {69, 34, 80}, {69, 35, 81}, {69, 36, 82},
        {69, 37, 83}, {69, 38, 84}, {70, 9, 69}, {70, 10, 64}, {70, 11, 36}, {71, 9, 69}, {71, 10, 66}, {72, 8, 69},
        {73, 11, 69}, {73, 12, 81}, {73, 13, 165}, {73, 14, 168}, {74, 16, 69}, {74, 17, 81}, {75, 13, 69},
        {76, 11, 69}, {76, 12, 34}, {77, 13, 69}, {78, 9, 69}, {78, 10, 81}, {79, 14, 69}, {80, 11, 69}, {81, 14, 69},
        {82, 12, 69}, {83, 18, 69}, {84, 15, 69}, {85, 13, 65}, {85, 14, 86}, {85, 15, 66}, {85, 16, 87},
        {86, 20, 85}, {87, 24, 85}, {88, 32, 89}, {88, 33, 90}, {88, 34, 91}, {88, 35, 92}, {88, 36, 93},
        {88, 37, 94}, {88, 38, 95}, {88, 39, 96}, {88, 40, 98}, {89, 44, 155}, {90, 37, 88}, {90, 38, 158},
        {91, 24, 88}, {91, 25, 101}, {92, 20, 88}, {92, 21, 101}, {93, 19, 88}, {93, 20, 101}, {94, 17, 88},
        {94, 18, 159}, {95, 13, 88}, {95, 14, 159}, {96, 20, 88}, {96, 21, 143}, {98, 20, 88}, {98, 21, 101},
        {100, 33, 29}, {100, 34, 190}, {101, 42, 88}, {101, 43, 91}, {101, 44, 93}, {102, 11, 103}, {102, 12, 104},
        {102, 13, 105}, {102, 14, 106}, {102, 16, 108}, {102, 17, 109}, {102, 18, 110}, {102, 19, 111},
        {102, 20, 113}, {103, 10, 102}, {103, 11, 87}, {104, 8, 102}, {105, 15, 102}, {105, 16, 87}, {106, 13, 102},
        {108, 16, 102}, {108, 17, 86}, {109, 15, 102}, {109, 16, 86}, {110, 17, 102}, {110, 18, 86}, {111, 20, 102},
        {111, 21, 86}, {111, 22, 65}, {112, 19, 102}, {112, 20, 149}, {113, 19, 102}, {113, 20, 87}, {114, 9, 35},
        {115, 38, 141}, {115, 39, 158}, {115, 40, 36}, {115, 41, 65}, {115, 42, 66}, {115, 43, 85}, {115, 44, 175},
        {116, 29, 117}, {116, 30, 118}, {116, 31, 119}, {116, 32, 120}, {116, 33, 121}, {116, 34, 43}, {117, 12, 116},
        {118, 17, 116}, {118, 18, 123}, {118, 19, 65}, {119, 9, 116}, {119, 10, 123}, {120, 11, 116}, {120, 12, 123},
        {121, 14, 116}, {121, 15, 35}, {122, 16, 116}, {123, 15, 116}, {124, 31, 193}, {124, 32, 195}, {125, 31, 141},
        {125, 32, 142}, {126, 22, 141}, {126, 23, 142}, {127, 30, 141}, {127, 31, 142}, {128, 31, 141},
        {128, 32, 142}, {129, 30, 141}, {129, 31, 142}, {130, 25, 141}, {130, 26, 142}, {131, 28, 141},
        {131, 29, 142}, {132, 27, 141}, {132, 28, 142}, {133, 35, 141}, {133, 36, 142}, {134, 35, 141},
        {134, 36, 142}, {135, 35, 141}, {135, 36, 142}, {136, 35, 141}, {136, 36, 142}, {137, 31, 141},
        {137, 32, 142}, {138, 31, 141}, {138, 32, 142}, {139, 26, 141}, {139, 27, 142}, {140, 23, 141},
        {140, 24, 142}, {141, 44, 144}, {144, 35, 141}, {144, 36, 142}, {144, 37, 145}, {144, 38, 112},
        {144, 39, 146}, {144, 40, 147}, {144, 41, 148}, {144, 42, 149}, {145, 37, 144}, {146, 14, 149},
        {146, 15, 144}, {147, 23, 144}, {147, 24, 157}, {148, 17, 144}, {148, 18, 157}, {149, 18, 144},
        {149, 19, 157}, {150, 17, 157}, {151, 10, 157}, {152, 19, 157}, {153, 16, 157}, {154, 34, 155},
        {154, 35, 120}, {155, 43, 154}, {155, 44, 89}, {156, 24, 89}, {156, 25, 90}, {159, 24, 94}, {159, 25, 95},
        {159, 26, 2}, {160, 36, 174}, {161, 36, 174}, {162, 36, 174}, {163, 39, 174}, {164, 39, 174}, {165, 41, 174},
        {166, 37, 174}, {167, 41, 174}, {168, 40, 174}, {169, 34, 174}, {170, 40, 174}, {170, 41, 67}, {171, 34, 174},
        {172, 31, 174}, {173, 34, 174}, {175, 24, 195}, {175, 25, 115}, {190, 15, 100}, {191, 13, 64}, {191, 14, 68},
        {191, 15, 69}, {191, 16, 88}, {191, 17, 85}, {191, 18, 102}, {191, 19, 38}, {191, 20, 100}, {191, 21, 144},
        {191, 22, 35}, {191, 23, 34}, {191, 24, 114}, {191, 25, 116}, {191, 26, 115}, {191, 27, 124}, {192, 9, 89},
        {193, 11, 124}, {195, 44, 121}, {196, 21, 64}, {196, 22, 68},
};

// True when no character is a lower-case letter. Digits, spaces and punctuation pass, so a title
// such as "CASTLE-, STRONGHOLDRUINS" counts as capitals.
bool isCapitals(const std::string& s) {
    // The cast to unsigned char is needed because std::islower is undefined for negative values,
    // which a plain char holding a byte above 127 can have.
    return std::none_of(s.begin(), s.end(), [](unsigned char c) { return std::islower(c); });
}

// Reads the embedded text a second time only to see its error list. Then checks that the table
// HelpTopics() serves holds exactly kHelpTopicCount topics, and that every number from 0 up is
// found.
TEST(HelpTopics, TheCompiledInTextReadsWhole) {
    EXPECT_EQ(ReadHelpTopics(embeddedFile("help_topics.txt")).errors, std::vector<std::string>{});
    ASSERT_EQ(HelpTopics().size(), static_cast<size_t>(kHelpTopicCount));
    // ASSERT rather than EXPECT: the first number FindHelpTopic cannot find ends the test, instead
    // of reporting every later gap.
    for (int n = 0; n < kHelpTopicCount; ++n) ASSERT_NE(FindHelpTopic(n), nullptr) << n;
}

TEST(HelpTopics, EveryTopicHasItsTitleTextAndSize) {
    // Turns kHeights into a topic-to-height map. A topic listed under two heights keeps only the
    // later one and leaves the map one entry short, so the count check below fails.
    std::map<int, int> heights;
    for (const auto& [h, topics] : kHeights)
        for (int t : topics) heights[t] = h;
    // Heights of narrow topics plus the wide set must cover the whole count. A missing topic, or
    // one in both tables, makes the sum differ.
    ASSERT_EQ(heights.size() + kWide.size(), static_cast<size_t>(kHelpTopicCount));
    // For each topic: a capital title within kHelpTitleWidth, the wide flag matching kWide, and
    // the height matching its table. An unlisted narrow topic reads heights[t.number] as a fresh 0
    // and fails.
    for (const HelpTopic& t : HelpTopics()) {
        SCOPED_TRACE(t.number);
        EXPECT_FALSE(t.title.empty());
        EXPECT_LE(t.title.size(), static_cast<size_t>(kHelpTitleWidth));
        EXPECT_TRUE(isCapitals(t.title)) << t.title;
        EXPECT_EQ(t.wide, kWide.count(t.number) == 1);
        // Every wide topic shares one height; a narrow one takes its own height, e.g. topic 32 is
        // 122 high.
        EXPECT_EQ(t.height, t.wide ? kHelpWideHeight : heights[t.number]);
        int body = 0;
        for (int n = kHelpFirstLine; n <= kHelpLastLine; ++n) {
            const std::string& line = t.lines[static_cast<size_t>(n)];
            if (line.empty()) continue;
            // Empty lines are skipped above, so only lines with text are held to kHelpLineWidth
            // and the frame.
            EXPECT_LE(line.size(), static_cast<size_t>(kHelpLineWidth)) << line;
            // Every line stands inside the window's frame.
            EXPECT_TRUE(t.wide || n <= kHelpLeftLast) << n;
            // A line is taken as 13 pixels high and must end 4 pixels above the bottom. E.g. in
            // the 122-high topic 32, no line may start below 105.
            EXPECT_LE(HelpLineTop(n) + 13, t.height - 4) << n;
            // Lines that lead nowhere are body text; link lines do not count toward it.
            if (HelpLinkTarget(t.number, n) < 0) ++body;
        }
        // Two topics are a title alone; all others explain something.
        if (t.number == 107 || t.number == 176)
            EXPECT_EQ(body, 0);
        else
            EXPECT_GT(body, 0);
    }
}

// Gathers every (topic, label, target) the reader produced and compares the set with kLinks both
// ways, so an extra link fails as surely as a missing one. The count of 515 pins kLinks itself, so
// an edit to the table shows.
TEST(HelpTopics, EveryLinkLineLeadsToItsTarget) {
    std::set<std::tuple<int, int, int>> links;
    for (const HelpTopic& t : HelpTopics())
        for (const HelpLink& l : t.links) {
            links.insert({t.number, l.label, l.target});
            // A link's label is also the index of its line in the topic, so the line's text and
            // the link come from the same label.
            const std::string& text = t.lines[static_cast<size_t>(l.label)];
            const std::string& target = FindHelpTopic(l.target)->title;
            // The line names its target, mostly by the whole title.
            EXPECT_TRUE(target.starts_with(text)) << t.number << ": " << text << " -> " << target;
        }
    EXPECT_EQ(links, kLinks);
    EXPECT_EQ(links.size(), 515u);
}

// Topics 1 to 5 each break one rule and are dropped: 1 has a link on label 5, above the link
// lines; 2 has a line too long; 3 links to itself; 4 is narrow but writes right-column label 24; 5
// gives its lines out of order, @12 before @8. Topic 0 is kept.
TEST(HelpTopics, MalformedTextIsReportedAndLeftOut) {
    const char* text =
        "== 0 202 FIRST\n"
        "a line\n"
        "@9 >1 SECOND\n"
        "== 1 202 SECOND\n"
        "@5 >0 a link above the link lines\n"
        "== 2 202 THIRD\n"
        "this line is much longer than the forty-nine characters a line has\n"
        "== 3 202 FOURTH\n"
        "@7 >3 a link to itself\n"
        "== 4 170 NARROW\n"
        "@24 a line in the right column of a narrow topic\n"
        "== 5 wide WIDE\n"
        "@12 later\n"
        "@8 earlier\n";
    // The reader keeps every topic slot by number and reports the errors separately, so a bad
    // topic does not stop the rest of the text from being read.
    HelpTopicsRead r = ReadHelpTopics(text);
    // "@9 >1 SECOND" puts the text on label 9 as a link to topic 1. It stays a link even though
    // topic 1 itself is rejected.
    EXPECT_EQ(r.topics[0].lines[9], "SECOND");
    EXPECT_EQ(r.topics[0].links.size(), 1u);
    // A rejected topic's slot is left with number -1.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(r.topics[static_cast<size_t>(n)].number, -1) << n;
    // Five bad topics, and the 191 that the text does not have.
    EXPECT_EQ(r.errors.size(), 5u + 191u);
}

// The same static state is reset on every call, so each case starts from a new game's values,
// including HelpTopicIndex. A caller holding an earlier reference sees it reset too.
GameState& fresh() {
    static GameState s;
    s.reset();
    return s;
}

// DisplayHelp takes 1000 off a stored value once, if it is 1000 or more, and stores the result
// back: 1193 gives 193, 1500 gives 500, 65535 gives 64535. A value naming a topic (0 to 196) shows
// that topic's title and takes its size. A value with no topic shows nothing, sets the width to
// 290 and keeps the page's height.
TEST(HelpDispatch, AStoredValueShowsItsTopicAndStaysBare) {
    struct Case {
        uint16_t value;
        const char* title;  // "": nothing shown
        uint16_t after;
        int width, height;
    } cases[] = {
        {1193, "DATE AND GAMESPEED", 193, 290, 218},
        {193, "DATE AND GAMESPEED", 193, 290, 218},
        {0, "ABOUT THE HELP", 0, 290, 314},
        {1000, "ABOUT THE HELP", 0, 290, 314},
        {1124, "GAME", 124, 560, 410},
        {1196, "EARNINGS-EXPENSES", 196, 290, 394},
        {197, "", 197, 290, 111},
        {500, "", 500, 290, 111},
        {1500, "", 500, 290, 111},
        {1197, "", 197, 290, 111},
        {65535, "", 64535, 290, 111},
    };
    for (const Case& c : cases) {
        GameState& s = fresh();
        HelpPage page;
        page.height = 111;  // what the last topic left
        // Starting at the wide width shows that a value with no topic still narrows the page to
        // 290, while the height stays at 111.
        page.width = 560;
        s.HelpTopicIndex = c.value;
        DisplayHelp(s, page);
        EXPECT_EQ(page.label[kHelpTitleLabel], c.title) << c.value;
        EXPECT_EQ(s.HelpTopicIndex, c.after) << c.value;
        EXPECT_EQ(page.width, c.width) << c.value;
        EXPECT_EQ(page.height, c.height) << c.value;
    }
}

// Wide topic 124 ("GAME") fills right-column labels, e.g. label 31 "DATE", its link to 193.
// Showing narrow topic 193 next must blank labels 24 through kHelpLastLine, not only write over
// its own lines.
TEST(HelpDispatch, ANarrowTopicAfterAWideOneLeavesTheRightColumnEmpty) {
    GameState& s = fresh();
    HelpPage page;
    s.HelpTopicIndex = 1124;
    DisplayHelp(s, page);
    EXPECT_EQ(page.label[31], "DATE");
    s.HelpTopicIndex = 1193;
    DisplayHelp(s, page);
    for (int n = 24; n <= kHelpLastLine; ++n) EXPECT_EQ(page.label[static_cast<size_t>(n)], "") << n;
    EXPECT_EQ(page.label[3], "Dependent on the gamespeed all 10, 6.7 or 3.3");
    EXPECT_EQ(page.width, 290);
}

// FollowHelpLink looks up the label among the current topic's links, makes the target current and
// shows it. From 191, label 15 leads to 69 (ADMINISTRATION); from 69, label 24 leads to 70.
TEST(HelpLinks, ALinkShowsItsTargetAndMakesItCurrent) {
    GameState& s = fresh();
    HelpPage page;
    s.HelpTopicIndex = 191;
    DisplayHelp(s, page);
    FollowHelpLink(s, page, 15);
    EXPECT_EQ(s.HelpTopicIndex, 69);
    EXPECT_EQ(page.label[kHelpTitleLabel], "ADMINISTRATION");
    FollowHelpLink(s, page, 24);
    EXPECT_EQ(s.HelpTopicIndex, 70);
    EXPECT_EQ(page.label[kHelpTitleLabel], "TAX-COLLECTORS");
    // From a wide topic to a narrow one, the window takes the target's size.
    s.HelpTopicIndex = 191;
    DisplayHelp(s, page);
    EXPECT_EQ(page.width, 560);
    FollowHelpLink(s, page, 13);
    EXPECT_EQ(s.HelpTopicIndex, 64);
    EXPECT_EQ(page.width, 290);
    EXPECT_EQ(page.height, 410);
}

// Topic 0's only links sit on labels 16 and 17. The other labels, including 44 (beyond the narrow
// column), leave the topic at 0 and redraw the same labels.
TEST(HelpLinks, ALineThatIsNoLinkRedrawsTheSameTopic) {
    for (int label : {7, 13, 15, 44}) {
        GameState& s = fresh();
        HelpPage page;
        s.HelpTopicIndex = 0;
        DisplayHelp(s, page);
        // A copy of the page taken before the click, so the redraw can be compared label for
        // label.
        const HelpPage before = page;
        FollowHelpLink(s, page, label);
        EXPECT_EQ(s.HelpTopicIndex, 0) << label;
        EXPECT_EQ(page.label, before.label) << label;
    }
}

// The second follow reads label 16 on the topic the first follow opened, not on topic 0. A double
// click therefore walks two links, 0 to 1 and then 1 to 5.
TEST(HelpLinks, ADoubleClickFollowsTheSameLineTwice) {
    GameState& s = fresh();
    HelpPage page;
    // A new state's stored value shows topic 0, as the comment on the first follow relies on.
    DisplayHelp(s, page);
    FollowHelpLink(s, page, 16);  // topic 0 -> 1
    FollowHelpLink(s, page, 16);  // topic 1 -> 5
    EXPECT_EQ(s.HelpTopicIndex, 5);
    EXPECT_EQ(page.label[kHelpTitleLabel], "SIZE OF THE SEEN PART OF THE MAP");
}

// Topic 113 is 362 high. Its link on label 20, one of its lowest lines, must still be followed to
// 87, as kLinks lists.
TEST(HelpLinks, LinksFitTheirWindow) {
    GameState& s = fresh();
    HelpPage page;
    s.HelpTopicIndex = 113;
    DisplayHelp(s, page);
    EXPECT_EQ(page.height, 362);
    FollowHelpLink(s, page, 20);
    EXPECT_EQ(s.HelpTopicIndex, 87);
}

}  // namespace
}  // namespace kalvor
