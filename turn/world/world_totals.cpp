// The world turn's bookkeeping of armies, regions and nations: idle
// computer armies, the nations' totals, the regions' growth and volunteers,
// the special regions and the fortress garrisons.
#include <algorithm>

#include "core/sim.h"
#include "state/net_role.h"
#include "turn/world/nation_forces.h"
#include "turn/world/world_phases.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "world/map_scan.h"

namespace kalvor {

namespace {
constexpr int kComputerArmySlots = 255;

// Inhabitants per volunteer a year, by the region's owner.
int volunteerDivisor(int owner) {
    switch (owner) {
        case 8: case 11: case 44: return 320;
        case 3: case 13: case 14: case 24: case 26: case 27: return 800;
        case 1: case 2: case 4: case 6: case 7: case 9: case 10: case 12: case 15: case 16: case 17:
        case 18: case 20: case 22: case 23: case 45: case 46: return 1800;
        default: return 2800;  // 5, 19, 21, 25, 28..43 and the players
    }
}

// The regions whose holding gives the local realm a bonus, in flag order.
constexpr uint8_t kSpecialRegions[15] = {6, 8, 9, 39, 41, 42, 74, 75, 77, 79, 81, 82, 83, 88, 94};

bool egypt(int region) { return region == 91 || region == 92; }
bool gascogneOrAsturia(int region) { return region == 10 || region == 15; }
bool mountainOrHill(int terrain) { return terrain == 4 || terrain == 7; }

// The garrison moves a tenth of the way toward its full strength, only
// upward.
void regrowToward(uint8_t& garrison, int full) {
    if (garrison < full) garrison = static_cast<uint8_t>(garrison + (full - garrison) / 10);
}

void regrowFortress(GameState& s, int x, int y, int people, int own) {
    uint8_t& g = s.GarrisonLayer(x, y);
    const bool local = own != 0 && s.OwnerLayer(x, y) == own;
    const int region = s.RegionLayer(x, y);
    const int terrain = s.TerrainCodeLayer(x, y);
    switch (s.FortificationLayer(x, y)) {
        case 1:
            regrowToward(g, 50);
            if (!local) break;
            if (people == 7 && egypt(region)) regrowToward(g, 70);
            if (people == 8 && mountainOrHill(terrain) && gascogneOrAsturia(region)) regrowToward(g, 60);
            if (people == 14) regrowToward(g, 45);
            break;
        case 2:
            regrowToward(g, 200);
            if (!local) break;
            // These two peoples' strongholds close in on their strength from
            // either side.
            if (people == 7 && egypt(region)) g = static_cast<uint8_t>(g + (250 - g) / 10);
            if (people == 8 && mountainOrHill(terrain) && gascogneOrAsturia(region))
                g = static_cast<uint8_t>(g + (240 - g) / 10);
            if (people == 14) regrowToward(g, 180);
            break;
        case 3: regrowToward(g, 200); break;
        default: break;
    }
}
}  // namespace

void HaltIdleComputerArmies(Sim& sim) {
    GameState& s = sim.st();
    for (int a = 1; a <= kComputerArmySlots; ++a) {
        if (s.ArmyPosX[a] == 0 || s.ArmyContactKind[a] != 0 || s.ArmyStepDirection[a] != 0) continue;
        if (s.ArmyPosX[a] == s.ArmyTargetX[a] && s.ArmyPosY[a] == s.ArmyTargetY[a]) continue;
        for (int e = 1; e <= 3; ++e) {
            s.ArmyTrailX[a][e] = 0;
            s.ArmyTrailY[a][e] = 0;
        }
        s.ArmyAiOrder[a] = 0;
        s.ArmyTargetX[a] = s.ArmyPosX[a];
        s.ArmyTargetY[a] = s.ArmyPosY[a];
    }
}

void NationArmyTotals(Sim& sim) {
    GameState& s = sim.st();
    Arr<int64_t, 1, kNationCount> motivation{}, experience{};
    Arr<int32_t, 1, kNationCount> armies{};
    // A joined machine holds the host's counts of the other nations'
    // people and of every nation's regions.
    for (int n = 1; n <= kNationCount; ++n) {
        if (RecountsNationPeople(s, n)) {
            s.NationSubjects[n] = 0;
            s.NationVolunteers[n] = 0;
        }
        if (RecountsProvinces(s)) s.NationProvinces[n] = 0;
        if (!RecountsArmyAverages(s, n)) continue;
        s.NationArmyMotivation[n] = 0;
        s.NationArmyExperience[n] = 0;
    }
    for (int a = 1; a <= kArmySlotCount; ++a) {
        if (s.ArmySize[a] == 0 || s.ArmyPosX[a] == 0) continue;
        StoreSat(s.ArmyMotivation[a], s.ArmyMotivation[a] / 100 * 99 + 150);
        if (s.ArmyExperience[a] > 5000) s.ArmyExperience[a] = static_cast<uint16_t>(s.ArmyExperience[a] / 50 * 49);
        const int owner = s.ArmyOwner[a];
        if (owner < 1 || owner > kNationCount) continue;
        motivation[owner] += s.ArmyMotivation[a];
        experience[owner] += s.ArmyExperience[a];
        ++armies[owner];
    }
    for (int n = 1; n <= kNationCount; ++n) {
        // In a network game another machine's nation keeps the averages
        // its own machine (or the host) worked out and sent.
        if (!RecountsArmyAverages(s, n)) continue;
        if (armies[n] == 0) {
            s.NationArmyMotivation[n] = kArmylessMotivation;
            s.NationArmyExperience[n] = kArmylessExperience;
        } else {
            StoreSat(s.NationArmyMotivation[n], motivation[n] / armies[n]);
            StoreSat(s.NationArmyExperience[n], experience[n] / armies[n]);
        }
    }
}

void WorldRegionPass(Sim& sim) {
    GameState& s = sim.st();
    const int people = LocalPeople(s);
    const int own = LocalNation(s);
    const bool host = DecidesForTheWorld(s);
    const int garrisonDivisor = people == 2 ? 12500 : people == 14 ? 11111 : 10000;
    for (int r = 1; r <= kRegionCount; ++r) {
        const int32_t inhabitants = s.RegionInhabitants[r];
        StoreSat(s.RegionGarrison[r],
                 int64_t{inhabitants} / garrisonDivisor + s.RegionGarrison[r] - s.RegionGarrison[r] / 10);
        if (people == 7 && egypt(r) && own != 0 && s.RegionOwner[r] == own) s.RegionGarrison[r] = inhabitants / 833;

        if (host) {
            const int walk = sim.Random(3);
            const int step = walk == 0 ? 1 : walk == 2 ? -1 : 0;
            AddSat(s.RegionPopulationGrowth[r], step);
            AddSat(s.RegionProsperityGrowth[r], step);
            AddSat(s.RegionProsperity[r], int64_t{s.RegionProsperity[r]} * s.RegionProsperityGrowth[r] / 1000);
            AddSat(s.RegionInhabitants[r], int64_t{s.RegionInhabitants[r]} * s.RegionPopulationGrowth[r] / 1000);
            if (s.RegionProsperity[r] < 5000) {
                s.RegionProsperity[r] = static_cast<uint16_t>(s.RegionProsperity[r] + 5);
                if (s.RegionInhabitants[r] > 30000) s.RegionInhabitants[r] = s.RegionInhabitants[r] / 2500 * 2499;
            }
            if (s.RegionProsperity[r] > 15000) {
                s.RegionProsperity[r] = static_cast<uint16_t>(s.RegionProsperity[r] / 2000 * 1999);
                // Held at the word's bottom: a count far below nothing must
                // not wrap into the top.
                if (s.RegionInhabitants[r] < 3000000)
                    StoreSat(s.RegionInhabitants[r], int64_t{s.RegionInhabitants[r] / 2500} * 2501);
            }
            StoreSat(s.RegionVolunteers[r], int64_t{s.RegionVolunteers[r]} * 19 / 20 +
                                                s.RegionInhabitants[r] / volunteerDivisor(s.RegionOwner[r]));
        }

        const int o = s.RegionOwner[r];
        if (o < 1 || o > kNationCount) continue;
        if (RecountsNationPeople(s, o)) {
            AddSat(s.NationSubjects[o], s.RegionInhabitants[r]);
            AddSat(s.NationVolunteers[o], s.RegionVolunteers[r]);
        }
        if (RecountsProvinces(s)) AddSat(s.NationProvinces[o], 1);
        // The computer nations' building budgets grow with their regions.
        if (isComputerNation(o))
            AddSat(s.NationInfraBudget[o], int64_t{s.RegionInhabitants[r] / 20000} * (s.RegionProsperity[r] / 1000) *
                                               s.NationInfraFactor[o]);
    }
}

void UpdateSpecialRegionsOwned(Sim& sim) {
    GameState& s = sim.st();
    const int own = LocalNation(s);
    for (int k = 1; k <= 15; ++k)
        s.SpecialRegionOwned[k] = own != 0 && s.RegionOwner[kSpecialRegions[k - 1]] == own ? 1 : 0;
}

int32_t InstallationUpkeep(const GameState& s, int x, int y) {
    int32_t cost = 0;
    switch (s.FortificationLayer(x, y)) {
        case 1: cost += 20; break;
        case 2: cost += 100; break;
        case 3: cost += 150; break;
        default: break;
    }
    switch (s.AgrarianDepotLayer(x, y)) {
        case 3: cost += 40; break;
        case 4: cost += 200; break;
        default: break;
    }
    switch (s.SettlementLayer(x, y)) {
        case 1: cost += 6; break;
        case 2: cost += 12; break;
        case 3: cost += 18; break;
        case 4: cost += 8; break;
        default: break;
    }
    switch (s.ObservationPostLayer(x, y)) {
        case 1: cost += 50; break;
        case 2: cost += 200; break;
        case 3: cost += 400; break;
        default: break;
    }
    return cost;
}

void WorldTilePass(Sim& sim) {
    GameState& s = sim.st();
    const int people = LocalPeople(s);
    const int own = LocalNation(s);
    const bool host = DecidesForTheWorld(s);
    // Only a tile with a structure has a garrison to regrow or an upkeep
    // to pay (elsewhere both change nothing): those few are found many at
    // a time and visited in the order of the storage, column by column.
    const uint8_t* forts = s.FortificationLayer.data();
    const uint8_t* depots = s.AgrarianDepotLayer.data();
    const uint8_t* settlements = s.SettlementLayer.data();
    const uint8_t* posts = s.ObservationPostLayer.data();
    mapscan::ScanCells(
        [&](std::size_t first, std::size_t count, uint8_t* built) {
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t c = first + i;
                built[i] = static_cast<uint8_t>((forts[c] | depots[c] | settlements[c] | posts[c]) != 0);
            }
        },
        [&](std::size_t c) {
            const int x = mapscan::cellX(c), y = mapscan::cellY(c);
            regrowFortress(s, x, y, people, own);
            const int o = s.OwnerLayer(x, y);
            if (host && isComputerNation(o)) AddSat(s.NationInfraBudget[o], -InstallationUpkeep(s, x, y));
        });
}

}  // namespace kalvor
