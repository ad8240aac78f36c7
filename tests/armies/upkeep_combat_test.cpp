// The month's wear of every army, and its battles and sieges with the
// draws they need forced by the choice of seed.
#include "tests/armies/month_fixture.h"
#include "tests/support/posted.h"

#include "armies/fort_zones.h"

using namespace kalvor;
using kalvor::testing::MonthFixture;

namespace {

// Slot 10 stands on tile (20,20), whose region is set to 4 while its home region is 5, so the army
// starts away from home; the 100000 inhabitants of region 5 give the famine cases something to
// take from.
struct Upkeep : MonthFixture {
    void SetUp() override {
        army(10, 20, 20, 3);
        st.RegionLayer(20, 20) = 4;
        st.ArmyHomeRegion[10] = 5;
        st.RegionInhabitants[5] = 100000;
    }
};

// Two passes. In the first, exhaustion 7 falls to 0, the rest count becomes 1 and the army is not
// at home, because its tile's region is 4 and its home is 5. In the second, step direction 3 is
// set: exhaustion 15 falls by 10 to 5, the rest count goes back to 0, and with the tile now in
// region 5 the at-home flag is 1.
TEST_F(Upkeep, RecoveryRestAndHome) {
    st.ArmyExhaustion[10] = 7;
    MonthlyArmyUpkeep(sim, 10);
    EXPECT_EQ(st.ArmyExhaustion[10], 0);
    EXPECT_EQ(st.ArmyRestCount[10], 1);
    EXPECT_EQ(st.ArmyAtHome[10], 0);
    st.ArmyExhaustion[10] = 15;
    st.ArmyStepDirection[10] = 3;
    st.RegionLayer(20, 20) = 5;
    MonthlyArmyUpkeep(sim, 10);
    EXPECT_EQ(st.ArmyExhaustion[10], 5);
    EXPECT_EQ(st.ArmyRestCount[10], 0);
    EXPECT_EQ(st.ArmyAtHome[10], 1);
}

// Each case lays the army out afresh, so one case's losses never carry into the next. Supply -3
// gives exhaustion 11 and size 999. Supply -15 gives 20 and 990. Only supply -21 (exhaustion 45,
// size 966) also takes 9 inhabitants from home region 5.
TEST_F(Upkeep, FamineOfALandArmyByShortage) {
    struct Case {
        int supply, exhaustion, size, inhabitantsLost;
    };
    for (const Case c : {Case{-3, 11, 999, 0}, Case{-15, 20, 990, 0}, Case{-21, 45, 966, 9}}) {
        army(10, 20, 20, 3);
        st.ArmyHomeRegion[10] = 5;
        st.RegionInhabitants[5] = 100000;
        st.ArmySupply[10] = c.supply;
        MonthlyArmyUpkeep(sim, 10);
        EXPECT_EQ(st.ArmyExhaustion[10], c.exhaustion) << c.supply;
        EXPECT_EQ(st.ArmySize[10], c.size) << c.supply;
        EXPECT_EQ(st.RegionInhabitants[5], 100000 - c.inhabitantsLost) << c.supply;
    }
}

// Supply is forced to -100 each month and exhaustion to 0, so wear never disbands the fleet; after
// 20 months it still holds all 40 galleys.
TEST_F(Upkeep, AFleetDeepInFamineNeverLosesAShipByTheDraw) {
    army(10, 20, 20, 3, troop::kGalleys, 40);
    for (int month = 0; month < 20; ++month) {
        st.ArmySupply[10] = -100;
        st.ArmyExhaustion[10] = 0;
        MonthlyArmyUpkeep(sim, 10);
    }
    EXPECT_EQ(st.ArmySize[10], 40);
}

// Three armies, each checked by its ArmyPosX. Slot 10 is left with 99 men and slot 11 is worn out
// at exhaustion 145 with supply -1000; both are removed. Slot 12, one catapult, stays.
TEST_F(Upkeep, WornOutOrTooSmallArmiesAreDisbanded) {
    st.ArmySize[10] = 100;
    // 99 men left is also the "too few men" case in the Outcome table.
    st.ArmySupply[10] = -1;  // loses one man
    MonthlyArmyUpkeep(sim, 10);
    EXPECT_EQ(st.ArmyPosX[10], 0);

    army(11, 20, 20, 3);
    st.ArmyExhaustion[11] = 145;
    st.ArmySupply[11] = -1000;
    MonthlyArmyUpkeep(sim, 11);
    EXPECT_EQ(st.ArmyPosX[11], 0);

    army(12, 20, 20, 3, troop::kCatapults, 1);
    MonthlyArmyUpkeep(sim, 12);
    EXPECT_NE(st.ArmyPosX[12], 0) << "one catapult is still an army";
}

// Exhaustion 200 both wears the army out and empties it, two ways to remove it in one month. The
// host (mode 3, host flag set) still posts exactly one ArmyRemoved under 779, with reason 3.
TEST_F(Upkeep, AnArmyRemovedTwiceInOneMonthIsQueuedOnce) {
    st.MultiplayerMode = 3;
    st.HostFlag = 1;
    st.ArmyExhaustion[10] = 200;  // worn out, and its size is then 0 as well
    MonthlyArmyUpkeep(sim, 10);
    EXPECT_EQ(st.ArmyPosX[10], 0);
    const auto removed = PostedPayloads<msg::ArmyRemoved>(st, 779);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].Army, 10);
    EXPECT_EQ(removed[0].Reason, 3);
}

