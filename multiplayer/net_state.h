// This machine's part in a network game.
#pragma once

#include <cstdint>

#include "world/table.h"

namespace kalvor {

struct NetState {
    uint8_t MultiplayerMode = 0;  // 0 single player, 1 set-up and start transfer, 3 running
    uint8_t HostFlag = 0;         // this machine hosts a network game
    uint8_t ClientFlag = 0;       // this machine has joined one
    uint8_t JoinedPlayerCount = 0;
    uint16_t OutgoingSyncCode = 0;  // pending message: 0 idle, a type, or 10000 + type
    Arr<int32_t, 1, 5> NetPlayerId;
    int32_t NetHostId = 0;
    uint8_t SyncTileY = 0;
};

}  // namespace kalvor
