// The game clock: speed, calendar, the yearly turn's step counter and the
// accumulator bytes through which every timed handler follows the speed.
#pragma once

#include <cstdint>

namespace kalvor {

// One byte per timed handler: each tick adds GameSpeed, and the handler
// works only when the sum exceeds 2, then clears it.
struct SpeedAccumulators {
    // The date window's handlers.
    uint8_t ArmyMoveAccumulator = 0;
    uint8_t TurnAccumulator = 0;
    uint8_t GeneralTurnAccumulator = 0;
    uint8_t MonthAccumulator = 0;
    // Map and management windows.
    uint8_t MinimapRefreshAccumulator = 0;
    uint8_t CityRecruitAccumulator = 0;
    uint8_t FortressRecruitAccumulator = 0;
    uint8_t StatSampleAccumulator = 0;
    uint8_t DiploeventAccumulator = 0;
    // The event windows with a trigger counter.
    uint8_t EffecteventAccumulator = 0;
    uint8_t EffectreactionAccumulator = 0;
    uint8_t HandeleventAccumulator = 0;
    uint8_t NationhandelAccumulator = 0;
    uint8_t Minister1Accumulator = 0;
    uint8_t Minister2Accumulator = 0;
    uint8_t Minister3Accumulator = 0;
    uint8_t Minister4Accumulator = 0;
    uint8_t Minister5Accumulator = 0;
    uint8_t Minister6Accumulator = 0;
    uint8_t RatgeberAccumulator = 0;
    uint8_t TodfunktionaerAccumulator = 0;
    uint8_t InventionAccumulator = 0;
    uint8_t AgrarinventAccumulator = 0;
    uint8_t BauinventAccumulator = 0;
    uint8_t GeoforschAccumulator = 0;
    uint8_t VerwandteAccumulator = 0;
    uint8_t VerwandtentodAccumulator = 0;
    uint8_t AdultAccumulator = 0;
    uint8_t EheangebotAccumulator = 0;
    uint8_t EntdeckungAccumulator = 0;
    uint8_t KolonieAccumulator = 0;
    uint8_t AgententatAccumulator = 0;
    uint8_t AgentenfangAccumulator = 0;
    uint8_t EigagenttatAccumulator = 0;
    uint8_t EigagentfangAccumulator = 0;
    uint8_t GrundrechteventAccumulator = 0;
    uint8_t AleateventAccumulator = 0;
};

struct ClockState : SpeedAccumulators {
    uint8_t GameSpeed = 0;        // 0 pause, 1 normal, 2 double, 3 triple
    uint8_t Month = 0;            // 1..12; 0 before the first month of a game
    uint8_t Year = 0;             // shown as 700 + Year
    uint16_t TurnStep = 0;        // 0..47: 1 the local realm, 2..47 one computer nation each
    uint8_t TurnNation = 0;       // the computer nation of the current step
    uint8_t GameStarted = 0;      // set by the world generator; not saved
    uint8_t ArmyMoveThrottle = 0; // second divider of the army movement
};

}  // namespace kalvor
