// The sounds that tell the local player of what happened elsewhere in a
// network game, as the host's news of the armies and the map arrives: a
// contact starting, a region lost or won, a structure lost, an army
// beaten or gone home, a tile taken, a fortification damaged. Each plays
// only while the sound gate is open (2); playing closes it.
#pragma once

namespace kalvor {

class Sim;

// An army of the monthly list with its reported contact kind (its fields
// already applied): a contact's sound plays when it starts.
void ArmyListedSound(Sim& sim, int army, int contactKind);
// Region r's owner as the monthly chain reports it (before it is applied).
void RegionOwnerSound(Sim& sim, int region, int owner);
// The installations of tile (x, y) are about to change.
void TileStructuresSound(Sim& sim, int x, int y);
// Army `army` is about to be removed for `reason`.
void ArmyRemovedSound(Sim& sim, int army, int reason);
// Army `army` is about to take tile (x, y).
void TileTakenSound(Sim& sim, int army, int x, int y);
// The fortification of tile (x, y) changed from `old` (already applied).
void FortChangedSound(Sim& sim, int x, int y, int old);

}  // namespace kalvor
