// A nation's relations as the machines of a network game tell one another
// of them: its column of the relation matrix (the rows mirror it), from
// the host (HostRelations, HostOwnRelations) or a joined player
// (JoinedRelations, JoinedOwnRelations), which the host passes on to the
// others as the sender's own (PassedRelations).
#pragma once

#include "core/message_payloads.h"

namespace kalvor {

struct GameState;

// Nation n's column of the relation matrix.
msg::Relations RelationsOf(const GameState& st, int nation);

// A running network game: relations of `nation` changed; its column of the
// relation matrix leaves as HostRelations or JoinedRelations. A column of
// the same nation still waiting takes the later values.
void PostNetRelations(GameState& st, int nation);
// A running network game: the local player's own relations changed by a
// nation's answer; the local nation's column leaves as HostOwnRelations or
// JoinedOwnRelations.
void PostNetOwnRelations(GameState& st);

}  // namespace kalvor
