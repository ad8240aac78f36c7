// Phases that the clock's frames call in their place but that do nothing
// yet: each gets its body when its part of the game is written. The local
// realm's phases take its nation (the few that take only the Sim get it
// with their bodies); the advice pickers the nation whose realm they advise
// (the local player's).
#pragma once

namespace kalvor {

class Sim;

// ---- Advice pickers of the world turn's prelude -----------------------------
void PickAdviceTopic(Sim& sim, int nation);        // administration and economy
void PickAdviceTopicPeople(Sim& sim, int nation);  // taxes, people, rights, religion
void PickAdviceTopicCredit(Sim& sim, int nation);  // credit standing and silos
void PickAdviceTopicForces(Sim& sim, int nation);  // diplomats, agents, armies

}  // namespace kalvor
