// The player at this machine as the rules ask for it: its nation and its
// people, or 0 where this machine has no valid player (a damaged game), so
// that no table is indexed out of range.
#pragma once

#include "state/nations.h"
#include "state/players.h"

namespace kalvor {

// The state (or any table of it that holds LocalPlayer and PlayerPeople).
template <typename State>
int LocalNation(const State& s) {
    return s.LocalPlayer >= 1 && s.LocalPlayer <= kPlayerCount ? playerNation(s.LocalPlayer) : 0;
}

template <typename State>
int LocalPeople(const State& s) {
    return s.LocalPlayer >= 1 && s.LocalPlayer <= kPlayerCount ? s.PlayerPeople[s.LocalPlayer] : 0;
}

}  // namespace kalvor
