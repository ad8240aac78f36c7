#include "turn/phases_pending.h"

#include "core/sim.h"

namespace kalvor {

void YearlyResearchBudgets(Sim&) {}
void YearlyRelatives(Sim&) {}
void YearlyColonies(Sim&) {}
void YearlyTradeOffers(Sim&) {}
void MoodAndUnrestEvents(Sim&) {}
void YearlyEnlistedPersons(Sim&) {}
void YearlyInventions(Sim&) {}
void YearlyGeologicalSurveys(Sim&) {}
void PickAdviceTopic(Sim&) {}
void PickAdviceTopicPeople(Sim&) {}
void PickAdviceTopicCredit(Sim&) {}
void PickAdviceTopicForces(Sim&) {}

}  // namespace kalvor
