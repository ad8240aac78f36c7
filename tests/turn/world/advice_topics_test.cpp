// The advisers' choice of counsel: each of the 62 topics, given by its
// picker when its condition holds and not when any one part of the
// condition fails at its threshold; a topic that waits, or whose group's
// test fails, costs no draw; one chance in ten; the last topic that holds
// wins, within a picker and across the four; and who advises on which
// groups.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/sim.h"
#include "state/random.h"
#include "turn/clock/world_turn.h"
#include "turn/world/advice_topics.h"

namespace kalvor {
namespace advice_topics_test {

using advice::Picker;
constexpr Picker A = Picker::Administration, B = Picker::People, Cr = Picker::Credit, D = Picker::Forces;

// A realm of half a million subjects, even finances and a content people,
// which owns region 7 and has its first army slot (256) at hand.
struct Advisers {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(3);
    GameState& s = sim->st();
    std::unique_ptr<GameState> made;
    static constexpr int N = 47, kRegion = 7, kArmy = 256;

    Advisers() {
        s.LocalPlayer = 1;
        s.Year = 5;
        s.NationSubjects[N] = 500000;
        s.NationProsperity[N] = 10000;
        s.RealmMood = 10000;
        s.RegionOwner[kRegion] = N;
        s.RegionMood[kRegion] = 10000;
        s.NationAgentAlert[N] = 20;
        made = std::make_unique<GameState>(s);
    }

    // Every topic waits but these.
    void free(int topic, int also = 0) {
        for (int t = 1; t <= advice::kTopicCount; ++t) s.AdviceCooldown[t] = advice::kDelay;
        s.AdviceCooldown[topic] = 0;
        if (also) s.AdviceCooldown[also] = 0;
    }

    // The realm as it was made, with every topic waiting but these: one
    // realm serves a whole table, set back between its cases.
    void reset(int topic, int also = 0) {
        s = *made;
        free(topic, also);
    }

    // The next `n` draws of one in ten come up; with `thenNot` the one
    // after them does not.
    void drawsComeUp(int n, bool thenNot = false) {
        for (uint64_t seed = 1;; ++seed) {
            rng::reseed(s.RandomGeneratorState, seed);
            RandomWords probe = s.RandomGeneratorState;
            int up = 0;
            while (up < n && rng::draw(probe, 10) == 0) ++up;
            if (up == n && (!thenNot || rng::draw(probe, 10) != 0)) return;
        }
    }

