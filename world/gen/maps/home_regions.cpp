// The human players' start regions: from their people's historic homeland
// where possible, otherwise any free region; on the besieged-centre map
// from the six centre regions, with the players' regions strengthened.
#include <algorithm>
#include <array>

#include "core/sim.h"
#include "world/gen/map_passes.h"
#include "world/gen/maps/map_gen.h"

namespace kalvor::maps {

namespace {

// Region numbers of each people's homeland, handed out by people number through homelandOf.
// MarkHomeRegions checks every entry with isRegion before flagging it, and a region may appear in
// several peoples' tables.
constexpr std::array<uint8_t, 12> kHome1 = {8, 9, 12, 13, 14, 29, 30, 31, 32, 33, 36, 58};
constexpr std::array<uint8_t, 32> kHome2 = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 35, 50, 53, 54, 60,
                                            63, 64, 65, 66, 67, 68, 69, 82, 83, 89, 95, 96, 97, 98, 99, 100};
constexpr std::array<uint8_t, 10> kHome3 = {91, 92, 93, 94, 95, 96, 97, 98, 99, 100};
constexpr std::array<uint8_t, 11> kHome4 = {1, 2, 3, 4, 5, 6, 7, 37, 38, 40, 42};
constexpr std::array<uint8_t, 21> kHome5 = {1, 2, 3, 4, 5, 6, 7, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 55, 56, 61, 62};
constexpr std::array<uint8_t, 23> kHome6 = {3, 4, 6, 7, 9, 10, 11, 12, 13, 16, 17, 18,
                                            19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
constexpr std::array<uint8_t, 13> kHome7 = {76, 88, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100};
constexpr std::array<uint8_t, 10> kHome8 = {9, 10, 11, 12, 13, 15, 16, 17, 18, 20};
constexpr std::array<uint8_t, 12> kHome9 = {46, 52, 56, 57, 60, 61, 62, 63, 64, 65, 66, 67};
constexpr std::array<uint8_t, 13> kHome10 = {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 82, 83, 89};
constexpr std::array<uint8_t, 15> kHome11 = {47, 48, 49, 50, 51, 52, 59, 60, 63, 64, 65, 66, 67, 68, 78};
constexpr std::array<uint8_t, 11> kHome12 = {50, 51, 63, 64, 65, 66, 67, 68, 69, 82, 89};
constexpr std::array<uint8_t, 21> kHome13 = {19, 21, 22, 23, 24, 47, 48, 49, 70, 71, 72,
                                             73, 74, 75, 76, 77, 78, 79, 80, 82, 90};
constexpr std::array<uint8_t, 26> kHome14 = {9,  10, 11, 12, 13, 14, 15, 16, 18, 20, 23, 24, 25,
                                             26, 27, 28, 29, 30, 31, 32, 33, 34, 41, 43, 45, 52};
constexpr std::array<uint8_t, 10> kHome15 = {69, 82, 83, 84, 85, 86, 87, 88, 89, 90};
constexpr std::array<uint8_t, 11> kHome16 = {16, 17, 20, 93, 94, 95, 96, 97, 98, 99, 100};

}  // namespace

// People 1..16 get their table and a count. Any other number gets an empty span and count 0, so no
// region is flagged and every start region comes from the fallback scan over all free regions.
Homeland homelandOf(int people) {
    switch (people) {
        case 1: return {kHome1, 12};
        case 2: return {kHome2, 29};
        case 3: return {kHome3, 11};
        case 4: return {kHome4, 11};
        case 5: return {kHome5, 21};
        case 6: return {kHome6, 23};
        case 7: return {kHome7, 13};
        case 8: return {kHome8, 10};
        case 9: return {kHome9, 12};
        case 10: return {kHome10, 13};
        case 11: return {kHome11, 15};
        case 12: return {kHome12, 11};
        case 13: return {kHome13, 19};
        case 14: return {kHome14, 26};
        case 15: return {kHome15, 10};
        case 16: return {kHome16, 11};
        default: return {{}, 0};
    }
}

}  // namespace kalvor::maps

namespace kalvor {

using namespace maps;

void MarkHomeRegions(Sim& sim) {
    GameState& st = sim.st();
    const int p = st.SetupPlayer;
    const int type = st.MapType;
    if (p < 1 || p > kPlayerCount || type < 1 || type > 3) return;
    const int nation = playerNation(p);
    const int want = st.StartRegionCount;
    // count starts from the provinces the nation already holds, so want is a total: a nation
    // holding 2 with StartRegionCount 5 takes 3 more. take raises only this local count.
    int count = st.NationProvinces[nation];
    // Any region whose owner number is below 47 may be taken, whether it is unowned or held by an
    // owner in 1..46.
    const auto isFree = [&](int r) { return st.RegionOwner[r] < 47; };
    const auto take = [&](int r) {
        st.RegionOwner[r] = static_cast<uint8_t>(nation);
        ++count;
    };

    if (type == 1 || type == 2) {
        const Homeland home = homelandOf(st.PlayerPeople[p]);
        for (uint8_t r : home.regions)
            if (isRegion(r)) st.HomeRegionFlag[r] = 1;
        // Before the first take, a flagged free region is taken only when Random(k) draws 0, with
        // k set by the homeland's surplus: count 13 and want 3 give k = (13 - 3) / 2 = 5. After
        // any take, k is 1 for the rest of the passes.
        int k = (home.count - want) / 2;
        // Up to ten ordered passes over regions 1..100 stop as soon as the nation holds want
        // regions; what a short homeland cannot supply is left to the next loop.
        for (int pass = 0; pass < 10 && count < want; ++pass)
            for (int r = 1; r <= 100 && count < want; ++r)
                if (st.HomeRegionFlag[r] != 0 && isFree(r) && sim.Random(k) == 0) {
                    take(r);
                    k = 1;
                }
        // The fallback covers every free region, and the draw's argument shrinks as the gap
        // closes: want 5 with count 3 gives Random(50), and count 4 gives Random(100). The loop
        // condition keeps want - count at least 1.
        for (int pass = 0; pass < 10 && count < want; ++pass)
            for (int r = 1; r <= 100 && count < want; ++r)
                if (isFree(r) && sim.Random(100 / (want - count)) == 0) take(r);
    } else {
        // On the centre map only regions 1..6 are offered, drawn with Random(6 / want); for
        // example, want 3 gives Random(2).
        for (int pass = 0; pass < 10 && count < want; ++pass)
            for (int r = 1; r <= 6 && count < want; ++r)
                if (isFree(r) && sim.Random(6 / want) == 0) take(r);
        // The players' regions are strengthened; the computer nations'
        // are held down.
        for (int r = 1; r <= 100; ++r) {
            // The nation's own regions get six times their inhabitants before the caps below are
            // read, and those caps test the owner number only.
            if (st.RegionOwner[r] == nation) st.RegionInhabitants[r] *= 6;
            const int owner = st.RegionOwner[r];
            int32_t& people = st.RegionInhabitants[r];
            // Owner 8 is capped at 200000 inhabitants and owners 1..46 at 400000, except regions
            // 8, 81 and 85, which keep theirs. Other owners are not capped.
            if (owner == 8)
                people = std::min(people, 200000);
            else if (owner >= 1 && owner <= 46 && r != 8 && r != 81 && r != 85)
                people = std::min(people, 400000);
        }
    }
    // The flags carry only this call's homeland; clearing them keeps the next setup player's scan
    // from taking this player's homeland regions.
    for (int r = 1; r <= 100; ++r) st.HomeRegionFlag[r] = 0;
}

}  // namespace kalvor
