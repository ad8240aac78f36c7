#include "events/unrest_messages.h"

#include <algorithm>

#include "core/message_handlers.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/report_ledger.h"
#include "core/sim.h"
#include "state/game_state.h"
#include "state/net_role.h"

namespace kalvor {

void PostNetRegionMoods(GameState& st) {
    if (!NetworkGameRunning(st)) return;
    msg::RegionMoods m;
    for (int r = 1; r <= kRegionCount; ++r) m.Mood[r] = st.RegionMood[r];
    PostMessage(st, RoleOf(st) == NetRole::Host ? msgid::HostRegionMoods : msgid::JoinedRegionMoods, m);
}

void PostNetOwnRegionsChange(GameState& st) {
    if (!NetworkGameRunning(st) || st.LocalPlayer < 1 || st.LocalPlayer > kPlayerCount) return;
    const int nation = playerNation(st.LocalPlayer);
    const uint16_t type = RoleOf(st) == NetRole::Host ? msgid::HostRegionPopulation : msgid::JoinedRegionPopulation;
    for (int r = 1; r <= kRegionCount; ++r)
        if (st.RegionOwner[r] == nation)
            PostMessage(st, type,
                        msg::RegionPopulation{.Inhabitants = st.RegionInhabitants[r], .Region = static_cast<uint8_t>(r)});
}

void PostNetArmyOperation(GameState& st, int region, int army) {
    if (!NetworkGameRunning(st) || !isArmySlot(army) || army <= kComputerArmySlotCount) return;
    const bool named = isRegion(region);
    PostMessage(st, RoleOf(st) == NetRole::Host ? msgid::HostArmyOperation : msgid::JoinedArmyOperation,
                msg::ArmyOperation{.Inhabitants = named ? st.RegionInhabitants[region] : 0,
                                   .Region = static_cast<uint8_t>(named ? region : 0),
                                   .Size = st.ArmySize[army],
                                   .Army = static_cast<int16_t>(army)});
}

// The moods of the sender's people after a negotiation or the people's
// reaction: only the sender's own regions are his to tell of; the others
// keep what this machine holds. A joined player's moods are no higher
// than its realm can have brought in this report period
// (core/report_ledger.h), or the message is refused whole.
void OnRegionMoods(Sim& sim, const Received& rc, const msg::RegionMoods& m, const record::Check&) {
    GameState& s = sim.st();
    const int sender = playerNation(rc.from);
    auto tooHigh = [&](int r) { return s.RegionOwner[r] == sender && m.Mood[r] > RegionReportCeilings(s, r).mood; };
    bool refused = false;
    if (rc.type == msgid::JoinedRegionMoods)
        for (int r = 1; r <= kRegionCount && !refused; ++r) refused = tooHigh(r);
    if (refused) RefuseMessage(s, rc.from);
    // Refused whole, the sender is told the moods the host holds of its
    // regions, so that both hold one value.
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != sender) continue;
        if (refused) TellHeldRegionPeople(s, r, rc.from);
        else s.RegionMood[r] = m.Mood[r];
    }
}

namespace {
// A joined player's people of its own region r, no more than its realm
// can have brought in this report period (core/report_ledger.h).
bool peopleWithinReach(GameState& s, int r, int32_t people) { return people <= RegionReportCeilings(s, r).people; }
}  // namespace

// The inhabitants of a region after settlers left it for a colony: the
// host's news stands for any region; a joined player tells of his own
// regions only, and of no more people than they can have (of a region it
// lost before its machine can have heard, the news is set aside). A count
// below none is taken as none.
void OnRegionPopulation(Sim& sim, const Received& rc, const msg::RegionPopulation& m, const record::Check& c) {
    GameState& s = sim.st();
    if (!c.good(m, m.Region) || !c.good(m, m.Inhabitants)) return RefuseMessage(s, rc.from);
    if (rc.type == msgid::JoinedRegionPopulation) {
        if (LostRegionLately(s, rc.from, m.Region)) return;
        if (s.RegionOwner[m.Region] != playerNation(rc.from) || !peopleWithinReach(s, m.Region, m.Inhabitants))
            return RefuseMessage(s, rc.from);
    }
    s.RegionInhabitants[m.Region] = std::max<int32_t>(0, m.Inhabitants);
}

// The losses of the sender's army operation: the uprising's region, when it
// is his, and his last army. The operation only costs lives: a joined
// player's army keeps no more men than this machine holds of it, and its
// region no more people than it can have. Its operation in a region it
// lost before its machine can have heard is set aside.
void OnArmyOperation(Sim& sim, const Received& rc, const msg::ArmyOperation& m, const record::Check& c) {
    GameState& s = sim.st();
    const int sender = playerNation(rc.from);
    // Taken whole or not at all: a region (0: none) or an army not the
    // sender's refuses it.
    const bool named = m.Region != 0;
    if (named && rc.type == msgid::JoinedArmyOperation && c.good(m, m.Region) && LostRegionLately(s, rc.from, m.Region))
        return;
    if (!c.good(m, m.Region) || (named && (!isRegion(m.Region) || s.RegionOwner[m.Region] != sender)) ||
        !c.good(m, m.Inhabitants) || !c.good(m, m.Army) || m.Army < firstPlayerArmySlot(rc.from) ||
        m.Army > lastPlayerArmySlot(rc.from))
        return RefuseMessage(s, rc.from);
    const bool joined = rc.type == msgid::JoinedArmyOperation;
    if (joined && named && !peopleWithinReach(s, m.Region, m.Inhabitants)) return RefuseMessage(s, rc.from);
    if (named) s.RegionInhabitants[m.Region] = std::max<int32_t>(0, m.Inhabitants);
    s.ArmySize[m.Army] = joined ? std::min(m.Size, s.ArmySize[m.Army]) : m.Size;
}

}  // namespace kalvor