    // The picker's choice, and how many draws it made.
    struct Pick {
        int topic;
        int draws;
    };
    Pick pick(Picker p) {
        s.AdviceTopic = 0;
        RandomWords before = s.RandomGeneratorState;
        PickAdviceTopics(*sim, N, p);
        int draws = 0;
        while (before.v != s.RandomGeneratorState.v && draws < 1000) {
            rng::next(before);
            ++draws;
        }
        return {s.AdviceTopic, draws};
    }
};

// A part of a topic's condition broken alone: the state differs from one in
// which the condition holds in this one value, just past its threshold.
// `draws` is what the pass costs then (a group's test that fails costs
// none); `up` how many of the one-in-ten draws come up before one that
// does not (-1: as many as when the condition holds).
struct Part {
    const char* what;
    void (*breaks)(GameState&);
    int draws = 1;
    int up = -1;
};

// A topic with a state in which its condition holds and every part of the
// condition broken alone. `draws` is what the pass costs when it holds (a
// loop over the army slots draws for every slot); `alsoFree` a topic whose
// draw comes first.
struct Row {
    int topic;
    Picker picker;
    void (*holds)(GameState&);
    std::vector<Part> parts;
    int draws = 1;
    int alsoFree = 0;
};

constexpr int N = Advisers::N, R = Advisers::kRegion, Arm = Advisers::kArmy;
using S = GameState&;

// The realm has 500000 subjects: "debt above subjects/50" is gold below
// -10000, subjects/250 is 2000 and subjects/500 is 1000.
const Row kRows[] = {
    // ---- Group A.
    {1, A, [](S s) { s.NationGold[N] = -10001; s.NationStrength[N] = 1001; s.TaxRate = 24; },
     {{"gold -10000", [](S s) { s.NationGold[N] = -10000; }},
      {"strength 1000", [](S s) { s.NationStrength[N] = 1000; }},
      {"tax rate 25", [](S s) { s.TaxRate = 25; }}}},
    {13, A, [](S s) { s.NationProsperity[N] = 6999; s.CityJobCount = 44; s.MapJobCount = 44; s.NationGold[N] = 5001; },
     {{"prosperity 7000", [](S s) { s.NationProsperity[N] = 7000; }},
      {"city jobs 45", [](S s) { s.CityJobCount = 45; }},
      {"map jobs 45", [](S s) { s.MapJobCount = 45; }},
      {"gold 5000", [](S s) { s.NationGold[N] = 5000; }}}},
    {2, A, [](S s) { s.CityJobCount = 46; }, {{"city jobs 45", [](S s) { s.CityJobCount = 45; }}}},
    {3, A, [](S s) { s.MapJobCount = 46; }, {{"map jobs 45", [](S s) { s.MapJobCount = 45; }}}},
    // Masons' measure with one job: 102 / 51 = 2, x (1 + 1) / 3 = 1; 153
    // masons give 3 x 2 / 3 = 2; each builder adds 30.
    {4, A, [](S s) { s.MapJobCount = 1; s.Masons = 102; s.ClerkMotivation = s.ClerkGuidance = 2000; s.NationGold[N] = -1999; },
     {{"not in debt beyond 2000: gold -2000", [](S s) { s.NationGold[N] = -2000; }},
      {"measure 2", [](S s) { s.Masons = 153; }},
      {"the third building invention", [](S s) { s.BuildingProgress[3] = 1; }},
      {"the architect (33) in service", [](S s) { s.PersonEmployed[33] = 1; }},
      {"the master builder (81) in service", [](S s) { s.PersonEmployed[81] = 1; }},
      {"a relative who builds", [](S s) { s.BuilderRelativeFlag = 1; }},
      {"no masons' measure below 100 masons", [](S s) { s.Masons = 99; }, 0},
      {"no job", [](S s) { s.MapJobCount = 0; }, 0}}},
    {4, A, [](S s) { s.CityJobCount = 1; s.Masons = 100; s.ClerkMotivation = s.ClerkGuidance = 2000; },
     {{"a builder adds 30 to the measure", [](S s) { s.PersonEmployed[33] = 1; }}}},
    // Two jobs: 50601 / 101 = 501 x (1 + 2) / 3 = 501; 50600 gives 500.
    {5, A, [](S s) { s.MapJobCount = 1; s.CityJobCount = 1; s.Masons = 50601; s.ClerkMotivation = 2000; s.ClerkGuidance = 4000; },
     {{"measure 500", [](S s) { s.Masons = 50600; }},
      {"guidance 3999 counts one 2000 less: 334", [](S s) { s.ClerkGuidance = 3999; }},
      {"no job", [](S s) { s.MapJobCount = s.CityJobCount = 0; }, 0},
      {"99 masons", [](S s) { s.Masons = 99; }, 0}}},
    {19, A, [](S s) { s.ClerkMotivation = 20001; s.ClerkPayRate = 10; s.NationGold[N] = 999; },
     {{"gold 1000 (subjects/500)", [](S s) { s.NationGold[N] = 1000; }},
      {"pay rate 9", [](S s) { s.ClerkPayRate = 9; }},
      {"motivation 20000", [](S s) { s.ClerkMotivation = 20000; }}}},
    {20, A, [](S s) { s.ClerkMotivation = 4999; s.ClerkPayRate = 3; },
     {{"motivation 5000", [](S s) { s.ClerkMotivation = 5000; }},
      {"pay rate 4", [](S s) { s.ClerkPayRate = 4; }}}},
    {15, A, [](S s) { s.TeacherLoad = 200; s.ClerkMotivation = 15000; s.ClerkGuidance = 15001; },
     {{"teachers' load 201", [](S s) { s.TeacherLoad = 201; }, 0},
      {"clerks' quality 30000 by the guidance", [](S s) { s.ClerkGuidance = 15000; }},
      {"clerks' quality 30000 by the motivation", [](S s) { s.ClerkMotivation = 14999; }}}},
    {15, A, [](S s) { s.TeacherLoad = 1; s.ClerkMotivation = 15000; s.ClerkGuidance = 15001; },
     {{"teachers' load 0", [](S s) { s.TeacherLoad = 0; }, 0}}},
    {14, A, [](S s) { s.TeacherLoad = 2000; s.NationGold[N] = -999; },
     {{"teachers' load 1999", [](S s) { s.TeacherLoad = 1999; }, 0},
      {"teachers' load 2001", [](S s) { s.TeacherLoad = 2001; }, 0},
      {"gold -1000 (subjects/500)", [](S s) { s.NationGold[N] = -1000; }}}},
    {22, A, [](S s) { s.ClergyLoad = 1; s.ClerkMotivation = 15000; s.ClerkGuidance = 15001; },
     {{"clergy's load 0", [](S s) { s.ClergyLoad = 0; }, 0},
      {"clerks' quality 30000", [](S s) { s.ClerkGuidance = 15000; }}}},
    {22, A, [](S s) { s.ClergyLoad = 200; s.ClerkMotivation = 15000; s.ClerkGuidance = 15001; },
     {{"clergy's load 201", [](S s) { s.ClergyLoad = 201; }, 0}}},
    {21, A, [](S s) { s.ClergyLoad = 2000; s.NationGold[N] = -999; },
     {{"clergy's load 1999", [](S s) { s.ClergyLoad = 1999; }, 0},
      {"gold -1000", [](S s) { s.NationGold[N] = -1000; }}}},
    {24, A, [](S s) { s.PhysicianLoad = 150; s.ClerkMotivation = 15000; s.ClerkGuidance = 15001; },
     {{"clerks' quality 30000", [](S s) { s.ClerkGuidance = 15000; }},
      {"physicians' load 0", [](S s) { s.PhysicianLoad = 0; }, 0},
      {"physicians' load 201", [](S s) { s.PhysicianLoad = 201; }, 0}}},
    {23, A, [](S s) { s.PhysicianLoad = 2000; s.NationGold[N] = -999; },
     {{"physicians' load 1999", [](S s) { s.PhysicianLoad = 1999; }, 0},
      {"gold -1000", [](S s) { s.NationGold[N] = -1000; }}}},
    // subjects/5000 = 100 leading clerks.
    {25, A, [](S s) { s.LeadingClerks = 99; s.AdminCentreCount = 1; },
     {{"leading clerks 100", [](S s) { s.LeadingClerks = 100; }},
      {"499999 subjects want 99", [](S s) { s.NationSubjects[N] = 499999; }},
      {"two centres", [](S s) { s.AdminCentreCount = 2; }},
      {"no centre", [](S s) { s.AdminCentreCount = 0; }}}},
    {25, A, [](S s) { s.LeadingClerks = 65536 + 99; s.AdminCentreCount = 1; },
     {{"leading clerks read in 16 bits: 65636 is 100", [](S s) { s.LeadingClerks = 65536 + 100; }}}},
    // -1001 / 2 is -500 (toward zero): -500 + 2 x 1000 = 1500.
    {61, A, [](S s) { s.NationGold[N] = -1001; s.TaxEarningsGold = 1000; s.ClerkCost = 1501; },
     {{"clerks' cost 1500", [](S s) { s.ClerkCost = 1500; }},
      {"gold -999 gives -499", [](S s) { s.NationGold[N] = -999; }},
      {"earnings 1001", [](S s) { s.TaxEarningsGold = 1001; }}}},
    // Smithies: not in debt beyond subjects/250 = 2000.
    {47, A, [](S s) { s.SmithyCount = 2; s.StockIron = 136; },
     {{"iron 135 x 2", [](S s) { s.StockIron = 135; }},
      {"iron parts in store", [](S s) { s.IronParts = 1; }},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }, 0},
      {"no smithy", [](S s) { s.SmithyCount = 0; s.StockIron = 300; }, 0}}},
    {48, A, [](S s) { s.SmithyCount = 2; s.StockWood = 406; },
     {{"wood 405 x 2", [](S s) { s.StockWood = 405; }},
      {"wood parts in store", [](S s) { s.WoodParts = 1; }},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }, 0},
      {"no smithy", [](S s) { s.SmithyCount = 0; s.StockWood = 900; }, 0}}},
    {49, A, [](S s) { s.SmithyCount = 2; s.StockCopper = 23; s.StockTin = 4; },
     {{"tin 3 x 2", [](S s) { s.StockTin = 3; }},
      {"copper 22 x 2", [](S s) { s.StockCopper = 22; }},
      {"bronze parts in store", [](S s) { s.BronzeParts = 1; }},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }, 0},
      {"no smithy", [](S s) { s.SmithyCount = 0; s.StockCopper = 50; s.StockTin = 10; }, 0}}},
    // Each product at its edge, each factor moving it alone: one smithy
    // with tin 7 (7 > 6) and copper 46 (46 > 45), just not in debt beyond
    // 2000; then seven smithies with one tin (7) and eight copper (56).
    {49, A, [](S s) { s.SmithyCount = 1; s.StockCopper = 46; s.StockTin = 7; s.NationGold[N] = -1999; },
     {{"tin 6 x 1", [](S s) { s.StockTin = 6; }},
      {"copper 45 x 1", [](S s) { s.StockCopper = 45; }},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }, 0}}},
    {49, A, [](S s) { s.SmithyCount = 7; s.StockCopper = 8; s.StockTin = 1; },
     {{"tin 1 x 6 smithies", [](S s) { s.SmithyCount = 6; }},
      {"copper 6 x 7 smithies", [](S s) { s.StockCopper = 6; }}}},
    {53, A, [](S s) { s.SmithyCount = 2; s.IronPartsProduction = 1; s.StockIron = 134; },
     {{"iron 135 x 2", [](S s) { s.StockIron = 135; }},
      {"iron parts not ordered", [](S s) { s.IronPartsProduction = 0; }},
      {"no smithy", [](S s) { s.SmithyCount = 0; }, 0},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }, 0}}},
    {54, A, [](S s) { s.SmithyCount = 2; s.WoodPartsProduction = 1; s.StockWood = 404; },
     {{"wood 405 x 2", [](S s) { s.StockWood = 405; }},
      {"wood parts not ordered", [](S s) { s.WoodPartsProduction = 0; }},
      {"no smithy", [](S s) { s.SmithyCount = 0; }, 0},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }, 0}}},
    {55, A, [](S s) { s.SmithyCount = 3; s.BronzePartsProduction = 1; s.StockCopper = 14; s.StockTin = 100; },
     {{"copper 15 x 3", [](S s) { s.StockCopper = 15; }},
      {"bronze parts not ordered", [](S s) { s.BronzePartsProduction = 0; }, 0},
      {"no smithy", [](S s) { s.SmithyCount = 0; }, 0},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }, 0}}},
    {56, A, [](S s) { s.SmithyCount = 3; s.BronzePartsProduction = 1; s.StockCopper = 100; s.StockTin = 1; },
     {{"tin 2 x 3", [](S s) { s.StockTin = 2; }},
      {"bronze parts not ordered", [](S s) { s.BronzePartsProduction = 0; }, 0},
      {"no smithy", [](S s) { s.SmithyCount = 0; }, 0},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }, 0}}},
    {59, A, [](S s) { s.NationArmyExperience[N] = 10001; s.NationGold[N] = -2001; s.Tournaments = 1; },
     {{"no tournament", [](S s) { s.Tournaments = 0; }},
      {"gold -2000 (subjects/250)", [](S s) { s.NationGold[N] = -2000; }},
      {"experience 10000", [](S s) { s.NationArmyExperience[N] = 10000; }}}},
    // 3000 / 3 + 2 x 100 = 1200.
    {60, A, [](S s) { s.NationGold[N] = 3000; s.TaxEarningsGold = 100; s.ArmySalary = 1201; },
     {{"army pay 1200", [](S s) { s.ArmySalary = 1200; }},
      {"gold 3003", [](S s) { s.NationGold[N] = 3003; }},
      {"earnings 101", [](S s) { s.TaxEarningsGold = 101; }}}},
    // 3000 / 3 + (3 x 101) / 2 = 1000 + 151.
    {57, A, [](S s) { s.NationGold[N] = 3000; s.TaxEarningsGold = 101; s.ArmySalary = 1000; s.ClerkCost = 152; },
     {{"clerks 151", [](S s) { s.ClerkCost = 151; }},
      {"army 999", [](S s) { s.ArmySalary = 999; }},
      {"gold 3003", [](S s) { s.NationGold[N] = 3003; }},
      {"earnings 102: 153", [](S s) { s.TaxEarningsGold = 102; }}}},
    // Two kinds at 1820 of 2000 (91 per cent) against 1800 (90).
    {62, A, [](S s) { s.RegionStadiums[R] = 1; s.RegionLibraries[R] = 2; s.RegionStadiumsLoad[R] = s.RegionLibrariesLoad[R] = 1820; },
     {{"buildings used 90 per cent", [](S s) { s.RegionStadiumsLoad[R] = s.RegionLibrariesLoad[R] = 1800; }},
      {"one kind of building", [](S s) { s.RegionLibraries[R] = 0; s.RegionStadiumsLoad[R] = 2000; }},
      {"a region of another realm", [](S s) { s.RegionOwner[R] = 3; }, 0}}},

    // ---- Group B.
    {12, B, [](S s) { s.Orations = s.Travels = s.Feasts = s.Alms = 1; s.RealmMood = 5999; },
     {{"mood 6000", [](S s) { s.RealmMood = 6000; }},
      {"a second oration", [](S s) { s.Orations = 2; }},
      {"a second travel", [](S s) { s.Travels = 2; }},
      {"a second feast", [](S s) { s.Feasts = 2; }},
      {"a second alms", [](S s) { s.Alms = 2; }}}},
    {8, B, [](S s) { s.RealmMood = 6999; s.TaxRate = 41; },
     {{"tax rate 40", [](S s) { s.TaxRate = 40; }},
      {"mood 7000", [](S s) { s.RealmMood = 7000; }}}},
    {8, B, [](S s) { s.RealmMood = 4999; s.TaxRate = 31; },
     {{"mood 5000", [](S s) { s.RealmMood = 5000; }},
      {"tax rate 30", [](S s) { s.TaxRate = 30; }}}},
    {8, B, [](S s) { s.RealmMood = 4000; s.TaxRate = 35; },
     {{"mood 6000 at 35 per cent", [](S s) { s.RealmMood = 6000; }}}},
    // -(subjects / 500) - 5000 = -6000.
    {9, B, [](S s) { s.NationGold[N] = -6001; s.TaxRate = 9; },
     {{"gold -6000", [](S s) { s.NationGold[N] = -6000; }},
      {"tax rate 10", [](S s) { s.TaxRate = 10; }},
      {"499500 subjects: -5999", [](S s) { s.NationSubjects[N] = 499500; s.NationGold[N] = -5999; }}}},
    // (500000 / 50000) x (15000 / 5000) = 30 security clerks.
    {16, B, [](S s) { s.ClerkMotivation = 15000; s.SecurityClerks = 29; s.Criminality = 20001; },
     {{"security clerks 30", [](S s) { s.SecurityClerks = 30; }},
      {"motivation 14999 gives 10 x 2 = 20", [](S s) { s.ClerkMotivation = 14999; }},
      {"499999 subjects give 9 x 3 = 27", [](S s) { s.NationSubjects[N] = 499999; }},
      {"criminality 20000", [](S s) { s.Criminality = 20000; }}}},
    {17, B, [](S s) { s.Corruption = 20001; s.ClerkPayRate = 6; },
     {{"corruption 20000", [](S s) { s.Corruption = 20000; }},
      {"pay rate 7", [](S s) { s.ClerkPayRate = 7; }}}},
    {30, B, [](S s) { s.Agents = 99; s.NationAgentAlert[N] = 1; s.ClerkMotivation = 15000; s.ClerkGuidance = 15001; },
     {{"agents' caution 2 above its rest of 1", [](S s) { s.NationAgentAlert[N] = 2; }},
      {"clerks' quality 30000", [](S s) { s.ClerkGuidance = 15000; }},
      {"agents 100", [](S s) { s.Agents = 100; }, 0}}},
    {31, B, [](S s) { s.OrationFatigue = 10; s.TravelFatigue = 10; s.FeastFatigue = -1; s.AlmsFatigue = 10; },
     {{"fatigues 30 by the alms", [](S s) { s.AlmsFatigue = 11; }},
      {"fatigues 30 by the orations", [](S s) { s.OrationFatigue = 11; }},
      {"fatigues 30 by the travels", [](S s) { s.TravelFatigue = 11; }},
      {"fatigues 30 by the feasts", [](S s) { s.FeastFatigue = 0; }},
      {"an oration", [](S s) { s.Orations = 1; }},
      {"a travel", [](S s) { s.Travels = 1; }},
      {"a feast", [](S s) { s.Feasts = 1; }},
      {"alms", [](S s) { s.Alms = 1; }}}},
    {32, B, [](S s) { s.Orations = s.Travels = 3; s.Alms = s.Feasts = 5;
                      s.OrationFatigue = 26; s.TravelFatigue = s.FeastFatigue = s.AlmsFatigue = 25; },
     {{"fifteen by the feasts", [](S s) { s.Feasts = 4; }},
      {"fifteen by the orations", [](S s) { s.Orations = 2; }},
      {"fifteen by the travels", [](S s) { s.Travels = 2; }},
      {"fifteen by the alms", [](S s) { s.Alms = 4; }},
      {"fatigues 100 by the orations", [](S s) { s.OrationFatigue = 25; }},
      {"fatigues 100 by the travels", [](S s) { s.TravelFatigue = 24; }},
      {"fatigues 100 by the feasts", [](S s) { s.FeastFatigue = 24; }},
      {"fatigues 100 by the alms", [](S s) { s.AlmsFatigue = 24; }}}},
    // subjects / 4 = 125000.
    {34, B, [](S s) { s.SlaveTradeBan = 1; s.RealmChristians = 124999; },
     {{"Christians 125000", [](S s) { s.RealmChristians = 125000; }},
      {"499996 subjects: a quarter 124999", [](S s) { s.NationSubjects[N] = 499996; }},
      {"without the ban", [](S s) { s.SlaveTradeBan = 0; }, 0}}},
    {33, B, [](S s) { s.RealmChristians = 375001; },
     {{"Christians 375000", [](S s) { s.RealmChristians = 375000; }},
      {"500004 subjects: three quarters 375003", [](S s) { s.NationSubjects[N] = 500004; }},
      {"with the ban", [](S s) { s.SlaveTradeBan = 1; }, 0}}},
    {35, B, [](S s) { s.RepressiveJustice = 1; s.Criminality = 5999; s.RealmMood = 8999; },
     {{"criminality 6000", [](S s) { s.Criminality = 6000; }},
      {"mood 9000", [](S s) { s.RealmMood = 9000; }},
      {"mild justice", [](S s) { s.RepressiveJustice = 0; }, 0},
      {"justice 2", [](S s) { s.RepressiveJustice = 2; }, 0}}},
    {36, B, [](S s) { s.Criminality = 18001; s.SecurityClerks = 100; s.RealmMood = 8999; },
     {{"criminality 18000", [](S s) { s.Criminality = 18000; }},
      {"security clerks 99", [](S s) { s.SecurityClerks = 99; }},
      {"mood 9000", [](S s) { s.RealmMood = 9000; }},
      {"already rigid", [](S s) { s.RepressiveJustice = 1; }, 0}}},
    {36, B, [](S s) { s.RepressiveJustice = 2; s.Criminality = 18001; s.SecurityClerks = 100; s.RealmMood = 8999; },
     {{"rigid", [](S s) { s.RepressiveJustice = 1; }, 0}}},
    // C + M < 7 x P with 100000 pagans.
    {37, B, [](S s) { s.PagansSuppressed = 1; s.RealmPagans = 100000; s.RealmChristians = 400000; s.RealmMoslems = 299999; },
     {{"Moslems 300000", [](S s) { s.RealmMoslems = 300000; }},
      {"Christians 400001", [](S s) { s.RealmChristians = 400001; }},
      {"pagans 99999", [](S s) { s.RealmPagans = 99999; }},
      {"pagans free", [](S s) { s.PagansSuppressed = 0; }}}},
    {38, B, [](S s) { s.MoslemsSuppressed = 1; s.RealmMoslems = 100000; s.RealmChristians = 300000; s.RealmPagans = 299999; },
     {{"pagans 300000", [](S s) { s.RealmPagans = 300000; }},
      {"Christians 300001", [](S s) { s.RealmChristians = 300001; }},
      {"Moslems 99999", [](S s) { s.RealmMoslems = 99999; }},
      {"Moslems free", [](S s) { s.MoslemsSuppressed = 0; }}}},
    {39, B, [](S s) { s.ChristiansSuppressed = 1; s.RealmChristians = 100000; s.RealmMoslems = 300000; s.RealmPagans = 299999; },
     {{"pagans 300000", [](S s) { s.RealmPagans = 300000; }},
      {"Moslems 300001", [](S s) { s.RealmMoslems = 300001; }},
      {"Christians 99999", [](S s) { s.RealmChristians = 99999; }},
      {"Christians free", [](S s) { s.ChristiansSuppressed = 0; }}}},
    {41, B, [](S s) { s.LibertyOfOpinion = 1; s.RealmMood = 6999; },
     {{"mood 7000", [](S s) { s.RealmMood = 7000; }},
      {"no liberty of opinion", [](S s) { s.LibertyOfOpinion = 0; }, 0}}},
    {40, B, [](S s) { s.RealmMood = 11001; },
     {{"mood 11000", [](S s) { s.RealmMood = 11000; }},
      {"already granted", [](S s) { s.LibertyOfOpinion = 1; }, 0}}},
    {42, B, [](S s) { s.RealmMoslems = 100000; s.RealmPagans = 200000; s.RealmChristians = 300001; s.NationGold[N] = -1999; },
     {{"Christians 300000", [](S s) { s.RealmChristians = 300000; }},
      {"Moslems 100001", [](S s) { s.RealmMoslems = 100001; }},
      {"pagans 200001", [](S s) { s.RealmPagans = 200001; }},
      {"a donation already given", [](S s) { s.DonationChristians = 1; }},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }, 0}}},
    {43, B, [](S s) { s.RealmChristians = 100000; s.RealmPagans = 200000; s.RealmMoslems = 300001; s.NationGold[N] = -1999; },
     {{"Moslems 300000", [](S s) { s.RealmMoslems = 300000; }},
      {"Christians 100001", [](S s) { s.RealmChristians = 100001; }},
      {"pagans 200001", [](S s) { s.RealmPagans = 200001; }},
      {"a donation already given", [](S s) { s.DonationMoslems = 1; }},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }, 0}}},
    {44, B, [](S s) { s.RealmChristians = 100000; s.RealmMoslems = 200000; s.RealmPagans = 300001; s.NationGold[N] = -1999; },
     {{"pagans 300000", [](S s) { s.RealmPagans = 300000; }},
      {"Christians 100001", [](S s) { s.RealmChristians = 100001; }},
      {"Moslems 200001", [](S s) { s.RealmMoslems = 200001; }},
      {"a donation already given", [](S s) { s.DonationPagans = 1; }},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }, 0}}},
    {45, B, [](S s) { s.SoldierPayRate = 3; s.NationGold[N] = -1999; s.NationArmyMotivation[N] = 6999; },
     {{"army motivation 7000", [](S s) { s.NationArmyMotivation[N] = 7000; }},
      {"pay rate 4", [](S s) { s.SoldierPayRate = 4; }},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }}}},
    {46, B, [](S s) { s.SoldierPayRate = 8; s.NationGold[N] = -2001; s.NationArmyMotivation[N] = 13001; },
     {{"pay rate 7", [](S s) { s.SoldierPayRate = 7; }},
      {"army motivation 13000", [](S s) { s.NationArmyMotivation[N] = 13000; }},
      {"gold -2000", [](S s) { s.NationGold[N] = -2000; }}}},
    {10, B, [](S s) { s.RegionalRates = 1; s.RegionMood[R] = 6999; s.RegionTaxRate[R] = 51; },
     {{"region's rate 50", [](S s) { s.RegionTaxRate[R] = 50; }},
      {"region's mood 7000", [](S s) { s.RegionMood[R] = 7000; }},
      {"without regional rates", [](S s) { s.RegionalRates = 0; }, 0},
      {"a region of another realm", [](S s) { s.RegionOwner[R] = 3; }, 0}}},
    {10, B, [](S s) { s.RegionalRates = 1; s.RegionMood[R] = 4999; s.RegionTaxRate[R] = 41; },
     {{"region's mood 5000", [](S s) { s.RegionMood[R] = 5000; }},
      {"region's rate 40", [](S s) { s.RegionTaxRate[R] = 40; }}}},
    {11, B, [](S s) { s.RegionMood[R] = 6999; s.TaxRate = 51; s.RegionTaxRate[R] = 90; },
     {{"national rate 50", [](S s) { s.TaxRate = 50; }},
      {"region's mood 7000", [](S s) { s.RegionMood[R] = 7000; }},
      {"with regional rates", [](S s) { s.RegionalRates = 1; }, 0},
      {"a region of another realm", [](S s) { s.RegionOwner[R] = 3; }, 0}}},
    {11, B, [](S s) { s.RegionMood[R] = 4999; s.TaxRate = 41; },
     {{"region's mood 5000", [](S s) { s.RegionMood[R] = 5000; }},
      {"national rate 40", [](S s) { s.TaxRate = 40; }}}},

    // ---- Group C.
    {6, Cr, [](S s) { s.CreditRisk = 50; s.TaxRate = 24; },
     {{"credit risk 49", [](S s) { s.CreditRisk = 49; }},
      {"tax rate 25", [](S s) { s.TaxRate = 25; }}}},
    {7, Cr, [](S s) { s.CreditRisk = 151; }, {{"credit risk 150", [](S s) { s.CreditRisk = 150; }}}},
    {18, Cr, [](S s) { s.SiloFill = 100; s.NationGold[N] = 300; },
     {{"gold 299", [](S s) { s.NationGold[N] = 299; }},
      {"silos 99 per cent", [](S s) { s.SiloFill = 99; }}}},

    // ---- Group D: 20 army slots, each drawing for topic 58 while it is free.
    // 999 / 500 - 54 / 2 = 1 - 27 = -26.
    {26, D, [](S s) { s.Diplomats = 999; s.DiplomatOrderCount = 54; },
     {{"orders 53", [](S s) { s.DiplomatOrderCount = 53; }},
      {"diplomats 1000", [](S s) { s.Diplomats = 1000; }}}},
    // 13000 / 500 - 1 / 2 = 26.
    {27, D, [](S s) { s.Diplomats = 13000; s.DiplomatOrderCount = 1; },
     {{"diplomats 12999", [](S s) { s.Diplomats = 12999; }},
      {"orders 2", [](S s) { s.DiplomatOrderCount = 2; }}}},
    {28, D, [](S s) { s.Agents = 100; s.NationAgentAlert[N] = 101; },
     {{"caution 100", [](S s) { s.NationAgentAlert[N] = 100; }},
      {"agents 99", [](S s) { s.Agents = 99; }, 0}}},
    {29, D, [](S s) { s.Agents = 100; s.AgentMissionCount = 0; },
     {{"one order", [](S s) { s.AgentMissionCount = 1; }},
      {"agents 99", [](S s) { s.Agents = 99; }, 0}}},
    {58, D, [](S s) { s.ArmySize[Arm] = 4001; s.ArmyKind[Arm] = 1; s.ArmySupply[Arm] = 3; },
     {{"supply 4", [](S s) { s.ArmySupply[Arm] = 4; }, 20},
      {"4000 men", [](S s) { s.ArmySize[Arm] = 4000; }, 20},
      {"heavy cavalry", [](S s) { s.ArmyKind[Arm] = 5; }, 20},
      {"catapults", [](S s) { s.ArmyKind[Arm] = 9; }, 20}},
     20},
    {58, D, [](S s) { s.ArmySize[Arm] = 5000; s.ArmyKind[Arm] = 1; s.ArmySupply[Arm] = 1; },
     {{"5000 heavy cavalry", [](S s) { s.ArmyKind[Arm] = 5; }, 20}},
     20},
    // The cavalry's topic needs topic 58's draw first: 20 draws for 58 and
    // the cavalry's own.
    {50, D, [](S s) { s.ArmySize[Arm] = 8001; s.ArmyKind[Arm] = 5; s.ArmySupply[Arm] = 1; },
     {{"8000 men", [](S s) { s.ArmySize[Arm] = 8000; }, 21},
      {"supply 8", [](S s) { s.ArmySupply[Arm] = 8; }, 20},
      {"catapults", [](S s) { s.ArmyKind[Arm] = 9; }, 20},
      {"topic 58 waits", [](S s) { s.AdviceCooldown[58] = 1; }, 0},
      {"topic 58's draw does not come up", [](S) {}, 20, 0}},
     21, 58},
    {51, D, [](S s) { s.ArmyExhaustion[Arm] = 100; s.ArmyForcedMarch[Arm] = 1; },
     {{"exhaustion 99", [](S s) { s.ArmyExhaustion[Arm] = 99; }, 0},
      {"no forced march", [](S s) { s.ArmyForcedMarch[Arm] = 0; }}}},
    {51, D, [](S s) { s.ArmyExhaustion[Arm] = 145; s.ArmyForcedMarch[Arm] = 1; },
     {{"exhaustion 146", [](S s) { s.ArmyExhaustion[Arm] = 146; }, 0}}},
    {52, D, [](S s) { s.ArmyExhaustion[Arm] = 120; s.ArmyPosX[Arm] = 40; s.ArmyPosY[Arm] = 30; s.TerrainCodeLayer(40, 30) = 4; },
     {{"a hill (6)", [](S s) { s.TerrainCodeLayer(40, 30) = 6; }},
      {"exhaustion 99", [](S s) { s.ArmyExhaustion[Arm] = 99; }, 0},
      {"exhaustion 146", [](S s) { s.ArmyExhaustion[Arm] = 146; }, 0}}},
    {52, D, [](S s) { s.ArmyExhaustion[Arm] = 120; s.ArmyPosX[Arm] = 40; s.ArmyPosY[Arm] = 30; s.TerrainCodeLayer(40, 30) = 5; },
     {{"a meadow (3)", [](S s) { s.TerrainCodeLayer(40, 30) = 3; }}}},
    {52, D, [](S s) { s.ArmyExhaustion[Arm] = 120; s.ArmyPosX[Arm] = 40; s.ArmyPosY[Arm] = 30; s.TerrainCodeLayer(40, 30) = 113; },
     {{"112", [](S s) { s.TerrainCodeLayer(40, 30) = 112; }}}},
    {52, D, [](S s) { s.ArmyExhaustion[Arm] = 145; s.ArmyPosX[Arm] = 40; s.ArmyPosY[Arm] = 30; s.TerrainCodeLayer(40, 30) = 158; },
     {{"159", [](S s) { s.TerrainCodeLayer(40, 30) = 159; }}}},
};

