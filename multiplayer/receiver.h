// The receiver: the one door through which the other machines' blocks
// change this machine's game. The session layer hands it each block with
// the sending player as the session knows it (1 the host, 2..6 a joined
// player; the block's contents are not trusted), on the GUI thread, in
// arrival order.
//
// A header names the type of the data block that follows from the same
// sender. It is taken only
//  - from the other side: a joined machine hears the host alone, the host
//    its joined players still in the session;
//  - for a type of the other side's (the host's types at a joined machine,
//    the joined players' at the host);
//  - in the type's phase: the settings before the world's transfer, the
//    transfer's messages each once and in their order, a joined player's
//    people once and only while the host waits for it, the running game's
//    messages once the game runs.
// A header that is not taken drops what the sender announced before. A
// data block is applied only after a taken header of its sender, and only
// with the block kind of the header's side (2 from the host, 31 from a
// joined player); either way the sender's announcement is used up. Every
// field is checked against its range as the message's row decodes it: in
// the host's messages a field out of range is left and the rest applied; a
// joined player's message is taken whole or not at all, and only when it
// names nothing but that player's own (its handler, or for a carried
// command the command's check, decides that).
//
// Whatever is refused (a header not taken, a data block of the wrong kind,
// a joined player's message with a field out of range or naming what is
// not its own) changes nothing and is counted for its sender in
// RefusedMessages. A lone data block without a header is not counted
// again: it is the second half of a refused message, or noise.
#pragma once

#include <cstdint>
#include <span>

namespace kalvor {

class Sim;
struct GameState;

enum class BlockTaken : uint8_t {
    Ignored,  // nothing changed
    Header,   // the sender's next data block is of the announced type
    Applied,  // a data block was applied
};

BlockTaken ReceiveBlock(Sim& sim, int fromPlayer, std::span<const uint8_t> block);

// Counts a message of player `fromPlayer` (1..6) that this machine refused.
void RefuseMessage(GameState& st, int fromPlayer);

// Whether this machine takes a header of `type` from player `fromPlayer`
// now (see above).
bool TakesHeader(const GameState& st, int fromPlayer, int type);

// ---- The sounds that tell the local player of what happened elsewhere -------
// Each plays only while the sound gate is open (2); playing closes it.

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
