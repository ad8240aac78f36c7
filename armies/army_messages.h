// What the host tells the other machines of the armies, and what a joined
// player tells the host of its own: an army raised (NewArmy; a joined
// player's whole army, RaisedArmy), an army's details asked for
// (ArmyDetails), an army removed (ArmyRemoved), a tile taken (TileTaken)
// and a fortification damaged (FortChanged). The senders are called where
// the rules raise, remove and fight; the handlers are the message rows'.
#pragma once

namespace kalvor {

struct GameState;

// Whether tile (x, y) is the capital of region r or one of the region's
// fortresses: a castle, a stronghold or a naval port, or the ruin of a
// castle or stronghold (a siege may break a fortress while an army trains
// there or its window is open). What a joined player's raised army may
// stand on, and what the host tells it of when it asks of a fortress.
bool IsFortressOrCapitalOf(const GameState& s, int x, int y, int r);

// Host only: army `army` of nation `nation` was raised (NewArmy).
void QueueNetArmyState(GameState& st, int army, int nation);
// The host answers a joined player's selection of army `army` with its
// details (ArmyDetails).
void PostNetArmyDetails(GameState& st, int army);
// A joined player of a running game: its army `army` was raised; the
// whole army leaves (RaisedArmy).
void PostNetRaisedArmy(GameState& st, int army);
// A running game's host: army `army` was removed for `reason` (ArmyRemoved).
void QueueNetArmyRemoval(GameState& st, int army, int reason);
// A running network game: army `army` took tile (x, y) (TileTaken).
void QueueNetTileCapture(GameState& st, int x, int y, int army);
// A running network game: the fortification of tile (x, y), damaged by army
// `army`, is now `value` (FortChanged).
void QueueNetFortChange(GameState& st, int x, int y, int value, int army);

}  // namespace kalvor
