/*
 * Applies another player's agent deeds to this machine's state. Received news leaves a pending
 * report through LeaveAgentReport, and its values are taken only as far as the deed could change
 * the target's own regions. TakeAgentReport later takes the pending report once: it draws the
 * victim of a killing and sets what the report window shows. AgentReportView then turns that
 * choice into the window's groups.
 */
#include "events/agent_reports.h"

#include <algorithm>

#include "core/outbox.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "events/family.h"
#include "events/own_agents.h"
#include "events/persons.h"
#include "state/guarded.h"
#include "state/local_player.h"
#include "world/gen/person_names.h"

namespace kalvor {

void LeaveAgentReport(GameState& s, int kind, int player, int loss) {
    // A kind or player out of range leaves any pending report as it is; the loss is kept only for
    // a killing and is 0 otherwise.
    if (kind < agent_report::kKilled || kind > agent_report::kCaught || player < 1 || player > kPlayerCount) return;
    s.AgentReportKind = static_cast<uint8_t>(kind);
    s.AgentReportOrigin = static_cast<uint8_t>(player);
    s.AgentActionKind = static_cast<uint8_t>(kind == agent_report::kKilled ? loss : 0);
}

void TakeAgentDamage(GameState& s, int target, const msg::AgentDamage& m) {
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != target) continue;
        const int own = s.RegionProsperity[r];
        // Prosperity may only fall, and by at most 1%: own 500 allows 495..500, so a sent 400
        // gives 495 and a sent 600 gives 500. Regions of other owners are skipped.
        s.RegionProsperity[r] = static_cast<uint16_t>(std::clamp<int>(m.Prosperity[r], own * 99 / 100, own));
    }
}

void TakeAgentUnrest(GameState& s, int target, const msg::AgentUnrest& m) {
    for (int r = 1; r <= kRegionCount; ++r) {
        if (s.RegionOwner[r] != target) continue;
        const int own = s.RegionMood[r];
        // A mood may fall by at most 100, and not below 0: own 300 with a sent 150 gives 200, and
        // own 60 allows 0..60.
        s.RegionMood[r] = static_cast<uint16_t>(std::clamp<int>(m.Mood[r], std::max(own - 100, 0), own));
    }
}

void TakeAgentConversion(GameState& s, int target, const msg::AgentConversion& m) {
    const int r = m.Region;
    if (!isRegion(r) || s.RegionOwner[r] != target) return;
    const int64_t people = s.RegionInhabitants[r];
    const std::pair<int32_t*, int32_t> faiths[] = {{&s.RegionChristians[r], m.Christians},
                                                   {&s.RegionMoslems[r], m.Moslems}};
    for (const auto& [field, sent] : faiths) {
        const int64_t own = std::max<int32_t>(*field, 0);
        // A sent count can only raise a faith's believers, up to what ConvertedByMissionaries
        // allows for the inhabitants; a negative stored count counts as 0.
        StoreSat(*field, std::clamp<int64_t>(sent, own, std::max(own, ConvertedByMissionaries(people, own))));
    }
}

int DrawAdviserVictim(Sim& sim) {
    const GameState& s = sim.st();
    int victim = 0;
    // Five passes over the persons. Within a pass, each employed person draws Random(5), and the
    // first 0 ends that pass; a pick from a later pass replaces an earlier one. The result is 0
    // when no pass hits.
    for (int pass = 0; pass < 5; ++pass)
        for (int p = 1; p <= kPersonCount; ++p)
            if (s.PersonEmployed[p] == 1 && sim.Random(5) == 0) {
                victim = p;
                break;
            }
    return victim;
}

namespace agent_reports {

// A relative of the ruler killed: drawn as death draws its victims; the
// slot takes a fresh name for a later child.
void killRelative(Sim& sim) {
    GameState& s = sim.st();
    // Shown and name are set before the draw, so a draw that finds no relative (slot 0) still
    // shows a relative report, with an empty name.
    s.AgentReportShown = agent_report_shown::kRelative;
    s.AgentReportLoss = "";
    const int slot = DrawRelativeVictim(sim);
    if (slot == 0) return;
    s.RelativeAlive[slot] = 0;
    s.RelativeStatus[slot] = 0;
    s.AgentReportLoss = s.RelativeName[slot].str();
    s.LoopJ = static_cast<uint8_t>(slot);
    RandomPersonName(sim);
    s.RelativeKilledFlag[LocalNation(s)] = 1;
}

void killAdviser(Sim& sim) {
    GameState& s = sim.st();
    const int p = DrawAdviserVictim(sim);
    if (p == 0) {
        s.AgentReportShown = agent_report_shown::kNoAdviser;
        s.AgentReportLoss = "";
        return;
    }
    EndPersonService(s, p);
    s.AdviserKilledFlag[LocalNation(s)] = 1;
    s.AgentReportShown = agent_report_shown::kAdviser;
    s.AgentReportLoss = s.PersonDesignation;
    PostNetPersonNews(s, p, msg::person_news::kLost);
}

}  // namespace agent_reports

bool TakeAgentReport(Sim& sim) {
    GameState& s = sim.st();
    const int kind = s.AgentReportKind;
    if (kind == agent_report::kNone) return false;
    // The origin is clamped to 1..kPlayerCount before it is turned into a nation.
    s.AgentReportNation = static_cast<uint8_t>(playerNation(std::clamp<int>(s.AgentReportOrigin, 1, kPlayerCount)));
    switch (kind) {
        case agent_report::kKilled:
            if (s.AgentActionKind == msg::agent_loss::kRelative)
                agent_reports::killRelative(sim);
            else
                agent_reports::killAdviser(sim);
            break;
        case agent_report::kDamage: s.AgentReportShown = agent_report_shown::kDamage; break;
        case agent_report::kConversion: s.AgentReportShown = agent_report_shown::kConversion; break;
        case agent_report::kUnrest: s.AgentReportShown = agent_report_shown::kUnrest; break;
        default: s.AgentReportShown = agent_report_shown::kCaught; break;
    }
    // Cleared so that each report is taken once; later calls return false until another report is
    // left.
    s.AgentReportKind = agent_report::kNone;
    return true;
}

void AgentReportView(const GameState& s, EventView& view) {
    static constexpr const char* kGroups[] = {"", "relative", "adviser", "no adviser", "damage",
                                              "conversion", "unrest", "caught"};
    const int shown = s.AgentReportShown;
    // Zero or an unknown value adds nothing. Only a relative or adviser loss adds the loss group,
    // and every shown report ends with the origin group.
    if (shown < 1 || shown > agent_report_shown::kCaught) return;
    view.groups.push_back(kGroups[shown]);
    if (shown == agent_report_shown::kRelative || shown == agent_report_shown::kAdviser) view.groups.push_back("loss");
    view.groups.push_back("origin");
}

}  // namespace kalvor
