// The human players 1..6 and the player at this machine.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

struct PlayerTable {
    // The player at this machine: 1 for the single player and the host,
    // 2..6 for a joined player. The player's nation is 46 + LocalPlayer.
    uint8_t LocalPlayer = 0;
    Arr<uint8_t, 1, 6> PlayerPeople;          // people 1..16
    Arr<FixedString<30>, 1, 6> PlayerName;
};

}  // namespace kalvor
