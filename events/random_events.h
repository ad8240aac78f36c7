// The random world events: the kind rolled last, one byte per event kind
// (a region for kinds 1..11, a good for 12 and 13, a flag for 14..27), the
// good of the last price event shown and the latches of events shown once.
#pragma once

#include <cstdint>

namespace kalvor {

struct RandomEventTable {
    uint8_t RandomEventKind = 0;
    uint8_t RandomEventBadHarvest = 0;
    uint8_t RandomEventRecordHarvest = 0;
    uint8_t RandomEventPopulationGrowth = 0;
    uint8_t RandomEventPopulationDecline = 0;
    uint8_t RandomEventVolcano = 0;
    uint8_t RandomEventMeteor = 0;
    uint8_t RandomEventImps = 0;
    uint8_t RandomEventWalpurgisNight = 0;
    uint8_t RandomEventEarthquake = 0;
    uint8_t RandomEventForestFire = 0;
    uint8_t RandomEventEconomicGrowth = 0;
    uint8_t RandomEventPriceFall = 0;
    uint8_t RandomEventPriceRise = 0;
    uint8_t RandomEventGood = 0;  // g: a fall of good g, 100 + g: a rise
    uint8_t RandomEventClimateWorse = 0;
    uint8_t RandomEventClimateBetter = 0;
    uint8_t RandomEventFanaticism = 0;
    uint8_t FanaticismLatch = 0;
    uint8_t RandomEventHolyWar = 0;
    uint8_t HolyWarLatch = 0;
    uint8_t RandomEventShrineDestroyed = 0;
    uint8_t ShrineDestroyedLatch = 0;
    uint8_t RandomEventStrandedGoods = 0;
    uint8_t RandomEventOrganisedCrime = 0;
    uint8_t OrganisedCrimeLatch = 0;
    uint8_t RandomEventPlague = 0;
    uint8_t RandomEventStorms = 0;
    uint8_t RandomEventFlood = 0;
    uint8_t RandomEventInheritance = 0;
    uint8_t RandomEventWifePopularity = 0;
    uint8_t RandomEventMilitaryVolunteers = 0;
    uint8_t MilitaryVolunteersLatch = 0;
    uint8_t RandomEventPrediction = 0;
};

}  // namespace kalvor
