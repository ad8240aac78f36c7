// The balance of the coming year, line by line.
#include <gtest/gtest.h>

#include <memory>

#include "state/game_state.h"
#include "turn/realm/balance.h"

namespace balance_test {
using namespace kalvor;

// The nation whose sheet is computed; the region owner and map owner layers in the cases below are
// matched against it.
constexpr int N = 47;

TEST(Balance, EarningsAndTheirTotal) {
    auto st = std::make_unique<GameState>();
    GameState& s = *st;
    s.TaxEarningsGold = 3000;
    s.ColonyTaxTotal = 200;
    s.BorderFortressEarnings = 40;
    s.Criminality = 10000;
    BalanceSheet b = ComputeBalance(s, N);
    // At criminality 10,000 the fines come to 50, and they double to 100 under repressive justice.
    EXPECT_EQ(b.Fines, 50);
    // Income adds taxes, colony tax, border fortress earnings and fines: 3,000 + 200 + 40 + 50 =
    // 3,290.
    EXPECT_EQ(b.Income, 3290);
    s.RepressiveJustice = 1;
    b = ComputeBalance(s, N);
    EXPECT_EQ(b.Fines, 100);
    EXPECT_EQ(b.Income, 3340);
}

TEST(Balance, CostLines) {
    struct Case {
        const char* what;
        void (*set)(GameState&);
        // Each case names the one sheet line it checks through this pointer to member.
        int64_t BalanceSheet::*line;
        int64_t value;
    } cases[] = {
        {"ten smithies, all three parts",
         [](GameState& s) {
             s.SmithyCount = 10;
             // Per smithy, iron costs 2, wood 3 and bronze 1, so 10 smithies making all three cost
             // 10 x 6 = 60.
             s.IronPartsProduction = s.WoodPartsProduction = s.BronzePartsProduction = 1;
         },
         &BalanceSheet::Smithies, 60},
        {"255 smithies do not wrap",
         [](GameState& s) {
             // At 255 smithies, 255 x 6 = 1,530 must not wrap.
             s.SmithyCount = 255;
             s.IronPartsProduction = s.WoodPartsProduction = s.BronzePartsProduction = 1;
         },
         &BalanceSheet::Smithies, 1530},
        {"wood only",
         [](GameState& s) {
             s.SmithyCount = 4;
             s.WoodPartsProduction = 1;
         },
         &BalanceSheet::Smithies, 12},
        {"three manoeuvres", [](GameState& s) { s.Manoeuvres = 3; }, &BalanceSheet::Manoeuvres, 300},
        // (10,000 / 200 + 50) + 2 x 250 + 3 x 100.
        {"justice, travels, feasts",
         [](GameState& s) {
             s.Criminality = 10000;
             s.RepressiveJustice = 1;
             s.Travels = 2;
             s.Feasts = 3;
         },
         &BalanceSheet::Court, 900},
        {"alms without the cereals",
         [](GameState& s) {
             // Two alms cost 200 gold while the cereal stock is 199, one short of the 200 that
             // pays them in kind.
             s.Alms = 2;
             s.StockCereals = 199;
         },
         &BalanceSheet::Court, 200},
        {"alms paid in cereals",
         [](GameState& s) {
             s.Alms = 2;
             s.StockCereals = 200;
         },
         &BalanceSheet::Court, 0},
        {"research",
         [](GameState& s) {
             s.ResearchBudgetWarfare = 3000;
             s.ResearchBudgetMedicine = 10;
         },
         &BalanceSheet::Research, 3010},
        {"one building of each kind, a palace and an administration centre",
         [](GameState& s) {
             // The twelve buildings in region 7, which N owns, come to 240. The palace adds 50 and
             // the administration centre 100. Region 8 has another owner and adds nothing.
             s.RegionOwner[7] = N;
             s.RegionStadiums[7] = s.RegionTheatres[7] = s.RegionBaths[7] = s.RegionMarketplaces[7] = 1;
             s.RegionAqueducts[7] = s.RegionLibraries[7] = s.RegionMosques[7] = s.RegionChurches[7] = 1;
             s.RegionSchools[7] = s.RegionDungeons[7] = s.RegionCityPorts[7] = s.RegionSilos[7] = 1;
             s.RegionStadiums[8] = 9;  // not his
             s.PalaceCount = 1;
             s.AdminCentreCount = 1;
         },
         &BalanceSheet::Urban, 240 + 50 + 100},
        // The forecast charges what the yearly upkeep charges.
        {"castle, city and road",
         [](GameState& s) {
             // Only a tile whose owner layer holds N is charged. Here one tile with a castle, a
             // city and a road costs 48.
             s.OwnerLayer(3, 4) = N;
             s.FortificationLayer(3, 4) = 1;
             s.SettlementLayer(3, 4) = 3;
             s.RoadLayer(3, 4) = 1;
         },
         &BalanceSheet::Countryside, 48},
        {"a lighthouse and a reconnaissance centre",
         [](GameState& s) {
             // Observation post kinds 1 and 3 on two owned tiles come to 450 together.
             s.OwnerLayer(3, 4) = s.OwnerLayer(330, 230) = N;
             s.ObservationPostLayer(3, 4) = 1;
             s.ObservationPostLayer(330, 230) = 3;
         },
         &BalanceSheet::Countryside, 450},
        {"a foreign tower", [](GameState& s) { s.ObservationPostLayer(3, 4) = 3; }, &BalanceSheet::Countryside, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh state so that no setting carries over to the next case.
        auto st = std::make_unique<GameState>();
        c.set(*st);
        EXPECT_EQ(ComputeBalance(*st, N).*c.line, c.value) << c.what;
    }
}

TEST(Balance, TotalCostsLeaveTheStorageLossOut) {
    auto st = std::make_unique<GameState>();
    GameState& s = *st;
    s.ClerkCost = 1000;
    s.ArmySalary = 2000;
    s.Manoeuvres = 1;
    s.SmithyCount = 1;
    s.IronPartsProduction = 1;
    s.BorderFortressLosses = 30;
    s.PersonFeeTotal = 400;
    s.Travels = 1;
    s.ResearchBudgetTrade = 500;
    s.PalaceCount = 1;
    s.SpoilageLoss = 777;
    const BalanceSheet b = ComputeBalance(s, N);
    // The spoilage loss appears as its own Storage line.
    EXPECT_EQ(b.Storage, 777);
    // The spoilage loss stays out of the total, which sums the other lines: clerks, army pay, one
    // manoeuvre (100), one iron smithy (2), border losses, person fees, one travel (250), research
    // and one palace (50).
    EXPECT_EQ(b.Expenses, 1000 + 2000 + 100 + 2 + 30 + 400 + 250 + 500 + 50);
}

}  // namespace balance_test
