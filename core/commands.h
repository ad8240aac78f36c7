// The player's decisions as commands: one table, a row per decision, and
// one door, Sim::issue, through which every decision changes the game.
//
// A window hit-tests and issues; it never writes the shared state. The same
// command reaches Sim::issue from a joined player's message at the host, and
// from a recorded list in a replay.
//
// Adding a command is one entry in core/command_list.def, with a comment
// that says what it decides: its name, who may issue it, the messages that
// carry it (by their names; None where it is this machine's player's
// alone) and its fields with their ranges:
//
//   // The realm's tax rate; no higher than the tax ceiling (TaxCeiling).
//   KALVOR_COMMAND(SetTaxRate, kEveryRole, None, None, (Rate, 0, 90, uint8_t))
//   KALVOR_COMMAND(OrderArmy, kEveryRole, None, ArmyOrder, (TargetY, 1, 230, uint8_t)...)
//
// From it come the id (CommandId::SetTaxRate), the record with its fields
// (cmd::SetTaxRate, core/command_list.h), the row of the table
// (core/command_table.cpp) and the declarations of its two handlers, which
// are written next to the rule they drive:
//
//   Refusal CheckSetTaxRate(const GameState& st, int player, const cmd::SetTaxRate& c);
//   int ApplySetTaxRate(Sim& sim, int player, const cmd::SetTaxRate& c);
//
// The check reads the state and refuses ({"why", code}) or not ({}); it
// never writes, and it decides every refusal, so that an apply that runs
// does what the command says. The apply changes the game and returns a
// code for the issuer (0 when there is nothing to tell). A window issues
// with issue(cmd::SetTaxRate{.Rate = 30}) (core/ui/game_window.h), a rule
// or a test with sim.issue(player, ...). The command table test needs a
// sample of the new command (tests/core/commands_test.cpp).
//
// Sim::issue(player, command) refuses a command that no row has, a player
// that may not issue it (issuers; a command that no message carries is this
// machine's player's alone), a field outside its range, or what the check
// refuses; a refused command changes nothing. Otherwise the apply runs, and
// when this machine's player issued it in a network game and the row names
// a message for the player's role, that message is posted: its payload
// fields take the command's fields of the same names, and the message row
// may fill the rest from the state (core/messages.h). The receiving
// machine's row for that message turns it back into the command and issues
// it for the sending player; its apply then sees `player` != LocalPlayer and
// does the part that belongs to every machine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/record.h"

