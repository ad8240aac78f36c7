// Phases that the clock's frames call in their place but that do nothing
// yet: each gets its body when its part of the game is written. They take
// what they work on from the shared working variables, as the frames set
// them (the army in CurArmy, the region in LoopI, the nation in TurnNation).
#pragma once

namespace kalvor {

class Sim;

// ---- The local realm's year (yearly turn, step 1) ---------------------------
void YearlyResearchBudgets(Sim& sim);
void YearlyRelatives(Sim& sim);
void YearlyColonies(Sim& sim);
void YearlyTradeOffers(Sim& sim);
void MoodAndUnrestEvents(Sim& sim);
// Fees, offers of service and deaths of enlisted persons.
void YearlyEnlistedPersons(Sim& sim);
void YearlyInventions(Sim& sim);
void YearlyGeologicalSurveys(Sim& sim);

// ---- Advice pickers of the world turn's prelude -----------------------------
void PickAdviceTopic(Sim& sim);        // administration and economy
void PickAdviceTopicPeople(Sim& sim);  // taxes, people, rights, religion
void PickAdviceTopicCredit(Sim& sim);  // credit standing and silos
void PickAdviceTopicForces(Sim& sim);  // diplomats, agents, armies

}  // namespace kalvor
