// What the program sets up at its start, before any game: the random
// generator seeded, player 1 at this machine with a people drawn for it,
// the game speed, and what each window's creation puts in (the mini map's
// scroll speed and mode, the start transfer's cursor, the tax rate and the
// clerks' pay, the capital view's page and its "no capital chosen", the
// settings of a new game). The windowed program runs it before it makes
// its windows, and a game without windows starts from it too.
#pragma once

namespace kalvor {

class Sim;

void StartProgram(Sim& sim);

}  // namespace kalvor
