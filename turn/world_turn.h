// The date window's 20-second timer: on every tick the advice of the
// player's administrators, then, past the speed gate, the world turn that
// updates the whole world once a game year.
#pragma once

namespace kalvor {

class Game;

// One tick of the timer: the advice prelude, the speed gate, the world turn.
void GeneralTurnTick(Game& game);

// Counts the advice delays down, lets the enabled topic groups pick a
// topic, and shows the advice window with it or hides the window. Does
// nothing in year 0.
void AdvicePrelude(Game& game);

// The phases of the world turn, in order.
void WorldTurn(Game& game);

}  // namespace kalvor
