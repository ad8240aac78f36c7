// The twenty citizens who walk the roads of the capital view: four on
// fixed loops, sixteen back and forth along the roads, and the building
// animations that step with every drawing of the view. They live in this
// machine's part of the state and draw from a generator of their own
// (CitizenRandomState), so that watching a capital changes nothing of the
// game and none of its draws.
#pragma once

#include <cstdint>

namespace kalvor {

struct LocalState;

// The view's animation steps; kept by the window, not saved.
struct CityAnimation {
    uint8_t CitizenWalkFrame = 0;  // 0 only right after InitCitizens, then 1..6
    uint8_t AqueductFrame = 0, DungeonFrame = 0;  // 0..1
    uint8_t SmithyFrame = 0, StadiumFrame = 0;    // 0..4
    uint8_t MarketFrame = 0;                      // 0..5
};

// Restarts the citizens for a capital of size class n (the shown capital's
// size decides how many walker pairs are placed).
void InitCitizens(LocalState& view, CityAnimation& anim, int n);
// One step of every citizen for a drawing of a capital of size class n.
void MoveCitizens(LocalState& view, CityAnimation& anim, int n);

// The size class below or at which citizen j (1..20) is not drawn.
int CitizenSizeThreshold(int j);

}  // namespace kalvor
