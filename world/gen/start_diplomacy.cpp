// Start relations: the computer nations towards the human players and back,
// and among themselves.
#include <algorithm>

#include "core/sim.h"
#include "world/gen/data/world_tables.h"
#include "world/gen/gen_util.h"
#include "world/gen/init_new_world_phases.h"

namespace kalvor::worldgen {

namespace {

void relationsTowardsPlayer(Sim& sim, int p) {
    GameState& st = sim.st();
    auto& m = st.DiplomacyMatrix;
    // Players occupy the nation numbers from 47 on, so player 1 is 47.
    const int q = 46 + p;
    if (st.MapType == 1 || st.MapType == 2) {
        // Each player meets the nations as its own people remembers them.
        const int people = st.PlayerPeople[p];
        for (int n = 1; n <= 52; ++n) {
            if (n != q) m[n][q] = 4;
            if (between(people, 1, 16) && gen::kPeopleStartRelation[people][n] != 4)
                m[n][q] = gen::kPeopleStartRelation[people][n];
            const int d = sim.Random(4);
            // Settings beyond their range must not push a relation off the scale.
            m[n][q] = static_cast<uint8_t>(std::clamp(m[n][q] + st.AiAggressionPlayers - d, 0, 13));
            m[q][n] = m[n][q];
        }
        m[q][q] = 20;
    } else if (st.MapType == 3) {
        // This block is redrawn on every player's call, so with several players the last draw
        // stands.
        for (int a = 1; a <= 46; ++a)
            for (int b = 1; b <= 46; ++b) m[b][a] = static_cast<uint8_t>(sim.Random(4));
        for (int n = 1; n <= 46; ++n) {
            m[n][q] = static_cast<uint8_t>(5 + sim.Random(3));
            m[q][n] = static_cast<uint8_t>(5 + sim.Random(3));
        }
        for (int n = 47; n <= 52; ++n) {
            m[n][q] = 2;
            m[q][n] = 2;
        }
        m[q][q] = 20;
    }
}

}  // namespace

void SetPlayerStartRelations(Sim& sim) {
    GameState& st = sim.st();
    const int players = humanPlayers(st);
    for (int p = 1; p <= players; ++p) {
        // SetupPlayer still holds the last player's number after the loop.
        st.SetupPlayer = static_cast<uint8_t>(p);
        relationsTowardsPlayer(sim, p);
    }
}

void SetComputerRelationsAndTroopMix(Sim& sim) {
    GameState& st = sim.st();
    if (st.MapType == 1 || st.MapType == 2) {
        for (int a = 1; a <= 46; ++a)
            for (int b = 1; b <= 46; ++b) st.DiplomacyMatrix[a][b] = gen::kHistoricRelations[a][b];
    }
    // The troop mix is copied for every map type; only the relations depend on it.
    for (int n = 1; n <= 46; ++n)
        for (int i = 1; i <= 16; ++i) st.AiTroopMix[n][i] = gen::kStartTroopMix[n][i];
}

}  // namespace kalvor::worldgen
