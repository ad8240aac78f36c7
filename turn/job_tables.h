// The construction jobs: 50 on the map and 50 in the capitals. A slot whose
// kind is 0 is free; a job completes when its progress exceeds 100.
#pragma once

#include <cstdint>

#include "world/table.h"

namespace kalvor {

inline constexpr int kJobSlots = 50;

struct MapJobTable {
    Arr<uint8_t, 1, kJobSlots> JobKind;  // 0 free
    Arr<uint16_t, 1, kJobSlots> JobX;
    Arr<uint8_t, 1, kJobSlots> JobY;
    Arr<uint16_t, 1, kJobSlots> JobProgress;
    uint8_t MapJobCount = 0;  // jobs on the local nation's tiles; not saved
};

struct CityJobTable {
    Arr<uint8_t, 1, kJobSlots> CityJobKind;  // 0 free, else the building code 5..19
    Arr<uint8_t, 1, kJobSlots> CityJobCity;  // region of the capital
    Arr<uint8_t, 1, kJobSlots> CityJobRow;     // first grid index of the anchor square
    Arr<uint8_t, 1, kJobSlots> CityJobColumn;  // second grid index
    Arr<uint16_t, 1, kJobSlots> CityJobProgress;
    uint8_t CityJobCount = 0;  // jobs in the local nation's capitals
};

}  // namespace kalvor
