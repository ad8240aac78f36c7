#include "turn/phases_pending.h"

#include "core/sim.h"
#include "armies/monthly_phases.h"

namespace kalvor {

void YearlyCredits(Sim&) {}
void YearlyCourtActs(Sim&) {}
void YearlyResearchBudgets(Sim&) {}
void YearlyBasicRights(Sim&) {}
// The tally is in place; morale, weapon parts and the pay itself are not yet.
void YearlyArmyPay(Sim& sim) { TallyNationForces(sim.st()); }
void YearlyMapUpkeepAndTolls(Sim&) {}
void YearlyRelatives(Sim&) {}
void YearlyColonies(Sim&) {}
void YearlyTradeOffers(Sim&) {}
void BasicRightsNews(Sim&) {}
void MoodAndUnrestEvents(Sim&) {}
void YearlyEnlistedPersons(Sim&) {}
void YearlyInventions(Sim&) {}
void YearlyGeologicalSurveys(Sim&) {}
void PickAdviceTopic(Sim&) {}
void PickAdviceTopicPeople(Sim&) {}
void PickAdviceTopicCredit(Sim&) {}
void PickAdviceTopicForces(Sim&) {}

}  // namespace kalvor
