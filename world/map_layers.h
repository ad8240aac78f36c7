// The tile map: 330 columns by 230 rows, every layer stored column by column.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct MapLayers {};

}  // namespace kalvor
