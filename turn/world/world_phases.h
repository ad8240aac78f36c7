// The phases of the world turn, once a game year, in the order the world
// turn runs them. Each says on which machines it runs; the world turn
// (turn/clock/world_turn.cpp) keeps to that.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

// Four realms split off at roughly their historic dates (player 1).
void ScriptedSecessions(Sim& sim);
// A joined machine hears of the host's secession: the secession of the
// year in hand takes its regions from their old owner, and the notice
// shows.
void ReceiveSecession(Sim& sim);

// Computer armies standing still off their targets drop their orders.
void HaltIdleComputerArmies(Sim& sim);
// The nations' totals start afresh; every army's motivation and experience
// drift, and each nation gets its armies' averages.
void NationArmyTotals(Sim& sim);
// Every region: garrison, growth (player 1), volunteers (player 1), the
// nations' subjects, provinces and volunteers, the building budgets.
void WorldRegionPass(Sim& sim);
// Which of the fifteen special regions the local realm holds.
void UpdateSpecialRegionsOwned(Sim& sim);
// Every tile: fortress garrisons regrow; the computer nations pay upkeep
// for their installations (player 1).
void WorldTilePass(Sim& sim);
// The computer nations' building wishes, new projects and dismantling
// (player 1).
void ComputerBuildingProjects(Sim& sim);

// Enlisted characters manage parts of the realm.
void AutomaticManagement(Sim& sim);

// The year's random events: the regions' on player 1, the realm's on every
// machine.
void RandomWorldEvents(Sim& sim);
// Another machine's random event `kind` (1..11 a region's, 12 and 13 a
// good's price, 14..27 a realm's) with its region or good: stored as the
// roll stores it, and the random-event window armed. False for a kind no
// event has; nothing changes then.
bool ReceiveRandomEvent(GameState& st, int kind, int arg);

// The value of event `kind` 1..27 in the random-event table (its region,
// its good or its flag); nullptr for a kind no event has.
uint8_t* RandomEventValue(GameState& st, int kind);

// Production ceilings, settlement bonuses and depot stocks of every tile;
// the computer nations' average prosperity; clamps.
void MapUpkeepAndClamps(Sim& sim);

// The aims and the end of the local player's game, and the warnings.
void AimsAndEndOfGame(Sim& sim);
// Whether this machine's own figures of joined player `player`'s realm
// bear out its victory `code`: the code's test holds for the player's
// nation, and none of the defeats this machine can see does. Only the host
// ends the game for everyone, and only on its own figures: a victory that
// rests on what only the player's machine holds (its realm's mood, its
// creditworthiness, its inventions, its treasure, its balance of losses)
// is that player's alone.
bool HostFiguresBearVictory(const GameState& st, int player, int code);
// The same for the warning of victory `code`, at the warning's thresholds.
bool HostFiguresBearWarning(const GameState& st, int player, int code);

// The upkeep a computer nation pays a year for what stands on one tile.
int32_t InstallationUpkeep(const GameState& st, int x, int y);

}  // namespace kalvor
