// The stages of the yearly turn's army pass that wear, feed and rate each
// army: field power by the ground, field supply, the local player's people
// bonuses, border alarms, the visibility count, condition drift, war damage,
// arrears and desertion; and the army sight after the pass.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

// Terrain classes of the field table.
enum class FieldTerrain : uint8_t { Sea, Forest, Meadow, Mountain, Desert, Hill, None };
FieldTerrain FieldTerrainOf(int terrainCode);

// The field value of a kind on a terrain class for an owner nation, before
// a player's own values; -1 where the table gives none.
int FieldTableValue(int kind, FieldTerrain terrain, int owner);
// The value standing in where the table gives none: the kind's reference
// value (0 for a kind outside 1..16).
int FieldReferenceValue(int kind);

void UpdateArmyFieldPower(Sim& sim, int a);
void ArmyFieldSupply(Sim& sim, int a);
void ApplyArmyPeopleBonuses(Sim& sim, int a);
void BorderAlarms(Sim& sim, int a);
void CountArmySeen(Sim& sim, int a);
void ArmyConditionDrift(Sim& sim, int a);
void ArmyWarDamage(Sim& sim, int a);   // player 1's machine only
void ArmyPayArrears(Sim& sim, int a);  // player 1's machine only
void ArmyDesertion(Sim& sim, int a);   // player 1's machine only
// Army sight of the local player and its allies, after the pass.
void FogOfWarAndSight(Sim& sim);

// The alarm sound for a hostile army of size s, kind and nation.
int AlarmSound(int size, int kind, int nation);

}  // namespace kalvor
