#include "turn/phases_pending.h"

namespace kalvor {

void MoveArmies(Sim&) {}
void YearlyCredits(Sim&) {}
void YearlyCourtActs(Sim&) {}
void YearlyResearchBudgets(Sim&) {}
void YearlyBasicRights(Sim&) {}
void YearlyArmyPay(Sim&) {}
void YearlyMapUpkeepAndTolls(Sim&) {}
void YearlyDiplomacy(Sim&) {}
void YearlyInformationLevels(Sim&) {}
void YearlyRelatives(Sim&) {}
void YearlyColonies(Sim&) {}
void YearlyTradeOffers(Sim&) {}
void BasicRightsNews(Sim&) {}
void MoodAndUnrestEvents(Sim&) {}
void YearlyEnlistedPersons(Sim&) {}
void YearlyInventions(Sim&) {}
void YearlyGeologicalSurveys(Sim&) {}
void UpdateArmyMarchFactor(Sim&) {}
void DetectArmyContacts(Sim&) {}
void PickAdviceTopic(Sim&) {}
void PickAdviceTopicPeople(Sim&) {}
void PickAdviceTopicCredit(Sim&) {}
void PickAdviceTopicForces(Sim&) {}
void ReviewArmyContact(Sim&) {}

}  // namespace kalvor
