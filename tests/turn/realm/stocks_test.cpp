// After the region pass: the tax burden, the subjects' growth, the booking
// of the earnings, the silos; the people bonuses before the pass and the
// spread of the realm's totals back to the regions after it.
#include <gtest/gtest.h>

#include "tests/support/posted.h"

#include "tests/turn/realm/realm_fixture.h"

namespace stocks_test {
using namespace kalvor;

using kalvor::testing::Realm;

// A realm whose clerks add nothing to mood or growth, so that the burden
// shows alone.
struct Quiet : Realm {
    // Zeroes the physicians, their load and both clerk values, and fixes mood and prosperity at
    // 10000, so each case's change from 10000 comes from the tax burden alone.
    explicit Quiet(int regions = 1) : Realm(regions) {
        s.Physicians = 0;
        s.PhysicianLoad = 0;
        s.ClerkMotivation = s.ClerkGuidance = 0;
        s.RealmMood = 10000;
        s.NationProsperity[N] = 10000;
        s.ColonyTaxTotal = 0;
        // The colony total is cleared before the reset because the reset starts the gold earnings
        // from it, so no earnings are carried into the stocks.
        ResetTaxTotals(*sim);
    }
};

// Worked case at rate 50 with no goods: mood is 10000 - 400 + 110 = 9710 and prosperity is
// 100,000,000 div 10075 + 20 = 9925 + 20 = 9945. Rate 0 still gains the 110 and the 20, while
// rates 91 and 255 leave both at 10000.
TEST(TaxBurden, MoodAndProsperityByRate) {
    struct Case {
        int rate, share;
        int32_t mood;
        int prosperity;
    } cases[] = {
        {20, 0, 10000 - 80 + 110, 10000 * 10000 / 10020 + 20},
        {0, 0, 10110, 10020},
        {50, 0, 10000 - 400 + 110, 10000 * 10000 / 10075 + 20},
        {51, 0, 10000 - 408 + 110, 10000 * 10000 / 10102 + 20},
        {55, 0, 10000 - 440 + 110, 10000 * 10000 / 10110 + 20},
        {56, 0, 10000 - 560 + 110, 10000 * 10000 / 10112 + 20},
        // Goods weigh two thirds: K = 20 x 50 div 100 + 50 x 20 div 150 = 16.
        {20, 50, 10000 - 64 + 110, 10000 * 10000 / 10016 + 20},
        {90, 0, 10000 - 1080 + 110, 10000 * 10000 / 10180 + 20},
        {91, 0, 10000, 10000},
        {255, 100, 10000, 10000},
    };
    // A fresh fixture per case keeps one case's mood and prosperity from becoming the next case's
    // starting point.
    for (const Case& c : cases) {
        Quiet f;
        f.s.TaxRate = static_cast<uint8_t>(c.rate);
        f.s.GoodsShare = static_cast<uint8_t>(c.share);
        // The rate and share streamed after each expectation name the failing row.
        YearlyTaxBurdenAndStocks(*f.sim, Realm::N);
        EXPECT_EQ(f.s.RealmMood, c.mood) << c.rate << "/" << c.share;
        EXPECT_EQ(f.s.NationProsperity[Realm::N], c.prosperity) << c.rate << "/" << c.share;
    }
}

// With regional rates on, each of ten regions carries its own rate r, and the burden is weighed
// once per region, each adding 100 minus its penalty.
TEST(TaxBurden, RegionalRatesWeighOncePerRegion) {
    Quiet f(10);
    f.s.RegionalRates = 1;
    for (int r = 1; r <= 10; ++r) f.s.RegionTaxRate[r] = static_cast<uint8_t>(r);
    int64_t mood = 10000;
    for (int r = 1; r <= 10; ++r) {
        const int K = r;
        // The penalty multiplies K by 1, 3/2, 2 or 5/2 by band, with integer division: rate 3
        // gives 9 div 2 = 4 and rate 9 gives 45 div 2 = 22. The ten regions together add 883, so
        // the mood ends at 10883.
        const int m = r <= 1 ? K : r <= 4 ? K * 3 / 2 : r <= 7 ? 2 * K : K * 5 / 2;
        mood += 100 - m;
    }
    YearlyTaxBurdenAndStocks(*f.sim, Realm::N);
    EXPECT_EQ(f.s.RealmMood, mood);
}

// Rate 91 removes the burden, so only the rally can move the mood; nation 4's value of 13 is set
// beside the three 7s but does not count.
TEST(TaxBurden, EnemiesRallyThePeopleBehindTheRightAdviser) {
    Quiet f;
    f.s.TaxRate = 91;  // no burden
    for (int n : {3, 9, 30}) f.s.DiplomacyMatrix[n][Realm::N] = 7;
    f.s.DiplomacyMatrix[4][Realm::N] = 13;  // critical is not hostile here
    YearlyTaxBurdenAndStocks(*f.sim, Realm::N);
    EXPECT_EQ(f.s.RealmMood, 10000);
    // The first call shows that the hostile nations alone change nothing. Once person 55 is
    // employed, the same state lifts the mood by 45; the mood is reset first so the result is
    // measured from 10000 again.
    f.s.PersonEmployed[55] = 1;
    f.s.RealmMood = 10000;
    YearlyTaxBurdenAndStocks(*f.sim, Realm::N);
    EXPECT_EQ(f.s.RealmMood, 10045);
}

// Rate 91 keeps the burden out, so only the booking and the silos act on the stocks.
TEST(Stocks, EarningsAreBookedAndSilosFill) {
    Quiet f(3);
    GameState& s = f.s;
    s.TaxRate = 91;
    for (int r = 1; r <= 3; ++r) s.RegionSilos[r] = 1;
    s.NationGold[Realm::N] = 100;
    s.TaxEarningsGold = 50;
    s.StockWine = -30;  // a debt from a treaty
    // A negative stock takes the earnings on top of the debt: -30 + 65535 = 65505.
    s.TaxEarningsWine = 65535;
    // Cereals are chosen so that, with wine's 65505, the total comes to exactly 60000.
    s.StockCereals = 60000 - 65505;
    YearlyTaxBurdenAndStocks(*f.sim, Realm::N);
    EXPECT_EQ(s.NationGold[Realm::N], 150);
    EXPECT_EQ(s.StockWine, 65505);
    EXPECT_EQ(s.StockTotal, 60000);
    // Each of the three regions holds silos, so three are counted.
    EXPECT_EQ(s.SiloCount, 3);
    EXPECT_EQ(s.SiloFill, 100);
    EXPECT_EQ(s.SpoilageLoss, 0);

    s.TaxEarningsGold = 0;
    s.TaxEarningsWine = 0;
    // Raising cereals by 30000 lifts the total to 90000; the fill stays at 100 while the loss
    // becomes 100.
    s.StockCereals += 30000;
    YearlyTaxBurdenAndStocks(*f.sim, Realm::N);
    EXPECT_EQ(s.SiloFill, 100);
    EXPECT_EQ(s.SpoilageLoss, 100);

    // Without silos last year's level stays; below 0 it shows 0.
    for (int r = 1; r <= 3; ++r) s.RegionSilos[r] = 0;
    s.SiloFill = 40;
    YearlyTaxBurdenAndStocks(*f.sim, Realm::N);
    EXPECT_EQ(s.SiloFill, 40);
    EXPECT_EQ(s.SpoilageLoss, 0);
    // A negative carried level is shown as 0 rather than kept.
    s.SiloFill = -5;
    YearlyTaxBurdenAndStocks(*f.sim, Realm::N);
    EXPECT_EQ(s.SiloFill, 0);
}

// Clerk motivation and guidance at 10000 each, with a physician load of 2000, grow 1,500,000
// subjects by 2000, as the expected 1000 x 20000 div 10000 states.
TEST(Stocks, SubjectsGrowWithPhysiciansAndNeverWrap) {
    Quiet f;
    GameState& s = f.s;
    s.TaxRate = 91;
    s.ClerkMotivation = s.ClerkGuidance = 10000;
    s.NationSubjects[Realm::N] = 1500000;
    s.PhysicianLoad = 2000;
    YearlyTaxBurdenAndStocks(*f.sim, Realm::N);
    EXPECT_EQ(s.NationSubjects[Realm::N], 1500000 + 1000 * 20000 / 10000);
    // Starting ten below the 32-bit maximum, with persons 24 and 68 also employed, the growth
    // stops at INT32_MAX instead of wrapping negative.
    s.NationSubjects[Realm::N] = INT32_MAX - 10;
    s.PersonEmployed[24] = s.PersonEmployed[68] = 1;
    YearlyTaxBurdenAndStocks(*f.sim, Realm::N);
    EXPECT_EQ(s.NationSubjects[Realm::N], INT32_MAX);
}

TEST(PeopleBonuses, RegionalTaxBonusesByPeople) {
    {
        Realm f(2);
        f.s.PlayerPeople[1] = 9;  // Ugrians
        f.s.RegionGoodWood[1] = f.s.RegionGoodFurs[1] = 1;
        f.s.RegionGoodWood[2] = f.s.RegionGoodFurs[2] = 0;
        f.s.RegionGoodWood[50] = 1;  // not theirs
        YearlyPeopleBonuses(*f.sim, Realm::N);
        // Only the realm's region with both wood and furs gets 10; region 2 without them, and
        // region 50, which has wood but is not the realm's, both stay at -1.
        EXPECT_EQ(f.s.UgrianRegionBonus[1], 10);
        EXPECT_EQ(f.s.UgrianRegionBonus[2], -1);
        EXPECT_EQ(f.s.UgrianRegionBonus[50], -1);
    }
    {
        Realm f(1);
        f.s.PlayerPeople[1] = 15;  // Parthians
        f.s.RegionGoodSilk[1] = f.s.RegionGoodSpice[1] = 1;
        YearlyPeopleBonuses(*f.sim, Realm::N);
        EXPECT_EQ(f.s.ParthianRegionBonus[1], 10);
    }
    {
        // Raetians: 25 usable mountain squares; one held in a foreign region
        // and one foreign square in the own region do not count.
        Realm f(2);
        GameState& s = f.s;
        s.PlayerPeople[1] = 1;
        s.RegionOwner[3] = 5;
        // Writes one map square's region, owner and terrain into the layers, narrowed to each
        // layer's width.
        auto square = [&](int x, int y, int region, int owner, int terrain) {
            s.RegionLayer(x, y) = static_cast<uint8_t>(region);
            s.OwnerLayer(x, y) = static_cast<uint8_t>(owner);
            s.TerrainCodeLayer(x, y) = static_cast<uint16_t>(terrain);
        };
        // Odd squares are mountain and even ones hill, and both count: 12 mountains and 13 hills
        // in region 1, all held by the realm.
        for (int i = 0; i < 25; ++i) square(10 + i, 10, 1, Realm::N, i % 2 ? terrain::kMountain : terrain::kHill);
        square(10, 20, 1, 5, terrain::kMountain);
        square(11, 20, 3, Realm::N, terrain::kMountain);
        YearlyPeopleBonuses(*f.sim, Realm::N);
        // The 25 usable squares raise region 1 from 100 to 102; regions 2 and 3 stay at 100,
        // although region 3 holds one of the realm's mountains.
        EXPECT_EQ(s.RegionHillBonus[1], 102);
        EXPECT_EQ(s.RegionHillBonus[2], 100);
        EXPECT_EQ(s.RegionHillBonus[3], 100);
    }
    {
        // Dacians with the Walachy: the joy spreads over the whole map and
        // stops at the top of the mood's field.
        Realm f(1);
        GameState& s = f.s;
        s.PlayerPeople[1] = 11;
        f.own(50, 100000);
        s.RegionMood[50] = 65500;
        s.RegionMood[80] = 1000;
        YearlyPeopleBonuses(*f.sim, Realm::N);
        // Region 50 is clamped at 65535 instead of wrapping, while region 80, not held by the
        // realm, still gains 20.
        EXPECT_EQ(s.RegionMood[50], 65535);
        EXPECT_EQ(s.RegionMood[80], 1020);
    }
}

// With one region, the realm's mood, prosperity, subjects and faith counts are copied into it
// unchanged.
TEST(RegionalSpread, TheRegionsAgreeWithTheRealmAgain) {
    {
        Realm f(1);
        GameState& s = f.s;
        s.RealmMood = 12345;
        s.NationProsperity[Realm::N] = 9000;
        s.NationSubjects[Realm::N] = 400000;
        s.RealmChristians = 1;
        s.RealmMoslems = 2;
        s.RealmPagans = 3;
        SpreadNationalChangesToRegions(*f.sim, Realm::N);
        EXPECT_EQ(s.RegionMood[1], 12345);
        EXPECT_EQ(s.RegionProsperity[1], 9000);
        EXPECT_EQ(s.RegionInhabitants[1], 400000);
        EXPECT_EQ(s.RegionChristians[1], 1);
        EXPECT_EQ(s.RegionMoslems[1], 2);
        EXPECT_EQ(s.RegionPagans[1], 3);
    }
    {
        Realm f(3);
        GameState& s = f.s;
        int64_t sum = 0;
        for (int r = 1; r <= 3; ++r) sum += s.RegionInhabitants[r];
        // The nation holds 10 subjects more than its regions' sum; spread over three regions, only
        // 9 of them arrive.
        s.NationSubjects[Realm::N] = static_cast<int32_t>(sum + 10);
        s.RealmMood = 10000;
        s.NationProsperity[Realm::N] = 10000;
        // Gold and iron deposits in region 2 raise its prosperity to 50 over the realm's 10000,
        // while region 1, without them, gets exactly 10000.
        s.GeologyRegionTable[1][2] = 1;  // gold
        s.GeologyRegionTable[6][2] = 1;  // iron
        SpreadNationalChangesToRegions(*f.sim, Realm::N);
        int64_t after = 0;
        for (int r = 1; r <= 3; ++r) after += s.RegionInhabitants[r];
        EXPECT_EQ(after, sum + 9);
        EXPECT_EQ(s.RegionProsperity[2], 10050);
        EXPECT_EQ(s.RegionProsperity[1], 10000);
    }
    {
        // A drop past what a region holds ends at the field's bottom.
        Realm f(2);
        GameState& s = f.s;
        // Region 1, at mood 100, faces a realm mood of 0, a drop larger than it holds, and ends at
        // 0 rather than wrapping; zero subjects leave it with no inhabitants.
        s.RegionMood[1] = 100;
        s.RegionMood[2] = 60000;
        s.RealmMood = 0;
        s.NationProsperity[Realm::N] = 10000;
        s.NationSubjects[Realm::N] = 0;
        SpreadNationalChangesToRegions(*f.sim, Realm::N);
        EXPECT_EQ(s.RegionMood[1], 0);
        EXPECT_EQ(s.RegionInhabitants[1], 0);
    }
}

TEST(RegionalSpread, OnlyAJoinedMachineUploadsItsRegions) {
    Realm f(2);
    GameState& s = f.s;
    // Outside multiplayer, nothing is posted.
    UploadRegionsToHost(*f.sim, Realm::N);
    EXPECT_EQ(OutboxWaiting(s), 0);
    // Mode 3, with the host flag off and local player 2, makes this a joined machine that uploads.
    s.MultiplayerMode = 3;
    s.HostFlag = 0;
    s.LocalPlayer = 2;
    UploadRegionsToHost(*f.sim, Realm::N);
    // Its regions 1 and 2, each once, then its nation's record.
    EXPECT_EQ(PostedTypes(s), (std::vector<uint16_t>{747, 747, 749}));
    // The payloads come out in posting order, so index 0 is region 1 and index 1 is region 2.
    const auto regions = PostedPayloads<msg::RegionUpload>(s, 747);
    EXPECT_EQ(regions[0].Region, 1);
    EXPECT_EQ(regions[1].Region, 2);
    EXPECT_EQ(regions[1].Inhabitants, s.RegionInhabitants[2]);
    EXPECT_EQ(PostedPayloads<msg::NationUpload>(s, 749)[0].Player, 2);
    // A second upload before the first left replaces it in its place.
    UploadRegionsToHost(*f.sim, Realm::N);
    // Calling the upload again while the first three messages still wait leaves the queue with the
    // same three types in the same order, not six.
    EXPECT_EQ(PostedTypes(s), (std::vector<uint16_t>{747, 747, 749}));
}

}  // namespace stocks_test
