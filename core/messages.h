// The network messages as one table: a row per message type (or per range
// of types that share a layout), with its id as the protocol has it, who
// sends it, to whom, its payload (a record of core/message_payloads.h:
// fields with widths and ranges), and what a receiving machine does with
// it. Encoding and decoding walk the payload's fields; no message is laid
// out by hand.
//
// On the wire every message is two blocks of 260 bytes from one sender: a
// header (int32 kind 1, int16 type at byte 4) and a data block (int32 kind
// 2 from the host, 31 from a joined player; the payload from byte 4 on,
// the bytes after its fields 0). Both are written and read here alone
// (HeaderBlock, DataBlock, ReadBlockHead).
//
// Adding a message is one row in core/message_list.def (its head says how),
// which names it once for everyone: msgid::TileTaken. A row names its
// handler, declared from the row (core/message_handlers.h) and written
// beside the rule the message carries (here armies/army_messages.cpp):
//
//   void OnTileTaken(Sim&, const Received&, const msg::TileTaken&, const record::Check&);
//
// which applies the fields in range (check.good(m, m.Army)) and leaves the
// others. A message that carries a player's command (a carrier) names the
// command instead of a handler, and the receiving machine issues the
// command for the sending player. The payload's fields take the command's
// fields of the same names; the row may name a function that fills the
// others from the state when it is posted.
//
// Rule code sends through the outbox (core/outbox.h), never by
// writing a block or OutgoingSyncCode.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/commands.h"
#include "core/record.h"

namespace kalvor {

class Sim;
struct GameState;

inline constexpr int kBlockBytes = 260;
inline constexpr int kPayloadBytes = kBlockBytes - 4;
using Block = std::array<uint8_t, kBlockBytes>;
using Payload = std::array<uint8_t, kPayloadBytes>;

// The first int32 of a block.
namespace block {
inline constexpr int32_t kHeader = 1, kHostData = 2, kJoinedData = 31;
}

// What the first bytes of a block say: its kind, and for a header the type
// it announces (an int16 on the wire, so a type past 32767 reads negative).
struct BlockHead {
    int32_t kind = 0;
    int type = 0;  // a header's only; 0 for any other kind
};
BlockHead ReadBlockHead(std::span<const uint8_t> block);
// The header that announces a message of `type`, and a data block of
// `kind` with the payload.
Block HeaderBlock(uint16_t type);
Block DataBlock(int32_t kind, const Payload& payload);

// Every message type by its name in core/message_list.def; a range of
// types by its first and last. None (0) is no message.
namespace msgid {
inline constexpr uint16_t None = 0;
#define KALVOR_MESSAGE(Name, Type, ...) inline constexpr uint16_t Name = Type;
#define KALVOR_MESSAGES(Name, FirstType, LastType, ...) \
    inline constexpr uint16_t Name##First = FirstType, Name##Last = LastType;
#define KALVOR_CARRIER(Name, Type, ...) inline constexpr uint16_t Name = Type;
#include "core/message_list.def"
#undef KALVOR_MESSAGE
#undef KALVOR_MESSAGES
#undef KALVOR_CARRIER
}  // namespace msgid

// Who sends a type: the host (data kind 2) or a joined player (kind 31).
enum class MessageFrom : uint8_t { Host, Joined };
// Where its blocks go: every other player; the host; each joined player a
// block of its own; the one player the message names.
enum class Addressing : uint8_t { All, Host, EachJoined, Player };

// A message as it arrived: its type and the sending player (1 the host,
// 2..6 a joined player; the receiver knows it from the session).
struct Received {
    uint16_t type = 0;
    int from = 0;
};

// What a row keeps of its payload record.
struct PayloadInfo {
    const char* name = "";
    std::vector<record::FieldDesc> fields;
    std::size_t bytes = 0;
    // The payload read into its record and written again.
    void (*reencode)(const uint8_t* in, uint8_t* out) = nullptr;
    // The values of a payload outside their fields' ranges.
    int (*outOfRange)(const uint8_t* in) = nullptr;
};

struct MessageRowOptions {
    uint16_t first = 0;
    uint16_t last = 0;  // 0: the row is the one type `first`
    const char* name = "";
    MessageFrom from = MessageFrom::Host;
    Addressing to = Addressing::All;
};

// How two posts of one type while the first still waits are one message
// with the later values (a tile's installations, a region's figures): they
// have the same key. Without a key every post is a message.
namespace messagekey {
struct NotKeyed {};
// One of the type waits at a time: a request repeated before it left, or
// an answer to one, takes the latest values, and a flood of requests
// cannot fill the outbox.
struct Once {
    static uint32_t of(const auto&) { return 0; }
};
struct ByNation {
    static uint32_t of(const auto& m) { return m.Nation; }
};
// A nation's totals, and apart from them the totals that carry the year's
// end: later totals of the nation never take the place of that news.
struct ByNationAndYearEnd {
    static uint32_t of(const auto& m) { return m.Nation * 2u + (m.YearEnd != 0 ? 1u : 0u); }
};
struct ByArmy {
    static uint32_t of(const auto& m) { return static_cast<uint16_t>(m.Army); }
};
struct ByTile {
    static uint32_t of(const auto& m) { return static_cast<uint32_t>(m.TileX) * 256u + m.TileY; }
};
struct ByRegion {
    static uint32_t of(const auto& m) { return m.Region; }
};
struct ByPlayer {
    static uint32_t of(const auto& m) { return m.Player; }
};
}  // namespace messagekey

struct MessageRow {
    uint16_t first = 0, last = 0;
    const char* name = "";
    MessageFrom from = MessageFrom::Host;
    Addressing to = Addressing::All;
    const PayloadInfo* payload = nullptr;
    // The command the message carries (None: it has a handler of its own).
    CommandId command = CommandId::None;
    // Applies a received payload (decoded and range-checked inside).
    void (*receive)(Sim&, const Received&, std::span<const uint8_t>) = nullptr;
    // The coalescing key of a keyed row's payload; nullptr: not keyed.
    uint32_t (*key)(std::span<const uint8_t>) = nullptr;
    // A carrying row: fills the payload's fields that are not the command's
    // from the state, when this machine posts it.
    void (*fill)(const GameState&, std::span<uint8_t>) = nullptr;

