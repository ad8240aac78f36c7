// Relations between the nations.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct DiplomacyTable {};

}  // namespace kalvor
