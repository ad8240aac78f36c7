// The rows of the game clock: the date window's four timers, the event
// windows' pollers, the capitals' and fortresses' training, and the mini
// map's army markers. Every timer that follows the game speed is a row, so
// a game without windows runs its speed gates as the windowed one does.
#pragma once

namespace kalvor {

// The date window's rows, first in the clock's table.
enum DateTimerRow : int {
    kArmyMoveRow = 0,    // 10 ms: army movement
    kTurnRow = 1,        // 417 ms: one step of the yearly turn
    kGeneralTurnRow = 2, // 20000 ms: the advice, then the world turn
    kMonthRow = 3,       // 1667 ms: the month
};

}  // namespace kalvor
