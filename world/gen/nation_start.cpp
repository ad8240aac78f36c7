// Start values of the nations: their fixed character, treasuries, opinions
// of the players and army figures.
#include "core/sim.h"
#include "world/gen/data/world_tables.h"
#include "world/gen/gen_util.h"
#include "world/gen/init_new_world_phases.h"

namespace kalvor::worldgen {

// Covers nations 1..46. The tax rate is looked up through the nation's class, and the
// infrastructure factor is 3, 2 or 1 by fixed lists.
void SetNationTaxAndInfra(Sim& sim) {
    GameState& st = sim.st();
    for (int n = 1; n <= 46; ++n) {
        st.NationTaxRate[n] = gen::kClassTaxRate[gen::kNationClass[n]];
        if (oneOf(n, {1, 2, 6, 7}))
            st.NationInfraFactor[n] = 3;
        else if (oneOf(n, {3, 4, 10, 23, 45, 46}))
            st.NationInfraFactor[n] = 2;
        else
            st.NationInfraFactor[n] = 1;
    }
}

// Adds to whatever NationGold already holds, and does nothing unless AiCapital is 1..4. Both
// divisions truncate before the product: with a divisor of 10, a region of 20000 inhabitants and
// prosperity 1499 adds 2000 x 2 = 4000, and prosperity under 500 adds nothing.
void SetComputerTreasuries(Sim& sim) {
    GameState& st = sim.st();
    if (!between(st.AiCapital, 1, 4)) return;
    for (int n = 1; n <= 46; ++n) {
        const int32_t d = gen::kTreasuryDivisor[st.AiCapital][gen::kNationClass[n]];
        for (int r = 1; r <= 100; ++r)
            if (st.RegionOwner[r] == n)
                st.NationGold[n] += (st.RegionInhabitants[r] / d) * (st.RegionProsperity[r] / 500);
    }
}

// Religion is 2, 1 or 0 by fixed lists. The opinions are set only for the players counted by
// humanPlayers.
void SetReligionAndOpinions(Sim& sim) {
    GameState& st = sim.st();
    const int players = humanPlayers(st);
    for (int n = 1; n <= 46; ++n) {
        if (oneOf(n, {1, 6, 45, 46}))
            st.NationReligion[n] = 2;
        else if (between(n, 2, 5) || oneOf(n, {7, 10, 13}) || between(n, 19, 26))
            st.NationReligion[n] = 1;
        else
            st.NationReligion[n] = 0;
        for (int p = 1; p <= players; ++p) {
            st.EconomicStanding[n][p] = 10000;
            st.NationRelation[n][p] = 5000;
        }
    }
}

// Runs over 52 nations, past the 46 the other setters cover. A nation in neither temper list keeps
// the NationTemper it had.
void SetNationTraits(Sim& sim) {
    GameState& st = sim.st();
    for (int n = 1; n <= 52; ++n) {
        st.NationArmyMotivation[n] = 10000;
        st.NationCentralized[n] = between(n, 1, 13) || between(n, 23, 27) || between(n, 45, 52) ? 1 : 2;
        if (oneOf(n, {1, 3, 8, 9, 11, 16, 17, 18, 20}))
            st.NationTemper[n] = 1;
        else if (oneOf(n, {2, 5, 6, 10, 13, 19, 24, 25, 27}))
            st.NationTemper[n] = 2;
        st.NationAllied[n] =
            between(n, 1, 7) || between(n, 10, 13) || between(n, 23, 27) || oneOf(n, {45, 46}) ? 1 : 2;
    }
}

// Aggression is set only on the machine that runs the host phases, and only for listed nations;
// the rest keep their value.
void SetArmyFigures(Sim& sim) {
    GameState& st = sim.st();
    for (int n = 1; n <= 46; ++n) {
        st.NationArmyExperience[n] = oneOf(n, {8, 44}) ? 7000 : 5000;
        st.NationArmyGuidance[n] = n == 3 ? 13000 : n == 5 ? 7000 : 10000;
    }
    if (!runsHostPhases(st)) return;
    for (int n = 1; n <= 46; ++n) {
        if (oneOf(n, {1, 11, 12, 13, 19, 20, 22, 23, 24, 26, 27}))
            st.NationAggression[n] = 1;
        else if (oneOf(n, {3, 8, 9, 14, 15, 16, 17, 18, 44}))
            st.NationAggression[n] = 2;
    }
}

}  // namespace kalvor::worldgen
