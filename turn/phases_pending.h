// Phases that the clock's frames call in their place but that do nothing
// yet: each gets its body when its part of the game is written. They take
// what they work on from the shared working variables, as the frames set
// them (the army in CurArmy, the region in LoopI, the nation in TurnNation).
#pragma once

namespace kalvor {

class Game;

// ---- Army movement (date window, every working movement tick) ---------------
void MoveArmies(Game& game);

// ---- The local realm's year (yearly turn, step 1) ---------------------------
// Clerks' pay, palace and administration costs, guidance and motivation,
// tax ceiling, physicians, crime and corruption; the realm sums and the tax
// totals start afresh.
void YearlyClerksAndCosts(Game& game);
// End of a tax concession; the trade treaty's end and its yearly exchange.
void YearlyTaxConcessionAndTreaty(Game& game);
void YearlyPeopleBonuses(Game& game);
// One own region (LoopI): taxes, teachers' and clergy's loads, the capital
// buildings' loads, effects and upkeep.
void YearlyRegionTaxesAndBuildings(Game& game);
// The same region, continued: prosperity, palace, population, mood, realm
// sums and confessions.
void YearlyRegionGrowth(Game& game);
// Tax burden, subject growth, earnings into treasury and stocks, silos.
void YearlyTaxBurdenAndStocks(Game& game);
void YearlyCredits(Game& game);
void YearlyCourtActs(Game& game);
void YearlyResearchBudgets(Game& game);
void YearlyBasicRights(Game& game);
// Military tally, army morale, weapon parts and army pay.
void YearlyArmyPay(Game& game);
void YearlyMapUpkeepAndTolls(Game& game);
// Diplomats' orders, agents' alert, assistance treaties.
void YearlyDiplomacy(Game& game);
void YearlyInformationLevels(Game& game);
void SpreadNationalChangesToRegions(Game& game);
void YearlyRelatives(Game& game);
void YearlyColonies(Game& game);
void YearlyTradeOffers(Game& game);
void BasicRightsNews(Game& game);
void MoodAndUnrestEvents(Game& game);
// Fees, offers of service and deaths of enlisted persons.
void YearlyEnlistedPersons(Game& game);
void YearlyInventions(Game& game);
void YearlyGeologicalSurveys(Game& game);
// A joined player's machine sends its regions to the host once a year.
void UploadRegionsToHost(Game& game);

// ---- One computer nation's year (yearly turn, steps 2..47; TurnNation) ------
void ComputerNationIncome(Game& game);        // player 1's machine only
void ComputerRelationScores(Game& game);
void ComputerRelationDrift(Game& game);       // war and peace with the local nation
void ComputerRecruitment(Game& game);         // player 1's machine only
void ComputerTroopTallyAndMuster(Game& game);  // player 1's machine only
void ComputerWarTargetsAndOrders(Game& game);  // player 1's machine only
void ComputerUpkeepAndPower(Game& game);      // player 1's machine only
void FortressZoneIncome(Game& game);
void ApplyDebtFloor(Game& game);

// ---- Every army on every working tick of the yearly turn (CurArmy) ----------
void UpdateArmyMarchFactor(Game& game);
void UpdateArmyFieldPower(Game& game);
void ArmyFieldSupply(Game& game);
void ApplyArmyPeopleBonuses(Game& game);
void DetectArmyContacts(Game& game);
void BorderAlarms(Game& game);
void CountArmySeen(Game& game);
void ArmyConditionDrift(Game& game);
void ArmyWarDamage(Game& game);    // player 1's machine only
void ArmyPayArrears(Game& game);   // player 1's machine only
void ArmyDesertion(Game& game);    // player 1's machine only
// After the army pass, unless all armies are visible.
void FogOfWarAndSight(Game& game);

// ---- Advice pickers of the world turn's prelude -----------------------------
void PickAdviceTopic(Game& game);        // administration and economy
void PickAdviceTopicPeople(Game& game);  // taxes, people, rights, religion
void PickAdviceTopicCredit(Game& game);  // credit standing and silos
void PickAdviceTopicForces(Game& game);  // diplomats, agents, armies

// ---- The world turn ---------------------------------------------------------
void ScriptedSecessions(Game& game);  // player 1's machine only
void AdvanceMapJobs(Game& game);
void HaltIdleComputerArmies(Game& game);
void NationArmyTotals(Game& game);
void AdvanceCityJobs(Game& game);
// Garrisons, growth and volunteers, nation totals, building budgets; the
// growth and the volunteers on player 1's machine only.
void WorldRegionPass(Game& game);
void UpdateSpecialRegionsOwned(Game& game);
// Fortress garrisons regrow; computer nations pay for their installations
// (on player 1's machine only).
void WorldTilePass(Game& game);
void ComputerBuildingProjects(Game& game);  // player 1's machine only
void AutomaticManagement(Game& game);
// The own realm's events; the regional ones on player 1's machine only.
void RandomWorldEvents(Game& game);
// Production caps, settlements, depots, average prosperity and clamps.
void MapUpkeepAndClamps(Game& game);
void AimsAndEndOfGame(Game& game);

// ---- The monthly step -------------------------------------------------------
void ComputerArmyOrders(Game& game);  // player 1's machine only
// Siege values, home, rest, exhaustion, famine and disbanding of CurArmy.
void MonthlyArmyUpkeep(Game& game);
void ResolveArmyCombat(Game& game);   // player 1's machine only
void ReviewArmyContact(Game& game);   // player 1's machine only
void MonthlySight(Game& game);
void UpdateForceCentresAndFortZones(Game& game);
void UpdateOwnersBordersAndRegrowth(Game& game);
void MonthlyCapitalGrids(Game& game);

}  // namespace kalvor
