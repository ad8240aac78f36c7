// The phases of a new world, one function each, in the order InitNewWorld
// runs them. Later phases read what earlier ones wrote (the counts read the
// owners and inhabitants, the capital grids read prosperity and
// confessions), so the order binds.
//
// "Host" phases run only on the single-player machine or the host: a joined
// machine has received their results with the start transfer. Phases marked
// "mixed" run everywhere but make their host-only draws only where the
// machine has not joined another (its role is not Joined). Called directly, as the
// tests do, every function does its whole work.
#pragma once

namespace kalvor {

class Sim;
struct GameState;

namespace worldgen {

// True on the single-player machine and on the host.
bool runsHostPhases(const GameState& st);
// The human players the per-player loops cover: HumanPlayerCount, but never
// fewer than the local player's number or than the highest player owning a
// region (a joined machine learns the players only from the host's
// transfer), and always within 1..6.
int humanPlayers(const GameState& st);

// The yearly turn may count its steps from now on.
void MarkGameStarted(Sim& sim);
// Computer nations' names, player 1's kingdom title, region and capital
// names.
void SetNames(Sim& sim);
// Hill bonus and the Norman and Roman bonuses of the local people.
void SetPeopleBonuses(Sim& sim);
// Host: relations between the computer nations and the human players.
void SetPlayerStartRelations(Sim& sim);
// Host: region owners (historic, the besieged centre's overrides, the
// random deals) and the historic inhabitants.
void DealRegionOwners(Sim& sim);
// Host: the players' home regions.
void GiveHomeRegions(Sim& sim);
// Host: historic productions.
void SetHistoricProductions(Sim& sim);
// Host: computer nations' tax rate and building factor.
void SetNationTaxAndInfra(Sim& sim);
// Mixed: inhabitants and prosperity (host), mood (every machine) of all
// regions by the computer-nation settings.
void SetRegionStartValues(Sim& sim);
// Host: computer nations' treasuries.
void SetComputerTreasuries(Sim& sim);
// Mixed: the players' regions by the own-country settings.
void SetPlayerRegionValues(Sim& sim);
// Host: players' treasuries, the goods stocks, random productions.
void SetPlayerTreasuriesAndStocks(Sim& sim);
// A joined machine: its player's goods stocks, drawn from the treasury the
// host sent.
void DrawJoinedPlayerStocks(Sim& sim);
void DrawRandomProductions(Sim& sim);
// The local realm's criminality, corruption, mood, prosperity and clerks;
// every player nation's army experience and guidance.
void SetRealmFigures(Sim& sim);
// Host: confessions by owner nation after a random deal.
void SetConfessionsByOwner(Sim& sim);
// Religion of the computer nations and their first opinions of the
// players.
void SetReligionAndOpinions(Sim& sim);
// Host: historic confessions.
void SetHistoricConfessions(Sim& sim);
// Capital size classes and building grids.
void BuildCapitalGrids(Sim& sim);
// Administration, credits, research, the nations' traits, statistics.
void SetAdministrationAndTraits(Sim& sim);
void SetNationTraits(Sim& sim);
// Host: relations among the computer nations and their troop mixes.
void SetComputerRelationsAndTroopMix(Sim& sim);
// Volunteers and growth of the regions, the nations' counts.
void CountRegionsAndVolunteers(Sim& sim);
// The player's agents spy on every nation that owns a region.
void StartEspionage(Sim& sim);
// Mixed: computer armies' experience and guidance; aggression (host).
void SetArmyFigures(Sim& sim);
// Event triggers, recruitment progress, the ruler's relatives.
void StartCountersAndRelatives(Sim& sim);
void SetStartRelatives(Sim& sim);
// Host: armies of the computer nations and player 1 at their tile
// centres.
void CentreArmyProgress(Sim& sim);
// The first exploration of the map.
void SetExploration(Sim& sim);

}  // namespace worldgen
}  // namespace kalvor
