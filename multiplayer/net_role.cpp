/*
 * Applies one network role step at a time to the game state's role fields and reports whether it
 * applied. Hosting and Joined set the host or client flag, PlayerJoined adds a joined player's id,
 * GameRunning moves MultiplayerMode to 3, and Left clears every role field back to single play. A
 * refused step returns false before any field is written.
 */
#include "multiplayer/net_role.h"

#include "core/game_state.h"

namespace kalvor {

bool ChangeNetRole(GameState& st, NetRoleStep step, int32_t playerId) {
    switch (step) {
        case NetRoleStep::Hosting:
            st.HostFlag = 1;
            return true;
        case NetRoleStep::PlayerJoined: {
            const int k = st.JoinedPlayerCount;
            // Only a host takes joiners, and at most five. With k already 5 the sixth is refused
            // unchanged. With k = 2 the id goes into NetPlayerId[3] and the count becomes 3.
            if (st.HostFlag == 0 || k >= kMaxJoinedPlayers) return false;
            st.JoinedPlayerCount = static_cast<uint8_t>(k + 1);
            st.NetPlayerId[k + 1] = playerId;
            st.MultiplayerMode = 1;
            return true;
        }
        case NetRoleStep::Joined:
            st.NetHostId = playerId;
            st.MultiplayerMode = 1;
            st.HostFlag = 0;
            st.ClientFlag = 1;
            return true;
        case NetRoleStep::GameRunning:
            // Starting needs a role: a machine that neither hosts nor has joined cannot move to
            // running.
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
            // Player 1 is the single player's and the host's number, as at program start.
            st.LocalPlayer = 1;
            return true;
    }
    return false;
}

}  // namespace kalvor
