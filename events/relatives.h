// The ruler's family: 170 slots whose number gives the kinship (1 father,
// 2 mother, ..., 75 wife, ...).
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

inline constexpr int kRelativeSlots = 170;

struct RelativeTable {
    Arr<uint8_t, 1, kRelativeSlots> RelativeAlive;
    Arr<uint8_t, 1, kRelativeSlots> RelativeAge;     // years; 0 for an empty slot
    Arr<uint8_t, 1, kRelativeSlots> RelativeStatus;  // career 1..11, + 100 when married
    Arr<FixedString<15>, 1, kRelativeSlots> RelativeName;
};

}  // namespace kalvor
