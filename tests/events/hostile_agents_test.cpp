// The computer nations' agents in the player's realm: each deed's odds
// from the realm's security and the two realms' sizes, the order in which
// the deeds are tried and their variants' needs, what each deed costs, and
// the capture of a hostile agent with its odds and reports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/sim_runner.h"
#include "armies/monthly_phases.h"
#include "core/sim.h"
#include "events/event_windows.h"
#include "events/hostile_agents.h"
#include "realm/city_building.h"
#include "tests/support/draws.h"
#include "tests/support/forced_draws.h"
#include "tests/support/test_game.h"
#include "turn/realm/goods.h"

namespace kalvor {
namespace hostile_agents_test {

using testing::Edge;
using testing::ForcedDraw;
namespace deed = hostile_deed;

constexpr int kPlayer = 47;
constexpr int kNation = 5;

struct Realm {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(3);
    GameState& s = sim->st();
    Realm() {
        s.LocalPlayer = 1;
        for (int n = 1; n <= kNationCount; ++n) s.NationAgentAlert[n] = 20;
        s.NationSubjects[kPlayer] = 600000;
        s.NationSubjects[kNation] = 300000;
        s.DiplomacyMatrix[kNation][kPlayer] = 6;
        s.ClerkMotivation = 9000;
        s.ClerkGuidance = 11000;
        s.SecurityClerks = 4000;
    }
    // Figures as the odds take them.
    void figures(int motivation, int guidance, int clerks, int subjects, int nationSubjects, int relation, int alert,
                 bool bodyguard) {
        s.ClerkMotivation = static_cast<uint16_t>(motivation);
        s.ClerkGuidance = static_cast<uint16_t>(guidance);
        s.SecurityClerks = clerks;
        s.NationSubjects[kPlayer] = subjects;
        s.NationSubjects[kNation] = nationSubjects;
        s.DiplomacyMatrix[kNation][kPlayer] = static_cast<uint8_t>(relation);
        s.NationAgentAlert[kNation] = static_cast<uint16_t>(alert);
        s.PersonEmployed[89] = bodyguard ? 1 : 0;
    }
    // A nation's size, relation to the realm and caution, as the gates
    // take them.
    void nation(int n, int subjects, int relation, int alert) {
        s.NationSubjects[n] = subjects;
        s.DiplomacyMatrix[n][kPlayer] = static_cast<uint8_t>(relation);
        s.NationAgentAlert[n] = static_cast<uint16_t>(alert);
    }
    void relative(int slot, const char* name) {
        s.RelativeAlive[slot] = 1;
        s.RelativeAge[slot] = 30;
        s.RelativeStatus[slot] = 110;
        s.RelativeName[slot] = name;
    }
    void person(int p) {
        s.PersonEmployed[p] = 1;
        s.PersonFee[p] = 20;
    }
    std::string caption(WindowId w, const std::string& control) {
        for (const EventText& t : EventContentOf(s, *FindEventWindow(w)).captions)
            if (t.control == control) return t.text;
        return "(none)";
    }
    // Sets the generator so that the forced draws fall as asked and the
    // draws `misses` (place and range) all give anything but 0; false when
    // no state does.
    bool draws(const std::vector<ForcedDraw>& forced, const std::vector<std::pair<int, int64_t>>& misses = {}) {
        for (uint64_t variant = 0; variant < 400; ++variant) {
            const auto state = testing::StateWithDraws(forced, variant);
            if (!state) return false;
            bool missed = true;
            for (const auto& [place, n] : misses) {
                RandomWords w{};
                testing::SetGenerator(w, *state);
                for (int i = 0; i < place; ++i) rng::next(w);
                missed = missed && rng::draw(w, static_cast<int>(n)) != 0;
            }
            if (!missed) continue;
            testing::SetGenerator(s.RandomGeneratorState, *state);
            return true;
        }
        return false;
    }
    // The deeds before deed d miss, each at its place.
    std::vector<std::pair<int, int64_t>> missesBefore(int d, int from = 1) {
        const HostileDeedTerms t = HostileDeedTermsOf(s, kNation);
        std::vector<std::pair<int, int64_t>> m;
        for (int e = from; e < d; ++e) m.emplace_back(e - from, HostileDeedOdds(e, t));
        return m;
    }
};

// ---- The odds --------------------------------------------------------------------

// N of each deed from the figures, worked by hand: Q = (motivation +
// guidance) x clerks, A = subjects / 1200, B = nation's subjects / 300;
// the division first, then the caution, then the additions.
TEST(HostileAgentOdds, EachDeedsOddsFromTheFigures) {
    struct Case {
        const char* what;
        int motivation, guidance, clerks, subjects, nationSubjects, relation, alert;
        bool bodyguard;
        int64_t odds[deed::kCount];  // deeds 1..8
    };
    const Case cases[] = {
        // Q = 19695, A B R + 1 = 506: 38 (a divisor without its 1 gives 39).
        {"small realms", 50, 51, 195, 1200, 30300, 5, 20, false, {1820, 1820, 1530, 2300, 1530, 2100, 2000, 1440}},
        {"the bodyguard", 50, 51, 195, 1200, 30300, 5, 20, true, {2820, 1820, 1530, 3300, 1530, 2100, 2000, 1440}},
        {"large realms", 9000, 11000, 4000, 600000, 300000, 6, 33, false,
         {1678, 1678, 1448, 2038, 1448, 1838, 2000, 1418}},
        {"sizes just below a step", 3000, 4000, 12345, 2399, 30599, 7, 1, true,
         {2564455, 2541909, 1953080, 3785105, 1953080, 3783905, 2000, 1342905}},
    };
    for (const Case& c : cases) {
        Realm k;
        k.figures(c.motivation, c.guidance, c.clerks, c.subjects, c.nationSubjects, c.relation, c.alert, c.bodyguard);
        const HostileDeedTerms t = HostileDeedTermsOf(k.s, kNation);
        for (int d = 1; d <= deed::kCount; ++d)
            EXPECT_EQ(HostileDeedOdds(d, t), c.odds[d - 1]) << c.what << ", deed " << d;
    }
    // A friend sends missionaries only; with relation 0 N is Q x (L + 10) + 300.
    Realm k;
    k.figures(5000, 5000, 1000, 3597, 30301, 0, 20, false);
    EXPECT_EQ(HostileDeedOdds(deed::kMissionary, HostileDeedTermsOf(k.s, kNation)), 300000300);
}

// Each deed is drawn with its odds: at the top edge of one in N it is done,
// at the bottom edge of the next value it is not (a rule that drew with
// N - 1 would do it there). The deeds before it have missed.
TEST(HostileAgentOdds, EachDeedIsDrawnWithItsOddsInItsTurn) {
    for (int d = 1; d <= deed::kCount; ++d) {
        for (const bool done : {true, false}) {
            Realm k;
            k.relative(3, "Uncle");
            k.person(12);
            k.s.RealmChristians = k.s.RealmMoslems = k.s.RealmPagans = 20000;
            for (int court = 1; court <= 3; ++court) k.s.DiplomacyMatrix[court][kPlayer] = 2;
            const HostileDeedTerms t = HostileDeedTermsOf(k.s, kNation);
            std::vector<std::pair<int, int64_t>> misses = k.missesBefore(d);
            // Not done: the deeds after it miss too, one draw each.
            if (!done)
                for (int e = d + 1; e <= deed::kCount; ++e) misses.emplace_back(e - 1, HostileDeedOdds(e, t));
            const int n = static_cast<int>(HostileDeedOdds(d, t));
            ASSERT_TRUE(k.draws({{d - 1, n, done ? 0 : 1, done ? Edge::High : Edge::Low}}, misses)) << d;
            EXPECT_EQ(TakeHostileAgentDeeds(*k.sim), done) << "deed " << d;
            EXPECT_EQ(k.s.HostileDeedShown, done ? d : 0) << "deed " << d;
        }
    }
}

// ---- The deeds ---------------------------------------------------------------------

// A variant whose victim is missing does nothing, and the next deed is
// tried: an assassination of a relative without relatives goes on to
// sabotage.
TEST(HostileAgentDeeds, AVariantWithoutItsVictimLetsTheNextDeedTry) {
    Realm k;
    k.figures(0, 0, 0, 600000, 300000, 6, 0, false);
    // Assassination drawn, variant 0 (a relative), then sabotage drawn.
    ASSERT_TRUE(k.draws({{0, 300, 0}, {1, 4, 0}, {2, 300, 0}}));
    ASSERT_TRUE(TakeHostileAgentDeeds(*k.sim));
    EXPECT_EQ(k.s.HostileDeedShown, deed::kSabotage);

    // With a relative alive the father goes first, whoever else lives.
    Realm f;
    f.figures(0, 0, 0, 600000, 300000, 6, 0, false);
    f.relative(1, "Father");
    f.relative(7, "Brother");
    ASSERT_TRUE(f.draws({{0, 300, 0}, {1, 4, 1}}));
    ASSERT_TRUE(TakeHostileAgentDeeds(*f.sim));
    EXPECT_EQ(f.s.HostileDeedShown, deed::kAssassination);
    EXPECT_EQ(f.s.RelativeAlive[1], 0);
    EXPECT_EQ(f.s.RelativeAge[1], 0);
    EXPECT_EQ(f.s.RelativeStatus[1], 0);
    EXPECT_EQ(f.s.RelativeAlive[7], 1);
    EXPECT_EQ(f.caption(WindowId::agententat, "Label1"), "A misterious kill startles the kingdom! A");
    EXPECT_EQ(f.caption(WindowId::agententat, "label4"), "Father");
}

// What each deed costs, with the draws that choose its variant and amount.
TEST(HostileAgentDeeds, WhatEachDeedCosts) {
    struct Case {
        const char* what;
        std::vector<ForcedDraw> draws;
        int deed;
        const char* label1;
        const char* label4;
        const char* label5;  // "" hidden
        int64_t gold, guidanceBonus, nationGold, firstMood, secondMood, relation, cereals;
        int person8Employed, person8State, person12Employed;
    };
    // Draws after the deed's own: the variant, then the amounts.
    const Edge H = Edge::High, L = Edge::Low;
    const Case cases[] = {
        {"the murder of the lowest person in service", {{0, 300, 0}, {1, 4, 2}}, deed::kAssassination,
         "An important support of the society was killed", "Theodora, Recruiting Specialis", "", 5000, 0, 1000,
         5000, 200, 5000, 30000, 0, 2, 1},
        {"sabotage costing gold, at its most", {{1, 300, 0}, {2, 4, 3}, {3, 601, 600, H}}, deed::kSabotage,
         "Sabotage! Evil criminals caused severe damage", "700", "Gold", 4300, 0, 1000, 5000, 200, 5000, 30000, 1,
         0, 1},
        {"robbers at the tax-collectors, at their least", {{2, 200, 0}, {3, 4, 2}, {4, 601, 0, L}},
         deed::kRobbery, "Your tax-collectors were raided!", "100", "Gold", 4900, 0, 1000, 5000, 200, 5000, 30000,
         1, 0, 1},
        {"robbers at the silos, at their most", {{2, 200, 0}, {3, 4, 0}, {4, 801, 800, H}, {5, 18, 0}},
         deed::kRobbery, "Your silos were plundered and valuable", "900", "Cereals", 5000, 0, 1000, 5000, 200, 5000,
         29100, 1, 0, 1},
        {"a clerk bribed", {{4, 200, 0}, {5, 4, 2}}, deed::kBribery, "An important clerk vanished with secret", "",
         "", 5000, -200, 1000 + 300000 / 250, 5000, 200, 5000, 30000, 1, 0, 1},
        {"rumours", {{5, 200, 0}, {6, 7, 3}}, deed::kRumours, "There is spread the lie, you were sick.", "", "",
         5000, 0, 1000, 4700, 0, 5000, 30000, 1, 0, 1},
        {"rumours with a line of their own", {{5, 200, 0}, {6, 7, 4}}, deed::kRumours,
         "Someone spread successfully, the Lord had", "that.", "", 5000, 0, 1000, 4700, 0, 5000, 30000, 1, 0, 1},
        {"an intrigue at the emperor's court", {{6, 2000, 0}, {7, 3, 1}}, deed::kIntrigue,
         "At the court of the emperor of Byzance was", "", "", 5000, 0, 1000, 5000, 200, 4000, 30000, 1, 0, 1},
    };
    for (const Case& c : cases) {
        Realm k;
        k.figures(0, 0, 0, 600000, 300000, 6, 0, false);
        k.s.NationGold[kPlayer] = 5000;
        k.s.NationGold[kNation] = 1000;
        k.s.StockCereals = 30000;
        k.s.RegionOwner[10] = kPlayer;
        k.s.RegionOwner[11] = kPlayer;
        k.s.RegionOwner[12] = kNation;
        k.s.RegionMood[10] = 5000;
        k.s.RegionMood[11] = 200;
        k.s.RegionMood[12] = 5000;
        k.s.NationRelation[2][1] = 5000;
        k.person(12);
        k.person(8);
        // The deeds before the one wanted miss.
        ASSERT_TRUE(k.draws(c.draws, k.missesBefore(c.deed))) << c.what;
        ASSERT_TRUE(TakeHostileAgentDeeds(*k.sim)) << c.what;
        EXPECT_EQ(k.s.HostileDeedShown, c.deed) << c.what;
        EXPECT_EQ(k.caption(WindowId::agententat, "Label1"), c.label1) << c.what;
        EXPECT_EQ(k.caption(WindowId::agententat, "label4"), c.label4) << c.what;
        EXPECT_EQ(k.s.HostileDeedUnit != 0, *c.label5 != 0) << c.what;
        if (*c.label5) {
            EXPECT_EQ(k.caption(WindowId::agententat, "label5"), c.label5) << c.what;
        }
        EXPECT_EQ(k.s.NationGold[kPlayer], c.gold) << c.what;
        EXPECT_EQ(k.s.ClerkGuidanceBonus, c.guidanceBonus) << c.what;
        EXPECT_EQ(k.s.NationGold[kNation], c.nationGold) << c.what;
        EXPECT_EQ(k.s.RegionMood[10], c.firstMood) << c.what;
        EXPECT_EQ(k.s.RegionMood[11], c.secondMood) << c.what << ": a mood stops at nothing";
        EXPECT_EQ(k.s.RegionMood[12], 5000) << c.what << ": another nation's region";
        EXPECT_EQ(k.s.NationRelation[2][1], c.relation) << c.what;
        EXPECT_EQ(k.s.StockCereals, c.cereals) << c.what;
        EXPECT_EQ(k.s.PersonEmployed[8], c.person8Employed) << c.what;
        EXPECT_EQ(k.s.PersonState[8], c.person8State) << c.what;
        if (c.person8Employed == 0) {
            EXPECT_EQ(k.s.PersonFee[8], 0) << c.what;
        }
        EXPECT_EQ(k.s.PersonEmployed[12], c.person12Employed) << c.what;
    }
}

// Robbers take a good only where the silos hold the whole amount; the
// twenty-fifth good drawn is the last try, after which they take gold.
TEST(HostileAgentDeeds, StolenGoodsFallBackToGoldAfterTwentyFiveDraws) {
    struct Case {
        const char* what;
        int place;  // the good draw (1..) that hits the silk
        int32_t silk;
        int32_t silkAfter, goldAfter;
    };
    const Case cases[] = {
        {"silk on the first draw", 1, 500, 0, 1000},
        {"silk on the twenty-fifth draw", 25, 500, 0, 1000},
        {"silk on the twenty-sixth draw: gold", 26, 500, 500, 500},
        {"a silo one short of the amount", 1, 499, 499, 500},
    };
    for (const Case& c : cases) {
        Realm k;
        k.s.NationGold[kPlayer] = 1000;
        k.s.StockSilk = c.silk;
        // Every other good is empty, some below nothing.
        k.s.StockCereals = -300;
        // The amount 100 + 400; the silk is good 7 (draw 6).
        std::vector<ForcedDraw> forced{{0, 801, 400}, {c.place, 18, 6}};
        bool set = false;
        for (uint64_t variant = 0; variant < 2000 && !set; ++variant) {
            const auto state = testing::StateWithDraws(forced, variant);
            ASSERT_TRUE(state);
            RandomWords w{};
            testing::SetGenerator(w, *state);
            rng::draw(w, 801);
            bool others = true;
            for (int i = 1; i < c.place; ++i) others = others && rng::draw(w, 18) != 6;
            if (!others) continue;
            testing::SetGenerator(k.s.RandomGeneratorState, *state);
            set = true;
        }
        ASSERT_TRUE(set) << c.what;
        StealGoods(*k.sim);
        EXPECT_EQ(k.s.StockSilk, c.silkAfter) << c.what;
        EXPECT_EQ(k.s.NationGold[kPlayer], c.goldAfter) << c.what;
        EXPECT_EQ(k.s.StockCereals, -300) << c.what;
        EXPECT_EQ(k.s.HostileDeedValue.str(), "500") << c.what;
        EXPECT_EQ(k.s.HostileDeedUnit, c.silkAfter == c.silk ? 1 : 8) << c.what;
    }
    // However the draws fall, no stock goes below what it held, nor below
    // nothing where it held something.
    Realm k;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        k.sim->reseed(seed);
        for (int g = 1; g <= kGoodCount; ++g) StockOf(k.s, g) = static_cast<int32_t>(g * 53);
        StealGoods(*k.sim);
        for (int g = 1; g <= kGoodCount; ++g) EXPECT_GE(StockOf(k.s, g), 0) << seed;
    }
}

// Saboteurs take exactly one facility from every capital of the realm, or
// its dwelling houses where it has none; the month's recount finds the
// facility gone from the grid too.
TEST(HostileAgentDeeds, SabotageTakesOneFacilityFromEveryCapital) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Realm k;
        k.sim->reseed(seed);
        GameState& s = k.s;
        // Capitals 20 and 21 are the realm's with buildings; 22 the realm's
        // without; 23 another nation's.
        for (int r : {20, 21, 22, 23}) {
            s.RegionOwner[r] = r == 23 ? kNation : kPlayer;
            s.RegionInhabitants[r] = 1500000;  // size 9
            s.RegionCitySize[r] = 9;
            for (int a = 1; a <= 12; ++a)
                for (int b = 1; b <= 12; ++b) s.CityGrid[r][a][b] = citysquare::kMeadow;
        }
        auto put = [&](int r, int a, int b, int across, int down, uint8_t code) {
            for (int i = 0; i < across; ++i)
                for (int j = 0; j < down; ++j) s.CityGrid[r][a + i][b + j] = code;
        };
        for (int r : {20, 23}) {
            put(r, 1, 1, 2, 2, citysquare::kStadium);
            put(r, 4, 1, 1, 2, citysquare::kChurch);
            put(r, 6, 1, 1, 1, citysquare::kTheatre);
            put(r, 1, 4, 3, 1, citysquare::kAqueduct);
        }
        put(21, 2, 2, 2, 1, citysquare::kSchool);
        UpdateCapitalGrids(*k.sim);
        auto total = [&](int r) {
            int n = 0;
            for (int f = 1; f <= kCapitalFacilities; ++f) n += CapitalFacilityCount(s, r, f);
            return n;
        };
        ASSERT_EQ(total(20), 4);
        ASSERT_EQ(total(21), 1);
        SabotageCapitals(*k.sim);
        EXPECT_EQ(total(20), 3) << seed;
        EXPECT_EQ(total(21), 0) << seed;
        EXPECT_EQ(total(22), 0) << seed;
        EXPECT_EQ(total(23), 4) << seed;
        // The last capital of the realm (22) had none.
        EXPECT_EQ(s.HostileDeedValue.str(), "Dwelling Houses") << seed;
        UpdateCapitalGrids(*k.sim);
        EXPECT_EQ(total(20), 3) << seed << ": the recount";
        EXPECT_EQ(total(21), 0) << seed << ": the recount";
        EXPECT_EQ(total(23), 4) << seed << ": the recount";
    }
    // In each round the facilities draw in their order, the first that
    // draws 1 burning: stadium first, then the theatre, and in the second
    // round the stadium again.
    struct Case {
        std::vector<ForcedDraw> draws;
        int lost;
        const char* text;
    };
    const Case cases[] = {
        {{{0, 10, 1}}, 1, "1 Stadium"},
        {{{0, 10, 0}, {1, 10, 1}}, 2, "1 Theatre"},
        {{{0, 10, 0}, {1, 10, 0}, {2, 10, 0}, {3, 10, 1}}, 1, "1 Stadium"},
    };
    for (const Case& c : cases) {
        Realm k;
        k.s.RegionOwner[30] = kPlayer;
        k.s.RegionStadiums[30] = 1;
        k.s.RegionTheatres[30] = 2;
        k.s.RegionChurches[30] = 1;
        ASSERT_TRUE(k.draws(c.draws));
        SabotageCapitals(*k.sim);
        EXPECT_EQ(k.s.RegionStadiums[30], c.lost == 1 ? 0 : 1) << c.text;
        EXPECT_EQ(k.s.RegionTheatres[30], c.lost == 2 ? 1 : 2) << c.text;
        EXPECT_EQ(k.s.HostileDeedValue.str(), c.text);
    }
}

