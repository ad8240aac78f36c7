/*
 * Every map pass here takes a Game and has an empty body, so calling one leaves the state
 * untouched.
 */
#include "world/gen/map_passes.h"

namespace kalvor {

void MarkHomeRegions(Game&) {}
void BuildLandscape(Game&) {}
void FindCapitalPositions(Game&) {}
void DeriveRegionPlanes(Game&) {}
void PlaceStartStructures(Game&) {}
void GrowRivers(Game&) {}
void SetRiverPieces(Game&) {}
void MarkMaritimeCapitals(Game&) {}
void LayRoads(Game&) {}
void SetRoadPieces(Game&) {}
void SetForceCentreLayer(Game&) {}

}  // namespace kalvor
