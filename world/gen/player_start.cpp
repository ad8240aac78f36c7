// Start values of the human players' realms and of the machine's own
// player: treasuries and stocks, realm figures, administration, research,
// statistics, agents, event triggers and the ruler's relatives.
#include <array>

#include "core/sim.h"
#include "world/gen/gen_util.h"
#include "world/gen/init_new_world_phases.h"
#include "world/gen/person_names.h"

namespace kalvor::worldgen {

namespace {

// Start gold of a player's nation per region: (inhabitants div 100) x
// (prosperity div 100) div this, by OwnCapital 1..4.
int32_t playerTreasuryDivisor(int ownCapital) {
    switch (ownCapital) {
    case 1: return 10;
    case 2: return 30;
    case 3: return 100;
    case 4: return 1000;
    default: return 0;
    }
}

// The goods stocks 1..18 in the goods order.
int32_t& stock(GameState& st, int good) {
    static constexpr std::array<int32_t GameState::*, 18> kStocks{
        &GameState::StockCereals, &GameState::StockSlaves, &GameState::StockWine,   &GameState::StockOil,
        &GameState::StockWool,    &GameState::StockFurs,   &GameState::StockSilk,   &GameState::StockLinen,
        &GameState::StockWood,    &GameState::StockIron,   &GameState::StockSilver, &GameState::StockCopper,
        &GameState::StockTin,     &GameState::StockGlass,  &GameState::StockMarble, &GameState::StockSalt,
        &GameState::StockSpice,   &GameState::StockTrainOil};
    return st.*kStocks[static_cast<std::size_t>(good - 1)];
}

bool isStartMan(int s) {
    return s == 1 || between(s, 3, 4) || between(s, 7, 9) || between(s, 13, 15) || between(s, 76, 78) ||
           between(s, 92, 94);
}
bool isStartWoman(int s) {
    return s == 2 || between(s, 5, 6) || between(s, 10, 12) || between(s, 16, 18) || s == 75 ||
           between(s, 79, 81) || between(s, 95, 97);
}

}  // namespace

void SetPlayerTreasuriesAndStocks(Sim& sim) {
    GameState& st = sim.st();
    const int players = humanPlayers(st);
    const int32_t k = playerTreasuryDivisor(st.OwnCapital);
    for (int p = 1; p <= players; ++p) {
        const int nation = 46 + p;
        st.NationGold[nation] = 0;
        if (k != 0)
            for (int r = 1; r <= 100; ++r)
                if (st.RegionOwner[r] == nation)
                    st.NationGold[nation] +=
                        ((st.RegionInhabitants[r] / 100) * (st.RegionProsperity[r] / 100)) / k;
        // Every player's stocks are drawn in turn, but this machine keeps
        // only its own player's, drawn from that player's treasury.
        for (int g = 1; g <= 18; ++g) {
            const int32_t drawn = st.NationGold[nation] / (10 + sim.Random(81));
            if (p == st.LocalPlayer) stock(st, g) = drawn;
        }
    }
}

// A joined player's treasury came from the host; its machine draws the
// player's stocks from it as the host draws its own.
void DrawJoinedPlayerStocks(Sim& sim) {
    GameState& st = sim.st();
    if (st.LocalPlayer < 2 || st.LocalPlayer > kPlayerCount) return;
    const int32_t gold = st.NationGold[46 + st.LocalPlayer];
    for (int g = 1; g <= 18; ++g) stock(st, g) = gold / (10 + sim.Random(81));
}

void SetRealmFigures(Sim& sim) {
    GameState& st = sim.st();
    st.Criminality = 10000;
    st.Corruption = 10000;
    const int local = 46 + st.LocalPlayer;
    const int s = st.StartRegionCount;
    for (int r = 1; r <= 100; ++r) {
        if (st.RegionOwner[r] != local) continue;
        // Averages over the regions the settings promise; no start regions
        // promised means nothing to average.
        if (s != 0) {
            st.RealmMood += st.RegionMood[r] / s;
            st.NationProsperity[local] += st.RegionProsperity[r] / s;
        }
        const int32_t i = st.RegionInhabitants[r];
        st.TaxCollectors += i / 300;
        st.SecurityClerks += i / 1000;
        st.LeadingClerks += i / 20000;
        st.Teachers += i / 4000;
        st.Clergymen += i / 10000;
        st.Diplomats += i / 2000;
        st.Agents += i / 2000;
        st.Physicians += i / 2000;
        st.Informants += i / 1000;
        st.Masons += i / 4000;
    }
    // Every player's nation begins with the same army figures on every
    // machine, not only this machine's own: the host fights the joined
    // players' battles with them, and bounds their reports from them.
    for (int p = 1; p <= humanPlayers(st); ++p) {
        st.NationArmyExperience[playerNation(p)] = 5000;
        st.NationArmyGuidance[playerNation(p)] = 10000;
    }
    st.SoldierPayRate = 5;
}

void SetAdministrationAndTraits(Sim& sim) {
    GameState& st = sim.st();
    st.Credit1State = 2;
    st.Credit2State = 2;
    st.Credit3State = 2;
    st.ClerkMotivation = 10000;
    st.ClerkGuidance = 10000;
    st.ResearchPointsWarfare = 12;
    st.ResearchPointsTrade = 6;
    st.ResearchPointsAgriculture = 6;
    st.ResearchPointsMining = 3;
    st.ResearchPointsConstruction = 3;
    st.ResearchPointsAdministration = 3;
    st.ResearchPointsMedicine = 3;
    SetNationTraits(sim);
    st.MilitaryMoodState = 10;
    st.StatSampleCount = 1;
    st.StatScale = 1;
    for (int i = 1; i <= 8; ++i) st.StatIndicatorShown[i] = 1;
}

void StartEspionage(Sim& sim) {
    GameState& st = sim.st();
    // Every machine's own: its agents' windows raise it, its year lowers it.
    StartAgentAlert(st);
    for (int n = 1; n <= 52; ++n) {
        if (st.NationProvinces[n] == 0) continue;
        st.AgentEspionage[n] = 1;
        st.AgentMissionCount += 1;
    }
    // The agents window shows the espionage against the first nation.
    if (st.NationProvinces[1] > 0) sim.refresh(WindowId::agenten);
}

void StartCountersAndRelatives(Sim& sim) {
    GameState& st = sim.st();
    StartEventCounters(st);
    st.RecruitNoticeTicks = 3;
    for (int r = 1; r <= 100; ++r) st.RegionRecruitProgress[r] = 219;
    SetStartRelatives(sim);
}

void SetStartRelatives(Sim& sim) {
    GameState& st = sim.st();
    auto mayExist = [](int s) { return between(s, 1, 18) || between(s, 75, 81) || between(s, 92, 97); };
    for (int s = 1; s <= 170; ++s)
        if (mayExist(s) && sim.Random(st.RelativesFrequency) == 0) st.RelativeAlive[s] = 1;
    for (int s = 1; s <= 97; ++s) {
        if (s <= 2)
            st.RelativeAge[s] = 30;
        else if (s <= 6)
            st.RelativeAge[s] = static_cast<uint8_t>(18 + sim.Random(20));
        else if (mayExist(s))
            st.RelativeAge[s] = static_cast<uint8_t>(18 + sim.Random(5));
    }
    for (int s = 1; s <= 170; ++s) {
        if (st.RelativeAlive[s] != 1) continue;
        if (isStartMan(s)) {
            st.RelativeStatus[s] = static_cast<uint8_t>(101 + sim.Random(9));
        } else if (isStartWoman(s)) {
            st.RelativeStatus[s] = 110;
            if (sim.Random(10) == 1) st.RelativeStatus[s] = 111;
        }
    }
    for (int s = 1; s <= 170; ++s) {
        st.LoopJ = static_cast<uint8_t>(s);
        RandomPersonName(sim);
    }
}

}  // namespace kalvor::worldgen
