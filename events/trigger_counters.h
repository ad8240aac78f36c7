// One counter per event window, in the order the save file keeps them. A
// raiser writes the event's data and sets the counter to 0; the window's
// timer counts it on and takes the event when it moves from 0 to 1. The army
// and people negotiations are raised with 9999 and open at 10000.
#pragma once

#include <cstdint>

namespace kalvor {

struct EventTriggerCounters {
    uint16_t EffecteventTrigger = 0;
    uint16_t Minister1Trigger = 0;
    uint16_t Minister2Trigger = 0;
    uint16_t Minister3Trigger = 0;
    uint16_t Minister4Trigger = 0;
    uint16_t Minister5Trigger = 0;
    uint16_t Minister6Trigger = 0;
    uint16_t RatgeberTrigger = 0;
    uint16_t AgrarinventTrigger = 0;
    uint16_t BauinventTrigger = 0;
    uint16_t EntdeckungTrigger = 0;
    uint16_t GeoforschTrigger = 0;
    uint16_t TodfunktionaerTrigger = 0;
    uint16_t VerwandteTrigger = 0;
    uint16_t VolkverhandlungTrigger = 0;
    uint16_t ArmeeverhandlungTrigger = 0;
    uint16_t HandelverhandlungTrigger = 0;
    uint16_t VerwandtentodTrigger = 0;
    uint16_t AdultTrigger = 0;
    uint16_t EheangebotTrigger = 0;
    uint16_t AgententatTrigger = 0;
    uint16_t AgentenfangTrigger = 0;
    uint16_t InventionTrigger = 0;
    uint16_t EffectreactionDelay = 0;  // the one counter without a window
    uint16_t EffectreactionTrigger = 0;
    uint16_t KolonieTrigger = 0;
    uint16_t HandeleventTrigger = 0;
    uint16_t GrundrechteventTrigger = 0;
    uint16_t AleateventTrigger = 0;
    uint16_t EigagenttatTrigger = 0;
    uint16_t EigagentfangTrigger = 0;
    uint16_t NationhandelTrigger = 0;
};

}  // namespace kalvor
