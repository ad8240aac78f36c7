// The march factor: how fast an army advances until the next step of the
// yearly turn. Rebuilt on every step from the kind's base value, shaken by
// a seasonal drift on green land and desert, now and then bent by the
// army's condition, raised by half under forced march, and for a human
// player's army shifted to that player's own speed of the kind. The same
// stage lets computer armies start and end forced marches at random and
// charges exhaustion for forced marching.
#pragma once

namespace kalvor {

class Sim;
struct GameState;

// The kind's march value for an army of this owner nation (some peoples
// ride or row faster); 0 for a kind outside 1..16.
int BaseMarchValue(int kind, int owner);
// The plain value of the kind, without the peoples' exceptions.
int PlainMarchValue(int kind);
// Player p's speed of a kind (the tally keeps it); 0 outside 1..6 x 1..16.
int PlayerKindSpeed(const GameState& st, int player, int kind);

// The seasonal drift of value v for the army: on green land up in spring,
// down in autumn; the desert the other way; a high value drifts more often.
int DriftSeasonalValue(Sim& sim, int army, int v);

// A poor condition slows the march, a fine one speeds it (the stage applies
// this one step in twelve).
int BendByCondition(int v, int condition);

// The yearly turn's march-factor stage for one army.
void UpdateArmyMarchFactor(Sim& sim, int army);

}  // namespace kalvor
