// The world generator: fills the whole game state for a new game from the
// new-game settings, the constant start tables and the random generator.
#pragma once

namespace kalvor {

class Sim;

// Runs once per program run, when a new game starts. On a joined machine
// (a joined machine) the host has already sent its generated state; only the
// phases that every machine derives for itself run there.
void InitNewWorld(Sim& sim);

// Its two halves, in this order: names, owners, start values, relations and
// relatives; then the map with its regions, structures, rivers and roads.
void InitWorldStartValues(Sim& sim);
void InitWorldMap(Sim& sim);

}  // namespace kalvor