// Slot 260 belongs to nation 47 and takes SiegePowerCatapults[1], 4500. Slot 10, nation 3's, keeps
// its own 77.
TEST_F(Upkeep, PlayersArmiesTakeTheirNationsSiegeValue) {
    army(260, 20, 20, 47, troop::kCatapults, 5);
    st.SiegePowerCatapults[1] = 4500;
    st.ArmySiegePower[10] = 77;
    MonthlyArmyUpkeep(sim, 260);
    MonthlyArmyUpkeep(sim, 10);
    EXPECT_EQ(st.ArmySiegePower[260], 4500);
    EXPECT_EQ(st.ArmySiegePower[10], 77);
}

// ---- Battles ------------------------------------------------------------------

struct Battle : MonthFixture {
    // The player's strong army in slot 256 against a weak one of nation 3.
    void SetUp() override {
        // A field power of 100 against 1 on neighbouring tiles (30,30) and (31,30), with contact
        // set up by contactArmy, settles who wins once the battle is fought.
        army(256, 30, 30, 47, troop::kHeavyInfantry, 30000);
        st.ArmyFieldPower[256] = 100;
        army(10, 31, 30, 3, troop::kLightInfantry, 200);
        st.ArmyFieldPower[10] = 1;
        st.ArmyHomeRegion[10] = 6;
        contactArmy(256, 10);
    }
};

// seedWhere is given a predicate on the first Random(3). When that draw is not 1 there is no
// battle, and both sizes stay at 200 and 30000.
TEST_F(Battle, OnlyAMonthWithTheRightDrawFights) {
    seedWhere([](Sim& s) { return s.Random(3) != 1; });
    ResolveArmyCombat(sim, 256);
    EXPECT_EQ(st.ArmySize[10], 200);
    EXPECT_EQ(st.ArmySize[256], 30000);
}

// With the gate at 2 the win is heard as {2,11}, and the gate then drops to 0. The winner loses
// fewer than 1000 men and gains at least 40 exhaustion. The loser's PosX and size both become 0.
TEST_F(Battle, TheWeakSideIsDestroyedAndTheWinnerHearsItsVictory) {
    st.SoundGate = 2;
    seedWhere([](Sim& s) { return s.Random(3) == 1; });
    ResolveArmyCombat(sim, 256);
    EXPECT_EQ(st.ArmyPosX[10], 0);
    EXPECT_EQ(st.ArmySize[10], 0);
    EXPECT_GT(st.ArmySize[256], 29000);
    EXPECT_GE(st.ArmyExhaustion[256], 40);
    EXPECT_GT(st.LossBalance, 0) << "the enemy's losses count for the player";
    EXPECT_EQ(st.ArmyBattleSound[256], 0);
    EXPECT_EQ(sounds(), (std::vector<std::pair<int, int>>{{2, 11}}));  // won against foot
    EXPECT_EQ(st.SoundGate, 0);
}

// With the gate at 1 no sound is queued, but ArmyBattleSound is still cleared to 0.
TEST_F(Battle, WithTheGateShutTheStateMovesOnSilently) {
    st.SoundGate = 1;
    seedWhere([](Sim& s) { return s.Random(3) == 1; });
    ResolveArmyCombat(sim, 256);
    EXPECT_EQ(st.ArmyBattleSound[256], 0);
    EXPECT_TRUE(sounds().empty());
}

