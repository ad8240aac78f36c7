// A game whose clock runs alone: the date window's four timers start
// afresh at the current moment and every other timer is off, so that what
// happens when can be read straight off the virtual clock.
#pragma once

#include <string>

#include "core/ui/game_window.h"
#include "state/game_state.h"
#include "mapview/ui/main_map.h"
#include "tests/support/test_game.h"
#include "turn/clock/clock_rows.h"
#include "core/game_clock.h"
#include "turn/ui/date_window.h"

namespace kalvor::testing {

struct ClockGame {
    TestGame t;

    explicit ClockGame(uint8_t speed) { restart(speed); }

    // Back to month 0 and turn step 0 of a started game, the date window's
    // timers counting from now.
    void restart(uint8_t speed) {
        GameState& s = t.st();
        for (ui::Timer* timer : t.loop().timers()) timer->setEnabled(false);
        GameClock& clock = t.sim().clock();
        clock.setAllEnabled(false);
        for (int row : {kArmyMoveRow, kTurnRow, kGeneralTurnRow, kMonthRow})
            clock.setEnabled(row, true);  // restarts its count from now
        s.GameSpeed = speed;
        s.ArmyMoveAccumulator = s.TurnAccumulator = s.GeneralTurnAccumulator = s.MonthAccumulator = 0;
        s.GameStarted = 1;
        s.Month = s.Year = 0;
        s.TurnStep = 0;
        s.ArmyMoveThrottle = 0;
        t.g().w.Hauptkarte2->show();
    }
    GameState& st() { return t.st(); }
    Tannual& box() { return *t.g().w.annual; }
    std::string month() { return box().label("Label1").caption(); }
    std::string year() { return box().label("Label2").caption(); }
};

}  // namespace kalvor::testing
