// The ruler's court: acts and donations, the basic rights, the people's
// reactions of the year, and the choices of the basic-rights window.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "core/sim.h"
#include "state/state_schema.h"
#include "tests/support/forced_draws.h"
#include "turn/realm/court_acts.h"

namespace court_acts_test {
using namespace kalvor;

constexpr int N = 47;

// A realm of 1,000,010 subjects whose confessions add up to 1,000,000, so
// that fitting the confessions to the subjects leaves them as they are.
struct Court {
    Sim sim{5};
    GameState& s = sim.st();
    Court() {
        s.LocalPlayer = 1;
        s.NationSubjects[N] = 1000010;
        s.RealmChristians = 600000;
        s.RealmMoslems = 300000;
        s.RealmPagans = 100000;
        s.RealmMood = 10000;
        s.NationProsperity[N] = 10000;
        s.NationGold[N] = 10000;
        s.NationArmyGuidance[N] = 1000;
    }
};

TEST(CourtActs, MoodGoldAndStores) {
    struct Case {
        const char* what;
        int O, T, F, A, U;
        bool orator, secondOrator;
        int32_t wine, cereals;
        int32_t mood, gold, wineAfter, cerealsAfter;
        int prosperity, guidance;
    } cases[] = {
        {"nothing", 0, 0, 0, 0, 0, false, false, 0, 0, 10000, 10000, 0, 0, 10000, 1000},
        {"two orations", 2, 0, 0, 0, 0, false, false, 0, 0, 10020, 10000, 0, 0, 10000, 1000},
        {"two orations, an orator", 2, 0, 0, 0, 0, true, false, 0, 0, 10050, 10000, 0, 0, 10000, 1000},
        {"three orations, both orators", 3, 0, 0, 0, 0, true, true, 0, 0, 10078, 10000, 0, 0, 10000, 1000},
        {"three travels", 0, 3, 0, 0, 0, false, false, 0, 0, 10030, 9250, 0, 0, 10000, 1000},
        {"two feasts, no wine", 0, 0, 2, 0, 0, false, false, 0, 0, 10030, 9800, 0, 0, 10000, 1000},
        // 250 > 198: 200 wine pays; the 50 left are taken as 50 gold.
        {"two feasts, 250 wine", 0, 0, 2, 0, 0, false, false, 250, 0, 10030, 10050, 0, 0, 10000, 1000},
        {"two feasts, 150 wine", 0, 0, 2, 0, 0, false, false, 150, 0, 10030, 9950, 0, 0, 10000, 1000},
        {"two feasts, 199 wine", 0, 0, 2, 0, 0, false, false, 199, 0, 10030, 10000, -1, 0, 10000, 1000},
        // Prosperity 10,010: mood + 200,000 / 10,010 = 19.
        {"two alms, no cereals", 0, 0, 0, 2, 0, false, false, 0, 0, 10019, 9800, 0, 0, 10010, 1000},
        {"five alms, 1000 cereals", 0, 0, 0, 5, 0, false, false, 0, 1000, 10049, 10000, 0, 500, 10025, 1000},
        {"three tournaments", 0, 0, 0, 0, 3, false, false, 0, 0, 10015, 10000, 0, 0, 10000, 1030},
    };
    for (const Case& c : cases) {
        Court f;
        f.s.Orations = static_cast<uint8_t>(c.O);
        f.s.Travels = static_cast<uint8_t>(c.T);
        f.s.Feasts = static_cast<uint8_t>(c.F);
        f.s.Alms = static_cast<uint8_t>(c.A);
        f.s.Tournaments = static_cast<uint8_t>(c.U);
        f.s.PersonEmployed[54] = c.orator ? 1 : 0;
        f.s.PersonEmployed[13] = c.secondOrator ? 1 : 0;
        f.s.StockWine = c.wine;
        f.s.StockCereals = c.cereals;
        YearlyCourtActs(f.sim, N);
        EXPECT_EQ(f.s.RealmMood, c.mood) << c.what;
        EXPECT_EQ(f.s.NationGold[N], c.gold) << c.what;
        EXPECT_EQ(f.s.StockWine, c.wineAfter) << c.what;
        EXPECT_EQ(f.s.StockCereals, c.cerealsAfter) << c.what;
        EXPECT_EQ(f.s.NationProsperity[N], c.prosperity) << c.what;
        EXPECT_EQ(f.s.NationArmyGuidance[N], c.guidance) << c.what;
        EXPECT_EQ(f.s.RealmChristians, 600000) << c.what;
        EXPECT_EQ(f.s.OrationFatigue, c.O - 1) << c.what;
        EXPECT_EQ(f.s.TravelFatigue, c.T - 1) << c.what;
        EXPECT_EQ(f.s.FeastFatigue, c.F - 1) << c.what;
        EXPECT_EQ(f.s.AlmsFatigue, c.A - 1) << c.what;
        EXPECT_EQ(f.s.TournamentFatigue, c.U - 1) << c.what;
        EXPECT_EQ(f.s.DonationChristiansFatigue, -1) << c.what;
    }
}

TEST(CourtActs, AtTheLimitsNothingWraps) {
    Court f;
    f.s.NationProsperity[N] = 65535;
    f.s.NationArmyGuidance[N] = 65530;
    f.s.NationGold[N] = INT32_MIN + 100;
    f.s.RealmMood = INT32_MAX - 10;
    f.s.Alms = 5;
    f.s.Tournaments = 5;
    f.s.Travels = 3;
    YearlyCourtActs(f.sim, N);
    EXPECT_EQ(f.s.NationProsperity[N], 65535);
    EXPECT_EQ(f.s.NationArmyGuidance[N], 65535);
    EXPECT_EQ(f.s.NationGold[N], INT32_MIN);
    EXPECT_EQ(f.s.RealmMood, INT32_MAX);
}

TEST(CourtActs, DonationsMoveMoodAndConfessions) {
    Court f;
    f.s.DonationChristians = 3;
    YearlyCourtActs(f.sim, N);
    // 3 x 600,000 x 11 / 1,000,010 = 19.
    EXPECT_EQ(f.s.RealmMood, 10019);
    EXPECT_EQ(f.s.NationGold[N], 9700);
    EXPECT_EQ(f.s.DonationChristiansFatigue, 2);
    EXPECT_EQ(f.s.DonationMoslemsFatigue, -1);
    // 600 x 1003 = 601,800 Christians; fitted to the subjects the three
    // counts shrink by 49 / 50 (scale 5,000,050 / 100,181).
    EXPECT_EQ(f.s.RealmChristians, 601800 * 49 / 50);
    EXPECT_EQ(f.s.RealmMoslems, 300000 * 49 / 50);
    EXPECT_EQ(f.s.RealmPagans, 100000 * 49 / 50);

    // A level of 0 only truncates to thousands.
    Court odd;
    odd.s.RealmPagans = 100999;
    odd.s.RealmChristians = 599001;
    YearlyCourtActs(odd.sim, N);
    EXPECT_EQ(odd.s.RealmPagans, 100000);
    EXPECT_EQ(odd.s.RealmChristians, 599000);

    // A realm without subjects: the donation moves no mood and nothing fails.
    Court empty;
    empty.s.NationSubjects[N] = 0;
    empty.s.DonationMoslems = 5;
    YearlyCourtActs(empty.sim, N);
    EXPECT_EQ(empty.s.RealmMood, 10000);
    EXPECT_EQ(empty.s.NationGold[N], 9500);
}

TEST(CourtActs, Missionaries) {
    // Subjects chosen so that the fitting after the mission keeps the counts.
    Court f;
    f.s.PersonEmployed[14] = 1;
    f.s.NationSubjects[N] = 1004010;
    YearlyCourtActs(f.sim, N);
    EXPECT_EQ(f.s.RealmChristians, 604000);  // + (300,000 + 100,000) / 100

    Court m;
    m.s.PersonEmployed[15] = 1;
    m.s.NationSubjects[N] = 1007010;
    YearlyCourtActs(m.sim, N);
    EXPECT_EQ(m.s.RealmMoslems, 307000);  // + (600,000 + 100,000) / 100
}

TEST(BasicRights, EachRightOnItsOwn) {
    struct Case {
        const char* what;
        int ban, justice, pagans, christians, moslems, liberty;
        int32_t mood;
        int prosperity;
    } cases[] = {
        {"none", 0, 0, 0, 0, 0, 0, 10000, 10000},
        // The ban pleases the Christian majority: -(400,000 - 600,000) / 100,000.
        {"slave-trade ban", 1, 0, 0, 0, 0, 0, 10002, 9995},
        {"repressive justice", 0, 1, 0, 0, 0, 0, 9980, 10000},
        // K = 40,000: (600,000 + 300,000 - 900,000) / K = 0.
        {"pagans suppressed", 0, 0, 1, 0, 0, 0, 10000, 10000},
        // (100,000 + 300,000 - 5,400,000) / 40,000 = -125.
        {"christians suppressed", 0, 0, 0, 1, 0, 0, 9875, 10000},
        // (600,000 + 100,000 - 2,700,000) / 40,000 = -50.
        {"moslems suppressed", 0, 0, 0, 0, 1, 0, 9950, 10000},
        // 10,000 x 101 / 100 - 90.
        {"liberty of opinion", 0, 0, 0, 0, 0, 1, 10010, 10000},
    };
    for (const Case& c : cases) {
        Court f;
        f.s.StockSlaves = 700;
        f.s.SlaveTradeBan = static_cast<uint8_t>(c.ban);
        f.s.RepressiveJustice = static_cast<uint8_t>(c.justice);
        f.s.PagansSuppressed = static_cast<uint8_t>(c.pagans);
        f.s.ChristiansSuppressed = static_cast<uint8_t>(c.christians);
        f.s.MoslemsSuppressed = static_cast<uint8_t>(c.moslems);
        f.s.LibertyOfOpinion = static_cast<uint8_t>(c.liberty);
        YearlyBasicRights(f.sim, N);
        EXPECT_EQ(f.s.RealmMood, c.mood) << c.what;
        EXPECT_EQ(f.s.NationProsperity[N], c.prosperity) << c.what;
        EXPECT_EQ(f.s.StockSlaves, c.ban == 1 ? 0 : 700) << c.what;
    }
}

TEST(BasicRights, SuppressionTakesAHundredth) {
    Court f;
    f.s.ChristiansSuppressed = 1;
    YearlyBasicRights(f.sim, N);
    EXPECT_EQ(f.s.RealmChristians, 594000);
}

TEST(BasicRights, LibertyOfOpinionAroundNineThousand) {
    for (auto [mood, after] : {std::pair{9000, 9000}, {20000, 20110}, {5000, 4960}, {-1000, -1100}}) {
        Court f;
        f.s.RealmMood = mood;
        f.s.LibertyOfOpinion = 1;
        YearlyBasicRights(f.sim, N);
        EXPECT_EQ(f.s.RealmMood, after) << mood;
    }
}

TEST(BasicRights, RepressiveJusticeFinesAfterTheCut) {
    Court f;
    f.s.Criminality = 11000;
    f.s.Corruption = 5500;
    f.s.RepressiveJustice = 1;
    RandomWords r = f.s.RandomGeneratorState;
    const int draw = rng::draw(r, 101);
    YearlyBasicRights(f.sim, N);
    EXPECT_EQ(f.s.Criminality, 10000);
    EXPECT_EQ(f.s.Corruption, 5000);
    EXPECT_EQ(f.s.NationGold[N], 10000 + draw + 50);

    // Without it nothing is cut and nothing fined, but the draw is made.
    Court mild;
    mild.s.Criminality = 11000;
    RandomWords m = mild.s.RandomGeneratorState;
    rng::draw(m, 101);
    YearlyBasicRights(mild.sim, N);
    EXPECT_EQ(mild.s.Criminality, 11000);
    EXPECT_EQ(mild.s.NationGold[N], 10000);
    EXPECT_EQ(mild.s.RandomGeneratorState.v, m.v);
}

TEST(BasicRights, SuppressionInATinyRealmDoesNotFail) {
    for (int32_t subjects : {0, 24}) {
        Court f;
        f.s.NationSubjects[N] = subjects;
        f.s.RealmChristians = 20;
        f.s.RealmMoslems = 3;
        f.s.RealmPagans = 1;
        f.s.PagansSuppressed = 1;
        f.s.LibertyOfOpinion = 0;
        YearlyBasicRights(f.sim, N);
        EXPECT_EQ(f.s.RealmMood, 10000) << subjects;
    }
}

TEST(BasicRights, MoodBonus) {
    Court f;
    f.s.MoodBonusFlag = 1;
    YearlyBasicRights(f.sim, N);
    EXPECT_EQ(f.s.RealmMood, 10500);
}

// The year's reactions: each drawn as the odds say, with the draws
// foreseen in their order (successes first, then too many).
TEST(BasicRightsNews, SuccessesAndTooMany) {
    Court f;
    f.s.Orations = 2;
    f.s.Feasts = 3;
    f.s.Alms = 0;
    f.s.OrationFatigue = 100;
    f.s.FeastFatigue = 81;
    f.s.TravelFatigue = 1000;  // no travels: never too many
    f.s.TournamentsTooMany = 1;  // last year's flag is cleared
    f.s.GrundrechteventTrigger = 7;
    RandomWords r = f.s.RandomGeneratorState;
    const bool orations = rng::draw(r, 100) == 1;        // 200 / 2
    const bool feasts = rng::draw(r, 116) == 1;          // 350 / 3
    const bool boredOrations = rng::draw(r, 50) == 1;    // 5000 / 100
    const bool boredFeasts = rng::draw(r, 98) == 1;      // 8000 / 81
    BasicRightsNews(f.sim, N);
    EXPECT_EQ(f.s.OrationSuccess, orations ? 1 : 0);
    EXPECT_EQ(f.s.FeastSuccess, feasts ? 1 : 0);
    EXPECT_EQ(f.s.OrationsTooMany, boredOrations ? 1 : 0);
    EXPECT_EQ(f.s.FeastsTooMany, boredFeasts ? 1 : 0);
    EXPECT_EQ(f.s.TravelsSuccess + f.s.AlmsSuccess + f.s.TournamentSuccess, 0);
    EXPECT_EQ(f.s.TravelsTooMany + f.s.AlmsTooMany + f.s.TournamentsTooMany, 0);
    EXPECT_EQ(f.s.RandomGeneratorState.v, r.v) << "no other draw";
    EXPECT_EQ(f.s.GrundrechteventTrigger, orations || feasts || boredOrations || boredFeasts ? 0 : 7);
}

// Too many acts need more than one oration or travel (two feasts, alms or
// tournaments) a year and a fatigue above 50 (80): at either threshold no
// draw is made, one above it the draw of odds / fatigue is.
TEST(BasicRightsNews, TooManyOnlyAboveBothThresholds) {
    struct Case {
        const char* what;
        uint8_t GameState::*count;
        int32_t GameState::*fatigue;
        uint8_t GameState::*tooMany;
        int n, tired;
        std::vector<int> draws;  // success, then too many
    };
    using S = GameState;
    const Case cases[] = {
        {"orations at fatigue 50", &S::Orations, &S::OrationFatigue, &S::OrationsTooMany, 2, 50, {100}},
        {"orations at fatigue 51", &S::Orations, &S::OrationFatigue, &S::OrationsTooMany, 2, 51, {100, 98}},
        {"one oration", &S::Orations, &S::OrationFatigue, &S::OrationsTooMany, 1, 1000, {200}},
        {"travels at fatigue 50", &S::Travels, &S::TravelFatigue, &S::TravelsTooMany, 2, 50, {100}},
        {"travels at fatigue 51", &S::Travels, &S::TravelFatigue, &S::TravelsTooMany, 2, 51, {100, 98}},
        {"feasts at fatigue 80", &S::Feasts, &S::FeastFatigue, &S::FeastsTooMany, 3, 80, {116}},
        {"feasts at fatigue 81", &S::Feasts, &S::FeastFatigue, &S::FeastsTooMany, 3, 81, {116, 98}},
        {"two feasts", &S::Feasts, &S::FeastFatigue, &S::FeastsTooMany, 2, 1000, {175}},
        {"three feasts", &S::Feasts, &S::FeastFatigue, &S::FeastsTooMany, 3, 1000, {116, 8}},
        {"alms at fatigue 80", &S::Alms, &S::AlmsFatigue, &S::AlmsTooMany, 3, 80, {116}},
        {"alms at fatigue 81", &S::Alms, &S::AlmsFatigue, &S::AlmsTooMany, 3, 81, {116, 98}},
        {"two alms", &S::Alms, &S::AlmsFatigue, &S::AlmsTooMany, 2, 1000, {175}},
        {"tournaments at fatigue 80", &S::Tournaments, &S::TournamentFatigue, &S::TournamentsTooMany, 3, 80, {116}},
        {"tournaments at fatigue 81", &S::Tournaments, &S::TournamentFatigue, &S::TournamentsTooMany, 3, 81,
         {116, 98}},
        {"two tournaments", &S::Tournaments, &S::TournamentFatigue, &S::TournamentsTooMany, 2, 1000, {175}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeds until the too-many draw, where there is one, comes up; 50
        // seeds where there is none.
        const bool drawn = c.draws.size() == 2;
        Court f;
        f.s.*c.count = static_cast<uint8_t>(c.n);
        f.s.*c.fatigue = c.tired;
        bool tooMany = false;
        for (uint64_t seed = 1; seed < (drawn ? 3000u : 50u) && !tooMany; ++seed) {
            f.sim.reseed(seed);
            RandomWords r = f.s.RandomGeneratorState;
            bool last = false;
            for (int odds : c.draws) last = rng::draw(r, odds) == 1;
            BasicRightsNews(f.sim, N);
            ASSERT_EQ(f.s.RandomGeneratorState.v, r.v) << "only these draws";
            const bool bored = drawn && last;
            ASSERT_EQ(f.s.*c.tooMany, bored ? 1 : 0);
            tooMany = bored;
        }
        EXPECT_EQ(tooMany, drawn);
    }
}

// The five acts as the year's reactions read them: the count, the
// fatigue, and the flags of a success and of too many.
struct ActFields {
    const char* name;
    uint8_t GameState::*count;
    int32_t GameState::*fatigue;
    uint8_t GameState::*success;
    uint8_t GameState::*tooMany;
};
using S = GameState;
const ActFields kOrations{"orations", &S::Orations, &S::OrationFatigue, &S::OrationSuccess, &S::OrationsTooMany};
const ActFields kTravels{"travels", &S::Travels, &S::TravelFatigue, &S::TravelsSuccess, &S::TravelsTooMany};
const ActFields kFeasts{"feasts", &S::Feasts, &S::FeastFatigue, &S::FeastSuccess, &S::FeastsTooMany};
const ActFields kAlms{"alms", &S::Alms, &S::AlmsFatigue, &S::AlmsSuccess, &S::AlmsTooMany};
const ActFields kTournaments{"tournaments", &S::Tournaments, &S::TournamentFatigue, &S::TournamentSuccess,
                            &S::TournamentsTooMany};
const ActFields* const kActs[] = {&kOrations, &kTravels, &kFeasts, &kAlms, &kTournaments};

// Each act's odds, one act a year: a success one time in 200 (orations,
// travels) or 350 (feasts, alms, tournaments) divided by the count; too
// many, past more than one (two) a year and a fatigue above 50 (80), one
// time in 5000 (8000) divided by the fatigue, drawn after the success.
// The generator is set so that the draw comes out as 1 at the very edges
// of what the odds accept (tests/support/forced_draws.h), where a draw of
// one in a neighbouring number misses; the fatigues 1667 and 2667 tell
// 5000 and 8000 from 5001 and 8001, the fatigue 100 from 4999 and 7999.
// Then both draws miss (0, and 2 where the odds allow it), and nothing
// is set.
TEST(BasicRightsNews, EachActsOddsAtTheEdgesOfItsDraws) {
    using kalvor::testing::Edge;
    using kalvor::testing::ForcedDraw;
    struct Row {
        const ActFields* act;
        int count, fatigue;
        int successOdds;
        int tooManyOdds;  // 0: no draw of too many
    };
    const Row rows[] = {
        // count, fatigue: one in 200 / count; one in 5000 / fatigue
        {&kOrations, 1, 1000, 200, 0},  // one oration is never too many
        {&kOrations, 2, 50, 100, 0},    // a fatigue of 50 is not above 50
        {&kOrations, 2, 51, 100, 98},
        {&kOrations, 3, 100, 66, 50},
        {&kOrations, 3, 1667, 66, 2},
        {&kTravels, 1, 1000, 200, 0},
        {&kTravels, 2, 50, 100, 0},
        {&kTravels, 2, 51, 100, 98},
        {&kTravels, 3, 100, 66, 50},
        {&kTravels, 3, 1667, 66, 2},
        // count, fatigue: one in 350 / count; one in 8000 / fatigue
        {&kFeasts, 1, 1000, 350, 0},
        {&kFeasts, 2, 1000, 175, 0},  // two feasts are never too many
        {&kFeasts, 3, 80, 116, 0},    // a fatigue of 80 is not above 80
        {&kFeasts, 3, 81, 116, 98},
        {&kFeasts, 4, 100, 87, 80},
        {&kFeasts, 5, 2667, 70, 2},
        {&kAlms, 1, 1000, 350, 0},
        {&kAlms, 2, 1000, 175, 0},
        {&kAlms, 3, 80, 116, 0},
        {&kAlms, 3, 81, 116, 98},
        {&kAlms, 4, 100, 87, 80},
        {&kAlms, 5, 2667, 70, 2},
        {&kTournaments, 1, 1000, 350, 0},
        {&kTournaments, 2, 1000, 175, 0},
        {&kTournaments, 3, 80, 116, 0},
        {&kTournaments, 3, 81, 116, 98},
        {&kTournaments, 4, 100, 87, 80},
        {&kTournaments, 5, 2667, 70, 2},
    };
    for (const Row& row : rows) {
        const ActFields& a = *row.act;
        const bool tooManyDrawn = row.tooManyOdds != 0;
        // Variants 0 and 1: the draws give 1, at the low and at the high
        // edge; 2 and 3: they miss with 0, then with 2.
        for (int variant = 0; variant < 4; ++variant) {
            SCOPED_TRACE(std::string(a.name) + " " + std::to_string(row.count) + " a year, fatigue " +
                         std::to_string(row.fatigue) + ", variant " + std::to_string(variant));
            const bool hit = variant < 2;
            const Edge edge = variant == 0 ? Edge::Low : Edge::High;
            auto value = [&](int odds) { return hit ? 1 : variant == 3 && odds > 2 ? 2 : 0; };
            std::vector<ForcedDraw> draws{{0, row.successOdds, value(row.successOdds), edge}};
            if (tooManyDrawn) draws.push_back({1, row.tooManyOdds, value(row.tooManyOdds), edge});
            const auto state = kalvor::testing::StateWithDraws(draws);
            ASSERT_TRUE(state);
            Court f;
            f.s.*a.count = static_cast<uint8_t>(row.count);
            f.s.*a.fatigue = row.fatigue;
            f.s.GrundrechteventTrigger = 7;
            kalvor::testing::SetGenerator(f.s.RandomGeneratorState, *state);
            RandomWords paper = f.s.RandomGeneratorState;
            rng::draw(paper, row.successOdds);
            if (tooManyDrawn) rng::draw(paper, row.tooManyOdds);
            BasicRightsNews(f.sim, N);
            EXPECT_EQ(f.s.RandomGeneratorState.v, paper.v) << "the success's draw, then too many's where it is due";
            for (const ActFields* other : kActs) {
                EXPECT_EQ(f.s.*other->success, hit && other == &a ? 1 : 0) << other->name;
                EXPECT_EQ(f.s.*other->tooMany, hit && other == &a && tooManyDrawn ? 1 : 0) << other->name;
            }
            EXPECT_EQ(f.s.GrundrechteventTrigger, hit ? 0 : 7);
        }
    }
}

// The same odds over many seeded years, all five acts held together: each
// act's success and too many come as often as their odds say. The counts
// and fatigues are chosen so that no two acts share their odds of a
// success or of too many.
TEST(BasicRightsNews, TheReactionsComeByTheirOddsOverManyYears) {
    struct Row {
        const ActFields* act;
        int count, fatigue;
        int successOdds, tooManyOdds;
    };
    const Row rows[] = {
        {&kOrations, 2, 100, 100, 50},       // 200 / 2, 5000 / 100
        {&kTravels, 3, 51, 66, 98},          // 200 / 3, 5000 / 51
        {&kFeasts, 3, 100, 116, 80},         // 350 / 3, 8000 / 100
        {&kAlms, 5, 90, 70, 88},             // 350 / 5, 8000 / 90
        {&kTournaments, 4, 2667, 87, 2},     // 350 / 4, 8000 / 2667
    };
    Court f;
    f.sim.reseed(2024);
    for (const Row& row : rows) {
        f.s.*row.act->count = static_cast<uint8_t>(row.count);
        f.s.*row.act->fatigue = row.fatigue;
    }
    constexpr int kYears = 20000;
    int successes[5] = {}, tooMany[5] = {};
    for (int y = 0; y < kYears; ++y) {
        BasicRightsNews(f.sim, N);
        for (size_t i = 0; i < std::size(rows); ++i) {
            successes[i] += f.s.*rows[i].act->success;
            tooMany[i] += f.s.*rows[i].act->tooMany;
        }
    }
    // Five standard deviations of the count either way.
    auto near = [&](int hits, int odds) {
        const double p = 1.0 / odds, expected = kYears * p, spread = 5 * std::sqrt(kYears * p * (1 - p));
        return std::abs(hits - expected) <= spread ? ::testing::AssertionSuccess()
                                                   : ::testing::AssertionFailure()
                                                         << hits << " in " << kYears << ", one in " << odds
                                                         << " expects " << expected;
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].act->name);
        EXPECT_TRUE(near(successes[i], rows[i].successOdds)) << "success";
        EXPECT_TRUE(near(tooMany[i], rows[i].tooManyOdds)) << "too many";
    }
}

