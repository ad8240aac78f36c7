// The yearly drift of the attitude between a computer nation and the
// human player of this machine: it worsens or improves a step now and
// then, and crossing from critical to war (or back) asks the diplomacy
// events for a declaration of war or a peace. An ally of the player takes
// the player's side against the player's friends' enemies and its enemies'
// friends. Every machine, for its own player.
#pragma once

namespace kalvor {

class Sim;

void ComputerRelationDrift(Sim& sim, int nation);

// The odds (1 in this many, per draw) that the nation's attitude moves.
int RelationDriftOdds(int nation);

}  // namespace kalvor
