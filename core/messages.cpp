/*
 * Builds one table of message rows from core/message_list.def, once, and looks rows up by type. It
 * writes and reads the little-endian wire blocks and applies received messages. ReceiveMessage
 * checks, in order, that a row holds the type, that this machine's role takes it, that the payload
 * is long enough, that the row can receive and that the sender is in 1..6. Only then does the
 * row's receive function run. Carried commands move between payload and command by matching field
 * names, in both directions, so a carrier's payload fields must share names with its command's
 * fields.
 */
#include "core/messages.h"

#include <cstring>
#include <vector>

#include "core/message_handlers.h"
#include "core/message_payloads.h"
#include "core/sim.h"
#include "state/net_role.h"

namespace kalvor {

namespace {

// A row for every entry of the list.
const std::vector<MessageRow>& messageRows() {
    using F = MessageFrom;
    using A = Addressing;
    // A function-local static, so the rows are built on the first call and every later call
    // returns the same vector. FindMessage scans it in order and takes the first row that holds a
    // type.
    static const std::vector<MessageRow> rows = {
#define KALVOR_MESSAGES(Name, First, Last, Caption, From, To, Payload, Key, Handler)                     \
    MessageRow::handled<msg::Payload, Handler, messagekey::Key>(                                         \
        {.first = First, .last = Last, .name = Caption, .from = F::From, .to = A::To}),
#define KALVOR_MESSAGE(Name, Type, Caption, From, To, Payload, Key, Handler) \
    KALVOR_MESSAGES(Name, Type, Type, Caption, From, To, Payload, Key, Handler)
#define KALVOR_CARRIER(Name, Type, Caption, From, To, Payload, Command, Fill) \
    MessageRow::carrying<msg::Payload, CommandId::Command, Fill>(             \
        {.first = Type, .name = Caption, .from = F::From, .to = A::To}),
#include "core/message_list.def"
#undef KALVOR_MESSAGE
#undef KALVOR_MESSAGES
#undef KALVOR_CARRIER
    };
    return rows;
}

// Writes little-endian: -1 becomes FF FF FF FF, and 2 becomes 02 00 00 00.
void putInt32(uint8_t* p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
// A command's values from the payload's fields of the same names, element
// by element; false when the payload lacks one.
bool commandValues(const CommandRow& row, const MessageRow::NamedValues& named, Command& out) {
    // Starts from zero so the values are clean, but on false `out` may already hold some of them.
    out = Command{};
    out.id = row.id;
    int v = 0;
    for (const record::FieldDesc& f : row.info->fields) {
        if (f.pad) continue;
        int taken = 0;
        // For a field with count 3, the first three payload values of that name fill v[v..v+2] in
        // payload order. Later ones are ignored, and fewer than three returns false. Pad fields
        // never advance v.
        for (const auto& [name, value] : named.values) {
            if (name != f.name) continue;
            if (taken == f.count) break;
            out.v[static_cast<size_t>(v + taken)] = value;
            ++taken;
        }
        if (taken != f.count) return false;
        v += f.count;
    }
    return true;
}

// A payload's values by name, decoded with the row's own layout.
MessageRow::NamedValues namedValues(const MessageRow& row, std::span<const uint8_t> bytes) {
    MessageRow::NamedValues out;
    for (const record::FieldDesc& f : row.payload->fields) {
        if (f.pad) continue;
        for (int e = 0; e < f.count; ++e) {
            const std::size_t at = f.offset + static_cast<std::size_t>(e * f.width);
            uint32_t u = 0;
            // Reads width bytes little-endian. Callers first check that the payload holds at least
            // the row's bytes.
            for (int b = 0; b < f.width; ++b) u |= static_cast<uint32_t>(bytes[at + static_cast<std::size_t>(b)]) << (8 * b);
            int32_t v = static_cast<int32_t>(u);
            // Sign-extends narrow signed fields: with width 1, byte FE gives u=254, its top bit is
            // set, and 254-256 gives -2. A 4-byte field is already signed by the cast.
            if (f.isSigned && f.width < 4 && (u & (1u << (8 * f.width - 1))) != 0) v -= int32_t{1} << (8 * f.width);
            out.values.emplace_back(f.name, v);
        }
    }
    return out;
}

void putValue(uint8_t* p, int width, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int b = 0; b < width; ++b) p[b] = static_cast<uint8_t>(u >> (8 * b));
}
}  // namespace

// Views the static vector, so the span stays valid for the whole run.
std::span<const MessageRow> MessageTable() { return messageRows(); }

const MessageRow* FindMessage(uint16_t type) {
    for (const MessageRow& r : messageRows())
        if (r.holds(type)) return &r;
    return nullptr;
}

BlockHead ReadBlockHead(std::span<const uint8_t> block) {
    BlockHead h;
    // A block shorter than 4 bytes reads as kind 0, type 0.
    if (block.size() < 4) return h;
    uint32_t u = 0;
    for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(block[i]) << (8 * i);
    h.kind = static_cast<int32_t>(u);
    // A header shorter than 6 bytes keeps type 0. Type FFFF reads as -1 through the int16 cast.
    if (h.kind == block::kHeader && block.size() >= 6)
        h.type = static_cast<int16_t>(static_cast<uint16_t>(block[4] | (block[5] << 8)));
    return h;
}

Block HeaderBlock(uint16_t type) {
    Block b{};
    putInt32(b.data(), block::kHeader);
    // For type 0x0102, bytes 4 and 5 are 02 01. The rest of the block stays 0.
    b[4] = static_cast<uint8_t>(type & 0xFF);
    b[5] = static_cast<uint8_t>(type >> 8);
    return b;
}

Block DataBlock(int32_t kind, const Payload& payload) {
    Block b{};
    putInt32(b.data(), kind);
    // Copies all 256 payload bytes after the kind, so zeros past the record's fields go out as
    // they are.
    std::memcpy(b.data() + 4, payload.data(), payload.size());
    return b;
}

void MessageRow::ReceiveCarriedCommand(Sim& sim, const Received& rc, CommandId id, const NamedValues& values,
                                       bool allInRange) {
    const CommandRow* row = FindCommand(id);
    Command c;
    // A field out of its range leaves the whole command out: it names the
    // thing the command acts on or how.
    if (!row || !allInRange || !commandValues(*row, values, c)) return;
    sim.issue(rc.from, c);
}

bool AcceptsMessage(const GameState& st, uint16_t type) {
    const MessageRow* row = FindMessage(type);
    if (!row) return false;
    const bool host = RoleOf(st) == NetRole::Host;
    // The host takes only rows sent by joined players; any other machine takes only the host's
    // rows.
    return row->from == MessageFrom::Joined ? host : !host;
}

bool ReceiveMessage(Sim& sim, uint16_t type, int from, std::span<const uint8_t> payload) {
    const MessageRow* row = FindMessage(type);
    if (!row || !AcceptsMessage(sim.st(), type) || payload.size() < row->payload->bytes || !row->receive) return false;
    if (from < 1 || from > 6) return false;
    row->receive(sim, Received{type, from}, payload);
    return true;
}

void RefuseMessage(GameState& st, int fromPlayer) {
    if (fromPlayer < 1 || fromPlayer > kPlayerCount) return;
    // Indexed by player number itself, so the array needs slots up to kPlayerCount. The count
    // stops at UINT32_MAX instead of wrapping.
    uint32_t& n = st.RefusedMessages[fromPlayer];
    if (n < UINT32_MAX) ++n;
}

bool ReencodePayload(uint16_t type, std::span<const uint8_t> payload, Payload& out) {
    const MessageRow* row = FindMessage(type);
    if (!row || payload.size() < row->payload->bytes) return false;
    // Zeroed first so bytes past the record stay 0, as the wire needs.
    out.fill(0);
    row->payload->reencode(payload.data(), out.data());
    return true;
}

int PayloadValuesOutOfRange(uint16_t type, std::span<const uint8_t> payload) {
    const MessageRow* row = FindMessage(type);
    if (!row || payload.size() < row->payload->bytes) return -1;
    return row->payload->outOfRange(payload.data());
}

bool PayloadForCommand(const GameState& st, uint16_t type, const Command& c, Payload& out) {
    const MessageRow* row = FindMessage(type);
    const CommandRow* cmd = FindCommand(c.id);
    if (!row || !cmd || row->command != c.id) return false;
    out.fill(0);
    // Each command field's values go into the payload field of its name.
    int v = 0;
    for (const record::FieldDesc& f : cmd->info->fields) {
        if (f.pad) continue;
        for (const record::FieldDesc& p : row->payload->fields) {
            if (p.pad || p.name != f.name) continue;
            // Copies the shorter of the two counts; payload elements past it stay 0. A command
            // field with no payload namesake is skipped, but v still advances past it.
            for (int e = 0; e < f.count && e < p.count; ++e)
                putValue(out.data() + p.offset + static_cast<std::size_t>(e * p.width), p.width,
                         c.v[static_cast<size_t>(v + e)]);
        }
        v += f.count;
    }
    // Fill runs last, so it sees the command's values already in place and sets the remaining
    // fields from the state.
    if (row->fill) row->fill(st, out);
    return true;
}

bool CommandFromPayload(uint16_t type, std::span<const uint8_t> payload, Command& out) {
    const MessageRow* row = FindMessage(type);
    if (!row || row->command == CommandId::None || payload.size() < row->payload->bytes) return false;
    const CommandRow* cmd = FindCommand(row->command);
    Command c;
    // The range check runs on the command's values after the name mapping, not on the payload
    // record.
    if (!cmd || !commandValues(*cmd, namedValues(*row, payload), c) || !cmd->info->inRange(c.v.data())) return false;
    out = c;
    return true;
}

}  // namespace kalvor
