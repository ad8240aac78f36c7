/*
 * Carries out the local player's agent missions against other nations. TakeOwnAgentSuccesses rolls
 * the odds from OwnMissionOdds for each nation and each mission ordered against it, records the
 * deed for OwnAgentSuccessView and applies the mission's report through ApplyAgentEffect.
 * TakeOwnAgentCapture rolls OwnAgentCaptureOdds the same way, lowers a caught computer nation's
 * opinion and records the capture for OwnAgentCaptureView. Two tables indexed by kind hold each
 * mission's order column, weights and number of reports. Effects on computer nations change the
 * state here, while effects on other players' nations are posted to those players instead.
 */
#include "events/own_agents.h"

#include <algorithm>
#include <string>

#include "core/outbox.h"
#include "core/sim.h"
#include "events/agent_messages.h"
#include "events/event_windows.h"
#include "events/hostile_agents.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "state/net_role.h"
#include "turn/realm/diplomacy_messages.h"
#include "turn/realm/economy.h"

namespace kalvor {

namespace own_agents {

using MissionColumn = PerNation<uint8_t> AgentMissionTable::*;

// Succeeds when the draw over 0..n-1 comes out 0, so a larger n makes the event rarer; n is
// clamped into the int range before the draw.
bool oneIn(Sim& sim, int64_t n) { return sim.Random(static_cast<int>(std::clamp<int64_t>(n, 0, INT32_MAX))) == 0; }

// Nations 1..kComputerNationCount are computer-run and the rest up to kNationCount belong to
// players; 0 and out-of-range numbers are neither.
bool computerNation(int n) { return n >= 1 && n <= kComputerNationCount; }
bool playersNation(int n) { return n > kComputerNationCount && n <= kNationCount; }

// A success's mission: its order, F, K, the persons whose service helps
// with their weights, and its report's draw.
struct Mission {
    MissionColumn order;
    const char* name;
    // F multiplies the odds, so 2 halves the chance of success; K divides the agents' strength, so
    // a larger K gives the staff less weight.
    int F;
    int64_t K;
    struct Helper {
        int person, weight;
    };
    // A {0, 0} entry adds nothing to the odds.
    Helper helpers[2];
    // The count of report variants; a variant 0..reports-1 is drawn and read by report().
    int reports;
};
// Indexed by kind - 1 for the own_mission kinds 1..kCount. The report counts match report()'s
// variants: assassination's 4 kill a relative for 0 and 1 and an adviser for 2 and 3.
const Mission kMissions[own_mission::kCount] = {
    {&AgentMissionTable::AgentAssassination, "assassination", 1, 20000, {{76, 50}, {77, 15}}, 4},
    {&AgentMissionTable::AgentSabotage, "sabotage", 1, 20000, {{73, 50}, {77, 15}}, 4},
    {&AgentMissionTable::AgentRobbery, "robbery", 1, 20000, {{77, 15}, {0, 0}}, 3},
    {&AgentMissionTable::AgentKidnapping, "kidnapping", 2, 20000, {{77, 15}, {74, 50}}, 2},
    {&AgentMissionTable::AgentBribery, "bribery", 1, 10000, {{8, 15}, {9, 15}}, 4},
    {&AgentMissionTable::AgentRumouring, "rumours", 1, 8000, {{0, 0}, {0, 0}}, 5},
    {&AgentMissionTable::AgentMissioning, "missioning", 2, 20000, {{0, 0}, {0, 0}}, 2},
};

// The capture's kinds, 0..7, with the order caught and the share of the
// opinion left: a hostile nation forgives more than a friendly one.
struct Caught {
    MissionColumn order;
    const char* name;
    int hostileNum, hostileDen, friendlyNum, friendlyDen;
    int reports;  // 1: one report only
};
// Indexed by the drawn kind 0..7, which OwnCaughtShown stores plus one. Example: an opinion of 600
// after caught espionage becomes 600 × 19 / 20 = 570 for a hostile nation and 600 × 5 / 6 = 500
// for a friendly one.
const Caught kCaught[8] = {
    {&AgentMissionTable::AgentEspionage, "espionage", 19, 20, 5, 6, 3},
    {&AgentMissionTable::AgentAssassination, "assassination", 19, 20, 5, 6, 2},
    {&AgentMissionTable::AgentSabotage, "sabotage", 24, 25, 6, 7, 2},
    {&AgentMissionTable::AgentBribery, "bribery", 25, 30, 7, 8, 2},
    {&AgentMissionTable::AgentRobbery, "robbery", 24, 25, 6, 7, 2},
    {&AgentMissionTable::AgentKidnapping, "kidnapping", 15, 16, 4, 5, 1},
    {&AgentMissionTable::AgentRumouring, "rumours", 20, 25, 6, 7, 3},
    {&AgentMissionTable::AgentMissioning, "missioning", 25, 30, 8, 9, 2},
};

// The column is a pointer to a member of AgentMissionTable and is read through that base of the
// state. Any nonzero entry counts as an order, and nations outside 1..kNationCount never have one.
bool ordered(const GameState& s, MissionColumn column, int nation) {
    return nation >= 1 && nation <= kNationCount && (static_cast<const AgentMissionTable&>(s).*column)[nation] != 0;
}

// A relative or an adviser of nation n's ruler killed: a computer ruler
// counts his dead and his allies draw away; another player learns of it
// on his machine, where the loss is his.
void relativeKilled(Sim& sim, int n) {
    GameState& s = sim.st();
    if (computerNation(n)) {
        AddSat(s.NationRelativesKilled[n], 1);
        ApplyAgentEffect(sim, n, AgentEffect::Alliances);
    } else if (playersNation(n)) {
        // Only the message goes out; the loss itself is counted on that player's machine.
        PostNetAgentKill(s, n, msg::agent_loss::kRelative);
    }
}
void adviserKilled(Sim& sim, int n, AgentEffect onComputer) {
    if (computerNation(n))
        ApplyAgentEffect(sim, n, onComputer);
    else if (playersNation(n))
        PostNetAgentKill(sim.st(), n, msg::agent_loss::kAdviser);
}

// What the report of mission `kind`, variant v, does to nation n.
void report(Sim& sim, int n, int kind, int v) {
    using namespace own_mission;
    // Variants: assassination 0–1 kills a relative, 2 an adviser with alliance effects and 3 an
    // adviser with damage; missioning 0 is Christian and 1 Islamic.
    switch (kind) {
        case kAssassination:
            if (v <= 1)
                relativeKilled(sim, n);
            else
                adviserKilled(sim, n, v == 2 ? AgentEffect::Alliances : AgentEffect::Damage);
            return;
        case kSabotage:
        case kBribery: ApplyAgentEffect(sim, n, AgentEffect::Damage); return;
        case kRobbery:
            // Damage or unrest, half the time each.
            ApplyAgentEffect(sim, n, sim.Random(2) == 1 ? AgentEffect::Damage : AgentEffect::Unrest);
            return;
        case kKidnapping: relativeKilled(sim, n); return;
        case kRumours: ApplyAgentEffect(sim, n, AgentEffect::Unrest); return;
        case kMissioning:
            ApplyAgentEffect(sim, n, v == 0 ? AgentEffect::ChristianConversion : AgentEffect::IslamicConversion);
            return;
        default: return;
    }
}

// Nation n's regions' faith `kind` after missionaries worked there.
void convert(Sim& sim, int n, bool christian) {
    GameState& s = sim.st();
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != n) continue;
        int32_t& converts = christian ? s.RegionChristians[r] : s.RegionMoslems[r];
        StoreSat(converts, ConvertedByMissionaries(s.RegionInhabitants[r], converts));
        // The realm's own totals are fitted to its subjects after each
        // region, as the yearly count does, but not bounded.
        RefitNationConfessions(sim, LocalNation(s));
        if (playersNation(n)) PostNetAgentConversion(s, r, n);
    }
}

}  // namespace own_agents

