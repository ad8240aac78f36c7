// Small helpers the army rules share: relations between nations that may
// be 0 (no owner), the troop values of a human player by kind, and a sound
// that plays only through the sound gate.
#pragma once

#include <cstdint>

#include "state/game_state.h"
#include "core/sim.h"
#include "armies/army_records.h"
#include "state/guarded.h"
#include "state/local_player.h"

namespace kalvor {

// The relation of nation `from` towards nation `to`; kNoRelation when either
// is no nation (an unowned tile, an emptied slot).
inline constexpr int kNoRelation = 255;
inline int RelationOf(const GameState& st, int from, int to) {
    if (from < 1 || from > kNationCount || to < 1 || to > kNationCount) return kNoRelation;
    return st.DiplomacyMatrix[from][to];
}
inline bool HostileTowards(const GameState& st, int from, int to) {
    return relation::isHostile(RelationOf(st, from, to));
}

// The kind groups of the report sounds.
enum class KindGroup : uint8_t { None, Foot, Mounted, SiegeDevices, Ships };
constexpr KindGroup KindGroupOf(int kind) {
    if (troop::isFootKind(kind)) return KindGroup::Foot;
    if (troop::isMountedKind(kind)) return KindGroup::Mounted;
    if (kind >= 9 && kind <= 12) return KindGroup::SiegeDevices;
    if (troop::isShipKind(kind)) return KindGroup::Ships;
    return KindGroup::None;
}

// Human player p's (1..6) field and siege value of troop kind 1..16; 0 for
// anything else.
int PlayerFieldValue(const GameState& st, int player, int kind);
int PlayerSiegeValue(const GameState& st, int player, int kind);

// Plays sound `index` of library 1 or 2 when the gate is open (and shuts
// it); a negative index plays nothing and leaves the gate alone.
inline void PlayGated(Sim& sim, int library, int index) {
    if (index < 0) return;
    if (TakeSoundGate(sim.st())) sim.playSound(library, index);
}

// Removes army `a` for `reason` (1 beaten, 2 deserted, 3 worn out), with the
// reason noted for the joined players.
inline void RemoveArmyFor(GameState& st, int a, uint8_t reason) { RemoveArmy(st, a, reason); }

// A value times num / den, stored into a 16-bit field without wrapping.
inline void ScaleU16(uint16_t& field, int64_t num, int64_t den) {
    StoreSat(field, DivOr(static_cast<int64_t>(field) * num, den));
}

}  // namespace kalvor
