// The shapes that sight and territory cover, as offsets from a source tile,
// and the stamping of them into the local player's fog of war.
#pragma once

#include <cstdint>
#include <span>

namespace kalvor {

class Sim;
struct GameState;

struct Offset {
    int8_t dx, dy;
};

enum class SightShape : uint8_t { Square3, Disc3, Disc5, Disc15, Disc30 };

// The cells of a shape, the source tile included.
std::span<const Offset> ShapeCells(SightShape shape);

// Which cells a stamp may mark.
enum class StampGround : uint8_t { Land, Sea, Everywhere };

// Sets every cell of `shape` around (x, y) that lies in the map and suits
// `ground` to `value` in the scouting layer.
void StampSight(GameState& st, int x, int y, SightShape shape, StampGround ground, uint8_t value);

// Turns every cell of the scouting layer that holds `from` into `to`: the
// fading of last month's watch or of the armies' sight before it is
// stamped afresh.
void FadeSight(GameState& st, uint8_t from, uint8_t to);

// The shape an army's sight value gives: below 10 Disc3, 10..19 Disc5,
// 20 and more Disc15 (the widest army sight, also beyond 100).
SightShape ArmySightShape(int64_t sightValue);

// Whether the territory and structures of `owner` give the local player
// sight: no owner, the local nation itself, its allies and closest allies.
bool SharesSight(const GameState& st, int owner);

}  // namespace kalvor
