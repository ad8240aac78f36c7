/*
 * Moves each nation's military totals between the machines of a network game and decides what each
 * machine recounts itself at the world turn. NationForcesOf reads a nation's figures from the
 * tables into a message and StoreNationForces writes one back. The host posts every nation's
 * totals, while a joined machine posts only its own nation's. The host checks those with
 * BoundJoinedForces, stores them and posts them on. A joined machine stores every nation's totals
 * but its own and judges the aims when the message marked as year end arrives.
 */
#include "turn/world/nation_forces.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

#include "armies/army_common.h"
#include "core/message_handlers.h"
#include "core/messages.h"
#include "core/sim.h"
#include "state/game_state.h"
#include "core/outbox.h"
#include "core/report_ledger.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "state/net_role.h"
#include "state/troop_tally.h"
#include "turn/world/world_phases.h"

namespace kalvor {

msg::NationForces NationForcesOf(const GameState& s, int n) {
    msg::NationForces m;
    if (n < 1 || n > kNationCount) return m;
    // Only kinds 1..16 are read from the tally; slot 0 of Troops keeps its default.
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
    m.Subjects = s.NationSubjects[n];
    m.Volunteers = s.NationVolunteers[n];
    return m;
}

void StoreNationForces(GameState& s, const msg::NationForces& m) {
    const int n = m.Nation;
    if (n < 1 || n > kNationCount) return;
    // The tally only takes additions, so the difference is added: a tally of 40 and a message of
    // 25 adds -15, leaving 25.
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
    s.NationSubjects[n] = m.Subjects;
    s.NationVolunteers[n] = m.Volunteers;
}

void BoundJoinedForces(GameState& s, int player, msg::NationForces& m) {
    // The troop kinds 1..16, by kind.
    constexpr std::size_t kTroopKindSlots = 16 + 1;
    // For players below 2 or above kPlayerCount, m is left exactly as received.
    if (player < 2 || player > kPlayerCount) return;
    const int n = playerNation(player);
    // The realm's armies as this machine holds them.
    std::array<int64_t, kTroopKindSlots> held{};
    // Starting from the armyless figures lets a realm without armies claim those, and any army can
    // only raise the ceiling.
    int64_t bestMotivation = kArmylessMotivation, bestExperience = kArmylessExperience;
    for (int a = firstPlayerArmySlot(player); a <= lastPlayerArmySlot(player); ++a) {
        // Empty armies, armies of another nation and kinds outside 1..16 add nothing to the held
        // counts.
        if (s.ArmySize[a] == 0 || s.ArmyOwner[a] != n || s.ArmyKind[a] < 1 || s.ArmyKind[a] > 16) continue;
        held[s.ArmyKind[a]] += s.ArmySize[a];
        bestMotivation = std::max<int64_t>(bestMotivation, s.ArmyMotivation[a]);
        bestExperience = std::max<int64_t>(bestExperience, s.ArmyExperience[a]);
    }
    std::array<int64_t, kTroopKindSlots> t{};
    for (int k = 1; k <= 16; ++k) {
        // A claim of 900 men of a kind where the armies hold 600 becomes 600; a negative claim
        // becomes 0.
        t[static_cast<std::size_t>(k)] = Clamp(int64_t{m.Troops[k]}, 0, held[static_cast<std::size_t>(k)]);
        m.Troops[k] = static_cast<int32_t>(t[static_cast<std::size_t>(k)]);
    }
    auto bound = [](auto& field, int64_t most) {
        field = static_cast<std::remove_reference_t<decltype(field)>>(Clamp(int64_t{field}, 0, most));
    };
    int64_t men = 0;
    // Kinds 9..14 are weighted by the factors below rather than counted as men, so 2 of kind 9 and
    // 3 of kind 13 add 200 + 150.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 15, 16}) men += t[static_cast<std::size_t>(k)];
    bound(m.Strength, std::min<int64_t>(INT32_MAX, men + 100 * t[9] + 100 * t[10] + 20 * t[11] + 20 * t[12] +
                                                         50 * t[13] + 100 * t[14]));
    bound(m.Devices, std::min<int64_t>(UINT16_MAX, t[9] + t[10] + t[11] + t[12]));
    bound(m.Ships, std::min<int64_t>(UINT16_MAX, t[13] + t[14]));
    bound(m.ArmyMotivation, bestMotivation);
    bound(m.ArmyExperience, bestExperience);
    bound(m.ArmyGuidance, NationReportCeilings(s, player).guidance);
    bound(m.Prosperity, NationProsperityCeiling(s, player));
    // The tally's powers: the troops by their values, times the armies'
    // motivation, experience and guidance in thousands.
    int64_t field = 0, siege = 0, naval = 0;
    for (int k = 1; k <= 16; ++k) {
        const int64_t troops = t[static_cast<std::size_t>(k)];
        // Ship kinds use the siege value for naval power, and every kind, ships included, also
        // adds to siege.
        if (troop::isShipKind(k)) naval += troops * PlayerSiegeValue(s, player, k);
        else field += troops * PlayerFieldValue(s, player, k);
        siege += troops * PlayerSiegeValue(s, player, k);
    }
    // Each figure is cut to whole thousands first, so any one below 1000 makes all three powers 0.
    // Motivation 10000, experience 5000 and guidance 2000 give a scale of 100, and a sum of 30000
    // gives a power of 3000.
    const int64_t scale = int64_t{m.ArmyMotivation / 1000} * (m.ArmyExperience / 1000) * (m.ArmyGuidance / 1000);
    auto power = [scale](int64_t sum) { return std::min<int64_t>(INT32_MAX, sum * scale / 1000); };
    bound(m.FieldPower, power(field));
    bound(m.SiegePower, power(siege));
    bound(m.NavalPower, power(naval));
    // These are replaced with the host's own counts rather than bounded.
    m.Subjects = s.NationSubjects[n];
    m.Volunteers = s.NationVolunteers[n];
}

void PostNationForces(GameState& s, int n, bool yearEnd) {
    if (!NetworkGameRunning(s) || n < 1 || n > kNationCount) return;
    msg::NationForces m = NationForcesOf(s, n);
    m.YearEnd = yearEnd ? 1 : 0;
    switch (RoleOf(s)) {
        case NetRole::Host: PostMessage(s, msgid::NationForces, m); break;
        case NetRole::Joined:
            // On a joined machine, any nation other than its own sends nothing.
            if (n == LocalNation(s)) PostMessage(s, msgid::OwnNationForces, m);
            break;
        case NetRole::Single: break;
    }
}

void PostWorldTurnForces(GameState& s) {
    if (!NetworkGameRunning(s)) return;
    if (RoleOf(s) == NetRole::Joined) {
        // yearEnd stays false here, which OnOwnNationForces on the host requires.
        PostNationForces(s, LocalNation(s));
        return;
    }
    // Only nation kNationCount, sent last, is marked, so a joined machine judges the aims after
    // all the other totals have come in.
    for (int n = 1; n <= kNationCount; ++n) PostNationForces(s, n, n == kNationCount);
}

bool JudgesAimsInWorldTurn(const GameState& s) { return !RunningAs(s, NetRole::Joined); }

bool RecountsNationPeople(const GameState& s, int n) { return !RunningAs(s, NetRole::Joined) || n == LocalNation(s); }

bool RecountsProvinces(const GameState& s) { return !RunningAs(s, NetRole::Joined); }

bool RecountsArmyAverages(const GameState& s, int n) {
    // With no network game running, or for this machine's own nation, the recount is always done
    // here.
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
    // Messages that fail their checks, or that reach any machine other than a joined one, are
    // dropped.
    if (!c.allGood() || RoleOf(s) != NetRole::Joined) return;
    if (m.Nation != LocalNation(s)) StoreNationForces(s, m);
    // The aims are judged only while the main map window is shown and after the first year.
    if (m.YearEnd == 1 && sim.shown(WindowId::Hauptkarte2) && s.Year > 1) AimsAndEndOfGame(sim);
}

// A joined player's own totals: of its own nation only, each figure no
// more than its realm can hold; the host keeps them and passes them on to
// every other machine.
void OnOwnNationForces(Sim& sim, const Received& rc, const msg::NationForces& m, const record::Check& c) {
    GameState& s = sim.st();
    // A message about a nation other than the sender's own, or one marked as year end, is refused.
    if (!c.allGood() || m.Nation != playerNation(rc.from) || m.YearEnd != 0) return RefuseMessage(s, rc.from);
    msg::NationForces bounded = m;
    BoundJoinedForces(s, rc.from, bounded);
    StoreNationForces(s, bounded);
    // NationForcesOf rereads the stored tables, so the other machines get the bounded figures, not
    // the raw ones.
    PostNationForces(s, m.Nation);
}

}  // namespace kalvor
