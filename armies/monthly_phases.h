// The phases of the month after the calendar: the computer armies' orders,
// each army's upkeep and combat, territory sight, the tile owners with
// borders and regrowth, and the capitals' building grids.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

// Orders of the computer armies 1..255 (player 1's machine only).
void ComputerArmyOrders(Sim& sim);
// Siege values, home, rest, recovery, famine and disbanding of army `a`.
void MonthlyArmyUpkeep(Sim& sim, int a);
// The battle or siege of army `a`, by its contact (player 1's machine only).
void ResolveArmyCombat(Sim& sim, int a);
// How army `a` comes out of a combat after its losses: rout, retreat or
// removal. `o` is its opponent in a battle (0 in a siege), `before` its size
// before this month's losses, `sign` how its own losses are booked.
void ResolveArmyBattle(GameState& st, int a, int o, int64_t before, int sign);
// How the opponent `o` of army `a` comes out of their battle after its
// losses, `before` being its size before them. Unlike the attacking army it
// retreats only below exhaustion 120, its retreat losses are booked, and a
// beaten opponent is emptied before its removal so that no men go home.
void ResolveOpponent(GameState& st, int a, int o, int64_t before);
// Territory sight of the local player: last month's fades, this month's is
// stamped around the structures of the player and its close allies.
void UpdateStructureSight(Sim& sim);
// Owners outside the fortification zones, border stones, production
// regrowth and depot stocks.
void MonthlyTilePass(Sim& sim);
// Size classes, buildings outside shrunken cities and the building counts.
void UpdateCapitalGrids(Sim& sim);

// The size class of a capital of `inhabitants`, or 0 where the table holds
// none (below 1,000 or above 11,000,000: the class stays).
int CitySizeClass(int32_t inhabitants);

// The military figures of the local player: troop totals, strength, pay,
// technology levels, the per-kind values and the nation's power totals.
void TallyNationForces(GameState& st);

}  // namespace kalvor
