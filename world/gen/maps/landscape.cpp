// The landscape of the chosen map type with its capitals, coasts and
// edges.
#include "app/game.h"
#include "world/gen/map_passes.h"
#include "world/gen/maps/map_gen.h"

namespace kalvor {

using namespace maps;

void BuildLandscape(Game& game) {
    GameState& st = game.st();
    switch (st.MapType) {
        case 1:
            DrawEuropeMap(game);
            SetCoastCodes(st, MapArea{});
            SetEdgeCodes(st, MapArea{});
            break;
        case 2:
        case 3:
            BuildGeneratedMap(game);
            break;
        default:
            break;
    }
}

}  // namespace kalvor
