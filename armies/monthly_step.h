// The month: the date window's 1667 ms timer. While the main map is on view
// it feeds the sound gate and redraws the treasury on the date box on every
// tick; past the speed gate it advances the calendar and settles the world
// once: computer orders, every army's upkeep and combat, sight, force
// centres, owners and borders, the capitals, and the monthly messages of a
// network game.
#pragma once

#include <array>
#include <cstdint>

namespace kalvor {

class Game;

// One tick of the month timer.
void MonthlyTick(Game& game);

// Month += 1; after December January of the next year. Shows the month's
// name and the year 700 + Year on the date window.
void AdvanceCalendar(Game& game);

// English name of month 1..12; empty for any other value.
const char* MonthName(int month);

// How the date box shows a treasury: where the box stands and how wide it
// is, where its two labels go, and which coin heaps it draws where.
struct TreasuryLook {
    bool changes = false;   // false: the box stays exactly as it is
    int left = -1;          // the box's left edge; -1 leaves it where it is
    int width = 0;
    int label1Left = 0, label2Left = 0;
    int iconCount = 0;
    std::array<int, 4> iconX{};
    std::array<int, 4> iconIndex{};  // 0 smallest .. 3 largest heap
    bool widenPicture = false;       // the picture goes to full width before the heaps
};
TreasuryLook TreasuryLookFor(int32_t gold, int screenMode);

// Repaints the date box's background and lays it out for the local
// player's treasury.
void DrawTreasury(Game& game);

// The monthly messages of a running network game.
void MonthlyNetworkPhase(Game& game);

}  // namespace kalvor
