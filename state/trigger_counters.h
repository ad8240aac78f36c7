// One counter per event window, in the order the save file keeps them. A
// raiser writes the event's data and sets the counter to 0; the window's
// timer counts it on and takes the event when it moves from 0 to 1. The army
// and people negotiations are raised with 9999 and open at 10000.
#pragma once

#include <cstdint>
#include "state/state_fields.h"

namespace kalvor {

struct EventTriggerCounters {
#define KALVOR_FIELDS_EventTriggerCounters(F) \
    F(EffecteventTrigger, saved, uint16_t) \
    F(Minister1Trigger, saved, uint16_t) \
    F(Minister2Trigger, saved, uint16_t) \
    F(Minister3Trigger, saved, uint16_t) \
    F(Minister4Trigger, saved, uint16_t) \
    F(Minister5Trigger, saved, uint16_t) \
    F(Minister6Trigger, saved, uint16_t) \
    F(RatgeberTrigger, saved, uint16_t) \
    F(AgrarinventTrigger, saved, uint16_t) \
    F(BauinventTrigger, saved, uint16_t) \
    F(EntdeckungTrigger, saved, uint16_t) \
    F(GeoforschTrigger, saved, uint16_t) \
    F(TodfunktionaerTrigger, saved, uint16_t) \
    F(VerwandteTrigger, saved, uint16_t) \
    F(VolkverhandlungTrigger, saved, uint16_t) \
    F(ArmeeverhandlungTrigger, saved, uint16_t) \
    F(HandelverhandlungTrigger, saved, uint16_t) \
    F(VerwandtentodTrigger, saved, uint16_t) \
    F(AdultTrigger, saved, uint16_t) \
    F(EheangebotTrigger, saved, uint16_t) \
    F(AgententatTrigger, saved, uint16_t) \
    F(AgentenfangTrigger, saved, uint16_t) \
    F(InventionTrigger, saved, uint16_t) \
    F(EffectreactionDelay, saved, uint16_t) /* the one counter without a window */ \
    F(EffectreactionTrigger, saved, uint16_t) \
    F(KolonieTrigger, saved, uint16_t) \
    F(HandeleventTrigger, saved, uint16_t) \
    F(GrundrechteventTrigger, saved, uint16_t) \
    F(AleateventTrigger, saved, uint16_t) \
    F(EigagenttatTrigger, saved, uint16_t) \
    F(EigagentfangTrigger, saved, uint16_t) \
    F(NationhandelTrigger, saved, uint16_t)
    KALVOR_STATE_FIELDS(EventTriggerCounters, KALVOR_FIELDS_EventTriggerCounters)
    // Each machine's event windows wait for their own events.
    KALVOR_STATE_SCOPE(EventTriggerCounters, own)
};

}  // namespace kalvor
