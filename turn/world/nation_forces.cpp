#include "turn/world/nation_forces.h"

#include "core/message_handlers.h"
#include "core/messages.h"
#include "core/sim.h"
#include "state/game_state.h"
#include "core/outbox.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "state/net_role.h"
#include "state/troop_tally.h"
#include "turn/world/world_phases.h"

namespace kalvor {

msg::NationForces NationForcesOf(const GameState& s, int n) {
    msg::NationForces m;
    if (n < 1 || n > kNationCount) return m;
    for (int k = 1; k <= 16; ++k) m.Troops[k] = ai::TroopTally(s, n, k);
    m.Strength = s.NationStrength[n];
    m.FieldPower = s.NationFieldPower[n];
    m.SiegePower = s.NationSiegePower[n];
    m.NavalPower = s.NationNavalPower[n];
    m.Devices = s.NationDevices[n];
    m.Ships = s.NationShips[n];
    m.ArmyMotivation = s.NationArmyMotivation[n];
    m.ArmyExperience = s.NationArmyExperience[n];
    m.ArmyGuidance = s.NationArmyGuidance[n];
    m.Prosperity = s.NationProsperity[n];
    m.Nation = static_cast<uint8_t>(n);
    return m;
}

void StoreNationForces(GameState& s, const msg::NationForces& m) {
    const int n = m.Nation;
    if (n < 1 || n > kNationCount) return;
    for (int k = 1; k <= 16; ++k) ai::AddTroopTally(s, n, k, int64_t{m.Troops[k]} - ai::TroopTally(s, n, k));
    s.NationStrength[n] = m.Strength;
    s.NationFieldPower[n] = m.FieldPower;
    s.NationSiegePower[n] = m.SiegePower;
    s.NationNavalPower[n] = m.NavalPower;
    s.NationDevices[n] = m.Devices;
    s.NationShips[n] = m.Ships;
    s.NationArmyMotivation[n] = m.ArmyMotivation;
    s.NationArmyExperience[n] = m.ArmyExperience;
    s.NationArmyGuidance[n] = m.ArmyGuidance;
    s.NationProsperity[n] = m.Prosperity;
}

void PostNationForces(GameState& s, int n, bool yearEnd) {
    if (!NetworkGameRunning(s) || n < 1 || n > kNationCount) return;
    msg::NationForces m = NationForcesOf(s, n);
    m.YearEnd = yearEnd ? 1 : 0;
    switch (RoleOf(s)) {
        case NetRole::Host: PostMessage(s, msgid::NationForces, m); break;
        case NetRole::Joined:
            if (n == LocalNation(s)) PostMessage(s, msgid::OwnNationForces, m);
            break;
        case NetRole::Single: break;
    }
}

void PostWorldTurnForces(GameState& s) {
    if (!NetworkGameRunning(s)) return;
    if (RoleOf(s) == NetRole::Joined) {
        PostNationForces(s, LocalNation(s));
        return;
    }
    for (int n = 1; n <= kNationCount; ++n) PostNationForces(s, n, n == kNationCount);
}

bool JudgesAimsInWorldTurn(const GameState& s) { return !RunningAs(s, NetRole::Joined); }

bool RecountsArmyAverages(const GameState& s, int n) {
    if (!NetworkGameRunning(s) || n == LocalNation(s)) return true;
    return RoleOf(s) == NetRole::Host && isComputerNation(n);
}

// ---- Taken from the network --------------------------------------------------

// A nation's military totals from the host: every nation's but this
// machine's own, which it tallies itself. The host's last nation of a
// world turn brings the moment to judge the aims, against the figures the
// host judged its own by.
void OnNationForces(Sim& sim, const Received&, const msg::NationForces& m, const record::Check& c) {
    GameState& s = sim.st();
    if (!c.allGood() || RoleOf(s) != NetRole::Joined) return;
    if (m.Nation != LocalNation(s)) StoreNationForces(s, m);
    if (m.YearEnd == 1 && sim.shown(WindowId::Hauptkarte2) && s.Year > 1) AimsAndEndOfGame(sim);
}

// A joined player's own totals: of its own nation only; the host keeps
// them and passes them on to every other machine.
void OnOwnNationForces(Sim& sim, const Received& rc, const msg::NationForces& m, const record::Check& c) {
    GameState& s = sim.st();
    if (!c.allGood() || m.Nation != playerNation(rc.from) || m.YearEnd != 0) return RefuseMessage(s, rc.from);
    StoreNationForces(s, m);
    PostNationForces(s, m.Nation);
}

}  // namespace kalvor
