// The pass over the local realm's own regions: each region pays its taxes,
// its capital's buildings take effect, and it grows or shrinks, before the
// pass moves on to the next region.
#include <algorithm>
#include <array>

#include "core/sim.h"
#include "turn/realm/economy.h"
#include "turn/realm/goods.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
constexpr int64_t kFullLoad = 2000;

// A utilisation as its field holds it: never past full use.
int64_t storeLoad(uint16_t& field, int64_t v) {
    field = static_cast<uint16_t>(Clamp(v, 0, kFullLoad));
    return field;
}

// Goods whose mines gain from better tunnels, in the order they are added.
constexpr std::array<int, 7> kMinedGoods{0, 10, 12, 13, 16, 11, 15};  // gold, iron, copper, tin, salt, silver, marble
// The good of each geological find 1..7: gold, silver, copper, tin, salt, iron, marble.
constexpr std::array<int, 8> kFindGood{-1, 0, 11, 12, 13, 16, 10, 15};
constexpr int kCereals = 1;
}  // namespace

void StartRegionPass(Sim& sim) {
    GameState& s = sim.st();
    s.TeacherLoad = s.ClergyLoad = 0;
    s.TeacherLoadAverage = s.ClergyLoadAverage = 0;
}

void RegionTaxesAndBuildings(Sim& sim, int N, int r) {
    GameState& s = sim.st();
    if (s.RegionalRates == 1)
        AddRegionalTaxes(sim, r);
    else
        AddNationalTaxes(sim, r);

    const int64_t Q = s.NationProvinces[N];
    auto I = [&] { return int64_t{s.RegionInhabitants[r]}; };
    auto P = [&] { return int64_t{s.RegionProsperity[r]}; };
    auto mood = [&](int64_t d) { AddSat(s.RegionMood[r], d); };
    auto prosperity = [&](int64_t d) { AddSat(s.RegionProsperity[r], d); };
    const int64_t G = int64_t{s.ClerkMotivation} + s.ClerkGuidance;
    const int64_t schools = s.RegionSchools[r], libraries = s.RegionLibraries[r];

    if (s.Teachers > 0) {
        const int64_t load = int64_t{s.TeacherLoad} +
                             DivOr(I() / 1000 * (schools + libraries / 2 + 1) * (P() / 10), (s.Teachers / 10) * Q);
        s.TeacherLoad = static_cast<int32_t>(Clamp(load, 0, kFullLoad));
        AddSat(s.TeacherLoadAverage, DivOr(int64_t{s.TeacherLoad}, Q * 20));
    }
    if (s.Clergymen > 0) {
        const int64_t load = int64_t{s.ClergyLoad} + DivOr(I() * 20, Q * s.Clergymen) *
                                                         (int64_t{s.RegionMosques[r]} + s.RegionChurches[r] + 1);
        s.ClergyLoad = static_cast<int32_t>(Clamp(load, 0, kFullLoad));
        AddSat(s.ClergyLoadAverage, DivOr(int64_t{s.ClergyLoad}, Q * 20));
    }

    // The buildings, in this order, each kind only where the capital has one.
    if (const int64_t n = s.RegionStadiums[r]) {
        const int64_t L = storeLoad(s.RegionStadiumsLoad[r], I() / 10000 * (P() / 100) / (n * 10));
        mood(n * L / 10);
    }
    if (const int64_t n = s.RegionTheatres[r]) {
        const int64_t L = storeLoad(s.RegionTheatresLoad[r], I() / 10000 * (P() / 100) / (n * 5));
        mood(n * L / 50);
    }
    if (const int64_t n = s.RegionBaths[r]) {
        const int64_t L = storeLoad(s.RegionBathsLoad[r], I() / 10000 * (P() / 100) / (n * 10));
        mood(n * L / 80);
        StoreSat(s.RegionInhabitants[r], I() / 1999 * 2000);
    }
    if (const int64_t n = s.RegionMarketplaces[r]) {
        const int64_t L =
            storeLoad(s.RegionMarketplacesLoad[r], I() / 1000 * (P() / 25) / (int64_t{s.GoodsShare} + 17) / n);
        mood(n * L / 20);
        prosperity(n * L / 10);
    }
    if (const int64_t n = s.RegionCityPorts[r]) {
        mood(20 * n);
        prosperity(int64_t{s.RegionMarketplaces[r]} * n * 15 + 40 * n);
    }
    if (const int64_t n = s.RegionAqueducts[r]) {
        const int64_t L = storeLoad(s.RegionAqueductsLoad[r], I() / 500 / n);
        mood(n * L / 20);
        AddSat(s.RegionInhabitants[r], n * L * 24);
    }
    if (const int64_t n = libraries) {
        const int64_t L = storeLoad(s.RegionLibrariesLoad[r], I() / 10000 * (P() / 100) * (schools / 2 + 1) / (n * 10));
        mood(n * L / 200);
        prosperity(n * L / 50);
    }
    // Conversion by a house of worship: the other two confessions yield to
    // its own, the more so the more the clergy work.
    auto convert = [&](int64_t n, int32_t& gains, int64_t others) {
        AddSat(gains, others / 5000 * n * (int64_t{s.Clergymen} * s.ClergyLoad / 200000) * (G / 200) / 100);
    };
    if (const int64_t n = s.RegionMosques[r]) {
        const int64_t L = storeLoad(s.RegionMosquesLoad[r], s.RegionMoslems[r] / (n * 250));
        mood(n * L / 10);
        convert(n, s.RegionMoslems[r], int64_t{s.RegionChristians[r]} + s.RegionPagans[r]);
        FitRegionConfessions(sim, N, r);
    }
    if (const int64_t n = s.RegionChurches[r]) {
        const int64_t L = storeLoad(s.RegionChurchesLoad[r], s.RegionChristians[r] / (n * 250));
        mood(n * L / 10);
        convert(n, s.RegionChristians[r], int64_t{s.RegionMoslems[r]} + s.RegionPagans[r]);
        FitRegionConfessions(sim, N, r);
    }
    if (const int64_t n = schools) {
        const int64_t L = storeLoad(s.RegionSchoolsLoad[r], I() / 10000 * (P() / 100) * (libraries / 5 + 1) *
                                                                (int64_t{s.Teachers} * s.TeacherLoad / 200000) *
                                                                (G / 200) / (n * 50000));
        mood(n * L / 100);
        prosperity((libraries / 2 + 1) * n * L / 150);
    }
    if (const int64_t n = s.RegionDungeons[r]) {
        const int64_t L = storeLoad(s.RegionDungeonsLoad[r], I() / (n * 250));
        // Well-used dungeons lower the realm's crime, idle ones raise it.
        StoreSat(s.Criminality, int64_t{s.Criminality} * 10000 / (n * L + 9000));
    }
    if (const int64_t n = s.RegionSilos[r]) mood(n * I() / 16667);

    const int64_t upkeep = 25 * int64_t{s.RegionStadiums[r]} + 2 * s.RegionTheatres[r] + 3 * s.RegionBaths[r] +
                           50 * s.RegionMarketplaces[r] + 50 * s.RegionAqueducts[r] + 3 * s.RegionLibraries[r] +
                           25 * s.RegionMosques[r] + 25 * s.RegionChurches[r] + 5 * s.RegionSchools[r] +
                           25 * s.RegionDungeons[r] + 25 * s.RegionCityPorts[r] + 2 * s.RegionSilos[r];
    AddSat(s.NationGold[N], -upkeep);
}

