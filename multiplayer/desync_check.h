// The month's check that every machine of a network game holds one world.
// The host hashes its shared state table by table when it posts the
// monthly chain and sends the hashes in the chain's last message; a joined
// machine, having taken the whole chain, hashes its own and compares. A
// difference is counted, kept with the first table that differs, and
// written to the standard error.
//
// What the hashes cover is the state's shared scope (state/state_fields.h):
// what the host sends and what every machine works out alike. What a
// machine works out on its own between the host's corrections (its armies'
// march under its own processor class, its own realm, what its windows
// show) is of another scope and left out.
#pragma once

#include <span>

#include "core/message_payloads.h"
#include "state/state_schema.h"

namespace kalvor {

struct GameState;

// The host's shared state, hashed, into the month's last message.
void PutMonthHashes(const GameState& s, msg::MonthProsperity& m);
// This machine's shared state against the host's hashes: whether they
// agree (a message without hashes agrees). Counts the month and keeps the
// first differing table.
bool CheckMonthHashes(GameState& s, const msg::MonthProsperity& m);
// The shared fields the month's comparison leaves out, by name.
std::span<const LeftOutField> MonthCheckLeftOut();
// The table whose place among the hashes is `place` (1-based); several
// tables share the last place.
const char* HashedTableName(int place);

}  // namespace kalvor
