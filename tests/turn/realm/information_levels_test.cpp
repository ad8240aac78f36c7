// What the player knows: the three clerk-based levels and the informers'
// level of the own realm, the espionage level of every spied nation and
// their average, from the clerks, informants, diplomats and agents.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/sim.h"
#include "turn/realm/information_levels.h"

namespace kalvor {
namespace information_levels_test {

constexpr int N = 47;

// A realm of a million subjects; clerk motivation and guidance of 10,000
// each, so V = 2,000 and the espionage factor (M + G) / 1000 = 20.
struct Realm {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(1);
    GameState& s = sim->st();
    Realm() {
        s.LocalPlayer = 1;
        s.NationSubjects[N] = 1000000;
        s.ClerkMotivation = s.ClerkGuidance = 10000;
        s.Corruption = 6000;
    }
};

TEST(InformationLevels, ValuesAboveFiftyHundredAndHundredFiftyRaiseTheLevel) {
    const int64_t values[] = {-5, 0, 50, 51, 100, 101, 150, 151, 65535};
    const int levels[] = {0, 0, 0, 1, 1, 2, 2, 3, 3};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(InformationLevelFor(values[k]), levels[k]) << values[k];
}

TEST(InformationLevels, ClerksAndInformantsAgainstTheRealmsSizeAndCorruption) {
    struct Case {
        const char* what;
        int32_t taxCollectors, securityClerks, clergymen, informants;
        uint16_t corruption;
        bool chiefInformant;
        int tax, security, religion, informer;
    };
    // With corruption 6,000: S x C / 60,000 = 100,000 (taxes), / 80,000 =
    // 75,000 (security), / 120,000 = 50,000 (religion).
    const Case cases[] = {
        // 2,000 x 6,000 / 100,000 = 120; the informers' term S x 6,001 /
        // 240,000 = 25,004: 2,000 x 1,000 / 25,004 = 79.
        {"the worked example", 5000, 0, 0, 1000, 6000, false, 2, 0, 0, 1},
        // 2,000 x 4,500 / 75,000 = 120.
        {"security clerks", 0, 4500, 0, 0, 6000, false, 0, 2, 0, 0},
        // 2,000 x 3,000 / 50,000 = 120.
        {"clergymen", 0, 0, 3000, 0, 6000, false, 0, 0, 2, 0},
        // Corruption 5,999: the informers' term S x 6,000 / 240,000 = 25,000;
        // 2,000 x 1,875 / 25,000 = 150, and 151 with the chief informant.
        // The religion term S x 5,999 / 120,000 = 49,991 gives 75.
        {"informants at 150", 0, 0, 0, 1875, 5999, false, 0, 0, 1, 2},
        {"and the chief informant's one more", 0, 0, 0, 1875, 5999, true, 0, 0, 1, 3},
        // The informants count for each of the three: 2,000 x 1,250 /
        // 100,000 = 25, / 75,000 = 33, / 50,000 = 50.
        {"informants alone", 0, 0, 0, 1250, 6000, false, 0, 0, 0, 1},
        {"nobody", 0, 0, 0, 0, 6000, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Realm r;
        r.s.TaxCollectors = c.taxCollectors;
        r.s.SecurityClerks = c.securityClerks;
        r.s.Clergymen = c.clergymen;
        r.s.Informants = c.informants;
        r.s.Corruption = c.corruption;
        r.s.PersonEmployed[23] = c.chiefInformant;
        r.s.TaxInformationLevel = r.s.SecurityInformationLevel = r.s.ReligionInformationLevel = 3;
        YearlyInformationLevels(*r.sim, N);
        EXPECT_EQ(r.s.TaxInformationLevel, c.tax) << c.what;
        EXPECT_EQ(r.s.SecurityInformationLevel, c.security) << c.what;
        EXPECT_EQ(r.s.ReligionInformationLevel, c.religion) << c.what;
        EXPECT_EQ(r.s.InformerLevel, c.informer) << c.what;
    }
}

// Where the formulas would divide by nothing or wrap a word, the levels
// still come from the figures at hand: no corruption, a realm too small to
// divide, a value past the top of a word.
TEST(InformationLevels, NoCorruptionATinyRealmAndAHugeValueGiveDefinedLevels) {
    struct Case {
        const char* what;
        int32_t subjects;
        uint16_t corruption;
        uint16_t motivation;
        int32_t taxCollectors;
        int tax;
    };
    const Case cases[] = {
        // Corruption reads as 1: S / 60,000 = 16; 2,000 x 6,000 / 16.
        {"no corruption: the clerks learn all", 1000000, 0, 10000, 6000, 3},
        {"no corruption and no clerks: nothing", 1000000, 0, 10000, 0, 0},
        {"a realm too small to divide: all", 1000, 10, 10000, 10, 3},
        {"... but not without clerks", 1000, 10, 10000, 0, 0},
        // S x C / 60,000 = 1; V = 100: 100 x 656 = 65,600, past a word's top.
        {"a value past a word's top stays at the top", 60000, 1, 500, 656, 3},
        // 100 x 1 / 1 = 100.
        {"a value within a word", 60000, 1, 500, 1, 1},
    };
    for (const Case& c : cases) {
        Realm r;
        r.s.NationSubjects[N] = c.subjects;
        r.s.Corruption = c.corruption;
        r.s.ClerkMotivation = r.s.ClerkGuidance = c.motivation;
        r.s.TaxCollectors = c.taxCollectors;
        r.s.TaxInformationLevel = 2;  // last year's level must not linger
        YearlyInformationLevels(*r.sim, N);
        EXPECT_EQ(r.s.TaxInformationLevel, c.tax) << c.what;
    }
    // The informers count corruption one higher: 240,000 x 2 / 240,000 =
    // 2, and V = 100 with 2 informants gives 100.
    Realm r;
    r.s.NationSubjects[N] = 240000;
    r.s.Corruption = 1;
    r.s.ClerkMotivation = r.s.ClerkGuidance = 500;
    r.s.Informants = 2;
    YearlyInformationLevels(*r.sim, N);
    EXPECT_EQ(r.s.InformerLevel, 1);

    EXPECT_EQ(ClerkInformationValue(100, 656, 60000, 1, 60000), 65535);
    EXPECT_EQ(ClerkInformationValue(2000, 6000, 1000000, 6000, 60000), 120);
    EXPECT_EQ(ClerkInformationValue(2000, -6000, 1000000, 6000, 60000), 0);
}

TEST(InformationLevels, EspionageFromDiplomatsAgentsAndInformants) {
    struct Case {
        const char* what;
        int nation;
        bool spied;
        int32_t diplomats, agents;
        int16_t orders;
        uint16_t missions, corruption;
        int persons[3];
        int level;
    };
    // 20 x diplomats / ((orders + 1) x corruption) + agents / (missions x 10).
    const Case cases[] = {
        {"not spied on", 7, false, 100000, 100000, 0, 1, 100, {}, 0},
        {"diplomats: 20 x 20 / (2 x 100) = 2", 7, true, 20, 0, 1, 1, 100, {}, 2},
        {"agents: 50 / (5 x 10) = 1", 7, true, 0, 50, 0, 5, 100, {}, 1},
        {"both: 1 + 1", 7, true, 10, 50, 1, 5, 100, {}, 2},
        {"a value of 1,024 is level 3", 7, true, 0, 10240, 0, 1, 100, {}, 3},
        {"the chief informant", 7, true, 0, 0, 0, 1, 100, {23}, 1},
        {"both informants", 7, true, 0, 0, 0, 1, 100, {23, 88}, 2},
        {"Rodrigo and Abbas in the east", 1, true, 0, 0, 0, 1, 100, {16, 17}, 2},
        {"Rodrigo nowhere else", 2, true, 0, 0, 0, 1, 100, {16}, 0},
        {"Abbas and Hussein at Byzantium", 2, true, 0, 0, 0, 1, 100, {17, 90}, 2},
        {"Abbas among the Franks", 3, true, 0, 0, 0, 1, 100, {17}, 1},
        {"Abbas at nation 10", 10, true, 0, 0, 0, 1, 100, {17}, 1},
        {"Abbas at nation 46", 46, true, 0, 0, 0, 1, 100, {17}, 1},
        {"not at nation 7", 7, true, 0, 0, 0, 1, 100, {17}, 0},
        {"Hussein only at Byzantium", 3, true, 0, 0, 0, 1, 100, {90}, 0},
        // The weight of orders counts as an unsigned word: -1 is 65,535 and
        // -5 is 65,531. No order: 20 x 10 / (1 x 100) = 2; -1: 20 x 10 /
        // (65,536 x 100) = 0; -5: 20 x 10 / (65,532 x 100) = 0.
        {"no order", 7, true, 10, 0, 0, 1, 100, {}, 2},
        {"a weight of -1", 7, true, 10, 0, -1, 1, 100, {}, 0},
        {"a weight of -5", 7, true, 10, 0, -5, 1, 100, {}, 0},
        // 20 x 9,830 = 196,600 against 65,536 x 3 = 196,608 for -1 (0) and
        // 65,532 x 3 = 196,596 for -5 (1); with no order 196,600 / 3 =
        // 65,533 (3); the lowest weight, -32,768, is 32,768: 196,600 /
        // (32,769 x 3 = 98,307) = 1.
        {"-1 against many diplomats", 7, true, 9830, 0, -1, 1, 3, {}, 0},
        {"-5 against many diplomats", 7, true, 9830, 0, -5, 1, 3, {}, 1},
        {"no order against many diplomats", 7, true, 9830, 0, 0, 1, 3, {}, 3},
        {"the lowest weight against many diplomats", 7, true, 9830, 0, -32768, 1, 3, {}, 1},
        // No corruption reads as 1: 20 x 10 / 1 = 200.
        {"no corruption", 7, true, 10, 0, 0, 1, 0, {}, 3},
        // No mission counted though one runs: 20 / (1 x 10) = 2.
        {"a spied nation counts one mission at least", 7, true, 0, 20, 0, 0, 100, {}, 2},
        {"fewer diplomats than nothing", 7, true, -1000, 0, 0, 1, 1, {}, 0},
    };
    for (const Case& c : cases) {
        Realm r;
        r.s.AgentEspionage[c.nation] = c.spied;
        r.s.Diplomats = c.diplomats;
        r.s.Agents = c.agents;
        r.s.DiplomatOrderCount = c.orders;
        r.s.AgentMissionCount = c.missions;
        r.s.Corruption = c.corruption;
        for (int p : c.persons)
            if (p != 0) r.s.PersonEmployed[p] = 1;
        r.s.EspionageLevel[c.nation] = 3;
        YearlyInformationLevels(*r.sim, N);
        EXPECT_EQ(r.s.EspionageLevel[c.nation], c.level) << c.what;
        EXPECT_EQ(EspionageLevelOf(r.s, c.nation), c.level) << c.what;
    }
}

// The average sums every other nation's level and divides by the number of
// those that field forces; above 3 it is held at 3.
TEST(InformationLevels, TheAverageSumsEveryLevelOverTheNationsThatFieldForces) {
    Realm r;
    r.s.Agents = 10000;  // level 3 wherever the agents spy
    r.s.AgentMissionCount = 1;
    r.s.AgentEspionage[4] = r.s.AgentEspionage[9] = r.s.AgentEspionage[30] = 1;
    r.s.AgentEspionage[N] = 1;  // the player's own nation is left out
    EXPECT_EQ((YearlyInformationLevels(*r.sim, N), r.s.AverageEspionageLevel), 3) << "no nation fields forces";
    EXPECT_EQ(r.s.EspionageLevel[30], 3);

    struct Case {
        const char* what;
        std::vector<int> forces;  // nations with field forces
        int average;
    };
    // Spied on: 4, 9 and 30, level 3 each, a sum of 9.
    const Case cases[] = {
        {"four with forces, one spied on", {4, 12, 13, 14}, 9 / 4},
        {"five with forces, none spied on", {12, 13, 14, 15, 16}, 9 / 5},
        {"nine with forces", {4, 9, 30, 12, 13, 14, 15, 16, 17}, 9 / 9},
        {"ten with forces", {4, 9, 30, 12, 13, 14, 15, 16, 17, 18}, 9 / 10},
        {"three spied on with forces", {4, 9, 30}, 3},
        {"two with forces: 4 is held at 3", {12, 13}, 3},
        {"one with forces: 9 is held at 3", {12}, 3},
        {"only the player fields forces", {N}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int n = 1; n <= kNationCount; ++n) r.s.NationFieldPower[n] = 0;
        for (int n : c.forces) r.s.NationFieldPower[n] = 10;
        r.s.NationFieldPower[N] = 1000;  // the player's own forces never count
        YearlyInformationLevels(*r.sim, N);
        EXPECT_EQ(r.s.AverageEspionageLevel, c.average);
    }

    // Siege and naval power count as forces; forces that add up to nothing
    // do not.
    for (int n = 1; n <= kNationCount; ++n) r.s.NationFieldPower[n] = 0;
    r.s.NationSiegePower[12] = 10;
    r.s.NationNavalPower[13] = 10;
    r.s.NationFieldPower[14] = 10;
    r.s.NationFieldPower[15] = 10;
    r.s.NationFieldPower[16] = 10;
    YearlyInformationLevels(*r.sim, N);
    EXPECT_EQ(r.s.AverageEspionageLevel, 9 / 5);
    r.s.NationNavalPower[14] = -10;
    r.s.NationFieldPower[15] = 5;
    r.s.NationSiegePower[15] = -5;
    YearlyInformationLevels(*r.sim, N);
    EXPECT_EQ(r.s.AverageEspionageLevel, 9 / 3);
}

TEST(InformationLevels, OnlyAPlayersNationIsGraded) {
    Realm r;
    r.s.TaxCollectors = 100000;
    r.s.TaxInformationLevel = 2;
    for (int nation : {0, 46, 53}) {
        YearlyInformationLevels(*r.sim, nation);
        EXPECT_EQ(r.s.TaxInformationLevel, 2) << nation;
    }
}

}  // namespace information_levels_test
}  // namespace kalvor
