// What the main map hands to the realm's windows: a press on a fortified
// square or a capital opens its window, and the press, moves and release
// of a building drag place the installations chosen in the infrastructure
// window. The map calls these and keeps nothing of its own for them.
#pragma once

#include "platform/toolkit_only.h"

namespace kalvor {

class Game;

// A left press at pixel (x, y) of the map on tile (tx, ty), whose view
// cell has terrain code `code`: a capital opens the capital window, an
// explored fortified tile the fortress window.
void OpenRealmWindowAt(Game& game, int x, int y, int tx, int ty, int code);

// A left press on the map: starts a building drag when a kind is chosen.
// True when a kind is chosen (the press then gives no army order).
bool StartMapBuilding(Game& game);
// The pointer moved to pixel (x, y) of the map, on tile (tx, ty): places
// an order there while the drag runs; shows the cross while a kind is
// chosen. True when an order was placed.
bool DragMapBuilding(Game& game, int x, int y, int tx, int ty);
// Any button released over the map: the choice and every mark end.
void EndMapBuilding(Game& game);
// A symbol of the infrastructure window dragged onto the map and let go at
// pixel (x, y) of the map's picture: the chosen kind goes on the tile there
// (where it may stand), and the release ends the choice as any release
// over the map does.
void DropMapBuilding(Game& game, int x, int y);

}  // namespace kalvor
