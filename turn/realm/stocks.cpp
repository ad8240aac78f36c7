// After the region pass: the taxes weigh on prosperity and mood, the
// subjects grow, and the year's earnings go into the treasury and the
// stores, whose silos may overflow.
#include <algorithm>

#include "core/sim.h"
#include "turn/realm/economy.h"
#include "turn/realm/goods.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
constexpr int kNoBurdenAbove = 90;

struct Burden {
    int64_t mood;     // lowers the realm's mood
    int64_t divisor;  // divides its prosperity, over 10,000
};

// The weight of a rate T with goods share S: goods weigh two thirds as
// much as money, and the weight grows faster than the rate.
Burden TaxBurden(int T, int S) {
    const int64_t K = Saturate<uint8_t>(int64_t{T} * (100 - S) / 100 + int64_t{S} * T / 150);
    struct Row {
        int upTo;
        int64_t num, den;   // m(T) as a fraction
        int64_t divNum, divDen;  // the prosperity divisor's weight
    };
    static constexpr Row kRows[] = {
        {1, 1, 1, 1, 1},   {4, 3, 2, 1, 1},   {7, 2, 1, 1, 1},   {10, 5, 2, 1, 1},  {15, 3, 1, 1, 1},
        {20, 4, 1, 1, 1},  {25, 5, 1, 3, 2},  {35, 6, 1, 3, 2},  {45, 7, 1, 3, 2},  {50, 8, 1, 3, 2},
        {55, 8, 1, 2, 1},  {70, 10, 1, 2, 1}, {90, 12, 1, 2, 1},
    };
    for (const Row& row : kRows)
        if (T <= row.upTo) return {K * row.num / row.den, K * row.divNum / row.divDen + 10000};
    return {0, 10000};
}

void applyBurden(GameState& s, int N, int T, int S, int relief) {
    if (T > kNoBurdenAbove) return;
    const Burden b = TaxBurden(T, S);
    StoreSat(s.NationProsperity[N], int64_t{s.NationProsperity[N]} * 10000 / b.divisor + 20);
    StoreSat(s.RealmMood, int64_t{s.RealmMood} - b.mood + relief);
}
}  // namespace

void YearlyTaxBurdenAndStocks(Sim& sim, int N) {
    GameState& s = sim.st();
    if (s.RegionalRates == 1) {
        for (int j = 1; j <= kRegionCount; ++j)
            if (s.RegionOwner[j] == N) applyBurden(s, N, s.RegionTaxRate[j], s.RegionGoodsShare[j], 100);
    } else {
        applyBurden(s, N, s.TaxRate, s.GoodsShare, 110);
    }

    // Only the realm's count grows here; the world turn recounts it from
    // the regions.
    const int64_t G = int64_t{s.ClerkMotivation} + s.ClerkGuidance;
    const int64_t U = s.NationSubjects[N];
    const int64_t h = (employed(s, 24) ? 1 : 0) + (employed(s, 68) ? 1 : 0);
    const int64_t B5 = s.BuildingProgress[5];
    const int64_t care = s.PhysicianLoad >= 2000 ? U / 1500 * G / 10000 : s.Physicians / 12 * G / 5000;
    StoreSat(s.NationSubjects[N], U + care + U / 500 * B5 + h * U / 300);

    AddSat(s.RealmMood, s.Physicians / 1000 * G / 20000 + 5 * B5 + (employed(s, 24) ? 10 : 0));
    AddSat(s.NationProsperity[N], 10 * int64_t{s.ProsperityProgress});

    // Enemies rally the people behind a ruler with the right adviser.
    if (employed(s, 55))
        for (int n = 1; n <= kNationCount; ++n) {
            const int relation = s.DiplomacyMatrix[n][N];
            if (relation >= 5 && relation <= 12) AddSat(s.RealmMood, 15);
        }

    AddSat(s.NationGold[N], s.TaxEarningsGold);
    int64_t total = 0;
    for (int g = 1; g <= kGoodCount; ++g) {
        AddSat(StockOf(s, g), TaxEarningsOf(s, g));
        total += StockOf(s, g);
    }
    StoreSat(s.StockTotal, total);

    int64_t silos = 0;
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == N) silos += s.RegionSilos[r];
    StoreSat(s.SiloCount, silos);

    // A silo holds 20,000 units; 200 units are one per cent of one silo.
    if (s.SiloCount > 0) s.SiloFill = static_cast<int32_t>(s.StockTotal / (int64_t{s.SiloCount} * 200));
    if (s.SiloFill > 100) {
        s.SiloFill = 100;
        s.SpoilageLoss = static_cast<int32_t>(std::max<int64_t>(0, (int64_t{s.StockTotal} - s.SiloCount * 20000) / 300));
    } else {
        s.SpoilageLoss = 0;
        if (s.SiloFill < 0) s.SiloFill = 0;
    }
}

}  // namespace kalvor