// The draw would fight, but a retreating opponent keeps all 200 men.
TEST_F(Battle, ARetreatingOpponentGivesNoBattle) {
    st.ArmyRetreating[10] = 1;
    seedWhere([](Sim& s) { return s.Random(3) == 1; });
    ResolveArmyCombat(sim, 256);
    EXPECT_EQ(st.ArmySize[10], 200);
}

struct Outcome : MonthFixture {};

// Worked numbers. At exhaustion 130 with 400 of 1000 left, the army is routed: 7/10 of 400 is 280
// volunteers home, plus half of 400 (200), 480 in all. With 600 left at exhaustion 100 or 130 it
// retreats and keeps 600*7/10 = 420. With 99 left it is removed and 99/2 = 49 go home.
TEST_F(Outcome, RoutRetreatAndRemovalByExhaustionAndLosses) {
    struct Case {
        int exhaustion, before, after, kind;
        bool removed, retreating;
        int sizeAfter, volunteers;
    };
    const Case cases[] = {
        {130, 1000, 400, troop::kLightInfantry, true, false, 0, 280 + 200},  // routed: 7/10 home, then half
        {100, 1000, 600, troop::kLightInfantry, false, true, 420, 0},        // retreat keeps (2 + 5) / 10
        {130, 1000, 600, troop::kLightInfantry, false, true, 420, 0},        // the army retreats up to 149
        {40, 1000, 600, troop::kLightInfantry, false, false, 600, 0},
        {0, 1000, 99, troop::kLightInfantry, true, false, 0, 49},            // too few men
        {0, 10, 1, troop::kGalleys, false, false, 1, 0},                     // one ship fights on
    };
    for (const Case& c : cases) {
        army(20, 50, 50, 3, c.kind, c.after);
        st.ArmyHomeRegion[20] = 8;
        st.RegionVolunteers[8] = 0;
        st.ArmyExhaustion[20] = static_cast<uint8_t>(c.exhaustion);
        ResolveArmyBattle(st, 20, 0, c.before, 0);
        EXPECT_EQ(st.ArmyPosX[20] == 0, c.removed) << c.exhaustion << " " << c.after;
        EXPECT_EQ(st.ArmyRetreating[20] == 1, c.retreating) << c.exhaustion << " " << c.after;
        EXPECT_EQ(st.ArmySize[20], c.sizeAfter) << c.exhaustion << " " << c.after;
        EXPECT_EQ(st.RegionVolunteers[8], c.volunteers) << c.exhaustion << " " << c.after;
        // The flag is cleared after each case, so a retreating case cannot carry its flag into the
        // next one's check.
        st.ArmyRetreating[20] = 0;
    }
}