// ---- Hostile agents caught ----------------------------------------------------------

// N = ((subjects / R) x caution) / D, D = (clerks / 4000 + 2 + 3 G) x
// ((motivation + guidance) / 4000) x (nation's subjects / 30000), worked
// by hand; an administration whose D is 0 catches nobody.
TEST(HostileAgentCapture, OddsFromTheFigures) {
    struct Case {
        int clerks, motivation, guidance, subjects, nationSubjects, relation, alert;
        bool bodyguard;
        int64_t odds;
    };
    const Case cases[] = {
        {8000, 4000, 4000, 600000, 90000, 6, 30, false, 125000},
        {11999, 7999, 8000, 600000, 59999, 7, 20, true, 81632},
        {12000, 10000, 9999, 500000, 120000, 5, 40, false, 50000},
        {3999, 2000, 1999, 100000, 60000, 9, 20, false, -1},
        // Each divisor's step at a multiple and one below it: D = (3 + 2) x
        // 2 x 2 = 20 and D = (2 + 2) x 1 x 1 = 4; the bodyguard makes the
        // first factor 3 + 2 + 3.
        {12000, 4000, 4000, 600000, 60000, 6, 30, false, 150000},
        {11999, 4000, 3999, 600000, 59999, 6, 30, false, 750000},
        {12000, 4000, 4000, 600000, 60000, 6, 30, true, 93750},
        // The subjects divided by R before the caution: 700 / 6 = 116, x 7
        // = 812, / 2.
        {0, 4000, 0, 700, 30001, 6, 7, false, 406},
    };
    for (const Case& c : cases) {
        Realm k;
        k.figures(c.motivation, c.guidance, c.clerks, c.subjects, c.nationSubjects, c.relation, c.alert, c.bodyguard);
        EXPECT_EQ(HostileAgentCaptureOdds(k.s, kNation), c.odds) << c.clerks;
    }
}

