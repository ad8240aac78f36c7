// The local realm's economic year: clerks and crime, the trade treaty,
// the people bonuses, the pass over the own regions (taxes, buildings,
// growth, confessions), the tax burden and the goods stocks, and the
// national changes spread back to the regions. Every phase works on the
// local player's nation, which the caller passes in.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

// ---- Taxes ------------------------------------------------------------------
// The rate the money window starts with.
inline constexpr uint8_t kStartTaxRate = 20;

// The year's totals start afresh from the colonies' tax.
void ResetTaxTotals(Sim& sim);
// Adds the taxes of region r at rate T and goods share S.
void AddRegionTaxes(Sim& sim, int r, int rate, int goodsShare);
// ... at the national rates, or at the region's own rates.
void AddNationalTaxes(Sim& sim, int r);
void AddRegionalTaxes(Sim& sim, int r);
// Fresh totals over every region of `nation`, at the national or the
// regional rates (the money window's expected earnings).
void SumNationalTaxes(Sim& sim, int nation);
void SumRegionalTaxes(Sim& sim, int nation);
// Whichever of the two sums the realm's RegionalRates flag asks for.
void SumTaxes(Sim& sim, int nation);

// ---- Clerks -----------------------------------------------------------------
// The wage step the administration window starts with.
inline constexpr uint8_t kStartClerkPayRate = 5;
inline constexpr int kMaxClerkPayRate = 15;

int PayFactorFor(int payRate);
// Leading clerks as the administration counts them (16 bits).
int32_t LeadingClerksCount(const GameState& s);
// All ten kinds of clerks, leading clerks once.
int64_t ClerkHeadCount(const GameState& s);
// The yearly wage bill: a leading clerk costs ten times an ordinary one.
int64_t ClerkWageBill(int64_t total, int64_t leading, int payRate);

// Pay factor, palaces and administration, guidance, motivation, wages, tax
// ceiling, physicians, criminality and corruption; clears the realm sums and
// the tax totals.
void YearlyClerksAndCosts(Sim& sim, int nation);
// A tax concession ends after ten years; the trade treaty's yearly exchange.
void YearlyTaxConcessionAndTreaty(Sim& sim, int nation);
void YearlyPeopleBonuses(Sim& sim, int nation);

// ---- The pass over the own regions -----------------------------------------
// Clears the teachers' and clergy's loads before the pass.
void StartRegionPass(Sim& sim);
// Taxes, loads, the capital's buildings and their upkeep.
void RegionTaxesAndBuildings(Sim& sim, int nation, int r);
// Prosperity, palaces, population, mood drift, realm sums, confessions.
void RegionGrowth(Sim& sim, int nation, int r);

// ---- Confessions ------------------------------------------------------------
void FitNationConfessions(Sim& sim, int nation);
// As FitNationConfessions, without bounding the totals afterwards (each
// stays where the scale puts it).
void RefitNationConfessions(Sim& sim, int nation);
void FitRegionConfessions(Sim& sim, int nation, int r);

// ---- After the pass ---------------------------------------------------------
// Tax burden, subject growth, earnings booked, stock total, silos.
void YearlyTaxBurdenAndStocks(Sim& sim, int nation);
// The realm's totals spread evenly over its regions; geology bonuses.
void SpreadNationalChangesToRegions(Sim& sim, int nation);
// A joined machine marks its regions and nation record for the host.
void UploadRegionsToHost(Sim& sim, int nation);

// The values the money, administration and basic-rights windows set when
// they are made, for a game that runs without them.
void SetEconomyStartDefaults(GameState& s);

}  // namespace kalvor
