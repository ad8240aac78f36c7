#include "turn/world/world_event_messages.h"

#include "core/message_handlers.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "state/game_state.h"
#include "state/net_role.h"
#include "turn/world/world_phases.h"

namespace kalvor {

// The kinds of the random events as their messages carry them: the
// regional events the host rolls, the price events with their good and
// the realm events every machine rolls for its own player.
namespace world_event_messages {
inline constexpr int kFirstRegional = 1, kLastRegional = 11;
inline constexpr int kPriceFall = 12, kPriceRise = 13, kPricedGoods = 18;
inline constexpr int kFirstRealm = 14, kLastRealm = 27;
}  // namespace world_event_messages

void PostNetNationEvent(GameState& st, int region) {
    if (!NetworkGameRunning(st)) return;
    PostMessage(st, msgid::RandomEvent, msg::NationEvent{.Kind = st.RandomEventKind, .Arg = static_cast<uint8_t>(region)});
}

void PostNetClientNationEvent(GameState& st, int value) {
    if (!RunningAs(st, NetRole::Joined)) return;
    PostMessage(st, msgid::RealmEvent, msg::NationEvent{.Kind = st.RandomEventKind, .Arg = static_cast<uint8_t>(value)});
}

// The host's random events are the regional ones (kinds 1..11), each in
// its region; a joined machine shows and applies them. A joined player's
// realm events (the price events 12 and 13 with their good, 14..27) are
// its own realm's: they were applied on its machine, and the host's realm
// takes none of them. Any other kind, region or good is refused.
void OnNationEvent(Sim& sim, const Received& rc, const msg::NationEvent& m, const record::Check&) {
    GameState& s = sim.st();
    const int kind = m.Kind, arg = m.Arg;
    if (rc.type == msgid::RandomEvent) {
        if (kind >= world_event_messages::kFirstRegional && kind <= world_event_messages::kLastRegional && isRegion(arg))
            ReceiveRandomEvent(s, kind, arg);
        else
            RefuseMessage(s, rc.from);
        return;
    }
    const bool price = kind == world_event_messages::kPriceFall || kind == world_event_messages::kPriceRise;
    const bool realm = kind >= world_event_messages::kFirstRealm && kind <= world_event_messages::kLastRealm;
    if (!(price && arg >= 1 && arg <= world_event_messages::kPricedGoods) && !realm) RefuseMessage(s, rc.from);
}

}  // namespace kalvor
