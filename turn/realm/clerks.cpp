// The administration's year: what the clerks cost and achieve, the tax
// ceiling they allow, the physicians' load, and the realm's crime.
#include <algorithm>
#include <array>

#include "core/sim.h"
#include "turn/realm/economy.h"
#include "turn/realm/goods.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
constexpr std::array<int, kMaxClerkPayRate + 1> kPayFactors{0,   100, 132, 155, 174, 190, 205, 218,
                                                            230, 241, 251, 261, 270, 279, 287, 295};
constexpr int kMaxTaxRateCeiling = 90;
constexpr int kMaxPhysicianLoad = 2000;
}  // namespace

int PayFactorFor(int payRate) { return kPayFactors[static_cast<std::size_t>(Clamp(payRate, 0, kMaxClerkPayRate))]; }

int32_t LeadingClerksCount(const GameState& s) { return Saturate<uint16_t>(s.LeadingClerks); }

int64_t ClerkHeadCount(const GameState& s) {
    return int64_t{s.TaxCollectors} + s.SecurityClerks + LeadingClerksCount(s) + s.Teachers + s.Clergymen +
           s.Diplomats + s.Agents + s.Informants + s.Physicians + s.Masons;
}

int64_t ClerkWageBill(int64_t total, int64_t leading, int payRate) { return (total + 9 * leading) * payRate / 75; }

void YearlyClerksAndCosts(Sim& sim, int N) {
    GameState& s = sim.st();
    // A wage step from outside the window's range is held at its ends.
    StoreSat(s.ClerkPayRate, Clamp(s.ClerkPayRate, 0, kMaxClerkPayRate));
    s.PayFactor = static_cast<uint16_t>(PayFactorFor(s.ClerkPayRate));
    const int64_t pay = s.PayFactor;
    const int64_t roman = s.RomanBonus;
    const int64_t subjects = s.NationSubjects[N];

    AddSat(s.NationGold[N], -(50 * int64_t{s.PalaceCount} + 100 * int64_t{s.AdminCentreCount}));

    // Leading clerks count per subject: guidance falls as the realm grows.
    int64_t guidance = DivOr(int64_t{LeadingClerksCount(s)} * 40000, subjects) * (pay / 20) *
                           (s.AdminCentreCount + 1) * (s.BuildingProgress[4] + 10) +
                       7000 + 5000 * roman + s.ClerkGuidanceBonus;
    if (employed(s, 1)) guidance += 80;
    if (employed(s, 91)) guidance += 20;
    StoreSat(s.ClerkGuidance, guidance);

    // Last year's mood: the region pass rebuilds it later in this step.
    StoreSat(s.ClerkMotivation, DivOr((int64_t{s.RealmMood} + 2000) * pay, int64_t{s.NationProsperity[N]} + 2000) * 53);

    StoreSat(s.ClerkTotal, ClerkHeadCount(s));
    // The realm pays the whole bill, however large the field that shows it.
    const int64_t bill = std::max<int64_t>(0, ClerkWageBill(s.ClerkTotal, LeadingClerksCount(s), s.ClerkPayRate));
    StoreSat(s.ClerkCost, bill);
    AddSat(s.NationGold[N], -bill);

    const int64_t G = int64_t{s.ClerkMotivation} + s.ClerkGuidance;
    int64_t ceiling = DivOr(((s.TaxCollectors / 500 + s.SecurityClerks / 4000) * G / 20000 +
                             s.NationStrength[N] / 5000) * int64_t{2500000},
                            subjects);
    ceiling = Saturate<uint16_t>(ceiling);
    if (employed(s, 65)) ceiling += 10;
    if (employed(s, 66)) ceiling += 10;
    StoreSat(s.MaxTaxRate, std::min<int64_t>(ceiling, kMaxTaxRateCeiling));

    if (s.Physicians < 1)
        s.PhysicianLoad = 0;
    else
        s.PhysicianLoad = static_cast<int32_t>(
            Clamp(DivOr(subjects * 20, G * s.Physicians / 4000), 0, kMaxPhysicianLoad));

    // Criminality: a formula below 0 gives a fresh small figure.
    const int64_t crime = sim.Random(2001) + s.Criminality / 2 - (int64_t{s.NationProsperity[N]} + s.RealmMood) / 5 +
                          10000 - DivOr(G * s.SecurityClerks, subjects / 25) + 2000 * int64_t{s.OrganisedCrimeLatch};
    if (crime < 0)
        s.Criminality = static_cast<uint16_t>(sim.Random(1001));
    else
        StoreSat(s.Criminality, crime);

    // Corruption: a good administration may push it below 0; it stops at 0
    // rather than turning into the worst corruption there is.
    const int64_t corruption = sim.Random(2001) + s.Corruption / 2 -
                               (int64_t{s.RealmMood} + s.ClerkGuidance) / (5 - 2 * roman) -
                               int64_t{s.ClerkPayRate} * (400 + 100 * roman) + 10000 +
                               1000 * int64_t{s.OrganisedCrimeLatch} + 3500 * roman;
    StoreSat(s.Corruption, corruption);

    // The region pass rebuilds these.
    s.NationSubjects[N] = 0;
    s.RealmMood = 0;
    s.NationProsperity[N] = 0;
    s.RealmChristians = s.RealmMoslems = s.RealmPagans = 0;
    ResetTaxTotals(sim);
}

void YearlyTaxConcessionAndTreaty(Sim& sim, int N) {
    GameState& s = sim.st();
    if (s.Year == s.TaxConcessionYear + 10) {
        s.TaxExemption = 0;
        s.TaxDivisor = 0;
    }
    // A limited treaty ends before its eleventh exchange.
    if (s.Year == s.TreatyStartYear + 10 && s.TreatyKind == 1) s.TreatyKind = 0;
    if (s.TreatyKind == 0) return;
    auto account = [&](int good, int64_t amount) {
        if (good == 0)
            AddSat(s.NationGold[N], amount);
        else if (isGood(good))
            AddSat(StockOf(s, good), amount);
    };
    // Nothing checks the stock: handing over more than there is leaves a debt.
    account(s.TreatyGiveGood, -int64_t{s.TreatyGiveAmount});
    account(s.TreatyReceiveGood, s.TreatyReceiveAmount);
}

}  // namespace kalvor
