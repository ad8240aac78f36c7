#pragma once

#include <cstdint>

namespace kalvor {

struct HelpState {
    // The topic the help window shows next; a window's double click stores
    // 1000 + topic.
    int16_t HelpTopicIndex = 0;
};

}  // namespace kalvor
