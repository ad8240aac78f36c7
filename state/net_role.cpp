/*
 * Applies one network-role step at a time to the game state and answers whether it applied.
 * Hosting, Joined and Left also clear everything the receiver kept of the previous session. The
 * host grows and shrinks its list of joined players, where slot k holds player k + 1.
 */
#include "state/net_role.h"

#include "state/game_state.h"

namespace kalvor {

namespace {
// What the receiver keeps of a session: nothing carries over to the next.
void forgetSession(GameState& st) {
    st.IncomingSyncType.fill(0);
    st.StartNextType = 0;
    st.StartReplied.fill(0);
    st.StartReplyCount = 0;
    st.RefusedMessages.fill(0);
    // Assigns a fresh ReportLedger to the GameState's ReportLedger part, resetting every ledger
    // field.
    static_cast<ReportLedger&>(st) = ReportLedger{};
}
}  // namespace

bool ChangeNetRole(GameState& st, NetRoleStep step, int32_t playerId) {
    switch (step) {
        case NetRoleStep::Hosting:
            st.HostFlag = 1;
            forgetSession(st);
            return true;
        case NetRoleStep::PlayerJoined: {
            const int k = st.JoinedPlayerCount;
            // Each step's guard returns before any write, so a refused step changes nothing.
            if (st.HostFlag == 0 || k >= kMaxJoinedPlayers) return false;
            st.JoinedPlayerCount = static_cast<uint8_t>(k + 1);
            // The new player takes slot k + 1: the first join, with k = 0, fills slot 1, which is
            // player 2.
            st.NetPlayerId[k + 1] = playerId;
            st.MultiplayerMode = 1;
            return true;
        }
        case NetRoleStep::PlayerLeft: {
            if (st.HostFlag == 0 || playerId == 0) return false;
            int k = 1;
            while (k <= st.JoinedPlayerCount && k <= kMaxJoinedPlayers && st.NetPlayerId[k] != playerId) ++k;
            if (k > st.JoinedPlayerCount || k > kMaxJoinedPlayers) return false;
            // Before the start, later players move up: with 3 joined and slot 2 leaving, slot 3
            // becomes slot 2 and the count drops to 2.
            if (st.GameStarted == 0) {
                for (int j = k; j < st.JoinedPlayerCount; ++j) st.NetPlayerId[j] = st.NetPlayerId[j + 1];
                st.NetPlayerId[st.JoinedPlayerCount] = 0;
                st.JoinedPlayerCount = static_cast<uint8_t>(st.JoinedPlayerCount - 1);
                st.IncomingSyncType.fill(0);
            } else {
                st.NetPlayerId[k] = 0;
            }
            // Drops any data block still awaited from the leaving slot's player.
            st.IncomingSyncType[k + 1] = 0;
            return true;
        }
        case NetRoleStep::Joined:
            st.NetHostId = playerId;
            st.MultiplayerMode = 1;
            st.HostFlag = 0;
            st.ClientFlag = 1;
            forgetSession(st);
            return true;
        case NetRoleStep::Numbered:
            // Player 1 is the host, so a joined machine's number is 2..kPlayerCount.
            if (st.ClientFlag == 0 || playerId < 2 || playerId > kPlayerCount) return false;
            st.LocalPlayer = static_cast<uint8_t>(playerId);
            return true;
        case NetRoleStep::GameRunning:
            if (st.HostFlag == 0 && st.ClientFlag == 0) return false;
            st.MultiplayerMode = 3;
            return true;
        case NetRoleStep::Left:
            st.MultiplayerMode = 0;
            st.HostFlag = 0;
            st.ClientFlag = 0;
            st.JoinedPlayerCount = 0;
            for (int k = 1; k <= kMaxJoinedPlayers; ++k) st.NetPlayerId[k] = 0;
            st.NetHostId = 0;
            st.LocalPlayer = 1;
            forgetSession(st);
            return true;
    }
    return false;
}

}  // namespace kalvor
