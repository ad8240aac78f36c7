// The three confessions drift away from the people they belong to as
// conversions and events change one at a time; these rescale them.
#include "core/sim.h"
#include "turn/realm/economy.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
// The realm's totals are never negative and, while it has subjects, never
// above their number.
void boundRealmTotals(GameState& s, int N) {
    const int32_t U = s.NationSubjects[N];
    for (int32_t* t : {&s.RealmMoslems, &s.RealmChristians, &s.RealmPagans}) {
        if (*t < 0) *t = 0;
        if (U > 0 && *t > U) *t = U;
    }
}
}  // namespace

void RefitNationConfessions(Sim& sim, int N) {
    GameState& s = sim.st();
    const int64_t U = s.NationSubjects[N];
    // The + 1 keeps the divisor above 0 unless a total has gone negative.
    const int64_t divisor = int64_t{s.RealmMoslems} / 10 + s.RealmChristians / 10 + s.RealmPagans / 10 + 1;
    StoreSat(s.ConfessionScale, DivOr(U * 5, divisor));
    for (int32_t* t : {&s.RealmMoslems, &s.RealmChristians, &s.RealmPagans})
        StoreSat(*t, int64_t{*t} * s.ConfessionScale / 50);
}

void FitNationConfessions(Sim& sim, int N) {
    RefitNationConfessions(sim, N);
    boundRealmTotals(sim.st(), N);
}

void FitRegionConfessions(Sim& sim, int N, int r) {
    GameState& s = sim.st();
    const int64_t I = s.RegionInhabitants[r];
    // Damped: with 10,000 people more in the divisor, a small region's
    // counts end somewhat below its inhabitants.
    const int64_t divisor = int64_t{s.RegionMoslems[r]} / 10 + s.RegionChristians[r] / 10 + s.RegionPagans[r] / 10 + 1000;
    StoreSat(s.ConfessionScale, DivOr(I * 10, divisor));
    for (int32_t* c : {&s.RegionMoslems[r], &s.RegionChristians[r], &s.RegionPagans[r]})
        StoreSat(*c, int64_t{*c} * s.ConfessionScale / 100);
    boundRealmTotals(s, N);
}

}  // namespace kalvor
