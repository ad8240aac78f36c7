// A computer nation's books and its view of the local player: regional
// income, relation scores, the drift to war and peace, upkeep and military
// power, fortress-zone income and the debt floor.
#include <gtest/gtest.h>

#include "tests/support/posted.h"

#include "tests/turn/computers/computer_nation_fixture.h"
#include "turn/computers/ai_income.h"
#include "turn/computers/ai_relations.h"
#include "turn/computers/ai_upkeep.h"
#include "turn/clock/yearly_turn.h"

using namespace kalvor;
using kalvor::testing::NationWorld;

// The nation's gold goes up by 20 for each whole unit of inhabitants in its own regions. The unit
// size depends on the nation: 400 for nation 8, 1000 for nation 1, 2200 for nation 4 and 5600 for
// nation 30. A region pays nothing when prosperity is below 500.
TEST(ComputerIncome, RegionsPayByInhabitantsAndProsperity) {
    struct Case {
        int nation, inhabitants, prosperity;
        int32_t gain;
    };
    // Worked cases: nation 8 with 4000 inhabitants has 4000 / 400 = 10 units, so it gains 200.
    // Nation 4 with 4400 has 2 units and gains 40. Nation 30 with 11200 has 2 units, but with 5599
    // it has none.
    const Case cases[] = {
        {8, 4000, 10000, 10 * 20},    // 400 a unit
        {1, 4000, 10000, 4 * 20},     // 1000
        {4, 4400, 10000, 2 * 20},     // 2200
        {30, 11200, 10000, 2 * 20},   // 5600
        {30, 5599, 10000, 0},         // fewer inhabitants than a unit
        {8, 4000, 499, 0},            // prosperity below 500
    };
    for (const Case& c : cases) {
        NationWorld w;
        w.region(5, c.nation, 50, 50);
        // Region 6 has the same inhabitants and prosperity, so an expected gain covering only
        // region 5 shows that income is paid only on the nation's own regions.
        w.region(6, c.nation + 1, 60, 60);  // another nation's region pays nothing
        w.s.RegionInhabitants[5] = w.s.RegionInhabitants[6] = c.inhabitants;
        w.s.RegionProsperity[5] = w.s.RegionProsperity[6] = static_cast<uint16_t>(c.prosperity);
        w.s.NationSubjects[c.nation] = 1000;
        w.s.NationGold[c.nation] = 100;
        ComputerNationIncome(w.sim, c.nation);
        EXPECT_EQ(w.s.NationGold[c.nation], 100 + c.gain) << "nation " << c.nation;
    }
}

// Friendship is F × (affinity + relation) divided by the attitude plus one. With 75 × 5100 this
// gives 382500 at attitude 0, 382500 / 13 = 29423 at attitude 12, and 382500 / 4 = 95625 at
// attitude 3.
TEST(ComputerRelationScores, ScoresFollowTheFormulasAndTheAttitude) {
    struct Case {
        const char* what;
        int attitude;
        int32_t subjects;
        int16_t orderCount;
        int32_t friendship;  // F x (RA + NR) div K
    };
    // F = 75 with no diplomats; NR 5000 and RA as set.
    const Case cases[] = {
        {"closest ally divides by 1", 0, 20000, 0, 75 * (100 + 5000)},
        {"war at 12 divides by 13", 12, 20000, 0, 75 * (100 + 5000) / 13},
        {"small realm keeps its affinity", 3, 31000, 0, 75 * (100 + 5000) / 4},
        // 40000 subjects, 25000 Christians: (25000 - 10000) div 1
        {"affinity from the realm's Christians", 3, 40000, 0, 75 * (15000 + 5000) / 4},
        {"two orders weigh one", 3, 20000, 2, 74 * (100 + 5000) / 4},
        {"a count below nothing weighs as none", 3, 20000, -3, 75 * (100 + 5000) / 4},
    };
    for (const Case& c : cases) {
        NationWorld w;
        GameState& s = w.s;
        // The scores are stored in the slot for player 1, but the attitude that sets the divisor
        // is read toward nation 47.
        const int n = 9, P = 47;
        // With 20000 or 31000 subjects the preset affinity of 100 stands. With 40000 subjects it
        // is recomputed to 15000 from the realm's 25000 Christians.
        s.DiplomacyMatrix[n][P] = static_cast<uint8_t>(c.attitude);
        s.NationSubjects[P] = c.subjects;
        s.RealmChristians = 25000;
        s.NationReligion[n] = 1;
        s.ReligiousAffinity[n][1] = 100;
        s.NationRelation[n][1] = 5000;
        s.DiplomatOrderCount = c.orderCount;
        ComputerRelationScores(w.sim, n);
        EXPECT_EQ(s.FriendshipScore[n][1], c.friendship) << c.what;
    }
}

