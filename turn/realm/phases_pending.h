// Phases that the clock's frames call in their place but that do nothing
// yet: each gets its body when its part of the game is written. The local
// realm's phases take its nation (the few that take only the Sim get it
// with their bodies).
#pragma once

namespace kalvor {

class Sim;

// ---- The local realm's year (yearly turn, step 1) ---------------------------
void YearlyColonies(Sim& sim, int nation);

}  // namespace kalvor
