#pragma once

#include <cstdint>
#include "world/state_fields.h"

namespace kalvor {

struct HelpState {
    // The topic the help window shows next; a window's double click stores
    // 1000 + topic.
#define KALVOR_FIELDS_HelpState(F) \
    F(HelpTopicIndex, saved, int16_t)
    KALVOR_STATE_FIELDS(HelpState, KALVOR_FIELDS_HelpState)
};

}  // namespace kalvor
