// The names that foreign sovereigns give the persons they offer for marriage:
// the compiled-in pools with their nations, sizes and fixed first names, and
// the reader's refusal of a damaged names text.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/embedded.h"
#include "events/marriage_names.h"
#include "state/relatives.h"

namespace kalvor {
namespace {

// Expected data for one group: the nation list is compared whole, while only the leading names of
// each pool are compared, with the sizes checked on their own.
struct PoolCase {
    std::vector<int> nations;
    size_t men;
    std::vector<std::string> firstMen;
    size_t women;
    std::vector<std::string> firstWomen;
};

// Every group in the game's order, with its sizes and the names that stand
// first in its pools (the whole pool where it is that short).
const std::vector<PoolCase> kPools = {
        {{1, 6, 45, 46}, 116, {"Ali", "Hassan", "Idris", "Omar"}, 37, {"Fatima", "Samara", "Budrulbudur", "Saher"}},
        {{2}, 82, {"Basilios", "Dimitrios", "Konstantinos", "Alexios"}, 46, {"Cassiopeia", "Sophia", "Tamara", "Diana"}},
        {{3, 4, 5, 13, 14, 15, 21, 24, 26, 27},
         302,
         {"Chlodewech", "Robin", "Wibert", "Pippin"},
         118,
         {"Margarete", "Agnes", "Kunigunde", "Hildegard"}},
        {{7, 10}, 95, {"Paolo", "Justus", "Julius", "Massimo"}, 59, {"Artemisia", "Chiara", "Monica", "Eulalia"}},
        {{9, 16, 17, 18}, 97, {"Knut", "Harald", "Björn", "Leif"}, 32, {"Ilvy", "Anita", "Ida", "Berta"}},
        {{12, 44}, 17, {"Zorkan", "Timur", "Temud", "Baibars"}, 10, {"Mote", "Amata", "Bolkana", "Arash"}},
        {{19, 20, 22, 23}, 55, {"Patrick", "Tarvos", "Volri", "Totis"}, 29, {"Genoveva", "Gwyneth", "Denise", "Isolde"}},
        {{28}, 19, {"Eilif", "Mika", "Aki", "Turvi"}, 3, {"Sini", "Uti", "Outi"}},
        {{32, 37, 38},
         6,
         {"Viskjauten", "Elaskjauten", "Mikiautis", "Gunterst", "Anderst", "Jurgis"},
         7,
         {"Rima", "Misha", "Askjena", "Mika", "Katja", "Fridrikas", "Aiste"}},
        {{8, 11, 25, 29, 30, 31, 33, 34, 35, 36, 39, 40, 41, 42, 43},
         68,
         {"Iwan", "Pjotr", "Karel", "Wassili"},
         19,
         {"Ivana", "Katharina", "Masha", "Jelena"}},
};

// The size is checked first, so first[i] never indexes past names; every kPools entry lists no
// more leading names than its size. A failed ASSERT returns from this helper only, and the caller
// goes on to the next list.
void expectList(const std::vector<std::string>& names, size_t size, const std::vector<std::string>& first) {
    ASSERT_EQ(names.size(), size);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(names[i], first[i]) << "entry " << i;
    std::set<std::string> seen;
    // One table is reused for every name, with slot 1 overwritten each time.
    RelativeTable relatives;
    for (const std::string& n : names) {
        EXPECT_TRUE(seen.insert(n).second) << n << " twice";
        // The name survives the relative's name field unchanged.
        relatives.RelativeName[1] = n;
        // Reading back through str() catches a name that the field would shorten or alter.
        EXPECT_EQ(relatives.RelativeName[1].str(), n);
        EXPECT_FALSE(n.empty());
    }
}

// The compiled-in text must read with no error at all, and the width is pinned at 15, the limit
// that the width test checks against.
TEST(MarriageNames, TheCompiledInTextReadsWhole) {
    EXPECT_EQ(ReadMarriageNames(embeddedFile("marriage_names.txt")).errors, std::vector<std::string>{});
    EXPECT_EQ(kMarriageNameWidth, 15u);
}

TEST(MarriageNames, EachPoolHasItsNationsSizeAndFirstNames) {
    // kPools is indexed by group number, so its order must match the game's groups, and this
    // ASSERT guards that indexing.
    ASSERT_EQ(kPools.size(), static_cast<size_t>(kMarriageNameGroups));
    for (int g = 0; g < kMarriageNameGroups; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        const PoolCase& want = kPools[static_cast<size_t>(g)];
        const MarriageNamePool& pool = MarriageNames(g);
        EXPECT_EQ(pool.nations, want.nations);
        // Each nation listed for a group must map back to that group, so the pool's own list and
        // MarriageNameGroup agree.
        for (int n : want.nations) EXPECT_EQ(MarriageNameGroup(n), g) << "nation " << n;
        {
            SCOPED_TRACE("men");
            // names(true) is checked against the men's data and names(false) against the women's.
            expectList(pool.names(true), want.men, want.firstMen);
        }
        {
            SCOPED_TRACE("women");
            expectList(pool.names(false), want.women, want.firstWomen);
        }
    }
}

TEST(MarriageNames, NumbersOutsideTheTablesFindNoPool) {
    EXPECT_EQ(MarriageNameGroup(0), -1);
    EXPECT_EQ(MarriageNameGroup(47), -1);  // a human player's nation
    EXPECT_EQ(MarriageNameGroup(-1), -1);
    // Both ends just outside 0..kMarriageNameGroups-1 throw rather than return a pool.
    EXPECT_THROW(MarriageNames(-1), std::out_of_range);
    EXPECT_THROW(MarriageNames(kMarriageNameGroups), std::out_of_range);
}

// A whole small names text: group 0 holds nations 1..37, groups 1..9 one
// nation each (38..46); every group two men and one woman.
std::string smallText() {
    std::string t = "# a comment\n\n== 1";
    for (int n = 2; n <= 37; ++n) t += " " + std::to_string(n);
    t += "\nmen 2\nAda, Bob,\nwomen 1\nCyd\n";
    for (int n = 38; n <= 46; ++n) t += "== " + std::to_string(n) + "\nmen 2\nAda\nBob\nwomen 1\nCyd\n";
    return t;
}

// Only the first match is replaced. A missing pattern records a failure and returns the text
// unchanged, so the case still runs.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(MarriageNames, ASmallTextReadsWithItsNamesInOrder) {
    const MarriageNamesRead r = ReadMarriageNames(smallText());
    ASSERT_EQ(r.errors, std::vector<std::string>{});
    EXPECT_EQ(r.pools[0].nations.size(), 37u);
    EXPECT_EQ(r.pools[0].men, (std::vector<std::string>{"Ada", "Bob"}));
    EXPECT_EQ(r.pools[9].nations, std::vector<int>{46});
    EXPECT_EQ(r.pools[9].women, std::vector<std::string>{"Cyd"});
    // groupOf is indexed by nation number: 37 is the last nation of group 0, and 38 is the first
    // group after it.
    EXPECT_EQ(r.groupOf[37], 0);
    EXPECT_EQ(r.groupOf[38], 1);
    // Windows line ends read the same.
    std::string crlf;
    // Each '\n' becomes "\r\n". Only group 3's men are compared with the plain read.
    for (char c : smallText()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(ReadMarriageNames(crlf).pools[3].men, r.pools[3].men);
}

TEST(MarriageNames, TheWidthCountsCharactersNotBytes) {
    // 15 characters, 30 bytes: fits; one more character does not.
    const std::string fifteen = "ÄÖÜäöüÄÖÜäöüÄÖÜ";
    const std::string text = replaced(smallText(), "Ada, Bob,", "Ada, " + fifteen);
    const MarriageNamesRead r = ReadMarriageNames(text);
    EXPECT_EQ(r.errors, std::vector<std::string>{});
    EXPECT_EQ(r.pools[0].men[1], fifteen);
    EXPECT_EQ(ReadMarriageNames(replaced(smallText(), "Ada, Bob,", "Ada, " + fifteen + "a")).errors,
              (std::vector<std::string>{"line 5: \"" + fifteen + "a\" is longer than 15 characters",
                                        "line 4: 2 names announced, 1 given"}));
}

TEST(MarriageNames, ADamagedTextIsRefusedWithItsLine) {
    struct Case {
        const char* what;
        std::string from, to;
        // Each case changes one spot of smallText, and later errors that follow from it are not
        // compared.
        std::string error;  // the first error reported
    };
    const std::vector<Case> cases = {
            {"a name too few", "Ada, Bob,", "Ada,", "line 4: 2 names announced, 1 given"},
            {"a name too many", "Ada, Bob,", "Ada, Bob, Eve", "line 4: 2 names announced, 3 given"},
            {"a name twice", "Ada, Bob,", "Ada, Ada,", "line 5: \"Ada\" twice in one list"},
            {"an empty name", "Ada, Bob,", "Ada,, Bob", "line 5: an empty name"},
            {"a control character", "Ada, Bob,", "Ada, B\tob", "line 5: a name that is not printable text"},
            {"broken UTF-8", "Ada, Bob,", "Ada, B\xC3", "line 5: a name that is not printable text"},
            {"a bad list size", "men 2\nAda, Bob,", "men x\nAda, Bob,", "line 4: bad list size"},
            {"no women", "women 1\nCyd\n== 38", "== 38", "line 3: a group without women"},
            {"men twice", "women 1\nCyd\n== 38", "men 1\nCyd\n== 38", "line 6: men twice in one group"},
            {"a nation in two groups", "== 38\n", "== 37\n", "line 8: nation 37 in two groups"},
            {"a nation out of range", "== 38\n", "== 47\n", "line 8: bad nation number"},
            {"nations out of order", "== 1 2", "== 2 1", "line 3: nation 1 out of ascending order"},
            {"names before a list", "# a comment", "Zed", "line 1: names outside a list"},
            {"a list before a group", "# a comment", "men 1", "line 1: a list outside a group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MarriageNamesRead r = ReadMarriageNames(replaced(smallText(), c.from, c.to));
        // This stops the whole test when a case reads cleanly, since front() would otherwise be
        // called on an empty list.
        ASSERT_FALSE(r.errors.empty());
        EXPECT_EQ(r.errors.front(), c.error);
    }
    // Groups and nations as a whole: an eleventh group, a nation left out.
    const std::string eleventh = smallText() + "== 1\nmen 1\nAda\nwomen 1\nCyd\n";
    EXPECT_EQ(ReadMarriageNames(eleventh).errors.front(), "line 62: more than 10 groups");
    const std::string noNation = replaced(smallText(), "== 46\n", "== 45\n");
    // Renaming 46's header gives three errors in order: 45 repeated, the group left without
    // nations, and then a missing 46 reported with no line.
    EXPECT_EQ(ReadMarriageNames(noNation).errors,
              (std::vector<std::string>{"line 56: nation 45 in two groups", "line 56: a group without nations",
                                        "nation 46 in no group"}));
    // An empty text gives one error for the missing groups plus one for each of the 46 nations: 47
    // in all.
    EXPECT_EQ(ReadMarriageNames("").errors.size(), 47u);  // no group, and 46 nations in none
}

}  // namespace
}  // namespace kalvor
