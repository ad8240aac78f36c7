#include "armies/monthly_step.h"

#include "core/sim.h"
#include "armies/fort_zones.h"
#include "armies/army_messages.h"
#include "armies/army_records.h"
#include "armies/contacts.h"
#include "armies/monthly_phases.h"
#include "core/message_payloads.h"
#include "state/local_player.h"
#include "state/net_role.h"
#include "core/outbox.h"
#include "core/game_clock.h"

namespace kalvor {

namespace {
constexpr const char* kMonthNames[13] = {"",     "January", "February", "March",     "April",   "May",     "June",
                                         "July", "August",  "September", "October", "November", "December"};

}  // namespace

const char* MonthName(int month) { return month >= 1 && month <= 12 ? kMonthNames[month] : ""; }

bool AdvanceCalendar(Sim& sim) {
    GameState& s = sim.st();
    if (s.Month >= 12 && s.Year >= kLastYear) {
        // January 956 would wrap to 700 and replay the years' events.
        if (s.EndCode == 0) s.EndCode = kEndOfTheChronicle;
        sim.show(WindowId::nationtext);
        sim.bringToFront(WindowId::nationtext);
        return false;
    }
    ++s.Month;
    if (s.Month == 13) {
        s.Month = 1;
        ++s.Year;
    }
    sim.notify({NoticeKind::DateChanged});
    return true;
}

void MonthlyNetworkPhase(Sim& sim) {
    GameState& s = sim.st();
    if (RunningAs(s, NetRole::Host)) {
        // Last month's chain still waiting means this month's is skipped.
        if (!OutboxHolds(s, msgid::MonthInhabitants)) PostMonthlyChain(s);
        return;
    }
    if (!RunningAs(s, NetRole::Joined)) return;
    // A joined player asks the host for what its open windows show, when
    // it is its own (the host tells nobody of another's): the fortress
    // tile under the fortress window's click when it is a fortress or the
    // capital of one of its regions, the shown capital when it is one of
    // its own.
    if (sim.shown(WindowId::bollwerke)) {
        const int x = s.ViewOriginX + s.FortressClickX / 50 + 1, y = s.ViewOriginY + s.FortressClickY / 50 + 1;
        const int r = inMap(x, y) ? s.RegionLayer(x, y) : 0;
        if (isRegion(r) && s.RegionOwner[r] == LocalNation(s) && IsFortressOrCapitalOf(s, x, y, r))
            PostMessage(s, msgid::FortressRequest,
                        msg::FortressRequest{.TileX = static_cast<int16_t>(x), .TileY = static_cast<uint8_t>(y)});
    }
    if (sim.shown(WindowId::stadtansicht2) && isRegion(s.SelectedCity) && s.RegionOwner[s.SelectedCity] == LocalNation(s)) {
        const msg::CapitalRequest capital{.Region = s.SelectedCity};
        if (s.CityViewPage == 1)
            PostMessage(s, msgid::CapitalPeopleRequest, capital);
        else if (s.CityViewPage == 3)
            PostMessage(s, msgid::CapitalForcesRequest, capital);
    }
}

bool MonthBeforeGate(Sim& sim) {
    if (!sim.shown(WindowId::Hauptkarte2)) return false;
    RaiseSoundGate(sim.st());
    // The date box shows the treasury afresh on every tick.
    sim.refresh(WindowId::annual);
    return true;
}

void MonthlyStep(Sim& sim) {
    GameState& s = sim.st();
    if (!AdvanceCalendar(sim)) return;
    const bool host = DecidesForTheWorld(s);
    if (host) ComputerArmyOrders(sim);
    for (int a = 1; a <= kArmySlotCount; ++a) {
        if (s.ArmyPosX[a] == 0) continue;
        MonthlyArmyUpkeep(sim, a);
        if (host) {
            ResolveArmyCombat(sim, a);
            ReviewArmyContact(sim, a);
        }
    }
    UpdateStructureSight(sim);
    RebuildForceCentres(sim.st());
    MonthlyTilePass(sim);
    UpdateCapitalGrids(sim);
    MonthlyNetworkPhase(sim);
}

}  // namespace kalvor
