// The game clock: speed, calendar, the yearly turn's step counter and the
// accumulator bytes through which every timed handler follows the speed.
#pragma once

#include <cstdint>
#include "state/state_fields.h"
#include "state/table.h"
#include "state/trigger_counters.h"

namespace kalvor {

// The yearly turn's steps, and the pace of the rows that other rules
// reckon with (the host's reckoning of the joined machines' clocks,
// core/report_ledger.h): one step of the yearly turn, the month, and a
// tick of the capitals' and fortresses' training.
inline constexpr int kYearlyTurnSteps = 47;
inline constexpr int kTurnStepMs = 417;
inline constexpr int kMonthMs = 1667;
inline constexpr int kTrainingTickMs = 167;

// One byte per timed handler: each tick adds GameSpeed, and the handler
// works only when the sum exceeds 2, then clears it.
//
// The date window's handlers and the map and management windows' come
// first, in the order the save file's trailer keeps them; the event
// windows' follow, one for each gated row of the event counters' list
// (state/trigger_counters.h), which also gives each its place in the
// trailer after these.
#define KALVOR_CLOCK_ACCUMULATORS(F) \
    /* The date window's handlers. */ \
    F(ArmyMoveAccumulator, saved, uint8_t) \
    F(TurnAccumulator, saved, uint8_t) \
    F(GeneralTurnAccumulator, saved, uint8_t) \
    F(MonthAccumulator, saved, uint8_t) \
    /* The map and management windows'. */ \
    F(MinimapRefreshAccumulator, saved, uint8_t) \
    F(CityRecruitAccumulator, saved, uint8_t) \
    F(FortressRecruitAccumulator, saved, uint8_t) \
    F(StatSampleAccumulator, saved, uint8_t) \
    F(DiploeventAccumulator, saved, uint8_t)
#define KALVOR_EVENT_GATE_FIELD(F, window, counter, start, accumulator, place) F(accumulator, saved, uint8_t)
#define KALVOR_EVENT_NO_GATE_FIELD(F, window, counter, start)
struct SpeedAccumulators {
#define KALVOR_FIELDS_SpeedAccumulators(F) \
    KALVOR_CLOCK_ACCUMULATORS(F) \
    KALVOR_EVENT_COUNTERS(KALVOR_EVENT_GATE_FIELD, KALVOR_EVENT_NO_GATE_FIELD, F)
    KALVOR_STATE_FIELDS(SpeedAccumulators, KALVOR_FIELDS_SpeedAccumulators)
    // Each machine runs its own clock.
    KALVOR_STATE_SCOPE(SpeedAccumulators, own)
};

// Room for the game clock's rows (turn/clock/clock_rows.cpp adds them; the clock
// refuses more).
inline constexpr int kClockRowCapacity = 64;

// Where each row of the game clock stands: how long it still waits until
// its next tick and whether it runs. The clock keeps this up to date after
// every tick and every change, and takes it back after a load, so that a
// loaded game ticks exactly where the saved one would have.
struct ClockTiming {
#define KALVOR_FIELDS_ClockTiming(F) \
    F(ClockRowWait, saved, Arr<uint32_t, 1, kClockRowCapacity>) /* ms until the row's next tick */ \
    F(ClockRowEnabled, saved, Arr<uint8_t, 1, kClockRowCapacity>) /* 1 while the row runs */
    KALVOR_STATE_FIELDS(ClockTiming, KALVOR_FIELDS_ClockTiming)
    KALVOR_STATE_SCOPE(ClockTiming, own)
};

#define KALVOR_BASES_ClockState SpeedAccumulators, ClockTiming
struct ClockState : KALVOR_BASES_ClockState {
    KALVOR_STATE_BASES(ClockState, KALVOR_BASES_ClockState)
#define KALVOR_FIELDS_ClockState(F) \
    F(GameSpeed, saved, uint8_t) /* 0 pause, 1 normal, 2 double, 3 triple */ \
    F(Month, saved, uint8_t) /* 1..12; 0 before the first month of a game */ \
    F(Year, saved, uint8_t) /* shown as 700 + Year */ \
    F(TurnStep, saved, uint16_t) /* 0..47: 1 the local realm, 2..47 one computer nation each */ \
    F(TurnNation, saved, uint8_t) /* the computer nation of the current step */ \
    F(GameStarted, unsaved, uint8_t) /* set by the world generator; not saved */ \
    F(ArmyMoveThrottle, saved, uint8_t) /* second divider of the army movement */
    KALVOR_STATE_FIELDS(ClockState, KALVOR_FIELDS_ClockState)
};

}  // namespace kalvor
