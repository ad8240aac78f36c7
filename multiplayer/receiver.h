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
// RefusedMessages (RefuseMessage, core/messages.h). A lone data block without a header is not counted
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

// Whether this machine takes a header of `type` from player `fromPlayer`
// now (see above).
bool TakesHeader(const GameState& st, int fromPlayer, int type);

}  // namespace kalvor
