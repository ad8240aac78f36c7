// The record operations on whole armies: removal with the men going home,
// the muster of a newly raised computer army, the end of the contacts that
// point at an army, the balance of losses, the yearly experience bonus, a
// random target near a point, and the sound gate that every sound obeys.
//
// They take the army, tile, region and reason they work on as arguments;
// the contacts' end and the losses' balance keep the shared working
// variables their callers set, as noted at each.
#pragma once

#include <cstdint>

namespace kalvor {

class Sim;
struct GameState;

// Why an army is removed, as the joined players hear it.
namespace removal {
inline constexpr uint8_t kBattle = 1, kDisbanded = 2, kWornOut = 3;
}

// Frees army `army`: its men return to the volunteers of its home region
// (half the men of a land army, 50 per device or ship), the slot is
// emptied, and on the host of a running network game the removal is posted
// for the joined players with `reason` (removal::*). An empty slot or a
// slot number outside 1..375 is left alone.
void RemoveArmy(GameState& st, int army, int reason);

// Places raised computer army `army` on tile (x, y): its home region is
// the tile's region, whose volunteers pay for it; it gets its start supply,
// condition 100 and the motivation and experience of TurnNation.
void MusterArmyAtTile(GameState& st, int army, int x, int y);
// The same on the capital of `region`, which is its home region.
void MusterArmyAtPlace(GameState& st, int army, int region);

// Every army whose opponent is CurArmy (or OtherArmy) loses its contact.
// ArmyToRemove is the loop counter and is left at 375.
void EndContactsWithArmy(GameState& st);
void EndContactsWithOpponent(GameState& st);

// What one man or device of a kind (1..16, 17 a garrison) weighs in the
// balance of losses; 0 for any other kind.
int32_t LossValue(int kind);
// LossBalance minus or plus LossCount times the value of LossKind; both
// clear LossSign.
void SubtractLossValue(GameState& st);
void AddLossValue(GameState& st);
// Books LossCount men of LossKind by LossSign: 1 own losses, 2 inflicted,
// anything else nothing.
void BookLossValue(GameState& st);

// Adds ManoeuvreGain to the experience of each of the local player's twenty
// armies that has men. CurArmy is the loop counter.
void AddArmyBonus(GameState& st);

// Draws a tile around (TargetAreaX, TargetAreaY) within TargetAreaRange into
// (TileX, TileY) and makes it the target of the army in LoopI when it is
// land. A tile outside the map counts as sea (TileX, TileY keep the nearest
// tile on the map); an empty slot takes no target.
void SetRandomTargetNear(Sim& sim);

// The monthly tick raises the gate by one, up to 2.
void RaiseSoundGate(GameState& st);
// A sound may play only when the gate is 2; taking it closes the gate. A
// sound that finds the gate shut is skipped, not delayed.
bool TakeSoundGate(GameState& st);

}  // namespace kalvor