// The affinity is the confession's believers less a quarter of the
// subjects, divided by a 20000th (pagans) or 31000th of the subjects;
// believers counted at the bottom of their word hold the affinity there.
TEST(ComputerRelationScores, AffinityFromTheConfessionsAndAtTheirBottom) {
    // The religion picks the count that is used: 1 takes Christians, 2 takes Moslems and 0 takes
    // pagans. Each case fills only the count its religion reads.
    struct Case {
        int religion;
        int32_t christians, moslems, pagans, subjects, affinity;
    };
    // For example, 961000000 subjects give a quarter of 240250000 and a 31000th of 31000.
    // 400000000 pagans give a quarter of 100000000 and a 20000th of 20000.
    const Case cases[] = {
        // Subjects whose 31000th and 20000th differ from their neighbours'.
        {1, INT32_MAX, 0, 0, 961000000, (INT32_MAX - 240250000) / 31000},
        {2, 0, 900000000, 0, 961000000, (900000000 - 240250000) / 31000},
        {0, 0, 0, 500000000, 400000000, (500000000 - 100000000) / 20000},
        {1, INT32_MIN, 0, 0, 31001, INT32_MIN},
        {2, 0, INT32_MIN, 0, 62000, (int64_t{INT32_MIN} - 15500) / 2},
        {0, 0, 0, INT32_MIN, 31001, INT32_MIN},
    };
    // In the INT32_MIN cases, subtracting the quarter would go below the int32 range whenever the
    // divisor is 1, and the expected result is INT32_MIN. With 62000 Moslems the divisor is 2, so
    // the result comes back inside the range.
    for (const Case& c : cases) {
        NationWorld w;
        GameState& s = w.s;
        const int n = 9;
        s.NationSubjects[47] = c.subjects;
        s.RealmChristians = c.christians;
        s.RealmMoslems = c.moslems;
        s.RealmPagans = c.pagans;
        s.NationReligion[n] = static_cast<uint8_t>(c.religion);
        ComputerRelationScores(w.sim, n);
        EXPECT_EQ(s.ReligiousAffinity[n][1], c.affinity) << c.religion << " " << c.subjects;
    }
}

// Willingness is set to 1 only when all three hold: the marriage order, attitude 2 toward nation
// 47, and a relation of 100000. Otherwise it is cleared to 0.
TEST(ComputerRelationScores, MarriageNeedsTheOrderPeaceAndAStrongAlliance) {
    struct Case {
        uint8_t order, attitude;
        int32_t relation;
        uint8_t willing;
    };
    // Each failing case changes exactly one input from the first case, so each condition is tested
    // on its own.
    const Case cases[] = {
        {1, 2, 100000, 1},
        {0, 2, 100000, 0},  // no standing order
        {1, 5, 100000, 0},  // at war
        {1, 2, 1000, 0},    // too weak an alliance
    };
    for (const Case& c : cases) {
        NationWorld w;
        GameState& s = w.s;
        s.OrderMarriage[3][1] = c.order;
        s.DiplomacyMatrix[3][47] = c.attitude;
        s.NationRelation[3][1] = c.relation;
        s.MarriageWilling[3][1] = 1;  // last year's answer does not stand
        ComputerRelationScores(w.sim, 3);
        EXPECT_EQ(s.MarriageWilling[3][1], c.willing) << int(c.order) << " " << int(c.attitude) << " " << c.relation;
    }
}

// Both directions are reset every year, so each call starts from the extreme being tested. This
// keeps the test from checking a drift that has piled up over earlier years.
TEST(ComputerRelationDrift, RelationsStayOnTheScale) {
    NationWorld w;
    GameState& s = w.s;
    const int n = 7, P = 47;  // a restless nation
    int worsenedAtTop = 0;
    for (int year = 0; year < 3000; ++year) {
        s.DiplomacyMatrix[n][P] = s.DiplomacyMatrix[P][n] = relation::kArchEnemy;
        ComputerRelationDrift(w.sim, n);
        ASSERT_LE(s.DiplomacyMatrix[n][P], relation::kArchEnemy);
        ASSERT_LE(s.DiplomacyMatrix[P][n], relation::kArchEnemy);
        // This counts the years that end still at the arch-enemy value. More than 2000 of 3000
        // years means the top value is seldom eased.
        worsenedAtTop += s.DiplomacyMatrix[n][P] == relation::kArchEnemy;

        s.DiplomacyMatrix[n][P] = s.DiplomacyMatrix[P][n] = relation::kClosestAlly;
        ComputerRelationDrift(w.sim, n);
        // Starting from closest ally, one drift step may move the attitude by at most one step.
        ASSERT_LE(s.DiplomacyMatrix[n][P], 1);
    }
    EXPECT_GT(worsenedAtTop, 2000);
}

