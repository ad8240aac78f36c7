// The yearly turn, spread over 47 steps on the date window's 417 ms timer:
// step 1 is the year of the local player's own realm, steps 2..47 the year
// of one computer nation each, and every working tick, whatever the step,
// looks at every army and renews the fog of war.
#pragma once

namespace kalvor {

class Sim;

// A working tick of the turn timer (past its speed gate): one step and
// the army pass.
void YearlyTurnStep(Sim& sim);

// The parts of a working tick, in the order the tick runs them.
void LocalRealmYear(Sim& sim);     // step 1
void ComputerNationYear(Sim& sim);  // steps 2..47, for TurnNation
void ArmyPass(Sim& sim);           // every army slot that holds an army

// The opening of the local realm's year: the event windows of last year
// close (unanswered offers lapse) and the yearly family and agent events
// are armed.
void YearStart(Sim& sim);

}  // namespace kalvor
