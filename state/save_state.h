// Values that only the save file touches: a game never reads them, but a
// loaded file hands them back so that saving again writes them unchanged.
#pragma once

#include <cstdint>

#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

struct SaveFileState {
#define KALVOR_FIELDS_SaveFileState(F) \
    F(ReservedFlags, saved, Arr<uint8_t, 1, 270>)
    KALVOR_STATE_FIELDS(SaveFileState, KALVOR_FIELDS_SaveFileState)
};

}  // namespace kalvor
