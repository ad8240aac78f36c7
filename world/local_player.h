// The player at this machine as the rules ask for it: its nation and its
// people, or 0 where this machine has no valid player (a damaged game), so
// that no table is indexed out of range.
#pragma once

#include "world/nations.h"
#include "world/players.h"

namespace kalvor {

inline int LocalNation(const PlayerTable& p) {
    return p.LocalPlayer >= 1 && p.LocalPlayer <= kPlayerCount ? playerNation(p.LocalPlayer) : 0;
}

inline int LocalPeople(const PlayerTable& p) {
    return p.LocalPlayer >= 1 && p.LocalPlayer <= kPlayerCount ? p.PlayerPeople[p.LocalPlayer] : 0;
}

}  // namespace kalvor
