#include "turn/realm/phases_pending.h"

#include "core/sim.h"

namespace kalvor {

void YearlyResearchBudgets(Sim&, int) {}
void YearlyColonies(Sim&, int) {}
void YearlyTradeOffers(Sim&, int) {}
void MoodAndUnrestEvents(Sim&, int) {}
void YearlyInventions(Sim&, int) {}
void YearlyGeologicalSurveys(Sim&, int) {}
void PickAdviceTopic(Sim&, int) {}
void PickAdviceTopicPeople(Sim&, int) {}
void PickAdviceTopicCredit(Sim&, int) {}
void PickAdviceTopicForces(Sim&, int) {}

}  // namespace kalvor
