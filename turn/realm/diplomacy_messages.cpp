#include "turn/realm/diplomacy_messages.h"

#include "core/message_handlers.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "state/game_state.h"
#include "state/net_role.h"

namespace kalvor {

msg::Relations RelationsOf(const GameState& st, int nation) {
    msg::Relations m;
    for (int i = 1; i <= kNationCount; ++i) m.Relation[i] = st.DiplomacyMatrix[i][nation];
    m.Nation = static_cast<uint8_t>(nation);
    return m;
}

void PostNetRelations(GameState& st, int nation) {
    if (!NetworkGameRunning(st) || nation < 1 || nation > kNationCount) return;
    PostMessage(st, RoleOf(st) == NetRole::Host ? msgid::HostRelations : msgid::JoinedRelations,
                RelationsOf(st, nation));
}

void PostNetOwnRelations(GameState& st) {
    if (!NetworkGameRunning(st)) return;
    PostMessage(st, RoleOf(st) == NetRole::Host ? msgid::HostOwnRelations : msgid::JoinedOwnRelations,
                RelationsOf(st, playerNation(st.LocalPlayer)));
}

// Nation n's relations, on both sides of the table. A joined player tells
// only the relations of its own nation: with nation n, or all of them
// when n is its nation (its own relations, JoinedOwnRelations, name no
// other).
void OnRelations(Sim& sim, const Received& rc, const msg::Relations& m, const record::Check& c) {
    if (!c.good(m, m.Nation)) return;
    GameState& s = sim.st();
    const int n = m.Nation;
    const int sender = playerNation(rc.from);
    const bool joined = rc.from != 1;
    if (joined && rc.type == msgid::JoinedOwnRelations && n != sender) {
        RefuseMessage(s, rc.from);
        return;
    }
    for (int i = 1; i <= kNationCount; ++i) {
        if (!c.good(m, m.Relation[i])) continue;
        if (joined && i != sender && n != sender) continue;
        s.DiplomacyMatrix[i][n] = m.Relation[i];
        s.DiplomacyMatrix[n][i] = m.Relation[i];
    }
    // The others learn of it as the sender's relations with every nation:
    // a war it declared on another player is known to that player too.
    if (joined && RunningAs(s, NetRole::Host)) {
        PostToOtherJoined(s, rc.from, msgid::PassedRelations, RelationsOf(s, sender));
    }
}

}  // namespace kalvor
