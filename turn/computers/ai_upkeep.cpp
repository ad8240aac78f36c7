#include "turn/computers/ai_upkeep.h"

#include <array>

#include "core/sim.h"
#include "turn/computers/ai_common.h"
#include "state/guarded.h"
#include "world/map_scan.h"

namespace kalvor {

using ai::Add32;
using ai::Mul32;

namespace {

// The tallies in the order of the weight tables.
enum Tally { LI, HI, EI, LC, HC, MA, A, EA, CA, ST, RD, ML, GA, SS, CW, MW, kTallies };
constexpr std::array<int, kTallies> kKindOf = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

using Weights = std::array<int32_t, kTallies>;
//                                LI HI EI LC HC MA A  EA CA    ST    RD    ML    GA    SS    CW MW
constexpr Weights kField        = {4, 6, 8, 6, 8, 6, 2, 4, 300,  300,  300,  300,  300,  300,  6, 4};
constexpr Weights kFieldNation1 = {4, 6, 8, 6, 8, 6, 2, 4, 300,  300,  300,  300,  300,  300,  7, 4};
constexpr Weights kField14and15 = {5, 6, 8, 6, 8, 6, 2, 4, 300,  300,  300,  300,  300,  300,  6, 4};
constexpr Weights kSiege        = {2, 2, 4, 2, 2, 4, 4, 8, 3000, 2500, 2500, 2500, 2000, 4000, 2, 2};
constexpr Weights kSiegeNation2 = {2, 2, 4, 2, 2, 4, 4, 8, 6000, 2500, 2500, 5000, 3500, 7000, 2, 2};
constexpr Weights kSiege14and15 = {1, 2, 4, 2, 2, 4, 4, 8, 3000, 2500, 2500, 2500, 2000, 4000, 2, 2};
// What one man or piece adds to the strength.
constexpr Weights kStrength = {1, 1, 1, 1, 1, 1, 1, 1, 100, 100, 20, 20, 100, 200, 1, 1};
// Gold per ten men a year, by kind of men; devices cost 100 and sailing
// ships 200 a piece.
constexpr Weights kUpkeepPerTen = {2, 4, 10, 10, 12, 10, 2, 10, 0, 0, 0, 0, 0, 0, 10, 2};

const Weights& fieldWeights(int n) { return n == 1 ? kFieldNation1 : n == 14 || n == 15 ? kField14and15 : kField; }
const Weights& siegeWeights(int n) { return n == 2 ? kSiegeNation2 : n == 14 || n == 15 ? kSiege14and15 : kSiege; }

int32_t weighted(const std::array<int32_t, kTallies>& t, const Weights& w) {
    int32_t sum = 0;
    for (int i = 0; i < kTallies; ++i) sum = Add32(sum, Mul32(w[i], t[i]));
    return sum;
}

// M x sum x X x G div 1000, multiplied left to right.
int32_t power(int32_t m, int32_t sum, int32_t x, int32_t g) { return Mul32(Mul32(Mul32(m, sum), x), g) / 1000; }

}  // namespace

void ComputerUpkeepAndPower(Sim& sim, int n) {
    GameState& s = sim.st();
    if (!isComputerNation(n)) return;
    std::array<int32_t, kTallies> t{};
    for (int i = 0; i < kTallies; ++i) t[i] = ai::TroopTally(s, n, kKindOf[i]);

    s.NationGold[n] = Add32(s.NationGold[n], -static_cast<int64_t>(weighted(t, kUpkeepPerTen) / 10));
    s.NationGold[n] = Add32(s.NationGold[n], -static_cast<int64_t>(Mul32(100, t[CA] + t[ST] + t[RD] + t[ML] + t[GA])));
    s.NationGold[n] = Add32(s.NationGold[n], -static_cast<int64_t>(Mul32(200, t[SS])));

    s.NationStrength[n] = weighted(t, kStrength);
    StoreSat(s.NationShips[n], static_cast<int64_t>(t[GA]) + t[SS]);
    StoreSat(s.NationDevices[n], static_cast<int64_t>(t[CA]) + t[ST] + t[RD] + t[ML]);

    const int32_t m = s.NationArmyMotivation[n] / 1000;
    const int32_t x = s.NationArmyExperience[n] / 1000;
    const int32_t g = s.NationArmyGuidance[n] / 1000;
    s.NationFieldPower[n] = power(m, weighted(t, fieldWeights(n)), x, g);
    s.NationSiegePower[n] = power(m, weighted(t, siegeWeights(n)), x, g);
    const int32_t galley = n == 2 ? 3500 : 2000, ship = n == 2 ? 7000 : 4000;
    const int32_t fleet = Add32(Mul32(galley, t[GA]), Mul32(ship, t[SS]));
    s.NationNavalPower[n] = Mul32(Mul32(x, Mul32(m, fleet)), g) / 1000;
}

void FortressZoneIncome(Sim& sim, int n) {
    GameState& s = sim.st();
    if (!isComputerNation(n)) return;
    const int local = ai::LocalNationOf(s.LocalPlayer);
    // Every tile is looked at once; the order does not change the sums, so
    // the walk follows the storage, past the many tiles that lie in no
    // fortification's zone or that the nation does not hold.
    const uint8_t* zone = s.FortZoneLayer.data();
    const uint8_t* owner = s.OwnerLayer.data();
    const auto nation = static_cast<uint8_t>(n);
    auto mark = [&](std::size_t first, std::size_t count, uint8_t* held) {
        for (std::size_t i = 0; i < count; ++i)
            held[i] = static_cast<uint8_t>((zone[first + i] != 0) & (owner[first + i] == nation));
    };
    mapscan::ScanCells(mark, [&](std::size_t c) {
        const int x = mapscan::cellX(c), y = mapscan::cellY(c);
        const int region = s.RegionLayer(x, y);
        if (!isRegion(region)) return;
        const int o = s.RegionOwner[region];
        if (o == n) return;
        const int32_t v = s.ProductionLayer(x, y) & 0xFF;
        if (o >= 1 && o < local) {
            s.NationGold[o] = Add32(s.NationGold[o], -static_cast<int64_t>(v * s.NationTaxRate[o] / 115));
            if (isComputerNation(o))
                s.NationInfraBudget[o] =
                    Add32(s.NationInfraBudget[o], -static_cast<int64_t>(v * s.NationInfraFactor[n] / 50));
        }
        if (local != 0 && o == local) AddSat(s.BorderFortressLosses, s.TaxRate * v / 100);
        s.NationGold[n] = Add32(s.NationGold[n], v * s.NationTaxRate[n] / 115);
        s.NationInfraBudget[n] = Add32(s.NationInfraBudget[n], v * s.NationInfraFactor[n] / 50);
    });
}

void ApplyDebtFloor(Sim& sim, int n) {
    GameState& s = sim.st();
    if (!isComputerNation(n)) return;
    if (s.NationGold[n] < kDebtFloor) s.NationGold[n] = 0;
}

}  // namespace kalvor
