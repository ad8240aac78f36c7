// Sixty years of a family in a game without windows: children are born,
// relatives die, the young take careers and marry into foreign houses
// whenever a sovereign offers (the player takes the first relative
// offered), and the family table never leaves its shape: every living
// relative has a name and a slot that some event may fill, the dead hold
// no career, and the careers and marriages are of the known kinds.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "app/sim_runner.h"
#include "core/command_list.h"
#include "core/sim.h"
#include "events/family.h"
#include "tests/support/sanitized.h"

namespace kalvor {
namespace {

bool knownStatus(int v) { return (v >= 0 && v <= 11) || (v >= 101 && v <= 111); }

TEST(FamilyYears, SixtyYearsOfBirthsDeathsCareersAndWeddings) {
    // Under the sanitizers, which make a year of play many times slower,
    // twenty-five years (every kind of event has come by then); the
    // ordinary build plays the sixty.
    const int years = kalvor::testing::kSanitized ? 25 : 60;
    Sim sim(37);
    StartWindowlessGame(sim, 1);
    GameState& s = sim.st();
    // A large family, so that every kind of event comes in sixty years.
    for (int slot : {1, 2, 3, 5, 7, 10, 75, 76, 79}) {
        s.RelativeAlive[slot] = 1;
        s.RelativeAge[slot] = static_cast<uint8_t>(slot <= 2 ? 38 : 22);
        s.RelativeStatus[slot] = static_cast<uint8_t>(slot == 1 || slot == 3 || slot == 7 || slot == 76 ? 105 : 110);
    }
    std::set<int> born, died;
    int careers = 0, weddings = 0, offers = 0;
    std::array<uint8_t, kRelativeSlots + 1> alive{}, status{};
    auto take = [&] {
        for (int i = 1; i <= kRelativeSlots; ++i) {
            alive[static_cast<size_t>(i)] = s.RelativeAlive[i];
            status[static_cast<size_t>(i)] = s.RelativeStatus[i];
        }
    };
    take();
    for (int month = 1; month <= years * 12; ++month) {
        // Every sovereign is willing whenever the family's window looks.
        for (int n = 1; n <= kComputerNationCount; ++n) s.MarriageWilling[n][1] = 1;
        ASSERT_TRUE(RunMonths(sim, 1)) << month;
        for (int i = 1; i <= kRelativeSlots; ++i) {
            const auto was = static_cast<size_t>(i);
            if (!alive[was] && s.RelativeAlive[i]) born.insert(i);
            if (alive[was] && !s.RelativeAlive[i]) died.insert(i);
            if (status[was] == 0 && s.RelativeStatus[i] >= 1 && s.RelativeStatus[i] <= 11) ++careers;
        }
        if (s.MarriageOfferNation != 0) {
            ++offers;
            const bool first = s.MarriageCandidate[1] != 0;
            const auto r = sim.issue(1, cmd::ConfirmWedding{.First = static_cast<uint8_t>(first ? 1 : 0),
                                                            .Second = 0,
                                                            .Ruler = static_cast<uint8_t>(first ? 0 : 1)});
            if (r) ++weddings;
        }
        take();
        for (int i = 1; i <= kRelativeSlots; ++i) {
            SCOPED_TRACE("month " + std::to_string(month) + " slot " + std::to_string(i));
            ASSERT_TRUE(knownStatus(s.RelativeStatus[i]));
            if (s.RelativeAlive[i] == 0) {
                ASSERT_EQ(s.RelativeStatus[i], 0);
                continue;
            }
            ASSERT_NE(i, 158);  // no event fills it
            ASSERT_FALSE(s.RelativeName[i].str().empty());
            // The careers are taken at 17 or later.
            if (s.RelativeStatus[i] >= 1 && s.RelativeStatus[i] <= 11) {
                ASSERT_GE(s.RelativeAge[i], 17);
            }
        }
    }
    EXPECT_GE(born.size(), 3u);
    EXPECT_GE(died.size(), 3u);
    EXPECT_GE(careers, 2);
    EXPECT_GE(offers, 1);
    EXPECT_GE(weddings, 1);
}

}  // namespace
}  // namespace kalvor
