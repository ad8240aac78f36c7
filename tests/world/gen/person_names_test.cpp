// The first names of the ruler's relatives: the kinship of a slot decides
// the list, every entry of the list has the same chance, and slots without a
// list draw nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "state/game_state.h"
#include "state/random.h"
#include "tests/support/test_game.h"
#include "world/gen/data/world_tables.h"
#include "world/gen/person_names.h"

using namespace kalvor;
using kalvor::testing::TestGame;

namespace {

struct SlotRange {
    int lo, hi;
    PersonNameList list;
};

// The kinship of the relatives' slots: who is a woman, who a man, and which
// slots only weddings fill.
const SlotRange kSlots[] = {
    {1, 1, PersonNameList::Male},       {2, 2, PersonNameList::Female},     {3, 4, PersonNameList::Male},
    {5, 6, PersonNameList::Female},     {7, 9, PersonNameList::Male},       {10, 12, PersonNameList::Female},
    {13, 15, PersonNameList::Male},     {16, 18, PersonNameList::Female},   {19, 23, PersonNameList::Male},
    {24, 28, PersonNameList::None},     {29, 36, PersonNameList::Male},     {37, 44, PersonNameList::Female},
    {45, 59, PersonNameList::Male},     {60, 75, PersonNameList::Female},   {76, 78, PersonNameList::Male},
    {79, 81, PersonNameList::Female},   {82, 86, PersonNameList::None},     {87, 91, PersonNameList::Female},
    {92, 94, PersonNameList::Male},     {95, 97, PersonNameList::Female},   {98, 143, PersonNameList::None},
    {144, 157, PersonNameList::Male},   {158, 170, PersonNameList::Female}, {-5, 0, PersonNameList::None},
    {171, 300, PersonNameList::None},
};

bool inList(std::string_view name, PersonNameList list) {
    if (list == PersonNameList::Female)
        return std::find(gen::kFemaleNames.begin(), gen::kFemaleNames.end(), name) != gen::kFemaleNames.end();
    return std::find(gen::kMaleNames.begin(), gen::kMaleNames.end(), name) != gen::kMaleNames.end();
}

}  // namespace

TEST(PersonNames, EverySlotDrawsFromItsKinshipsList) {
    TestGame t(7, false);
    for (const SlotRange& range : kSlots)
        for (int s = range.lo; s <= range.hi; ++s) {
            EXPECT_EQ(PersonNameListForSlot(s), range.list) << s;
            const RandomWords before = t.st().RandomGeneratorState;
            auto name = DrawPersonName(t.sim(), s);
            if (range.list == PersonNameList::None) {
                EXPECT_FALSE(name) << s;
                // No list, no draw: the random sequence is untouched.
                RandomWords copy = before;
                EXPECT_EQ(rng::next(copy), rng::next(t.st().RandomGeneratorState)) << s;
            } else {
                ASSERT_TRUE(name) << s;
                EXPECT_TRUE(inList(*name, range.list)) << s << " " << *name;
            }
        }
}

// Every entry has the same chance, so a name that stands twice in its list
// comes twice as often. Pearson's test over the distinct names; the seed is
// fixed, the bound generous (about five standard deviations).
TEST(PersonNames, NamesAreDrawnUniformlyOverTheirList) {
    struct Case {
        int slot;
        const std::string_view* begin;
        std::size_t size;
    };
    const Case cases[] = {{75, gen::kFemaleNames.data(), gen::kFemaleNames.size()},
                          {1, gen::kMaleNames.data(), gen::kMaleNames.size()}};
    TestGame t(11, false);
    for (const Case& c : cases) {
        std::map<std::string_view, int> weight;
        for (std::size_t i = 0; i < c.size; ++i) ++weight[c.begin[i]];
        const int draws = static_cast<int>(c.size) * 200;
        std::map<std::string_view, int> seen;
        for (int k = 0; k < draws; ++k) ++seen[*DrawPersonName(t.sim(), c.slot)];
        double chi2 = 0;
        for (auto [name, w] : weight) {
            const double expected = static_cast<double>(draws) * w / static_cast<double>(c.size);
            const double d = seen[name] - expected;
            chi2 += d * d / expected;
        }
        const double df = static_cast<double>(weight.size() - 1);
        EXPECT_LT(chi2, df + 5 * std::sqrt(2 * df)) << "slot " << c.slot;
        EXPECT_EQ(seen.size(), weight.size()) << "every name turns up";
    }
}
