// Every timer that drives the game, switched off together while players
// join a network game and on together when a game starts.
#pragma once

#include <string_view>
#include <utility>

namespace kalvor {

class Game;

// (window, timer) in the order they are switched; the main map window
// itself (which then takes no mouse input) is switched with them.
extern const std::pair<std::string_view, std::string_view> kGameTimers[53];

void PauseGameTimers(Game& game);
void ResumeGameTimers(Game& game);

}  // namespace kalvor