// Unlike the attacker, the opponent at exhaustion 130 with 600 men neither retreats nor is routed;
// it retreats only at 100. When routed, 280 of 400 go home with no extra half. At exhaustion 150,
// or with 99 men, nothing reaches region 8.
TEST_F(Outcome, TheOpponentRetreatsOnlyBelowExhaustion120AndGoesHomeEmpty) {
    struct Case {
        int exhaustion, after;
        bool removed, retreating;
        int sizeAfter, volunteers;
    };
    const Case cases[] = {
        {130, 600, false, false, 600, 0},   // the attacker would retreat here
        {100, 600, false, true, 420, 0},
        {130, 400, true, false, 0, 280},    // routed: 7/10 home, nothing more
        {150, 900, true, false, 0, 0},
        {0, 99, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Slot 1, nation 9's, at (50,51), is the side passed as the winner to ResolveOpponent.
        army(1, 50, 51, 9);
        army(20, 50, 50, 3, troop::kLightInfantry, c.after);
        st.ArmyHomeRegion[20] = 8;
        st.RegionVolunteers[8] = 0;
        st.ArmyExhaustion[20] = static_cast<uint8_t>(c.exhaustion);
        ResolveOpponent(st, 1, 20, 1000);
        EXPECT_EQ(st.ArmyPosX[20] == 0, c.removed) << c.exhaustion << " " << c.after;
        EXPECT_EQ(st.ArmyRetreating[20] == 1, c.retreating) << c.exhaustion << " " << c.after;
        EXPECT_EQ(st.ArmySize[20], c.sizeAfter) << c.exhaustion << " " << c.after;
        EXPECT_EQ(st.RegionVolunteers[8], c.volunteers) << c.exhaustion << " " << c.after;
    }
}

// ---- Sieges ---------------------------------------------------------------------

struct Siege : MonthFixture {
    // Nation 3 holds regions 1 to 5. Region 5's capital at (20,20) has 100 garrison and wall 7.
    // Army 256 of nation 47 is beside it at (21,20), and army 11 of nation 9 also touches the
    // capital, so the test can check that every contact ends.
    void SetUp() override {
        for (int r = 1; r <= 5; ++r) st.RegionOwner[r] = 3;
        st.NationProvinces[3] = 0;  // stale: a recount must not wrap it
        st.CapitalX[5] = 20;
        st.CapitalY[5] = 20;
        st.RegionGarrison[5] = 100;
        st.RegionWall[5] = 7;
        st.RegionProsperity[5] = 10000;
        st.RegionInhabitants[5] = 500000;
        army(256, 21, 20, 47, troop::kHeavyInfantry, 30000);
        st.ArmySiegePower[256] = 200;
        st.ArmyExperience[256] = 60000;
        st.ArmyContactKind[256] = contact::kCapital;
        st.ArmyContactRegion[256] = 5;
        army(11, 19, 20, 9);
        st.ArmyContactKind[11] = contact::kCapital;
        st.ArmyContactRegion[11] = 5;
    }
};

// Taking the capital empties the garrison, gives region 5 to 47, lowers its prosperity, clears
// both armies' contacts and plays {2,15}.
TEST_F(Siege, AStrongArmyTakesTheCapitalAndEndsEveryContactWithIt) {
    st.SoundGate = 2;
    ResolveArmyCombat(sim, 256);
    EXPECT_EQ(st.RegionGarrison[5], 0);
    EXPECT_EQ(st.RegionOwner[5], 47);
    // 4 is regions 1 to 4, recounted from ownership; the stale 0 is not decremented.
    EXPECT_EQ(st.NationProvinces[3], 4);
    EXPECT_EQ(st.NationProvinces[47], 1);
    EXPECT_EQ(st.ArmyContactKind[256], contact::kNone);
    EXPECT_EQ(st.ArmyContactKind[11], contact::kNone);
    EXPECT_LT(st.RegionProsperity[5], 10000);
    EXPECT_EQ(sounds(), (std::vector<std::pair<int, int>>{{2, 15}}));  // capital taken
}

// Each pass resets the region and the army. Unsacked, prosperity ends at 9500. Sacked, it ends at
// 9500*75/100 = 7125 or below.
TEST_F(Siege, AFallenCapitalIsSackedOneTimeInThree) {
    for (const bool sacked : {false, true}) {
        st.RegionOwner[5] = 3;
        st.RegionGarrison[5] = 100;
        st.RegionProsperity[5] = 10000;
        army(256, 21, 20, 47, troop::kHeavyInfantry, 30000);
        st.ArmySiegePower[256] = 200;
        st.ArmyExperience[256] = 60000;
        st.ArmyContactKind[256] = contact::kCapital;
        st.ArmyContactRegion[256] = 5;
        // The first two Random(3) draws are passed over; the third, 1 or not, chooses the sack.
        seedWhere([sacked](Sim& s) {
            s.Random(3);
            s.Random(3);
            return (s.Random(3) == 1) == sacked;
        });
        ResolveArmyCombat(sim, 256);
        ASSERT_EQ(st.RegionOwner[5], 47);
        if (sacked)
            EXPECT_LE(st.RegionProsperity[5], 9500 * 75 / 100);
        else
            EXPECT_EQ(st.RegionProsperity[5], 9500);
    }
}

// Supply -300 on 30000 men, a deficit of one hundredth of its size, already stops the attack;
// garrison and owner stay as they were.
TEST_F(Siege, AnArmyStarvingBeyondItsHundredthDoesNotAttack) {
    st.ArmySupply[256] = -300;
    ResolveArmyCombat(sim, 256);
    EXPECT_EQ(st.RegionGarrison[5], 100);
    EXPECT_EQ(st.RegionOwner[5], 3);
}

// The capital is made 47's with a garrison that holds, and army 256 is taken out of contact. Army
// 11, now nation 3's with 200 men, besieges it, setting RegionSiegeSound to 2 and queuing {1,24}.
TEST_F(Siege, TheLocalPlayersCapitalUnderSiegeIsReported) {
    st.RegionOwner[5] = 47;
    st.RegionGarrison[5] = 1000000;  // holds
    st.ArmyContactKind[256] = contact::kNone;
    st.ArmyOwner[11] = 3;
    st.ArmySize[11] = 200;
    st.SoundGate = 2;
    ResolveArmyCombat(sim, 11);
    EXPECT_EQ(st.RegionOwner[5], 47);
    EXPECT_EQ(st.RegionSiegeSound[5], 2);
    EXPECT_EQ(sounds(), (std::vector<std::pair<int, int>>{{1, 24}}));
}

// Castle tile (40,40) belongs to 47, with garrison 50 and a small fort zone. Army 12 of nation 3
// at (41,40) is in contact with it. Host mode makes the taking post messages.
struct FortSiege : MonthFixture {
    void SetUp() override {
        st.FortificationLayer(40, 40) = 1;  // a castle of the player's
        st.GarrisonLayer(40, 40) = 50;
        st.FortressDefenceLayer(40, 40) = 10;
        st.OwnerLayer(40, 40) = 47;
        st.RegionLayer(40, 40) = 7;
        st.RegionProsperity[7] = 10000;
        MarkFortZone(st, 40, 40, FortZone::Small);
        army(12, 41, 40, 3, troop::kHeavyInfantry, 30000);
        st.ArmySiegePower[12] = 50;
        st.ArmyContactKind[12] = contact::kFortifiedTile;
        st.ArmyContactX[12] = 40;
        st.ArmyContactY[12] = 40;
        st.MultiplayerMode = 3;
        st.HostFlag = 1;
    }
    // The third draw of the siege decides the damage.
    void damageDraw(bool damaged) {
        // Two Random(3) draws are passed over, and the predicate tests only the third.
        seedWhere([damaged](Sim& s) {
            s.Random(3);
            s.Random(3);
            return (s.Random(3) == 1) == damaged;
        });
    }
};

// Ruined: the fortification becomes 4 and the zone is cleared at (40,40) and (41,41). One
// TileTaken (780) and one FortChanged (781) naming value 4 are queued, the siege mark is cleared,
// and {2,6} plays.
TEST_F(FortSiege, ATakenCastleIsRuinedOneTimeInThree) {
    st.SoundGate = 2;
    damageDraw(true);
    ResolveArmyCombat(sim, 12);
    EXPECT_EQ(st.GarrisonLayer(40, 40), 0);
    EXPECT_EQ(st.OwnerLayer(40, 40), 3);
    EXPECT_EQ(st.FortificationLayer(40, 40), 4);
    EXPECT_EQ(st.FortZoneLayer(40, 40), 0);
    EXPECT_EQ(st.FortZoneLayer(41, 41), 0);
    EXPECT_EQ(st.ArmyContactKind[12], contact::kNone);
    const auto taken = PostedPayloads<msg::TileTaken>(st, 780);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].TileX, 40);
    EXPECT_EQ(taken[0].TileY, 40);
    EXPECT_EQ(taken[0].Army, 12);
    const auto fort = PostedPayloads<msg::FortChanged>(st, 781);
    ASSERT_EQ(fort.size(), 1u);
    EXPECT_EQ(fort[0].TileX, 40);
    EXPECT_EQ(fort[0].FortValue, 4);
    EXPECT_EQ(st.SiegeLayer(40, 40), 0);
    EXPECT_EQ(sounds(), (std::vector<std::pair<int, int>>{{2, 6}}));  // own castle destroyed
}

// Spared: the owner becomes 3 but the fortification stays 1 and its zone stays. No FortChanged is
// queued, yet the siege mark is still cleared.
TEST_F(FortSiege, OtherwiseTheCastleStandsUnderItsNewOwner) {
    damageDraw(false);
    ResolveArmyCombat(sim, 12);
    EXPECT_EQ(st.OwnerLayer(40, 40), 3);
    EXPECT_EQ(st.FortificationLayer(40, 40), 1);
    EXPECT_EQ(st.FortZoneLayer(40, 40), 1);
    EXPECT_TRUE(PostedPayloads<msg::FortChanged>(st, 781).empty()) << "no fortification change queued";
    EXPECT_EQ(st.SiegeLayer(40, 40), 0) << "the taken report went out (silently)";
}

}  // namespace