// Each topic is given by its picker when its condition holds, and not when
// any one part of the condition is broken at its threshold; the other
// pickers never give it. One realm serves every case, set back between
// them.
TEST(AdviceTopics, EachTopicNeedsEveryPartOfItsCondition) {
    Advisers f;
    std::set<int> covered;
    for (const Row& row : kRows) {
        SCOPED_TRACE("topic " + std::to_string(row.topic));
        covered.insert(row.topic);
        const AdviceTopicRow* def = FindAdviceTopic(row.topic);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->picker, row.picker) << "given by another picker";
        const int up = row.alsoFree ? 2 : 1;
        f.reset(row.topic, row.alsoFree);
        row.holds(f.s);
        for (Picker p : {A, B, Cr, D}) {
            if (p == row.picker) continue;
            f.drawsComeUp(2);
            EXPECT_EQ(f.pick(p).topic, 0) << "picker " << static_cast<int>(p);
        }
        f.drawsComeUp(up);
        const Advisers::Pick held = f.pick(row.picker);
        EXPECT_EQ(held.topic, row.topic) << "holds";
        EXPECT_EQ(held.draws, row.draws) << "holds";
        for (const Part& part : row.parts) {
            f.reset(row.topic, row.alsoFree);
            row.holds(f.s);
            part.breaks(f.s);
            f.drawsComeUp(part.up < 0 ? up : part.up, part.up >= 0);
            const Advisers::Pick broken = f.pick(row.picker);
            EXPECT_EQ(broken.topic, 0) << part.what;
            EXPECT_EQ(broken.draws, part.draws) << part.what;
        }
    }
    for (int t = 1; t <= advice::kTopicCount; ++t) EXPECT_TRUE(covered.count(t)) << "no case for topic " << t;
}

