// The game clock.
#pragma once

#include <cstdint>

namespace kalvor {

struct ClockState {
    uint8_t GameSpeed = 0;  // 0 pause, 1 normal, 2 double, 3 triple
};

}  // namespace kalvor
