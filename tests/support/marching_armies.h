// The generated Europe map with every army slot filled: kinds at random,
// each army on a tile its kind may stand on and with a random target it can
// reach over such tiles, for the movement soak and its benchmark.
#pragma once

#include <cstdlib>
#include <deque>
#include <vector>

#include "core/sim.h"
#include "world/gen/init_new_world.h"

namespace kalvor::testing {

// Land armies stay off the sea; fleets keep to the sea, rivers and ports in
// capitals.
inline bool MayStand(const GameState& st, int kind, int x, int y) {
    if (!inMap(x, y)) return false;
    const int code = st.TerrainCodeLayer(x, y);
    if (troop::isShipKind(kind)) return code == terrain::kSea || terrain::isCapital(code) || st.RiverLayer(x, y) != 0;
    return code != terrain::kSea && code != terrain::kNone;
}

// Whether (tx, ty) can be reached from (x, y) over tiles the kind may stand
// on, without leaving the square of `range` tiles around the start.
inline bool Reachable(const GameState& st, int kind, int x, int y, int tx, int ty, int range) {
    const int side = 2 * range + 1;
    std::vector<char> seen(static_cast<size_t>(side * side), 0);
    auto at = [&](int cx, int cy) -> char& { return seen[static_cast<size_t>((cy - y + range) * side + cx - x + range)]; };
    std::deque<std::pair<int, int>> open{{x, y}};
    at(x, y) = 1;
    while (!open.empty()) {
        auto [cx, cy] = open.front();
        open.pop_front();
        if (cx == tx && cy == ty) return true;
        for (int h = 1; h <= 8; ++h) {
            const int nx = cx + kHeadingDx[static_cast<size_t>(h)], ny = cy + kHeadingDy[static_cast<size_t>(h)];
            if (std::abs(nx - x) > range || std::abs(ny - y) > range || !MayStand(st, kind, nx, ny) || at(nx, ny))
                continue;
            at(nx, ny) = 1;
            open.emplace_back(nx, ny);
        }
    }
    return false;
}

// Whether an army of the kind marching from (x, y) in heading h meets the
// same plain ground for k tiles, with nothing beside its way that its step
// choice would prefer (roads, structures, capitals, rivers): its greedy walk
// then goes straight to the k-th tile.
inline bool PlainWay(const GameState& st, int kind, int x, int y, int h, int k) {
    const bool fleet = troop::isShipKind(kind);
    for (int i = 0; i <= k; ++i) {
        const int cx = x + i * kHeadingDx[static_cast<size_t>(h)], cy = y + i * kHeadingDy[static_cast<size_t>(h)];
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = cx + dx, ny = cy + dy;
                if (!inMap(nx, ny)) return false;
                const int code = st.TerrainCodeLayer(nx, ny);
                const bool plain = fleet ? code == terrain::kSea : (code == terrain::kMeadow || terrain::isCoast(code));
                if (!plain || st.RoadLayer(nx, ny) != 0 || st.RiverLayer(nx, ny) != 0 ||
                    st.FortificationLayer(nx, ny) + st.AgrarianDepotLayer(nx, ny) + st.ObservationPostLayer(nx, ny) +
                            st.SettlementLayer(nx, ny) > 0)
                    return false;
            }
    }
    return true;
}

// A new Europe world from the seed, its armies replaced by 375 marching
// ones. Odd slots get a target straight ahead over plain ground (marked in
// `straight`); even slots a target anywhere within `range` tiles that can
// be reached over ground the kind may stand on.
inline void MakeMarchingWorld(Sim& sim, uint64_t seed, int range, std::vector<bool>* straight = nullptr) {
    if (straight) straight->assign(kArmySlotCount + 1, false);
    GameState& st = sim.st();
    st.reset();
    st.MapType = 1;
    st.SeaPercent = 40;
    st.MapWidth = 330;
    st.MapHeight = 230;
    st.AiRegionDistribution = 1;
    st.AiProsperity = st.AiInhabitants = st.AiMood = 1;
    st.AiCapital = 3;
    st.OwnInhabitants = st.OwnProsperity = st.OwnMood = 1;
    st.OwnCapital = 3;
    st.AiAggressionPlayers = st.AiAggressionAi = 2;
    st.RelativesFrequency = 3;
    st.CharactersFrequency = st.InventionsFrequency = st.EconomyFrequency = 2;
    st.StartRegionCount = 5;
    st.LocalPlayer = 1;
    st.HumanPlayerCount = 1;
    st.PlayerPeople[1] = 5;
    sim.reseed(seed);
    InitNewWorld(sim);
    st.CpuSpeedClass = 1;

    for (int a = 1; a <= kArmySlotCount; ++a) {
        const int kind = 1 + sim.Random(16);
        int x = 0, y = 0, tx = 0, ty = 0;
        bool placed = false;
        for (int tries = 0; a % 2 == 1 && tries < 2000 && !placed; ++tries) {
            x = 1 + sim.Random(kMapColumns);
            y = 1 + sim.Random(kMapRows);
            const int h = 1 + sim.Random(8), k = 3 + sim.Random(range - 2);
            if (!PlainWay(st, kind, x, y, h, k)) continue;
            tx = x + k * kHeadingDx[static_cast<size_t>(h)];
            ty = y + k * kHeadingDy[static_cast<size_t>(h)];
            placed = true;
            if (straight) (*straight)[static_cast<size_t>(a)] = true;
        }
        if (!placed) do {
                x = 1 + sim.Random(kMapColumns);
                y = 1 + sim.Random(kMapRows);
            } while (!MayStand(st, kind, x, y));
        for (int tries = 0; !placed && tries < 200; ++tries) {
            tx = x - range + sim.Random(2 * range + 1);
            ty = y - range + sim.Random(2 * range + 1);
            if (MayStand(st, kind, tx, ty) && Reachable(st, kind, x, y, tx, ty, range)) break;
            tx = x;
            ty = y;
        }
        st.ArmyKind[a] = static_cast<uint8_t>(kind);
        st.ArmyOwner[a] = static_cast<uint8_t>(a <= kComputerArmySlotCount ? 1 + sim.Random(kComputerNationCount)
                                                                          : 47 + (a - 256) / kPlayerArmySlots);
        st.ArmySize[a] = 1000;
        st.ArmyCondition[a] = 100;
        st.ArmyMotivation[a] = 10000;  // in good heart: nobody deserts on the way
        st.ArmyExperience[a] = 1000;
        st.ArmySupply[a] = 100;
        st.ArmyPosX[a] = static_cast<uint16_t>(x);
        st.ArmyPosY[a] = static_cast<uint8_t>(y);
        st.ArmyProgressX[a] = st.ArmyProgressY[a] = 50;
        st.ArmyTargetX[a] = static_cast<uint16_t>(tx);
        st.ArmyTargetY[a] = static_cast<uint8_t>(ty);
        st.ArmyMarchFactor[a] = 10;
        st.ArmyStepDirection[a] = 0;
        st.ArmyContactKind[a] = 0;
        st.ArmyRetreating[a] = 0;
        for (int i = 1; i <= 3; ++i) {
            st.ArmyTrailX[a][i] = 0;
            st.ArmyTrailY[a][i] = 0;
        }
    }
}

}  // namespace kalvor::testing
