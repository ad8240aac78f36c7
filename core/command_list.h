// The fields of every command, one record each (core/record.h), with the
// ranges Sim::issue holds them to before the command's own check, and the
// check and apply every command has. A window issues them as records:
// issue(cmd::SetTaxRate{.Rate = 30}).
//
// Both come from the one list of commands, core/command_list.def, where
// each command's entry says what it is for; the check and apply are written
// beside the rule they drive.
#pragma once

#include <cstdint>

#include "core/commands.h"
#include "core/record.h"

namespace kalvor::cmd {

#define KALVOR_COMMAND(Name, Issuers, FromHost, FromJoined, ...)        \
    struct Name {                                                     \
        static constexpr CommandId id = CommandId::Name;              \
        KALVOR_RECORD_FIELDS(Name, __VA_ARGS__)                        \
    };
#include "core/command_list.def"
#undef KALVOR_COMMAND

}  // namespace kalvor::cmd

namespace kalvor {

class Sim;
struct GameState;

// Every command's check and apply (core/commands.h says what they do).
#define KALVOR_COMMAND(Name, ...)                                            \
    Refusal Check##Name(const GameState& st, int player, const cmd::Name& c); \
    int Apply##Name(Sim& sim, int player, const cmd::Name& c);
#include "core/command_list.def"
#undef KALVOR_COMMAND

}  // namespace kalvor
