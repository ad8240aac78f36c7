// The nations 1..52: 1..46 computer realms, 47..52 the human players.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct NationTable {};

}  // namespace kalvor
