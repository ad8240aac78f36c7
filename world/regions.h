// The regions 1..100, each with one capital.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct RegionTable {};

}  // namespace kalvor