namespace kalvor {

class Sim;
struct GameState;

// Every command by its name, in the order of core/command_list.def.
enum class CommandId : uint8_t {
    None = 0,
#define KALVOR_COMMAND(Name, ...) Name,
#include "core/command_list.def"
#undef KALVOR_COMMAND
    Count
};

// The most values (field elements) a command holds.
inline constexpr int kCommandValues = 8;

// A command as it is issued, recorded and replayed: its id and its field
// values in the order of its record.
struct Command {
    CommandId id = CommandId::None;
    std::array<int32_t, kCommandValues> v{};
    bool operator==(const Command&) const = default;
};

// Makes the command of a record: Command c = toCommand(SetTaxRate{.Rate = 30}).
template <typename T>
Command toCommand(const T& record) {
    static_assert(sizeof(T) > 0 && T::id != CommandId::None);
    Command c;
    c.id = T::id;
    record::toValues(record, c.v.data());
    return c;
}
template <typename T>
T fromCommand(const Command& c) {
    T r{};
    record::fromValues(c.v.data(), r);
    return r;
}

// Who may issue a command, by the part the issuing player plays.
enum Issuer : uint8_t {
    kSinglePlayer = 1,  // the player of a game alone
    kHost = 2,          // player 1 of a network game
    kJoinedPlayer = 4,  // players 2..6 of a network game
};
inline constexpr uint8_t kEveryRole = kSinglePlayer | kHost | kJoinedPlayer;
inline constexpr uint8_t kSingleOrHost = kSinglePlayer | kHost;

// Why a command is refused (why == nullptr: it is not), with a code the
// issuing window may show (a recruitment's reason, for one).
struct Refusal {
    const char* why = nullptr;
    int code = 0;
    explicit operator bool() const { return why != nullptr; }
};

// What Sim::issue answers: refused (with the reason), or applied with the
// code the apply returned (for example a fortress tile's new state).
struct IssueResult {
    Refusal refused;
    int code = 0;
    bool applied() const { return refused.why == nullptr; }
    explicit operator bool() const { return applied(); }
};

// The messages that carry a command to the other players: the type a host
// sends, the type a joined player sends; 0 (msgid::None) where that role
// sends none.
struct CarriedBy {
    uint16_t fromHost = 0;
    uint16_t fromJoined = 0;
};

// What the table keeps of a record type: its name, its fields and their
// values' ranges.
struct CommandRecordInfo {
    const char* name = "";
    std::vector<record::FieldDesc> fields;
    int values = 0;      // never more than kCommandValues (a test checks the table)
    std::size_t bytes = 0;
    bool (*inRange)(const int32_t* values) = nullptr;
    void (*encode)(const int32_t* values, uint8_t* out) = nullptr;
    void (*decode)(const uint8_t* in, int32_t* values) = nullptr;
};

struct CommandRowOptions {
    uint8_t issuers = kEveryRole;
    CarriedBy message{};
};

struct CommandRow {
    CommandId id = CommandId::None;
    uint8_t issuers = kEveryRole;
    CarriedBy message{};
    const CommandRecordInfo* info = nullptr;
    Refusal (*check)(const GameState&, int player, const Command&) = nullptr;
    int (*apply)(Sim&, int player, const Command&) = nullptr;

    const char* name() const { return info ? info->name : ""; }

    // The row of record type T with its handlers.
    template <typename T, Refusal (*Check)(const GameState&, int, const T&), int (*Apply)(Sim&, int, const T&)>
    static CommandRow of(CommandRowOptions options) {
        CommandRow r;
        r.id = T::id;
        r.issuers = options.issuers;
        r.message = options.message;
        r.info = &infoOf<T>();
        r.check = [](const GameState& st, int player, const Command& c) { return Check(st, player, fromCommand<T>(c)); };
        r.apply = [](Sim& sim, int player, const Command& c) { return Apply(sim, player, fromCommand<T>(c)); };
        return r;
    }

    template <typename T>
    static const CommandRecordInfo& infoOf() {
        static const CommandRecordInfo info = [] {
            CommandRecordInfo i;
            i.name = T::recordName;
            i.fields = record::describe<T>();
            i.values = record::valueCount<T>();
            i.bytes = record::byteSize<T>();
            i.inRange = [](const int32_t* v) { return record::inRange<T>(v); };
            i.encode = [](const int32_t* v, uint8_t* out) {
                T r{};
                record::fromValues(v, r);
                record::encode(r, out);
            };
            i.decode = [](const uint8_t* in, int32_t* v) {
                T r{};
                record::decode(in, r);
                record::toValues(r, v);
            };
            return i;
        }();
        return info;
    }
};

// The table, in the order of CommandId.
std::span<const CommandRow> CommandTable();
// The row of a command; nullptr for None or an id outside the table.
const CommandRow* FindCommand(CommandId id);

// A command as issued, with its moment: what a replay records and plays.
struct IssuedCommand {
    uint64_t at = 0;  // the game clock's time, ms
    int player = 0;
    Command command;
};

// The command's replay bytes: its id, then its record's bytes. Decoding
// checks the id and every value's range; false leaves `out` as it was.
std::vector<uint8_t> EncodeCommand(const Command& c);
bool DecodeCommand(std::span<const uint8_t> bytes, Command& out);

}  // namespace kalvor