// The capture is drawn with its odds, only from hostile nations above 30000
// subjects, the first caught ending the check; the nation's caution rises
// by 10; an administration too weak to count draws nothing.
TEST(HostileAgentCapture, WhoIsCaughtAndWhatItCosts) {
    struct Case {
        const char* what;
        int relation, nationSubjects, motivation, guidance;
        std::vector<ForcedDraw> draws;
        bool caught;
    };
    // N = 125000 with the first case's figures.
    const Case cases[] = {
        {"at the top of one in N", 6, 90000, 4000, 4000, {{0, 125000, 0, Edge::High}, {1, 60, 0}}, true},
        {"at the bottom of the next", 6, 90000, 4000, 4000, {{0, 125000, 1, Edge::Low}}, false},
        {"a friend", 4, 90000, 4000, 4000, {{0, 2, 0}}, false},
        {"a small nation", 6, 30000, 4000, 4000, {{0, 2, 0}}, false},
        {"an administration below 4000", 6, 90000, 1, 3998, {{0, 2, 0}}, false},
    };
    for (const Case& c : cases) {
        Realm k;
        k.figures(c.motivation, c.guidance, 8000, 600000, c.nationSubjects, c.relation, 30, false);
        ASSERT_TRUE(k.draws(c.draws)) << c.what;
        const RandomWords before = k.s.RandomGeneratorState;
        EXPECT_EQ(TakeHostileAgentCapture(*k.sim), c.caught) << c.what;
        EXPECT_EQ(k.s.NationAgentAlert[kNation], c.caught ? 40 : 30) << c.what;
        if (!c.caught && c.draws.front().range == 2) {
            bool same = true;
            for (int i = 1; i <= 4; ++i) same = same && before[i] == k.s.RandomGeneratorState[i];
            EXPECT_TRUE(same) << c.what << ": no draw";
        }
        if (c.caught) {
            EXPECT_EQ(k.s.CaughtAgentNation, kNation);
            EXPECT_EQ(k.caption(WindowId::agentenfang, "Label1"), "Your security-men succeded and arrested a");
        }
    }
    // Two hostile nations certain to be caught: the lower is, the higher not.
    Realm k;
    k.figures(0, 40000, 40000, 6000, 900000, 6, 1, false);
    k.s.NationSubjects[9] = 900000;
    k.s.DiplomacyMatrix[9][kPlayer] = 9;
    ASSERT_TRUE(k.draws({{0, 60, 0}}));
    ASSERT_EQ(HostileAgentCaptureOdds(k.s, kNation), 0);
    ASSERT_TRUE(TakeHostileAgentCapture(*k.sim));
    EXPECT_EQ(k.s.NationAgentAlert[kNation], 11);
    EXPECT_EQ(k.s.NationAgentAlert[9], 20);
}

