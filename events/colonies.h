// The eleven colony sites beyond the map.
#pragma once

#include <cstdint>

#include "world/table.h"

namespace kalvor {

inline constexpr int kColonySites = 11;

struct ColonyTable {
    Arr<uint16_t, 1, kColonySites> ColonyExpeditionSize;
    Arr<int32_t, 1, kColonySites> ColonyPopulation;
    Arr<uint8_t, 1, kColonySites> ColonyGrowth;  // per cent a year
    Arr<uint16_t, 1, kColonySites> ColonyTax;
    Arr<uint8_t, 1, kColonySites> ColonySiteState;  // 0 unknown, 1 colony, 2 forgotten
    Arr<uint8_t, 1, kColonySites> ColonyAge;
    Arr<uint8_t, 1, kColonySites> ColonyNewsPhase;  // 0 none, 1 setting out, 2 on the way, 3 arriving
    Arr<uint8_t, 1, kColonySites> ColonyExtension;
    Arr<uint8_t, 1, kColonySites> ColonyFounded;
    Arr<uint8_t, 1, kColonySites> ColonyExtended;
    Arr<uint8_t, 1, kColonySites> ColonyDiscoveryNews;
    uint8_t NewColonySite = 0;
    uint16_t ColonyTaxTotal = 0;  // constant taxes of all colonies together
};

}  // namespace kalvor
