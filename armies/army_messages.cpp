#include "armies/army_messages.h"

#include <algorithm>

#include "armies/army_records.h"
#include "armies/fort_zones.h"
#include "armies/news_sounds.h"
#include "core/message_handlers.h"
#include "core/message_payloads.h"
#include "core/messages.h"
#include "core/outbox.h"
#include "core/report_ledger.h"
#include "core/sim.h"
#include "state/game_state.h"
#include "state/net_role.h"

namespace kalvor {

// ---- Sent ---------------------------------------------------------------------

void QueueNetArmyState(GameState& st, int army, int nation) {
    if (RoleOf(st) != NetRole::Host || army < 1 || army > kArmySlotCount) return;
    msg::NewArmy m;
    m.Size = st.ArmySize[army];
    m.Nation = static_cast<uint8_t>(nation);
    m.Kind = st.ArmyKind[army];
    m.Army = static_cast<int16_t>(army);
    PostMessage(st, msgid::NewArmy, m);
}

void PostNetArmyDetails(GameState& s, int a) {
    if (!isArmySlot(a)) return;
    msg::ArmyDetails m;
    m.Condition = s.ArmyCondition[a];
    m.RestCount = s.ArmyRestCount[a];
    m.Exhaustion = s.ArmyExhaustion[a];
    m.AtHome = s.ArmyAtHome[a];
    m.HomeRegion = s.ArmyHomeRegion[a];
    m.ArmyLow = static_cast<uint8_t>(a & 0xFF);
    m.Size = static_cast<int16_t>(s.ArmySize[a]);
    m.Motivation = static_cast<int16_t>(s.ArmyMotivation[a]);
    m.Experience = static_cast<int16_t>(s.ArmyExperience[a]);
    m.Supply = static_cast<uint16_t>(s.ArmySupply[a]);
    m.Army = static_cast<int16_t>(a);
    PostMessage(s, msgid::ArmyDetails, m);
}

void PostNetRaisedArmy(GameState& s, int a) {
    if (!RunningAs(s, NetRole::Joined) || !isArmySlot(a)) return;
    PostMessage(s, msgid::RaisedArmy,
                msg::RaisedArmy{.Size = s.ArmySize[a],
                                .Motivation = s.ArmyMotivation[a],
                                .Experience = s.ArmyExperience[a],
                                .PosX = static_cast<int16_t>(s.ArmyPosX[a]),
                                .PosY = s.ArmyPosY[a],
                                .Kind = s.ArmyKind[a],
                                .Owner = s.ArmyOwner[a],
                                .HomeRegion = s.ArmyHomeRegion[a],
                                .Army = static_cast<int16_t>(a)});
}

void QueueNetArmyRemoval(GameState& st, int army, int reason) {
    if (!RunningAs(st, NetRole::Host) || army < 1 || army > kArmySlotCount) return;
    PostMessage(st, msgid::ArmyRemoved,
                msg::ArmyRemoved{.Army = static_cast<int16_t>(army), .Reason = static_cast<uint8_t>(reason)});
}

void QueueNetTileCapture(GameState& st, int x, int y, int army) {
    if (!NetworkGameRunning(st) || !inMap(x, y) || army < 1 || army > kArmySlotCount) return;
    msg::TileTaken m;
    m.Motivation = st.ArmyMotivation[army];
    m.Experience = st.ArmyExperience[army];
    m.Army = static_cast<int16_t>(army);
    m.TileX = static_cast<int16_t>(x);
    m.TileY = static_cast<uint8_t>(y);
    PostMessage(st, msgid::TileTaken, m);
}

void QueueNetFortChange(GameState& st, int x, int y, int value, int army) {
    if (!NetworkGameRunning(st) || !inMap(x, y) || army < 1 || army > kArmySlotCount) return;
    msg::FortChanged m;
    m.Motivation = st.ArmyMotivation[army];
    m.Experience = st.ArmyExperience[army];
    m.Army = static_cast<int16_t>(army);
    m.TileX = static_cast<int16_t>(x);
    m.TileY = static_cast<uint8_t>(y);
    m.FortValue = static_cast<uint8_t>(value);
    PostMessage(st, msgid::FortChanged, m);
}

// ---- Taken ----------------------------------------------------------------------

void OnNewArmy(Sim& sim, const Received&, const msg::NewArmy& m, const record::Check& c) {
    if (!c.good(m, m.Army)) return;
    GameState& s = sim.st();
    s.ArmySize[m.Army] = m.Size;
    if (c.good(m, m.Nation)) s.ArmyOwner[m.Army] = m.Nation;
    if (c.good(m, m.Kind)) s.ArmyKind[m.Army] = m.Kind;
}

void OnArmyDetails(Sim& sim, const Received&, const msg::ArmyDetails& m, const record::Check& c) {
    if (!c.good(m, m.Army)) return;
    GameState& s = sim.st();
    const int a = m.Army;
    s.ArmyCondition[a] = m.Condition;
    s.ArmyRestCount[a] = m.RestCount;
    s.ArmyExhaustion[a] = m.Exhaustion;
    if (c.good(m, m.AtHome)) s.ArmyAtHome[a] = m.AtHome;
    if (c.good(m, m.HomeRegion)) s.ArmyHomeRegion[a] = m.HomeRegion;
    s.ArmySize[a] = static_cast<uint16_t>(m.Size);
    s.ArmyMotivation[a] = static_cast<uint16_t>(m.Motivation);
    s.ArmyExperience[a] = static_cast<uint16_t>(m.Experience);
    s.ArmySupply[a] = m.Supply;
}

void OnArmyRemoved(Sim& sim, const Received&, const msg::ArmyRemoved& m, const record::Check& c) {
    if (!c.good(m, m.Army)) return;
    const int reason = c.good(m, m.Reason) ? m.Reason : removal::kBattle;
    GameState& s = sim.st();
    if (s.ArmyPosX[m.Army] != 0 || s.ArmySize[m.Army] != 0) ArmyRemovedSound(sim, m.Army, reason);
    RemoveArmy(s, m.Army, reason);
}

void OnTileTaken(Sim& sim, const Received&, const msg::TileTaken& m, const record::Check& c) {
    if (!c.good(m, m.Army) || !c.good(m, m.TileX) || !c.good(m, m.TileY)) return;
    GameState& s = sim.st();
    TileTakenSound(sim, m.Army, m.TileX, m.TileY);
    s.OwnerLayer(m.TileX, m.TileY) = s.ArmyOwner[m.Army];
    s.ArmyMotivation[m.Army] = m.Motivation;
    s.ArmyExperience[m.Army] = m.Experience;
}

void OnFortChanged(Sim& sim, const Received&, const msg::FortChanged& m, const record::Check& c) {
    if (!c.good(m, m.Army) || !c.good(m, m.TileX) || !c.good(m, m.TileY) || !c.good(m, m.FortValue)) return;
    GameState& s = sim.st();
    const int old = s.FortificationLayer(m.TileX, m.TileY);
    s.FortificationLayer(m.TileX, m.TileY) = m.FortValue;
    s.ArmyMotivation[m.Army] = m.Motivation;
    s.ArmyExperience[m.Army] = m.Experience;
    FortChangedSound(sim, m.TileX, m.TileY, old);
    UnmarkFortZone(s, m.TileX, m.TileY, FortZoneOf(old));
}

// A recruitment ordered in one of the player's regions comes out there
// when its training ends, even if a computer nation has taken the region
// meanwhile. So an army may come from a region its player lost: one whose
// last report period the player's own reports began, at most that period
// (a year of reports and two months of drift between the machines'
// calendars) and the longest training (220 working ticks of one point
// each, 22 months at any speed) ago. A region another player holds is
// never the sender's.
namespace {
constexpr int kLongestTrainingMonths = 22;
constexpr int kLastPeriodMonths = 12 + 2;

bool raisedAtHome(const GameState& s, int player, int region) {
    const int owner = s.RegionOwner[region];
    if (owner == playerNation(player)) return true;
    if (!isComputerNation(owner) || s.RegionReportedBy[region] != player || s.RegionReportMonth[region] == 0)
        return false;
    return ReportMonth(s) - s.RegionReportMonth[region] <= kLastPeriodMonths + kLongestTrainingMonths;
}
}  // namespace

// An army in one of the sender's own slots, of the sender's own nation,
// raised in one of its own regions from the volunteers it can have there
// (each piece of a device or ship takes a hundred), its motivation and
// experience no more than the realm's armies can have: what the report
// period's volunteers held (core/report_ledger.h) is spent by every army
// raised in it, so that a realm musters no more than it could.
void OnRaisedArmy(Sim& sim, const Received& rc, const msg::RaisedArmy& m, const record::Check& c) {
    GameState& s = sim.st();
    if (!c.good(m, m.Army) || !c.good(m, m.PosX) || !c.good(m, m.PosY) || !c.good(m, m.Kind) || !c.good(m, m.Owner) ||
        !c.good(m, m.HomeRegion))
        return RefuseMessage(s, rc.from);
    if (m.Owner != playerNation(rc.from) || m.Army < firstPlayerArmySlot(rc.from) ||
        m.Army > lastPlayerArmySlot(rc.from) || !raisedAtHome(s, rc.from, m.HomeRegion))
        return RefuseMessage(s, rc.from);
    const int64_t men = int64_t{m.Size} * (troop::isDeviceKind(m.Kind) ? 100 : 1);
    const NationCeilings most = NationReportCeilings(s, rc.from);
    if (men > RegionReportCeilings(s, m.HomeRegion).volunteers || m.Motivation > most.motivation ||
        m.Experience > most.experience)
        return RefuseMessage(s, rc.from);
    int32_t& volunteers = s.RegionVolunteerCeiling[m.HomeRegion];
    volunteers = static_cast<int32_t>(std::max<int64_t>(0, volunteers - men));
    const int a = m.Army;
    s.ArmySize[a] = m.Size;
    s.ArmyMotivation[a] = m.Motivation;
    s.ArmyExperience[a] = m.Experience;
    s.ArmyPosX[a] = static_cast<uint16_t>(m.PosX);
    s.ArmyPosY[a] = m.PosY;
    s.ArmyKind[a] = m.Kind;
    s.ArmyOwner[a] = m.Owner;
    s.ArmyHomeRegion[a] = m.HomeRegion;
    NoteArmiesHeld(s, rc.from);
    // The other joined machines learn of it as of the host's own armies:
    // without its owner and kind the army list would show them an army of
    // nobody.
    QueueNetArmyState(s, a, m.Owner);
}

}  // namespace kalvor