// Sixty draws over the twenty-six reports: four each for the first seven,
// two each for the next thirteen, one each for the last six.
TEST(HostileAgentCapture, TheReportsDrawn) {
    struct Case {
        int v, report;
        const char* label1;
    };
    const Case cases[] = {
        {0, 1, "Your security-men succeded and arrested a"},
        {27, 7, "Hostile agents infiltrated your"},
        {28, 8, "An assassin is caught! He prepared the"},
        {53, 20, "Foreign missionaries were apprehended."},
        {54, 21, "Repeatedly it was attempted to kidnap"},
        {59, 26, "It is difficult to detect the authors of"},
    };
    for (const Case& c : cases) {
        Realm k;
        k.figures(0, 40000, 40000, 6000, 900000, 6, 1, false);
        k.s.NationName[kNation] = "Kingdom Of The Franks";
        ASSERT_TRUE(k.draws({{0, 60, c.v}}));
        ASSERT_TRUE(TakeHostileAgentCapture(*k.sim));
        EXPECT_EQ(k.s.CaughtAgentText, c.report) << c.v;
        EXPECT_EQ(k.caption(WindowId::agentenfang, "Label1"), c.label1) << c.v;
        EXPECT_EQ(k.caption(WindowId::agentenfang, "Label5"), "Kingdom Of The Franks") << c.v;
    }
}

