// The random world events: the kind rolled last, one byte per event kind
// (a region for kinds 1..11, a good for 12 and 13, a flag for 14..27), the
// good of the last price event shown and the latches of events shown once.
#pragma once

#include <cstdint>
#include "state/state_fields.h"

namespace kalvor {

// What the random-event window showed last: the kind whose texts stand
// (0 none yet) and its region or good. The window applies each event once,
// when it takes it; what it shows afterwards is read here.
struct RandomEventShown {
#define KALVOR_FIELDS_RandomEventShown(F) \
    F(RandomEventShownKind, saved, uint8_t) \
    F(RandomEventShownValue, saved, uint8_t)
    KALVOR_STATE_FIELDS(RandomEventShown, KALVOR_FIELDS_RandomEventShown)
    KALVOR_STATE_SCOPE(RandomEventShown, view)
};

#define KALVOR_BASES_RandomEventTable RandomEventShown
struct RandomEventTable : KALVOR_BASES_RandomEventTable {
    KALVOR_STATE_BASES(RandomEventTable, KALVOR_BASES_RandomEventTable)
#define KALVOR_FIELDS_RandomEventTable(F) \
    F(RandomEventKind, saved, uint8_t) \
    F(RandomEventBadHarvest, saved, uint8_t) \
    F(RandomEventRecordHarvest, saved, uint8_t) \
    F(RandomEventPopulationGrowth, saved, uint8_t) \
    F(RandomEventPopulationDecline, saved, uint8_t) \
    F(RandomEventVolcano, saved, uint8_t) \
    F(RandomEventMeteor, saved, uint8_t) \
    F(RandomEventImps, saved, uint8_t) \
    F(RandomEventWalpurgisNight, saved, uint8_t) \
    F(RandomEventEarthquake, saved, uint8_t) \
    F(RandomEventForestFire, saved, uint8_t) \
    F(RandomEventEconomicGrowth, saved, uint8_t) \
    F(RandomEventPriceFall, saved, uint8_t) \
    F(RandomEventPriceRise, saved, uint8_t) \
    F(RandomEventGood, saved, uint8_t) /* g: a fall of good g, 100 + g: a rise */ \
    F(RandomEventClimateWorse, saved, uint8_t) \
    F(RandomEventClimateBetter, saved, uint8_t) \
    F(RandomEventFanaticism, saved, uint8_t) \
    F(FanaticismLatch, saved, uint8_t) \
    F(RandomEventHolyWar, saved, uint8_t) \
    F(HolyWarLatch, saved, uint8_t) \
    F(RandomEventShrineDestroyed, saved, uint8_t) \
    F(ShrineDestroyedLatch, saved, uint8_t) \
    F(RandomEventStrandedGoods, saved, uint8_t) \
    F(RandomEventOrganisedCrime, saved, uint8_t) \
    F(OrganisedCrimeLatch, saved, uint8_t) \
    F(RandomEventPlague, saved, uint8_t) \
    F(RandomEventStorms, saved, uint8_t) \
    F(RandomEventFlood, saved, uint8_t) \
    F(RandomEventInheritance, saved, uint8_t) \
    F(RandomEventWifePopularity, saved, uint8_t) \
    F(RandomEventMilitaryVolunteers, saved, uint8_t) \
    F(MilitaryVolunteersLatch, saved, uint8_t) \
    F(RandomEventPrediction, saved, uint8_t)
    KALVOR_STATE_FIELDS(RandomEventTable, KALVOR_FIELDS_RandomEventTable)
    // Each machine rolls its own realm's events; the host's regional ones reach it.
    KALVOR_STATE_SCOPE(RandomEventTable, own)
};

}  // namespace kalvor
