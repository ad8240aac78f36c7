// What the rules leave for the other players of a network game. Game code
// never sends: it notes a tile or a message type here, and the scheduler
// turns the notes into messages one at a time.
#pragma once

namespace kalvor {

struct GameState;

// A running network game: set up and started.
bool NetworkGameRunning(const GameState& st);

// Host only: the installations of tile (x, y) changed (message 738). With
// all fifty tile entries in use nothing is queued.
void QueueNetTile(GameState& st, int x, int y);
// Host only: the installations under army `army` changed (message 738).
void QueueNetArmyTile(GameState& st, int army);
// A running network game: army `army` took tile (x, y) (message 780). With
// the ten capture entries in use nothing is queued.
void QueueNetTileCapture(GameState& st, int x, int y, int army);
// A running network game: the fortification of tile (x, y), damaged by army
// `army`, is now `value` (message 781). Five entries; none free, nothing.
void QueueNetFortChange(GameState& st, int x, int y, int value, int army);
// Any machine: the tile of map job `slot` changed (738 from the host, 752
// from a joined player).
void QueueNetJobTile(GameState& st, int slot);
// A regional random event struck `region` (message 740).
void PostNetNationEvent(GameState& st, int region);
// A joined player's realm event, with its good where it has one (760).
void PostNetClientNationEvent(GameState& st, int value);
// A running network game: relations of `nation` changed; its column of the
// relation matrix leaves as 732 from the host, 750 from a joined player.
// While another message waits in the one pending slot nothing is posted
// rather than overwrite it: the relations leave with the next change, and
// every computer nation's yearly drift posts its own column anyway.
void PostNetRelations(GameState& st, int nation);
// A running network game: the local player's own relations changed by a
// nation's answer; the local nation's column leaves as 786 from the host,
// 761 from a joined player.
void PostNetOwnRelations(GameState& st);

}  // namespace kalvor