// ---- Every variant ------------------------------------------------------------------

// What a variant takes, when it is done.
enum class Takes { Nothing, Relative, Person, Gold, Goods, Facility, Clerk, Moods, Relation };

// Every variant of the seven hostile deeds: what it needs, its first line
// and what it takes. A variant whose victim is missing does nothing and the
// deeds after it are tried (here they all miss). The intrigue's court is
// the variant's nation (1..3), which must not be hostile.
TEST(HostileAgentDeeds, EachVariantWithItsNeedsAndWhatItTakes) {
    struct Case {
        int deed, variant;
        bool relative, person;
        int court;  // the intrigue: the court not hostile (relation 4; the others 5), 0 none
        Takes takes;
        const char* label1;
    };
    constexpr int kVariants[deed::kCount + 1] = {0, 4, 4, 4, 2, 4, 7, 3, 2};
    using T = Takes;
    const Case cases[] = {
        {deed::kAssassination, 0, true, false, 0, T::Relative, "An evil assassin killed one of your relatives!"},
        {deed::kAssassination, 0, false, true, 0, T::Nothing, ""},
        {deed::kAssassination, 1, true, false, 0, T::Relative, "A misterious kill startles the kingdom! A"},
        {deed::kAssassination, 1, false, true, 0, T::Nothing, ""},
        {deed::kAssassination, 2, false, true, 0, T::Person, "An important support of the society was killed"},
        {deed::kAssassination, 2, true, false, 0, T::Nothing, ""},
        {deed::kAssassination, 3, false, true, 0, T::Person, "Rage throughout the country! In a secret act"},
        {deed::kAssassination, 3, true, false, 0, T::Nothing, ""},
        {deed::kSabotage, 0, false, false, 0, T::Facility, "A Saboteur harmed your country and"},
        {deed::kSabotage, 1, false, false, 0, T::Facility, "A whole city-district was incinerated."},
        {deed::kSabotage, 2, false, false, 0, T::Facility, "Saboteurs destroyed bridges, barricaded roads"},
        {deed::kSabotage, 3, false, false, 0, T::Gold, "Sabotage! Evil criminals caused severe damage"},
        {deed::kRobbery, 0, false, false, 0, T::Goods, "Your silos were plundered and valuable"},
        {deed::kRobbery, 1, false, false, 0, T::Goods, "A silo was penetrated and plundered!"},
        {deed::kRobbery, 2, false, false, 0, T::Gold, "Your tax-collectors were raided!"},
        {deed::kRobbery, 3, false, false, 0, T::Gold, "Raid to a transport of gold! Parts of the"},
        {deed::kKidnapping, 0, true, false, 0, T::Relative, "Kidnapping of one of your relatives"},
        {deed::kKidnapping, 0, false, true, 0, T::Nothing, ""},
        {deed::kKidnapping, 1, true, false, 0, T::Relative, "It is unbelievable, but brash rogues"},
        {deed::kKidnapping, 1, false, true, 0, T::Nothing, ""},
        {deed::kBribery, 0, false, true, 0, T::Person, "An important minister of his majesty left"},
        {deed::kBribery, 0, true, false, 0, T::Nothing, ""},
        {deed::kBribery, 1, false, true, 0, T::Person, "One of your advisors can not be found. It is"},
        {deed::kBribery, 1, true, false, 0, T::Nothing, ""},
        {deed::kBribery, 2, false, false, 0, T::Clerk, "An important clerk vanished with secret"},
        {deed::kBribery, 3, false, false, 0, T::Clerk, "Bribery-scandal! An important clerk left"},
        {deed::kRumours, 0, false, false, 0, T::Moods, "Someone spread the rumour in your kingdom,"},
        {deed::kRumours, 1, false, false, 0, T::Moods, "In some regions of the kingdom someone spread,"},
        {deed::kRumours, 2, false, false, 0, T::Moods, "Evil subjects spread the rumour, you would"},
        {deed::kRumours, 3, false, false, 0, T::Moods, "There is spread the lie, you were sick."},
        {deed::kRumours, 4, false, false, 0, T::Moods, "Someone spread successfully, the Lord had"},
        {deed::kRumours, 5, false, false, 0, T::Moods, "The subjects are furious! They say you want"},
        {deed::kRumours, 6, false, false, 0, T::Moods, "Panic! Someone spread the lie of a mortal"},
        {deed::kIntrigue, 0, true, true, 1, T::Relation, "Someone told the caliphe in Bagdad lies about"},
        {deed::kIntrigue, 0, true, true, 2, T::Nothing, ""},
        {deed::kIntrigue, 1, true, true, 2, T::Relation, "At the court of the emperor of Byzance was"},
        {deed::kIntrigue, 1, true, true, 3, T::Nothing, ""},
        {deed::kIntrigue, 2, true, true, 3, T::Relation, "The king of the franks received a secret"},
        {deed::kIntrigue, 2, true, true, 1, T::Nothing, ""},
    };
    constexpr int kGoods = 30000;
    for (const Case& c : cases) {
        SCOPED_TRACE("deed " + std::to_string(c.deed) + " variant " + std::to_string(c.variant) +
                     (c.takes == T::Nothing ? ", its victim missing" : ""));
        Realm k;
        // No security service, no caution: each deed's odds are its additions.
        k.figures(0, 0, 0, 600000, 300000, 6, 0, false);
        GameState& s = k.s;
        s.NationGold[kPlayer] = 5000;
        s.NationGold[kNation] = 1000;
        for (int g = 1; g <= kGoodCount; ++g) StockOf(s, g) = kGoods;
        s.RegionOwner[10] = kPlayer;
        s.RegionMood[10] = 5000;
        s.RegionStadiums[10] = 1;
        for (int court = 1; court <= 3; ++court) {
            s.DiplomacyMatrix[court][kPlayer] = static_cast<uint8_t>(court == c.court ? 4 : 5);
            s.NationRelation[court][1] = 5000;
        }
        if (c.relative) k.relative(3, "Uncle");
        if (c.person) k.person(12);
        const HostileDeedTerms terms = HostileDeedTermsOf(s, kNation);
        const bool done = c.takes != T::Nothing;
        // The deeds before it miss; it is drawn with its variant; when it is
        // not done, every deed after it misses.
        auto misses = k.missesBefore(c.deed);
        if (!done)
            for (int e = c.deed + 1; e <= deed::kCount; ++e) misses.emplace_back(e, HostileDeedOdds(e, terms));
        ASSERT_TRUE(k.draws({{c.deed - 1, static_cast<int>(HostileDeedOdds(c.deed, terms)), 0},
                             {c.deed, kVariants[c.deed], c.variant}},
                            misses));
        EXPECT_EQ(TakeHostileAgentDeeds(*k.sim), done);
        EXPECT_EQ(s.HostileDeedShown, done ? c.deed : 0);
        if (done) {
            EXPECT_EQ(s.HostileDeedVariant, c.variant);
            EXPECT_EQ(k.caption(WindowId::agententat, "Label1"), c.label1);
        }
        const int amount = std::atoi(std::string(s.HostileDeedValue.str()).c_str());
        int64_t goods = 0;
        for (int g = 1; g <= kGoodCount; ++g) goods += StockOf(s, g);
        EXPECT_EQ(s.RelativeAlive[3], c.relative && c.takes != T::Relative ? 1 : 0);
        EXPECT_EQ(s.PersonEmployed[12], c.person && c.takes != T::Person ? 1 : 0);
        if (c.takes == T::Gold || c.takes == T::Goods) {
            EXPECT_GE(amount, 100);
            EXPECT_LE(amount, c.takes == T::Gold ? 700 : 900);
        }
        EXPECT_EQ(s.NationGold[kPlayer], 5000 - (c.takes == T::Gold ? amount : 0));
        EXPECT_EQ(goods, int64_t{kGoods} * kGoodCount - (c.takes == T::Goods ? amount : 0));
        EXPECT_EQ(s.RegionStadiums[10], c.takes == T::Facility ? 0 : 1);
        EXPECT_EQ(s.ClerkGuidanceBonus, c.takes == T::Clerk ? -200 : 0);
        EXPECT_EQ(s.NationGold[kNation], 1000 + (c.takes == T::Clerk ? 300000 / 250 : 0));
        EXPECT_EQ(s.RegionMood[10], c.takes == T::Moods ? 4700 : 5000);
        for (int court = 1; court <= 3; ++court)
            EXPECT_EQ(s.NationRelation[court][1], c.takes == T::Relation && court == c.court ? 4000 : 5000)
                << "court " << court;
    }
}