// The cases fix the treaty weights: non-aggression 1, assistance 3 and concerted attack 2. Only
// the sum of 5, assistance plus concerted attack, rules out war in all 2000 draws.
TEST(ComputerRelationDrift, CrossingIntoWarAsksForWarUnlessTreatiesHold) {
    struct Case {
        uint8_t nonAggression, assistance, concerted;
        bool warPossible;
    };
    // Weights 0, 1, 3 and 4 avert a war now and then; 5 always.
    const Case cases[] = {{0, 0, 0, true}, {1, 0, 0, true}, {0, 1, 0, true}, {1, 1, 0, true}, {0, 1, 1, false}};
    for (const Case& c : cases) {
        NationWorld w;
        GameState& s = w.s;
        const int n = 9, P = 47;
        s.TreatyNonAggression[n][1] = c.nonAggression;
        s.TreatyAssistance[n][1] = c.assistance;
        s.TreatyConcertedAttack[n][1] = c.concerted;
        int wars = 0, peaces = 0;
        for (int year = 0; year < 2000; ++year) {
            s.DiplomacyMatrix[n][P] = s.DiplomacyMatrix[P][n] = relation::kCritical;
            // The pending flags are cleared each year, so a raised flag reflects only this year's
            // call.
            s.WarPending[n] = s.PeacePending[n] = 0;
            ComputerRelationDrift(w.sim, n);
            const int v = s.DiplomacyMatrix[n][P];
            // Both draws come every year: a war asked for may be followed
            // by an improvement back to 4, which asks for peace as well.
            if (s.WarPending[n] == 1) {
                ++wars;
                ASSERT_TRUE(v == relation::kWar || (v == relation::kCritical && s.PeacePending[n] == 1));
            } else {
                ASSERT_LE(v, relation::kCritical);
                ASSERT_EQ(s.PeacePending[n], 0) << "improving from 4 to 3 is no peace";
            }
            if (v == relation::kWar) {
                // A change to war is written to both directions of the matrix.
                EXPECT_EQ(s.DiplomacyMatrix[P][n], relation::kWar);
            }

            // From 5 back to 4 is peace; from 6 to 5 is not.
            s.DiplomacyMatrix[n][P] = s.DiplomacyMatrix[P][n] = relation::kContinuousWar;
            s.PeacePending[n] = 0;
            ComputerRelationDrift(w.sim, n);
            ASSERT_EQ(s.PeacePending[n], 0);
            s.DiplomacyMatrix[n][P] = s.DiplomacyMatrix[P][n] = relation::kWar;
            ComputerRelationDrift(w.sim, n);
            // Adding up the peace requests shows that, with every treaty mix, the step from war
            // back to critical asks for peace at least once.
            peaces += s.PeacePending[n];
        }
        EXPECT_EQ(wars > 0, c.warPossible) << int(c.nonAggression) << int(c.assistance);
        EXPECT_GT(peaces, 0);
    }
}

// If nation n stays the player's ally, its relations with third nations are pulled toward the
// player's side, in both directions. It moves from 0 to kFriendly toward the player's enemy 20,
// and from 8 to kCritical toward the player's friend 21.
TEST(ComputerRelationDrift, AnAllyTakesThePlayersSide) {
    NationWorld w;
    GameState& s = w.s;
    const int n = 9, P = 47;
    int checked = 0;
    for (int year = 0; year < 400; ++year) {
        s.DiplomacyMatrix[n][P] = s.DiplomacyMatrix[P][n] = relation::kAlly;
        w.war(P, 20, relation::kWar);      // the player's enemy
        s.DiplomacyMatrix[n][20] = s.DiplomacyMatrix[20][n] = 0;
        w.war(P, 21, relation::kAlly);     // the player's friend
        s.DiplomacyMatrix[n][21] = s.DiplomacyMatrix[21][n] = 8;
        s.DiplomacyMatrix[P][22] = relation::kWar;  // an enemy n already dislikes
        s.DiplomacyMatrix[n][22] = s.DiplomacyMatrix[22][n] = 3;
        ComputerRelationDrift(w.sim, n);
        // The drift may also move n's attitude toward the player, so only the years it stays
        // allied are checked. More than 300 of 400 years must qualify.
        if (s.DiplomacyMatrix[n][P] != relation::kAlly) continue;
        ++checked;
        EXPECT_EQ(s.DiplomacyMatrix[n][20], relation::kFriendly);
        EXPECT_EQ(s.DiplomacyMatrix[20][n], relation::kFriendly);
        EXPECT_EQ(s.DiplomacyMatrix[n][21], relation::kCritical);
        EXPECT_EQ(s.DiplomacyMatrix[21][n], relation::kCritical);
        EXPECT_EQ(s.DiplomacyMatrix[n][22], 3);
    }
    EXPECT_GT(checked, 300);
}

