/*
 * Notes what a running network game must tell the other machines, without sending anything itself.
 * Changed tiles take entries 101..150 of OutboxUsed, captures and fortification changes take rows
 * of the fifteen-row tile-key table, and single messages are written as a type into
 * OutgoingSyncCode with their argument in NetState. Each enqueue raises OutboxPending and its own
 * kind's pending flag, which the scheduler reads to build the next message. Each public entry
 * point queues only while MultiplayerMode is 3.
 */
#include "multiplayer/outbox.h"

#include "core/game_state.h"

namespace kalvor {

namespace {
constexpr int kFirstTileEntry = 101;
constexpr int kLastTileEntry = 150;

void queueTile(GameState& st, int x, int y) {
    // The first free entry of 101..150 is taken. An off-map tile or a full range queues nothing
    // and raises no flag.
    if (!inMap(x, y)) return;
    for (int e = kFirstTileEntry; e <= kLastTileEntry; ++e) {
        if (st.OutboxUsed[e] != 0) continue;
        st.OutboxUsed[e] = 1;
        // Entry e stores its tile at index e - 100: entry 101 uses OutboxTileX[1], entry 150 uses
        // OutboxTileX[50].
        st.OutboxTileX[e - 100] = static_cast<uint16_t>(x);
        st.OutboxTileY[e - 100] = static_cast<uint8_t>(y);
        st.OutboxTilePending = 1;
        st.OutboxPending = 1;
        return;
    }
}
}  // namespace

bool NetworkGameRunning(const GameState& st) { return st.MultiplayerMode == 3; }

void QueueNetTile(GameState& st, int x, int y) {
    // Tile changes from a joined machine go through QueueNetJobTile instead; here only the host
    // queues.
    if (NetworkGameRunning(st) && st.HostFlag != 0) queueTile(st, x, y);
}

void QueueNetArmyTile(GameState& st, int army) {
    if (army < 1 || army > kArmySlotCount) return;
    QueueNetTile(st, st.ArmyPosX[army], st.ArmyPosY[army]);
}

namespace {
// The first free entry of `first`..`last` of the tile table, 0 if none.
int freeTileKey(const GameState& st, int first, int last) {
    // A row counts as free while its Y key is 0.
    for (int e = first; e <= last; ++e)
        if (st.OutboxTileKeyY[e] == 0) return e;
    return 0;
}
}  // namespace

void QueueNetTileCapture(GameState& st, int x, int y, int army) {
    if (!NetworkGameRunning(st) || !inMap(x, y)) return;
    // Rows 1..10 are for captures; rows 11..15 belong to QueueNetFortChange, so the two kinds
    // never take each other's rows.
    const int e = freeTileKey(st, 1, 10);
    if (e == 0) return;
    st.OutboxTileKeyX[e] = static_cast<uint16_t>(x);
    st.OutboxTileKeyY[e] = static_cast<uint8_t>(y);
    st.OutboxTileArmy[e] = static_cast<uint16_t>(army);
    st.OutboxPending = 1;
    st.OutboxCapturePending = 1;
}

void QueueNetFortChange(GameState& st, int x, int y, int value, int army) {
    if (!NetworkGameRunning(st) || !inMap(x, y)) return;
    const int e = freeTileKey(st, 11, 15);
    if (e == 0) return;
    st.OutboxTileKeyX[e] = static_cast<uint16_t>(x);
    st.OutboxTileKeyY[e] = static_cast<uint8_t>(y);
    st.OutboxFortValue[e] = static_cast<uint8_t>(value);
    st.OutboxTileArmy[e] = static_cast<uint16_t>(army);
    st.OutboxPending = 1;
    st.OutboxFortPending = 1;
}

void QueueNetJobTile(GameState& st, int slot) {
    // Unlike QueueNetTile, there is no host check, so a joined machine queues job tiles too.
    if (!NetworkGameRunning(st) || slot < 1 || slot > kJobSlots) return;
    queueTile(st, st.JobX[slot], st.JobY[slot]);
}

void PostNetNationEvent(GameState& st, int region) {
    if (!NetworkGameRunning(st)) return;
    // The type is written over whatever code was pending; among these posters only
    // PostNetRelations waits for an idle slot.
    st.OutgoingSyncCode = 740;
    st.RandomEventSyncArg = static_cast<uint8_t>(region);
}

void PostNetClientNationEvent(GameState& st, int value) {
    if (!NetworkGameRunning(st) || st.ClientFlag == 0) return;
    st.OutgoingSyncCode = 760;
    st.RandomEventSyncArg = static_cast<uint8_t>(value);
}

void PostNetRelations(GameState& st, int nation) {
    if (!NetworkGameRunning(st) || nation < 1 || nation > kNationCount || st.OutgoingSyncCode != 0) return;
    st.RelationSyncNation = static_cast<uint8_t>(nation);
    // The host (LocalPlayer 1) posts 732 and a joined player 750, so the receiver can tell the
    // side.
    st.OutgoingSyncCode = st.LocalPlayer == 1 ? 732 : 750;
}

void PostNetOwnRelations(GameState& st) {
    if (!NetworkGameRunning(st)) return;
    st.OutgoingSyncCode = st.LocalPlayer == 1 ? 786 : 761;
}

}  // namespace kalvor
