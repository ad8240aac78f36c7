/*
 * Gives bodies to phases that the turn's frames call but that do no work yet, so every call links
 * and returns at once. The nation argument, where a definition takes one, is left unnamed.
 * YearlyArmyPay, taking only the Sim, is the one with work: it runs TallyNationForces on the game
 * state.
 */
#include "turn/phases_pending.h"

#include "core/sim.h"
#include "armies/monthly_phases.h"

namespace kalvor {

void YearlyCredits(Sim&) {}
void YearlyCourtActs(Sim&) {}
void YearlyResearchBudgets(Sim&, int) {}
void YearlyBasicRights(Sim&) {}
// The tally is in place; morale, weapon parts and the pay itself are not yet.
void YearlyArmyPay(Sim& sim) { TallyNationForces(sim.st()); }
void YearlyMapUpkeepAndTolls(Sim&) {}
void YearlyDiplomacy(Sim&) {}
void YearlyInformationLevels(Sim&) {}
void YearlyRelatives(Sim&, int) {}
void YearlyColonies(Sim&, int) {}
void YearlyTradeOffers(Sim&, int) {}
void BasicRightsNews(Sim&, int) {}
void MoodAndUnrestEvents(Sim&, int) {}
void YearlyEnlistedPersons(Sim&, int) {}
void YearlyInventions(Sim&, int) {}
void YearlyGeologicalSurveys(Sim&, int) {}
void PickAdviceTopic(Sim&, int) {}
void PickAdviceTopicPeople(Sim&, int) {}
void PickAdviceTopicCredit(Sim&, int) {}
void PickAdviceTopicForces(Sim&, int) {}

}  // namespace kalvor
