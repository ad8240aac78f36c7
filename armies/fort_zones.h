// Where power sits on the map. A fortification holds the tiles of its zone
// for its nation (FortZoneLayer marks them, and the monthly owner pass
// leaves them alone); the force centres mark sea, land and the area
// around every capital by the capital's owner.
#pragma once

#include <cstdint>

namespace kalvor {

struct GameState;

// A castle holds the small zone (the 5 x 5 square without its corners),
// a stronghold or naval port the large one (7 x 7 without its corners).
enum class FortZone : uint8_t { Small, Large };

// The zone of fortification code 1 (castle) is small, of 2 and 3 large.
constexpr FortZone FortZoneOf(int fortificationCode) {
    return fortificationCode == 1 ? FortZone::Small : FortZone::Large;
}

// Marks the zone of the fortification at (x, y): its own tile always, every
// open land tile of the inner square, and the ring's opposite pairs where
// both tiles are open. Marked tiles take the fortification tile's owner.
void MarkFortZone(GameState& st, int x, int y, FortZone zone);
// Clears the same zone; the tiles keep their owners until the monthly
// owner pass gives them back to their regions.
void UnmarkFortZone(GameState& st, int x, int y, FortZone zone);

// The monthly rebuild: sea and land anew, every standing fortification's
// zone, and every capital's area by its weight.
void RebuildForceCentres(GameState& st);

}  // namespace kalvor
