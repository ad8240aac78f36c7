// The year's changes to the realm's totals go back to its regions, evenly,
// so that regions and nation agree again; regions with geological finds
// prosper; a joined machine sends its regions to the host.
#include <cstdint>

#include "core/sim.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "turn/realm/yearly_uploads.h"
#include "turn/realm/economy.h"
#include "state/guarded.h"

namespace kalvor {

void SpreadNationalChangesToRegions(Sim& sim, int N) {
    GameState& s = sim.st();
    const int64_t P = s.NationProvinces[N];
    int64_t moods = 0, inhabitants = 0, prosperities = 0, christians = 0, moslems = 0, pagans = 0;
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != N) continue;
        moods += s.RegionMood[r];
        inhabitants += s.RegionInhabitants[r];
        prosperities += s.RegionProsperity[r];
        christians += s.RegionChristians[r];
        moslems += s.RegionMoslems[r];
        pagans += s.RegionPagans[r];
    }
    const int64_t dm = Saturate<int16_t>(int64_t{s.RealmMood} - Saturate<uint16_t>(DivOr(moods, P)));
    const int64_t ds = Saturate<int16_t>(int64_t{s.NationProsperity[N]} - DivOr(prosperities, P));
    const int64_t di = DivOr(s.NationSubjects[N] - inhabitants, P);
    const int64_t dmo = DivOr(s.RealmMoslems - moslems, P);
    const int64_t dc = DivOr(s.RealmChristians - christians, P);
    const int64_t dp = DivOr(s.RealmPagans - pagans, P);

    // Values from the geological finds, planes gold, silver, copper, tin,
    // salt, iron, marble.
    static constexpr int kFindBonus[8] = {0, 30, 20, 10, 10, 20, 20, 10};
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != N) continue;
        // No region ends with fewer than no people, nor past its fields.
        StoreSat(s.RegionInhabitants[r], Clamp(int64_t{s.RegionInhabitants[r]} + di, 0, INT32_MAX));
        AddSat(s.RegionProsperity[r], ds);
        AddSat(s.RegionMood[r], dm);
        StoreSat(s.RegionMoslems[r], Clamp(int64_t{s.RegionMoslems[r]} + dmo, 0, INT32_MAX));
        StoreSat(s.RegionChristians[r], Clamp(int64_t{s.RegionChristians[r]} + dc, 0, INT32_MAX));
        StoreSat(s.RegionPagans[r], Clamp(int64_t{s.RegionPagans[r]} + dp, 0, INT32_MAX));
        int64_t bonus = 0;
        for (int k = 1; k <= 7; ++k)
            if (s.GeologyRegionTable[k][r]) bonus += kFindBonus[k];
        AddSat(s.RegionProsperity[r], bonus);
    }
}

void UploadRegionsToHost(Sim& sim, int N) {
    GameState& s = sim.st();
    if (!RunningAs(s, NetRole::Joined)) return;
    for (int r = 1; r <= kRegionCount; ++r)
        if (s.RegionOwner[r] == N) PostMessage(s, msgid::RegionUpload, RegionUploadOf(s, r));
    if (s.LocalPlayer >= 2 && s.LocalPlayer <= kPlayerCount)
        PostMessage(s, msgid::NationUpload, NationUploadOf(s, s.LocalPlayer));
}

}  // namespace kalvor
