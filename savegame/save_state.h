// Values that only the save file touches: a game never reads them, but a
// loaded file hands them back so that saving again writes them unchanged.
#pragma once

#include <cstdint>

#include "world/table.h"

namespace kalvor {

struct SaveFileState {
    Arr<uint8_t, 1, 270> ReservedFlags;
};

}  // namespace kalvor
