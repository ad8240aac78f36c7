// The 375 army slots: 1..255 computer nations, 256 + 20 (p - 1) .. 255 + 20 p human player p.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct ArmyTable {};

}  // namespace kalvor
