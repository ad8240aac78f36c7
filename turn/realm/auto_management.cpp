// Enlisted characters take parts of the realm's management off the
// player's hands: once such a character has served, the clerk staffing,
// the internal affairs and the administration run by themselves every year.
#include <algorithm>

#include "core/sim.h"
#include "turn/world/world_phases.h"
#include "state/guarded.h"
#include "state/local_player.h"

namespace kalvor {

namespace {
struct ManagerRow {
    uint8_t person;
    bool staffing, internalAffairs, administration;
};

constexpr ManagerRow kManagers[] = {
    {78, true, true, true},  {79, true, true, true},   {83, true, true, true}, {86, true, true, true},
    {92, true, true, true},  {80, false, true, false}, {85, false, true, false}, {84, true, false, false},
};

// The highest tax rate the clerks set by themselves.
constexpr int kAutoTaxCeiling = 50;

// A staff the realm employs: none at the least, whatever its reckoning
// (a realm in despair, orders gone below nothing) comes to.
void employ(int32_t& staff, int64_t count) { StoreSat(staff, std::max<int64_t>(count, 0)); }

void clerkStaffing(GameState& s, int nation) {
    const int64_t subjects = s.NationSubjects[nation];
    const int64_t base = int64_t{s.NationProsperity[nation]} + s.RealmMood;
    // A realm without subjects keeps its clerks as they are.
    if (subjects > 0) {
        employ(s.TaxCollectors, base / (7500000 / subjects + 1));
        employ(s.SecurityClerks, base / (5000000 / subjects + 1));
    }
    if (s.ClerkGuidance > 0)
        s.LeadingClerks = static_cast<uint16_t>((s.AdminCentreCount + 2) * int64_t{10000000} / (3 * s.ClerkGuidance));
    // The tax bar of the money window always holds the tax rate it last
    // stored, so the rate read here is the bar's position.
    s.TaxRate = static_cast<uint8_t>(std::min<int>(s.TaxRate, kAutoTaxCeiling));
    const int32_t credit = s.Creditworthiness[s.LocalPlayer];
    StoreSat(s.ResearchBudgetWarfare, credit / 10);
    StoreSat(s.ResearchBudgetAgriculture, credit / 20);
    StoreSat(s.ResearchBudgetTrade, credit / 20);
    StoreSat(s.ResearchBudgetMining, credit / 30);
    StoreSat(s.ResearchBudgetConstruction, credit / 30);
    StoreSat(s.ResearchBudgetAdministration, credit / 30);
    StoreSat(s.ResearchBudgetMedicine, credit / 30);
}

// How often a year the ruler holds an entertainment; a divisor of 0 leaves
// the count as it is. Counts are held to the windows' ranges.
void timesAYear(uint8_t& count, int64_t numerator, int64_t divisor, int most) {
    if (divisor <= 0) return;
    count = static_cast<uint8_t>(Clamp(numerator / divisor, 0, most));
}

void internalAffairs(GameState& s, int nation) {
    const int64_t subjects = s.NationSubjects[nation];
    const int64_t mood = s.RealmMood;
    const int64_t c = s.RealmChristians, m = s.RealmMoslems, p = s.RealmPagans;
    employ(s.Diplomats, 100 * int64_t{s.DiplomatOrderCount});
    employ(s.Agents, 200 * int64_t{s.AgentMissionCount});
    employ(s.Clergymen, subjects / 2500 + 4 * int64_t{s.ClergyLoad});
    s.RepressiveJustice = mood + s.Criminality + s.Corruption > 30000 ? 1 : 0;
    timesAYear(s.Orations, 15000, mood + 120 * int64_t{s.OrationFatigue}, 3);
    timesAYear(s.Travels, 15000, mood + 150 * int64_t{s.TravelFatigue}, 3);
    timesAYear(s.Feasts, 30000, mood + 90 * int64_t{s.FeastFatigue}, 5);
    timesAYear(s.Alms, 45000, s.NationProsperity[nation] + mood + 90 * int64_t{s.AlmsFatigue}, 5);
    timesAYear(s.Tournaments, 40000, mood + 400 * int64_t{s.TournamentFatigue}, 5);
    s.SlaveTradeBan = (m + p) * 101 / 100 < c ? 1 : 0;
    s.PagansSuppressed = c + m > 9 * p ? 1 : 0;
    s.MoslemsSuppressed = c + p > 9 * m ? 1 : 0;
    s.ChristiansSuppressed = p + m > 9 * c ? 1 : 0;
    s.LibertyOfOpinion = mood > 7000 ? 1 : 0;
    s.DonationMoslems = static_cast<uint8_t>(std::min<int64_t>(m / (c + p + 10000), 3));
    s.DonationChristians = static_cast<uint8_t>(std::min<int64_t>(c / (m + p + 10000), 3));
    s.DonationPagans = static_cast<uint8_t>(std::min<int64_t>(p / (c + m + 100000), 3));
}

void administration(GameState& s, int nation) {
    const int64_t subjects = s.NationSubjects[nation];
    int64_t x = subjects / 25000 + s.NationGold[nation] / 1000;
    if (x < 0) x = 1;
    if (x >= 10 && x <= 30)
        employ(s.Informants, 80 * x);
    else if (x >= 31 && x <= 100)
        employ(s.Informants, 30 * x);
    else if (x >= 101 && x <= 1000)
        employ(s.Informants, 10 * x);
    else if (x >= 1001 && x <= 5000)
        employ(s.Informants, 5 * x);
    employ(s.Teachers, subjects / 2500 + 3 * int64_t{s.TeacherLoad} + 10 * x);
    employ(s.Physicians, subjects / 2500 + 4 * int64_t{s.PhysicianLoad} + 10 * x);
    employ(s.Masons, 100 * (s.MapJobCount + s.CityJobCount) + 10 * x);
    s.LeadingClerks = static_cast<uint16_t>(s.ClerkGuidance / 100 + x);
    if (s.ClerkMotivation > 0) s.ClerkPayRate = static_cast<uint8_t>(Clamp(50000 / s.ClerkMotivation, 0, 15));
    s.SoldierPayRate = static_cast<uint8_t>(Clamp(s.Creditworthiness[s.LocalPlayer] / 1000, 3, 15));
}
}  // namespace

void AutomaticManagement(Sim& sim) {
    GameState& s = sim.st();
    const int nation = LocalNation(s);
    if (nation == 0) return;
    for (const ManagerRow& m : kManagers) {
        if (s.PersonEmployed[m.person] != 1) continue;
        if (m.staffing) s.AutoClerkStaffing = 1;
        if (m.internalAffairs) s.AutoInternalAffairs = 1;
        if (m.administration) s.AutoAdministration = 1;
    }
    if (s.AutoClerkStaffing) clerkStaffing(s, nation);
    if (s.AutoInternalAffairs) internalAffairs(s, nation);
    if (s.AutoAdministration) administration(s, nation);
}

}  // namespace kalvor