bool OwnMissionOrdered(const GameState& s, int nation, int kind) {
    // Kinds outside 1..kCount are never ordered.
    if (kind < 1 || kind > own_mission::kCount) return false;
    return own_agents::ordered(s, own_agents::kMissions[kind - 1].order, nation);
}

int64_t OwnMissionOdds(const GameState& s, int nation, int kind) {
    if (kind < 1 || kind > own_mission::kCount || nation < 1 || nation > kNationCount) return 0;
    const own_agents::Mission& m = own_agents::kMissions[kind - 1];
    // Clergymen add to the agents only for missioning.
    const int64_t W = int64_t{s.Agents} + (kind == own_mission::kMissioning ? s.Clergymen : 0);
    int64_t H = 0;
    for (const own_agents::Mission::Helper& h : m.helpers)
        if (isPerson(h.person) && s.PersonEmployed[h.person] == 1) H += h.weight;
    // The agents are cut to hundreds before the multiplication and the division by K, so a small
    // staff adds nothing. For example, 1000 agents with motivation plus guidance 200 give 10 × 200
    // / 20000 = 0, which leaves D = H + 1. The +1 keeps D at least one while the first term is not
    // negative.
    const int64_t D = (W / 100) * (int64_t{s.ClerkMotivation} + s.ClerkGuidance) / m.K + H + 1;
    // A larger D gives smaller odds and more frequent success. Continuing the example: alert 10,
    // 22 missions and F 1 against D 66 (both assassination helpers employed) give 30 × 22 / 66 =
    // 10, one chance in ten.
    return DivOr((int64_t{s.NationAgentAlert[nation]} + 20) * s.AgentMissionCount * m.F, D);
}

