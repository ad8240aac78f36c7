// The host's monthly chain: inhabitants and speed, the army list, the
// regions' owners with the nations' counts of regions, and the regions'
// prosperity, posted as one chain so that nothing comes between its
// messages; and how a joined machine takes each of them.
#include <vector>

#include "armies/news_sounds.h"
#include "core/message_handlers.h"
#include "core/messages.h"
#include "core/sim.h"

#include "mapview/army_info.h"
#include "core/message_payloads.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "core/report_ledger.h"
#include "multiplayer/desync_check.h"
#include "state/guarded.h"

namespace kalvor {

namespace {
// An army the list carries: it has men and a place, and a computer army
// has been mustered.
bool listed(const GameState& s, int a) {
    if (s.ArmySize[a] == 0 || s.ArmyPosX[a] == 0) return false;
    return !isComputerArmySlot(a) || s.ArmyAwaitingMuster[a] == 0;
}
}  // namespace

bool PostMonthlyChain(GameState& s) {
    if (!RunningAs(s, NetRole::Host)) return false;
    // What the players hold as the month tells them (their armies ordered
    // in a region stand there when they are done, core/report_ledger.h).
    NoteRegionsHeld(s);
    std::vector<OutgoingMessage> chain;
    msg::MonthInhabitants first;
    for (int r = 1; r <= 50; ++r) first.Inhabitants[r] = s.RegionInhabitants[r];
    first.GameSpeed = s.GameSpeed;
    chain.push_back(MakeMessage(msgid::MonthInhabitants, first));
    msg::MonthInhabitantsRest rest;
    for (int r = 51; r <= 100; ++r) rest.Inhabitants[r - 50] = s.RegionInhabitants[r];
    chain.push_back(MakeMessage(msgid::MonthInhabitantsRest, rest));

    // The list goes on from where last month's stopped; it ends with the
    // end entry after its last army, where the block has room for it.
    int a = s.SyncArmyArg >= 1 && s.SyncArmyArg <= kArmySlotCount ? s.SyncArmyArg : 1;
    for (uint16_t type = msgid::ArmyListFirst; type <= msgid::ArmyListLast; ++type) {
        msg::ArmyList block;
        int g = 0;
        while (g < msg::kArmyListEntries && a <= kArmySlotCount) {
            if (listed(s, a)) {
                ++g;
                block.Army[g] = static_cast<int16_t>(a);
                block.PosX[g] = static_cast<int16_t>(s.ArmyPosX[a]);
                block.TargetX[g] = static_cast<int16_t>(s.ArmyTargetX[a]);
                block.ContactKind[g] = s.ArmyContactKind[a];
                block.ForcedMarch[g] = s.ArmyForcedMarch[a];
                // Every army's figure, held to a byte as the host keeps its
                // own armies' (KeepArmyStrength): the host's map works out
                // none of a joined player's armies, so the list brings each
                // player its own.
                block.StrengthIndex[g] = HeldStrengthIndex(s, a);
                block.TargetY[g] = s.ArmyTargetY[a];
                block.PosY[g] = s.ArmyPosY[a];
                block.ProgressX[g] = static_cast<uint8_t>(s.ArmyProgressX[a]);
                block.ProgressY[g] = static_cast<uint8_t>(s.ArmyProgressY[a]);
            }
            ++a;
        }
        // Skip the slots after the last army, so that a full block that
        // holds it ends the list too.
        while (a <= kArmySlotCount && !listed(s, a)) ++a;
        const bool done = a > kArmySlotCount;
        if (done && g < msg::kArmyListEntries) block.Army[g + 1] = msg::kArmyListEnd;
        chain.push_back(MakeMessage(type, block));
        if (done) break;
    }
    s.SyncArmyArg = static_cast<uint16_t>(a > kArmySlotCount ? 0 : a);

    msg::RegionOwners owners;
    msg::MonthProsperity prosperity;
    for (int r = 1; r <= kRegionCount; ++r) {
        owners.Owner[r] = s.RegionOwner[r];
        prosperity.Prosperity[r] = static_cast<int16_t>(s.RegionProsperity[r]);
    }
    for (int n = 1; n <= kNationCount; ++n) owners.Provinces[n] = s.NationProvinces[n];
    chain.push_back(MakeMessage(msgid::RegionOwners, owners));
    PutMonthHashes(s, prosperity);
    chain.push_back(MakeMessage(msgid::RegionProsperity, prosperity));
    return PostChain(s, chain);
}

// ---- At a joined machine ------------------------------------------------------

void OnMonthInhabitants(Sim& sim, const Received&, const msg::MonthInhabitants& m, const record::Check& c) {
    GameState& s = sim.st();
    for (int r = 1; r <= 50; ++r) s.RegionInhabitants[r] = m.Inhabitants[r];
    if (c.good(m, m.GameSpeed)) {
        s.GameSpeed = m.GameSpeed;
        sim.refresh(WindowId::optionen);
    }
}

void OnMonthInhabitantsRest(Sim& sim, const Received&, const msg::MonthInhabitantsRest& m, const record::Check&) {
    for (int r = 51; r <= 100; ++r) sim.st().RegionInhabitants[r] = m.Inhabitants[r - 50];
}

void OnArmyList(Sim& sim, const Received& rc, const msg::ArmyList& m, const record::Check& c) {
    GameState& s = sim.st();
    if (rc.type == msgid::ArmyListFirst) BeginArmyList(s);
    for (int g = 1; g <= msg::kArmyListEntries; ++g) {
        const int a = m.Army[g];
        if (a == msg::kArmyListEnd) {
            EndArmyList(s);
            break;
        }
        if (!isArmySlot(a) || !c.good(m, m.Army[g])) continue;
        NoteListedArmy(s, a);
        // An entry whose place or target lies off the map is not applied.
        if (!c.good(m, m.PosX[g]) || !c.good(m, m.PosY[g]) || !c.good(m, m.TargetX[g]) || !c.good(m, m.TargetY[g]))
            continue;
        s.ArmyPosX[a] = static_cast<uint16_t>(m.PosX[g]);
        s.ArmyPosY[a] = m.PosY[g];
        s.ArmyTargetX[a] = static_cast<uint16_t>(m.TargetX[g]);
        s.ArmyTargetY[a] = m.TargetY[g];
        if (c.good(m, m.ContactKind[g])) s.ArmyContactKind[a] = m.ContactKind[g];
        if (c.good(m, m.ForcedMarch[g])) s.ArmyForcedMarch[a] = m.ForcedMarch[g];
        s.ArmyStrengthIndex[a] = m.StrengthIndex[g];
        s.ArmyProgressX[a] = m.ProgressX[g];
        s.ArmyProgressY[a] = m.ProgressY[g];
        if (c.good(m, m.ContactKind[g])) ArmyListedSound(sim, a, m.ContactKind[g]);
    }
}

// The owners, and the nations' counts of regions as the host holds them
// (the aims weigh them).
void OnRegionOwners(Sim& sim, const Received&, const msg::RegionOwners& m, const record::Check& c) {
    for (int r = 1; r <= kRegionCount; ++r) {
        if (!c.good(m, m.Owner[r])) continue;
        RegionOwnerSound(sim, r, m.Owner[r]);
        sim.st().RegionOwner[r] = m.Owner[r];
    }
    for (int n = 1; n <= kNationCount; ++n)
        if (c.good(m, m.Provinces[n])) sim.st().NationProvinces[n] = m.Provinces[n];
}

// The chain's last message: the prosperity, then the month's check of the
// whole shared state against the host's.
void OnMonthProsperity(Sim& sim, const Received&, const msg::MonthProsperity& m, const record::Check&) {
    GameState& s = sim.st();
    for (int r = 1; r <= kRegionCount; ++r) s.RegionProsperity[r] = m.Prosperity[r];
    if (RoleOf(s) == NetRole::Joined) CheckMonthHashes(s, m);
}

}  // namespace kalvor