TEST(BasicRightsNews, AReactionRaisesTheWindow) {
    // One oration a year: a success one time in 200 and never too many.
    // Seeds are tried until the success comes up.
    Court f;
    f.s.Orations = 1;
    f.s.OrationFatigue = 5000;
    bool raised = false;
    for (uint64_t seed = 1; seed < 5000 && !raised; ++seed) {
        f.sim.reseed(seed);
        f.s.GrundrechteventTrigger = 7;
        RandomWords r = f.s.RandomGeneratorState;
        const bool success = rng::draw(r, 200) == 1;
        BasicRightsNews(f.sim, N);
        ASSERT_EQ(f.s.OrationsTooMany, 0);
        ASSERT_EQ(f.s.OrationSuccess, success ? 1 : 0);
        ASSERT_EQ(f.s.GrundrechteventTrigger, success ? 0 : 7);
        raised = success;
    }
    EXPECT_TRUE(raised);
}

TEST(CourtChoices, SettersCheckTheirArguments) {
    struct Case {
        const char* what;
        bool (*apply)(Sim&);
        bool applied;
    } cases[] = {
        {"three orations", [](Sim& s) { return SetCourtActCount(s, 1, CourtAct::Orations, 3); }, true},
        {"four orations", [](Sim& s) { return SetCourtActCount(s, 1, CourtAct::Orations, 4); }, false},
        {"four travels", [](Sim& s) { return SetCourtActCount(s, 1, CourtAct::Travels, 4); }, false},
        {"five feasts", [](Sim& s) { return SetCourtActCount(s, 1, CourtAct::Feasts, 5); }, true},
        {"six alms", [](Sim& s) { return SetCourtActCount(s, 1, CourtAct::Alms, 6); }, false},
        {"five tournaments", [](Sim& s) { return SetCourtActCount(s, 1, CourtAct::Tournaments, 5); }, true},
        {"minus one feast", [](Sim& s) { return SetCourtActCount(s, 1, CourtAct::Feasts, -1); }, false},
        {"another player's feasts", [](Sim& s) { return SetCourtActCount(s, 2, CourtAct::Feasts, 1); }, false},
        {"donation 6", [](Sim& s) { return SetDonation(s, 1, 1, 6); }, false},
        {"donation to confession 4", [](Sim& s) { return SetDonation(s, 1, 4, 2); }, false},
        {"another player's donation", [](Sim& s) { return SetDonation(s, 3, 1, 2); }, false},
        {"another player's right", [](Sim& s) { return SetBasicRight(s, 2, BasicRight::SlaveTradeBan, true); }, false},
        {"another player's religion", [](Sim& s) { return SetLibertyOfReligion(s, 2, false); }, false},
    };
    for (const Case& c : cases) {
        Court f;
        const uint64_t before = StateHash(f.s);
        EXPECT_EQ(c.apply(f.sim), c.applied) << c.what;
        if (!c.applied) {
            EXPECT_EQ(StateHash(f.s), before) << c.what;
        }
    }
}

