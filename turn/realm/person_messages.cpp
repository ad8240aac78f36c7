#include "turn/realm/person_messages.h"

#include "core/message_handlers.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/report_ledger.h"
#include "core/sim.h"
#include "state/game_state.h"
#include "state/net_role.h"
#include "state/persons.h"

namespace kalvor {

void PostNetPersonNews(GameState& st, int person, int kind) {
    if (!NetworkGameRunning(st) || !isPerson(person)) return;
    PostMessage(st, RoleOf(st) == NetRole::Host ? msgid::HostPersonNews : msgid::JoinedPersonNews,
                msg::PersonNews{.Person = static_cast<uint8_t>(person),
                                .Kind = static_cast<uint8_t>(kind),
                                .Player = static_cast<uint8_t>(st.LocalPlayer)});
}

// A person who entered another player's service (kind 1) or died in it
// (kind 2): nobody here can enlist him any more, and whoever held him here
// no longer pays him. A joined player tells of his own service only, and
// his own news passed back to him changes nothing. The host passes a
// joined player's news on to the others, so that a person serves one
// player at most.
//
// A joined player's news names only what its game could bring it
// (core/report_ledger.h). It enlists only a person a yearly turn could
// have offered it: once a yearly turn has begun, and a person available
// and in nobody's service (the host's, or another player's), or one of
// its own whom it dismissed and enlists again (a dismissal tells nobody).
// It loses only a person who serves it. The host's news stands: the host
// decides who serves whom when two players enlisted the same person at
// once.
namespace {
bool joinedNewsPossible(const GameState& s, int from, const msg::PersonNews& m) {
    const int p = m.Person;
    if (m.Player != from) return false;
    const bool own = s.PersonServes[p] == from;
    if (m.Kind != msg::person_news::kEnlisted) return own;
    if (YearlyTurnsBegun(s) == 0 || s.PersonEmployed[p] != 0) return false;
    return own ? s.PersonState[p] == person_state::kOtherPlayer
               : s.PersonServes[p] == 0 && s.PersonState[p] == person_state::kAvailable;
}
}  // namespace

void OnPersonNews(Sim& sim, const Received& rc, const msg::PersonNews& m, const record::Check& c) {
    GameState& s = sim.st();
    if (!c.good(m, m.Person) || !c.good(m, m.Kind) || !c.good(m, m.Player)) return RefuseMessage(s, rc.from);
    const int p = m.Person;
    if (rc.type == msgid::JoinedPersonNews && !joinedNewsPossible(s, rc.from, m)) return RefuseMessage(s, rc.from);
    if (m.Player == s.LocalPlayer) return;
    NotePersonService(s, p, m.Kind == msg::person_news::kEnlisted ? m.Player : 0);
    s.PersonEmployed[p] = 0;
    s.PersonFee[p] = 0;
    s.PersonState[p] = m.Kind == msg::person_news::kEnlisted ? person_state::kOtherPlayer : person_state::kGone;
    if (rc.type == msgid::JoinedPersonNews && RunningAs(s, NetRole::Host)) PostMessage(s, msgid::HostPersonNews, m);
}

}  // namespace kalvor