// The army topics by the kind of troops: foot troops starve under topic
// 58, mounted ones under topic 50, siege devices and ships under none.
TEST(AdviceTopics, StarvingArmiesByTheirKind) {
    Advisers f;
    for (int kind = 1; kind <= 16; ++kind) {
        f.reset(58, 50);
        f.s.ArmySize[Arm] = 9000;
        f.s.ArmySupply[Arm] = 1;
        f.s.ArmyKind[Arm] = static_cast<uint8_t>(kind);
        f.drawsComeUp(2);
        const int expected = kind <= 3 || kind == 7 || kind == 8 || kind == 16 ? 58
                             : (kind >= 4 && kind <= 6) || kind == 15   ? 50
                                                                        : 0;
        EXPECT_EQ(f.pick(D).topic, expected) << "kind " << kind;
    }
}

// The advice prelude: each person in service enables the groups he
// advises on, and a relative in an administrator's career all four, with
// the relative's header, unless the relatives are kept idle.
TEST(AdviceTopics, ThePersonsAndRelativesWhoAdvise) {
    const std::set<int> all = {1, 17, 23, 78, 79, 83, 86, 91, 92, 94}, economy = {35, 36, 37, 43, 66, 84};
    Advisers f;
    GameState& s = f.s;
    auto groups = [&] {
        std::string got;
        for (int g = 1; g <= 4; ++g) got += s.AdviceGroupEnabled[g] ? '1' : '0';
        return got;
    };
    for (int p = 1; p <= kPersonCount; ++p) {
        s.PersonEmployed.fill(0);
        s.PersonEmployed[p] = 1;
        AdvicePrelude(*f.sim);
        const char* expected = all.count(p)       ? "1111"
                               : economy.count(p) ? "1010"
                               : p == 85          ? "0100"
                               : p == 87          ? "0010"
                               : p == 80 || p == 88 ? "0001"
                                                    : "0000";
        EXPECT_EQ(groups(), expected) << "person " << p;
        EXPECT_EQ(s.AdviceFromRelative, 0) << "person " << p;
    }
    s.PersonEmployed.fill(0);
    for (int status = 0; status <= 255; ++status) {
        for (int slot : {1, kRelativeSlots}) {
            for (uint8_t idle : {0, 1}) {
                s.RelativeStatus.fill(0);
                s.RelativeStatus[slot] = static_cast<uint8_t>(status);
                s.RelativeAdministratorsIdle = idle;
                AdvicePrelude(*f.sim);
                const bool advises = idle == 0 && (status == 6 || status == 11 || status == 106 || status == 111);
                EXPECT_EQ(groups(), advises ? "1111" : "0000") << "status " << status << " slot " << slot;
                EXPECT_EQ(s.AdviceFromRelative, advises ? 1 : 0) << "status " << status << " slot " << slot;
            }
        }
    }
}