TEST(CourtChoices, OneDonationAtATime) {
    Court f;
    ASSERT_TRUE(SetDonation(f.sim, 1, 2, 3));
    EXPECT_EQ(f.s.DonationMoslems, 3);
    ASSERT_TRUE(SetDonation(f.sim, 1, 3, 3));  // the Pagans' box takes over
    EXPECT_EQ(f.s.DonationPagans, 3);
    EXPECT_EQ(f.s.DonationMoslems, 0);
    ASSERT_TRUE(SetDonation(f.sim, 1, 3, 0));  // the bar back at 0
    EXPECT_EQ(f.s.DonationPagans + f.s.DonationMoslems + f.s.DonationChristians, 0);
}

TEST(CourtChoices, LibertyOfReligion) {
    struct Case {
        int32_t christians, moslems, pagans;
        int P, C, M;
    } cases[] = {
        {500000, 200000, 100000, 1, 0, 0},
        {100000, 200000, 500000, 0, 1, 0},
        {300000, 200000, 500000, 0, 0, 1},
        {500000, 100000, 100000, 0, 0, 0},  // a tie for the smallest
    };
    for (const Case& c : cases) {
        Court f;
        f.s.RealmChristians = c.christians;
        f.s.RealmMoslems = c.moslems;
        f.s.RealmPagans = c.pagans;
        ASSERT_TRUE(SetLibertyOfReligion(f.sim, 1, false));
        EXPECT_EQ(f.s.PagansSuppressed, c.P) << c.christians << "/" << c.moslems;
        EXPECT_EQ(f.s.ChristiansSuppressed, c.C) << c.christians << "/" << c.moslems;
        EXPECT_EQ(f.s.MoslemsSuppressed, c.M) << c.christians << "/" << c.moslems;
        ASSERT_TRUE(SetLibertyOfReligion(f.sim, 1, true));
        EXPECT_EQ(f.s.PagansSuppressed + f.s.ChristiansSuppressed + f.s.MoslemsSuppressed, 0);
    }
    // A suppression already in force keeps the others out.
    Court f;
    f.s.MoslemsSuppressed = 1;
    ASSERT_TRUE(SetLibertyOfReligion(f.sim, 1, false));  // the pagans are the fewest
    EXPECT_EQ(f.s.PagansSuppressed, 1);
    EXPECT_EQ(f.s.MoslemsSuppressed, 0);
}

}  // namespace court_acts_test
