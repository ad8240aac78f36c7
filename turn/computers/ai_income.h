// The opening of a computer nation's year: what its regions earn it, and
// how it rates the human player of this machine.
#pragma once

namespace kalvor {

class Sim;

// Gold from each region the nation owns, by inhabitants and prosperity
// (player 1's machine only).
void ComputerNationIncome(Sim& sim, int nation);

// The nation's scores of the local player (military balance, religious
// affinity, economic standing, relation and the five derived scores), its
// willingness to offer a marriage, and the slow fading of its grudge over
// relatives killed. Every machine, for its own player.
void ComputerRelationScores(Sim& sim, int nation);

// The divisor of the regional income: inhabitants per unit of income.
int IncomeDivisor(int nation);

}  // namespace kalvor
