// Shared loop counters and current items that many procedures take instead of arguments.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct WorkingVariables {};

}  // namespace kalvor
