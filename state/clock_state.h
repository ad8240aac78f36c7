// The game clock: speed, calendar, the yearly turn's step counter and the
// accumulator bytes through which every timed handler follows the speed.
#pragma once

#include <cstdint>
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

// One byte per timed handler: each tick adds GameSpeed, and the handler
// works only when the sum exceeds 2, then clears it.
struct SpeedAccumulators {
    // The date window's handlers.
#define KALVOR_FIELDS_SpeedAccumulators(F) \
    F(ArmyMoveAccumulator, saved, uint8_t) \
    F(TurnAccumulator, saved, uint8_t) \
    F(GeneralTurnAccumulator, saved, uint8_t) \
    F(MonthAccumulator, saved, uint8_t) \
    /* Map and management windows. */ \
    F(MinimapRefreshAccumulator, saved, uint8_t) \
    F(CityRecruitAccumulator, saved, uint8_t) \
    F(FortressRecruitAccumulator, saved, uint8_t) \
    F(StatSampleAccumulator, saved, uint8_t) \
    F(DiploeventAccumulator, saved, uint8_t) \
    /* The event windows with a trigger counter. */ \
    F(EffecteventAccumulator, saved, uint8_t) \
    F(EffectreactionAccumulator, saved, uint8_t) \
    F(HandeleventAccumulator, saved, uint8_t) \
    F(NationhandelAccumulator, saved, uint8_t) \
    F(Minister1Accumulator, saved, uint8_t) \
    F(Minister2Accumulator, saved, uint8_t) \
    F(Minister3Accumulator, saved, uint8_t) \
    F(Minister4Accumulator, saved, uint8_t) \
    F(Minister5Accumulator, saved, uint8_t) \
    F(Minister6Accumulator, saved, uint8_t) \
    F(RatgeberAccumulator, saved, uint8_t) \
    F(TodfunktionaerAccumulator, saved, uint8_t) \
    F(InventionAccumulator, saved, uint8_t) \
    F(AgrarinventAccumulator, saved, uint8_t) \
    F(BauinventAccumulator, saved, uint8_t) \
    F(GeoforschAccumulator, saved, uint8_t) \
    F(VerwandteAccumulator, saved, uint8_t) \
    F(VerwandtentodAccumulator, saved, uint8_t) \
    F(AdultAccumulator, saved, uint8_t) \
    F(EheangebotAccumulator, saved, uint8_t) \
    F(EntdeckungAccumulator, saved, uint8_t) \
    F(KolonieAccumulator, saved, uint8_t) \
    F(AgententatAccumulator, saved, uint8_t) \
    F(AgentenfangAccumulator, saved, uint8_t) \
    F(EigagenttatAccumulator, saved, uint8_t) \
    F(EigagentfangAccumulator, saved, uint8_t) \
    F(GrundrechteventAccumulator, saved, uint8_t) \
    F(AleateventAccumulator, saved, uint8_t)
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
