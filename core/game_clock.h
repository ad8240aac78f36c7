// The game clock: the table of timed handlers that drive the simulation
// (the date window's four and the event windows' pollers), each with its
// interval, its speed gate and its handler. In the game the event loop
// drives it on the GUI thread next to the windows' own timers; a test or
// the headless runner drives it alone on a virtual clock, so years of game
// time pass in milliseconds.
//
// A row ticks every `interval` ms while enabled, like a window timer:
// enabling it restarts its count from now, and rows due at the same moment
// tick in table order.
//
// The state holds where each row stands (ClockTiming: its remaining wait
// and its enabled flag) as of the clock's last tick or change, which is
// where a game without windows stops; a save made between ticks stores it
// as of then first (storeTiming). After a load, takeTiming() sets the rows
// from it.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace kalvor {

class Sim;
struct SpeedAccumulators;  // state/clock_state.h

struct ClockRow {
    std::string_view name;  // "annual.Timer2": the window and timer the row stands for
    int interval = 1000;    // ms
    bool enabledAtStart = true;
    // The row's speed gate; nullptr: the row works on every tick.
    uint8_t SpeedAccumulators::*accumulator = nullptr;
    // Work done on every tick before the gate; returning false ends the
    // tick there. nullptr: none.
    bool (*beforeGate)(Sim&, int arg) = nullptr;
    // The work of a tick that passed the gate.
    void (*work)(Sim&, int arg) = nullptr;
    // Handed to both, so that one handler can serve several rows.
    int arg = 0;
    // The multiplayer pause switches the row off with the game (the agents'
    // report window's poller alone runs on).
    bool pausedWithGame = true;
};

class GameClock {
public:
    static constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();

    explicit GameClock(Sim& sim);

    // Adds rows at the end of the table, each counting from now.
    void add(const ClockRow& row);
    int size() const { return static_cast<int>(rows_.size()); }
    const ClockRow& row(int i) const { return rows_[static_cast<size_t>(i)]; }
    // Index of the row of that name, -1 when there is none.
    int find(std::string_view name) const;

    bool enabled(int i) const { return enabled_[static_cast<size_t>(i)] != 0; }
    // Enabling restarts the count from now; enabling an enabled row
    // changes nothing.
    void setEnabled(int i, bool on);
    void setAllEnabled(bool on);

    // Where "now" comes from: by default the clock's own virtual time,
    // which advance() moves; the game hands in its event loop's clock.
    void setTimeSource(std::function<uint64_t()> now);
    uint64_t now() const;

    // The earliest due time of an enabled row, kNever when none is.
    uint64_t nextDue() const;
    // Runs the earliest due row (ties in table order). With `fold`, a row
    // that is still due at `now` afterwards waits a whole interval from
    // now, as a real clock folds late ticks into one.
    void fireNext(uint64_t now, bool fold);
    // Own virtual time only: moves time forward by ms, running every tick
    // that falls due, in order.
    void advance(uint64_t ms);

    // Runs one tick of a row at once: speed gate, then the work.
    void tick(int i);

    // Writes every row's remaining wait (as of now) and enabled flag into
    // the state's ClockTiming.
    void storeTiming();
    // Sets every row from the state's ClockTiming (after a load): a row
    // runs as the flag says and next ticks after its remaining wait, at
    // most one interval.
    void takeTiming();

private:
    int earliest() const;
    // fireNext for row i, the earliest due.
    void fire(int i, uint64_t now, bool fold);

    Sim& sim_;
    // The rows' definitions, and beside them, row by row, whether each runs
    // and when it next falls due (also kept while it is off): the search
    // for the next tick and the store of the timing, done after every
    // tick, go through these two short arrays alone.
    std::vector<ClockRow> rows_;
    std::vector<uint8_t> enabled_;
    std::vector<uint64_t> due_;
    std::function<uint64_t()> timeSource_;
    uint64_t virtualNow_ = 0;
};

// The game's own rows (the date window's timers, the event windows'
// pollers, ...), which every Sim's clock holds from the start. They are
// written with the turn's frames (turn/clock/clock_rows.cpp), which the
// clock itself does not need to know.
void AddGameClockRows(GameClock& clock);

// The speed gate every timed handler runs with its own accumulator byte:
// each tick adds GameSpeed, and the handler works only once the sum
// exceeds 2, clearing it. So it works on every third tick at speed 1, every
// second at speed 2, every tick at speed 3, and never while paused; a
// change of speed takes effect with whatever remainder the accumulator
// already holds.
inline bool PassSpeedGate(uint8_t& accumulator, uint8_t gameSpeed) {
    accumulator = static_cast<uint8_t>(accumulator + gameSpeed);
    if (accumulator <= 2) return false;
    accumulator = 0;
    return true;
}

}  // namespace kalvor
