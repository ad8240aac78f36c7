// The settings a new game starts with, as the basic settings window puts
// them in when it is made, and the peoples the program start draws player
// 1 from. A game without windows (the headless runner, tests) starts from
// the same values.
#pragma once

namespace kalvor {

struct GameState;

// The peoples player 1 is drawn from at program start.
inline constexpr int kStartPeoples[9] = {5, 6, 7, 8, 10, 11, 12, 13, 14};

inline constexpr char kDefaultPlayerName[] = "Player 1";

// Every setting of the four settings windows at its default, the optional
// aims of the normal difficulty (3 to 6) and the local player's name
// "Player 1".
void SetNewGameDefaults(GameState& s);

}  // namespace kalvor
