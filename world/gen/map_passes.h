// The map half of a new world, called by InitNewWorld in this order. Passes
// marked "host" run only on the single-player machine or the host (a joined
// machine has received their results); the others run on every machine and
// derive their planes from what the host produced or sent.
#pragma once

#include "state/map_layers.h"

namespace kalvor {

class Sim;
struct GameState;

// Host: gives player SetupPlayer its start regions, from its people's
// homeland where possible (called once per human player).
void MarkHomeRegions(Sim& sim);
// Host: the landscape of the chosen map type with its capitals, then the
// coast and edge codes.
void BuildLandscape(Sim& sim);
// Host: the capital coordinates from the capital tiles.
void FindCapitalPositions(Sim& sim);
// Every machine: view origin, region and owner planes, tile counts, capital
// distances and the production start values.
void DeriveRegionPlanes(Sim& sim);
// Start structures, garrisons, walls and decorations; the placement and the
// walls only on the host, the derived values on every machine.
void PlaceStartStructures(Sim& sim);
// Host: river mouths and courses.
void GrowRivers(Sim& sim);
// Every machine: the piece code of every river tile.
void SetRiverPieces(Sim& sim);
// Host: maritime capitals and the computer nations' fleet permissions.
void MarkMaritimeCapitals(Sim& sim);
// Host: the roads between nearby capitals.
void LayRoads(Sim& sim);
// Every machine: the piece codes of every road tile.
void SetRoadPieces(Sim& sim);
// Whether road tile (x, y) joins its neighbour towards h: the road tiles
// around it, and a capital, whose gate every road next to it leads to.
bool RoadJoins(const GameState& st, int x, int y, Heading h);
// The pieces of road tile (x, y) afresh from what it joins: every pair of
// the piece table whose two sides both join, planes 1, 2, 3 in turn (a
// fourth overwrites plane 3); with no such pair, the end of a road, the
// straight piece through the last side that joins in the order SE, S, SW,
// W, NW, N, NE, E; nothing for a road that joins nothing. True when a
// piece changed.
bool ChooseRoadPiecesAt(GameState& st, int x, int y);
// Every machine: the force-centre plane, sea and land.
void SetForceCentreLayer(Sim& sim);

}  // namespace kalvor
