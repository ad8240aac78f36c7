// The installations of a map tile (its fortification, agrarian area or
// depot, observation post and settlement) as the machines of a network
// game tell one another of them: the host of what it built, razed or
// finished (HostTileInstallations), a joined player of what it placed and
// finished on its own land (JoinedTileInstallations), which the host
// passes on to the others (PassedTileInstallations).
#pragma once

#include "core/message_payloads.h"

namespace kalvor {

struct GameState;

// The installations of tile (x, y) as this machine holds them.
msg::TileInstallations TileInstallationsAt(const GameState& st, int x, int y);

// Host only: the installations of tile (x, y) changed (HostTileInstallations).
void QueueNetTile(GameState& st, int x, int y);
// Host only: the installations under army `army` changed (HostTileInstallations).
void QueueNetArmyTile(GameState& st, int army);
// Any machine of a running game: this machine's building changed the
// installations of tile (x, y) from `before`; they go out as they now
// stand: HostTileInstallations from the host, JoinedTileInstallations from
// a joined player, and then only for a tile of its own nation.
void QueueNetBuildingTile(GameState& st, int x, int y, const msg::TileInstallations& before);

}  // namespace kalvor
