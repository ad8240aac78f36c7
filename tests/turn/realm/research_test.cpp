// Research in the realm's year: budgets paid and turned into points, the
// draws of inventions, discoveries and geological finds by their odds and
// their conditions, and a realm that researches for thirty years.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "events/event_windows.h"
#include "tests/support/forced_draws.h"
#include "tests/turn/realm/realm_fixture.h"
#include "turn/clock/yearly_turn.h"
#include "turn/realm/research.h"

namespace research_test {
using namespace kalvor;

using kalvor::testing::Realm;

constexpr int N = Realm::N;

void setPoints(GameState& s, int W, int T, int A, int Mi, int Cn, int Ad, int Me) {
    s.ResearchPointsWarfare = static_cast<uint16_t>(W);
    s.ResearchPointsTrade = T;
    s.ResearchPointsAgriculture = static_cast<uint16_t>(A);
    s.ResearchPointsMining = static_cast<uint16_t>(Mi);
    s.ResearchPointsConstruction = static_cast<uint16_t>(Cn);
    s.ResearchPointsAdministration = static_cast<uint16_t>(Ad);
    s.ResearchPointsMedicine = static_cast<uint16_t>(Me);
}

void forgetAllInventions(GameState& s) {
    for (int i = 1; i <= military::kCount; ++i) s.MilitaryInventions[i] = 0;
    for (int i = 1; i <= agrarian::kCount; ++i) s.AgrarianInventions[i] = 0;
    for (int i = 1; i <= civil::kCount; ++i) s.BuildingInventions[i] = 0;
    for (int k = 1; k <= kColonySites; ++k) s.ColonySiteState[k] = 0;
}

// ---- Budgets and points ----------------------------------------------------------

TEST(ResearchPoints, BudgetsTurnIntoPointsWithDiminishingReturns) {
    struct Case {
        int budget, points;
    };
    const Case cases[] = {{0, 0},       {10, 12},      {500, 600},    {501, 551},   {1000, 1100},
                          {1001, 1001}, {2000, 2000},  {2001, 1800},  {2500, 2250}, {2501, 2000},
                          {3000, 2400}};
    for (const Case& c : cases) {
        const auto p = ResearchPointsOf(c.budget);
        ASSERT_TRUE(p.has_value()) << c.budget;
        EXPECT_EQ(*p, c.points) << c.budget;
    }
    // Beyond the bars, where the automatic administration may set a
    // budget, the gold still earns at the top rate.
    EXPECT_EQ(*ResearchPointsOf(3001), 2400);
    EXPECT_EQ(*ResearchPointsOf(65535), 52428);
}

TEST(ResearchPoints, TheYearPaysTheBudgetsAndTheScholarsRegionAddsATenth) {
    Realm f;
    GameState& s = f.s;
    s.NationGold[N] = 20000;
    s.ResearchBudgetWarfare = 3000;
    s.ResearchBudgetTrade = 500;
    s.ResearchBudgetAgriculture = 3000;
    s.ResearchBudgetMining = 3000;
    s.ResearchBudgetConstruction = 1000;
    s.ResearchBudgetAdministration = 2000;
    s.ResearchBudgetMedicine = 10;
    YearlyResearchBudgets(*f.sim, N);
    EXPECT_EQ(s.NationGold[N], 20000 - 12510);
    EXPECT_EQ(s.ResearchPointsWarfare, 2400);
    EXPECT_EQ(s.ResearchPointsTrade, 600);
    EXPECT_EQ(s.ResearchPointsAgriculture, 2400);
    EXPECT_EQ(s.ResearchPointsMining, 2400);
    EXPECT_EQ(s.ResearchPointsConstruction, 1100);
    EXPECT_EQ(s.ResearchPointsAdministration, 2000);
    EXPECT_EQ(s.ResearchPointsMedicine, 12);

    s.SpecialRegionOwned[11] = 1;
    YearlyResearchBudgets(*f.sim, N);
    EXPECT_EQ(s.ResearchPointsWarfare, 2640);
    EXPECT_EQ(s.ResearchPointsTrade, 660);
    EXPECT_EQ(s.ResearchPointsAgriculture, 2400) << "agriculture is not scaled";
    EXPECT_EQ(s.ResearchPointsMining, 2400) << "mining is not scaled";
    EXPECT_EQ(s.ResearchPointsConstruction, 1210);
    EXPECT_EQ(s.ResearchPointsAdministration, 2200);
    EXPECT_EQ(s.ResearchPointsMedicine, 13);
}

// The largest budgets and the scholars' region give points that fit their
// fields; a treasury near its floor does not wrap either.
TEST(ResearchPoints, BudgetsAndPointsNeverWrap) {
    Realm f;
    GameState& s = f.s;
    s.SpecialRegionOwned[11] = 1;
    s.ResearchBudgetWarfare = 3000;
    YearlyResearchBudgets(*f.sim, N);
    ASSERT_EQ(s.ResearchPointsWarfare, 2640);
    for (int f7 = 1; f7 <= kResearchFields; ++f7) ResearchBudget(s, f7) = 65535;
    s.NationGold[N] = INT32_MIN + 100;
    for (int y = 0; y < 3; ++y) YearlyResearchBudgets(*f.sim, N);
    EXPECT_EQ(s.ResearchPointsWarfare, 57670) << "52428 and a tenth, held in 16 bits";
    EXPECT_EQ(s.ResearchPointsAgriculture, 52428);
    EXPECT_EQ(s.NationGold[N], INT32_MIN) << "the treasury stops at its floor";
}

// ---- Draw odds -----------------------------------------------------------------------

// Each row's chance, drawn many times with the seeded generator, lies
// within four standard deviations of the chance the rules give.
TEST(InventionDraws, EachRowHitsByItsOdds) {
    struct Case {
        const char* name;
        int F, W, T, S;  // S: the special region the row reads, owned
        int special;
        int invention;
        double chance;
    };
    const Case cases[] = {
        // F·2500/(W+1): 2·2500/1000 = 5
        {"longbow", 2, 999, 0, 0, 1, military::kLongbow, 1.0 / 5},
        // owning the first special region halves the range: 2·1250/1000 = 2
        {"longbow, region 1", 2, 999, 0, 1, 1, military::kLongbow, 1.0 / 2},
        // 25000/(W+1) = 25, then F = 2
        {"crossbow", 2, 999, 0, 0, 1, military::kCrossbow, 1.0 / 50},
        // 25000/(W+1) = 1, then Random(100·F) = 5: one in 400 at F = 4
        {"gunpowder", 4, 24999, 0, 0, 1, military::kGunpowder, 1.0 / 400},
        // F·5000/(W+T+1): 1·5000/(999+1500+1) = 2
        {"thoroughbred", 1, 999, 1500, 0, 1, military::kThoroughbredHorse, 1.0 / 2},
        // 25000/(W+T+1) = 10, then 2·F = 4
        {"sailing ships", 2, 1499, 1000, 0, 1, military::kSailingShips, 1.0 / 40},
        // 25000/(W+1) = 25, then 10·F = 10
        {"alloy", 1, 999, 0, 0, 1, military::kAlloy, 1.0 / 250},
        // F·2500/(W+1) with the third region: 4·1250/1000 = 5
        {"chivalry, region 3", 4, 999, 0, 1, 3, military::kChivalry, 1.0 / 5},
    };
    constexpr int kTrials = 20000;
    for (const Case& c : cases) {
        Realm f;
        GameState& s = f.s;
        f.sim->reseed(1234);
        s.InventionsFrequency = static_cast<uint8_t>(c.F);
        s.SpecialRegionOwned[c.special] = static_cast<uint8_t>(c.S);
        int hits = 0;
        for (int i = 0; i < kTrials; ++i) {
            forgetAllInventions(s);
            setPoints(s, c.W, c.T, 0, 0, 0, 0, 0);
            YearlyInventions(*f.sim, N);
            hits += s.MilitaryInventions[c.invention];
        }
        const double sd = std::sqrt(kTrials * c.chance * (1 - c.chance));
        EXPECT_NEAR(hits, kTrials * c.chance, 4 * sd + 1) << c.name;
    }
}

TEST(InventionDraws, AgrarianAndCivilRowsHitByTheirOdds) {
    struct Case {
        const char* name;
        int A, Cn, Ad, Me, Mi, W;
        bool researcher;
        bool agrarianTable;
        int invention;
        double chance;
    };
    // F = 2 throughout.
    const Case cases[] = {
        // F·2500/(A+1) = 5000/1000
        {"crop rotation", 999, 0, 0, 0, 0, 0, false, true, agrarian::kCropRotation, 1.0 / 5},
        // the agrarian researcher adds 500: 5000/(499+500+1)
        {"crop rotation, researcher", 499, 0, 0, 0, 0, 0, true, true, agrarian::kCropRotation, 1.0 / 5},
        // F·5000/(A+Cn+1) = 10000/(999+1000+1)
        {"irrigation", 999, 1000, 0, 0, 0, 0, false, true, agrarian::kIrrigation, 1.0 / 5},
        // 25000/(Cn+Mi+1) = 25, then 8·F = 16
        {"tunnels", 0, 499, 0, 0, 500, 0, false, false, civil::kTunnels, 1.0 / 400},
        // F·2500/(Ad+Me+1) = 5000/(499+500+1)
        {"teachings", 0, 0, 499, 500, 0, 0, false, false, civil::kDevelopmentOfTeachings, 1.0 / 5},
        // F·2500/(Me+1) = 5000/2500
        {"medicinal herb", 0, 0, 0, 2499, 0, 0, false, false, civil::kMedicinalHerb, 1.0 / 2},
    };
    constexpr int kTrials = 20000;
    for (const Case& c : cases) {
        Realm f;
        GameState& s = f.s;
        f.sim->reseed(99);
        s.InventionsFrequency = 2;
        s.PersonEmployed[69] = c.researcher ? 1 : 0;
        int hits = 0;
        for (int i = 0; i < kTrials; ++i) {
            forgetAllInventions(s);
            setPoints(s, c.W, 0, c.A, c.Mi, c.Cn, c.Ad, c.Me);
            YearlyInventions(*f.sim, N);
            hits += c.agrarianTable ? s.AgrarianInventions[c.invention] : s.BuildingInventions[c.invention];
        }
        const double sd = std::sqrt(kTrials * c.chance * (1 - c.chance));
        EXPECT_NEAR(hits, kTrials * c.chance, 4 * sd + 1) << c.name;
    }
}

// ---- Conditions ------------------------------------------------------------------------

struct ManyYears {
    Realm f;
    GameState& s = f.s;
    explicit ManyYears(int64_t C, int64_t M, int64_t P) {
        s.RealmChristians = static_cast<int32_t>(C);
        s.RealmMoslems = static_cast<int32_t>(M);
        s.RealmPagans = static_cast<int32_t>(P);
        s.InventionsFrequency = 1;
        f.sim->reseed(5);
    }
    // Years of the richest research, flags kept from year to year.
    void run(int years) {
        for (int y = 0; y < years; ++y) {
            setPoints(s, 3960, 3960, 3600, 3600, 3960, 3960, 3960);
            YearlyInventions(*f.sim, N);
        }
    }
};

TEST(InventionDraws, DiscoveriesFollowTheRealmsConfessions) {
    ManyYears moslem(100, 1000, 100);
    moslem.run(3000);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(moslem.s.ColonySiteState[k], 1) << "site " << k;
    for (int k = 6; k <= 11; ++k) EXPECT_EQ(moslem.s.ColonySiteState[k], 0) << "site " << k;
    EXPECT_EQ(moslem.s.MilitaryInventions[military::kRaceOfCamels], 1);

    ManyYears heathen(0, 100, 1000);
    heathen.run(3000);
    EXPECT_EQ(heathen.s.ColonySiteState[4], 0) << "no Christians, no Canaries";
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(heathen.s.ColonySiteState[k], 0) << "site " << k;
    EXPECT_EQ(heathen.s.MilitaryInventions[military::kRaceOfCamels], 0);
    EXPECT_EQ(heathen.s.ColonySiteState[kColonySiteAmerica], 1);
}

TEST(InventionDraws, PotatoAndCornWaitForAmericaAndNothingIsMadeTwice) {
    ManyYears f(1000, 0, 0);
    // A forgotten America is no colony.
    f.s.ColonySiteState[kColonySiteAmerica] = 2;
    f.run(300);
    EXPECT_EQ(f.s.AgrarianInventions[agrarian::kPotato], 0);
    EXPECT_EQ(f.s.AgrarianInventions[agrarian::kCorn], 0);
    EXPECT_EQ(f.s.ColonySiteState[kColonySiteAmerica], 2) << "a forgotten site is never drawn again";

    f.s.ColonySiteState[kColonySiteAmerica] = 1;
    f.run(300);
    EXPECT_EQ(f.s.AgrarianInventions[agrarian::kPotato], 1);
    EXPECT_EQ(f.s.AgrarianInventions[agrarian::kCorn], 1);
    // What is made is never drawn again: with everything made, a further
    // year brings no news.
    for (int i = 1; i <= military::kCount; ++i) f.s.MilitaryInventions[i] = 1;
    for (int i = 1; i <= civil::kCount; ++i) f.s.BuildingInventions[i] = 1;
    for (int i = 1; i <= agrarian::kCount; ++i) f.s.AgrarianInventions[i] = 1;
    f.run(1);
    for (int k = 1; k <= military::kCount; ++k) EXPECT_EQ(f.s.MilitaryInventionNews[k], 0) << k;
    for (int k = 1; k <= agrarian::kCount; ++k) EXPECT_EQ(f.s.AgrarianInventionNews[k], 0) << k;
    for (int k = 1; k <= civil::kCount; ++k) EXPECT_EQ(f.s.BuildingInventionNews[k], 0) << k;
}

TEST(InventionDraws, NewsFlagsPairWithTheirInventionsAndArmTheWindows) {
    Realm f;
    GameState& s = f.s;
    s.InventionsFrequency = 1;
    s.InventionTrigger = s.AgrarinventTrigger = s.BauinventTrigger = 500;
    // Longbow alone can hit: F·2500/(W+1) = 1 with W = 2499; every other
    // row of its table is already made.
    for (int i = 1; i <= military::kCount; ++i) s.MilitaryInventions[i] = 1;
    s.MilitaryInventions[military::kLongbow] = 0;
    for (int i = 1; i <= agrarian::kCount; ++i) s.AgrarianInventions[i] = 1;
    for (int i = 1; i <= civil::kCount; ++i) s.BuildingInventions[i] = 1;
    for (int k = 1; k <= kColonySites; ++k) s.ColonySiteState[k] = 1;
    setPoints(s, 2499, 0, 0, 0, 0, 0, 0);
    YearlyInventions(*f.sim, N);
    EXPECT_EQ(s.MilitaryInventions[military::kLongbow], 1);
    EXPECT_EQ(s.MilitaryInventionNews[2], 1) << "the longbow is the second row drawn";
    for (int k = 1; k <= military::kCount; ++k)
        if (k != 2) {
            EXPECT_EQ(s.MilitaryInventionNews[k], 0) << k;
        }
    EXPECT_EQ(s.InventionTrigger, 0);
    EXPECT_EQ(s.AgrarinventTrigger, 500) << "no agrarian news";
    EXPECT_EQ(s.BauinventTrigger, 500);
    for (int k = 1; k <= military::kCount; ++k) EXPECT_NE(kMilitaryDrawOrder[static_cast<size_t>(k)], 0);
}

// ---- Geological surveys --------------------------------------------------------------

TEST(GeologicalSurveys, EachFindLiesInARegionThatProducesItsGood) {
    struct Case {
        int kind;
        int good;  // RegionGood number
    };
    const Case cases[] = {{geology::kGold, 0},  {geology::kSilver, 11}, {geology::kCopper, 12},
                          {geology::kTin, 13},  {geology::kSalt, 16},   {geology::kIron, 10},
                          {geology::kMarble, 15}};
    for (const Case& c : cases) {
        Realm f(0);
        GameState& s = f.s;
        f.own(3, 100000);
        f.own(7, 100000);
        for (int r : {3, 7})
            for (int g = 0; g <= 18; ++g) s.RegionGood(g)[r] = 0;
        s.RegionGood(c.good)[7] = 1;
        s.InventionsFrequency = 1;
        s.ResearchPointsMining = 1250;  // the first draw always hits
        for (int y = 0; y < 200 && s.GeologyFinds[c.kind] == 0; ++y) YearlyGeologicalSurveys(*f.sim, N);
        ASSERT_EQ(s.GeologyFinds[c.kind], 1) << c.kind;
        EXPECT_EQ(s.GeologyNews[c.kind], 1);
        EXPECT_EQ(s.GeologyRegionTable[c.kind][7], 1);
        EXPECT_EQ(s.GeologyRegionTable[c.kind][3], 0);
        EXPECT_EQ(s.GeologyFindRegion, 7);
        EXPECT_EQ(s.GeoforschTrigger, 0);
        for (int g = 1; g <= geology::kCount; ++g)
            if (g != c.kind) {
                EXPECT_EQ(s.GeologyFinds[g], 0) << "kind " << g << " needs a good region 7 lacks";
            }
    }
}

TEST(GeologicalSurveys, DrawsByTheirOddsAndFindEachKindOnce) {
    struct Case {
        int mining;
        bool geologist;
        double chance;  // of the gold find in one region, F = 1
    };
    // Random(2500/(Mi + 500·e70 + 1)) = 0 and Random(10) = 0.
    const Case cases[] = {{1250, false, 1.0 / 10}, {1249, false, 1.0 / 20}, {749, true, 1.0 / 20},
                          {0, true, 1.0 / 40}};
    constexpr int kTrials = 20000;
    for (const Case& c : cases) {
        Realm f(0);
        GameState& s = f.s;
        f.own(1, 100000);
        for (int g = 0; g <= 18; ++g) s.RegionGood(g)[1] = 0;
        s.RegionGoodGold[1] = 1;
        s.InventionsFrequency = 1;
        s.ResearchPointsMining = static_cast<uint16_t>(c.mining);
        s.PersonEmployed[70] = c.geologist ? 1 : 0;
        f.sim->reseed(77);
        int hits = 0;
        for (int i = 0; i < kTrials; ++i) {
            s.GeologyFinds[geology::kGold] = 0;
            YearlyGeologicalSurveys(*f.sim, N);
            hits += s.GeologyFinds[geology::kGold];
        }
        const double sd = std::sqrt(kTrials * c.chance * (1 - c.chance));
        EXPECT_NEAR(hits, kTrials * c.chance, 4 * sd + 1) << c.mining;
    }

    // Once made, the gold find is never drawn again, even in another gold
    // region after the first is lost.
    Realm f(0);
    GameState& s = f.s;
    f.own(1, 100000);
    f.own(2, 100000);
    s.RegionGoodGold[1] = s.RegionGoodGold[2] = 1;
    s.InventionsFrequency = 1;
    s.ResearchPointsMining = 1250;
    for (int y = 0; y < 200 && s.GeologyFinds[geology::kGold] == 0; ++y) YearlyGeologicalSurveys(*f.sim, N);
    ASSERT_EQ(s.GeologyFinds[geology::kGold], 1);
    const int first = s.GeologyFindRegion;
    s.RegionOwner[first] = 3;
    for (int y = 0; y < 200; ++y) YearlyGeologicalSurveys(*f.sim, N);
    EXPECT_EQ(s.GeologyRegionTable[geology::kGold][first == 1 ? 2 : 1], 0);
    EXPECT_EQ(s.GeologyNews[geology::kGold], 0);
}

// Each kind of find in a region that produces its good alone: the two
// draws at the edges of their ranges, Random(2500/(Mi + 500 e70 + 1)) = 0
// and Random(10F) = 0, and no other draw. With Mi + 500 e70 at 1250 the
// first range is 1 and is no draw at all.
TEST(GeologicalSurveys, EachKindDrawsFromItsRangesAtTheirEdges) {
    using kalvor::testing::Edge;
    using kalvor::testing::ForcedDraw;
    struct Kind {
        int kind, good;  // the good by its number, 0 gold
    };
    const Kind kinds[] = {{geology::kGold, 0}, {geology::kSilver, 11}, {geology::kCopper, 12}, {geology::kTin, 13},
                          {geology::kSalt, 16}, {geology::kIron, 10},  {geology::kMarble, 15}};
    struct Points {
        int mining;
        bool geologist;
        int range;  // 2500/(Mi + 500 e70 + 1)
    };
    const Points points[] = {{24, false, 100}, {24, true, 4}, {1249, false, 2}, {749, true, 2}, {1250, false, 1},
                             {750, true, 1}};
    // A draw's value at an edge, and whether the find is made.
    struct Probe {
        int value;
        Edge edge;
        bool found;
    };
    const Probe probes[] = {{0, Edge::High, true}, {1, Edge::Low, false}};
    for (const Kind& k : kinds)
        for (const Points& pts : points)
            for (int probed = 0; probed <= 1; ++probed)
                for (const Probe& probe : probes) {
                    if (probed == 0 && pts.range < 2) continue;
                    SCOPED_TRACE("kind " + std::to_string(k.kind) + ", mining " + std::to_string(pts.mining) +
                                 (pts.geologist ? " with the geologist" : "") + ", draw " + std::to_string(probed) +
                                 ", value " + std::to_string(probe.value));
                    Realm f(0);
                    GameState& s = f.s;
                    f.own(9, 100000);
                    for (int g = 0; g <= 18; ++g) s.RegionGood(g)[9] = 0;
                    s.RegionGood(k.good)[9] = 1;
                    s.InventionsFrequency = 2;
                    s.ResearchPointsMining = static_cast<uint16_t>(pts.mining);
                    s.PersonEmployed[70] = pts.geologist ? 1 : 0;
                    s.GeoforschTrigger = 500;
                    std::vector<ForcedDraw> draws;
                    const int second = pts.range >= 2 ? 1 : 0;  // the place of Random(20)
                    if (pts.range >= 2)
                        draws.push_back(probed == 0 ? ForcedDraw{0, pts.range, probe.value, probe.edge}
                                                    : ForcedDraw{0, pts.range, 0});
                    const bool secondDrawn = probed == 1 || probe.found;
                    if (secondDrawn)
                        draws.push_back(probed == 1 ? ForcedDraw{second, 20, probe.value, probe.edge}
                                                    : ForcedDraw{second, 20, 0});
                    const auto start = kalvor::testing::StateWithDraws(draws);
                    ASSERT_TRUE(start.has_value());
                    kalvor::testing::SetGenerator(s.RandomGeneratorState, *start);
                    YearlyGeologicalSurveys(*f.sim, N);
                    EXPECT_EQ(s.GeologyFinds[k.kind], probe.found ? 1 : 0);
                    EXPECT_EQ(s.GeologyNews[k.kind], probe.found ? 1 : 0);
                    EXPECT_EQ(s.GeologyRegionTable[k.kind][9], probe.found ? 1 : 0);
                    EXPECT_EQ(s.GeologyFindRegion, probe.found ? 9 : 0);
                    EXPECT_EQ(s.GeoforschTrigger, probe.found ? 0 : 500);
                    for (int g = 1; g <= geology::kCount; ++g)
                        if (g != k.kind) {
                            EXPECT_EQ(s.GeologyFinds[g], 0) << g;
                        }
                    // Exactly the draws named.
                    RandomWords w{};
                    kalvor::testing::SetGenerator(w, *start);
                    for (size_t i = 0; i < draws.size(); ++i) rng::next(w);
                    for (int i = 1; i <= 4; ++i) EXPECT_EQ(w[i], s.RandomGeneratorState[i]) << "word " << i;
                }
}

// ---- Thirty years of research ----------------------------------------------------------

// A realm with its budgets at the top runs thirty years of its yearly step,
// the announcement windows taking their events between the years: the
// inventions come in the order their conditions allow, and every one made
// shows in the counters it raises.
TEST(ResearchYears, ThirtyYearsOfHighBudgetsInventInTheOrderOfTheirConditions) {
    Realm f;
    GameState& s = f.s;
    s.NationGold[N] = 1'000'000;
    s.InventionsFrequency = 1;
    s.RealmChristians = 1000;
    for (int k = 1; k <= kResearchFields; ++k) ResearchBudget(s, k) = 3000;
    s.ColonySiteState[kColonySiteAmerica] = 0;
    f.sim->reseed(2024);

    auto poll = [&](WindowId w) { PollEventWindow(*f.sim, *FindEventWindow(w)); };
    int potatoYear = -1, americaYear = -1;
    for (int y = 0; y < 30; ++y) {
        s.Year = static_cast<uint8_t>(y);
        s.NationGold[N] = 1'000'000;
        LocalRealmYear(*f.sim);
        for (WindowId w : {WindowId::invention, WindowId::agrarinvent, WindowId::bauinvent}) poll(w);
        if (americaYear < 0 && s.ColonySiteState[kColonySiteAmerica] == 1) americaYear = y;
        if (potatoYear < 0 && s.AgrarianInventions[agrarian::kPotato] == 1) potatoYear = y;
        EXPECT_GT(s.ResearchPointsWarfare, 0);
    }
    // Potatoes only from a colonised America, and never in the same year's
    // draws before it (the discoveries are drawn first).
    if (potatoYear >= 0) {
        ASSERT_GE(americaYear, 0);
        EXPECT_GE(potatoYear, americaYear);
    }
    EXPECT_EQ(s.MilitaryInventions[military::kRaceOfCamels], 0) << "a Christian realm breeds no camels";
    // With the richest budgets the administration's and medicine's
    // inventions come at once (their ranges are 0).
    for (int k = civil::kCoordinatedAdministration; k <= civil::kMedicinalHerb; ++k)
        EXPECT_EQ(s.BuildingInventions[k], 1) << k;

    // The counters are exactly what the made inventions raise.
    int agrarianProgress = 0, prosperityProgress = 0;
    for (int k = 1; k <= agrarian::kCount; ++k) {
        if (s.AgrarianInventions[k] != 1) continue;
        const bool newWorld = k == agrarian::kPotato || k == agrarian::kCorn;
        agrarianProgress += newWorld ? 3 : 1;
        prosperityProgress += newWorld ? 3 : 0;
    }
    std::array<int, 6> building{};
    for (int k = 1; k <= 4; ++k) building[static_cast<size_t>(k)] = s.BuildingInventions[k];
    prosperityProgress += s.BuildingInventions[civil::kBookkeeping] + s.BuildingInventions[civil::kDevelopmentOfTeachings];
    building[5] = s.BuildingInventions[civil::kDevelopmentOfTeachings] + s.BuildingInventions[civil::kMedicalDevelopment] +
                  s.BuildingInventions[civil::kMedicinalHerb];
    EXPECT_EQ(s.AgrarianProgress, agrarianProgress);
    EXPECT_EQ(s.ProsperityProgress, prosperityProgress);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(s.BuildingProgress[k], building[static_cast<size_t>(k)]) << k;
}

// The aims of the game count the musket, the cannon, the potato and the
// corn by these numbers in their made-flag tables; the draws make them
// there.
TEST(InventionNumbers, TheAimsInventionsAreMadeWhereTheAimsLook) {
    EXPECT_EQ(military::kMusket, 8);
    EXPECT_EQ(military::kCannon, 9);
    EXPECT_EQ(agrarian::kPotato, 4);
    EXPECT_EQ(agrarian::kCorn, 5);
    Realm f;
    GameState& s = f.s;
    s.InventionsFrequency = 1;
    s.RealmChristians = 1000;
    s.ColonySiteState[kColonySiteAmerica] = 1;
    s.MilitaryInventions[military::kGunpowder] = 1;
    for (int y = 0; y < 200; ++y) {
        setPoints(s, 3960, 3960, 3600, 3600, 3960, 3960, 3960);
        YearlyInventions(*f.sim, N);
    }
    EXPECT_EQ(s.MilitaryInventions[8], 1);
    EXPECT_EQ(s.MilitaryInventions[9], 1);
    EXPECT_EQ(s.AgrarianInventions[4], 1);
    EXPECT_EQ(s.AgrarianInventions[5], 1);
}

}  // namespace research_test
