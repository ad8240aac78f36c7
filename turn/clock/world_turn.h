// The date window's 20-second timer: on every tick the advice of the
// player's administrators, then, past the speed gate, the world turn that
// updates the whole world once a game year.
#pragma once

namespace kalvor {

class Sim;

// Counts the advice delays down, lets the enabled topic groups pick a
// topic, and shows the advice window with it or hides the window. Does
// nothing in year 0.
void AdvicePrelude(Sim& sim);

// The phases of the world turn, in order.
void WorldTurn(Sim& sim);

}  // namespace kalvor
