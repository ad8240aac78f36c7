// Moving the main map's view: the redraw throttle of the display tick, the
// scroll steps by accumulated speed, the edge zones of the mouse and the
// limits that keep the view on the map.
#pragma once

#include <cstdint>

namespace kalvor {

struct GameState;
struct LocalState;

// The map's size in tiles as the new-game settings give it (the full grid
// when no size has been set).
int MapColumnsOf(const GameState& st);
int MapRowsOf(const GameState& st);

// Adds this tick's share to the redraw throttle; true when the tick draws
// (and the throttle starts again from 0).
bool PassRedrawThrottle(const GameState& st, LocalState& view);

// Tiles a scroll step moves for an accumulator value: the growing bands
// (5..9 one tile, ... 30 or more six), their mirror image for a falling
// accumulator, and the bands of the upward scroll, which start at 0.
int RisingScrollStep(int32_t acc);
int FallingScrollStep(int32_t acc);
int UpwardScrollStep(int32_t acc);

// Moves the view one tick in the direction of ScrollDirection at
// ScrollSpeed; the refresh requests 10 and 100 do not move it.
void MoveView(const GameState& st, LocalState& view);

// The scroll direction for a mouse position over the map picture (0 none),
// for a screen of w by h pixels.
uint8_t EdgeZone(int x, int y, int w, int h);

// Centres the view on a tile and keeps it inside the map, as the region
// searches and the jump to an army in contact do: each origin at least 0,
// at most the map's size less the view's.
void CentreViewOn(const GameState& st, LocalState& view, int x, int y);

}  // namespace kalvor