    bool holds(uint16_t type) const { return type >= first && type <= last; }

    template <typename P, void (*Handler)(Sim&, const Received&, const P&, const record::Check&),
              typename Key = messagekey::NotKeyed>
    static MessageRow handled(MessageRowOptions options) {
        MessageRow r = base<P>(options);
        r.receive = [](Sim& sim, const Received& rc, std::span<const uint8_t> bytes) {
            P p{};
            const record::Check c = record::decode(bytes.data(), p);
            Handler(sim, rc, p, c);
        };
        if constexpr (!std::is_same_v<Key, messagekey::NotKeyed>) {
            r.key = [](std::span<const uint8_t> bytes) {
                P p{};
                record::decode(bytes.data(), p);
                return Key::of(p);
            };
        }
        return r;
    }

    template <typename P, CommandId C, void (*Fill)(const GameState&, P&) = nullptr>
    static MessageRow carrying(MessageRowOptions options) {
        MessageRow r = base<P>(options);
        r.command = C;
        r.receive = [](Sim& sim, const Received& rc, std::span<const uint8_t> bytes) {
            P p{};
            const record::Check c = record::decode(bytes.data(), p);
            ReceiveCarriedCommand(sim, rc, C, payloadValues(p), c.allGood());
        };
        if constexpr (Fill != nullptr) {
            r.fill = [](const GameState& st, std::span<uint8_t> bytes) {
                P p{};
                record::decode(bytes.data(), p);
                Fill(st, p);
                record::encode(p, bytes.data());
            };
        }
        return r;
    }

    template <typename P>
    static const PayloadInfo& infoOf() {
        static const PayloadInfo info = [] {
            PayloadInfo i;
            i.name = P::recordName;
            i.fields = record::describe<P>();
            i.bytes = record::byteSize<P>();
            i.reencode = [](const uint8_t* in, uint8_t* out) {
                P p{};
                record::decode(in, p);
                record::encode(p, out);
            };
            i.outOfRange = [](const uint8_t* in) {
                P p{};
                return static_cast<int>(record::decode(in, p).bad.size());
            };
            return i;
        }();
        return info;
    }

    // The payload's values by field name, for a carried command.
    struct NamedValues {
        std::vector<std::pair<std::string, int32_t>> values;
    };
    template <typename P>
    static NamedValues payloadValues(const P& p) {
        NamedValues out;
        P::forEachField(p, [&](const record::FieldInfo& info, const auto& value) {
            record::forEachElement(value, [&](const auto& e) { out.values.emplace_back(info.name, static_cast<int32_t>(e)); });
        });
        return out;
    }
    static void ReceiveCarriedCommand(Sim& sim, const Received& rc, CommandId id, const NamedValues& values,
                                      bool allInRange);

private:
    template <typename P>
    static MessageRow base(const MessageRowOptions& options) {
        MessageRow r;
        r.first = options.first;
        r.last = options.last != 0 ? options.last : options.first;
        r.name = options.name;
        r.from = options.from;
        r.to = options.to;
        r.payload = &infoOf<P>();
        return r;
    }
};

// The table, a row for every entry of core/message_list.def.
std::span<const MessageRow> MessageTable();
// The row of a type; nullptr for a type no row holds.
const MessageRow* FindMessage(uint16_t type);

// Whether this machine takes a header of `type`: the host takes the joined
// players' types, every other machine the host's.
bool AcceptsMessage(const GameState& st, uint16_t type);

// Applies a received message of `type` from player `from`: decodes its
// payload (at least the row's bytes; the rest of a block is ignored) and
// runs the row's handler, or issues its command for `from`. A type this
// machine does not take, or that no row holds, changes nothing; false then.
bool ReceiveMessage(Sim& sim, uint16_t type, int from, std::span<const uint8_t> payload);

// Counts a message of player `fromPlayer` (1..6) that this machine refused
// (RefusedMessages): a handler refuses a joined player's message that
// names what is not that player's own, or any message out of its ranges.
void RefuseMessage(GameState& st, int fromPlayer);

// The payload bytes of a record, and back.
template <typename P>
Payload EncodePayload(const P& p) {
    Payload out{};
    record::encode(p, out.data());
    return out;
}
template <typename P>
record::Check DecodePayload(std::span<const uint8_t> bytes, P& p) {
    return record::decode(bytes.data(), p);
}

// A payload of `type` read into its record and written again (false for a
// type no row holds); and how many of its values lie outside their fields'
// ranges (-1 for a type no row holds).
bool ReencodePayload(uint16_t type, std::span<const uint8_t> payload, Payload& out);
int PayloadValuesOutOfRange(uint16_t type, std::span<const uint8_t> payload);

// The payload that carries command `c` of player `player` as message
// `type` (the carrying row's fields filled from the state where it has a
// fill). False when the row does not carry that command.
bool PayloadForCommand(const GameState& st, uint16_t type, const Command& c, Payload& out);
// The command a carrying message's payload holds; false when a field is
// out of range or the row carries none.
bool CommandFromPayload(uint16_t type, std::span<const uint8_t> payload, Command& out);

}  // namespace kalvor
