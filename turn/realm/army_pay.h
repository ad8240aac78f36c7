// The local player's armies over the year: the forces are tallied, each
// army takes the realm's mood into its motivation, commanders and
// manoeuvres train the troops, the smithies turn iron, wood, copper and
// tin into weapon parts, the parts stand in for part of the soldiers' pay,
// the pay is deducted and the armies draw on their home regions'
// volunteers. The troops window sets the policy.
#pragma once

namespace kalvor {

class Sim;
struct GameState;

// The yearly army phase of the local realm `nation`.
void YearlyArmyPay(Sim& sim, int nation);

// ---- The player's decisions ---------------------------------------------------
// Each *Refusal says why the decision would be refused (nullptr: it is
// taken); the decision's command checks it before anything changes, and the
// setter, refused, returns false and changes nothing. Every decision is
// refused unless `player` is the player at this machine and its arguments
// are in range.

// The range of the soldiers' pay rate: 1..15, capped by a pay concession
// made to rebellious troops while it lasts. A cap below 1 (a concession
// can leave 0) makes the range 0..0, so that the top never lies below the
// bottom and the concession holds.
struct PayRateRange {
    int lo;
    int hi;
};
PayRateRange SoldierPayRateRange(const GameState& st);
const char* SoldierPayRefusal(const GameState& st, int player, int rate);
bool SetSoldierPayRate(Sim& sim, int player, int rate);

// Manoeuvres a year, 0..3 (tournaments are a court act).
const char* ManoeuvresRefusal(const GameState& st, int player, int count);
bool SetManoeuvres(Sim& sim, int player, int count);

enum class WeaponPart { Iron, Wood, Bronze };
// Whether the smithies make `part`. Switching one on needs a smithy.
const char* WeaponPartsRefusal(const GameState& st, int player, bool on);
bool SetWeaponPartProduction(Sim& sim, int player, WeaponPart part, bool on);
// With no smithy left every production stops (the troops window's refresh).
void StopWeaponPartsWithoutSmithy(GameState& st);

// The troops window is shown or refreshed: the player's forces are tallied
// anew (the commanders' guidance gain comes with every tally) and, with no
// smithy left, every weapon-part production stops.
const char* RecountRefusal(const GameState& st, int player);
bool RecountForces(Sim& sim, int player);

}  // namespace kalvor
