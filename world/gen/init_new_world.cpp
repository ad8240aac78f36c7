/*
 * Builds a new game's state in two halves, start values first and the map second, each a fixed run
 * of phase calls. Whether the machine has joined another is read once per half. A joined machine
 * skips the host-only phases and runs only those it derives for itself. The few phases defined
 * here write plain fields of the GameState that sim.st() returns, and the later phases read what
 * they leave.
 */
#include "world/gen/init_new_world.h"

#include <algorithm>

#include "core/sim.h"
#include "state/net_role.h"
#include "world/gen/data/world_tables.h"
#include "world/gen/gen_util.h"
#include "world/gen/init_new_world_phases.h"
#include "world/gen/map_passes.h"

namespace kalvor {

namespace worldgen {

// Any role other than Joined counts, so a single-player game runs the host phases too.
bool runsHostPhases(const GameState& st) { return RoleOf(st) != NetRole::Joined; }

int humanPlayers(const GameState& st) {
    // Starts from the larger of the stated count and the local player's number: a count of 2 with
    // local player 3 gives 3.
    int n = std::max<int>(st.HumanPlayerCount, st.LocalPlayer);
    for (int r = 1; r <= 100; ++r)
        if (between(st.RegionOwner[r], 47, 52)) n = std::max(n, st.RegionOwner[r] - 46);
    // A count of 0 still yields 1, and nothing above 6 comes back.
    return std::clamp(n, 1, 6);
}

void MarkGameStarted(Sim& sim) { sim.st().GameStarted = 1; }

void SetNames(Sim& sim) {
    GameState& st = sim.st();
    for (int n = 1; n <= 46; ++n) st.NationName[n] = gen::kNationNames[n];
    const int people = st.PlayerPeople[1];
    // Player 1's nation slot 47 gets its people's title, and a people number outside 1..16 leaves
    // the title empty.
    st.NationName[47] = between(people, 1, 16) ? gen::kPeopleTitles[people] : std::string_view{};
    for (int r = 1; r <= 100; ++r) {
        st.RegionName[r] = gen::kRegionNames[r];
        st.RegionCityName[r] = gen::kRegionCityNames[r];
    }
}

void SetPeopleBonuses(Sim& sim) {
    GameState& st = sim.st();
    for (int r = 1; r <= 100; ++r) st.RegionHillBonus[r] = 100;
    // A local player outside 1..6 reads people 0, which grants neither bonus.
    const int people = between(st.LocalPlayer, 1, 6) ? st.PlayerPeople[st.LocalPlayer] : 0;
    if (people == 5)
        st.NormanBonus = 1;
    else if (people == 6)
        st.RomanBonus = 1;
}

void GiveHomeRegions(Sim& sim) {
    GameState& st = sim.st();
    if (RoleOf(st) == NetRole::Host) {
        // The host places one more player than have joined, so with two joined machines players
        // 1..3 get home regions.
        const int players = std::clamp(st.JoinedPlayerCount + 1, 1, 6);
        for (int p = 1; p <= players; ++p) {
            // MarkHomeRegions serves whichever player SetupPlayer names, so SetupPlayer is set
            // before each call.
            st.SetupPlayer = static_cast<uint8_t>(p);
            MarkHomeRegions(sim);
        }
    } else {
        // Any role other than Host places only player 1.
        st.SetupPlayer = 1;
        MarkHomeRegions(sim);
    }
}

// The slots up to player 1's last, on every machine: a joined machine
// centres the same slots as the host, so that the machines agree on every
// empty slot (a recruited army is centred when it is raised).
void CentreArmyProgress(Sim& sim) {
    GameState& st = sim.st();
    const int last = lastPlayerArmySlot(1);
    for (int a = 1; a <= last; ++a) {
        st.ArmyProgressX[a] = 50;
        st.ArmyProgressY[a] = 50;
    }
}

void SetExploration(Sim& sim) {
    GameState& st = sim.st();
    // A nonzero InvisibleLandscape leaves the scouting layer as it was.
    if (st.InvisibleLandscape != 0) return;
    // Every cell gets level 2 when all armies are visible, otherwise 1.
    const uint8_t seen = st.AllArmiesVisible == 1 ? 2 : 1;
    st.ScoutingLayer.fill(seen);
}

}  // namespace worldgen

void InitWorldStartValues(Sim& sim) {
    using namespace worldgen;
    // The role is read once, so every phase of this half follows the same decision.
    const bool host = runsHostPhases(sim.st());
    MarkGameStarted(sim);
    SetNames(sim);
    SetPeopleBonuses(sim);
    if (host) SetPlayerStartRelations(sim);
    if (host) DealRegionOwners(sim);
    if (host) GiveHomeRegions(sim);
    if (host) SetHistoricProductions(sim);
    if (host) SetNationTaxAndInfra(sim);
    SetRegionStartValues(sim);
    if (host) SetComputerTreasuries(sim);
    SetPlayerRegionValues(sim);
    if (host) {
        SetPlayerTreasuriesAndStocks(sim);
        DrawRandomProductions(sim);
    } else {
        DrawJoinedPlayerStocks(sim);
    }
    SetRealmFigures(sim);
    if (host) SetConfessionsByOwner(sim);
    SetReligionAndOpinions(sim);
    if (host) SetHistoricConfessions(sim);
    BuildCapitalGrids(sim);
    SetAdministrationAndTraits(sim);
    if (host) SetComputerRelationsAndTroopMix(sim);
    CountRegionsAndVolunteers(sim);
    StartEspionage(sim);
    SetArmyFigures(sim);
    StartCountersAndRelatives(sim);
    CentreArmyProgress(sim);
    SetExploration(sim);
}

void InitWorldMap(Sim& sim) {
    using namespace worldgen;
    const bool host = runsHostPhases(sim.st());
    // BuildLandscape comes first because every later pass reads the terrain, whether the host
    // built it here or sent it.
    if (host) BuildLandscape(sim);
    if (host) FindCapitalPositions(sim);
    DeriveRegionPlanes(sim);
    PlaceStartStructures(sim);
    if (host) GrowRivers(sim);
    // Piece codes follow the river courses, so this runs after GrowRivers on the host and on the
    // received courses elsewhere.
    SetRiverPieces(sim);
    if (host) MarkMaritimeCapitals(sim);
    if (host) LayRoads(sim);
    SetRoadPieces(sim);
    SetForceCentreLayer(sim);
}

void InitNewWorld(Sim& sim) {
    // The map half runs second, after the owners and home regions exist.
    InitWorldStartValues(sim);
    InitWorldMap(sim);
}

}  // namespace kalvor
