// The player's own agents abroad: the odds of each mission's success and
// of a capture, the order in which the missions are tried, what a success
// does to a computer nation, and what a capture costs in its opinion.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/sim.h"
#include "events/event_windows.h"
#include "events/own_agents.h"
#include "tests/support/draws.h"
#include "tests/support/forced_draws.h"

namespace kalvor {
namespace own_agents_test {

using testing::Edge;
using testing::ForcedDraw;
namespace mission = own_mission;

constexpr int kPlayer = 47;
constexpr int kTarget = 9;

struct Agents {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(4);
    GameState& s = sim->st();
    Agents() {
        s.LocalPlayer = 1;
        for (int n = 1; n <= kNationCount; ++n) {
            s.NationAgentAlert[n] = 20;
            for (int j = 1; j <= kNationCount; ++j) s.DiplomacyMatrix[n][j] = n == j ? 20 : 8;
        }
        s.NationSubjects[kPlayer] = 500000;
        s.NationSubjects[kTarget] = 400000;
        s.Agents = 1000;
        s.ClerkMotivation = 5000;
        s.ClerkGuidance = 5000;
        s.AgentMissionCount = 1;
    }
    void order(int kind, int nation = kTarget) {
        PerNation<uint8_t> AgentMissionTable::*columns[] = {
            &AgentMissionTable::AgentAssassination, &AgentMissionTable::AgentSabotage,
            &AgentMissionTable::AgentRobbery,       &AgentMissionTable::AgentKidnapping,
            &AgentMissionTable::AgentBribery,       &AgentMissionTable::AgentRumouring,
            &AgentMissionTable::AgentMissioning};
        (static_cast<AgentMissionTable&>(s).*columns[kind - 1])[nation] = 1;
    }
    bool draws(const std::vector<ForcedDraw>& forced) {
        const auto state = testing::StateWithDraws(forced);
        if (!state) return false;
        testing::SetGenerator(s.RandomGeneratorState, *state);
        return true;
    }
    std::string caption(WindowId w, const std::string& control) {
        for (const EventText& t : EventContentOf(s, *FindEventWindow(w)).captions)
            if (t.control == control) return t.text;
        return "(none)";
    }
};

// ---- The odds --------------------------------------------------------------------

// N = ((caution + 20) x missions x F) / D, D = (W / 100) x (motivation +
// guidance) / K + H + 1, worked by hand for each mission: the figures put
// (W / 100) x (motivation + guidance) at 5 K and at K - 1, and each helpful
// person in service alone.
TEST(OwnAgentOdds, EachMissionsOddsFromTheFigures) {
    struct Case {
        int kind, agents, clergymen, motivation, guidance, alert, missions;
        std::set<int> persons;
        int64_t odds;
    };
    const Case cases[] = {
        {1, 1000, 0, 5000, 5000, 10, 30, {}, 150},      {1, 100, 0, 10000, 9999, 10, 30, {}, 900},
        {1, 100, 0, 5000, 5000, 1980, 60, {76}, 2352},  {1, 100, 0, 5000, 5000, 1980, 60, {77}, 7500},
        {1, 990, 0, 5000, 5000, 10, 30, {}, 180},       {1, 1000, 1000, 5000, 5000, 10, 30, {}, 150},
        {2, 1000, 0, 5000, 5000, 10, 30, {}, 150},      {2, 100, 0, 10000, 9999, 10, 30, {}, 900},
        {2, 100, 0, 5000, 5000, 1980, 60, {73}, 2352},  {2, 100, 0, 5000, 5000, 1980, 60, {77}, 7500},
        {3, 1000, 0, 5000, 5000, 10, 30, {}, 150},      {3, 100, 0, 10000, 9999, 10, 30, {}, 900},
        {3, 100, 0, 5000, 5000, 1980, 60, {77}, 7500},  {4, 1000, 0, 5000, 5000, 10, 30, {}, 300},
        {4, 100, 0, 10000, 9999, 10, 30, {}, 1800},     {4, 100, 0, 5000, 5000, 1980, 60, {77}, 15000},
        {4, 100, 0, 5000, 5000, 1980, 60, {74}, 4705},  {5, 1000, 0, 2500, 2500, 10, 30, {}, 150},
        {5, 100, 0, 5000, 4999, 10, 30, {}, 900},       {5, 100, 0, 5000, 5000, 1980, 60, {8}, 7058},
        {5, 100, 0, 5000, 5000, 1980, 60, {9}, 7058},   {6, 1000, 0, 2000, 2000, 10, 30, {}, 150},
        {6, 100, 0, 4000, 3999, 10, 30, {}, 900},       {7, 1000, 0, 5000, 5000, 10, 30, {}, 300},
        {7, 100, 0, 10000, 9999, 10, 30, {}, 1800},     {7, 1000, 1000, 5000, 5000, 10, 30, {}, 163},
    };
    for (const Case& c : cases) {
        Agents k;
        k.s.Agents = c.agents;
        k.s.Clergymen = c.clergymen;
        k.s.ClerkMotivation = static_cast<uint16_t>(c.motivation);
        k.s.ClerkGuidance = static_cast<uint16_t>(c.guidance);
        k.s.NationAgentAlert[kTarget] = static_cast<uint16_t>(c.alert);
        k.s.AgentMissionCount = static_cast<uint16_t>(c.missions);
        for (int p : c.persons) k.s.PersonEmployed[p] = 1;
        EXPECT_EQ(OwnMissionOdds(k.s, kTarget, c.kind), c.odds)
            << "mission " << c.kind << " agents " << c.agents << " persons " << c.persons.size();
    }
}

// Each mission succeeds at the top edge of one in N and not at the bottom
// of the next value; its immediate gain comes with the success. With 99
// agents nothing is tried.
TEST(OwnAgentOdds, EachMissionIsDrawnWithItsOdds) {
    for (int kind = 1; kind <= mission::kCount; ++kind) {
        for (const bool success : {true, false}) {
            Agents k;
            k.s.NationGold[kPlayer] = 1000;
            k.order(kind);
            const int n = static_cast<int>(OwnMissionOdds(k.s, kTarget, kind));
            ASSERT_TRUE(k.draws({{0, n, success ? 0 : 1, success ? Edge::High : Edge::Low}})) << kind;
            EXPECT_EQ(TakeOwnAgentSuccesses(*k.sim), success) << "mission " << kind;
            EXPECT_EQ(k.s.OwnDeedShown, success ? kind : 0) << "mission " << kind;
            EXPECT_EQ(k.s.NationGold[kPlayer], success && kind == mission::kRobbery ? 1000 + 400000 / 200 : 1000);
            EXPECT_EQ(k.s.ClerkGuidanceBonus, success && kind == mission::kBribery ? 100 : 0) << kind;
        }
    }
    Agents k;
    k.s.Agents = 99;
    k.order(mission::kSabotage);
    const RandomWords before = k.s.RandomGeneratorState;
    EXPECT_FALSE(TakeOwnAgentSuccesses(*k.sim));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(k.s.RandomGeneratorState[i], before[i]) << "no draw";
}

// The missions are tried in their order and the first success ends them
// for that nation; small nations are not tried.
TEST(OwnAgentOdds, TheFirstSuccessEndsTheNationsMissions) {
    Agents k;
    k.order(mission::kRumours);
    k.order(mission::kSabotage);
    k.order(mission::kMissioning, 12);
    k.s.NationSubjects[12] = 30000;
    const int sabotage = static_cast<int>(OwnMissionOdds(k.s, kTarget, mission::kSabotage));
    ASSERT_TRUE(k.draws({{0, sabotage, 0, Edge::High}, {1, 4, 1}}));
    ASSERT_TRUE(TakeOwnAgentSuccesses(*k.sim));
    EXPECT_EQ(k.s.OwnDeedShown, mission::kSabotage);
    EXPECT_EQ(k.s.OwnDeedVariant, 1);
    EXPECT_EQ(k.caption(WindowId::eigagenttat, "Label1"), "Marauding men, which are paid by you,");
    k.s.NationName[kTarget] = "Kingdom Of Bulgaria";
    EXPECT_EQ(k.caption(WindowId::eigagenttat, "Label4"), "Kingdom Of Bulgaria");
}

// ---- What a success does ----------------------------------------------------------

// The reports' effects on a computer nation: a relative killed is counted
// and drives its allies away, an adviser killed too or costs prosperity,
// the other missions as their rows say.
TEST(OwnAgentDeeds, WhatEachReportDoesToAComputerNation) {
    struct Case {
        const char* what;
        int kind;
        std::vector<ForcedDraw> draws;  // after the success's draw
        int relativesKilled, ally, prosperity, guidance;
    };
    // The ally (nation 2, relation 3) draws 1 in 10 at the draw after the
    // report's.
    const Case cases[] = {
        {"a relative murdered", 1, {{1, 4, 0}, {2, 10, 1}}, 1, 4, 10099, 5000},
        {"an adviser murdered: the allies", 1, {{1, 4, 2}, {2, 10, 1}}, 0, 4, 10099, 5000},
        {"an adviser murdered: the damage", 1, {{1, 4, 3}}, 0, 3, 9998, 5000},
        {"a relative kidnapped", 4, {{1, 2, 1}, {2, 10, 1}}, 1, 4, 10099, 5000},
        {"robbers' damage", 3, {{1, 3, 0}, {2, 2, 1}}, 0, 3, 9998, 5000},
        {"robbers' unrest", 3, {{1, 3, 2}, {2, 2, 0}}, 0, 3, 10099, 4900},
        {"rumours", 6, {{1, 5, 4}}, 0, 3, 10099, 4900},
        {"bribery", 5, {{1, 4, 2}}, 0, 3, 9998, 5000},
    };
    for (const Case& c : cases) {
        Agents k;
        k.order(c.kind);
        k.s.DiplomacyMatrix[kTarget][2] = k.s.DiplomacyMatrix[2][kTarget] = 3;
        k.s.RegionOwner[40] = kTarget;
        k.s.RegionProsperity[40] = 10099;
        k.s.NationArmyGuidance[kTarget] = 5000;
        std::vector<ForcedDraw> draws = c.draws;
        const int odds = static_cast<int>(OwnMissionOdds(k.s, kTarget, c.kind));
        draws.insert(draws.begin(), ForcedDraw{0, odds, 0, Edge::High});
        ASSERT_TRUE(k.draws(draws)) << c.what;
        ASSERT_TRUE(TakeOwnAgentSuccesses(*k.sim)) << c.what;
        EXPECT_EQ(k.s.NationRelativesKilled[kTarget], c.relativesKilled) << c.what;
        EXPECT_EQ(k.s.DiplomacyMatrix[kTarget][2], c.ally) << c.what;
        EXPECT_EQ(k.s.DiplomacyMatrix[2][kTarget], c.ally) << c.what;
        EXPECT_EQ(k.s.RegionProsperity[40], c.prosperity) << c.what;
        EXPECT_EQ(k.s.NationArmyGuidance[kTarget], c.guidance) << c.what;
    }
}

// The allies' draw: only computer nations that are allies, friends or at
// peace with the target (below 4) draw, one in ten each; the target's
// relation to itself and the players' nations stay.
TEST(OwnAgentDeeds, AlliancesLoosenOneStepOneTimeInTen) {
    Agents k;
    k.s.DiplomacyMatrix[kTarget][3] = k.s.DiplomacyMatrix[3][kTarget] = 0;
    k.s.DiplomacyMatrix[kTarget][4] = k.s.DiplomacyMatrix[4][kTarget] = 4;
    k.s.DiplomacyMatrix[kTarget][6] = k.s.DiplomacyMatrix[6][kTarget] = 3;
    k.s.DiplomacyMatrix[kTarget][48] = k.s.DiplomacyMatrix[48][kTarget] = 1;
    // Nation 3 draws 1, nation 6 draws 0.
    ASSERT_TRUE(k.draws({{0, 10, 1}, {1, 10, 0}}));
    ApplyAgentEffect(*k.sim, kTarget, AgentEffect::Alliances);
    EXPECT_EQ(k.s.DiplomacyMatrix[kTarget][3], 1);
    EXPECT_EQ(k.s.DiplomacyMatrix[3][kTarget], 1);
    EXPECT_EQ(k.s.DiplomacyMatrix[kTarget][4], 4);
    EXPECT_EQ(k.s.DiplomacyMatrix[kTarget][6], 3);
    EXPECT_EQ(k.s.DiplomacyMatrix[kTarget][48], 1);
    EXPECT_EQ(k.s.DiplomacyMatrix[kTarget][kTarget], 20);

    // Over many draws each ally loosens one time in ten.
    int loosened = 0;
    constexpr int kTrials = 40000;
    for (int i = 0; i < kTrials; ++i) {
        k.s.DiplomacyMatrix[kTarget][3] = k.s.DiplomacyMatrix[3][kTarget] = 0;
        k.s.DiplomacyMatrix[kTarget][6] = k.s.DiplomacyMatrix[6][kTarget] = 9;
        ApplyAgentEffect(*k.sim, kTarget, AgentEffect::Alliances);
        loosened += k.s.DiplomacyMatrix[kTarget][3];
    }
    EXPECT_TRUE(testing::ShareIsOneIn(loosened, kTrials, 10));
}

// Missionaries: a faith the people outnumber more than three times (with
// one believer more) gains a twentieth of the people, a larger one a
// tenth of itself, never past the region's people (3700 x 11 / 10 = 4070
// stops at 4000; a faith already past them keeps its believers); the
// other faiths stay.
TEST(OwnAgentDeeds, MissionariesConvertByTheFaithsShare) {
    struct Case {
        int32_t believers, after;
    };
    // 4000 / (999 + 1) = 4 > 3: + 200; 4000 / (1000 + 1) = 3: x 11 / 10.
    const Case cases[] = {{999, 1199}, {1000, 1100}, {0, 200}, {3636, 3999}, {3637, 4000}, {3700, 4000},
                          {4000, 4000}, {5000, 5000}};
    for (const Case& c : cases) {
        for (const bool christian : {true, false}) {
            Agents k;
            k.s.RegionOwner[40] = kTarget;
            k.s.RegionInhabitants[40] = 4000;
            k.s.RegionChristians[40] = christian ? c.believers : 700;
            k.s.RegionMoslems[40] = christian ? 700 : c.believers;
            k.s.RegionPagans[40] = 1500;
            ApplyAgentEffect(*k.sim, kTarget,
                             christian ? AgentEffect::ChristianConversion : AgentEffect::IslamicConversion);
            EXPECT_EQ(christian ? k.s.RegionChristians[40] : k.s.RegionMoslems[40], c.after) << c.believers;
            EXPECT_EQ(christian ? k.s.RegionMoslems[40] : k.s.RegionChristians[40], 700) << c.believers;
            EXPECT_EQ(k.s.RegionPagans[40], 1500);
        }
    }
}

// Against a player's nation outside a network game the moods still fall by
// 100 (a mood stops at nothing), and prosperity by a hundredth.
TEST(OwnAgentDeeds, UnrestAndDamageAtAPlayersNation) {
    Agents k;
    k.s.RegionOwner[50] = 49;
    k.s.RegionOwner[51] = 49;
    k.s.RegionOwner[52] = kTarget;
    k.s.RegionMood[50] = 7000;
    k.s.RegionMood[51] = 60;
    k.s.RegionMood[52] = 7000;
    k.s.RegionProsperity[50] = 200;
    ApplyAgentEffect(*k.sim, 49, AgentEffect::Unrest);
    ApplyAgentEffect(*k.sim, 49, AgentEffect::Damage);
    EXPECT_EQ(k.s.RegionMood[50], 6900);
    EXPECT_EQ(k.s.RegionMood[51], 0);
    EXPECT_EQ(k.s.RegionMood[52], 7000);
    EXPECT_EQ(k.s.RegionProsperity[50], 198);
}

// ---- Own agents caught ------------------------------------------------------------

// N = ((caution + 20) x 1000) / ((agents / 100) x (guidance / 100)); a
// divisor of 0 (fewer than 100 agents, a guidance below 100) catches
// nobody.
TEST(OwnAgentCapture, OddsFromTheFigures) {
    struct Case {
        int agents, guidance, alert;
        int64_t odds;
    };
    const Case cases[] = {{1000, 5000, 20, 80}, {1999, 8099, 31, 33}, {100, 100, 20, 40000},
                          {12345, 299, 1, 85},  {99, 5000, 20, -1},   {1000, 99, 20, -1}};
    for (const Case& c : cases) {
        Agents k;
        k.s.Agents = c.agents;
        k.s.ClerkGuidance = static_cast<uint16_t>(c.guidance);
        k.s.NationAgentAlert[kTarget] = static_cast<uint16_t>(c.alert);
        EXPECT_EQ(OwnAgentCaptureOdds(k.s, kTarget), c.odds) << c.agents << " " << c.guidance;
    }
}

// The opinion left after a capture, by the mission caught and whether the
// nation is hostile; multiplied first and divided toward zero.
TEST(OwnAgentCapture, TheOpinionLostByMission) {
    struct Case {
        int kind;
        int32_t hostile1000, friendly1000, hostile10007, friendly10007;
    };
    const Case cases[] = {{0, 950, 833, 9506, 8339}, {1, 950, 833, 9506, 8339}, {2, 960, 857, 9606, 8577},
                          {3, 833, 875, 8339, 8756}, {4, 960, 857, 9606, 8577}, {5, 937, 800, 9381, 8005},
                          {6, 800, 857, 8005, 8577}, {7, 833, 888, 8339, 8895}};
    for (const Case& c : cases) {
        EXPECT_EQ(OpinionAfterCapture(1000, c.kind, true), c.hostile1000) << c.kind;
        EXPECT_EQ(OpinionAfterCapture(1000, c.kind, false), c.friendly1000) << c.kind;
        EXPECT_EQ(OpinionAfterCapture(-1000, c.kind, true), -c.hostile1000) << c.kind;
        EXPECT_EQ(OpinionAfterCapture(-1000, c.kind, false), -c.friendly1000) << c.kind;
        EXPECT_EQ(OpinionAfterCapture(10007, c.kind, true), c.hostile10007) << c.kind;
        EXPECT_EQ(OpinionAfterCapture(10007, c.kind, false), c.friendly10007) << c.kind;
    }
}

// A capture needs its drawn mission ordered against the nation; it raises
// the player's own caution by 10 and costs the nation's opinion; the
// first ends the captures, the other nations still drawing.
TEST(OwnAgentCapture, ACaptureOfAnOrderedMission) {
    struct Case {
        const char* what;
        std::vector<ForcedDraw> draws;
        bool caught;
        int32_t opinion;
    };
    // N = 80: (20 + 20) x 1000 / (10 x 50).
    const Case cases[] = {
        {"sabotage caught", {{0, 80, 0, Edge::High}, {1, 8, 2}, {2, 2, 1}}, true, 5000 * 24 / 25},
        {"espionage drawn, not ordered", {{0, 80, 0, Edge::High}, {1, 8, 0}}, false, 5000},
        {"the draw missed", {{0, 80, 1, Edge::Low}}, false, 5000},
    };
    for (const Case& c : cases) {
        Agents k;
        k.s.NationRelation[kTarget][1] = 5000;
        k.order(mission::kSabotage);
        k.s.NationName[kTarget] = "Kingdom Of Bulgaria";
        ASSERT_TRUE(k.draws(c.draws)) << c.what;
        EXPECT_EQ(TakeOwnAgentCapture(*k.sim), c.caught) << c.what;
        EXPECT_EQ(k.s.NationAgentAlert[kPlayer], c.caught ? 30 : 20) << c.what;
        EXPECT_EQ(k.s.NationRelation[kTarget][1], c.opinion) << c.what;
        if (c.caught) {
            EXPECT_EQ(k.caption(WindowId::eigagentfang, "Label1"), "Your agents are fearful, because one of their");
            EXPECT_EQ(k.caption(WindowId::eigagentfang, "Label5"), "Kingdom Of Bulgaria");
        }
    }
    // Too weak a guidance catches nobody and draws nothing.
    Agents k;
    k.order(mission::kSabotage);
    k.s.ClerkGuidance = 99;
    const RandomWords before = k.s.RandomGeneratorState;
    EXPECT_FALSE(TakeOwnAgentCapture(*k.sim));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(k.s.RandomGeneratorState[i], before[i]);
}

// Every row's helpers: with all six helpful persons in service each
// mission counts only its own. D = (100 / 100) x 10000 / K + H + 1 and N =
// (1980 + 20) x 60 x F / D.
TEST(OwnAgentOdds, EachMissionCountsOnlyItsOwnHelpers) {
    struct Case {
        int kind;
        int64_t odds;
    };
    const Case cases[] = {
        {mission::kAssassination, 120000 / (50 + 15 + 1)}, {mission::kSabotage, 120000 / (50 + 15 + 1)},
        {mission::kRobbery, 120000 / (15 + 1)},             {mission::kKidnapping, 240000 / (15 + 50 + 1)},
        {mission::kBribery, 120000 / (1 + 15 + 15 + 1)},    {mission::kRumours, 120000 / (1 + 1)},
        {mission::kMissioning, 240000 / 1},
    };
    Agents k;
    k.s.Agents = 100;
    k.s.NationAgentAlert[kTarget] = 1980;
    k.s.AgentMissionCount = 60;
    for (int p : {8, 9, 73, 74, 76, 77}) k.s.PersonEmployed[p] = 1;
    for (const Case& c : cases) EXPECT_EQ(OwnMissionOdds(k.s, kTarget, c.kind), c.odds) << "mission " << c.kind;
}

// A mission is tried only with more than 99 agents: 100 draw, 99 do not.
TEST(OwnAgentOdds, AHundredAgentsAreNeeded) {
    for (const int agents : {99, 100}) {
        Agents k;
        k.s.Agents = agents;
        k.order(mission::kRumours);
        const RandomWords before = k.s.RandomGeneratorState;
        TakeOwnAgentSuccesses(*k.sim);
        EXPECT_EQ(testing::NoDrawSince(*k.sim, before), agents == 99) << agents;
    }
}

// The missionaries' report says which faith gained: the Christian ones
// convert to the Christian faith, the Islamic ones to Islam, in every
// region of the target.
TEST(OwnAgentDeeds, EachMissionaryConvertsToHisOwnFaith) {
    for (const int variant : {0, 1}) {
        Agents k;
        k.order(mission::kMissioning);
        for (int r : {40, 41}) {
            k.s.RegionOwner[r] = kTarget;
            k.s.RegionInhabitants[r] = 4000;
            k.s.RegionChristians[r] = 999;
            k.s.RegionMoslems[r] = 1000;
            k.s.RegionPagans[r] = 1500;
        }
        const int odds = static_cast<int>(OwnMissionOdds(k.s, kTarget, mission::kMissioning));
        ASSERT_TRUE(k.draws({{0, odds, 0, Edge::High}, {1, 2, variant}}));
        ASSERT_TRUE(TakeOwnAgentSuccesses(*k.sim));
        EXPECT_EQ(k.caption(WindowId::eigagenttat, "Label1"),
                  variant == 0 ? "Your Christian missionaries were" : "Islamic clergymen taught");
        for (int r : {40, 41}) {
            EXPECT_EQ(k.s.RegionChristians[r], variant == 0 ? 999 + 4000 / 20 : 999) << variant;
            EXPECT_EQ(k.s.RegionMoslems[r], variant == 1 ? 1000 * 11 / 10 : 1000) << variant;
            EXPECT_EQ(k.s.RegionPagans[r], 1500) << variant;
        }
    }
}

// The opinion a capture costs, by the mission caught and by the nation's
// relation to the realm: from 5 on it is hostile and forgives more. Each
// mission's capture needs its own order; another order does not do.
TEST(OwnAgentCapture, EachMissionsCaptureCostsItsShareOfTheOpinion) {
    using Column = PerNation<uint8_t> AgentMissionTable::*;
    const Column columns[8] = {&AgentMissionTable::AgentEspionage, &AgentMissionTable::AgentAssassination,
                               &AgentMissionTable::AgentSabotage,  &AgentMissionTable::AgentBribery,
                               &AgentMissionTable::AgentRobbery,   &AgentMissionTable::AgentKidnapping,
                               &AgentMissionTable::AgentRumouring, &AgentMissionTable::AgentMissioning};
    // The share left of 1000, hostile and not.
    const int32_t hostile[8] = {950, 950, 960, 833, 960, 937, 800, 833};
    const int32_t friendly[8] = {833, 833, 857, 875, 857, 800, 857, 888};
    const int reports[8] = {3, 2, 2, 2, 2, 1, 3, 2};
    Agents k;
    for (int kind = 0; kind < 8; ++kind) {
        for (const int relation : {4, 5, -1}) {
            SCOPED_TRACE("mission " + std::to_string(kind) + " relation " + std::to_string(relation));
            // -1: every other mission ordered, at relation 5.
            for (const Column c : columns) (static_cast<AgentMissionTable&>(k.s).*c)[kTarget] = 0;
            for (int other = 0; other < 8; ++other)
                if ((other == kind) == (relation >= 0))
                    (static_cast<AgentMissionTable&>(k.s).*columns[other])[kTarget] = 1;
            k.s.DiplomacyMatrix[kTarget][kPlayer] = static_cast<uint8_t>(relation >= 0 ? relation : 5);
            k.s.NationRelation[kTarget][1] = 1000;
            k.s.NationAgentAlert[kPlayer] = 20;
            // N = 80: (20 + 20) x 1000 / (10 x 50); the kind drawn, its report.
            std::vector<ForcedDraw> draws{{0, 80, 0, Edge::High}, {1, 8, kind}};
            if (reports[kind] > 1) draws.push_back({2, reports[kind], 0});
            ASSERT_TRUE(k.draws(draws));
            const bool caught = relation >= 0;
            EXPECT_EQ(TakeOwnAgentCapture(*k.sim), caught);
            EXPECT_EQ(k.s.NationRelation[kTarget][1], !caught ? 1000 : relation >= 5 ? hostile[kind] : friendly[kind]);
            EXPECT_EQ(k.s.NationAgentAlert[kPlayer], caught ? 30 : 20);
        }
    }
}

// At most one capture a check: a second nation whose capture is drawn for
// an ordered mission after the first catches nobody.
TEST(OwnAgentCapture, OneCaptureACheck) {
    Agents k;
    k.s.NationSubjects[12] = 400000;
    for (int n : {kTarget, 12}) {
        k.order(mission::kSabotage, n);
        k.s.NationRelation[n][1] = 5000;
    }
    // N = 80 for both; each draws sabotage (2); the first's report draw
    // falls between.
    ASSERT_TRUE(k.draws({{0, 80, 0, Edge::High}, {1, 8, 2}, {3, 80, 0, Edge::High}, {4, 8, 2}}));
    ASSERT_TRUE(TakeOwnAgentCapture(*k.sim));
    EXPECT_EQ(k.s.OwnCaughtNation, kTarget);
    EXPECT_EQ(k.s.NationRelation[kTarget][1], 5000 * 24 / 25);
    EXPECT_EQ(k.s.NationRelation[12][1], 5000);
    EXPECT_EQ(k.s.NationAgentAlert[kPlayer], 30);
}

}  // namespace own_agents_test
}  // namespace kalvor