// The missionaries: the Christian one needs more than 10000 pagans and
// Moslems together, the Islamic one more than 10000 pagans and Christians;
// each makes its own faith a tenth larger. The realm's 21010 subjects keep
// the refitted totals (scale 105050 / 2101 = 50).
TEST(HostileAgentDeeds, EachMissionaryNeedsTheOtherFaiths) {
    struct Case {
        int variant;
        int32_t christians, moslems, pagans;
        bool converted;
        int32_t christiansAfter, moslemsAfter;
    };
    const Case cases[] = {
        {0, 10000, 5000, 5001, true, 11000, 5000},    {0, 10000, 5000, 5000, false, 10000, 5000},
        {0, 10000, 0, 10001, true, 11000, 0},         {0, 10000, 0, 10000, false, 10000, 0},
        {1, 5000, 10000, 5001, true, 5000, 11000},    {1, 5000, 10000, 5000, false, 5000, 10000},
        {1, 10001, 10000, 0, true, 10001, 11000},     {1, 0, 10000, 10000, false, 0, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + ", " + std::to_string(c.christians) + " " +
                     std::to_string(c.moslems) + " " + std::to_string(c.pagans));
        Realm k;
        // A friend: the missionary is its only deed, drawn first.
        k.figures(0, 0, 0, 21010, 300000, 2, 0, false);
        k.s.RealmChristians = c.christians;
        k.s.RealmMoslems = c.moslems;
        k.s.RealmPagans = c.pagans;
        ASSERT_TRUE(k.draws({{0, 300, 0}, {1, 2, c.variant}}));
        EXPECT_EQ(TakeHostileAgentDeeds(*k.sim), c.converted);
        EXPECT_EQ(k.s.RealmChristians, c.christiansAfter);
        EXPECT_EQ(k.s.RealmMoslems, c.moslemsAfter);
        EXPECT_EQ(k.s.RealmPagans, c.pagans);
        if (c.converted) {
            EXPECT_EQ(k.caption(WindowId::agententat, "Label1"),
                      c.variant == 0 ? "It is said, that a foreign christian missionary"
                                     : "An islamic clergyman moves through your realm");
            EXPECT_EQ(k.caption(WindowId::agententat, "label4"), c.variant == 0 ? "" : "rapidly.");
        }
    }
}

