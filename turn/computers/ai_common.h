// What the phases of a computer nation's year share: the game's signed
// 32-bit arithmetic, where a product or sum past the range wraps as the
// figures always have, and the tests of relations and nation lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "state/diplomacy.h"
#include "state/map_layers.h"
#include "state/troop_tally.h"
#include "state/nations.h"
#include "state/players.h"
#include "world/map_scan.h"

namespace kalvor::ai {

// The local player's nation, or 0 when this machine has no valid player.
constexpr int LocalNationOf(int localPlayer) {
    return localPlayer >= 1 && localPlayer <= kPlayerCount ? playerNation(localPlayer) : 0;
}

// A relation value of the war band 5..12.
constexpr bool AtWar(int relation) { return relation::isHostile(relation); }

// A set of nations 1..63 as the tables give it: single numbers and runs.
class NationSet {
public:
    constexpr NationSet(std::initializer_list<int> nations) {
        for (int n : nations) add(n);
    }
    // Adds the run first..last.
    constexpr NationSet& run(int first, int last) {
        for (int n = first; n <= last; ++n) add(n);
        return *this;
    }
    constexpr bool has(int n) const { return n >= 0 && n < 64 && ((bits_ >> n) & 1u) != 0; }

private:
    constexpr void add(int n) {
        if (n >= 0 && n < 64) bits_ |= uint64_t{1} << n;
    }
    uint64_t bits_ = 0;
};

// Calls f(x, y) for every tile whose cell of `layer` (a byte layer's cells
// as stored, column by column) is not 0, in that order. Most of a map's
// cells are 0 in the layers walked this way, so sixty-four are passed over
// at once where they all are.
template <typename F>
void ForEachSetTile(const uint8_t* layer, F&& f) {
    mapscan::ForEachFlag(layer, kMapCells, [&](std::size_t c) { f(mapscan::cellX(c), mapscan::cellY(c)); });
}

// 1, 0 or -1 by the sign of v: one step towards a point.
constexpr int StepToward(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace kalvor::ai
