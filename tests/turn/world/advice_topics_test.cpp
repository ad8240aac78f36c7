// The advisers' choice of counsel: each of the 62 topics, given by its
// picker when its condition holds and not when the condition fails at its
// threshold; a topic that waits, or whose group's test fails, costs no
// draw; one chance in ten; and the last topic that holds wins, within a
// picker and across the four.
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
    }

    // Every topic waits but these.
    void free(int topic, int also = 0) {
        for (int t = 1; t <= advice::kTopicCount; ++t) s.AdviceCooldown[t] = advice::kDelay;
        s.AdviceCooldown[topic] = 0;
        if (also) s.AdviceCooldown[also] = 0;
    }

    // The next `n` draws of one in ten come up.
    void drawsComeUp(int n) {
        for (uint64_t seed = 1;; ++seed) {
            rng::reseed(s.RandomGeneratorState, seed);
            RandomWords probe = s.RandomGeneratorState;
            int up = 0;
            while (up < n && rng::draw(probe, 10) == 0) ++up;
            if (up == n) return;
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

// A topic's condition set so that it holds (true) or fails at its
// threshold (false); `draws` is what the pass costs when the condition
// fails (a group's test that fails costs none; a loop over the army slots
// draws for every slot).
struct Case {
    int topic;
    Picker picker;
    const char* what;
    void (*set)(GameState&, bool holds);
    int drawsWhenHolds = 1;
    int drawsWhenFails = 1;
    int alsoFree = 0;  // a topic whose draw comes first
};

constexpr int N = Advisers::N, R = Advisers::kRegion, Arm = Advisers::kArmy;

const Case kCases[] = {
    // Group A. Debt "above subjects/50" of 500000 subjects: gold below -10000.
    {1, A, "gold -10001 against -10000", [](GameState& s, bool h) {
         s.NationGold[N] = h ? -10001 : -10000; s.NationStrength[N] = 1001; s.TaxRate = 24; }},
    {1, A, "strength 1001 against 1000", [](GameState& s, bool h) {
         s.NationGold[N] = -10001; s.NationStrength[N] = h ? 1001 : 1000; s.TaxRate = 24; }},
    {1, A, "tax rate 24 against 25", [](GameState& s, bool h) {
         s.NationGold[N] = -10001; s.NationStrength[N] = 1001; s.TaxRate = h ? 24 : 25; }},
    {13, A, "prosperity 6999 against 7000", [](GameState& s, bool h) {
         s.NationProsperity[N] = h ? 6999 : 7000; s.CityJobCount = 44; s.MapJobCount = 44; s.NationGold[N] = 5001; }},
    {13, A, "gold 5001 against 5000", [](GameState& s, bool h) {
         s.NationProsperity[N] = 6999; s.NationGold[N] = h ? 5001 : 5000; }},
    {13, A, "city jobs 44 against 45", [](GameState& s, bool h) {
         s.NationProsperity[N] = 6999; s.NationGold[N] = 5001; s.CityJobCount = h ? 44 : 45; }},
    {2, A, "city jobs 46 against 45", [](GameState& s, bool h) { s.CityJobCount = h ? 46 : 45; }},
    {3, A, "map jobs 46 against 45", [](GameState& s, bool h) { s.MapJobCount = h ? 46 : 45; }},
    // Masons' measure with one job: 100 / 51 = 1, x (1 + 1) / 3 = 0.
    {4, A, "not in debt beyond 2000: gold -1999 against -2000", [](GameState& s, bool h) {
         s.MapJobCount = 1; s.Masons = 100; s.ClerkMotivation = s.ClerkGuidance = 2000;
         s.NationGold[N] = h ? -1999 : -2000; }},
    {4, A, "a builder adds 30 to the measure", [](GameState& s, bool h) {
         s.MapJobCount = 1; s.Masons = 100; s.ClerkMotivation = s.ClerkGuidance = 2000;
         s.PersonEmployed[33] = h ? 0 : 1; }},
    {4, A, "no masons' measure below 100 masons", [](GameState& s, bool h) {
         s.MapJobCount = 1; s.Masons = h ? 100 : 99; s.ClerkMotivation = s.ClerkGuidance = 2000; }, 1, 0},
    // Two jobs: 50601 / 101 = 501 x (1 + 2) / 3 = 501; 50600 gives 500.
    {5, A, "measure 501 against 500", [](GameState& s, bool h) {
         s.MapJobCount = 1; s.CityJobCount = 1; s.Masons = h ? 50601 : 50600;
         s.ClerkMotivation = 2000; s.ClerkGuidance = 4000; }},
    {19, A, "gold 999 against 1000 (subjects/500)", [](GameState& s, bool h) {
         s.ClerkMotivation = 20001; s.ClerkPayRate = 10; s.NationGold[N] = h ? 999 : 1000; }},
    {19, A, "pay rate 10 against 9", [](GameState& s, bool h) {
         s.ClerkMotivation = 20001; s.ClerkPayRate = h ? 10 : 9; s.NationGold[N] = 999; }},
    {19, A, "motivation 20001 against 20000", [](GameState& s, bool h) {
         s.ClerkMotivation = h ? 20001 : 20000; s.ClerkPayRate = 10; s.NationGold[N] = 999; }},
    {20, A, "motivation 4999 against 5000", [](GameState& s, bool h) {
         s.ClerkMotivation = h ? 4999 : 5000; s.ClerkPayRate = 3; }},
    {20, A, "pay rate 3 against 4", [](GameState& s, bool h) {
         s.ClerkMotivation = 4999; s.ClerkPayRate = h ? 3 : 4; }},
    {15, A, "teachers' load 200 against 201", [](GameState& s, bool h) {
         s.TeacherLoad = h ? 200 : 201; s.ClerkMotivation = 15000; s.ClerkGuidance = 15001; }, 1, 0},
    {15, A, "clerks' quality 30001 against 30000", [](GameState& s, bool h) {
         s.TeacherLoad = 1; s.ClerkMotivation = 15000; s.ClerkGuidance = h ? 15001 : 15000; }},
    {14, A, "teachers' load 2000 against 1999", [](GameState& s, bool h) {
         s.TeacherLoad = h ? 2000 : 1999; s.NationGold[N] = -999; }, 1, 0},
    {14, A, "gold -999 against -1000 (subjects/500)", [](GameState& s, bool h) {
         s.TeacherLoad = 2000; s.NationGold[N] = h ? -999 : -1000; }},
    {22, A, "clergy's load 1 against 0", [](GameState& s, bool h) {
         s.ClergyLoad = h ? 1 : 0; s.ClerkMotivation = 15000; s.ClerkGuidance = 15001; }, 1, 0},
    {21, A, "clergy's load 2000, gold -999 against -1000", [](GameState& s, bool h) {
         s.ClergyLoad = 2000; s.NationGold[N] = h ? -999 : -1000; }},
    {24, A, "physicians' load 150, quality 30001 against 30000", [](GameState& s, bool h) {
         s.PhysicianLoad = 150; s.ClerkMotivation = 15000; s.ClerkGuidance = h ? 15001 : 15000; }},
    {23, A, "physicians' load 2000 against 1999", [](GameState& s, bool h) {
         s.PhysicianLoad = h ? 2000 : 1999; }, 1, 0},
    // subjects/5000 = 100 leading clerks.
    {25, A, "leading clerks 99 against 100", [](GameState& s, bool h) {
         s.LeadingClerks = h ? 99 : 100; s.AdminCentreCount = 1; }},
    {25, A, "leading clerks read in 16 bits: 65635 is 99", [](GameState& s, bool h) {
         s.LeadingClerks = h ? 65536 + 99 : 65536 + 100; s.AdminCentreCount = 1; }},
    {25, A, "one centre against two", [](GameState& s, bool h) {
         s.LeadingClerks = 99; s.AdminCentreCount = h ? 1 : 2; }},
    // -1001 / 2 is -500 (toward zero): -500 + 2000 = 1500.
    {61, A, "clerks' cost 1501 against 1500", [](GameState& s, bool h) {
         s.NationGold[N] = -1001; s.TaxEarningsGold = 1000; s.ClerkCost = h ? 1501 : 1500; }},
    // Smithies: not in debt beyond subjects/250 = 2000.
    {47, A, "iron 136 x 2 smithies against 135", [](GameState& s, bool h) {
         s.SmithyCount = 2; s.StockIron = h ? 136 : 135; }},
    {47, A, "iron parts in store", [](GameState& s, bool h) {
         s.SmithyCount = 2; s.StockIron = 136; s.IronParts = h ? 0 : 1; }},
    {47, A, "gold -1999 against -2000", [](GameState& s, bool h) {
         s.SmithyCount = 2; s.StockIron = 136; s.NationGold[N] = h ? -1999 : -2000; }, 1, 0},
    {48, A, "wood 406 x 2 against 405", [](GameState& s, bool h) {
         s.SmithyCount = 2; s.StockWood = h ? 406 : 405; }},
    {49, A, "tin 4 x 2 against 3", [](GameState& s, bool h) {
         s.SmithyCount = 2; s.StockCopper = 23; s.StockTin = h ? 4 : 3; }},
    {49, A, "copper 23 x 2 against 22", [](GameState& s, bool h) {
         s.SmithyCount = 2; s.StockCopper = h ? 23 : 22; s.StockTin = 4; }},
    {53, A, "iron 134 x 2 against 135", [](GameState& s, bool h) {
         s.SmithyCount = 2; s.IronPartsProduction = 1; s.StockIron = h ? 134 : 135; }},
    {53, A, "iron parts not ordered", [](GameState& s, bool h) {
         s.SmithyCount = 2; s.IronPartsProduction = h ? 1 : 0; s.StockIron = 134; }},
    {53, A, "no smithy", [](GameState& s, bool h) {
         s.SmithyCount = h ? 2 : 0; s.IronPartsProduction = 1; s.StockIron = 134; }, 1, 0},
    {54, A, "wood 404 x 2 against 405", [](GameState& s, bool h) {
         s.SmithyCount = 2; s.WoodPartsProduction = 1; s.StockWood = h ? 404 : 405; }},
    {55, A, "copper 14 x 3 against 15", [](GameState& s, bool h) {
         s.SmithyCount = 3; s.BronzePartsProduction = 1; s.StockCopper = h ? 14 : 15; }},
    {55, A, "bronze parts not ordered", [](GameState& s, bool h) {
         s.SmithyCount = 3; s.BronzePartsProduction = h ? 1 : 0; s.StockCopper = 14; }, 1, 0},
    {56, A, "tin 1 x 3 against 2", [](GameState& s, bool h) {
         s.SmithyCount = 3; s.BronzePartsProduction = 1; s.StockCopper = 100; s.StockTin = h ? 1 : 2; }},
    {59, A, "one tournament against none", [](GameState& s, bool h) {
         s.NationArmyExperience[N] = 10001; s.NationGold[N] = -2001; s.Tournaments = h ? 1 : 0; }},
    {59, A, "gold -2001 against -2000 (subjects/250)", [](GameState& s, bool h) {
         s.NationArmyExperience[N] = 10001; s.NationGold[N] = h ? -2001 : -2000; s.Tournaments = 5; }},
    {59, A, "experience 10001 against 10000", [](GameState& s, bool h) {
         s.NationArmyExperience[N] = h ? 10001 : 10000; s.NationGold[N] = -2001; s.Tournaments = 5; }},
    // 3000 / 3 + 2 x 100 = 1200.
    {60, A, "army pay 1201 against 1200", [](GameState& s, bool h) {
         s.NationGold[N] = 3000; s.TaxEarningsGold = 100; s.ArmySalary = h ? 1201 : 1200; }},
    // 3000 / 3 + (3 x 101) / 2 = 1000 + 151.
    {57, A, "army 1000 and clerks 152 against 151", [](GameState& s, bool h) {
         s.NationGold[N] = 3000; s.TaxEarningsGold = 101; s.ArmySalary = 1000; s.ClerkCost = h ? 152 : 151; }},
    // Two kinds at 1820 of 2000 (91 per cent) against 1800 (90).
    {62, A, "buildings used 91 per cent against 90", [](GameState& s, bool h) {
         s.RegionStadiums[R] = 1; s.RegionLibraries[R] = 2;
         s.RegionStadiumsLoad[R] = s.RegionLibrariesLoad[R] = h ? 1820 : 1800; }},
    {62, A, "one kind of building is not enough", [](GameState& s, bool h) {
         s.RegionStadiums[R] = 1; s.RegionStadiumsLoad[R] = 2000; s.RegionLibrariesLoad[R] = 2000;
         s.RegionLibraries[R] = h ? 1 : 0; }},
    {62, A, "a region of another realm", [](GameState& s, bool h) {
         s.RegionStadiums[R] = s.RegionLibraries[R] = 1; s.RegionStadiumsLoad[R] = s.RegionLibrariesLoad[R] = 2000;
         s.RegionOwner[R] = h ? N : 3; }, 1, 0},

    // Group B.
    {12, B, "four entertainments against five", [](GameState& s, bool h) {
         s.Orations = s.Travels = s.Feasts = 1; s.Alms = h ? 1 : 2; s.RealmMood = 5999; }},
    {12, B, "mood 5999 against 6000", [](GameState& s, bool h) { s.RealmMood = h ? 5999 : 6000; }},
    {8, B, "mood 4000 at 35 per cent against 6000", [](GameState& s, bool h) {
         s.RealmMood = h ? 4000 : 6000; s.TaxRate = 35; }},
    {8, B, "mood 6999, tax rate 41 against 40", [](GameState& s, bool h) {
         s.RealmMood = 6999; s.TaxRate = h ? 41 : 40; }},
    {8, B, "mood 4999 against 5000 at 31 per cent", [](GameState& s, bool h) {
         s.RealmMood = h ? 4999 : 5000; s.TaxRate = 31; }},
    // -(subjects / 500) - 5000 = -6000.
    {9, B, "gold -6001 against -6000", [](GameState& s, bool h) {
         s.NationGold[N] = h ? -6001 : -6000; s.TaxRate = 9; }},
    {9, B, "tax rate 9 against 10", [](GameState& s, bool h) {
         s.NationGold[N] = -6001; s.TaxRate = h ? 9 : 10; }},
    // (500000 / 50000) x (15000 / 5000) = 30 security clerks.
    {16, B, "security clerks 29 against 30", [](GameState& s, bool h) {
         s.ClerkMotivation = 15000; s.SecurityClerks = h ? 29 : 30; s.Criminality = 20001; }},
    {16, B, "motivation 14999 gives 10 x 2 = 20", [](GameState& s, bool h) {
         s.ClerkMotivation = h ? 15000 : 14999; s.SecurityClerks = 29; s.Criminality = 20001; }},
    {16, B, "criminality 20001 against 20000", [](GameState& s, bool h) {
         s.ClerkMotivation = 15000; s.SecurityClerks = 29; s.Criminality = h ? 20001 : 20000; }},
    {17, B, "corruption 20001 against 20000", [](GameState& s, bool h) {
         s.Corruption = h ? 20001 : 20000; s.ClerkPayRate = 6; }},
    {17, B, "pay rate 6 against 7", [](GameState& s, bool h) {
         s.Corruption = 20001; s.ClerkPayRate = h ? 6 : 7; }},
    {30, B, "agents' caution at its rest of 1 against 2", [](GameState& s, bool h) {
         s.Agents = 99; s.NationAgentAlert[N] = h ? 1 : 2; s.ClerkMotivation = 15000; s.ClerkGuidance = 15001; }},
    {30, B, "agents 99 against 100", [](GameState& s, bool h) {
         s.Agents = h ? 99 : 100; s.NationAgentAlert[N] = 1; s.ClerkMotivation = 15000; s.ClerkGuidance = 15001; },
     1, 0},
    {31, B, "fatigues 29 against 30", [](GameState& s, bool h) {
         s.OrationFatigue = 10; s.TravelFatigue = 10; s.FeastFatigue = -1; s.AlmsFatigue = h ? 10 : 11; }},
    {31, B, "one entertainment against none", [](GameState& s, bool h) { s.Travels = h ? 0 : 1; }},
    {32, B, "sixteen entertainments against fifteen", [](GameState& s, bool h) {
         s.Orations = s.Travels = 3; s.Alms = 5; s.Feasts = h ? 5 : 4; s.FeastFatigue = 101; }},
    {32, B, "fatigues 101 against 100", [](GameState& s, bool h) {
         s.Orations = s.Travels = 3; s.Alms = s.Feasts = 5; s.FeastFatigue = h ? 101 : 100; }},
    // subjects / 4 = 125000.
    {34, B, "Christians 124999 against 125000", [](GameState& s, bool h) {
         s.SlaveTradeBan = 1; s.RealmChristians = h ? 124999 : 125000; }},
    {34, B, "without the ban", [](GameState& s, bool h) {
         s.SlaveTradeBan = h ? 1 : 0; s.RealmChristians = 0; }, 1, 0},
    {33, B, "Christians 375001 against 375000", [](GameState& s, bool h) {
         s.SlaveTradeBan = 0; s.RealmChristians = h ? 375001 : 375000; }},
    {33, B, "with the ban", [](GameState& s, bool h) {
         s.SlaveTradeBan = h ? 0 : 1; s.RealmChristians = 500000; }, 1, 0},
    {35, B, "criminality 5999 against 6000", [](GameState& s, bool h) {
         s.RepressiveJustice = 1; s.Criminality = h ? 5999 : 6000; s.RealmMood = 8999; }},
    {35, B, "mood 8999 against 9000", [](GameState& s, bool h) {
         s.RepressiveJustice = 1; s.Criminality = 5999; s.RealmMood = h ? 8999 : 9000; }},
    {36, B, "security clerks 100 against 99", [](GameState& s, bool h) {
         s.Criminality = 18001; s.SecurityClerks = h ? 100 : 99; s.RealmMood = 8999; }},
    {36, B, "criminality 18001 against 18000", [](GameState& s, bool h) {
         s.Criminality = h ? 18001 : 18000; s.SecurityClerks = 100; s.RealmMood = 8999; }},
    {36, B, "already rigid", [](GameState& s, bool h) {
         s.RepressiveJustice = h ? 0 : 1; s.Criminality = 18001; s.SecurityClerks = 100; s.RealmMood = 8999; }, 1, 0},
    // C + M < 7 x P with 100000 pagans.
    {37, B, "Christians and Moslems 699999 against 700000", [](GameState& s, bool h) {
         s.PagansSuppressed = 1; s.RealmPagans = 100000; s.RealmChristians = 400000;
         s.RealmMoslems = h ? 299999 : 300000; }},
    {38, B, "Christians and pagans 599999 against 600000", [](GameState& s, bool h) {
         s.MoslemsSuppressed = 1; s.RealmMoslems = 100000; s.RealmChristians = 300000;
         s.RealmPagans = h ? 299999 : 300000; }},
    {39, B, "pagans and Moslems 599999 against 600000", [](GameState& s, bool h) {
         s.ChristiansSuppressed = 1; s.RealmChristians = 100000; s.RealmMoslems = 300000;
         s.RealmPagans = h ? 299999 : 300000; }},
    {39, B, "Christians not suppressed", [](GameState& s, bool h) {
         s.ChristiansSuppressed = h ? 1 : 0; s.RealmChristians = 100000; }},
    {41, B, "mood 6999 against 7000", [](GameState& s, bool h) {
         s.LibertyOfOpinion = 1; s.RealmMood = h ? 6999 : 7000; }},
    {40, B, "mood 11001 against 11000", [](GameState& s, bool h) {
         s.LibertyOfOpinion = 0; s.RealmMood = h ? 11001 : 11000; }},
    {40, B, "already granted", [](GameState& s, bool h) {
         s.LibertyOfOpinion = h ? 0 : 1; s.RealmMood = 11001; }, 1, 0},
    {42, B, "Christians 300001 against 300000", [](GameState& s, bool h) {
         s.RealmMoslems = 100000; s.RealmPagans = 200000; s.RealmChristians = h ? 300001 : 300000; }},
    {42, B, "gold -1999 against -2000", [](GameState& s, bool h) {
         s.RealmChristians = 300001; s.NationGold[N] = h ? -1999 : -2000; }, 1, 0},
    {42, B, "a donation already given", [](GameState& s, bool h) {
         s.RealmChristians = 300001; s.DonationChristians = h ? 0 : 1; }},
    {43, B, "Moslems 300001 against 300000", [](GameState& s, bool h) {
         s.RealmChristians = 100000; s.RealmPagans = 200000; s.RealmMoslems = h ? 300001 : 300000; }},
    {44, B, "pagans 300001 against 300000", [](GameState& s, bool h) {
         s.RealmChristians = 100000; s.RealmMoslems = 200000; s.RealmPagans = h ? 300001 : 300000; }},
    {45, B, "army motivation 6999 against 7000", [](GameState& s, bool h) {
         s.SoldierPayRate = 3; s.NationGold[N] = -1999; s.NationArmyMotivation[N] = h ? 6999 : 7000; }},
    {45, B, "pay rate 3 against 4", [](GameState& s, bool h) {
         s.SoldierPayRate = h ? 3 : 4; s.NationArmyMotivation[N] = 6999; }},
    {45, B, "gold -1999 against -2000", [](GameState& s, bool h) {
         s.SoldierPayRate = 3; s.NationGold[N] = h ? -1999 : -2000; s.NationArmyMotivation[N] = 6999; }},
    {46, B, "pay rate 8 against 7", [](GameState& s, bool h) {
         s.SoldierPayRate = h ? 8 : 7; s.NationGold[N] = -2001; s.NationArmyMotivation[N] = 13001; }},
    {46, B, "army motivation 13001 against 13000", [](GameState& s, bool h) {
         s.SoldierPayRate = 8; s.NationGold[N] = -2001; s.NationArmyMotivation[N] = h ? 13001 : 13000; }},
    {10, B, "region's rate 51 against 50 at mood 6999", [](GameState& s, bool h) {
         s.RegionalRates = 1; s.RegionMood[R] = 6999; s.RegionTaxRate[R] = h ? 51 : 50; }},
    {10, B, "region's mood 4999 against 5000 at 41 per cent", [](GameState& s, bool h) {
         s.RegionalRates = 1; s.RegionMood[R] = h ? 4999 : 5000; s.RegionTaxRate[R] = 41; }},
    {10, B, "without regional rates", [](GameState& s, bool h) {
         s.RegionalRates = h ? 1 : 0; s.RegionMood[R] = 4000; s.RegionTaxRate[R] = 60; }, 1, 0},
    {11, B, "national rate 51 against 50 at the region's mood 6999", [](GameState& s, bool h) {
         s.RegionMood[R] = 6999; s.TaxRate = h ? 51 : 50; s.RegionTaxRate[R] = 90; }},
    {11, B, "region's mood 4999 against 5000 at 41 per cent", [](GameState& s, bool h) {
         s.RegionMood[R] = h ? 4999 : 5000; s.TaxRate = 41; }},

    // Group C.
    {6, Cr, "credit risk 50 against 49", [](GameState& s, bool h) { s.CreditRisk = h ? 50 : 49; s.TaxRate = 24; }},
    {6, Cr, "tax rate 24 against 25", [](GameState& s, bool h) { s.CreditRisk = 50; s.TaxRate = h ? 24 : 25; }},
    {7, Cr, "credit risk 151 against 150", [](GameState& s, bool h) { s.CreditRisk = h ? 151 : 150; }},
    {18, Cr, "gold 300 against 299", [](GameState& s, bool h) { s.SiloFill = 100; s.NationGold[N] = h ? 300 : 299; }},
    {18, Cr, "silos 100 against 99 per cent", [](GameState& s, bool h) {
         s.SiloFill = h ? 100 : 99; s.NationGold[N] = 300; }},

    // Group D: 20 army slots, each drawing for topic 58 while it is free.
    // 999 / 500 - 54 / 2 = 1 - 27 = -26.
    {26, D, "orders 54 against 53", [](GameState& s, bool h) {
         s.Diplomats = 999; s.DiplomatOrderCount = h ? 54 : 53; }},
    // 13000 / 500 - 1 / 2 = 26.
    {27, D, "diplomats 13000 against 12999", [](GameState& s, bool h) {
         s.Diplomats = h ? 13000 : 12999; s.DiplomatOrderCount = 1; }},
    {28, D, "caution 101 against 100", [](GameState& s, bool h) {
         s.Agents = 100; s.NationAgentAlert[N] = h ? 101 : 100; }},
    {28, D, "agents 100 against 99", [](GameState& s, bool h) {
         s.Agents = h ? 100 : 99; s.NationAgentAlert[N] = 101; }, 1, 0},
    {29, D, "no order against one", [](GameState& s, bool h) {
         s.Agents = 100; s.AgentMissionCount = h ? 0 : 1; }},
    {58, D, "4001 light infantry with supply 3 against 4", [](GameState& s, bool h) {
         s.ArmySize[Arm] = 4001; s.ArmyKind[Arm] = 1; s.ArmySupply[Arm] = h ? 3 : 4; }, 20, 20},
    {58, D, "4000 mountain-warriors against 4001", [](GameState& s, bool h) {
         s.ArmySize[Arm] = h ? 4001 : 4000; s.ArmyKind[Arm] = 16; s.ArmySupply[Arm] = 0; }, 20, 20},
    {58, D, "5000 light infantry with supply 1, not 5000 heavy cavalry", [](GameState& s, bool h) {
         s.ArmySize[Arm] = 5000; s.ArmyKind[Arm] = h ? 1 : 5; s.ArmySupply[Arm] = 1; }, 20, 20},
    // The cavalry's topic needs topic 58's draw first: 20 draws for 58 and
    // the cavalry's own.
    {50, D, "8001 heavy cavalry against 8000", [](GameState& s, bool h) {
         s.ArmySize[Arm] = h ? 8001 : 8000; s.ArmyKind[Arm] = 5; s.ArmySupply[Arm] = 1; }, 21, 21, 58},
    {50, D, "camel-warriors, not catapults", [](GameState& s, bool h) {
         s.ArmySize[Arm] = 9000; s.ArmyKind[Arm] = h ? 15 : 9; s.ArmySupply[Arm] = 1; }, 21, 20, 58},
    {51, D, "exhaustion 100 against 99", [](GameState& s, bool h) {
         s.ArmyExhaustion[Arm] = h ? 100 : 99; s.ArmyForcedMarch[Arm] = 1; }, 1, 0},
    {51, D, "exhaustion 145 against 146", [](GameState& s, bool h) {
         s.ArmyExhaustion[Arm] = h ? 145 : 146; s.ArmyForcedMarch[Arm] = 1; }, 1, 0},
    {51, D, "forced march against none", [](GameState& s, bool h) {
         s.ArmyExhaustion[Arm] = 120; s.ArmyForcedMarch[Arm] = h ? 1 : 0; }},
    {52, D, "a mountain (4) against a hill (6)", [](GameState& s, bool h) {
         s.ArmyExhaustion[Arm] = 120; s.ArmyPosX[Arm] = 40; s.ArmyPosY[Arm] = 30;
         s.TerrainCodeLayer(40, 30) = h ? 4 : 6; }},
    {52, D, "a desert (5) against a meadow (3)", [](GameState& s, bool h) {
         s.ArmyExhaustion[Arm] = 120; s.ArmyPosX[Arm] = 40; s.ArmyPosY[Arm] = 30;
         s.TerrainCodeLayer(40, 30) = h ? 5 : 3; }},
    {52, D, "desert edge 113 against 112", [](GameState& s, bool h) {
         s.ArmyExhaustion[Arm] = 120; s.ArmyPosX[Arm] = 40; s.ArmyPosY[Arm] = 30;
         s.TerrainCodeLayer(40, 30) = h ? 113 : 112; }},
    {52, D, "desert edge 158 against 159", [](GameState& s, bool h) {
         s.ArmyExhaustion[Arm] = 145; s.ArmyPosX[Arm] = 40; s.ArmyPosY[Arm] = 30;
         s.TerrainCodeLayer(40, 30) = h ? 158 : 159; }},
};

TEST(AdviceTopics, EachTopicComesWhenItsConditionHoldsAndNotAtItsThreshold) {
    std::set<int> covered;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.topic) + ": " + c.what);
        covered.insert(c.topic);
        const AdviceTopicRow* row = FindAdviceTopic(c.topic);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->picker, c.picker) << "given by another picker";
        for (bool holds : {true, false}) {
            Advisers f;
            f.free(c.topic, c.alsoFree);
            c.set(f.s, holds);
            f.drawsComeUp(c.alsoFree ? 2 : 1);
            // The other pickers never give it, its condition holding (the
            // same in both rounds: looked at once).
            for (Picker p : {A, B, Cr, D}) {
                if (p == c.picker || !holds) continue;
                Advisers other;
                other.free(c.topic, c.alsoFree);
                c.set(other.s, true);
                other.drawsComeUp(2);
                EXPECT_EQ(other.pick(p).topic, 0) << "picker " << static_cast<int>(p);
            }
            const Advisers::Pick got = f.pick(c.picker);
            EXPECT_EQ(got.topic, holds ? c.topic : 0) << (holds ? "holds" : "fails");
            EXPECT_EQ(got.draws, holds ? c.drawsWhenHolds : c.drawsWhenFails) << (holds ? "holds" : "fails");
        }
    }
    for (int t = 1; t <= advice::kTopicCount; ++t) EXPECT_TRUE(covered.count(t)) << "no case for topic " << t;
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
