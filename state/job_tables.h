// The construction jobs: 50 on the map and 50 in the capitals. A slot whose
// kind is 0 is free; a job completes when its progress exceeds 100.
#pragma once

#include <cstdint>

#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

inline constexpr int kJobSlots = 50;

struct MapJobTable {
#define KALVOR_FIELDS_MapJobTable(F) \
    F(JobKind, saved, Arr<uint8_t, 1, kJobSlots>) /* 0 free */ \
    F(JobX, saved, Arr<uint16_t, 1, kJobSlots>) \
    F(JobY, saved, Arr<uint8_t, 1, kJobSlots>) \
    F(JobProgress, saved, Arr<uint16_t, 1, kJobSlots>) \
    F(MapJobCount, unsaved, uint8_t) /* jobs on the local nation's tiles; not saved */
    KALVOR_STATE_FIELDS(MapJobTable, KALVOR_FIELDS_MapJobTable)
    // This machine's player's construction jobs.
    KALVOR_STATE_SCOPE(MapJobTable, own)
};

struct CityJobTable {
#define KALVOR_FIELDS_CityJobTable(F) \
    F(CityJobKind, saved, Arr<uint8_t, 1, kJobSlots>) /* 0 free, else the building code 5..19 */ \
    F(CityJobCity, saved, Arr<uint8_t, 1, kJobSlots>) /* region of the capital */ \
    F(CityJobRow, saved, Arr<uint8_t, 1, kJobSlots>) /* first grid index of the anchor square */ \
    F(CityJobColumn, saved, Arr<uint8_t, 1, kJobSlots>) /* second grid index */ \
    F(CityJobProgress, saved, Arr<uint16_t, 1, kJobSlots>) \
    F(CityJobCount, unsaved, uint8_t) /* jobs in the local nation's capitals */
    KALVOR_STATE_FIELDS(CityJobTable, KALVOR_FIELDS_CityJobTable)
    KALVOR_STATE_SCOPE(CityJobTable, own)
};

}  // namespace kalvor
