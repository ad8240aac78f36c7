// Start values of the regions: owners, inhabitants, prosperity, mood,
// productions, confessions, volunteers and growth, and the nations' counts.
#include <algorithm>
#include <array>

#include "core/sim.h"
#include "world/gen/data/world_tables.h"
#include "world/gen/gen_util.h"
#include "world/gen/init_new_world_phases.h"

namespace kalvor::worldgen {

namespace {

// Writes an owner into a block position; positions past the last region
// are dropped, so a block near the end is cut short.
void setOwner(GameState& st, int r, int owner) {
    // The owner is cut to one byte. Block starts reach 107 in the empire deal and 123 in the
    // small-realm deal, so the tail positions of late blocks come here and write nothing.
    if (between(r, 1, 100)) st.RegionOwner[r] = static_cast<uint8_t>(owner);
}

// Gives every region still without owner a running owner from 13 on,
// stepping by 0..step-1 and falling back to 45 or 46 past the last nation.
void fillFreeRegions(Sim& sim, int step) {
    GameState& st = sim.st();
    // Running owners begin at 13, the first nation after the twelve dealt blocks.
    int m = 13;
    for (int r = 1; r <= 100; ++r) {
        if (st.RegionOwner[r] != 0) continue;
        st.RegionOwner[r] = static_cast<uint8_t>(m);
        // Random(step) may give 0, so neighbouring free regions can share an owner. With step 4
        // the owner moves on by 0 to 3 per free region; with step 2 it moves on by 0 or 1.
        m += sim.Random(step);
        // Once m is past 46, every later addition leaves it past 46 again, so each remaining free
        // region draws 45 or 46 anew.
        if (m > 46) m = sim.Random(2) == 0 ? 45 : 46;
    }
}

void dealPowerfulEmpires(Sim& sim) {
    GameState& st = sim.st();
    // Every owner is cleared here, including historic or besieged-centre owners that
    // DealRegionOwners wrote just before.
    for (int r = 1; r <= 100; ++r) st.RegionOwner[r] = 0;
    std::array<int, 13> s{};
    // With every draw 0 the starts are 1, 20, 33, 46, 49, 52, 55 and then 56 to 60. With every
    // draw 4 they are 4, 27, 44, 61, 68, 75, 82 and then up to 107.
    s[1] = 1 + sim.Random(4);
    s[2] = s[1] + 19 + sim.Random(5);
    s[3] = s[2] + 13 + sim.Random(5);
    s[4] = s[3] + 13 + sim.Random(5);
    s[5] = s[4] + 3 + sim.Random(5);
    s[6] = s[5] + 3 + sim.Random(5);
    s[7] = s[6] + 3 + sim.Random(5);
    for (int n = 8; n <= 12; ++n) s[n] = s[n - 1] + 1 + sim.Random(5);
    // The raw start is kept even past 100; 107 still fits a byte.
    for (int n = 1; n <= 12; ++n) st.AiStartRegion[n] = static_cast<uint8_t>(s[n]);

    // Block 1 is written first, so when s[2] = s[1] + 19 its twentieth region goes to nation 2.
    for (int i = 0; i <= 19; ++i) setOwner(st, s[1] + i, 1);
    // Nations 2 and 3 share one loop. If s[3] = s[2] + 13, nation 3 writes that region at i = 0
    // and nation 2 writes it again at i = 13, so nation 2 keeps it.
    for (int i = 0; i <= 13; ++i) {
        setOwner(st, s[2] + i, 2);
        setOwner(st, s[3] + i, 3);
    }
    // Inside the group 4 to 6 and the group 7 to 12 the lower nation keeps a shared region, for
    // example s[5] = s[4] + 3 stays with nation 4. Between groups the later group wins.
    for (int i = 0; i <= 3; ++i)
        for (int n = 4; n <= 6; ++n) setOwner(st, s[n] + i, n);
    for (int i = 0; i <= 1; ++i)
        for (int n = 7; n <= 12; ++n) setOwner(st, s[n] + i, n);
    fillFreeRegions(sim, 4);
}

void dealManySmallRealms(Sim& sim) {
    GameState& st = sim.st();
    for (int r = 1; r <= 100; ++r) st.RegionOwner[r] = 0;
    std::array<int, 13> s{};
    // With every draw 0 the starts are 1, 5, 8, 11, then 13 up to 27. With every draw 8 they are
    // 9, 21, 32, 43, then 10 more each up to 123.
    s[1] = 1 + sim.Random(9);
    s[2] = s[1] + 4 + sim.Random(9);
    s[3] = s[2] + 3 + sim.Random(9);
    s[4] = s[3] + 3 + sim.Random(9);
    for (int n = 5; n <= 12; ++n) s[n] = s[n - 1] + 2 + sim.Random(9);
    for (int n = 1; n <= 12; ++n) st.AiStartRegion[n] = static_cast<uint8_t>(s[n]);

    for (int i = 0; i <= 4; ++i) setOwner(st, s[1] + i, 1);
    // As in the empire deal, a region shared when s[3] = s[2] + 3 stays with nation 2.
    for (int i = 0; i <= 3; ++i) {
        setOwner(st, s[2] + i, 2);
        setOwner(st, s[3] + i, 3);
    }
    // When s[n] = s[n-1] + 2, the shared region is written last by nation n-1 at i = 2.
    for (int i = 0; i <= 2; ++i)
        for (int n = 4; n <= 12; ++n) setOwner(st, s[n] + i, n);
    fillFreeRegions(sim, 2);
}

// Setting 2 gives 50,000 to 1,000,000 in steps of 50,000. Setting 3 gives 300,000 to 700,000 in
// steps of 100,000. Setting 4 gives a flat 500,000. Any other setting, the historic 1 included,
// keeps the current value.
int drawnInhabitants(Sim& sim, int setting, int32_t current) {
    switch (setting) {
    case 2: return 50000 * (1 + sim.Random(20));
    case 3: return 300000 + 100000 * sim.Random(5);
    case 4: return 500000;
    default: return current;
    }
}

}  // namespace

void DealRegionOwners(Sim& sim) {
    GameState& st = sim.st();
    if (st.AiRegionDistribution == 1)
        for (int r = 1; r <= 100; ++r) st.RegionOwner[r] = gen::kHistoricRegions[r].owner;
    if (st.MapType == 3) {
        // The besieged centre: the empires around the centre are larger.
        st.RegionOwner[30] = 8;
        for (int r = 52; r <= 67; ++r) st.RegionOwner[r] = 8;
        st.RegionOwner[68] = 44;
        st.RegionOwner[40] = 14;
        st.RegionOwner[41] = 14;
        st.RegionOwner[46] = 17;
        for (int r : {11, 15, 16, 17, 18, 20}) st.RegionOwner[r] = 3;
    }
    // These deals run after the besieged-centre owners and clear every owner, so those owners stay
    // only when the distribution is neither 2 nor 3.
    if (st.AiRegionDistribution == 2) dealPowerfulEmpires(sim);
    if (st.AiRegionDistribution == 3) dealManySmallRealms(sim);

    // Historic inhabitants come only with setting 1. The other settings are drawn per region by
    // SetRegionStartValues on the host.
    if (st.AiInhabitants == 1)
        for (int r = 1; r <= 100; ++r) st.RegionInhabitants[r] = gen::kHistoricRegions[r].inhabitants;
}

void SetHistoricProductions(Sim& sim) {
    GameState& st = sim.st();
    // Only setting 0 applies. Flags are set to 1 and never cleared, so goods set before stay.
    if (st.RandomProduction != 0) return;
    for (int r = 1; r <= 100; ++r)
        for (uint8_t g : gen::kHistoricRegions[r].goods) st.RegionGood(g)[r] = 1;
}

void SetRegionStartValues(Sim& sim) {
    GameState& st = sim.st();
    // The host flag gates inhabitants and prosperity only; mood is written on every machine.
    const bool host = runsHostPhases(st);
    for (int r = 1; r <= 100; ++r) {
        // An owner outside 1..52 gets nothing from the owner-based case 1, so it keeps its earlier
        // prosperity and mood.
        const int o = st.RegionOwner[r];
        if (host) {
            st.RegionInhabitants[r] = drawnInhabitants(sim, st.AiInhabitants, st.RegionInhabitants[r]);
            switch (st.AiProsperity) {
            case 1:
                if (oneOf(o, {1, 2, 6, 45, 46}))
                    st.RegionProsperity[r] = 13000;
                else if (oneOf(o, {4, 5, 10}))
                    st.RegionProsperity[r] = 10000;
                else if (between(o, 1, 52))
                    st.RegionProsperity[r] = 7000;
                break;
            // Setting 2 gives 6000 to 14000; setting 3 gives 8000 to 12000.
            case 2: st.RegionProsperity[r] = static_cast<uint16_t>(6000 + sim.Random(8001)); break;
            case 3: st.RegionProsperity[r] = static_cast<uint16_t>(8000 + sim.Random(4001)); break;
            case 4: st.RegionProsperity[r] = 10000; break;
            default: break;
            }
        }
        switch (st.AiMood) {
        case 1:
            if (oneOf(o, {1, 7}))
                st.RegionMood[r] = 12000;
            else if (oneOf(o, {2, 5}))
                st.RegionMood[r] = 8000;
            else if (between(o, 1, 52))
                st.RegionMood[r] = 10000;
            break;
        // Setting 2 gives 7000 to 13000; setting 3 gives 9000 to 11000.
        case 2: st.RegionMood[r] = static_cast<uint16_t>(7000 + sim.Random(6001)); break;
        case 3: st.RegionMood[r] = static_cast<uint16_t>(9000 + sim.Random(2001)); break;
        case 4: st.RegionMood[r] = 10000; break;
        default: break;
        }
    }
}

void SetPlayerRegionValues(Sim& sim) {
    GameState& st = sim.st();
    const bool host = runsHostPhases(st);
    for (int r = 1; r <= 100; ++r) {
        // Owners above 46 are the player nations. Settings other than 2 to 4 leave what earlier
        // phases wrote.
        if (st.RegionOwner[r] <= 46) continue;
        if (host) {
            st.RegionInhabitants[r] = drawnInhabitants(sim, st.OwnInhabitants, st.RegionInhabitants[r]);
            switch (st.OwnProsperity) {
            case 2: st.RegionProsperity[r] = static_cast<uint16_t>(6000 + sim.Random(8001)); break;
            case 3: st.RegionProsperity[r] = static_cast<uint16_t>(8000 + sim.Random(4001)); break;
            case 4: st.RegionProsperity[r] = 10000; break;
            default: break;
            }
        }
        switch (st.OwnMood) {
        case 2: st.RegionMood[r] = static_cast<uint16_t>(7000 + sim.Random(6001)); break;
        // This range is 8500 to 11500, wider than the computer nations' 9000 to 11000.
        case 3: st.RegionMood[r] = static_cast<uint16_t>(8500 + sim.Random(3001)); break;
        case 4: st.RegionMood[r] = 10000; break;
        default: break;
        }
    }
}

void DrawRandomProductions(Sim& sim) {
    GameState& st = sim.st();
    if (st.RandomProduction != 1) return;
    // Main draw 0..24 onto the goods: cereals, wood, iron and marble are
    // drawn more often than the rest.
    static constexpr std::array<uint8_t, 25> kMainDraw{0,  1,  1,  1,  1,  2,  3,  4,  5,  6,  7,  8, 9,
                                                        9, 10, 10, 11, 12, 13, 14, 15, 15, 16, 17, 18};
    // One extra chance per good 0..18.
    static constexpr std::array<int, 19> kExtraRange{800, 100, 800, 500, 500, 200, 300, 800, 600, 200,
                                                     200, 800, 400, 700, 800, 800, 800, 800, 700};
    for (int r = 1; r <= 100; ++r) {
        int c = 0;
        // c counts hits, not distinct goods. A second main draw of the same good can end the loop
        // with one good.
        do {
            // Good 1 fills four of the 25 entries, a 4 in 25 chance, and goods 9, 10 and 15 fill
            // two each.
            st.RegionGood(kMainDraw[static_cast<std::size_t>(sim.Random(25))])[r] = 1;
            c += 1;
            for (int g = 0; g <= 18; ++g) {
                // The draw is compared with the current flag. An unset good is added on a draw of
                // 0, 1 in kExtraRange chances, for example 1 in 100 for good 1. A set good counts
                // again on a draw of 1 without changing.
                if (sim.Random(kExtraRange[static_cast<std::size_t>(g)]) == st.RegionGood(g)[r]) {
                    st.RegionGood(g)[r] = 1;
                    c += 1;
                }
            }
        } while (c < 2);
    }
}

void SetConfessionsByOwner(Sim& sim) {
    GameState& st = sim.st();
    // This runs only for distributions above 1; the historic distribution is handled by
    // SetHistoricConfessions.
    if (st.AiRegionDistribution <= 1) return;
    for (int r = 1; r <= 100; ++r) {
        const int o = st.RegionOwner[r];
        const int32_t i = st.RegionInhabitants[r];
        if (between(o, 1, 46)) {
            const gen::ConfessionShares& c = gen::kConfessionsByOwner[o];
            // Division comes first: 250,050 inhabitants give 2500 per cent-unit, and a share of 60
            // gives 150,000. A negative share leaves the field untouched.
            if (c.moslems >= 0) st.RegionMoslems[r] = (i / 100) * c.moslems;
            if (c.christians >= 0) st.RegionChristians[r] = (i / 100) * c.christians;
            if (c.pagans >= 0) st.RegionPagans[r] = (i / 100) * c.pagans;
            // This is tested after the per-cent shares, so it overrides any pagan share.
            if (c.allPagans) st.RegionPagans[r] = i;
        } else if (between(o, 47, 52)) {
            // Christians are 20 to 60 per cent and pagans 10 to 30, and moslems take the rest with
            // the rounding remainder. For 100,050 inhabitants and draws of 0 the counts are
            // 20,000, 10,000 and 70,050.
            st.RegionChristians[r] = (20 + sim.Random(41)) * (i / 100);
            st.RegionPagans[r] = (10 + sim.Random(21)) * (i / 100);
            st.RegionMoslems[r] = i - st.RegionChristians[r] - st.RegionPagans[r];
        }
    }
}

void SetHistoricConfessions(Sim& sim) {
    GameState& st = sim.st();
    if (st.AiRegionDistribution != 1) return;
    for (int r = 1; r <= 100; ++r) {
        const gen::HistoricRegion& h = gen::kHistoricRegions[r];
        const int32_t i = st.RegionInhabitants[r];
        // A zero share leaves the field as it was; it is not set to zero.
        if (h.moslems != 0) st.RegionMoslems[r] = (i / 100) * h.moslems;
        if (h.christians != 0) st.RegionChristians[r] = (i / 100) * h.christians;
        // Ireland's pagans are counted as a twentieth, not by whole per cent.
        if (h.pagans != 0) st.RegionPagans[r] = r == 1 ? i / 20 : (i / 100) * h.pagans;
    }
}

void CountRegionsAndVolunteers(Sim& sim) {
    GameState& st = sim.st();
    for (int r = 1; r <= 100; ++r) {
        const int o = st.RegionOwner[r];
        const int32_t i = st.RegionInhabitants[r];
        // The tests run in this order. For 90,000 inhabitants the divisors give 2,250 at 40, 642
        // at 140, 6,000 at 15 and 1,000 at 90. Owners 45 and 46 fall to 90, and an owner outside
        // 1..52 keeps its earlier volunteers.
        if (oneOf(o, {3, 13, 14, 24, 26, 27}))
            st.RegionVolunteers[r] = i / 40;
        else if (oneOf(o, {5, 19, 21, 25}) || between(o, 28, 43) || between(o, 47, 52))
            st.RegionVolunteers[r] = i / 140;
        else if (oneOf(o, {8, 11, 44}))
            st.RegionVolunteers[r] = i / 15;
        else if (between(o, 1, 46))
            st.RegionVolunteers[r] = i / 90;
        // A region without an owner belongs to no nation's counts.
        if (between(o, 1, 52)) {
            // These add onto the nation counters without resetting them.
            st.NationProvinces[o] += 1;
            st.NationSubjects[o] += i;
            st.NationVolunteers[o] += st.RegionVolunteers[r];
        }
        // Both growths are drawn in -5..9.
        st.RegionPopulationGrowth[r] = static_cast<int8_t>(sim.Random(15) - 5);
        st.RegionProsperityGrowth[r] = static_cast<int8_t>(sim.Random(15) - 5);
    }
}

}  // namespace kalvor::worldgen