int64_t ConvertedByMissionaries(int64_t inhabitants, int64_t believers) {
    // When inhabitants/(believers + 1) exceeds 3, a twentieth of the inhabitants joins; otherwise
    // the believers grow by a tenth. Example: 10000 inhabitants with 1000 believers give 1500,
    // while 9500 believers would give 10450, which is cut below to 10000.
    const int64_t converted = inhabitants / (believers + 1) > 3 ? believers + inhabitants / 20 : believers * 11 / 10;
    // Missionaries convert the region's people, never more than live there
    // (nor do they take believers away).
    return std::min(converted, std::max(believers, inhabitants));
}

void ApplyAgentEffect(Sim& sim, int n, AgentEffect effect) {
    GameState& s = sim.st();
    // Nations outside 1..kNationCount are ignored.
    if (n < 1 || n > kNationCount) return;
    switch (effect) {
        case AgentEffect::Unrest:
            if (own_agents::computerNation(n)) {
                AddSat(s.NationArmyGuidance[n], -100);
            } else {
                for (int r = 1; r <= kRegionCount; ++r)
                    if (s.RegionOwner[r] == n) AddSat(s.RegionMood[r], -100);
                PostNetAgentUnrest(s, n);
            }
            return;
        case AgentEffect::Damage:
            for (int r = 1; r <= kRegionCount; ++r)
                if (s.RegionOwner[r] == n)
                    s.RegionProsperity[r] = static_cast<uint16_t>(s.RegionProsperity[r] * 99 / 100);
            if (own_agents::playersNation(n)) PostNetAgentDamage(s, n);
            return;
        case AgentEffect::Alliances: {
            if (!own_agents::computerNation(n)) return;
            bool changed = false;
            for (int j = 1; j <= kComputerNationCount; ++j) {
                // Ally, friend or at peace: one step towards hostility, one
                // time in ten.
                if (s.DiplomacyMatrix[n][j] >= 4 || sim.Random(10) != 1) continue;
                // Both directions of the pair move together.
                ++s.DiplomacyMatrix[n][j];
                ++s.DiplomacyMatrix[j][n];
                changed = true;
            }
            // Only the host decides for the computer nations; the others
            // learn of their relations from it.
            if (changed && RunningAs(s, NetRole::Host)) PostNetRelations(s, n);
            return;
        }
        case AgentEffect::ChristianConversion: own_agents::convert(sim, n, true); return;
        case AgentEffect::IslamicConversion: own_agents::convert(sim, n, false); return;
    }
}

bool TakeOwnAgentSuccesses(Sim& sim) {
    GameState& s = sim.st();
    const int player = LocalNation(s);
    // Without a local nation there are no missions.
    if (player == 0) return false;
    bool any = false;
    for (int n = 1; n <= kNationCount; ++n) {
        // The player's own nation and nations with kAgentNationSubjects subjects or fewer are
        // passed over.
        if (n == player || s.NationSubjects[n] <= kAgentNationSubjects) continue;
        bool success = false;
        // At most one mission succeeds against each nation per call. Kinds are tried in order, so
        // an earlier kind's success keeps the later kinds from being rolled.
        for (int kind = 1; kind <= own_mission::kCount && !success; ++kind) {
            // Odds are drawn only for ordered kinds while the player keeps at least 100 agents, so
            // which random draws are taken depends on the orders.
            if (!OwnMissionOrdered(s, n, kind) || s.Agents <= 99) continue;
            if (!own_agents::oneIn(sim, OwnMissionOdds(s, n, kind))) continue;
            success = true;
            // Several nations can succeed in one call, and the shown fields then hold the last
            // one.
            s.OwnDeedNation = static_cast<uint8_t>(n);
            // Robbery brings the player one two-hundredth of the victim's subjects in gold.
            if (kind == own_mission::kRobbery) AddSat(s.NationGold[player], s.NationSubjects[n] / 200);
            if (kind == own_mission::kBribery) AddSat(s.ClerkGuidanceBonus, 100);
            const int v = sim.Random(own_agents::kMissions[kind - 1].reports);
            s.OwnDeedShown = static_cast<uint8_t>(kind);
            s.OwnDeedVariant = static_cast<uint8_t>(v);
            own_agents::report(sim, n, kind, v);
        }
        any = any || success;
    }
    return any;
}