// A topic whose condition holds is looked at one time in ten: the draw
// decides, not the state.
TEST(AdviceTopics, AHoldingTopicIsGivenOneTimeInTen) {
    Advisers f;
    f.free(7);
    f.s.CreditRisk = 200;
    rng::reseed(f.s.RandomGeneratorState, 99);
    constexpr int kTries = 40000;
    int given = 0;
    for (int i = 0; i < kTries; ++i) given += f.pick(Cr).topic == 7 ? 1 : 0;
    // 4000 expected, 60 the standard deviation; one in nine would give
    // 4444, one in eleven 3636.
    EXPECT_NEAR(given, kTries / 10, 240);
}

// A topic that waits is passed without a draw, whatever holds.
TEST(AdviceTopics, WaitingTopicsCostNoDraw) {
    Advisers f;
    GameState& s = f.s;
    // Much holds at once: debts, angry creditors, starving troops.
    s.NationGold[N] = -400000;
    s.NationStrength[N] = 5000;
    s.CreditRisk = 200;
    s.CityJobCount = s.MapJobCount = 50;
    s.ArmySize[Arm] = 9000;
    s.ArmyKind[Arm] = 5;
    s.RegionalRates = 1;
    s.RegionTaxRate[R] = 90;
    s.RegionMood[R] = 1000;
    for (int t = 1; t <= advice::kTopicCount; ++t) s.AdviceCooldown[t] = 1;
    for (Picker p : {A, B, Cr, D}) {
        const Advisers::Pick got = f.pick(p);
        EXPECT_EQ(got.topic, 0);
        EXPECT_EQ(got.draws, 0) << "picker " << static_cast<int>(p);
    }
    // Free again, the same realm costs a draw per topic and region or army.
    for (int t = 1; t <= advice::kTopicCount; ++t) s.AdviceCooldown[t] = 0;
    EXPECT_GT(f.pick(D).draws, 20);
}

