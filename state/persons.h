// The 94 persons who may offer the player their service; each number is one
// fixed character with a role.
#pragma once

#include <cstdint>

#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

inline constexpr int kPersonCount = 94;

struct PersonTable {
#define KALVOR_FIELDS_PersonTable(F) \
    F(PersonOffered, saved, Arr<uint8_t, 1, kPersonCount>) /* offers service this year */ \
    /* PersonState: 0 available, 1 died in service, 2 gone, 3 serves another player. */ \
    F(PersonState, saved, Arr<uint8_t, 1, kPersonCount>) \
    F(PersonEmployed, saved, Arr<uint8_t, 1, kPersonCount>) /* 1 in the local player's service */ \
    F(PersonFee, saved, Arr<uint8_t, 1, kPersonCount>) /* yearly fee, nonzero only in service */ \
    F(CandidateFee, unsaved, uint8_t) /* fee asked by the candidate shown last; not saved */ \
    F(PersonFeeTotal, unsaved, uint16_t) /* this year's fees; not saved */
    KALVOR_STATE_FIELDS(PersonTable, KALVOR_FIELDS_PersonTable)
    // The persons as this machine's player meets them: each machine draws its own offers.
    KALVOR_STATE_SCOPE(PersonTable, own)
};

}  // namespace kalvor
