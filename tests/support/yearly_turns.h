// The host's reckoning of the joined players' clocks (core/report_ledger.h)
// as the tests set it: a game whose host started at 0 ms of its clock, at
// the top speed, reckoned up to the first step of a yearly turn; a live
// host's reckoning moved on by whole yearly turns; or held where it stands;
// or one whose joined games judge their aims.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/report_ledger.h"
#include "state/game_state.h"

namespace kalvor::testing {

// The time of the first step of yearly turn `turn` (1 the first) of a
// game begun at 0 ms at the top speed, its yearly turns counted
// `lead` steps early.
inline uint64_t TurnStepMs(int turn, int lead = 0) {
    return static_cast<uint64_t>(kYearlyTurnSteps * (turn - 1) + 1 - lead) * kTurnStepMs;
}

// The reckoning at the first step of yearly turn `turn`.
inline void ReckonAtTurn(GameState& s, int turn) {
    if (s.JoinedClockRunning == 0 && s.JoinedYearlySteps == 0) StartJoinedClocks(s, 0);
    ReckonJoinedClocks(s, TurnStepMs(turn));
}

// As `turns` more years of play move it on.
inline void PassYearlyTurns(GameState& s, int turns = 1) {
    s.JoinedYearlySteps += static_cast<uint32_t>(turns * kYearlyTurnSteps);
}

// Reckoned up to `nowMs`, in its first yearly turn at least, and held
// there: only PassYearlyTurns moves it on (for a host whose game the test
// holds still).
inline void HoldJoinedClocks(GameState& s, uint64_t nowMs) {
    ReckonJoinedClocks(s, nowMs);
    s.JoinedYearlySteps = std::max<uint32_t>(s.JoinedYearlySteps, 1);
    s.JoinedClockRunning = 0;
}

// As a host whose world turns' year's end has reached the joined games in
// their third year: from then on they judge their aims.
inline void LetAimsBeJudged(GameState& s) { s.JoinedAimsJudged = 1; }

}  // namespace kalvor::testing
