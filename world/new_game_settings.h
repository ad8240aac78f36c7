// The settings of a new game, as the settings windows set them.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct NewGameSettings {};

}  // namespace kalvor
