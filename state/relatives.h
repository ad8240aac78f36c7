// The ruler's family: 170 slots whose number gives the kinship (1 father,
// 2 mother, ..., 75 wife, ...).
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

inline constexpr int kRelativeSlots = 170;

struct RelativeTable {
#define KALVOR_FIELDS_RelativeTable(F) \
    F(RelativeAlive, saved, Arr<uint8_t, 1, kRelativeSlots>) \
    F(RelativeAge, saved, Arr<uint8_t, 1, kRelativeSlots>) /* years; 0 for an empty slot */ \
    F(RelativeStatus, saved, Arr<uint8_t, 1, kRelativeSlots>) /* career 1..11, + 100 when married */ \
    F(RelativeName, saved, Arr<FixedString<15>, 1, kRelativeSlots>)
    KALVOR_STATE_FIELDS(RelativeTable, KALVOR_FIELDS_RelativeTable)
    // The ruler's family of this machine's player.
    KALVOR_STATE_SCOPE(RelativeTable, own)
};

}  // namespace kalvor
