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

// ---- What the rules post, by what happened -----------------------------------

// Host only: the installations of tile (x, y) changed (HostTileInstallations).
void QueueNetTile(GameState& st, int x, int y);
// Host only: the installations under army `army` changed (HostTileInstallations).
void QueueNetArmyTile(GameState& st, int army);
// A running network game: army `army` took tile (x, y) (TileTaken).
void QueueNetTileCapture(GameState& st, int x, int y, int army);
// A running network game: the fortification of tile (x, y), damaged by army
// `army`, is now `value` (FortChanged).
void QueueNetFortChange(GameState& st, int x, int y, int value, int army);
// Any machine of a running game: the tile of map job `slot` changed
// (HostTileInstallations or JoinedTileInstallations).
void QueueNetJobTile(GameState& st, int slot);
// Host only: army `army` of nation `nation` was raised (NewArmy).
void QueueNetArmyState(GameState& st, int army, int nation);
// A running game's host: army `army` was removed for `reason` (ArmyRemoved).
void QueueNetArmyRemoval(GameState& st, int army, int reason);
// A running game: the regional random event just raised (RandomEventKind)
// struck `region` (RandomEvent).
void PostNetNationEvent(GameState& st, int region);
// A joined player of a running game: the realm event just raised
// (RandomEventKind), with its good where it has one (RealmEvent).
void PostNetClientNationEvent(GameState& st, int value);
// A running network game: person `person` entered the local player's
// service (kind 1) or died in it (kind 2), as HostPersonNews or
// JoinedPersonNews. Every such news is a message of its own.
void PostNetPersonNews(GameState& st, int person, int kind);
// A running network game: relations of `nation` changed; its column of the
// relation matrix leaves as HostRelations or JoinedRelations. A column of
// the same nation still waiting takes the later values.
void PostNetRelations(GameState& st, int nation);
// A running network game: the local player's own relations changed by a
// nation's answer; the local nation's column leaves as HostOwnRelations or
// JoinedOwnRelations.
void PostNetOwnRelations(GameState& st);

// A running network game: the local player's people were appeased or
// angered; every region's mood leaves as HostRegionMoods or
// JoinedRegionMoods (a mood still waiting takes the later values).
void PostNetRegionMoods(GameState& st);
// A running network game: a mood event changed the people of the local
// player's regions, or settlers left every one of them for a colony; each
// region's inhabitants leave as HostRegionPopulation or
// JoinedRegionPopulation (a region's still waiting takes the later value).
void PostNetOwnRegionsChange(GameState& st);
// A running network game: the army operation against an uprising cost lives
// in `region` (0: none named) and in the local player's armies; the size of
// army `army` (the player's last slot) leaves with it, as HostArmyOperation
// or JoinedArmyOperation.
void PostNetArmyOperation(GameState& st, int region, int army);

// ---- The agents' deeds against another player's nation --------------------------
// A running network game: the local player's agents struck nation `target`
// (47..52, another player's). A joined player tells the host, which passes
// it on; the host tells the target's player alone (nothing for a player
// no longer in the session).

// A relative (agent_loss::kRelative) or an adviser (kAdviser) of the
// target's ruler was killed (HostAgentKill or JoinedAgentKill).
void PostNetAgentKill(GameState& st, int target, int loss);
// The target's regions lost prosperity; every region's leaves
// (HostAgentDamage or JoinedAgentDamage).
void PostNetAgentDamage(GameState& st, int target);
// Missionaries converted people of the target's region `region`; its
// believers leave (HostAgentConversion or JoinedAgentConversion).
void PostNetAgentConversion(GameState& st, int region, int target);
// The target's regions' moods fell; every region's leaves (HostAgentUnrest
// or JoinedAgentUnrest).
void PostNetAgentUnrest(GameState& st, int target);
// An agent of the local player was caught in the target's realm
// (HostAgentsCaught or JoinedAgentsCaught).
void PostNetAgentsCaught(GameState& st, int target);

}  // namespace kalvor
