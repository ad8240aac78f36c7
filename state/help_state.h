#pragma once

#include <cstdint>
#include "state/state_fields.h"

namespace kalvor {

struct HelpState {
    // The topic the help window shows: 0..196 a topic as shown (and as the
    // links and the index write it), 1000 + topic a topic asked for by a
    // window's double click, anything else nothing. The help index: the
    // page on show (0 first, 1 second) and the entry clicked last (1..102).
#define KALVOR_FIELDS_HelpState(F) \
    F(HelpTopicIndex, saved, uint16_t) \
    F(HelpIndexPage, unsaved, uint8_t) \
    F(HelpIndexLabel, unsaved, uint8_t)
    KALVOR_STATE_FIELDS(HelpState, KALVOR_FIELDS_HelpState)
    KALVOR_STATE_SCOPE(HelpState, machine)
};

}  // namespace kalvor
