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

}  // namespace kalvor
