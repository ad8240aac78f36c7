// This machine's part in a network game: its role, the pending outgoing
// message, the outbox from which the scheduler picks the next message, and
// the parameters that travel with the messages.
#pragma once

#include <cstdint>

#include "world/state_fields.h"
#include "world/table.h"

namespace kalvor {

// Game code never sends: it marks an entry here (or writes a message type
// into OutgoingSyncCode) and the scheduler turns entries into messages, one
// at a time.
struct SyncOutbox {
#define KALVOR_FIELDS_SyncOutbox(F) \
    F(OutboxPending, unsaved, uint8_t) /* something may wait; set by every enqueue */ \
    F(OutboxRequest744, unsaved, uint8_t) \
    F(OutboxRequest745, unsaved, uint8_t) \
    F(OutboxRequest746, unsaved, uint8_t) \
    /* Slots 1..100: new armies; 101..150: changed map tiles. */ \
    F(OutboxUsed, unsaved, Arr<uint8_t, 1, 150>) \
    F(OutboxArmySize, unsaved, Arr<uint16_t, 1, 100>) \
    F(OutboxArmyNation, unsaved, Arr<uint8_t, 1, 100>) \
    F(OutboxArmyKind, unsaved, Arr<uint8_t, 1, 100>) \
    F(OutboxArmyIndex, unsaved, Arr<uint16_t, 1, 100>) /* army slot */ \
    F(OutboxTileX, unsaved, Arr<uint16_t, 1, 50>) /* entry i belongs to slot 100 + i */ \
    F(OutboxTileY, unsaved, Arr<uint8_t, 1, 50>) \
    F(OutboxArmyPending, unsaved, uint8_t) \
    F(OutboxTilePending, unsaved, uint8_t) \
    /* A joined player's yearly upload: [r] region r, [101] the nation data. */ \
    F(OutboxRegionUpload, unsaved, Arr<uint8_t, 1, 101>) \
    F(OutboxUploadPending, unsaved, uint8_t) \
    F(OutboxAgentRegion, unsaved, Arr<uint8_t, 1, 100>) \
    F(OutboxAgentTarget, unsaved, Arr<uint8_t, 1, 100>) \
    F(OutboxAgentPending, unsaved, uint8_t) \
    F(OutboxRegionChange, unsaved, Arr<uint8_t, 1, 100>) \
    F(OutboxRegionPending, unsaved, uint8_t) \
    /* Armies removed on the host (army 1..375, 0 free) and beside each its */ \
    /* removal reason: 1 battle or siege, 2 the yearly turn, 3 worn out. */ \
    /* Element 21 holds the reason of the removal being sent, element 22 the */ \
    /* reason the caller of RemoveArmy sets before the call. */ \
    F(OutboxRemovedArmy, unsaved, Arr<uint16_t, 1, 20>) \
    F(OutboxRemovedArmyInfo, unsaved, Arr<uint8_t, 1, 22>) \
    F(OutboxRemovalPending, unsaved, uint8_t) \
    /* Tile table: 1..10 tiles taken by armies, 11..15 changed fortifications; */ \
    /* a slot is used while its row is not 0. */ \
    F(OutboxTileKeyX, unsaved, Arr<uint16_t, 1, 15>) \
    F(OutboxTileKeyY, unsaved, Arr<uint8_t, 1, 15>) \
    F(OutboxFortValue, unsaved, Arr<uint8_t, 1, 15>) \
    F(OutboxTileArmy, unsaved, Arr<uint16_t, 1, 15>) \
    F(OutboxCapturePending, unsaved, uint8_t) \
    F(OutboxFortPending, unsaved, uint8_t) \
    F(OutboxSendSlot, unsaved, int32_t)
    KALVOR_STATE_FIELDS(SyncOutbox, KALVOR_FIELDS_SyncOutbox)
    KALVOR_STATE_SCOPE(SyncOutbox, machine)
};

inline constexpr int kRemovedArmyQueueSize = 20;
inline constexpr int kRemovalReasonSending = 21;  // OutboxRemovedArmyInfo cell of the message in hand
inline constexpr int kRemovalReasonPending = 22;  // OutboxRemovedArmyInfo cell set before RemoveArmy

namespace removal {
inline constexpr uint8_t kBattle = 1, kDisbanded = 2, kWornOut = 3;
}

struct NetState {
#define KALVOR_FIELDS_NetState(F) \
    /* The player at this machine: 1 for the single player and the host, */ \
    /* 2..6 for a joined player. The player's nation is 46 + LocalPlayer. */ \
    F(LocalPlayer, unsaved, uint8_t) \
    F(MultiplayerMode, unsaved, uint8_t) /* 0 single player, 1 set-up and start transfer, 3 running */ \
    F(HostFlag, unsaved, uint8_t) /* this machine hosts a network game */ \
    F(ClientFlag, unsaved, uint8_t) /* this machine has joined one */ \
    F(JoinedPlayerCount, unsaved, uint8_t) \
    F(OutgoingSyncCode, unsaved, int16_t) /* pending message: 0 idle, a type, or 10000 + type */ \
    F(NetPlayerId, unsaved, Arr<int32_t, 1, 5>) \
    F(NetHostId, unsaved, int32_t) \
 \
    /* Parameters the scheduler and the writers fill for the sender. */ \
    F(SyncIndexArg, unsaved, uint8_t) /* region of an upload, region change or agents' deed */ \
    F(SyncArmyArg, unsaved, uint16_t) /* army of a removal, capture, fortification or recruitment */ \
    F(SyncTileX, unsaved, uint16_t) \
    F(SyncTileY, unsaved, int32_t) /* low byte used; also the start transfer's cursor */ \
    F(SyncFortValue, saved, uint8_t) \
    F(AgentTargetNation, unsaved, uint8_t) \
    F(RelationSyncNation, unsaved, uint8_t) /* nation whose relations changed */ \
    F(RandomEventSyncArg, unsaved, uint8_t) /* region or good of a random event */ \
    F(EndCountdown, unsaved, uint8_t) /* seconds after the end message */
    KALVOR_STATE_FIELDS(NetState, KALVOR_FIELDS_NetState)
    KALVOR_STATE_SCOPE(NetState, machine)
};

}  // namespace kalvor
