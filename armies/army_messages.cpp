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
    // The month's check looks for it in the host's army lists from the
    // month after next on (multiplayer/desync_check.h).
    if (const int k = playerArmySlotPlace(s.LocalPlayer, a); k != 0)
        s.OwnArmyReported[k] = static_cast<uint16_t>(std::min<int>(s.DesyncMonthsChecked + 1, UINT16_MAX));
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

bool IsFortressOrCapitalOf(const GameState& s, int x, int y, int r) {
    if (!isRegion(r)) return false;
    if (x == s.CapitalX[r] && y == s.CapitalY[r]) return true;
    if (!inMap(x, y) || s.RegionLayer(x, y) != r) return false;
    const int fort = s.FortificationLayer(x, y);
    return fort >= fortification::kCastle && fort <= fortification::kRuinOfStronghold;
}

namespace {
// A slot is empty only with neither men nor a place, as RemoveArmy has it:
// an army in training has its men and no place yet, and an army whose men
// are gone still stands on its tile until its removal frees the slot.
bool slotEmpty(const GameState& s, int a) { return s.ArmySize[a] == 0 && s.ArmyPosX[a] == 0; }

// A raised army the host refused would stand on the sender's machine alone.
// The host tells every machine what it holds in the slot, so that all hold
// the same: the army it has there, or that the slot is empty (the sender's
// machine then undoes its army as a removal does: its men go home). A
// flood of refused armies finds the same news waiting and adds nothing.
void restoreSlot(GameState& s, int a) {
    if (slotEmpty(s, a)) {
        PostMessageOnce(s, msgid::ArmyRemoved,
                        msg::ArmyRemoved{.Army = static_cast<int16_t>(a), .Reason = removal::kDisbanded});
        return;
    }
    PostMessageOnce(s, msgid::NewArmy,
                    msg::NewArmy{.Size = s.ArmySize[a], .Nation = s.ArmyOwner[a], .Kind = s.ArmyKind[a],
                                 .Army = static_cast<int16_t>(a)});
    PostNetArmyDetails(s, a);
}
}  // namespace

// An army in one of the sender's own slots, of the sender's own nation,
// in a slot the host holds empty: a new army never takes the place of one
// the host has (an honest sender raises it in a slot its machine holds
// free, and its machine frees a slot when the host's removal reaches it,
// months before a training there can end). It was raised in one of the
// sender's own regions (or one it held within an army's training: the army
// ordered there before the region was lost comes to stand at its capital
// all the same), stands at that region's capital or at one of its
// fortresses, from the volunteers it can have there (each piece of a
// device or ship takes a hundred), its motivation and experience no more
// than the realm's armies can have: what the year's volunteers held
// (core/report_ledger.h) is spent by every army raised in it, so that a
// realm musters no more than it could. It is an army the sender's game
// could raise: a land army of 500 men at least, and no sooner after the
// last army of that capital or fortress than the training of one takes.
// An army of the sender's own nation in its own slot that is refused is
// put right on every machine.
void OnRaisedArmy(Sim& sim, const Received& rc, const msg::RaisedArmy& m, const record::Check& c) {
    GameState& s = sim.st();
    if (!c.good(m, m.Army) || m.Army < firstPlayerArmySlot(rc.from) || m.Army > lastPlayerArmySlot(rc.from))
        return RefuseMessage(s, rc.from);
    const int a = m.Army;
    if (!c.good(m, m.PosX) || !c.good(m, m.PosY) || !c.good(m, m.Kind) || !c.good(m, m.Owner) ||
        !c.good(m, m.HomeRegion) || m.Owner != playerNation(rc.from))
        return RefuseMessage(s, rc.from);
    // What an honest player's army may meet: the host's count of its
    // region or realm, which differs from its own a moment at most.
    auto refuse = [&] {
        RefuseMessage(s, rc.from);
        restoreSlot(s, a);
    };
    if (!slotEmpty(s, a) || !HeldRegionLately(s, rc.from, m.HomeRegion) ||
        !IsFortressOrCapitalOf(s, m.PosX, m.PosY, m.HomeRegion) || m.Size == 0 ||
        (troop::isLandKind(m.Kind) && m.Size < troop::kSmallestLandArmy))
        return refuse();
    const int64_t men = int64_t{m.Size} * (troop::isDeviceKind(m.Kind) ? 100 : 1);
    const NationCeilings most = NationReportCeilings(s, rc.from);
    if (men > RegionReportCeilings(s, m.HomeRegion).volunteers || m.Motivation > most.motivation ||
        m.Experience > most.experience || !TakeArmySite(s, sim.clock().now(), rc.from, m.PosX, m.PosY))
        return refuse();
    int32_t& volunteers = s.RegionVolunteerCeiling[m.HomeRegion];
    volunteers = static_cast<int32_t>(std::max<int64_t>(0, volunteers - men));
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
