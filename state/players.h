// The human players 1..6. Which of them sits at this machine is NetState's
// LocalPlayer; the name this machine's player goes by is MachineSettings'.
#pragma once

#include <cstdint>

#include "state/fixed_string.h"
#include "state/state_fields.h"
#include "state/table.h"

namespace kalvor {

inline constexpr int kPlayerCount = 6;

template <typename T>
using PerPlayer = Arr<T, 1, kPlayerCount>;

struct PlayerTable {
#define KALVOR_FIELDS_PlayerTable(F) \
    F(PlayerPeople, partly, PerPlayer<uint8_t>) /* people 1..16 */ \
    /* 1 in single player, joined players + 1 in a network game. */ \
    F(HumanPlayerCount, unsaved, int32_t)
    KALVOR_STATE_FIELDS(PlayerTable, KALVOR_FIELDS_PlayerTable)
};

}  // namespace kalvor