// Several topics of one picker hold: the one latest in the table wins.
TEST(AdviceTopics, TheLastTopicThatHoldsWins) {
    struct Case {
        Picker picker;
        std::vector<int> topics;  // in the table's order
        void (*set)(GameState&);
    };
    const Case cases[] = {
        // Sites in the capitals and the country, then army and clerks too dear.
        {A, {2, 3, 57}, [](GameState& s) {
             s.CityJobCount = s.MapJobCount = 46; s.NationGold[N] = 0; s.ArmySalary = 100; }},
        // The rate resented, then too high in the region (its loop comes last).
        {B, {8, 11}, [](GameState& s) {
             s.RealmMood = 4000; s.TaxRate = 60; s.RegionMood[R] = 4000; }},
        {Cr, {6, 7, 18}, [](GameState& s) {
             s.CreditRisk = 200; s.TaxRate = 10; s.SiloFill = 100; s.NationGold[N] = 300; }},
        // Diplomats overcharged, then an exhausted army on forced march
        // through the desert.
        {D, {26, 51, 52}, [](GameState& s) {
             s.Diplomats = 0; s.DiplomatOrderCount = 60;
             s.ArmySize[Arm] = 5000; s.ArmyKind[Arm] = 1; s.ArmyExhaustion[Arm] = 120; s.ArmyForcedMarch[Arm] = 1;
             s.ArmyPosX[Arm] = 10; s.ArmyPosY[Arm] = 10; s.TerrainCodeLayer(10, 10) = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.picker));
        Advisers f;
        for (int t = 1; t <= advice::kTopicCount; ++t) f.s.AdviceCooldown[t] = advice::kDelay;
        for (int t : c.topics) f.s.AdviceCooldown[t] = 0;
        c.set(f.s);
        // Every draw comes up, so every topic that holds is taken.
        const int n = static_cast<int>(c.topics.size());
        f.drawsComeUp(n);
        EXPECT_EQ(f.pick(c.picker).topic, c.topics.back());
        // Without the last, the one before it.
        f.s.AdviceCooldown[c.topics.back()] = advice::kDelay;
        f.drawsComeUp(n - 1);
        EXPECT_EQ(f.pick(c.picker).topic, c.topics[c.topics.size() - 2]);
    }
}

