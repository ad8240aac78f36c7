// A colony's life on a core without windows: the realm's years run through
// its yearly step (the research draws the discoveries, the colonies' phase
// moves them on) and the two windows take their events between the years,
// the player keeping every land discovered. Over its thirty-five years a
// colony is discovered and founded, grows by its percentage every year,
// extends or stagnates, and then pays its constant tax of one gold for a
// hundred colonists or perishes, the taxes fixed before staying.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/command_list.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "tests/turn/realm/realm_fixture.h"
#include "turn/clock/yearly_turn.h"
#include "turn/realm/research.h"

namespace colony_life_test {
using namespace kalvor;
using kalvor::testing::Realm;

constexpr int N = Realm::N;
constexpr int kYears = 35;

struct Seen {
    bool discovery = false, founding = false, extension = false, tax = false, ruin = false;
    bool all() const { return discovery && founding && extension && tax && ruin; }
};

// One seeded life of the realm's colonies; what it saw is added to `seen`.
void live(uint64_t seed, Seen& seen) {
    Realm f;
    GameState& s = f.s;
    Sim& sim = *f.sim;
    sim.reseed(seed);
    sim.show(WindowId::Hauptkarte2);
    s.InventionsFrequency = 1;
    s.RealmChristians = 1000;
    ResearchBudget(s, 2) = 3000;  // trade: the explorers' research
    // Two lands to be found, the Faeroes (by ships) and Katai (by caravan);
    // the others long forgotten.
    for (int k = 1; k <= kColonySites; ++k) s.ColonySiteState[k] = k == 9 || k == 11 ? 0 : 2;
    auto poll = [&](WindowId w) { PollEventWindow(sim, *FindEventWindow(w)); };
    for (int y = 0; y < kYears; ++y) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", year " + std::to_string(y));
        s.Year = static_cast<uint8_t>(y);
        s.NationGold[N] = 1'000'000;
        std::array<int64_t, kColonySites + 1> grown{};
        std::array<bool, kColonySites + 1> wasColony{};
        for (int k = 1; k <= kColonySites; ++k) {
            wasColony[k] = s.ColonySiteState[k] == 1;
            grown[k] = int64_t{s.ColonyPopulation[k]} * (100 + s.ColonyGrowth[k]) / 100;
        }
        LocalRealmYear(sim);
        for (int k = 1; k <= kColonySites; ++k)
            if (wasColony[k]) {
                EXPECT_EQ(s.ColonyPopulation[k], grown[k]) << "site " << k;
            }

        poll(WindowId::entdeckung);
        bool discovered = false;
        for (int k = 1; k <= kColonySites; ++k) discovered = discovered || s.ColonyDiscoveryNews[k] == 1;
        if (discovered) {
            seen.discovery = true;
            EXPECT_TRUE(sim.shown(WindowId::entdeckung));
            EXPECT_TRUE(sim.issue(1, toCommand(cmd::FoundColony{})));
        }

        struct Before {
            uint8_t founded, extension, state;
            uint16_t size;
        };
        std::array<Before, kColonySites + 1> before{};
        for (int k = 1; k <= kColonySites; ++k)
            before[k] = {s.ColonyFounded[k], s.ColonyExtension[k], s.ColonySiteState[k], s.ColonyExpeditionSize[k]};
        const int totalBefore = s.ColonyTaxTotal;
        poll(WindowId::kolonie);
        int taxesFixed = 0;
        for (int k = 1; k <= kColonySites; ++k) {
            SCOPED_TRACE("site " + std::to_string(k));
            EXPECT_GE(s.ColonyPopulation[k], 0);
            const Before& b = before[k];
            if (b.founded == 0 && s.ColonyFounded[k] == 1) {
                seen.founding = true;
                EXPECT_EQ(s.ColonyGrowth[k], 2);
                EXPECT_GE(s.ColonyPopulation[k], b.size - 899);
                EXPECT_LE(s.ColonyPopulation[k], b.size);
            }
            if (b.extension == 13 && s.ColonyExtension[k] == 3) {
                seen.extension = true;
                EXPECT_EQ(s.ColonyGrowth[k], 3);
            }
            if (b.extension == 3 && s.ColonyExtension[k] == 23) {
                seen.tax = true;
                EXPECT_EQ(s.ColonyTax[k], s.ColonyPopulation[k] / 100);
                taxesFixed += s.ColonyTax[k];
            }
            if (b.extension == 1 && s.ColonyExtension[k] == 21) {
                if (s.ColonySiteState[k] == 2) {
                    seen.ruin = true;
                    EXPECT_EQ(s.ColonyTax[k], 0);
                } else {
                    EXPECT_EQ(s.ColonyTax[k], s.ColonyPopulation[k] / 500);
                    taxesFixed += s.ColonyTax[k];
                }
            }
            if (b.state == 2) {
                EXPECT_EQ(s.ColonySiteState[k], 2) << "nothing brings a forgotten land back";
            }
        }
        EXPECT_EQ(s.ColonyTaxTotal, totalBefore + taxesFixed) << "a ruin keeps the taxes fixed before";
    }
}

TEST(ColonyLife, ThirtyFiveYearsFromTheDiscoveryToTheTaxOrTheRuin) {
    Seen seen;
    for (uint64_t seed = 1; seed <= 200 && !seen.all(); ++seed) {
        live(seed, seen);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_TRUE(seen.discovery);
    EXPECT_TRUE(seen.founding);
    EXPECT_TRUE(seen.extension);
    EXPECT_TRUE(seen.tax);
    EXPECT_TRUE(seen.ruin);
}

}  // namespace colony_life_test
