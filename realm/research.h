// The research window's rules: the seven yearly budgets the player sets
// with its bars, and the list of inventions, discoveries and finds made so
// far (30 slots; what does not fit waits and is tried again at each
// update).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvor {

class Sim;
class GameClock;
struct GameState;

// The budgets' fields and bars: turn/realm/research.h.
inline constexpr int kResearchBarMax = 300;  // a bar step is 10 gold

// ---- The list of achievements --------------------------------------------------
inline constexpr int kInventionSlots = 30;
inline constexpr int kInventionEntries = 49;

// Where an entry's made flag lies.
enum class InventionSource : uint8_t { Military, ColonySite, Agrarian, Building, Geology };
struct InventionEntry {
    InventionSource source;
    int index;  // 1-based, in its table
    std::string_view text;
};
// Entry k (1..49) in the order the list examines them.
const InventionEntry& InventionListEntry(int k);
// Whether entry k is made (its flag exactly 1: a forgotten colony site is not).
bool InventionEntryMade(const GameState& s, int k);

// Lists the entries made and not yet listed while fewer than 30 are; an
// entry that finds the list full stays unlisted and is tried again at each
// update. The slots show the listed entries in the order of the table.
void UpdateInventionList(GameState& s);
// The slots' names from the listed entries (also after a game is loaded).
void RebuildInventionNames(GameState& s);

// The list's row of the game clock (9.2 seconds, with the game timers).
void AddResearchClockRows(GameClock& clock);

}  // namespace kalvor
