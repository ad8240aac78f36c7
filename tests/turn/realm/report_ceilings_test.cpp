// The ceilings a joined player's reports of its regions' prosperity and
// mood may reach in a yearly turn, as the host reckons them from its own
// figures, held against the realm's own yearly step: every gain the rules
// have, at its most, stays beneath them; and a region of ordinary figures
// comes nowhere near a victory's threshold in one year.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "armies/monthly_phases.h"
#include "core/report_ledger.h"
#include "events/random_events.h"
#include "events/reactions.h"
#include "tests/support/troop_values.h"
#include "tests/support/yearly_turns.h"
#include "tests/turn/realm/realm_fixture.h"
#include "turn/clock/yearly_turn.h"
#include "turn/realm/research.h"
#include "turn/realm/yearly_uploads.h"

namespace report_ceilings_test {
using namespace kalvor;

using kalvor::testing::Realm;

constexpr int kRegion = 1;

// A realm of three regions whose first has every gain the rules give: all
// the inventions and finds of its goods, a capital of 3.5 million people
// full of buildings with two palaces, the ruler's every act, right and
// donation, the taxes' relief in every region, and enemies to rally the
// people. The host reckons the player in its first yearly turn.
struct RichRealm : Realm {
    RichRealm() : Realm(3) {
        kalvor::testing::ReckonAtTurn(s, 1);
        s.Year = 5;
        s.AgrarianProgress = 9;
        s.BuildingProgress[civil::kTunnels] = 1;
        s.ProsperityProgress = 8;
        s.RegionGoodCereals[kRegion] = 1;
        for (int k = 1; k <= geology::kCount; ++k) {
            s.GeologyFinds[k] = 1;
            s.RegionGood(geology::kGood[static_cast<std::size_t>(k)])[kRegion] = 1;
            s.GeologyRegionTable[k][kRegion] = 1;
        }
        s.RegionInhabitants[kRegion] = 3500000;  // a city of twelve squares
        s.RegionChristians[kRegion] = 1750000;
        s.RegionMoslems[kRegion] = 1750000;
        s.RegionPagans[kRegion] = 0;
        build();
        staffFromInhabitants();
        s.Teachers = s.Clergymen = 100000;
        s.Physicians = 100000;
        s.ClerkMotivation = s.ClerkGuidance = 65535;
        s.Orations = s.Travels = 3;
        s.Feasts = s.Alms = s.Tournaments = 5;
        s.DonationChristians = 5;
        s.PagansSuppressed = 1;
        s.LibertyOfOpinion = 1;
        s.MoodBonusFlag = 1;
        s.RegionalRates = 1;
        for (int r = 1; r <= 3; ++r) s.RegionTaxRate[r] = 0;
        for (int p : {13, 24, 55}) s.PersonEmployed[p] = 1;
        for (int n = 1; n <= kNationCount; ++n)
            if (n != N) s.DiplomacyMatrix[n][N] = 6;
    }

    // Buildings of every kind by their shapes, row by row, counted as the
    // month counts them.
    void build() {
        struct Kind {
            uint8_t code;
            int across, down, count;
        };
        const Kind kinds[] = {{citysquare::kMarketplace, 2, 2, 4}, {citysquare::kCityPort, 2, 2, 3},
                              {citysquare::kStadium, 2, 2, 2},     {citysquare::kPalace, 2, 2, 2},
                              {citysquare::kChurch, 1, 2, 6},      {citysquare::kMosque, 1, 2, 4},
                              {citysquare::kSchool, 2, 1, 4},      {citysquare::kAqueduct, 3, 1, 3},
                              {citysquare::kLibrary, 1, 1, 6},     {citysquare::kTheatre, 1, 1, 4},
                              {citysquare::kBaths, 1, 1, 4},       {citysquare::kSilo, 1, 1, 6}};
        auto& grid = s.CityGrid[kRegion];
        for (int a = 1; a <= 12; ++a)
            for (int b = 1; b <= 12; ++b) grid[a][b] = citysquare::kMeadow;
        // Each building in the first place of the rows (two rows high) where
        // it fits.
        int a = 1, b = 1;
        for (const Kind& k : kinds)
            for (int i = 0; i < k.count; ++i) {
                if (a + k.across - 1 > 12) {
                    a = 1;
                    b += 2;
                }
                ASSERT_LE(b + k.down - 1, 12);
                for (int x = 0; x < k.across; ++x)
                    for (int y = 0; y < k.down; ++y) grid[a + x][b + y] = k.code;
                a += k.across;
            }
        // (Buildings of a kind side by side count more than once.)
        UpdateCapitalGrids(*sim);
        ASSERT_GE(s.RegionMarketplaces[kRegion], 4);
        ASSERT_GE(s.PalaceCount, 2);
    }

