#include "turn/phases_pending.h"

namespace kalvor {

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
void UpdateArmyFieldPower(Sim&) {}
void ArmyFieldSupply(Sim&) {}
void ApplyArmyPeopleBonuses(Sim&) {}
void BorderAlarms(Sim&) {}
void CountArmySeen(Sim&) {}
void ArmyConditionDrift(Sim&) {}
void ArmyWarDamage(Sim&) {}
void ArmyPayArrears(Sim&) {}
void ArmyDesertion(Sim&) {}
void FogOfWarAndSight(Sim&) {}
void PickAdviceTopic(Sim&) {}
void PickAdviceTopicPeople(Sim&) {}
void PickAdviceTopicCredit(Sim&) {}
void PickAdviceTopicForces(Sim&) {}
void ComputerArmyOrders(Sim&) {}
void MonthlyArmyUpkeep(Sim&) {}
void ResolveArmyCombat(Sim&) {}
void MonthlySight(Sim&) {}
void UpdateOwnersBordersAndRegrowth(Sim&) {}
void MonthlyCapitalGrids(Sim&) {}

}  // namespace kalvor
