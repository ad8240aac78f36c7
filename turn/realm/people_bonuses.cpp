// The yearly advantages of the local player's people that bear on the
// realm: tax bonuses by the land and goods of each region, and the
// Dacians' joy in the Walachy.
#include "core/sim.h"
#include "turn/realm/economy.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
constexpr int kRaetians = 1, kTuaregs = 3, kUgrians = 9, kDacians = 11, kParthians = 15;
constexpr int kWalachy = 50;

// Squares per region that the nation holds in its own regions and whose
// terrain passes the test, in one pass over the map.
template <typename Test>
Arr<int32_t, 1, kRegionCount> countUsableSquares(const GameState& s, int N, Test test) {
    Arr<int32_t, 1, kRegionCount> count;
    const uint16_t* terrain = s.TerrainCodeLayer.data();
    const uint8_t* owner = s.OwnerLayer.data();
    const uint8_t* region = s.RegionLayer.data();
    for (std::size_t i = 0; i < kMapCells; ++i) {
        const int r = region[i];
        if (owner[i] != N || !isRegion(r) || s.RegionOwner[r] != N) continue;
        if (test(terrain[i])) ++count[r];
    }
    return count;
}
}  // namespace

void YearlyPeopleBonuses(Sim& sim, int N) {
    GameState& s = sim.st();
    const int people = s.PlayerPeople[s.LocalPlayer];
    switch (people) {
    case kRaetians: {
        const auto count = countUsableSquares(
            s, N, [](int c) { return c == terrain::kMountain || c == terrain::kHill; });
        for (int r = 1; r <= kRegionCount; ++r) StoreSat(s.RegionHillBonus[r], count[r] / 10 + 100);
        break;
    }
    case kTuaregs: {
        const auto count = countUsableSquares(s, N, [](int c) { return terrain::isDesert(c); });
        for (int r = 1; r <= kRegionCount; ++r) StoreSat(s.RegionDesertBonus[r], count[r] / 10);
        break;
    }
    case kUgrians:
        for (int r = 1; r <= kRegionCount; ++r) {
            int bonus = -1;
            if (s.RegionOwner[r] == N) bonus += (s.RegionGoodWood[r] ? 5 : 0) + (s.RegionGoodFurs[r] ? 6 : 0);
            s.UgrianRegionBonus[r] = static_cast<int16_t>(bonus);
        }
        break;
    case kDacians:
        if (s.RegionOwner[kWalachy] == N) {
            AddSat(s.RegionMood[kWalachy], 50);
            // The whole map shares the joy, whoever owns the region.
            for (int r = 1; r <= kRegionCount; ++r) AddSat(s.RegionMood[r], 20);
        }
        break;
    case kParthians:
        for (int r = 1; r <= kRegionCount; ++r) {
            int bonus = 0;
            if (s.RegionOwner[r] == N) bonus += (s.RegionGoodSilk[r] ? 5 : 0) + (s.RegionGoodSpice[r] ? 5 : 0);
            s.ParthianRegionBonus[r] = static_cast<uint8_t>(bonus);
        }
        break;
    default: break;
    }
}

}  // namespace kalvor
