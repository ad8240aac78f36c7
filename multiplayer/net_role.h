// This machine's part in a network game. Every change of the role flags
// (HostFlag, ClientFlag, MultiplayerMode, JoinedPlayerCount, NetPlayerId,
// NetHostId) goes through ChangeNetRole, one step at a time.
#pragma once

#include <cstdint>

namespace kalvor {

struct GameState;

enum class NetRoleStep : uint8_t {
    Hosting,       // this machine hosts a session; nobody has joined yet
    PlayerJoined,  // host: a player entered the session (its id given)
    Joined,        // this machine joined a session (the host's id given)
    GameRunning,   // the network game has started
    Left,          // back to the menu: no session, as at program start
};

// Applies one step; false when it does not apply (on the host a sixth
// joined player, or a step of the wrong role), and then nothing changes.
bool ChangeNetRole(GameState& st, NetRoleStep step, int32_t playerId = 0);

inline constexpr int kMaxJoinedPlayers = 5;

}  // namespace kalvor
