// The nations' military totals between the machines of a network game.
//
// Only the host tallies the computer nations' forces (at each nation's
// yearly step) and only a player's own machine tallies that player's; the
// world turn recounts every nation's armies' motivation and experience
// from armies whose figures only the host keeps exact. So the host sends
// every nation's totals as it holds them: a computer nation's after its
// step, all of them after its world turn; a joined machine sends its own
// nation's to the host, which passes them on to everyone. A joined machine
// keeps its own nation's figures and takes the others from the host, and
// judges its player's aims once the host's figures of the world turn have
// come: every machine judges against the same figures.
#pragma once

#include "core/message_payloads.h"

namespace kalvor {

class Sim;
struct GameState;

// Nation n's totals (n 1..52), and back into the tables.
msg::NationForces NationForcesOf(const GameState& s, int n);
void StoreNationForces(GameState& s, const msg::NationForces& m);

// In a running network game: the host sends nation n's totals to every
// machine; a joined machine sends its own nation's to the host (any other
// n sends nothing). `yearEnd` marks the host's last nation of a world turn.
void PostNationForces(GameState& s, int n, bool yearEnd = false);
// After the world turn's recount: the host sends every nation's totals,
// the last one marked; a joined machine its own nation's.
void PostWorldTurnForces(GameState& s);

// Whether the world turn on this machine judges the aims itself: not on a
// joined machine of a running network game, which judges them when the
// host's figures of the world turn come.
bool JudgesAimsInWorldTurn(const GameState& s);
// Whether this machine keeps nation n's army averages from its own armies
// at the world turn's recount: a single player every nation; in a network
// game each machine its own nation, and the host the computer nations too
// (the others' figures come from their machines).
bool RecountsArmyAverages(const GameState& s, int n);

}  // namespace kalvor
