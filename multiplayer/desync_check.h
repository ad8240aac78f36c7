// The month's check that every machine of a network game holds one world.
// The host hashes its shared state table by table when it posts the
// monthly chain and sends the hashes in the chain's last message; a joined
// machine, having taken the whole chain, hashes its own and compares. A
// difference is counted, kept with every table that differs, and written
// to the standard error naming them all.
//
// What the hashes cover is the state's shared scope (state/state_fields.h):
// what the host sends and what every machine works out alike. What a
// machine works out on its own between the host's corrections (its armies'
// march under its own processor class, its own realm, what its windows
// show) is of another scope and left out.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/message_payloads.h"
#include "state/state_schema.h"

namespace kalvor {

struct GameState;

// A joined machine's own building goes to the host tile by tile
// (armies/tile_messages.h), and the host lays out its hashes when its
// month comes, whether or not the last tiles have reached it: until the
// host surely has a tile (from the second check after its message left),
// the check takes the host's hash of the map also for the map as it stood
// before the tiles still on their way (TilesOnTheirWay).
//
// Beside the tables, the month compares this machine's own armies with
// the host's army list: an army its player raised and reported two months'
// checks ago or more must be in the host's list of a month that names
// every army (the host's and the sender's machines then hold the same
// armies). Its bit in DesyncTables is the one after the tables' places.
inline constexpr int kArmiesPlace = msg::kMonthTableHashes + 1;

// A joined machine takes the month's army list: its first block, each army
// it names, and its end.
void BeginArmyList(GameState& s);
void NoteListedArmy(GameState& s, int army);
void EndArmyList(GameState& s);

// The host's shared state, hashed, into the month's last message.
void PutMonthHashes(const GameState& s, msg::MonthProsperity& m);
// This machine's shared state against the host's hashes, and its own
// armies against the host's list: whether they agree (a message without
// hashes agrees). Counts the month and keeps every differing table
// (DesyncTables).
bool CheckMonthHashes(GameState& s, const msg::MonthProsperity& m);
// The shared fields the month's comparison leaves out, by name.
std::span<const LeftOutField> MonthCheckLeftOut();
// The table whose place among the hashes is `place` (1-based); every
// shared table has a place of its own.
const char* HashedTableName(int place);
// The tables of the places whose bits are set (bit p - 1 for place p),
// by name, separated by commas ("the armies" for kArmiesPlace).
std::string DifferingTableNames(uint32_t places);
// How many tables the check hashes.
int HashedTableCount();

}  // namespace kalvor
