// This machine's part in a network game: its role, the pending outgoing
// message, the outbox from which the scheduler picks the next message, and
// the parameters that travel with the messages.
#pragma once

#include <cstdint>

#include "world/table.h"

namespace kalvor {

// Game code never sends: it marks an entry here (or writes a message type
// into OutgoingSyncCode) and the scheduler turns entries into messages, one
// at a time.
struct SyncOutbox {
    uint8_t OutboxPending = 0;  // something may wait; set by every enqueue
    uint8_t OutboxRequest744 = 0;
    uint8_t OutboxRequest745 = 0;
    uint8_t OutboxRequest746 = 0;
    // Slots 1..100: new armies; 101..150: changed map tiles.
    Arr<uint8_t, 1, 150> OutboxUsed;
    Arr<uint16_t, 1, 100> OutboxArmySize;
    Arr<uint8_t, 1, 100> OutboxArmyNation;
    Arr<uint8_t, 1, 100> OutboxArmyKind;
    Arr<uint16_t, 1, 100> OutboxArmyIndex;  // army slot
    Arr<uint16_t, 1, 50> OutboxTileX;       // entry i belongs to slot 100 + i
    Arr<uint8_t, 1, 50> OutboxTileY;
    uint8_t OutboxArmyPending = 0;
    uint8_t OutboxTilePending = 0;
    // A joined player's yearly upload: [r] region r, [101] the nation data.
    Arr<uint8_t, 1, 101> OutboxRegionUpload;
    uint8_t OutboxUploadPending = 0;
    Arr<uint8_t, 1, 100> OutboxAgentRegion;
    Arr<uint8_t, 1, 100> OutboxAgentTarget;
    uint8_t OutboxAgentPending = 0;
    Arr<uint8_t, 1, 100> OutboxRegionChange;
    uint8_t OutboxRegionPending = 0;
    // Armies removed on the host (army 1..375, 0 free) and beside each its
    // removal reason: 1 battle or siege, 2 the yearly turn, 3 worn out.
    // Element 21 holds the reason of the removal being sent, element 22 the
    // reason the caller of RemoveArmy sets before the call.
    Arr<uint16_t, 1, 20> OutboxRemovedArmy;
    Arr<uint8_t, 1, 22> OutboxRemovedArmyInfo;
    uint8_t OutboxRemovalPending = 0;
    // Tile table: 1..10 tiles taken by armies, 11..15 changed fortifications;
    // a slot is used while its row is not 0.
    Arr<uint16_t, 1, 15> OutboxTileKeyX;
    Arr<uint8_t, 1, 15> OutboxTileKeyY;
    Arr<uint8_t, 1, 15> OutboxFortValue;
    Arr<uint16_t, 1, 15> OutboxTileArmy;
    uint8_t OutboxCapturePending = 0;
    uint8_t OutboxFortPending = 0;
    int32_t OutboxSendSlot = 0;
};

inline constexpr int kRemovedArmyQueueSize = 20;
inline constexpr int kRemovalReasonSending = 21;  // OutboxRemovedArmyInfo cell of the message in hand
inline constexpr int kRemovalReasonPending = 22;  // OutboxRemovedArmyInfo cell set before RemoveArmy

namespace removal {
inline constexpr uint8_t kBattle = 1, kDisbanded = 2, kWornOut = 3;
}

struct NetState {
    uint8_t MultiplayerMode = 0;  // 0 single player, 1 set-up and start transfer, 3 running
    uint8_t HostFlag = 0;         // this machine hosts a network game
    uint8_t ClientFlag = 0;       // this machine has joined one
    uint8_t JoinedPlayerCount = 0;
    int16_t OutgoingSyncCode = 0;  // pending message: 0 idle, a type, or 10000 + type
    Arr<int32_t, 1, 5> NetPlayerId;
    int32_t NetHostId = 0;

    // Parameters the scheduler and the writers fill for the sender.
    uint8_t SyncIndexArg = 0;   // region of an upload, region change or agents' deed
    uint16_t SyncArmyArg = 0;   // army of a removal, capture, fortification or recruitment
    uint16_t SyncTileX = 0;
    int32_t SyncTileY = 0;      // low byte used; also the start transfer's cursor
    uint8_t SyncFortValue = 0;
    uint8_t AgentTargetNation = 0;
    uint8_t RelationSyncNation = 0;  // nation whose relations changed
    uint8_t RandomEventSyncArg = 0;  // region or good of a random event
    uint8_t EndCountdown = 0;        // seconds after the end message
};

}  // namespace kalvor
