// Every timer that drives the game, switched off together while players
// join a network game and on together when a game starts.
#pragma once

#include <string_view>
#include <utility>

#include "platform/toolkit_only.h"

namespace kalvor {

class Game;

// The game timers are every row of the game clock that the pause switches
// (ClockRow::pausedWithGame; the event windows' timers among them, as the
// event table makes them), and these timers of the management windows and
// the first-choice menu: (window, timer). The main map window itself
// (which then takes no mouse input) is switched with them.
extern const std::pair<std::string_view, std::string_view> kWindowGameTimers[12];

void PauseGameTimers(Game& game);
void ResumeGameTimers(Game& game);

}  // namespace kalvor