void RegionGrowth(Sim& sim, int N, int r) {
    GameState& s = sim.st();
    const int64_t Q = s.NationProvinces[N];
    auto P = [&] { return int64_t{s.RegionProsperity[r]}; };
    auto prosperity = [&](int64_t d) { AddSat(s.RegionProsperity[r], d); };

    // Each increment reads the prosperity afresh, so each lowers the next.
    if (s.RegionGood(kCereals)[r]) prosperity(int64_t{s.AgrarianProgress} * DivOr(int64_t{2000000}, P()));
    for (int g : kMinedGoods)
        if (s.RegionGood(g)[r]) prosperity(int64_t{s.BuildingProgress[2]} * DivOr(int64_t{1000000}, P()));
    // A find favours the regions that produce its own good.
    for (int k = 1; k <= 7; ++k)
        if (s.GeologyFinds[k] && s.RegionGood(kFindGood[static_cast<std::size_t>(k)])[r])
            prosperity(int64_t{s.GeologyFinds[k]} * DivOr(int64_t{7000000}, P()));

    if (s.PalaceCount > 0)
        AddSat(s.RegionMood[r], int64_t{s.RegionInhabitants[r]} / 22000 * s.PalaceCount * (P() / 500));

    // 20,000..29,999 of prosperity and mood together keep the size; every
    // 10,000 more or less is a per cent a year.
    const int64_t M0 = s.RegionMood[r];
    StoreSat(s.RegionInhabitants[r], ((P() + M0) / 10000 + 98) * (int64_t{s.RegionInhabitants[r]} / 100));
    AddSat(s.NationSubjects[N], s.RegionInhabitants[r]);

    // The mood is drawn back to 10,000, the harder the further it is away.
    struct Band {
        int64_t upTo, pull, offset;
    };
    static constexpr Band kBands[] = {{10000, 500000, 50},     {20000, 1000000, 100},  {30000, 2500000, 250},
                                      {40000, 5000000, 500},   {50000, 10000000, 1000}, {60000, 20000000, 2000}};
    for (const Band& b : kBands) {
        if (M0 > b.upTo) continue;
        StoreSat(s.RegionMood[r], M0 + DivOr(b.pull, M0) - b.offset);
        break;
    }

    AddSat(s.RealmMood, DivOr(int64_t{s.RegionMood[r]}, Q));
    AddSat(s.NationProsperity[N], DivOr(P(), Q));
    AddSat(s.RealmChristians, s.RegionChristians[r]);
    AddSat(s.RealmMoslems, s.RegionMoslems[r]);
    AddSat(s.RealmPagans, s.RegionPagans[r]);
    FitNationConfessions(sim, N);
}

}  // namespace kalvor
