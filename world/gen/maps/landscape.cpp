// The landscape of the chosen map type with its capitals, coasts and
// edges.
#include "core/sim.h"
#include "world/gen/map_passes.h"
#include "world/gen/maps/map_gen.h"

namespace kalvor {

using namespace maps;

void BuildLandscape(Sim& sim) {
    GameState& st = sim.st();
    switch (st.MapType) {
        case 1:
            DrawEuropeMap(sim);
            SetCoastCodes(st, MapArea{});
            SetEdgeCodes(st, MapArea{});
            break;
        case 2:
        case 3:
            BuildGeneratedMap(sim);
            break;
        default:
            break;
    }
}

}  // namespace kalvor
