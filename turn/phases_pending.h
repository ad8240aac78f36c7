// Phases that the clock's frames call in their place but that do nothing
// yet: each gets its body when its part of the game is written. They take
// what they work on from the shared working variables, as the frames set
// them (the army in CurArmy, the region in LoopI, the nation in TurnNation).
#pragma once

namespace kalvor {

class Sim;

// ---- The local realm's year (yearly turn, step 1) ---------------------------
// Clerks' pay, palace and administration costs, guidance and motivation,
// tax ceiling, physicians, crime and corruption; the realm sums and the tax
// totals start afresh.
void YearlyClerksAndCosts(Sim& sim);
// End of a tax concession; the trade treaty's end and its yearly exchange.
void YearlyTaxConcessionAndTreaty(Sim& sim);
void YearlyPeopleBonuses(Sim& sim);
// One own region (LoopI): taxes, teachers' and clergy's loads, the capital
// buildings' loads, effects and upkeep.
void YearlyRegionTaxesAndBuildings(Sim& sim);
// The same region, continued: prosperity, palace, population, mood, realm
// sums and confessions.
void YearlyRegionGrowth(Sim& sim);
// Tax burden, subject growth, earnings into treasury and stocks, silos.
void YearlyTaxBurdenAndStocks(Sim& sim);
void YearlyCredits(Sim& sim);
void YearlyCourtActs(Sim& sim);
void YearlyResearchBudgets(Sim& sim);
void YearlyBasicRights(Sim& sim);
// Military tally, army morale, weapon parts and army pay.
void YearlyArmyPay(Sim& sim);
void YearlyMapUpkeepAndTolls(Sim& sim);
// Diplomats' orders, agents' alert, assistance treaties.
void YearlyDiplomacy(Sim& sim);
void YearlyInformationLevels(Sim& sim);
void SpreadNationalChangesToRegions(Sim& sim);
void YearlyRelatives(Sim& sim);
void YearlyColonies(Sim& sim);
void YearlyTradeOffers(Sim& sim);
void BasicRightsNews(Sim& sim);
void MoodAndUnrestEvents(Sim& sim);
// Fees, offers of service and deaths of enlisted persons.
void YearlyEnlistedPersons(Sim& sim);
void YearlyInventions(Sim& sim);
void YearlyGeologicalSurveys(Sim& sim);
// A joined player's machine sends its regions to the host once a year.
void UploadRegionsToHost(Sim& sim);

// ---- One computer nation's year (yearly turn, steps 2..47; TurnNation) ------
void ComputerNationIncome(Sim& sim);        // player 1's machine only
void ComputerRelationScores(Sim& sim);
void ComputerRelationDrift(Sim& sim);       // war and peace with the local nation
void ComputerRecruitment(Sim& sim);         // player 1's machine only
void ComputerTroopTallyAndMuster(Sim& sim);  // player 1's machine only
void ComputerWarTargetsAndOrders(Sim& sim);  // player 1's machine only
void ComputerUpkeepAndPower(Sim& sim);      // player 1's machine only
void FortressZoneIncome(Sim& sim);
void ApplyDebtFloor(Sim& sim);

// ---- Every army on every working tick of the yearly turn (CurArmy) ----------
void UpdateArmyFieldPower(Sim& sim);
void ArmyFieldSupply(Sim& sim);
void ApplyArmyPeopleBonuses(Sim& sim);
void BorderAlarms(Sim& sim);
void CountArmySeen(Sim& sim);
void ArmyConditionDrift(Sim& sim);
void ArmyWarDamage(Sim& sim);    // player 1's machine only
void ArmyPayArrears(Sim& sim);   // player 1's machine only
void ArmyDesertion(Sim& sim);    // player 1's machine only
// After the army pass, unless all armies are visible.
void FogOfWarAndSight(Sim& sim);

// ---- Advice pickers of the world turn's prelude -----------------------------
void PickAdviceTopic(Sim& sim);        // administration and economy
void PickAdviceTopicPeople(Sim& sim);  // taxes, people, rights, religion
void PickAdviceTopicCredit(Sim& sim);  // credit standing and silos
void PickAdviceTopicForces(Sim& sim);  // diplomats, agents, armies

// ---- The world turn ---------------------------------------------------------
void ScriptedSecessions(Sim& sim);  // player 1's machine only
void AdvanceMapJobs(Sim& sim);
void HaltIdleComputerArmies(Sim& sim);
void NationArmyTotals(Sim& sim);
void AdvanceCityJobs(Sim& sim);
// Garrisons, growth and volunteers, nation totals, building budgets; the
// growth and the volunteers on player 1's machine only.
void WorldRegionPass(Sim& sim);
void UpdateSpecialRegionsOwned(Sim& sim);
// Fortress garrisons regrow; computer nations pay for their installations
// (on player 1's machine only).
void WorldTilePass(Sim& sim);
void ComputerBuildingProjects(Sim& sim);  // player 1's machine only
void AutomaticManagement(Sim& sim);
// The own realm's events; the regional ones on player 1's machine only.
void RandomWorldEvents(Sim& sim);
// Production caps, settlements, depots, average prosperity and clamps.
void MapUpkeepAndClamps(Sim& sim);
void AimsAndEndOfGame(Sim& sim);

// ---- The monthly step -------------------------------------------------------
void ComputerArmyOrders(Sim& sim);  // player 1's machine only
// Siege values, home, rest, exhaustion, famine and disbanding of CurArmy.
void MonthlyArmyUpkeep(Sim& sim);
void ResolveArmyCombat(Sim& sim);   // player 1's machine only
void MonthlySight(Sim& sim);
void UpdateForceCentresAndFortZones(Sim& sim);
void UpdateOwnersBordersAndRegrowth(Sim& sim);
void MonthlyCapitalGrids(Sim& sim);

}  // namespace kalvor