// Only network mode 3 posts anything, with code 732 when the local player is 1 (the host) and 750
// when it is 2. Mode 0 posts nothing.
TEST(ComputerRelationDrift, ANetworkGamePostsTheNationsRelationsEveryStep) {
    struct Case {
        uint8_t mode, player;
        int16_t code;
    };
    const Case cases[] = {{0, 1, 0}, {3, 1, 732}, {3, 2, 750}};
    for (const Case& c : cases) {
        NationWorld w;
        w.s.MultiplayerMode = c.mode;
        w.s.LocalPlayer = c.player;
        w.s.HostFlag = c.player == 1 && c.mode != 0 ? 1 : 0;
        ComputerRelationDrift(w.sim, 12);
        const auto sent = PostedPayloads<msg::Relations>(w.s, static_cast<uint16_t>(c.code));
        ASSERT_EQ(sent.size(), c.code != 0 ? 1u : 0u) << c.code;
        if (c.code == 0) continue;
        EXPECT_EQ(sent[0].Nation, 12);
        // The payload holds every nation's attitude toward nation 12, in slots 1 to kNationCount.
        for (int i = 1; i <= kNationCount; ++i) EXPECT_EQ(sent[0].Relation[i], w.s.DiplomacyMatrix[i][12]) << i;
    }
}

// The upkeep charged is the troop cost divided by 10, with the remainder dropped. Here 10 light
// infantry at 2 each plus 5 archers at 2 each cost 30, so 3 gold is taken.
TEST(ComputerUpkeep, TroopsCostGoldAndMakeThePowerFigures) {
    NationWorld w;
    GameState& s = w.s;
    s.TroopsLightInfantry[5] = 10;
    s.TroopsArchers[5] = 5;
    s.NationGold[5] = 100;
    s.NationArmyMotivation[5] = s.NationArmyExperience[5] = s.NationArmyGuidance[5] = 2000;
    ComputerUpkeepAndPower(w.sim, 5);
    EXPECT_EQ(s.NationGold[5], 97) << "(20 + 10) div 10";
    // Strength is the head count: 10 plus 5.
    EXPECT_EQ(s.NationStrength[5], 15);
    // With factors of 2 and these few troops, both expected powers come out as 0 after integer
    // division: 400 / 1000 for field power and 320 / 1000 for siege power.
    EXPECT_EQ(s.NationFieldPower[5], 2 * (40 + 10) * 2 * 2 / 1000);
    EXPECT_EQ(s.NationSiegePower[5], 2 * (20 + 20) * 2 * 2 / 1000);

    s.TroopsLightInfantry[5] = 9;
    s.TroopsArchers[5] = 0;
    ComputerUpkeepAndPower(w.sim, 5);
    // 9 light infantry cost 18, and 18 / 10 is 1, so the gold drops from 97 to 96.
    EXPECT_EQ(s.NationGold[5], 96) << "the remainder is dropped";

    // Nation 2's devices and ships besiege and sail harder; motivation
    // below 1000 leaves no power at all.
    s.TroopsCatapults[2] = 2;
    s.TroopsSailingShips[2] = 1;
    s.TroopsGalleys[2] = 1;
    s.NationArmyMotivation[2] = s.NationArmyExperience[2] = s.NationArmyGuidance[2] = 10000;
    s.NationGold[2] = 10000;
    ComputerUpkeepAndPower(w.sim, 2);
    EXPECT_EQ(s.NationGold[2], 10000 - 300 - 200);
    EXPECT_EQ(s.NationShips[2], 2);
    EXPECT_EQ(s.NationDevices[2], 2);
    // At 10000 for motivation, experience and guidance, siege power is 22500 and naval power is
    // 10500.
    EXPECT_EQ(s.NationSiegePower[2], 10 * (12000 + 3500 + 7000) * 10 * 10 / 1000);
    EXPECT_EQ(s.NationNavalPower[2], 10 * (10 * (3500 + 7000)) * 10 / 1000);
    s.NationArmyMotivation[2] = 999;
    ComputerUpkeepAndPower(w.sim, 2);
    EXPECT_EQ(s.NationFieldPower[2], 0);
    EXPECT_EQ(s.NationSiegePower[2], 0);
    EXPECT_EQ(s.NationNavalPower[2], 0);
}

