// The table of the player's decisions, and the one door through which they
// change the game.
#include <algorithm>

#include "core/command_list.h"
#include "core/commands.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "state/net_role.h"

namespace kalvor {

namespace {

// A row for every entry of the list: its record, its check and apply, who
// may issue it and the messages that carry it.
const std::vector<CommandRow>& commandRows() {
    static const std::vector<CommandRow> rows = {
#define KALVOR_COMMAND(Name, Issuers, FromHost, FromJoined, ...) \
    CommandRow::of<cmd::Name, Check##Name, Apply##Name>(        \
        {.issuers = Issuers, .message = {.fromHost = msgid::FromHost, .fromJoined = msgid::FromJoined}}),
#include "core/command_list.def"
#undef KALVOR_COMMAND
    };
    return rows;
}

IssueResult refuse(const char* why) { return IssueResult{Refusal{why}}; }

// The issuer bit of the part player p plays on this machine's game.
uint8_t issuerOf(const GameState& s, int player) {
    switch (RoleOfPlayer(s, player)) {
    case NetRole::Single: return kSinglePlayer;
    case NetRole::Host: return kHost;
    case NetRole::Joined: return kJoinedPlayer;
    }
    return 0;
}

// The message that carries the row's command from a machine of that role.
uint16_t carrierFrom(const CommandRow& row, NetRole role) {
    return role == NetRole::Host ? row.message.fromHost : role == NetRole::Joined ? row.message.fromJoined : 0;
}
}  // namespace

std::span<const CommandRow> CommandTable() { return commandRows(); }

const CommandRow* FindCommand(CommandId id) {
    for (const CommandRow& r : commandRows())
        if (r.id == id) return &r;
    return nullptr;
}

IssueResult Sim::issue(int player, const Command& c) {
    const CommandRow* row = FindCommand(c.id);
    if (!row) return refuse("no such command");
    GameState& s = st();
    if (player < 1 || player > kPlayerCount) return refuse("no such player");
    const bool local = player == s.LocalPlayer;
    const NetRole role = RoleOfPlayer(s, player);
    // A command that no message carries is this machine's player's alone;
    // another player's arrives only in a network game, by its message.
    if (!local && (PhaseOf(s) == NetPhase::None || carrierFrom(*row, role) == 0))
        return refuse("the command is not this player's to give here");
    if ((row->issuers & issuerOf(s, player)) == 0) return refuse("the player's part does not give this command");
    for (int i = row->info->values; i < kCommandValues; ++i)
        if (c.v[static_cast<size_t>(i)] != 0) return refuse("a value beyond the command's fields");
    if (!row->info->inRange(c.v.data())) return refuse("a field is out of its range");
    if (const Refusal r = row->check(s, player, c)) return IssueResult{r};
    const int code = row->apply(*this, player, c);
    if (recorder_) recorder_->push_back(IssuedCommand{clock_.now(), player, c});
    // The command goes to the other players where its row names a message.
    if (local && PhaseOf(s) != NetPhase::None)
        if (const uint16_t type = carrierFrom(*row, role)) {
            OutgoingMessage m;
            m.type = type;
            if (PayloadForCommand(s, type, c, m.payload)) PostMessage(s, m);
        }
    IssueResult done;
    done.code = code;
    return done;
}

std::vector<uint8_t> EncodeCommand(const Command& c) {
    const CommandRow* row = FindCommand(c.id);
    if (!row) return {};
    std::vector<uint8_t> out(1 + row->info->bytes);
    out[0] = static_cast<uint8_t>(c.id);
    row->info->encode(c.v.data(), out.data() + 1);
    return out;
}

bool DecodeCommand(std::span<const uint8_t> bytes, Command& out) {
    if (bytes.empty()) return false;
    const CommandRow* row = FindCommand(static_cast<CommandId>(bytes[0]));
    if (!row || bytes.size() != 1 + row->info->bytes) return false;
    Command c;
    c.id = row->id;
    row->info->decode(bytes.data() + 1, c.v.data());
    if (!row->info->inRange(c.v.data())) return false;
    out = c;
    return true;
}

}  // namespace kalvor
