// Armies on the move. The date window's 10 ms timer (past its speed gate
// and the processor-class throttle) visits every army slot once: an army
// with a step in progress advances inside its tile by a speed from its
// troop kind and the ground, road or river under it, and changes tile when
// it crosses the tile's edge; an army at rest whose target lies elsewhere
// chooses its next step by walking its kind's priority list of step groups.
//
// A step group is a test of the ground (or road, river, capital, structure)
// on the neighbour toward the target, turned by 0..3 headings to either
// side. The first group of the list whose neighbour passes and is not one
// of the last three tiles the army left gives the heading. No search, no
// lookahead: a greedy walk, as the armies have always marched.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace kalvor {

class Sim;
struct GameState;

// ---- ground speed -----------------------------------------------------------

// Columns of the speed table: the ground class of a terrain code, then the
// road and river columns that replace it.
enum class Ground : uint8_t { Sea, Forest, Meadow, Mountain, Desert, Hill, Capital, Road, River, None };
inline constexpr int kGroundColumns = 9;

// The ground class of a terrain code; None for codes in no class
// (0, 6, 8..20, 159..200 and above 300).
Ground GroundOf(int code);

// The table's value for a kind on a column; 0 where the table gives none
// (a ship on land, a kind outside 1..16).
int GroundSpeedValue(int kind, Ground column);

// The speed of a kind on a tile: the terrain's value, replaced by the road's
// where the tile has a road (and the kind a road value), then by the
// river's where it has a river (ships only). Where the table gives nothing
// at all (a fleet in a coastal port without a river, ground of no class),
// the army keeps `previous`; an army that never had a speed takes the sea
// value every kind has, so it is never stranded.
int GroundSpeed(int kind, int code, bool road, bool river, int previous);

// What one working tick adds to the progress inside a tile: march factor x
// processor class x ground speed / 20.
int32_t ProgressIncrement(int marchFactor, int cpuClass, int groundSpeed);

// ---- step groups and priority lists ------------------------------------------

enum class StepTest : uint8_t { Meadow, Forest, Desert, Mountain, Hill, Sea, Capital, Road, Structure, River };
inline constexpr int kStepTestCount = 10;

struct StepGroup {
    StepTest test;
    int8_t offset;  // 0, +1, -1, +2, -2, +3, -3 headings, positive clockwise
    bool operator==(const StepGroup&) const = default;
};

// The nine lists; the army's kind and, for land kinds, whether it is the
// local player's choose one.
enum class PriorityList : uint8_t {
    Ships, Foot, FootLocal, Mounted, MountedLocal, Siege, SiegeLocal, Mountain, MountainLocal, None
};
inline constexpr int kPriorityListCount = 9;

PriorityList PriorityListOf(int kind, bool localPlayers);
std::span<const StepGroup> PriorityListGroups(PriorityList list);

// The heading whose column and row changes have the signs of the delta;
// 0 when both are 0.
int TargetHeading(int dx, int dy);
// Heading h turned by `offset` headings clockwise.
int TurnHeading(int h, int offset);

// Whether tile (x, y) passes a step test. A tile off the map passes none,
// so no step ever leaves the map.
bool PassesStepTest(const GameState& st, StepTest test, int x, int y);

// ---- one army ----------------------------------------------------------------

// The trail: entry 1 := the army's tile, the older entries move down.
void PushPositionHistory(GameState& st, int army);
// The back-track veto: whether the step in heading d would lead back onto
// the army's trail. A straight step is compared with entries 1..3, a
// diagonal one with entries 2 and 3 (entry 1 is always a straight
// neighbour, out of its reach).
bool OnTrail(const GameState& st, int army, int d);
// An army at rest walks its priority list toward its target: the first
// group whose turned neighbour passes its test and is not on the trail
// gives the heading; none leaves the army at rest.
void ChooseStep(GameState& st, int army);
// An army with a step in progress advances inside its tile and changes tile
// at the edge.
void AdvanceStep(GameState& st, int army);
// One working tick of one army: nothing for an empty slot, an army in
// contact or one without a target.
void MoveArmy(GameState& st, int army);

// The target an order may hold: column 1..330 and row 1..230 of the grid.
void ClipTarget(int& x, int& y);

// A working movement tick (past the gate and the throttle): every slot in
// ascending order.
void MoveArmies(Sim& sim);

}  // namespace kalvor
