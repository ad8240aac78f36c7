// A small realm of the local player on a bare core, for the economy's
// yearly phases: regions of several sizes, goods and buildings, clerks in
// the proportions a new game gives, and the start rates of the windows.
#pragma once

#include <memory>

#include "core/sim.h"
#include "turn/realm/economy.h"
#include "turn/realm/goods.h"

namespace kalvor::testing {

struct Realm {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(7);
    GameState& s = sim->st();
    static constexpr int N = 47;

    explicit Realm(int regions = 8) {
        s.LocalPlayer = 1;
        s.PlayerPeople[1] = 2;  // a people without regional bonuses
        SetEconomyStartDefaults(s);
        for (int r = 1; r <= kRegionCount; ++r) s.RegionHillBonus[r] = 100;
        for (int r = 1; r <= regions; ++r) own(r, 200000 + 150000 * r);
        s.NationProvinces[N] = static_cast<uint8_t>(regions);
        s.NationGold[N] = 20000;
        s.Criminality = s.Corruption = 10000;
        s.RealmMood = 10000;
        s.NationProsperity[N] = 10000;
        s.ClerkMotivation = s.ClerkGuidance = 10000;
        staffFromInhabitants();
    }

    // Gives region r to the local nation with i inhabitants at average
    // prosperity and mood.
    void own(int r, int32_t i) {
        s.RegionOwner[r] = N;
        s.RegionInhabitants[r] = i;
        s.RegionProsperity[r] = 10000;
        s.RegionMood[r] = 10000;
        s.RegionChristians[r] = i / 2;
        s.RegionPagans[r] = i / 2;
        s.RegionGoodCereals[r] = 1;
        s.RegionGood(1 + r % 18)[r] = 1;
        s.RegionTaxRate[r] = 20;
        s.RegionGoodsShare[r] = 0;
    }

    // Clerks as a new game sets them, from the realm's inhabitants.
    void staffFromInhabitants() {
        s.NationSubjects[N] = 0;
        s.TaxCollectors = s.SecurityClerks = s.LeadingClerks = s.Teachers = s.Clergymen = 0;
        s.Diplomats = s.Agents = s.Physicians = s.Informants = s.Masons = 0;
        for (int r = 1; r <= kRegionCount; ++r) {
            if (s.RegionOwner[r] != N) continue;
            const int32_t i = s.RegionInhabitants[r];
            s.NationSubjects[N] += i;
            s.TaxCollectors += i / 300;
            s.SecurityClerks += i / 1000;
            s.LeadingClerks += i / 20000;
            s.Teachers += i / 4000;
            s.Clergymen += i / 10000;
            s.Diplomats += i / 2000;
            s.Agents += i / 2000;
            s.Physicians += i / 2000;
            s.Informants += i / 1000;
            s.Masons += i / 4000;
        }
    }
};

}  // namespace kalvor::testing
