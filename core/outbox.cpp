/*
 * Keeps outgoing messages in a ring of kOutboxCapacity entries held in GameState, where OutboxHead
 * is the front's entry and OutboxCount the number waiting. Posts append at the back, or overwrite
 * a waiting entry of a keyed type. TakeNextBlocks drains the front over two calls: first its
 * header block, then its data block or blocks, after which the entry leaves. OutgoingSyncCode
 * records which half is due: the front's type before its header goes, 10000 plus the type after,
 * and 0 when the outbox is empty.
 */
#include "core/outbox.h"

#include <cstring>

#include "core/message_payloads.h"
#include "state/game_state.h"
#include "state/net_role.h"

namespace kalvor {

namespace {

// The entry `i` places behind the front (0 the front), 1-based.
int entryAt(const GameState& st, int i) {
    // A head outside 1..kOutboxCapacity is read as 1. For example, head 5 with i 2 gives entry 7,
    // and a head equal to the capacity with i 1 wraps to entry 1.
    const int head = st.OutboxHead >= 1 && st.OutboxHead <= kOutboxCapacity ? st.OutboxHead : 1;
    return (head - 1 + i) % kOutboxCapacity + 1;
}

// Whether this machine may send the row's messages now.
bool maySend(const GameState& st, const MessageRow& row) {
    // Outside a network game nothing is sent; otherwise a host type needs the Host role and any
    // other type needs the Joined role.
    if (PhaseOf(st) == NetPhase::None) return false;
    const NetRole role = RoleOf(st);
    return row.from == MessageFrom::Host ? role == NetRole::Host : role == NetRole::Joined;
}

// Rows without a key function give key 0.
uint32_t keyOf(const MessageRow& row, const Payload& p) { return row.key ? row.key(p) : 0; }

void store(GameState& st, int e, const OutgoingMessage& m, uint32_t key) {
    st.OutboxType[e] = m.type;
    st.OutboxTo[e] = m.to;
    st.OutboxKey[e] = key;
    // Payload rows are indexed from 1; exactly kOutboxPayloadBytes are copied.
    std::memcpy(&st.OutboxPayload[e][1], m.payload.data(), kOutboxPayloadBytes);
}

void push(GameState& st, const OutgoingMessage& m, uint32_t key) {
    // An empty ring restarts at entry 1.
    if (st.OutboxCount == 0) st.OutboxHead = 1;
    store(st, entryAt(st, st.OutboxCount), m, key);
    st.OutboxCount = static_cast<uint16_t>(st.OutboxCount + 1);
    // Only a post into an empty outbox sets the code, to the new front's type, so the front's
    // header is due next.
    if (st.OutgoingSyncCode == 0) st.OutgoingSyncCode = static_cast<int16_t>(st.OutboxType[entryAt(st, 0)]);
}

// The front message's header has gone: its data is due.
bool frontStarted(const GameState& st) {
    // True once TakeNextBlocks has sent the front's header. The front must not change after that,
    // because its data block has still to go.
    return st.OutboxCount > 0 && st.OutgoingSyncCode == 10000 + st.OutboxType[entryAt(st, 0)];
}

}  // namespace

bool PostMessage(GameState& st, const OutgoingMessage& m) {
    const MessageRow* row = FindMessage(m.type);
    if (!row || !maySend(st, *row)) return false;
    const uint32_t key = keyOf(*row, m.payload);
    if (row->key) {
        // The same thing still waiting takes the later values, unless its
        // header has already gone, or a month's chain waits behind it: the
        // chain's check holds the world as it stood when the chain was
        // posted, so later values must not overtake it; they go behind it.
        const int first = frontStarted(st) ? 1 : 0;
        // Searches from the newest entry back toward the front, leaving out the front once its
        // header has gone.
        for (int i = st.OutboxCount - 1; i >= first; --i) {
            const int e = entryAt(st, i);
            if (st.OutboxType[e] == msgid::RegionProsperity) break;
            if (st.OutboxType[e] == m.type && st.OutboxKey[e] == key && st.OutboxTo[e] == m.to) {
                store(st, e, m, key);
                return true;
            }
        }
    }
    if (st.OutboxCount >= kOutboxCapacity) {
        // The drop count stops at UINT32_MAX rather than wrapping.
        if (st.OutboxDropped < UINT32_MAX) ++st.OutboxDropped;
        return false;
    }
    push(st, m, key);
    return true;
}

bool PostMessageOnce(GameState& st, const OutgoingMessage& m) {
    // A front whose header has gone does not count as waiting, so an equal message is posted again
    // behind it.
    for (int i = frontStarted(st) ? 1 : 0; i < st.OutboxCount; ++i) {
        const OutgoingMessage w = OutboxEntry(st, i);
        if (w.type == m.type && w.to == m.to && w.payload == m.payload) return true;
    }
    return PostMessage(st, m);
}

void PostToOtherJoined(GameState& st, int sender, const OutgoingMessage& m) {
    // Player 1 is skipped. Each copy is posted on its own, so some copies may be refused or
    // dropped while others queue.
    for (int p = 2; p <= kPlayerCount; ++p) {
        if (p == sender || !JoinedPlayerPresent(st, p)) continue;
        OutgoingMessage to = m;
        to.to = static_cast<uint8_t>(p);
        PostMessage(st, to);
    }
}

bool PostChain(GameState& st, std::span<const OutgoingMessage> chain) {
    for (const OutgoingMessage& m : chain) {
        const MessageRow* row = FindMessage(m.type);
        // Every row is checked before anything is queued, so a refused chain leaves the outbox
        // untouched.
        if (!row || !maySend(st, *row)) return false;
    }
    if (st.OutboxCount + chain.size() > static_cast<std::size_t>(kOutboxCapacity)) {
        // The sum is widened to 64 bits so it cannot wrap before it is capped.
        const uint64_t dropped = uint64_t{st.OutboxDropped} + chain.size();
        st.OutboxDropped = static_cast<uint32_t>(dropped > UINT32_MAX ? UINT32_MAX : dropped);
        return false;
    }
    for (const OutgoingMessage& m : chain) push(st, m, 0);
    return true;
}

int OutboxWaiting(const GameState& st) { return st.OutboxCount; }

bool OutboxHolds(const GameState& st, uint16_t type) {
    for (int i = 0; i < st.OutboxCount; ++i)
        if (st.OutboxType[entryAt(st, i)] == type) return true;
    return false;
}

OutgoingMessage OutboxEntry(const GameState& st, int i) {
    OutgoingMessage m;
    if (i < 0 || i >= st.OutboxCount) return m;
    const int e = entryAt(st, i);
    m.type = st.OutboxType[e];
    m.to = st.OutboxTo[e];
    std::memcpy(m.payload.data(), &st.OutboxPayload[e][1], kOutboxPayloadBytes);
    return m;
}

std::vector<OutgoingBlock> TakeNextBlocks(GameState& st) {
    std::vector<OutgoingBlock> out;
    // An empty outbox also clears the sync code.
    if (st.OutboxCount == 0) {
        st.OutgoingSyncCode = 0;
        return out;
    }
    const int e = entryAt(st, 0);
    const uint16_t type = st.OutboxType[e];
    const MessageRow* row = FindMessage(type);
    // A type with no row goes to all.
    const BlockTo toHost = row && row->to == Addressing::Host ? BlockTo::Host : BlockTo::All;
    if (!frontStarted(st)) {
        OutgoingBlock b;
        b.bytes = HeaderBlock(type);
        b.to = toHost;
        // A message to one player announces itself to that player alone.
        if (row && row->to == Addressing::Player) {
            b.to = BlockTo::Player;
            b.player = st.OutboxTo[e];
        }
        out.push_back(b);
        // Marks the header as sent, so the next call sends the data.
        st.OutgoingSyncCode = static_cast<int16_t>(10000 + type);
        return out;
    }
    OutgoingBlock b;
    b.bytes = DataBlock(row && row->from == MessageFrom::Joined ? block::kJoinedData : block::kHostData,
                        OutboxEntry(st, 0).payload);
    if (row && row->to == Addressing::EachJoined) {
        // Joined players are numbered from 2. With JoinedPlayerCount 3, copies go to players 2, 3
        // and 4, and never beyond kPlayerCount.
        for (int p = 2; p <= st.JoinedPlayerCount + 1 && p <= kPlayerCount; ++p) {
            b.to = BlockTo::Player;
            b.player = p;
            out.push_back(b);
        }
    } else if (row && row->to == Addressing::Player) {
        b.to = BlockTo::Player;
        b.player = st.OutboxTo[e];
        out.push_back(b);
    } else {
        b.to = toHost;
        out.push_back(b);
    }
    // The head moves one entry on, wrapping. The new front's type becomes the code, so its header
    // goes on the next call.
    st.OutboxHead = static_cast<uint16_t>(entryAt(st, 1));
    st.OutboxCount = static_cast<uint16_t>(st.OutboxCount - 1);
    st.OutgoingSyncCode = st.OutboxCount > 0 ? static_cast<int16_t>(st.OutboxType[entryAt(st, 0)]) : 0;
    return out;
}

}  // namespace kalvor
