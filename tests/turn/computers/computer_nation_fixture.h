// A small world for the computer nations' phases on a bare core: all land
// (meadow), every relation at peace, and the regions, capitals and armies
// each test places.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "core/sim.h"

namespace kalvor::testing {

struct NationWorld {
    Sim sim;
    GameState& s;

    explicit NationWorld(uint64_t seed = 7) : sim(seed), s(sim.st()) {
        s.LocalPlayer = 1;
        s.TerrainCodeLayer.fill(terrain::kMeadow);
        for (int a = 1; a <= kNationCount; ++a)
            for (int b = 1; b <= kNationCount; ++b) s.DiplomacyMatrix[a][b] = a == b ? relation::kSelf : relation::kPeace;
    }

    // Region r of `owner` with its capital at (x, y); the capital's tile
    // and its eight neighbours belong to the region and the owner.
    void region(int r, int owner, int x, int y) {
        s.RegionOwner[r] = static_cast<uint8_t>(owner);
        s.CapitalX[r] = static_cast<uint16_t>(x);
        s.CapitalY[r] = static_cast<uint8_t>(y);
        s.TerrainCodeLayer(x, y) = static_cast<uint16_t>(terrain::kCapitalBase + r);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (!inMap(x + dx, y + dy)) continue;
                s.RegionLayer(x + dx, y + dy) = static_cast<uint8_t>(r);
                s.OwnerLayer(x + dx, y + dy) = static_cast<uint8_t>(owner);
            }
        ++s.NationProvinces[owner];
        for (int i = 1; i <= kRegionCount; ++i) {
            s.CityDistanceX[i][r] = s.CityDistanceX[r][i] = std::abs(s.CapitalX[i] - s.CapitalX[r]);
            s.CityDistanceY[i][r] = s.CityDistanceY[r][i] = std::abs(s.CapitalY[i] - s.CapitalY[r]);
        }
    }

    // An army of `owner` on the map in `slot`.
    void army(int slot, int owner, int kind, int size, int x, int y, uint8_t order = 0) {
        s.ArmyOwner[slot] = static_cast<uint8_t>(owner);
        s.ArmyKind[slot] = static_cast<uint8_t>(kind);
        s.ArmySize[slot] = static_cast<uint16_t>(size);
        s.ArmyPosX[slot] = static_cast<uint16_t>(x);
        s.ArmyPosY[slot] = static_cast<uint8_t>(y);
        s.ArmyAiOrder[slot] = order;
    }

    // A raised army that waits to be mustered.
    void waitingArmy(int slot, int owner, int kind, int size) {
        army(slot, owner, kind, size, 0, 0);
        s.ArmyAwaitingMuster[slot] = 1;
    }

    void war(int a, int b, uint8_t value = relation::kWar) { s.DiplomacyMatrix[a][b] = s.DiplomacyMatrix[b][a] = value; }
};

}  // namespace kalvor::testing