    // The realm's year, and after it every reaction of the people (the
    // oration with one orator) and the realm's events that please it.
    void year() {
        LocalRealmYear(*sim);
        s.FeastSuccess = s.OrationSuccess = s.TravelsSuccess = s.AlmsSuccess = s.TournamentSuccess = 1;
        TakeReactions(*sim);
        s.RandomEventWifePopularity = s.RandomEventPrediction = 1;
        TakeRandomEvents(*sim);
    }
};

// From each figure, and with the falls the host does not hear of before
// the step (ten hostile nations' rumours, a storm), the region's own year
// ends beneath the ceilings; where the pull of the mood lifts a handful to
// the top, the ceiling is the top.
TEST(ReportCeilings, TheRealmsOwnYearEndsBeneathThem) {
    struct Case {
        const char* what;
        int prosperity, mood;
        bool unheardFalls;
    } cases[] = {
        {"ordinary", 10000, 10000, false},
        {"ordinary, with rumours and a storm", 10000, 10000, true},
        {"poor, its goods' inventions weighing most", 1500, 4000, false},
        {"a mood of a handful", 8000, 5, false},
        {"rumours bring the mood to a handful", 8000, 3005, true},
        {"a mood where the pull is least", 8000, 707, false},
        {"euphoric", 30000, 45000, false},
        {"at the world's tops", 58000, 61000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RichRealm f;
        GameState& s = f.s;
        s.RegionProsperity[kRegion] = static_cast<uint16_t>(c.prosperity);
        s.RegionMood[kRegion] = static_cast<uint16_t>(c.mood);
        const RegionCeilings most = RegionReportCeilings(s, kRegion);
        const int64_t nation = NationProsperityCeiling(s, 1);
        if (c.unheardFalls) {
            s.RegionMood[kRegion] = static_cast<uint16_t>(std::max(0, c.mood - 10 * 300));
            s.RegionProsperity[kRegion] = static_cast<uint16_t>(c.prosperity * 100 / 110);
        }
        f.year();
        EXPECT_LE(s.RegionProsperity[kRegion], most.prosperity);
        EXPECT_LE(s.RegionMood[kRegion], most.mood);
        EXPECT_LE(s.NationProsperity[Realm::N], nation);
    }
}

// A region of the start's figures, its capital empty, in a realm with
// every invention and find: one year's reports bring it nowhere near the
// thresholds of the victories and aims that a region's or the nation's
// prosperity and mood decide (55,000 for a region, 40,000 for the nation).
TEST(ReportCeilings, OrdinaryFiguresStayFarFromTheVictories) {
    for (const auto& [prosperity, mood] : {std::pair{7000, 10000}, {10000, 8000}, {14000, 13000}, {20000, 20000}}) {
        RichRealm f;
        GameState& s = f.s;
        for (int a = 1; a <= 12; ++a)
            for (int b = 1; b <= 12; ++b) s.CityGrid[kRegion][a][b] = citysquare::kMeadow;
        s.RegionInhabitants[kRegion] = 500000;
        for (int r = 1; r <= 3; ++r) {
            s.RegionProsperity[r] = static_cast<uint16_t>(prosperity);
            s.RegionMood[r] = static_cast<uint16_t>(mood);
        }
        const RegionCeilings most = RegionReportCeilings(s, kRegion);
        EXPECT_LT(most.prosperity, prosperity + 20000) << prosperity;
        EXPECT_LT(most.mood, mood + 20000) << mood;
        EXPECT_LT(most.prosperity, 40000);
        EXPECT_LT(most.mood, 45000);
    }
}

// The troop values' ceilings are what the force tally gives with every
// military invention made and every person in service: the tally's own
// values are taken, and each one a step above is not (for an ordinary
// people, the Goths and the Normans).
TEST(ReportCeilings, TroopValuesAtTheirMostAreTheTallysWithEveryInventionAndPerson) {
    for (int people : {2, 14, 5}) {
        SCOPED_TRACE(people);
        Realm f(1);
        GameState& s = f.s;
        kalvor::testing::TallyEveryInventionAndPerson(s, people);
        const msg::NationUpload most = NationUploadOf(s, 1);
        EXPECT_TRUE(TroopValuesWithinReach(s, most));
        const std::vector<msg::NationUpload> above = kalvor::testing::EachTroopValueAStepAbove(most);
        for (std::size_t i = 0; i < above.size(); ++i) EXPECT_FALSE(TroopValuesWithinReach(s, above[i])) << i;
    }
}

}  // namespace report_ceilings_test
