// The local realm's diplomatic year, on every machine for its own player:
// the weight of the diplomats' standing orders drifts, every nation's
// caution against agents wears off, the nations bound to the player by an
// assistance treaty pull their close allies into peace and their enemies
// into war with him, and marriages between the ruling houses slowly bring
// the nations closer.
#pragma once

namespace kalvor {

class Sim;

// Order drift, agents' alert and the assistance treaties' obligations for
// the player of `nation` (47..52). Nothing for any other nation.
void YearlyDiplomacy(Sim& sim, int nation);

// The family ties of the player of `nation` with every computer nation
// improve relations now and then and fade. Runs after the relatives' ages
// and before their careers.
void YearlyMarriageTies(Sim& sim, int nation);

}  // namespace kalvor
