#include "multiplayer/outbox.h"

#include "app/game_state.h"

namespace kalvor {

namespace {
constexpr int kFirstTileEntry = 101;
constexpr int kLastTileEntry = 150;

void queueTile(GameState& st, int x, int y) {
    if (!inMap(x, y)) return;
    for (int e = kFirstTileEntry; e <= kLastTileEntry; ++e) {
        if (st.OutboxUsed[e] != 0) continue;
        st.OutboxUsed[e] = 1;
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
    if (NetworkGameRunning(st) && st.HostFlag != 0) queueTile(st, x, y);
}

void QueueNetJobTile(GameState& st, int slot) {
    if (!NetworkGameRunning(st) || slot < 1 || slot > kJobSlots) return;
    queueTile(st, st.JobX[slot], st.JobY[slot]);
}

void PostNetNationEvent(GameState& st, int region) {
    if (!NetworkGameRunning(st)) return;
    st.OutgoingSyncCode = 740;
    st.RandomEventSyncArg = static_cast<uint8_t>(region);
}

void PostNetClientNationEvent(GameState& st, int value) {
    if (!NetworkGameRunning(st) || st.ClientFlag == 0) return;
    st.OutgoingSyncCode = 760;
    st.RandomEventSyncArg = static_cast<uint8_t>(value);
}

}  // namespace kalvor
