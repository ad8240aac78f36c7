// The yearly turn, spread over 47 steps on the date window's 417 ms timer:
// step 1 is the year of the local player's own realm, steps 2..47 the year
// of one computer nation each, and every working tick, whatever the step,
// looks at every army and renews the fog of war.
#pragma once

namespace kalvor {

class Game;

// One tick of the turn timer: the speed gate, then one step and the army
// pass.
void YearlyTurnTick(Game& game);

// The parts of a working tick, in the order the tick runs them.
void LocalRealmYear(Game& game);     // step 1
void ComputerNationYear(Game& game);  // steps 2..47, for TurnNation
void ArmyPass(Game& game);           // every army slot that holds an army

// The opening of the local realm's year: the event windows of last year
// close (unanswered offers lapse) and the yearly family and agent events
// are armed.
void YearStart(Game& game);

}  // namespace kalvor
