#include "turn/realm/diplomacy_messages.h"

#include <algorithm>
#include <array>

#include "core/message_handlers.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/report_ledger.h"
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
// other). A nation's relation to itself stays.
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
    auto taken = [&](int i) { return c.good(m, m.Relation[i]) && i != n && (!joined || i == sender || n == sender); };
    // A nation comes closer to a joined player than a truce only a step at
    // a time, as its drift and the diplomats' answers bring it: a report
    // of more steps than the time since allows is refused whole.
    if (joined) {
        std::array<int, kNationCount + 1> steps{};
        for (int i = 1; i <= kNationCount; ++i) {
            if (!taken(i)) continue;
            const int other = i == sender ? n : i;
            const int held = std::min<int>(s.DiplomacyMatrix[other][sender], report_bounds::kTruce);
            steps[static_cast<std::size_t>(other)] = std::max(0, held - m.Relation[i]);
        }
        if (!TakeRelationSteps(s, sim.clock().now(), rc.from, steps)) return RefuseMessage(s, rc.from);
    }
    for (int i = 1; i <= kNationCount; ++i) {
        if (!taken(i)) continue;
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
