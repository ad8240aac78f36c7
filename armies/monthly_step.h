// The month: the date window's 1667 ms timer. While the main map is on view
// it feeds the sound gate and redraws the treasury on the date box on every
// tick; past the speed gate it advances the calendar and settles the world
// once: computer orders, every army's upkeep and combat, sight, force
// centres, owners and borders, the capitals, and the monthly messages of a
// network game.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;

// Before the month timer's speed gate, on every tick: nothing while the
// main map is hidden (returns false); else the sound gate rises and the
// date box shows the treasury afresh.
bool MonthBeforeGate(Sim& sim);
// A working tick of the month timer: the calendar, then the month (none
// once the calendar is at its end).
void MonthlyStep(Sim& sim);

// The year is one byte: the calendar runs from January 700 to December
// 955. The month that would follow December 955 ends the game instead (end
// code kEndOfTheChronicle, unless the game has ended already): the end text
// comes up, and the calendar stands.
inline constexpr uint8_t kLastYear = 255;
inline constexpr uint8_t kEndOfTheChronicle = 110;

// Month += 1; after December January of the next year. False when the
// calendar is at its end (see kLastYear) and the month does not begin.
bool AdvanceCalendar(Sim& sim);

// English name of month 1..12; empty for any other value.
const char* MonthName(int month);

// The monthly messages of a running network game.
void MonthlyNetworkPhase(Sim& sim);

}  // namespace kalvor
