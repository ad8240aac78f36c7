#include "world/gen/init_new_world.h"

#include <algorithm>

#include "app/game.h"
#include "world/gen/data/world_tables.h"
#include "world/gen/gen_util.h"
#include "world/gen/init_new_world_phases.h"
#include "world/gen/map_passes.h"

namespace kalvor {

namespace worldgen {

bool runsHostPhases(const GameState& st) { return st.ClientFlag == 0; }

int humanPlayers(const GameState& st) {
    int n = std::max<int>(st.HumanPlayerCount, st.LocalPlayer);
    for (int r = 1; r <= 100; ++r)
        if (between(st.RegionOwner[r], 47, 52)) n = std::max(n, st.RegionOwner[r] - 46);
    return std::clamp(n, 1, 6);
}

void MarkGameStarted(Game& game) { game.st().GameStarted = 1; }

void SetNames(Game& game) {
    GameState& st = game.st();
    for (int n = 1; n <= 46; ++n) st.NationName[n] = gen::kNationNames[n];
    const int people = st.PlayerPeople[1];
    st.NationName[47] = between(people, 1, 16) ? gen::kPeopleTitles[people] : std::string_view{};
    for (int r = 1; r <= 100; ++r) {
        st.RegionName[r] = gen::kRegionNames[r];
        st.RegionCityName[r] = gen::kRegionCityNames[r];
    }
}

void SetPeopleBonuses(Game& game) {
    GameState& st = game.st();
    for (int r = 1; r <= 100; ++r) st.RegionHillBonus[r] = 100;
    const int people = between(st.LocalPlayer, 1, 6) ? st.PlayerPeople[st.LocalPlayer] : 0;
    if (people == 5)
        st.NormanBonus = 1;
    else if (people == 6)
        st.RomanBonus = 1;
}

void GiveHomeRegions(Game& game) {
    GameState& st = game.st();
    if (st.HostFlag == 1) {
        const int players = std::clamp(st.JoinedPlayerCount + 1, 1, 6);
        for (int p = 1; p <= players; ++p) {
            st.SetupPlayer = static_cast<uint8_t>(p);
            MarkHomeRegions(game);
        }
    } else {
        st.SetupPlayer = 1;
        MarkHomeRegions(game);
    }
}

void CentreArmyProgress(Game& game) {
    GameState& st = game.st();
    const int last = std::min(20 * std::clamp<int>(st.LocalPlayer, 1, 6) + 255, 375);
    for (int a = 1; a <= last; ++a) {
        st.ArmyProgressX[a] = 50;
        st.ArmyProgressY[a] = 50;
    }
}

void SetExploration(Game& game) {
    GameState& st = game.st();
    if (st.InvisibleLandscape != 0) return;
    const uint8_t seen = st.AllArmiesVisible == 1 ? 2 : 1;
    st.ScoutingLayer.fill(seen);
}

}  // namespace worldgen

void InitWorldStartValues(Game& game) {
    using namespace worldgen;
    const bool host = runsHostPhases(game.st());
    MarkGameStarted(game);
    SetNames(game);
    SetPeopleBonuses(game);
    if (host) SetPlayerStartRelations(game);
    if (host) DealRegionOwners(game);
    if (host) GiveHomeRegions(game);
    if (host) SetHistoricProductions(game);
    if (host) SetNationTaxAndInfra(game);
    SetRegionStartValues(game);
    if (host) SetComputerTreasuries(game);
    SetPlayerRegionValues(game);
    if (host) {
        SetPlayerTreasuriesAndStocks(game);
        DrawRandomProductions(game);
    }
    SetRealmFigures(game);
    if (host) SetConfessionsByOwner(game);
    SetReligionAndOpinions(game);
    if (host) SetHistoricConfessions(game);
    BuildCapitalGrids(game);
    SetAdministrationAndTraits(game);
    if (host) SetComputerRelationsAndTroopMix(game);
    CountRegionsAndVolunteers(game);
    StartEspionage(game);
    SetArmyFigures(game);
    StartCountersAndRelatives(game);
    if (host) CentreArmyProgress(game);
    SetExploration(game);
}

void InitWorldMap(Game& game) {
    using namespace worldgen;
    const bool host = runsHostPhases(game.st());
    if (host) BuildLandscape(game);
    if (host) FindCapitalPositions(game);
    DeriveRegionPlanes(game);
    PlaceStartStructures(game);
    if (host) GrowRivers(game);
    SetRiverPieces(game);
    if (host) MarkMaritimeCapitals(game);
    if (host) LayRoads(game);
    SetRoadPieces(game);
    SetForceCentreLayer(game);
}

void InitNewWorld(Game& game) {
    InitWorldStartValues(game);
    InitWorldMap(game);
}

}  // namespace kalvor
