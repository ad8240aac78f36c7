#pragma once

#include <cstdint>

namespace kalvor {

struct HelpState {
    // The topic the help window shows: 0..196 a topic as shown (and as the
    // links and the index write it), 1000 + topic a topic asked for by a
    // window's double click, anything else nothing.
    uint16_t HelpTopicIndex = 0;
    // The help index: the page on show (0 first, 1 second) and the entry
    // clicked last (1..102).
    uint8_t HelpIndexPage = 0;
    uint8_t HelpIndexLabel = 0;
};

}  // namespace kalvor