// Each zone tile owned by fortress nation n pays according to the owner of the region it lies in.
// A computer region loses by its own tax rate, 44 × 11 / 115 = 4, and cuts its infrastructure
// budget by 44 × 2 / 50 = 1.
TEST(FortressZones, ForeignRegionsUnderAZonePayTheFortress) {
    NationWorld w;
    GameState& s = w.s;
    const int n = 4;
    w.region(10, n, 20, 20);   // own region
    w.region(11, 30, 40, 40);  // a computer nation's region
    w.region(12, 47, 60, 60);  // the local player's region
    s.NationTaxRate[n] = 23;
    s.NationTaxRate[30] = 11;
    s.NationInfraFactor[n] = 2;
    s.TaxRate = 50;
    auto zone = [&](int x, int y, int production) {
        s.FortZoneLayer(x, y) = 1;
        s.OwnerLayer(x, y) = static_cast<uint8_t>(n);
        s.ProductionLayer(x, y) = static_cast<uint16_t>(production);
    };
    zone(20, 20, 200);  // own region: nothing
    zone(40, 40, 300);  // counts as 44
    zone(60, 60, 200);
    s.NationGold[n] = s.NationGold[30] = s.NationGold[47] = 1000;
    FortressZoneIncome(w.sim, n);
    EXPECT_EQ(s.NationGold[30], 1000 - 44 * 11 / 115);
    EXPECT_EQ(s.NationInfraBudget[30], -(44 * 2 / 50));
    EXPECT_EQ(s.NationGold[47], 1000) << "the player's loss is booked, not paid here";
    // The player's tile is booked as 50 × 200 / 100 = 100, using the global tax rate.
    EXPECT_EQ(s.BorderFortressLosses, 50 * 200 / 100);
    // The fortress gains at its own rate from both foreign tiles: 44 × 23 / 115 = 8 and 200 × 23 /
    // 115 = 40, for 1048 in all. Its infrastructure budget gains 1 + 8 = 9.
    EXPECT_EQ(s.NationGold[n], 1000 + 44 * 23 / 115 + 200 * 23 / 115);
    EXPECT_EQ(s.NationInfraBudget[n], 44 * 2 / 50 + 200 * 2 / 50);
}

// Only gold below -10,000,000 is reset to 0. Exactly -10,000,000, smaller debts and positive
// balances stay as they are.
TEST(DebtFloor, AHopelessDebtIsWrittenOff) {
    const std::pair<int32_t, int32_t> cases[] = {
        {-10'000'001, 0}, {-10'000'000, -10'000'000}, {-9'999'999, -9'999'999}, {5, 5}};
    for (auto [before, after] : cases) {
        NationWorld w;
        w.s.NationGold[3] = before;
        ApplyDebtFloor(w.sim, 3);
        EXPECT_EQ(w.s.NationGold[3], after);
    }
}

// A joined machine computes its own player's scores and drift and the
// fortress zones; the host's decisions (income, recruitment, orders,
// upkeep) do not run there.
TEST(ComputerNationYear, AJoinedMachineRunsOnlyItsOwnPhases) {
    for (uint8_t player : {1, 2}) {
        NationWorld w;
        GameState& s = w.s;
        s.LocalPlayer = player;
        w.region(5, 8, 50, 50);
        s.RegionInhabitants[5] = 40000;
        s.RegionProsperity[5] = 10000;
        s.NationSubjects[8] = 40000;
        s.NationGold[8] = 1000;
        // The relation is set to a nonzero value so that seeing it at 0 afterwards shows the
        // scores ran.
        s.NationRelation[8][player] = 10;
        s.CreditRisk = 100;
        // ComputerNationYear takes no nation argument, so the nation whose year runs comes from
        // TurnNation.
        s.TurnNation = 8;
        ComputerNationYear(w.sim);
        // The nation starts with 1000 gold and has 40000 paying inhabitants, so a rise shows that
        // income ran. Income runs only when the local player is 1.
        EXPECT_EQ(s.NationGold[8] > 1000, player == 1) << "income on player 1's machine only";
        EXPECT_EQ(s.NationRelation[8][player], 0) << "scores on every machine, for its own player";
    }
}