void OwnAgentSuccessView(const GameState& s, EventView& view) {
    const int kind = s.OwnDeedShown;
    // Nothing is shown until a success has set a kind in 1..kCount.
    if (kind < 1 || kind > own_mission::kCount) return;
    // The group names the mission and its drawn variant, for example "robbery 2".
    view.groups.push_back(std::string(own_agents::kMissions[kind - 1].name) + " " + std::to_string(s.OwnDeedVariant));
    view.groups.push_back("nation");
}

// ---- Own agents caught ------------------------------------------------------------

int64_t OwnAgentCaptureOdds(const GameState& s, int nation) {
    if (nation < 1 || nation > kNationCount) return -1;
    // Agents and guidance are each cut to hundreds before they are multiplied, so fewer than 100
    // of either leaves no divisor and returns -1, meaning no capture. Example: 1000 agents with
    // guidance 500 give 10 × 5 = 50, and alert 10 then gives odds of 30 × 1000 / 50 = 600, one
    // chance in 600.
    const int64_t divisor = (int64_t{s.Agents} / 100) * (s.ClerkGuidance / 100);
    if (divisor <= 0) return -1;
    return (int64_t{s.NationAgentAlert[nation]} + 20) * 1000 / divisor;
}

int32_t OpinionAfterCapture(int32_t opinion, int kind, bool hostile) {
    // Kinds outside 0..7 leave the opinion unchanged.
    if (kind < 0 || kind > 7) return opinion;
    const own_agents::Caught& c = own_agents::kCaught[kind];
    // Multiplied first, then divided toward zero: an opinion below nothing
    // rises towards it.
    return static_cast<int32_t>(int64_t{opinion} * (hostile ? c.hostileNum : c.friendlyNum) /
                                (hostile ? c.hostileDen : c.friendlyDen));
}

bool TakeOwnAgentCapture(Sim& sim) {
    GameState& s = sim.st();
    const int player = LocalNation(s);
    if (player == 0) return false;
    bool caught = false;
    for (int n = 1; n <= kNationCount; ++n) {
        if (n == player || s.NationSubjects[n] <= kAgentNationSubjects || s.Agents <= 99) continue;
        const int64_t odds = OwnAgentCaptureOdds(s, n);
        // Negative odds skip the nation before any draw is taken.
        if (odds < 0 || !own_agents::oneIn(sim, odds)) continue;
        // The kind is drawn from all eight, ordered against n or not.
        const int k = sim.Random(8);
        // After the first capture, later nations still take their draws but are not caught, so
        // only one capture is recorded per call.
        if (!own_agents::ordered(s, own_agents::kCaught[k].order, n) || caught) continue;
        caught = true;
        // Each capture raises the alert on the player's own nation by 10.
        AddSat(s.NationAgentAlert[player], 10);
        if (own_agents::computerNation(n)) {
            int32_t& opinion = s.NationRelation[n][s.LocalPlayer];
            // The nation counts as hostile when its diplomacy entry toward the player is above 4,
            // and it then keeps more of its opinion.
            opinion = OpinionAfterCapture(opinion, k, s.DiplomacyMatrix[n][player] > 4);
        }
        s.OwnCaughtShown = static_cast<uint8_t>(k + 1);
        const int reports = own_agents::kCaught[k].reports;
        // A kind with a single report always shows variant 0 and takes no draw.
        s.OwnCaughtVariant = static_cast<uint8_t>(reports > 1 ? sim.Random(reports) : 0);
        s.OwnCaughtNation = static_cast<uint8_t>(n);
        if (own_agents::playersNation(n)) PostNetAgentsCaught(s, n);
    }
    return caught;
}

void OwnAgentCaptureView(const GameState& s, EventView& view) {
    const int k = s.OwnCaughtShown;
    if (k < 1 || k > 8) return;
    // The shown kind is stored plus one, so the table is read at k - 1.
    view.groups.push_back(std::string(own_agents::kCaught[k - 1].name) + " " + std::to_string(s.OwnCaughtVariant));
    view.groups.push_back("nation");
}

}  // namespace kalvor