// The gates before any draw: a nation of exactly 30000 subjects draws
// nothing; the seven hostile deeds need relation 5 or above, below it the
// missionary comes first. Every computer nation acts, no player's.
TEST(HostileAgentOdds, SizeAndHostilityGateTheDeeds) {
    struct Case {
        int nation, subjects, relation;
        int shown;  // the deed done, 0 none and no draw at all
    };
    const Case cases[] = {
        {kNation, 30000, 9, 0},       {kNation, 30001, 9, deed::kAssassination},
        {kNation, 300000, 4, deed::kMissionary}, {kNation, 300000, 5, deed::kAssassination},
        {kNation, 300000, 0, deed::kMissionary}, {kNation, 300000, 13, deed::kAssassination},
        {1, 300000, 6, deed::kAssassination},    {46, 300000, 6, deed::kAssassination},
        {48, 300000, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("nation " + std::to_string(c.nation) + " subjects " + std::to_string(c.subjects) +
                     " relation " + std::to_string(c.relation));
        Realm k;
        k.figures(0, 0, 0, 600000, 0, 0, 0, false);
        k.nation(c.nation, c.subjects, c.relation, 0);
        k.relative(2, "Mother");
        k.s.RealmChristians = k.s.RealmMoslems = k.s.RealmPagans = 20000;
        // The first deed tried is drawn, with its first variant.
        ASSERT_TRUE(k.draws({{0, 300, 0}, {1, 4, 0}}));
        const RandomWords before = k.s.RandomGeneratorState;
        EXPECT_EQ(TakeHostileAgentDeeds(*k.sim), c.shown != 0);
        EXPECT_EQ(k.s.HostileDeedShown, c.shown);
        if (c.shown == 0) {
            EXPECT_TRUE(testing::NoDrawSince(*k.sim, before));
        }
    }
}

// Who may be caught: a computer nation above 30000 subjects at relation 5
// or above, tried without a draw otherwise; a player's nation never. The
// figures make the capture certain where it is drawn (N = 0), or one in
// eight at 30001 subjects.
TEST(HostileAgentCapture, OnlyLargeHostileComputerNationsAreTried) {
    struct Case {
        int nation, subjects, relation;
        bool drawn, caught;
    };
    const Case cases[] = {
        {kNation, 900000, 4, false, false}, {kNation, 900000, 5, true, true},  {kNation, 900000, 0, false, false},
        {kNation, 900000, 13, true, true},  {kNation, 30000, 6, false, false}, {kNation, 30001, 6, true, false},
        {1, 900000, 6, true, true},         {46, 900000, 6, true, true},       {48, 900000, 6, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("nation " + std::to_string(c.nation) + " subjects " + std::to_string(c.subjects) +
                     " relation " + std::to_string(c.relation));
        Realm k;
        // D = (40000 / 4000 + 2) x 10 x (subjects / 30000); N = (6000 / R x 1) / D.
        k.figures(0, 40000, 40000, 6000, 0, 0, 1, false);
        k.nation(c.nation, c.subjects, c.relation, 1);
        // At 30001 subjects N = 1000 / 120 = 8: this draw misses.
        ASSERT_TRUE(k.draws({{0, 8, 1}}));
        const RandomWords before = k.s.RandomGeneratorState;
        EXPECT_EQ(TakeHostileAgentCapture(*k.sim), c.caught);
        EXPECT_EQ(!testing::NoDrawSince(*k.sim, before), c.drawn);
        EXPECT_EQ(k.s.NationAgentAlert[c.nation], c.caught ? 11 : 1);
        EXPECT_EQ(k.s.CaughtAgentNation, c.caught ? c.nation : 0);
    }
}

// One capture a check: the nations are tried in their order until one is
// caught; one missed lets the next be tried, one caught ends the check.
TEST(HostileAgentCapture, OneCaptureEndsTheCheck) {
    struct Case {
        uint16_t firstAlert;  // nation 5's caution: 1 is certain, 20 one in 166
        int firstDraw;        // its draw, where it has one
        int caught;
    };
    const Case cases[] = {{1, 0, kNation}, {20, 1, 9}, {20, 0, kNation}};
    for (const Case& c : cases) {
        Realm k;
        // Nation 5 of 30001 subjects: N = (1000 x caution) / 120; nations 9
        // and 12 certain.
        k.figures(0, 40000, 40000, 6000, 30001, 6, c.firstAlert, false);
        for (int n : {9, 12}) k.nation(n, 900000, 6, 1);
        const int first = static_cast<int>(HostileAgentCaptureOdds(k.s, kNation));
        ASSERT_EQ(first, c.firstAlert == 1 ? 8 : 166);
        ASSERT_TRUE(k.draws({{0, first, c.firstDraw}}));
        ASSERT_TRUE(TakeHostileAgentCapture(*k.sim));
        EXPECT_EQ(k.s.CaughtAgentNation, c.caught) << c.firstAlert << " " << c.firstDraw;
        EXPECT_EQ(k.s.NationAgentAlert[kNation], c.caught == kNation ? c.firstAlert + 10 : c.firstAlert);
        EXPECT_EQ(k.s.NationAgentAlert[9], c.caught == 9 ? 11 : 1);
        EXPECT_EQ(k.s.NationAgentAlert[12], 1) << "the check ended before";
    }
}

// Every nation's caution stands at 20 from the program's start and again
// in a new game; each year takes 1 from it and each agent caught adds 10.
// In this game's first year the player's agents are caught once abroad
// (the caution of the player's own nation) and the player's security
// catches nobody.
TEST(HostileAgentCapture, CautionStartsAtTwentyAndFallsByOneAYear) {
    auto allAt = [](const GameState& s, int value, int except = 0) {
        std::vector<int> off;
        for (int n = 1; n <= kNationCount; ++n)
            if (n != except && s.NationAgentAlert[n] != value) off.push_back(n);
        return off;
    };
    testing::TestGame program(26);  // the windows made, no game yet
    EXPECT_EQ(allAt(program.st(), 20), std::vector<int>{});

    Sim sim(26);
    sim.st().NationAgentAlert[3] = 71;  // whatever stood before: a new game starts afresh
    StartWindowlessGame(sim, 1);
    EXPECT_EQ(allAt(sim.st(), 20), std::vector<int>{});
    ASSERT_TRUE(RunMonths(sim, 12));
    const GameState& s = sim.st();
    EXPECT_EQ(allAt(s, 19, kPlayer), std::vector<int>{});
    ASSERT_NE(s.OwnCaughtShown, 0) << "an agent of the player was caught this year";
    EXPECT_EQ(s.NationAgentAlert[kPlayer], 29);
    EXPECT_EQ(s.CaughtAgentText, 0) << "no hostile agent was caught";
}

}  // namespace hostile_agents_test
}  // namespace kalvor
