// The human players 1..6 and the player at this machine.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/table.h"

namespace kalvor {

inline constexpr int kPlayerCount = 6;

template <typename T>
using PerPlayer = Arr<T, 1, kPlayerCount>;

struct PlayerTable {
    // The player at this machine: 1 for the single player and the host,
    // 2..6 for a joined player. The player's nation is 46 + LocalPlayer.
    uint8_t LocalPlayer = 0;
    PerPlayer<uint8_t> PlayerPeople;  // people 1..16
    PerPlayer<FixedString<30>> PlayerName;
    // 1 in single player, joined players + 1 in a network game.
    int32_t HumanPlayerCount = 0;
};

}  // namespace kalvor
