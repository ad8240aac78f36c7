// The saved games the end-to-end walks load (tests/e2e/): each a new game
// made ready for what its walk plays, so that the walk need not wait years
// for its event. The walks write them with kalvor-walk-saves
// (tools/walk_saves/main.cpp); the unit tests load each and check that it
// brings what its walk waits for (tests/tools/walk_saves_test.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/sim_runner.h"
#include "core/game_clock.h"
#include "core/sim.h"
#include "events/hostile_agents.h"
#include "savegame/save_file.h"
#include "state/local_player.h"

namespace kalvor::walk_saves {

// The ruler's grown-up son and daughter, both unmarried, a wife, and
// every computer nation a close ally that holds the player in high regard
// and carries his diplomats' marriage order: a marriage offer comes within
// the loaded game's first year.
inline constexpr int kSon = 20, kDaughter = 87;
inline bool MakeMarriageOfferDue(Sim& sim) {
    GameState& s = sim.st();
    const int N = LocalNation(s);
    for (int slot = 19; slot <= 91; ++slot) s.RelativeAlive[slot] = s.RelativeStatus[slot] = s.RelativeAge[slot] = 0;
    s.RelativeAlive[kSon] = 1;
    s.RelativeAge[kSon] = 20;
    s.RelativeStatus[kSon] = 4;  // a diplomat
    s.RelativeAlive[kDaughter] = 1;
    s.RelativeAge[kDaughter] = 18;
    s.RelativeStatus[kDaughter] = 10;
    s.RelativeAlive[75] = 1;
    s.RelativeAge[75] = 36;
    s.RelativeStatus[75] = 110;
    for (int n = 1; n <= kComputerNationCount; ++n) {
        s.OrderMarriage[n][1] = 1;
        s.DiplomacyMatrix[n][N] = s.DiplomacyMatrix[N][n] = 0;
        s.NationRelation[n][1] = 30000;
        s.MarriageWilling[n][1] = 1;
    }
    s.EheangebotTrigger = 0;
    return true;
}

// The rebellious army's talk armed (its clock's next tick opens it, also
// while the game is paused) with Cethegus, the orator, in service to be
// sent. The game is saved paused: in a running world the months the talk
// lasts may bring a deed of hostile agents or a death that takes the
// orator away before the walk can send him.
inline constexpr int kOrator = 13;
inline bool MakeArmyTalkDue(Sim& sim) {
    GameState& s = sim.st();
    s.GameSpeed = 0;
    s.PersonEmployed[kOrator] = 1;
    s.PersonState[kOrator] = 0;
    s.SoldierPayRate = 8;
    s.ArmeeverhandlungTrigger = 9999;
    return true;
}

// A merchant's trade talk armed (its clock's next tick opens it, also
// while the game is paused), in a game saved paused: the walk sets the
// goods and amounts of the talk's boxes, saves and loads them.
inline bool MakeTradeTalkDue(Sim& sim) {
    GameState& s = sim.st();
    s.GameSpeed = 0;
    s.HandelverhandlungTrigger = 0;
    return true;
}

// A realm that neglects its security, with the ruler's father alive, and
// nothing due: the agents' walk looks at the family in it first.
inline constexpr int kFather = 1;
inline bool MakeNeglectedSecurity(Sim& sim) {
    GameState& s = sim.st();
    s.GameSpeed = 2;
    s.RelativeAlive[kFather] = 1;
    s.RelativeAge[kFather] = 52;
    s.RelativeStatus[kFather] = 105;
    s.SecurityClerks = 0;
    s.AgententatTrigger = 5;
    return true;
}

// Whether the hostile agents' deeds drawn from generator seed `seed` kill
// the father and only so (the deeds' window then names him).
inline bool DeedsMurderTheFather(const GameState& s, uint64_t seed) {
    auto scratch = std::make_unique<Sim>(1);
    scratch->st() = s;
    scratch->reseed(seed);
    const GameState& t = scratch->st();
    if (!TakeHostileAgentDeeds(*scratch)) return false;
    const bool killed = t.HostileDeedShown == hostile_deed::kKidnapping ||
                        (t.HostileDeedShown == hostile_deed::kAssassination && t.HostileDeedVariant <= 1);
    return killed && t.RelativeAlive[kFather] == 0 && t.HostileDeedValue.str() == s.RelativeName[kFather].str();
}

// The same realm where a hostile nation's assassins strike the moment the
// game is loaded and kill the father: the generator stands where the
// deeds' draws bring the murder, and the deeds' window takes its event
// 5 ms after the load, before any other row of the clock ticks (each
// waits its whole interval, 10 ms and more). False if no draws of the
// first 20000 seeds bring it.
inline bool MakeFatherMurderDue(Sim& sim) {
    MakeNeglectedSecurity(sim);
    GameState& s = sim.st();
    uint64_t seed = 0;
    for (uint64_t k = 1; k <= 20000 && seed == 0; ++k)
        if (DeedsMurderTheFather(s, k)) seed = k;
    if (seed == 0) return false;
    sim.reseed(seed);
    s.AgententatTrigger = 0;
    s.AgententatAccumulator = 1;
    GameClock& clock = sim.clock();
    for (int i = 0; i < clock.size(); ++i) s.ClockRowWait[i + 1] = static_cast<uint32_t>(clock.row(i).interval);
    const int row = clock.find("agententat.Timer1");
    if (row < 0) return false;
    s.ClockRowWait[row + 1] = 5;
    clock.takeTiming();
    return true;
}

// Fourteen months in, paused, a realm that gives its advisers much to
// say: a relative serves as administrator, and the treasury, the clerks,
// the people, the credits and the agents each hold a topic or several
// (the topics' numbers in the comments). Loaded, the first ticks of the
// world turn's advice bring counsel, and nothing else moves.
inline constexpr int kAdministrator = 3;
inline bool MakeCounselDue(Sim& sim) {
    if (!RunMonths(sim, 14)) return false;
    GameState& s = sim.st();
    const int N = LocalNation(s);
    const int64_t subjects = s.NationSubjects[N];
    s.GameSpeed = 0;
    s.RelativeAlive[kAdministrator] = 1;
    s.RelativeStatus[kAdministrator] = 106;  // a brother serving as administrator
    s.RelativeAdministratorsIdle = 0;
    s.NationGold[N] = 10000;
    s.NationProsperity[N] = 6500;  // poor, with gold to invest (13)
    s.ClerkMotivation = 4000;      // clerks listless (20)
    s.ClerkPayRate = 3;            // and corrupt (17)
    s.Corruption = 25000;
    s.TaxEarningsGold = 0;
    s.ClerkCost = 6000;    // clerks too dear (61)
    s.ArmySalary = 5000;   // the army too (60, 57)
    s.RealmMood = 5500;    // bread and games (12), no liberty (41)
    s.Orations = s.Travels = s.Feasts = s.Alms = 0;  // none offered (31)
    s.OrationFatigue = s.TravelFatigue = s.FeastFatigue = s.AlmsFatigue = 0;
    s.LibertyOfOpinion = 1;
    s.RepressiveJustice = 1;  // resented (35)
    s.Criminality = 3000;
    s.SlaveTradeBan = 0;  // a Christian realm (33, 42)
    s.RealmChristians = static_cast<int32_t>(subjects * 8 / 10);
    s.RealmMoslems = static_cast<int32_t>(subjects / 10);
    s.RealmPagans = static_cast<int32_t>(subjects / 10);
    s.DonationChristians = s.DonationMoslems = s.DonationPagans = 0;
    s.SoldierPayRate = 3;  // soldiers underpaid (45)
    s.NationArmyMotivation[N] = 6000;
    s.TaxRate = 20;
    s.CreditRisk = 160;     // not creditworthy (6), creditors angry (7)
    s.SiloFill = 100;       // silos full (18)
    s.Diplomats = 20000;    // too many diplomats (27)
    s.DiplomatOrderCount = 0;
    s.Agents = 200;  // agents without orders (29)
    static_cast<AgentMissionTable&>(s) = AgentMissionTable{};
    s.AgentMissionCount = 0;
    s.RegionalRates = 1;  // a rate too high in every region (10)
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != N) continue;
        s.RegionTaxRate[r] = 60;
        s.RegionMood[r] = 6000;
    }
    return true;
}

