// The messages waiting in a game's outbox, decoded, for tests.
#pragma once

#include <cstdint>
#include <vector>

#include "state/game_state.h"
#include "core/message_payloads.h"
#include "core/outbox.h"

namespace kalvor {

// The payloads of every waiting message of `type`, front first.
template <typename P>
std::vector<P> PostedPayloads(const GameState& st, uint16_t type) {
    std::vector<P> out;
    for (int i = 0; i < OutboxWaiting(st); ++i) {
        const OutgoingMessage m = OutboxEntry(st, i);
        if (m.type != type) continue;
        P p{};
        DecodePayload(m.payload, p);
        out.push_back(p);
    }
    return out;
}

// The types of the waiting messages, front first.
inline std::vector<uint16_t> PostedTypes(const GameState& st) {
    std::vector<uint16_t> out;
    for (int i = 0; i < OutboxWaiting(st); ++i) out.push_back(OutboxEntry(st, i).type);
    return out;
}

// Takes the message `i` places behind the front out of the outbox, as if
// it were lost on its way; of the front message whose header has left, the
// data block is lost.
inline void DropFromOutbox(GameState& st, int i) {
    const int n = st.OutboxCount;
    if (i < 0 || i >= n) return;
    auto entry = [&](int k) { return (st.OutboxHead - 1 + k) % kOutboxCapacity + 1; };
    for (int k = i; k + 1 < n; ++k) {
        const int to = entry(k), from = entry(k + 1);
        st.OutboxType[to] = st.OutboxType[from];
        st.OutboxTo[to] = st.OutboxTo[from];
        st.OutboxKey[to] = st.OutboxKey[from];
        st.OutboxPayload[to] = st.OutboxPayload[from];
    }
    st.OutboxCount = static_cast<uint16_t>(n - 1);
    if (i == 0) st.OutgoingSyncCode = st.OutboxCount > 0 ? static_cast<int16_t>(st.OutboxType[entry(0)]) : 0;
}

}  // namespace kalvor
