// The rows of the game clock: the date window's four timers, then the
// event windows' pollers.
#pragma once

namespace kalvor {

class GameClock;

// The date window's rows, first in the clock's table.
enum DateTimerRow : int {
    kArmyMoveRow = 0,    // 10 ms: army movement
    kTurnRow = 1,        // 417 ms: one step of the yearly turn
    kGeneralTurnRow = 2, // 20000 ms: the advice, then the world turn
    kMonthRow = 3,       // 1667 ms: the month
};

void AddGameClockRows(GameClock& clock);

}  // namespace kalvor
