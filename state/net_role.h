// This machine's part in a network game, asked in one place: the rules and
// windows ask RoleOf and PhaseOf (or the helpers below) instead of reading
// the mode byte and the two flags that hold the answer. Every change of the
// role flags (HostFlag, ClientFlag, MultiplayerMode, JoinedPlayerCount,
// NetPlayerId, NetHostId) goes through ChangeNetRole, one step at a time.
#pragma once

#include <cstdint>

#include "state/net_state.h"
#include "state/players.h"

namespace kalvor {

struct GameState;

enum class NetRole : uint8_t {
    Single,  // a game of one player: no messages go or come
    Host,    // player 1 of a network game, which decides for the computer nations
    Joined,  // players 2..6 of a network game
};

enum class NetPhase : uint8_t {
    None,       // no network game (MultiplayerMode 0)
    SettingUp,  // players join, the settings and the world go out (MultiplayerMode 1)
    Running,    // the game runs (MultiplayerMode 3)
};

// A machine that joined is a joined one whatever else it holds; one that
// hosts is the host; in a network game any other machine joined it; out of
// one, it plays alone.
inline NetRole RoleOf(const NetState& s) {
    if (s.ClientFlag != 0) return NetRole::Joined;
    if (s.HostFlag != 0) return NetRole::Host;
    return s.MultiplayerMode != 0 ? NetRole::Joined : NetRole::Single;
}

inline NetPhase PhaseOf(const NetState& s) {
    switch (s.MultiplayerMode) {
    case 1: return NetPhase::SettingUp;
    case 3: return NetPhase::Running;
    default: return NetPhase::None;
    }
}

// A running network game, on any machine.
inline bool NetworkGameRunning(const NetState& s) { return PhaseOf(s) == NetPhase::Running; }
// This machine plays in a running network game as `role`.
inline bool RunningAs(const NetState& s, NetRole role) { return NetworkGameRunning(s) && RoleOf(s) == role; }
// Any part of a network game (setting up or running), as `role`.
inline bool InNetworkGameAs(const NetState& s, NetRole role) {
    return PhaseOf(s) != NetPhase::None && RoleOf(s) == role;
}

// Player 1's machine, the single player's or the host's: only it decides
// for the computer nations, rolls the world's events and resolves battles;
// the others learn the results from its messages.
inline bool DecidesForTheWorld(const NetState& s) { return s.LocalPlayer == 1; }

// Whether `player` is a player's number and this machine's player.
inline bool IsLocalPlayer(const NetState& s, int player) {
    return player >= 1 && player <= kPlayerCount && player == s.LocalPlayer;
}

// The part player p (1..6) plays in this machine's game: this machine's
// player plays this machine's part; of the others, player 1 is the host
// and the rest joined.
inline NetRole RoleOfPlayer(const NetState& s, int player) {
    if (player == s.LocalPlayer) return RoleOf(s);
    return player == 1 ? NetRole::Host : NetRole::Joined;
}

enum class NetRoleStep : uint8_t {
    Hosting,       // this machine hosts a session; nobody has joined yet
    PlayerJoined,  // host: a player entered the session (its id given)
    PlayerLeft,    // host: a joined player left the session (its id given)
    Joined,        // this machine joined a session (the host's id given)
    Numbered,      // joined machine: the host gave it its player number (given)
    GameRunning,   // the network game has started
    Left,          // back to the menu: no session, as at program start
};

// Applies one step; false when it does not apply (on the host a sixth
// joined player or an id it does not know, a number outside 2..6, or a step
// of the wrong role), and then nothing changes.
//
// A player who leaves before the host's world is made is forgotten: the
// players who joined after it move up one number each (a joined machine
// learns its number only with the world). One who leaves later keeps its
// number, and its nation stays in the world without a player: its id is
// cleared, the start no longer waits for it and nothing more is sent to it.
bool ChangeNetRole(GameState& st, NetRoleStep step, int32_t playerId = 0);

inline constexpr int kMaxJoinedPlayers = 5;

// Whether `player` (2..6) is a joined player still in the session.
inline bool JoinedPlayerPresent(const NetState& s, int player) {
    const int k = player - 1;
    return k >= 1 && k <= s.JoinedPlayerCount && k <= kMaxJoinedPlayers && s.NetPlayerId[k] != 0;
}

}  // namespace kalvor
