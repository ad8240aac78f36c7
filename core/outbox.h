// What the rules leave for the other players of a network game. Rule code
// never sends and never writes the outbox's fields: it posts a message
// (type and payload) and the sender takes the outbox's blocks one per tick,
// first in, first out. So two posts in one tick both leave, in the order
// they were posted, and a chain posted as one (the monthly chain) leaves
// whole, nothing between its messages.
//
// A post is refused (false, nothing queued) on a machine that is in no
// network game or whose role does not send that type, and when the type's
// row does not take that payload. A keyed type (a tile's installations, a
// region's figures, a request) already waiting takes the later values in
// its place. A post that finds the outbox full is counted in OutboxDropped.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/message_payloads.h"
#include "core/messages.h"

namespace kalvor {

struct GameState;

// A message to post: its type, payload and (for a message to one player)
// that player.
struct OutgoingMessage {
    uint16_t type = 0;
    uint8_t to = 0;
    Payload payload{};
};

template <typename P>
OutgoingMessage MakeMessage(uint16_t type, const P& payload, int toPlayer = 0) {
    OutgoingMessage m;
    m.type = type;
    m.to = static_cast<uint8_t>(toPlayer);
    m.payload = EncodePayload(payload);
    return m;
}

// Posts one message; see above.
bool PostMessage(GameState& st, const OutgoingMessage& m);
template <typename P>
bool PostMessage(GameState& st, uint16_t type, const P& payload, int toPlayer = 0) {
    const MessageRow* row = FindMessage(type);
    if (!row || row->payload != &MessageRow::infoOf<P>()) return false;
    return PostMessage(st, MakeMessage(type, payload, toPlayer));
}
// Posts one message unless the very same one (type, addressee and payload)
// still waits to leave: an answer repeated while the first is on its way
// is that answer, so that a flood of what it answers cannot fill the
// outbox. True when it waits (posted now or before).
bool PostMessageOnce(GameState& st, const OutgoingMessage& m);
template <typename P>
bool PostMessageOnce(GameState& st, uint16_t type, const P& payload, int toPlayer = 0) {
    const MessageRow* row = FindMessage(type);
    if (!row || row->payload != &MessageRow::infoOf<P>()) return false;
    return PostMessageOnce(st, MakeMessage(type, payload, toPlayer));
}
// The host passes a joined player's news on: posts it to each joined
// player still in the session but `sender`, who has it already.
void PostToOtherJoined(GameState& st, int sender, const OutgoingMessage& m);
template <typename P>
void PostToOtherJoined(GameState& st, int sender, uint16_t type, const P& payload) {
    const MessageRow* row = FindMessage(type);
    if (row && row->payload == &MessageRow::infoOf<P>()) PostToOtherJoined(st, sender, MakeMessage(type, payload));
}
// Posts messages that leave one after another: all, or (with too little
// room) none, each of them counted as dropped.
bool PostChain(GameState& st, std::span<const OutgoingMessage> chain);

// Messages waiting, whether one of `type` is among them, and the one `i`
// places behind the front (0 the front; i below OutboxWaiting).
int OutboxWaiting(const GameState& st);
bool OutboxHolds(const GameState& st, uint16_t type);
OutgoingMessage OutboxEntry(const GameState& st, int i);

// Where a block goes.
enum class BlockTo : uint8_t { All, Host, Player };
struct OutgoingBlock {
    Block bytes{};
    BlockTo to = BlockTo::All;
    int player = 0;  // BlockTo::Player: 2..6
};

// The sender's tick: the header of the front message, or its data block
// (one per joined player for a message addressed to each), after which the
// message leaves the outbox. Nothing when the outbox is empty. A message
// to one player goes, header and data, to that player alone.
std::vector<OutgoingBlock> TakeNextBlocks(GameState& st);

// The host's monthly chain (the inhabitants, the army list, the regions'
// owners and prosperity: MonthInhabitants .. RegionProsperity), from the
// state as it is now, as one chain. The army list goes on from where
// last month's stopped when it took more than its sixteen blocks.
bool PostMonthlyChain(GameState& st);

// What the rules post, message by message, is written beside the rule that
// posts it, in that rule's folder (armies/army_messages.h for the armies'
// news, turn/realm/diplomacy_messages.h for the relations, ...).

}  // namespace kalvor
