// The description of the game state, field by field, and what is walked
// from it: a hash of the whole state (two games in the same state have the
// same hash) and a readable dump.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace kalvor {

struct GameState;

// A 64-bit hash over every field of the state.
uint64_t StateHash(const GameState& st);

// Every field as text, one line each, for a person to read and compare.
void DumpState(const GameState& st, std::ostream& out);

}  // namespace kalvor
