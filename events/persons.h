// The 94 persons who may offer the player their service; each number is one
// fixed character with a role.
#pragma once

#include <cstdint>

#include "world/table.h"

namespace kalvor {

inline constexpr int kPersonCount = 94;

struct PersonTable {
    Arr<uint8_t, 1, kPersonCount> PersonOffered;   // offers service this year
    Arr<uint8_t, 1, kPersonCount> PersonState;     // 0 available, 1 died in service, 2 gone, 3 serves another player
    Arr<uint8_t, 1, kPersonCount> PersonEmployed;  // 1 in the local player's service
    Arr<uint8_t, 1, kPersonCount> PersonFee;       // yearly fee, nonzero only in service
    uint8_t CandidateFee = 0;     // fee asked by the candidate shown last; not saved
    uint16_t PersonFeeTotal = 0;  // this year's fees; not saved
    // Parameters of the person messages: the person, 1 enlisted or 2 lost.
    uint8_t PersonSyncSlot = 0;
    uint8_t PersonSyncKind = 0;
};

}  // namespace kalvor
