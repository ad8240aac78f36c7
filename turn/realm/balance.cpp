/*
 * Fills a BalanceSheet for one realm by reading the state only. Urban upkeep is summed over the
 * regions the realm owns, plus its palaces and administration centres. Earnings come from the
 * year's tax and toll figures, costs from the player's current choices and yearly totals, and the
 * countryside is priced tile by tile. Income and Expenses are then summed from the lines, leaving
 * storage outside the total.
 */
#include "turn/realm/balance.h"

#include "state/game_state.h"
#include "turn/realm/map_tolls.h"

namespace kalvor {

BalanceSheet ComputeBalance(const GameState& s, int n) {
    BalanceSheet b;
    // A nation number outside 1..kNationCount gets the all-zero sheet.
    if (n < 1 || n > kNationCount) return b;

    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != n) continue;
        b.Urban += 25 * s.RegionStadiums[r] + 2 * s.RegionTheatres[r] + 3 * s.RegionBaths[r] +
                   50 * s.RegionMarketplaces[r] + 50 * s.RegionAqueducts[r] + 3 * s.RegionLibraries[r] +
                   25 * s.RegionMosques[r] + 25 * s.RegionChurches[r] + 5 * s.RegionSchools[r] +
                   25 * s.RegionDungeons[r] + 25 * s.RegionCityPorts[r] + 2 * s.RegionSilos[r];
    }
    b.Urban += 50 * s.PalaceCount + 100 * s.AdminCentreCount;

    b.Taxes = s.TaxEarningsGold;
    b.ColonyTaxes = s.ColonyTaxTotal;
    b.CastleEnclaves = s.BorderFortressEarnings;
    // The division comes first: Criminality 399 with repressive justice gives 399 / 200 * 1 + 50 =
    // 51, and without it just 50.
    b.Fines = s.Criminality / 200 * s.RepressiveJustice + 50;
    b.Income = b.Taxes + b.ColonyTaxes + b.CastleEnclaves + b.Fines;

    b.ClerkWages = s.ClerkCost;
    b.ArmyPay = s.ArmySalary;
    b.Manoeuvres = 100 * s.Manoeuvres;
    // With SmithyCount 2, IronPartsProduction 1 and WoodPartsProduction 1, the line is 2 * (2 + 3)
    // = 10.
    b.Smithies = int64_t{s.SmithyCount} *
                 (2 * s.IronPartsProduction + 3 * s.WoodPartsProduction + s.BronzePartsProduction);
    b.ForeignCastles = s.BorderFortressLosses;
    b.AdvisorFees = s.PersonFeeTotal;
    b.Court = (s.Criminality / 200 + 50) * s.RepressiveJustice + 250 * s.Travels + 100 * s.Feasts;
    // With Alms 2 and 150 cereals in stock, 150 < 200, so 200 gold joins the court.
    if (s.Alms > 0 && s.StockCereals < 100 * s.Alms) b.Court += 100 * s.Alms;  // the alms then cost gold
    b.Research = int64_t{s.ResearchBudgetWarfare} + s.ResearchBudgetTrade + s.ResearchBudgetAgriculture +
                 s.ResearchBudgetMining + s.ResearchBudgetConstruction + s.ResearchBudgetAdministration +
                 s.ResearchBudgetMedicine;
    // The same prices the yearly upkeep charges.
    for (int x = 1; x <= kMapColumns; ++x)
        for (int y = 1; y <= kMapRows; ++y)
            if (s.OwnerLayer(x, y) == n) b.Countryside += TileUpkeep(s, x, y);
    b.Storage = s.SpoilageLoss;

    b.Expenses = b.ClerkWages + b.ArmyPay + b.Manoeuvres + b.Smithies + b.ForeignCastles + b.AdvisorFees + b.Court +
                 b.Research + b.Countryside + b.Urban;
    return b;
}

}  // namespace kalvor
