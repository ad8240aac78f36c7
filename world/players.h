// The human players 1..6 and the player at this machine.
#pragma once

#include <cstdint>

#include "world/fixed_string.h"
#include "world/state_fields.h"
#include "world/table.h"

namespace kalvor {

inline constexpr int kPlayerCount = 6;

template <typename T>
using PerPlayer = Arr<T, 1, kPlayerCount>;

struct PlayerTable {
    // The player at this machine: 1 for the single player and the host,
    // 2..6 for a joined player. The player's nation is 46 + LocalPlayer.
#define KALVOR_FIELDS_PlayerTable(F) \
    F(LocalPlayer, unsaved, uint8_t) \
    F(PlayerPeople, unsaved, PerPlayer<uint8_t>) /* people 1..16 */ \
    F(PlayerName, unsaved, PerPlayer<FixedString<30>>) \
    /* 1 in single player, joined players + 1 in a network game. */ \
    F(HumanPlayerCount, unsaved, int32_t)
    KALVOR_STATE_FIELDS(PlayerTable, KALVOR_FIELDS_PlayerTable)
};

}  // namespace kalvor
