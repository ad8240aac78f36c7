// The persons in service over the years: the fees paid, the offers of
// service drawn with their odds and conditions, and the deaths of the
// mortal persons with their news to the other players.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/message_payloads.h"
#include "core/outbox.h"
#include "core/sim.h"
#include "state/persons.h"
#include "tests/support/draws.h"
#include "tests/support/forced_draws.h"
#include "turn/realm/enlisted_persons.h"

namespace kalvor {
namespace enlisted_persons_test {

using testing::Draw;
using testing::SeedForDraws;

constexpr int N = 47;  // player 1's nation

// Player 1's realm where nobody can be offered (every person gone for
// good) unless a test frees him; normal settings, a Christian realm with
// a fleet, the windows' counters running.
struct Persons {
    std::unique_ptr<Sim> sim = std::make_unique<Sim>(1);
    GameState& s = sim->st();
    Persons() {
        s.LocalPlayer = 1;
        s.CharactersFrequency = 2;
        s.Difficulty = 1;
        s.Year = 5;
        s.NationGold[N] = 1000;
        s.RealmChristians = 1000;
        s.TroopsSailingShips[N] = 1;
        for (int p = 1; p <= kPersonCount; ++p) s.PersonState[p] = person_state::kGone;
        for (int w = 1; w <= kOfferWindowCount; ++w) OfferWindowTrigger(s, w) = 500;
        s.TodfunktionaerTrigger = 500;
    }
    void free(int p) { s.PersonState[p] = person_state::kAvailable; }
    void serve(int p, int fee = 0) {
        s.PersonState[p] = person_state::kAvailable;
        s.PersonEmployed[p] = 1;
        s.PersonFee[p] = static_cast<uint8_t>(fee);
    }
    void year(std::initializer_list<Draw> draws) {
        ASSERT_TRUE(SeedForDraws(*sim, draws));
        YearlyEnlistedPersons(*sim, N);
    }
};

// The ranges of the offer draws, by the person's row of the table, the
// characters' frequency, the recruiters in service and the difficulty.
TEST(EnlistedPersons, EachPersonsOfferRangeFollowsHisRow) {
    struct Case {
        int person, cf;
        bool theodora, mataswintha;
        int difficulty, range, hit;
    };
    const Case cases[] = {
        {3, 2, false, false, 1, 1200, 1},   // 600 − 150·r
        {3, 2, true, false, 1, 900, 1},
        {93, 1, true, true, 1, 300, 1},
        {1, 2, true, true, 1, 240, 1},      // 240 − 60·r: both recruiters, normal frequency
        {1, 4, false, false, 1, 960, 1},
        {25, 1, false, true, 1, 270, 1},    // 360 − 90·r
        {10, 2, true, false, 1, 750, 1},    // 500 − 125·r
        {55, 4, true, true, 1, 240, 1},     // 120 − 30·r
        {8, 2, false, true, 1, 480, 1},     // the recruiters take no bonus
        {9, 1, true, false, 1, 240, 1},
        {23, 1, true, true, 1, 600, 1},     // no bonus
        {56, 2, true, true, 1, 240, 1},
        {17, 1, true, false, 1, 750, 1},    // 1000 − 250·r
        {83, 2, true, false, 1, 40, 0},     // advisers: (40 − 10·e8) − 20·D
        {83, 2, false, true, 0, 80, 0},     // only Theodora counts for him
        {84, 4, true, false, 2, 180, 0},    // (100 − 30·r) − 50·D
        {88, 1, false, false, 0, 100, 0},
        {86, 1, true, true, 2, 0, 0},       // 100 − 50·D: every offer year
        {92, 2, true, true, 1, 12, 0},      // (40 − 12·r) − 20·D
        {94, 4, false, false, 2, 120, 0},
    };
    for (const Case& c : cases) {
        Persons w;
        w.s.CharactersFrequency = static_cast<uint8_t>(c.cf);
        w.s.Difficulty = static_cast<uint8_t>(c.difficulty);
        w.s.PersonEmployed[8] = c.theodora;
        w.s.PersonEmployed[9] = c.mataswintha;
        const OfferDraw d = OfferDrawOf(w.s, c.person);
        EXPECT_EQ(d.range, c.range) << "person " << c.person;
        EXPECT_EQ(d.hit, c.hit) << "person " << c.person;
    }
    // Abbas's first chance while Boabdil serves: CF × (30 − 5·r).
    Persons w;
    w.s.PersonEmployed[9] = 1;
    EXPECT_EQ(InformantExtraRange(w.s), 50);
    w.s.CharactersFrequency = 4;
    w.s.PersonEmployed[8] = 1;
    EXPECT_EQ(InformantExtraRange(w.s), 80);
}

// Every person of the offer windows by his row of the ranges' table: the
// recruiters' bonus is such that each row gives its own range with one
// recruiter in service, so a person moved to another row fails; the other
// settings show each row's factors.
TEST(EnlistedPersons, EveryPersonsRangeIsThatOfHisRow) {
    struct Settings {
        int cf;
        bool theodora, mataswintha;
        int difficulty;
    };
    const Settings settings[] = {
        {1, true, false, 1}, {2, false, true, 0}, {4, false, false, 2}, {2, true, true, 1}, {1, false, false, 0},
    };
    // r: recruiters in service; e8: Theodora in service; D: difficulty.
    struct RangeRow {
        const char* what;
        int (*range)(int cf, int r, int e8, int d);
        std::vector<int> persons;
        int hit;
    };
    const RangeRow rows[] = {
        {"CF(600 - 150r)", [](int cf, int r, int, int) { return cf * (600 - 150 * r); },
         {3,  14, 18, 19, 20, 21, 22, 27, 28, 29, 30, 32, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
          50, 51, 52, 53, 54, 57, 58, 60, 64, 65, 66, 69, 71, 72, 75, 76, 77, 78, 79, 80, 81, 82, 89, 90, 91, 93},
         1},
        {"CF(240 - 60r)", [](int cf, int r, int, int) { return cf * (240 - 60 * r); },
         {1, 2, 4, 5, 6, 7, 11, 12, 13, 15, 16, 24, 33, 34, 59, 61, 62, 63, 67, 68}, 1},
        {"CF(360 - 90r)", [](int cf, int r, int, int) { return cf * (360 - 90 * r); }, {25, 26, 31, 70, 73, 74}, 1},
        {"CF(500 - 125r)", [](int cf, int r, int, int) { return cf * (500 - 125 * r); }, {10}, 1},
        {"CF(120 - 30r)", [](int cf, int r, int, int) { return cf * (120 - 30 * r); }, {55}, 1},
        {"CF 240", [](int cf, int, int, int) { return cf * 240; }, {8, 9}, 1},
        {"CF 600", [](int cf, int, int, int) { return cf * 600; }, {23}, 1},
        {"CF 120", [](int cf, int, int, int) { return cf * 120; }, {56}, 1},
        {"CF(1000 - 250r)", [](int cf, int r, int, int) { return cf * (1000 - 250 * r); }, {17}, 1},
        {"CF(40 - 10 e8) - 20D", [](int cf, int, int e8, int d) { return cf * (40 - 10 * e8) - 20 * d; }, {83}, 0},
        {"CF(100 - 30r) - 50D", [](int cf, int r, int, int d) { return cf * (100 - 30 * r) - 50 * d; },
         {84, 85, 87, 88}, 0},
        {"CF 100 - 50D", [](int cf, int, int, int d) { return cf * 100 - 50 * d; }, {86}, 0},
        {"CF(40 - 12r) - 20D", [](int cf, int r, int, int d) { return cf * (40 - 12 * r) - 20 * d; }, {92, 94}, 0},
    };
    std::vector<int> rowOf(kPersonCount + 1, -1);
    for (int k = 0; k < static_cast<int>(std::size(rows)); ++k)
        for (int p : rows[k].persons) {
            ASSERT_EQ(rowOf[static_cast<size_t>(p)], -1) << "person " << p << " in two rows";
            rowOf[static_cast<size_t>(p)] = k;
        }
    Persons w;  // each case sets all the range reads
    for (int p = 1; p <= kPersonCount; ++p) {
        SCOPED_TRACE("person " + std::to_string(p));
        ASSERT_NE(rowOf[static_cast<size_t>(p)], -1) << "in no row";
        const RangeRow& row = rows[rowOf[static_cast<size_t>(p)]];
        for (const Settings& set : settings) {
            w.s.CharactersFrequency = static_cast<uint8_t>(set.cf);
            w.s.Difficulty = static_cast<uint8_t>(set.difficulty);
            w.s.PersonEmployed[8] = set.theodora;
            w.s.PersonEmployed[9] = set.mataswintha;
            const int r = (set.theodora ? 1 : 0) + (set.mataswintha ? 1 : 0);
            const OfferDraw d = OfferDrawOf(w.s, p);
            EXPECT_EQ(d.range, row.range(set.cf, r, set.theodora ? 1 : 0, set.difficulty))
                << row.what << ", CF " << set.cf << ", recruiters " << r << ", difficulty " << set.difficulty;
            EXPECT_EQ(d.hit, row.hit) << row.what;
        }
    }
}

// Each person's window, and the counter that raises it.
TEST(EnlistedPersons, EveryPersonOffersInHisWindow) {
    for (int p = 1; p <= kPersonCount; ++p) {
        const int window = p <= 15 ? 1 : p <= 30 ? 2 : p <= 45 ? 3 : p <= 60 ? 4 : p <= 75 ? 5
                         : (p >= 83 && p <= 88) || p == 92 || p == 94 ? 7 : 6;
        EXPECT_EQ(OfferWindowOf(p), window) << "person " << p;
    }
    Persons w;
    uint16_t* counters[] = {&w.s.Minister1Trigger, &w.s.Minister2Trigger, &w.s.Minister3Trigger,
                            &w.s.Minister4Trigger, &w.s.Minister5Trigger, &w.s.Minister6Trigger,
                            &w.s.RatgeberTrigger};
    for (int k = 1; k <= kOfferWindowCount; ++k) EXPECT_EQ(&OfferWindowTrigger(w.s, k), counters[k - 1]) << k;
}

// Every person by his row of the conditions' table, over realms that tell
// the conditions apart, each at the threshold of one comparison and just
// past it.
TEST(EnlistedPersons, EveryPersonsConditionIsThatOfHisRow) {
    struct Realm {
        int64_t C, M, P;
    };
    const Realm realms[] = {
        {1000, 0, 0}, {0, 1000, 0}, {0, 0, 1000}, {100, 100, 100},
        {200, 100, 100}, {201, 100, 100}, {199, 100, 100},  // C against M + P
        {100, 200, 100}, {100, 201, 100}, {100, 199, 100},  // M against C + P
        {100, 100, 200}, {100, 100, 201}, {100, 100, 199},  // P against C + M
    };
    struct ConditionRow {
        const char* what;
        bool (*holds)(int64_t C, int64_t M, int64_t P);
        std::vector<int> persons;
    };
    const ConditionRow rows[] = {
        {"M > C + P", [](int64_t C, int64_t M, int64_t P) { return M > C + P; }, {1, 2, 4, 7, 15, 25, 59, 61, 62, 63}},
        {"C > M + P", [](int64_t C, int64_t M, int64_t P) { return C > M + P; }, {5, 6, 8, 9, 12, 13, 16, 33, 34, 67}},
        {"P > C + M", [](int64_t C, int64_t M, int64_t P) { return P > C + M; }, {55, 56}},
        {"M < C + P", [](int64_t C, int64_t M, int64_t P) { return M < C + P; }, {11, 31, 70, 73, 74}},
        {"P < C + M", [](int64_t C, int64_t M, int64_t P) { return P < C + M; }, {24}},
        {"C < M + P", [](int64_t C, int64_t M, int64_t P) { return C < M + P; }, {26}},
    };
    // One realm for every case: each person is freed for his own cases
    // alone (the check reads the realm and changes nothing).
    Persons w;
    for (int p = 1; p <= kPersonCount; ++p) {
        SCOPED_TRACE("person " + std::to_string(p));
        const ConditionRow* row = nullptr;
        for (const ConditionRow& r : rows)
            for (int q : r.persons)
                if (q == p) row = &r;
        w.free(p);
        for (const Realm& realm : realms) {
            w.s.RealmChristians = static_cast<int32_t>(realm.C);
            w.s.RealmMoslems = static_cast<int32_t>(realm.M);
            w.s.RealmPagans = static_cast<int32_t>(realm.P);
            const bool expected = row == nullptr || row->holds(realm.C, realm.M, realm.P);
            EXPECT_EQ(OfferCandidate(w.s, p), expected)
                << (row ? row->what : "no condition") << " with C " << realm.C << ", M " << realm.M << ", P "
                << realm.P;
        }
        w.s.PersonState[p] = person_state::kGone;
    }
}

// The confessions a person's offer needs, at their thresholds; and only a
// free person is a candidate.
TEST(EnlistedPersons, ACandidateIsFreeAndFavouredByTheConfessions) {
    struct Case {
        int person;
        int64_t c, m, p;
        bool candidate;
    };
    const Case cases[] = {
        {1, 100, 201, 100, true},  {1, 100, 200, 100, false},  // M > C + P
        {5, 201, 100, 100, true},  {5, 200, 100, 100, false},  // C > M + P
        {55, 100, 100, 201, true}, {56, 100, 100, 200, false}, // P > C + M
        {11, 100, 199, 100, true}, {31, 100, 200, 100, false}, // M < C + P
        {24, 100, 100, 199, true}, {24, 100, 100, 200, false}, // P < C + M
        {26, 199, 100, 100, true}, {26, 200, 100, 100, false}, // C < M + P
        {3, 0, 1000, 0, true},     {3, 1000, 0, 0, true},      // no condition
    };
    for (const Case& c : cases) {
        Persons w;
        w.free(c.person);
        w.s.RealmChristians = c.c;
        w.s.RealmMoslems = c.m;
        w.s.RealmPagans = c.p;
        EXPECT_EQ(OfferCandidate(w.s, c.person), c.candidate) << "person " << c.person;
    }
    Persons w;
    w.free(3);
    EXPECT_TRUE(OfferCandidate(w.s, 3));
    w.s.PersonEmployed[3] = 1;
    EXPECT_FALSE(OfferCandidate(w.s, 3)) << "in service";
    w.s.PersonEmployed[3] = 0;
    for (uint8_t state : {person_state::kDied, person_state::kGone, person_state::kOtherPlayer}) {
        w.s.PersonState[3] = state;
        EXPECT_FALSE(OfferCandidate(w.s, 3)) << "state " << int{state};
    }
}

// An offer year (Random(4) = 0) draws each candidate once: the ministers'
// persons on Random(range) = 1, the advisers on 0 and only before year 11;
// the seafarer and the ship-builder only come to a realm with ships; in
// exile the flag is set but no window raised.
TEST(EnlistedPersons, OffersAreDrawnInOfferYearsAndRaiseTheirWindows) {
    struct Case {
        const char* what;
        int person, year;
        bool ships, exile;
        std::initializer_list<Draw> draws;
        bool offered, raised;
    };
    const Case cases[] = {
        {"a warrior offers", 3, 5, true, false, {{4, 0}, {1200, 1}}, true, true},
        {"a draw of 0 is no offer for him", 3, 5, true, false, {{4, 0}, {1200, 0}}, false, false},
        {"no offer year", 3, 5, true, false, {{4, 1}, {1200, 1}}, false, false},
        {"in exile the offer is not shown", 3, 5, true, true, {{4, 0}, {1200, 1}}, true, false},
        {"the seafarer with a fleet", 4, 5, true, false, {{4, 0}, {480, 1}}, true, true},
        {"the seafarer without ships", 4, 5, false, false, {{4, 0}, {480, 1}}, false, false},
        {"the ship-builder without ships", 10, 5, false, false, {{4, 0}, {1000, 1}}, false, false},
        {"an adviser in year 10", 86, 10, true, false, {{4, 0}, {150, 0}}, true, true},
        {"an adviser's draw of 1 is no offer", 86, 10, true, false, {{4, 0}, {150, 1}}, false, false},
        {"no adviser from year 11 on", 86, 11, true, false, {{4, 0}, {150, 0}}, false, false},
    };
    for (const Case& c : cases) {
        Persons w;
        w.s.Year = static_cast<uint8_t>(c.year);
        w.s.InExile = c.exile;
        w.s.RealmMoslems = 5000;  // the seafarer is the Moslems' man
        w.s.RealmChristians = 0;
        if (!c.ships) w.s.TroopsSailingShips[N] = 0;
        w.free(c.person);
        w.s.PersonOffered[c.person] = 1;  // last year's offer lapses first
        w.year(c.draws);
        EXPECT_EQ(w.s.PersonOffered[c.person], c.offered) << c.what;
        EXPECT_EQ(OfferWindowTrigger(w.s, OfferWindowOf(c.person)) == 0, c.raised) << c.what;
    }
}

// While Boabdil serves, Abbas has a first chance of his own before his
// ordinary draw.
TEST(EnlistedPersons, AbbasHasAFirstChanceWhileBoabdilServes) {
    Persons w;
    w.free(17);
    w.serve(15);
    w.year({{4, 0}, {60, 1}, {2000, 0}});
    EXPECT_EQ(w.s.PersonOffered[17], 1);
    EXPECT_EQ(w.s.Minister2Trigger, 0);
    Persons without;
    without.free(17);
    without.year({{4, 0}, {2000, 0}});
    EXPECT_EQ(without.s.PersonOffered[17], 0);
}

// The fees are paid every year, offers or not, whatever the treasury holds.
TEST(EnlistedPersons, TheFeesArePaidEveryYear) {
    for (int offerDraw : {0, 1}) {
        Persons w;
        w.serve(3, 89);
        w.serve(93, 189);
        w.serve(20, 10);
        w.s.NationGold[N] = 100;
        w.year({{4, offerDraw}});
        EXPECT_EQ(w.s.PersonFeeTotal, 288);
        EXPECT_EQ(w.s.NationGold[N], 100 - 288);
    }
}

// Persons 1, 2 and 51 die in service on Random(10), Random(30) and
// Random(15) giving 1; nobody else dies. A death raises the condolence
// window (not in exile) and stays in service until it is announced; one
// not yet announced is announced again.
TEST(EnlistedPersons, TheMortalPersonsDieInServiceAndTheirDeathIsAnnounced) {
    struct Case {
        const char* what;
        int person;
        std::initializer_list<Draw> draws;
        bool dies;
    };
    const Case cases[] = {
        {"the old administrator", 1, {{4, 1}, {10, 1}}, true},
        {"his draw of 0", 1, {{4, 1}, {10, 0}}, false},
        {"the commander", 2, {{4, 1}, {30, 1}}, true},
        {"the commander lives on", 2, {{4, 1}, {30, 2}}, false},
        {"the elder silk merchant", 51, {{4, 1}, {15, 1}}, true},
        {"a warrior never dies so", 3, {{4, 1}, {10, 1}, {30, 1}, {15, 1}}, false},
    };
    for (const Case& c : cases) {
        Persons w;
        w.serve(c.person, 40);
        w.year(c.draws);
        EXPECT_EQ(w.s.PersonState[c.person] == person_state::kDied, c.dies) << c.what;
        EXPECT_EQ(w.s.TodfunktionaerTrigger == 0, c.dies) << c.what;
        EXPECT_EQ(w.s.PersonEmployed[c.person], 1) << c.what;
        EXPECT_EQ(w.s.PersonFee[c.person], 40) << c.what << ": paid until his death is announced";
    }
    // A death kept from the window (the ruler in exile) is announced at
    // the first year back.
    Persons w;
    w.serve(1, 40);
    w.s.InExile = 1;
    w.year({{4, 1}, {10, 1}});
    EXPECT_EQ(w.s.PersonState[1], person_state::kDied);
    EXPECT_EQ(w.s.TodfunktionaerTrigger, 500);
    w.s.InExile = 0;
    w.year({{4, 1}, {10, 0}});
    EXPECT_EQ(w.s.TodfunktionaerTrigger, 0);
    EXPECT_EQ(w.s.NationGold[N], 1000 - 80) << "his fee is paid until then";
}

// The year's gate for offers, an offer draw and the deaths in service, each
// draw at both edges of its range: one too large or too small a range
// turns the outcome.
TEST(EnlistedPersons, TheYearsDrawsAtTheEdgesOfTheirRanges) {
    using testing::Edge;
    using testing::ForcedDraw;
    struct Case {
        const char* what;
        int person;    // free to be offered, or serving when `serving`
        bool serving;
        std::vector<ForcedDraw> draws;
        bool happens;  // offered, or dead
    };
    const Case cases[] = {
        {"an offer year, upper edge", 3, false, {{0, 4, 0, Edge::High}, {1, 1200, 1}}, true},
        {"no offer year, lower edge of 1", 3, false, {{0, 4, 1, Edge::Low}, {1, 1200, 1}}, false},
        {"the warrior's draw, lower edge", 3, false, {{0, 4, 0}, {1, 1200, 1, Edge::Low}}, true},
        {"the warrior's draw, upper edge", 3, false, {{0, 4, 0}, {1, 1200, 1, Edge::High}}, true},
        {"the adviser's draw, upper edge", 86, false, {{0, 4, 0}, {1, 150, 0, Edge::High}}, true},
        {"the adviser's draw, lower edge of 1", 86, false, {{0, 4, 0}, {1, 150, 1, Edge::Low}}, false},
        {"the administrator, lower edge", 1, true, {{0, 4, 1}, {1, 10, 1, Edge::Low}}, true},
        {"the administrator, upper edge", 1, true, {{0, 4, 1}, {1, 10, 1, Edge::High}}, true},
        {"the commander, lower edge", 2, true, {{0, 4, 1}, {1, 30, 1, Edge::Low}}, true},
        {"the commander, upper edge", 2, true, {{0, 4, 1}, {1, 30, 1, Edge::High}}, true},
        {"the silk merchant, lower edge", 51, true, {{0, 4, 1}, {1, 15, 1, Edge::Low}}, true},
        {"the silk merchant, upper edge", 51, true, {{0, 4, 1}, {1, 15, 1, Edge::High}}, true},
    };
    for (const Case& c : cases) {
        Persons w;
        if (c.serving)
            w.serve(c.person);
        else
            w.free(c.person);
        const auto state = testing::StateWithDraws(c.draws);
        ASSERT_TRUE(state.has_value()) << c.what;
        testing::SetGenerator(w.s.RandomGeneratorState, *state);
        YearlyEnlistedPersons(*w.sim, N);
        if (c.serving)
            EXPECT_EQ(w.s.PersonState[c.person] == person_state::kDied, c.happens) << c.what;
        else
            EXPECT_EQ(w.s.PersonOffered[c.person], c.happens ? 1 : 0) << c.what;
    }
}

TEST(EnlistedPersons, TheElderSilkMerchantDiesOneYearInFifteen) {
    Persons w;
    int deaths = 0;
    constexpr int kYears = 30000;
    for (int y = 0; y < kYears; ++y) {
        w.serve(51);
        YearlyEnlistedPersons(*w.sim, N);
        if (w.s.PersonState[51] == person_state::kDied) ++deaths;
    }
    EXPECT_TRUE(testing::ShareIsOneIn(deaths, kYears, 15));
}

// In a network game every death leaves as a message of its own, 742 from
// the host and 759 from a joined player, so that two deaths in one year
// both reach the others.
TEST(EnlistedPersons, EachDeathInServiceIsToldToTheOtherPlayers) {
    struct Case {
        int player;
        uint16_t type;
    };
    for (const Case c : {Case{1, 742}, Case{2, 759}}) {
        Persons w;
        w.s.LocalPlayer = static_cast<uint8_t>(c.player);
        w.s.MultiplayerMode = 3;
        (c.player == 1 ? w.s.HostFlag : w.s.ClientFlag) = 1;
        const int nation = kComputerNationCount + c.player;
        w.serve(1);
        w.serve(51);
        ASSERT_TRUE(SeedForDraws(*w.sim, {{4, 1}, {10, 1}, {15, 1}}));
        YearlyEnlistedPersons(*w.sim, nation);
        ASSERT_EQ(OutboxWaiting(w.s), 2) << c.player;
        int person = 0;
        for (int i : {0, 1}) {
            const OutgoingMessage posted = OutboxEntry(w.s, i);
            EXPECT_EQ(posted.type, c.type);
            msg::PersonNews m;
            ASSERT_TRUE(DecodePayload(posted.payload, m).allGood());
            EXPECT_GT(m.Person, person) << "in person order";
            person = m.Person;
            EXPECT_EQ(m.Kind, msg::person_news::kLost);
            EXPECT_EQ(m.Player, c.player);
        }
        EXPECT_EQ(person, 51);
    }
    // A game of one posts nothing.
    Persons w;
    w.serve(1);
    w.year({{4, 1}, {10, 1}});
    EXPECT_EQ(OutboxWaiting(w.s), 0);
}

}  // namespace enlisted_persons_test
}  // namespace kalvor
