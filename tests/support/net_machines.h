// The roles a machine of a network game plays, set on a game's state as the
// session and the start would leave them: tests and the receiver's fuzz
// target hand blocks to such machines.
#pragma once

#include "state/game_state.h"
#include "tests/support/yearly_turns.h"

namespace kalvor::testing {

enum class Machine { JoinedSettingUp, JoinedRunning, HostRunning };

// A host whose game runs with joined players 2 and 3 (reckoned in their
// first yearly turn, and held there), or a joined machine before the world
// came (still counting itself player 1) or, as player 2, with the game
// running.
inline void ActAs(GameState& s, Machine m) {
    if (m == Machine::HostRunning) {
        s.HostFlag = 1;
        s.MultiplayerMode = 3;
        s.JoinedPlayerCount = 2;
        s.NetPlayerId[1] = 102;
        s.NetPlayerId[2] = 103;
        s.GameStarted = 1;
        HoldJoinedClocks(s, 0);
    } else {
        s.ClientFlag = 1;
        s.MultiplayerMode = m == Machine::JoinedRunning ? 3 : 1;
        s.LocalPlayer = m == Machine::JoinedRunning ? 2 : 1;
        s.GameStarted = m == Machine::JoinedRunning ? 1 : 0;
    }
}

}  // namespace kalvor::testing
