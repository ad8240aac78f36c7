// One counter per event window. A raiser writes the event's data and sets
// the counter to 0; the window's timer counts it on and takes the event
// when it moves from 0 to 1. The army and people negotiations are raised
// with 9999 and open at 10000.
#pragma once

#include <cstdint>
#include "state/state_fields.h"

// The counters, one row each, in the order the save file keeps them. Each
// row is the one place that names a window's counter: the counter's field,
// its line in the save file, its start value in a new game and the
// window's speed gate (a field of SpeedAccumulators, state/clock_state.h,
// with its line in the save file's trailer) are all made from it, and the
// event table (events/event_windows.cpp) is checked against it when it is
// compiled. A new event window with a counter adds its row at the end.
//
//   Gated(ctx, window, counter, start, accumulator, place)
//   Ungated(ctx, window, counter, start)
//
// - window: the event window the counter raises (None: a counter that
//   raises no window of its own);
// - counter: the counter's field;
// - start: its value in a new game (2 lies at rest; an ordinary window
//   whose counter starts at 0 looks at its first working tick);
// - accumulator: the byte through which the window's timer follows the
//   game's speed; an Ungated window works on every tick of its timer (the
//   negotiations' own clock);
// - place: where the save file's trailer keeps that byte among the event
//   windows' (0-based, each once; a new window takes the next).
//
// `ctx` is handed through to Gated and Ungated unchanged, so that a field
// list can pass its own macro on.
#define KALVOR_EVENT_COUNTERS(Gated, Ungated, ctx) \
    Gated(ctx, effectevent, EffecteventTrigger, 2, EffecteventAccumulator, 0) \
    Gated(ctx, minister1, Minister1Trigger, 2, Minister1Accumulator, 4) \
    Gated(ctx, minister2, Minister2Trigger, 2, Minister2Accumulator, 5) \
    Gated(ctx, minister3, Minister3Trigger, 2, Minister3Accumulator, 6) \
    Gated(ctx, minister4, Minister4Trigger, 2, Minister4Accumulator, 7) \
    Gated(ctx, minister5, Minister5Trigger, 2, Minister5Accumulator, 8) \
    Gated(ctx, minister6, Minister6Trigger, 2, Minister6Accumulator, 9) \
    Gated(ctx, ratgeber, RatgeberTrigger, 2, RatgeberAccumulator, 10) \
    Gated(ctx, agrarinvent, AgrarinventTrigger, 2, AgrarinventAccumulator, 13) \
    Gated(ctx, bauinvent, BauinventTrigger, 2, BauinventAccumulator, 14) \
    Gated(ctx, entdeckung, EntdeckungTrigger, 2, EntdeckungAccumulator, 20) \
    Gated(ctx, geoforsch, GeoforschTrigger, 2, GeoforschAccumulator, 15) \
    Gated(ctx, todfunktionaer, TodfunktionaerTrigger, 2, TodfunktionaerAccumulator, 11) \
    Gated(ctx, verwandte, VerwandteTrigger, 0, VerwandteAccumulator, 16) \
    Ungated(ctx, volkverhandlung, VolkverhandlungTrigger, 0) \
    Ungated(ctx, armeeverhandlung, ArmeeverhandlungTrigger, 2) \
    Ungated(ctx, handelverhandlung, HandelverhandlungTrigger, 2) \
    Gated(ctx, verwandtentod, VerwandtentodTrigger, 0, VerwandtentodAccumulator, 17) \
    Gated(ctx, adult, AdultTrigger, 0, AdultAccumulator, 18) \
    Gated(ctx, eheangebot, EheangebotTrigger, 0, EheangebotAccumulator, 19) \
    Gated(ctx, agententat, AgententatTrigger, 0, AgententatAccumulator, 22) \
    Gated(ctx, agentenfang, AgentenfangTrigger, 0, AgentenfangAccumulator, 23) \
    Gated(ctx, invention, InventionTrigger, 2, InventionAccumulator, 12) \
    /* The mood window counts it on and arms the people's reaction at 3. */ \
    Ungated(ctx, None, EffectreactionDelay, 4) \
    Gated(ctx, effectreaction, EffectreactionTrigger, 2, EffectreactionAccumulator, 1) \
    Gated(ctx, kolonie, KolonieTrigger, 2, KolonieAccumulator, 21) \
    Gated(ctx, handelevent, HandeleventTrigger, 2, HandeleventAccumulator, 2) \
    Gated(ctx, grundrechtevent, GrundrechteventTrigger, 2, GrundrechteventAccumulator, 26) \
    Gated(ctx, aleatevent, AleateventTrigger, 2, AleateventAccumulator, 27) \
    Gated(ctx, eigagenttat, EigagenttatTrigger, 0, EigagenttatAccumulator, 24) \
    Gated(ctx, eigagentfang, EigagentfangTrigger, 2, EigagentfangAccumulator, 25) \
    Gated(ctx, nationhandel, NationhandelTrigger, 2, NationhandelAccumulator, 3)

namespace kalvor {

#define KALVOR_EVENT_COUNTER_FIELD(F, window, counter, ...) F(counter, saved, uint16_t)
struct EventTriggerCounters {
#define KALVOR_FIELDS_EventTriggerCounters(F) \
    KALVOR_EVENT_COUNTERS(KALVOR_EVENT_COUNTER_FIELD, KALVOR_EVENT_COUNTER_FIELD, F)
    KALVOR_STATE_FIELDS(EventTriggerCounters, KALVOR_FIELDS_EventTriggerCounters)
    // Each machine's event windows wait for their own events.
    KALVOR_STATE_SCOPE(EventTriggerCounters, own)
};

// A new game's counters, each at its start value.
inline void StartEventCounters(EventTriggerCounters& c) {
#define KALVOR_EVENT_COUNTER_START(c, window, counter, start, ...) c.counter = start;
    KALVOR_EVENT_COUNTERS(KALVOR_EVENT_COUNTER_START, KALVOR_EVENT_COUNTER_START, c)
#undef KALVOR_EVENT_COUNTER_START
}

namespace event_counters {

// The places of the event windows' speed gates in the save file's
// trailer, in the counters' order: each of 0 .. count - 1 once.
#define KALVOR_EVENT_GATE_PLACE(ctx, window, counter, start, accumulator, place) place,
#define KALVOR_EVENT_NO_GATE_PLACE(...)
inline constexpr int kGatePlaces[] = {
    KALVOR_EVENT_COUNTERS(KALVOR_EVENT_GATE_PLACE, KALVOR_EVENT_NO_GATE_PLACE, ~)};
#undef KALVOR_EVENT_GATE_PLACE
#undef KALVOR_EVENT_NO_GATE_PLACE

constexpr bool gatePlacesAreEachOnce() {
    constexpr int n = static_cast<int>(sizeof(kGatePlaces) / sizeof(kGatePlaces[0]));
    for (int place = 0; place < n; ++place) {
        int found = 0;
        for (int p : kGatePlaces) found += p == place;
        if (found != 1) return false;
    }
    return true;
}
static_assert(gatePlacesAreEachOnce(),
              "every event window's speed gate has its own place in the save file's trailer, 0 .. count - 1");

}  // namespace event_counters

}  // namespace kalvor
