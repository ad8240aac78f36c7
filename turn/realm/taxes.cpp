// Taxes of the local realm, region by region, in gold and in goods.
#include "core/sim.h"
#include "turn/realm/economy.h"
#include "turn/realm/goods.h"
#include "turn/realm/research.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
constexpr int kOil = 4;
constexpr int32_t kTaxFreeInhabitants = 30000;
}  // namespace

void ResetTaxTotals(Sim& sim) {
    GameState& s = sim.st();
    s.TaxEarningsGold = s.ColonyTaxTotal;
    for (int g = 1; g <= kGoodCount; ++g) TaxEarningsOf(s, g) = 0;
}

void AddRegionTaxes(Sim& sim, int r, int rate, int goodsShare) {
    GameState& s = sim.st();
    const int64_t I = s.RegionInhabitants[r];
    if (I <= kTaxFreeInhabitants) return;
    const int64_t P = s.RegionProsperity[r];
    const int64_t T = rate, S = goodsShare;
    const int64_t D = I / 39;
    // Crime can wipe out a region's yield or make it negative.
    const int64_t C = I / 12600 - s.Criminality / 3000 - s.Corruption / 3000;
    const int64_t B = int64_t{s.RegionHillBonus[r]} + s.RegionDesertBonus[r] + s.UgrianRegionBonus[r] +
                      s.ParthianRegionBonus[r];

    // The money part, then gold as a good; the floor comes after both.
    const int64_t X = (I / 20000) * (P / 1000) * T * (100 - S);
    int64_t gold = int64_t{s.TaxEarningsGold} + DivOr(X, D) * C * B / 100;
    for (int g = 0; g <= kGoodCount; ++g) {
        const int64_t F = s.RegionGood(g)[r];
        if (F == 0) continue;
        const int64_t Y = (I / 40000) * F * (P / 1000) * T * S;
        // Oil takes the crime before the division, which truncates otherwise.
        const int64_t E = g == kOil ? DivOr(Y * C, D) * B / 100 : DivOr(Y, D) * C * B / 100;
        if (g == 0)
            gold += E;
        else
            AddSat(TaxEarningsOf(s, g), E);  // never below 0, never past the field
    }
    s.TaxEarningsGold = Saturate<int32_t>(gold < 0 ? 0 : gold);
}

void AddNationalTaxes(Sim& sim, int r) {
    const GameState& s = sim.st();
    AddRegionTaxes(sim, r, s.TaxRate, s.GoodsShare);
}

void AddRegionalTaxes(Sim& sim, int r) {
    const GameState& s = sim.st();
    AddRegionTaxes(sim, r, s.RegionTaxRate[r], s.RegionGoodsShare[r]);
}

void SumNationalTaxes(Sim& sim, int nation) {
    ResetTaxTotals(sim);
    for (int r = 1; r <= kRegionCount; ++r)
        if (sim.st().RegionOwner[r] == nation) AddNationalTaxes(sim, r);
}

void SumRegionalTaxes(Sim& sim, int nation) {
    ResetTaxTotals(sim);
    for (int r = 1; r <= kRegionCount; ++r)
        if (sim.st().RegionOwner[r] == nation) AddRegionalTaxes(sim, r);
}

void SumTaxes(Sim& sim, int nation) {
    if (sim.st().RegionalRates == 1)
        SumRegionalTaxes(sim, nation);
    else
        SumNationalTaxes(sim, nation);
}

void SetEconomyStartDefaults(GameState& s) {
    s.TaxRate = kStartTaxRate;
    s.ClerkPayRate = kStartClerkPayRate;
    // The subjects may speak their minds from the start (the basic-rights
    // window shows the liberty granted).
    s.LibertyOfOpinion = 1;
    // The research window's bars stand at their first positions.
    SetResearchStartBudgets(s);
}

}  // namespace kalvor
