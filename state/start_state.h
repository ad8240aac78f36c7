#pragma once

#include <cstdint>
#include "state/state_fields.h"

namespace kalvor {

struct StartState {
    // Handle of the system task bar hidden while the game runs; 0 when the
    // system has none (always so on Linux).
#define KALVOR_FIELDS_StartState(F) \
    F(TaskbarWindow, unsaved, uint32_t)
    KALVOR_STATE_FIELDS(StartState, KALVOR_FIELDS_StartState)
    KALVOR_STATE_SCOPE(StartState, machine)
};

}  // namespace kalvor
