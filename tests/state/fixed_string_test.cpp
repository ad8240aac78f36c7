// Fixed-width names: plain bytes with a length, cut by characters.
#include "state/fixed_string.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace kalvor {
namespace {

static_assert(std::is_trivially_copyable_v<FixedString<20>>);

TEST(FixedString, KeepsAtMostItsWidthInCharacters) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"Franks", "Franks"},
        {"abcdefghij", "abcdefghij"},
        {"abcdefghijK", "abcdefghij"},
        {"ÆrøskøbingÆrøskøbing", "ÆrøskøbingÆrøskøbing"},   // 20 characters, more bytes
        {"ÆrøskøbingÆrøskøbingX", "ÆrøskøbingÆrøskøbing"},
        {"€€€€€€€€€€€€€€€€€€€€€", "€€€€€€€€€€€€€€€€€€€€"},  // three bytes each
    };
    for (const Case& c : cases) {
        FixedString<20> s(c.in);
        FixedString<10> t(c.in);
        EXPECT_EQ(s.str(), utf8Prefix(c.in, 20)) << c.in;
        EXPECT_EQ(t.str(), utf8Prefix(c.in, 10)) << c.in;
        EXPECT_EQ(s.length(), utf8Length(s.str()));
        EXPECT_LE(s.length(), 20u);
    }
    EXPECT_EQ(FixedString<20>("ÆrøskøbingÆrøskøbingX").str(), "ÆrøskøbingÆrøskøbing");
}

// A lead byte followed by a long run of continuation bytes counts as one
// character: the text is cut at a character start that fits the bytes.
TEST(FixedString, MalformedTextNeverOverrunsItsBytes) {
    std::string bad = "a\xC3";
    bad += std::string(40, '\x80');
    FixedString<2> s(bad);
    EXPECT_LE(s.str().size(), FixedString<2>::byteCapacity);
    EXPECT_EQ(s.str(), "a");
}

TEST(FixedString, AssigningItsOwnTextKeepsIt) {
    FixedString<20> s("Ærøskøbing");
    s = s.str();
    EXPECT_EQ(s.str(), "Ærøskøbing");
    s = s.str().substr(2);  // a tail of its own bytes
    EXPECT_EQ(s.str(), "røskøbing");
    FixedString<20> copy = s;  // plain bytes
    EXPECT_TRUE(copy == "røskøbing");
    s = "";
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(copy.str(), "røskøbing");
}

}  // namespace
}  // namespace kalvor
