// The colonies' year: each colony's growth, its expedition's stages, its
// age, the draws of a new expedition, of the news of one on its way and of
// the extension event, and the late news, each raising the colony window;
// a site that is no colony is left alone.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/sim.h"
#include "turn/realm/colonies.h"

namespace colonies_year_test {
using namespace kalvor;

// A scripted generator: Random(n) gives the value set for n (0 where none
// is set) and every draw is written down.
struct Script {
    std::map<int, int> gives;
    std::vector<int> drawn;
    int operator()(int n) {
        drawn.push_back(n);
        auto it = gives.find(n);
        return it == gives.end() ? 0 : it->second;
    }
};

// One colony at site 4 before its year.
struct Before {
    int32_t population = 10000;
    uint8_t growth = 2, age = 5, phase = 0, extension = 0, founded = 1, extended = 0;
};
// What the year left.
struct After {
    int32_t population;
    uint8_t phase, age, extension;
    bool raised;
    std::vector<int> drawn;
};

TEST(ColoniesYear, EachStepOfTheYearInItsOrder) {
    struct Case {
        const char* name;
        Before before;
        std::map<int, int> gives;
        After after;
    };
    const Case cases[] = {
        {"growth: 10,000 at 2 % become 10,200", {}, {}, {10200, 0, 6, 0, false, {25, 5}}},
        {"growth truncates: 10,049 at 3 %", {.population = 10049, .growth = 3}, {}, {10350, 0, 6, 0, false, {25, 5}}},
        {"the first year sends the first expedition", {.population = 0, .age = 0, .founded = 0}, {},
         {0, 1, 1, 0, true, {25, 5}}},
        {"setting out goes on its way, unannounced", {.phase = 1}, {}, {10200, 2, 6, 0, false, {25, 5}}},
        {"on its way: heard of one year in five", {.phase = 1}, {{5, 1}}, {10200, 2, 6, 0, true, {25, 5}}},
        {"a draw of 1 in 5 finds no expedition on its way", {}, {{5, 1}}, {10200, 0, 6, 0, false, {25, 5}}},
        {"arriving is always told", {.phase = 2}, {}, {10200, 3, 6, 0, true, {25, 5}}},
        {"after arriving the stages end", {.phase = 3}, {}, {10200, 0, 6, 0, false, {25, 5}}},
        {"a new expedition one year in 25", {.phase = 2}, {{25, 1}}, {10200, 1, 6, 0, true, {25, 5}}},
        {"a draw of 24 of 25 sends none", {}, {{25, 24}}, {10200, 0, 6, 0, false, {25, 5}}},
        {"the ninth year draws no extension", {.age = 8}, {{10, 1}}, {10200, 0, 9, 0, false, {25, 5}}},
        {"the tenth year: stagnation drawn", {.age = 9}, {{10, 1}, {3, 0}}, {10200, 0, 10, 11, true, {25, 5, 10, 3}}},
        {"the tenth year: nothing drawn, nothing told", {.age = 9}, {{10, 1}, {3, 1}},
         {10200, 0, 10, 12, false, {25, 5, 10, 3}}},
        {"the tenth year: extension drawn", {.age = 9}, {{10, 1}, {3, 2}}, {10200, 0, 10, 13, true, {25, 5, 10, 3}}},
        {"the extension's draw misses nine times in ten", {.age = 9}, {{10, 2}}, {10200, 0, 10, 0, false, {25, 5, 10}}},
        {"no extension before the village stands", {.age = 9, .founded = 0}, {{10, 1}}, {10200, 0, 10, 0, false, {25, 5}}},
        {"one extension event only", {.age = 9, .extension = 3}, {{10, 1}}, {10200, 0, 10, 3, false, {25, 5}}},
        {"the twenty-ninth year brings no late news", {.age = 28, .extension = 1, .extended = 1}, {},
         {10200, 0, 29, 1, false, {25, 5}}},
        {"the thirtieth year: the late news", {.age = 29, .extension = 1, .extended = 1}, {},
         {10200, 0, 30, 1, true, {25, 5}}},
        {"no late news without an extension told", {.age = 29, .extension = 12}, {}, {10200, 0, 30, 12, false, {25, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = std::make_unique<GameState>();
        constexpr int k = 4;
        s->ColonySiteState[k] = 1;
        s->ColonyPopulation[k] = c.before.population;
        s->ColonyGrowth[k] = c.before.growth;
        s->ColonyAge[k] = c.before.age;
        s->ColonyNewsPhase[k] = c.before.phase;
        s->ColonyExtension[k] = c.before.extension;
        s->ColonyFounded[k] = c.before.founded;
        s->ColonyExtended[k] = c.before.extended;
        s->KolonieTrigger = 7;
        Script script{c.gives, {}};
        AdvanceColonies(*s, std::ref(script));
        EXPECT_EQ(s->ColonyPopulation[k], c.after.population);
        EXPECT_EQ(s->ColonyNewsPhase[k], c.after.phase);
        EXPECT_EQ(s->ColonyAge[k], c.after.age);
        EXPECT_EQ(s->ColonyExtension[k], c.after.extension);
        EXPECT_EQ(s->KolonieTrigger == 0, c.after.raised);
        EXPECT_EQ(script.drawn, c.after.drawn);
        EXPECT_EQ(s->NewColonySite, c.before.age == 0 ? k : 0);
    }
}

// Sites that are not colonies (unknown or forgotten) take no step and no
// draw; the colony that reached its first year last is the one named.
TEST(ColoniesYear, OnlyColoniesLiveTheirYear) {
    auto s = std::make_unique<GameState>();
    s->ColonySiteState[2] = 0;
    s->ColonySiteState[5] = 2;
    for (int k : {2, 5}) {
        s->ColonyPopulation[k] = 5000;
        s->ColonyGrowth[k] = 4;
        s->ColonyAge[k] = 0;
    }
    s->ColonySiteState[7] = s->ColonySiteState[9] = 1;
    s->KolonieTrigger = 7;
    Script script;
    AdvanceColonies(*s, std::ref(script));
    for (int k : {2, 5}) {
        EXPECT_EQ(s->ColonyPopulation[k], 5000) << k;
        EXPECT_EQ(s->ColonyAge[k], 0) << k;
    }
    EXPECT_EQ(script.drawn, (std::vector<int>{25, 5, 25, 5})) << "two colonies, two sets of draws";
    EXPECT_EQ(s->NewColonySite, 9);
}

// A colony's people never fall below none nor wrap past the field's top;
// its age stops at the byte's top.
TEST(ColoniesYear, PopulationAndAgeStayWithinTheirFields) {
    auto s = std::make_unique<GameState>();
    s->ColonySiteState[1] = s->ColonySiteState[2] = s->ColonySiteState[3] = 1;
    s->ColonyPopulation[1] = INT32_MAX - 10;
    s->ColonyGrowth[1] = 4;
    s->ColonyPopulation[2] = -500;  // a damaged save
    s->ColonyGrowth[2] = 2;
    s->ColonyAge[3] = 255;
    Script script;
    AdvanceColonies(*s, std::ref(script));
    EXPECT_EQ(s->ColonyPopulation[1], INT32_MAX);
    EXPECT_EQ(s->ColonyPopulation[2], 0);
    EXPECT_EQ(s->ColonyAge[3], 255);
}

// The phase with the game's generator: over many years a colony's stage
// 0 starts an expedition at one in 25.
TEST(ColoniesYear, ANewExpeditionComesOneYearInTwentyFive) {
    Sim sim{31};
    GameState& s = sim.st();
    s.ColonySiteState[6] = 1;
    constexpr int kYears = 50000;
    int started = 0;
    for (int y = 0; y < kYears; ++y) {
        s.ColonyAge[6] = 40;  // past the first year; no extension told
        s.ColonyNewsPhase[6] = 0;
        YearlyColonies(sim, 47);
        if (s.ColonyNewsPhase[6] == 1) ++started;
    }
    // 2000 expected; four standard deviations (about 175) either way.
    EXPECT_NEAR(started, kYears / 25, 175);
}

}  // namespace colonies_year_test