// The prelude runs the pickers A to D: the last group's topic is shown and
// waits its 30 ticks; the topic an earlier group chose keeps its delay.
TEST(AdviceTopics, TheLastGroupsTopicIsShownAndOnlyItWaits) {
    Advisers f;
    GameState& s = f.s;
    s.PersonEmployed[1] = 1;  // advises on all four groups
    for (int t = 1; t <= advice::kTopicCount; ++t) s.AdviceCooldown[t] = advice::kDelay;
    s.AdviceCooldown[2] = s.AdviceCooldown[26] = 1;  // free after the countdown
    s.CityJobCount = 46;                              // topic 2, group A
    s.Diplomats = 0;
    s.DiplomatOrderCount = 60;  // topic 26, group D
    f.drawsComeUp(2);
    AdvicePrelude(*f.sim);
    EXPECT_EQ(s.AdviceTopic, 26);
    EXPECT_EQ(s.AdviceCooldown[26], advice::kDelay);
    EXPECT_EQ(s.AdviceCooldown[2], 0) << "the topic passed over does not wait";
    EXPECT_EQ(s.AdviceCooldown[7], advice::kDelay - 1);

    // Only group A's adviser: topic 2 is shown.
    s.PersonEmployed[1] = 0;
    s.PersonEmployed[35] = 1;  // groups A and C
    f.drawsComeUp(1);
    AdvicePrelude(*f.sim);
    EXPECT_EQ(s.AdviceTopic, 2);
    EXPECT_EQ(s.AdviceCooldown[2], advice::kDelay);
    EXPECT_EQ(s.AdviceCooldown[26], advice::kDelay - 1);
}

// A realm that is no player's (a damaged game) gets no counsel and no
// table is read out of its range.
TEST(AdviceTopics, NoRealmNoCounsel) {
    Advisers f;
    f.s.CreditRisk = 200;
    for (int nation : {0, 46, 53}) {
        f.s.AdviceTopic = 0;
        const RandomWords before = f.s.RandomGeneratorState;
        PickAdviceTopics(*f.sim, nation, Cr);
        EXPECT_EQ(f.s.AdviceTopic, 0) << nation;
        EXPECT_TRUE(before.v == f.s.RandomGeneratorState.v) << nation;
    }
}

}  // namespace advice_topics_test
}  // namespace kalvor
