#pragma once

#include <cstdint>

namespace kalvor {

struct StartState {
    // Handle of the system task bar hidden while the game runs; 0 when the
    // system has none (always so on Linux).
    uint32_t TaskbarWindow = 0;
};

}  // namespace kalvor
