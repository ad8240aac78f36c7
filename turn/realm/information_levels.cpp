#include "turn/realm/information_levels.h"

#include <algorithm>

#include "core/sim.h"
#include "turn/realm/goods.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
// The informants of the persons table and where they help.
constexpr int kPatrizia = 23;  // the own realm and every spied nation
constexpr int kEilif = 88;     // every spied nation
constexpr int kRodrigo = 16;   // the Arabian Caliphate (1)
constexpr int kAbbas = 17;     // nations 1..6, 10, 45 and 46
constexpr int kHussein = 90;   // the Byzantine Empire (2)

bool abbasReaches(int nation) {
    switch (nation) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 10: case 45: case 46: return true;
        default: return false;
    }
}

bool hasForces(const GameState& s, int n) {
    return int64_t{s.NationFieldPower[n]} + s.NationSiegePower[n] + s.NationNavalPower[n] > 0;
}
}  // namespace

int InformationLevelFor(int64_t value) {
    if (value > 150) return 3;
    if (value > 100) return 2;
    if (value > 50) return 1;
    return 0;
}

uint16_t ClerkInformationValue(int64_t V, int64_t staff, int64_t subjects, int64_t corruption, int64_t divisor) {
    const int64_t worth = V * staff;
    if (worth <= 0) return 0;
    const int64_t against = subjects * std::max<int64_t>(corruption, 1) / divisor;
    if (against <= 0) return UINT16_MAX;
    return Saturate<uint16_t>(worth / against);
}

int EspionageLevelOf(const GameState& s, int n) {
    if (n < 1 || n > kNationCount || s.AgentEspionage[n] == 0) return 0;
    // The weight of orders is taken as an unsigned word: one lightened below
    // nothing (diplomats in service do that in ordinary years, until the
    // world turn clears it) divides the diplomats' term down to nothing.
    const int64_t orders = static_cast<uint16_t>(s.DiplomatOrderCount);
    const int64_t corruption = std::max<int64_t>(s.Corruption, 1);
    // Agents spread over their missions; a spied nation is one at least.
    const int64_t missions = std::max<int64_t>(s.AgentMissionCount, 1);
    int64_t e = (int64_t{s.ClerkMotivation} + s.ClerkGuidance) / 1000 * s.Diplomats / ((orders + 1) * corruption) +
                s.Agents / (missions * 10);
    if (employed(s, kPatrizia)) ++e;
    if (employed(s, kEilif)) ++e;
    if (n == 1 && employed(s, kRodrigo)) ++e;
    if (abbasReaches(n) && employed(s, kAbbas)) ++e;
    if (n == 2 && employed(s, kHussein)) ++e;
    return static_cast<int>(Clamp(e, 0, 3));
}

void YearlyInformationLevels(Sim& sim, int N) {
    if (N <= kComputerNationCount || N > kNationCount) return;
    GameState& s = sim.st();
    const int64_t V = (int64_t{s.ClerkMotivation} + s.ClerkGuidance) / 10;
    const int64_t S = s.NationSubjects[N];
    const int64_t C = s.Corruption;

    struct ClerkLevel {
        uint8_t& level;
        int64_t staff;
        int64_t divisor;
    };
    const ClerkLevel clerkLevels[] = {
        {s.TaxInformationLevel, int64_t{s.TaxCollectors} + s.Informants, 60000},
        {s.SecurityInformationLevel, int64_t{s.SecurityClerks} + s.Informants, 80000},
        {s.ReligionInformationLevel, int64_t{s.Clergymen} + s.Informants, 120000},
    };
    for (const ClerkLevel& c : clerkLevels)
        c.level = static_cast<uint8_t>(InformationLevelFor(ClerkInformationValue(V, c.staff, S, C, c.divisor)));

    int64_t informers = ClerkInformationValue(V, s.Informants, S, C + 1, 240000);
    if (employed(s, kPatrizia)) ++informers;
    s.InformerLevel = static_cast<uint8_t>(InformationLevelFor(Saturate<uint16_t>(informers)));

    // The average: every other nation's level is summed, and the nations
    // that field forces are counted. The sum of the ones without forces
    // can lift the quotient above the highest level, where it is held.
    int64_t sum = 0, counted = 0;
    for (int i = 1; i <= kNationCount; ++i) {
        s.EspionageLevel[i] = static_cast<uint8_t>(EspionageLevelOf(s, i));
        if (i == N) continue;
        sum += s.EspionageLevel[i];
        if (hasForces(s, i)) ++counted;
    }
    s.AverageEspionageLevel = static_cast<uint8_t>(counted == 0 ? 3 : std::min<int64_t>(sum / counted, 3));
}

}  // namespace kalvor