struct WalkSave {
    std::string_view name;  // as the walks ask for it
    uint64_t seed;          // of the new game it starts from
    bool (*make)(Sim&);     // false: the game could not be made ready
};
inline constexpr std::array<WalkSave, 6> kWalkSaves{{
    {"marriage-offer", 21, MakeMarriageOfferDue},
    {"army-talk", 7, MakeArmyTalkDue},
    {"trade-talk", 7, MakeTradeTalkDue},
    {"agents-before", 44, MakeNeglectedSecurity},
    {"agents-murder", 44, MakeFatherMurderDue},
    {"counsel", 31, MakeCounselDue},
}};

// Writes the saved game of that name to `path`: a new game of the Europe
// map from its seed, made ready. An unknown name writes nothing.
inline SaveResult WriteWalkSave(std::string_view name, const std::string& path) {
    for (const WalkSave& w : kWalkSaves) {
        if (w.name != name) continue;
        Sim sim(w.seed);
        StartWindowlessGame(sim, 1);
        if (!w.make(sim)) return SaveResult::failure("the saved game \"" + std::string(name) + "\" could not be made ready");
        return SaveGameFile(sim, path);
    }
    return SaveResult::failure("no saved game is called \"" + std::string(name) + "\"");
}

}  // namespace kalvor::walk_saves
