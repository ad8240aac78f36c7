// The yearly turn's army stages: field power by the ground, field supply,
// people bonuses, alarms, condition, war damage, arrears and desertion.
#include "tests/armies/month_fixture.h"
#include "tests/support/posted.h"
#include "armies/army_stages.h"

using namespace kalvor;
using kalvor::testing::MonthFixture;

namespace {

// Table-driven check of FieldTableValue by kind, ground and owning nation; -1 is the expected
// value for kind 16 on mountains, kind 1 at sea and kind 7 on None.
TEST(FieldTable, ValuesByKindGroundAndNation) {
    struct Case {
        int kind;
        FieldTerrain ground;
        int owner, value;
    };
    const Case cases[] = {
        {1, FieldTerrain::Forest, 3, 4},     {1, FieldTerrain::Mountain, 14, 5}, {2, FieldTerrain::Meadow, 12, 7},
        {5, FieldTerrain::Meadow, 44, 10},   {9, FieldTerrain::Forest, 46, 88},  {12, FieldTerrain::Forest, 2, 72},
        {13, FieldTerrain::Sea, 2, 3500},    {14, FieldTerrain::Sea, 9, 4000},   {13, FieldTerrain::Hill, 9, 70},
        {15, FieldTerrain::Mountain, 1, 5},  {15, FieldTerrain::Forest, 13, 6},  {16, FieldTerrain::Mountain, 3, -1},
        {1, FieldTerrain::Sea, 3, -1},       {7, FieldTerrain::None, 3, -1},
    };
    // The streamed kind, ground and owner name the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(FieldTableValue(c.kind, c.ground, c.owner), c.value) << c.kind << " " << int(c.ground) << " " << c.owner;
    // FieldTerrainOf turns raw terrain codes into ground classes: 44, 100 and 150 land in Meadow,
    // Forest and Desert, and 205, a capital's code, gives None.
    EXPECT_EQ(FieldTerrainOf(44), FieldTerrain::Meadow);
    EXPECT_EQ(FieldTerrainOf(100), FieldTerrain::Forest);
    EXPECT_EQ(FieldTerrainOf(150), FieldTerrain::Desert);
    EXPECT_EQ(FieldTerrainOf(205), FieldTerrain::None);
}

// Stages adds nothing to MonthFixture; it only names the fixture of these tests.
struct Stages : MonthFixture {};

TEST_F(Stages, GroundTheTableMissesTakesTheReferenceValueNotTheArmyBefore) {
    // Slot 10 of nation 3 stands on tile (20, 20), and slot 11 on the tile east of it.
    army(10, 20, 20, 3, troop::kEliteInfantry);
    army(11, 21, 20, 3, troop::kMountainWarriors);
    st.TerrainCodeLayer(21, 20) = terrain::kMountain;
    UpdateArmyFieldPower(sim, 10);
    UpdateArmyFieldPower(sim, 11);
    // On the default ground the elite infantry gets 8, and the mountain warriors on their mountain
    // tile get 4.
    EXPECT_EQ(st.ArmyFieldPower[10], 8);
    EXPECT_EQ(st.ArmyFieldPower[11], 4);
    // Code 205 maps to None; the power expected afterwards is 8 again.
    st.TerrainCodeLayer(20, 20) = 205;  // a capital
    UpdateArmyFieldPower(sim, 10);
    EXPECT_EQ(st.ArmyFieldPower[10], 8);
}

TEST_F(Stages, PlayersArmiesUseTheirOwnValues) {
    army(256, 20, 20, 47, troop::kHeavyInfantry);
    // Slot 256 belongs to nation 47, the player; its value 9 replaces the reference 6, so the
    // mountain's 4 becomes 4 + 9 - 6 = 7.
    st.FieldPowerHeavyInfantry[1] = 9;  // reference 6
    st.TerrainCodeLayer(20, 20) = terrain::kMountain;
    UpdateArmyFieldPower(sim, 256);
    EXPECT_EQ(st.ArmyFieldPower[256], 4 + 9 - 6);
}

TEST_F(Stages, LivingOffHostileLand) {
    // 6200 light infantry, whose supply quota the comment gives as 100.
    army(10, 20, 20, 3, troop::kLightInfantry, 6200);  // quota 100
    st.ArmySupply[10] = 40;
    st.ArmyHomeRegion[10] = 2;
    st.RegionProsperity[2] = 1000;
    st.OwnerLayer(20, 20) = 9;
    st.RegionLayer(20, 20) = 1;
    st.RegionProsperity[1] = 10000;
    st.RegionInhabitants[1] = 500000;
    st.ProductionLayer(20, 20) = 10;
    // The seed is chosen so that the first Random(5) is not 1, which the comment ties to the army
    // not eating this step.
    seedWhere([](Sim& s) { return s.Random(5) != 1; });  // it does not eat this step
    ArmyFieldSupply(sim, 10);
    // Supply rises from 40 to 50 as the tile's 10 production is taken. Nation 9's region 1 loses
    // 100 prosperity and 25 inhabitants, and the army's home region 2 goes from 1000 to 1033.
    EXPECT_EQ(st.ArmySupply[10], 50);
    EXPECT_EQ(st.ProductionLayer(20, 20), 0);
    EXPECT_EQ(st.RegionProsperity[1], 9900);
    EXPECT_EQ(st.RegionInhabitants[1], 499975);
    EXPECT_EQ(st.RegionProsperity[2], 1033);
}

TEST_F(Stages, ACapitalFillsTheQuotaAndASurplusStaysOnTheTile) {
    army(10, 20, 20, 3, troop::kLightInfantry, 6200);
    st.ArmySupply[10] = -500;
    // Terrain code 210 is a capital tile: supply at -500 is lifted straight to the quota of 100.
    st.TerrainCodeLayer(20, 20) = 210;
    seedWhere([](Sim& s) { return s.Random(5) != 1; });
    ArmyFieldSupply(sim, 10);
    EXPECT_EQ(st.ArmySupply[10], 100);
    army(11, 30, 30, 3, troop::kLightInfantry, 6200);
    st.ArmySupply[11] = 90;
    // Supply 90 needs only 10 of the tile's 25 production, and the other 15 stay on the tile.
    st.ProductionLayer(30, 30) = 25;
    seedWhere([](Sim& s) { return s.Random(5) != 1; });
    ArmyFieldSupply(sim, 11);
    EXPECT_EQ(st.ArmySupply[11], 100);
    EXPECT_EQ(st.ProductionLayer(30, 30), 15);
}

TEST_F(Stages, ConditionDriftsTowardsAHundredWithinItsByte) {
    // Checked over 200 rounds. From 255 the condition never falls below 205, and from 0 it never
    // rises above 50.
    for (int i = 0; i < 200; ++i) {
        army(10, 20, 20, 3);
        st.ArmyCondition[10] = 255;
        ArmyConditionDrift(sim, 10);
        EXPECT_GE(st.ArmyCondition[10], 205);
        st.ArmyCondition[10] = 0;
        ArmyConditionDrift(sim, 10);
        EXPECT_LE(st.ArmyCondition[10], 50);
    }
}

TEST_F(Stages, ArrearsByTheDepthOfTheDebt) {
    st.NationSubjects[3] = 400000;
    // The army's size starts at 1000 and its motivation at 10000.
    st.NationStrength[3] = 3800;  // T1 = -20000, T2 = -40000
    struct Case {
        int gold, size, motivation;
    };
    // Gold of -25000 takes 5% of men and motivation, -50000 takes 20%, and -40000 and 0 leave both
    // unchanged.
    for (const Case c : {Case{-25000, 950, 9500}, Case{-40000, 1000, 10000}, Case{-50000, 800, 8000}, Case{0, 1000, 10000}}) {
        army(10, 20, 20, 3);
        st.NationGold[3] = c.gold;
        ArmyPayArrears(sim, 10);
        EXPECT_EQ(st.ArmySize[10], c.size) << c.gold;
        EXPECT_EQ(st.ArmyMotivation[10], c.motivation) << c.gold;
    }
    // A strength that makes the divisor 0 is no crash.
    st.NationStrength[3] = -200;
    // Only the absence of a crash is checked here; no value is compared.
    ArmyPayArrears(sim, 10);
}

TEST_F(Stages, LowMotivationDesertsWhateverTheTreasury) {
    // Motivation 1999, 149 and 0 each remove the army, seen as ArmyPosX 0, while 2000 keeps it.
    for (int m : {1999, 149, 0}) {
        army(10, 20, 20, 3);
        st.ArmyMotivation[10] = static_cast<uint16_t>(m);
        ArmyDesertion(sim, 10);
        EXPECT_EQ(st.ArmyPosX[10], 0) << m;
    }
    army(10, 20, 20, 3);
    st.ArmyMotivation[10] = 2000;
    ArmyDesertion(sim, 10);
    EXPECT_NE(st.ArmyPosX[10], 0);
}

TEST_F(Stages, AlarmSoundsOnceEveryFiftyOneSteps) {
    army(10, 20, 20, 3, troop::kArchers, 500);
    st.OwnerLayer(20, 20) = 47;
    st.BorderLayer(20, 20) = 1;
    st.ScoutingLayer(20, 20) = scouting::kWatched;
    // The army stands on nation 47's watched border tile. With the gate at 2, the first call
    // queues sound (1, 15).
    st.SoundGate = 2;
    BorderAlarms(sim, 10);
    EXPECT_EQ(sounds(), (std::vector<std::pair<int, int>>{{1, 15}}));
    // Fifty more calls, each with the gate reset, stay silent. The next call, without resetting
    // the gate, sounds again.
    for (int i = 0; i < 50; ++i) {
        st.SoundGate = 2;
        BorderAlarms(sim, 10);
    }
    EXPECT_TRUE(sounds().empty());
    BorderAlarms(sim, 10);
    EXPECT_EQ(sounds().size(), 1u);
    // Direct checks of AlarmSound for other argument sets.
    EXPECT_EQ(AlarmSound(5000, troop::kHeavyCavalry, 12), 11);
    EXPECT_EQ(AlarmSound(5000, troop::kSiegeTowers, 2), 5);
    EXPECT_EQ(AlarmSound(20000, troop::kArchers, 40), 16);
    EXPECT_EQ(AlarmSound(500, troop::kGalleys, 3), 14);
}

TEST_F(Stages, WarDamageWrecksOneLevelAStep) {
    army(10, 20, 20, 3);
    st.OwnerLayer(20, 20) = 47;
    st.RegionLayer(20, 20) = 1;
    st.RegionProsperity[1] = 10000;
    st.SettlementLayer(20, 20) = 3;
    st.AgrarianDepotLayer(20, 20) = 2;
    st.ProductionCapLayer(20, 20) = 100;
    st.RoadLayer(20, 20) = 1;
    // As network host (mode 3, flag 1), the tile change is posted as a TileInstallations message
    // under 738.
    st.MultiplayerMode = 3;
    st.HostFlag = 1;
    // One call lowers the settlement from 3 to 2 and the depot from 2 to 1, and clears the
    // production cap of 100.
    ArmyWarDamage(sim, 10);
    EXPECT_EQ(st.SettlementLayer(20, 20), 2);
    EXPECT_EQ(st.AgrarianDepotLayer(20, 20), 1);
    EXPECT_EQ(st.ProductionCapLayer(20, 20), 0);
    const auto tiles = PostedPayloads<msg::TileInstallations>(st, 738);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].TileX, 20);
    EXPECT_EQ(tiles[0].TileY, 20);
    EXPECT_EQ(tiles[0].AgrarianDepot, 1);
    // Three more calls bring both layers to 0, where they stay.
    for (int i = 0; i < 3; ++i) ArmyWarDamage(sim, 10);
    EXPECT_EQ(st.SettlementLayer(20, 20), 0);
    EXPECT_EQ(st.AgrarianDepotLayer(20, 20), 0);
    // Toward an arch-enemy, the settlement at 3 is left intact.
    st.DiplomacyMatrix[3][47] = relation::kArchEnemy;  // 13: alarms, but no damage
    st.SettlementLayer(20, 20) = 3;
    ArmyWarDamage(sim, 10);
    EXPECT_EQ(st.SettlementLayer(20, 20), 3);
}

TEST_F(Stages, PeopleBonusesFollowTheGround) {
    st.PlayerPeople[1] = 1;  // Raetians: motivation in Alemannia
    army(256, 20, 20, 47);
    st.ArmyMotivation[256] = 5005;
    st.RegionLayer(20, 20) = 32;
    // In region 32, motivation 5005 becomes 5500, and a second call leaves it at 5500, so the
    // bonus does not stack. Region 31 gives 5000.
    ApplyArmyPeopleBonuses(sim, 256);
    EXPECT_EQ(st.ArmyMotivation[256], 5500);
    ApplyArmyPeopleBonuses(sim, 256);
    EXPECT_EQ(st.ArmyMotivation[256], 5500);
    st.RegionLayer(20, 20) = 31;
    ApplyArmyPeopleBonuses(sim, 256);
    EXPECT_EQ(st.ArmyMotivation[256], 5000);
    st.ArmyMotivation[256] = 65000;  // the bonus holds at the field's top
    st.RegionLayer(20, 20) = 32;
    // From 65000 the bonus stops at 65535, the largest value the 16-bit field can hold.
    ApplyArmyPeopleBonuses(sim, 256);
    EXPECT_EQ(st.ArmyMotivation[256], 65535);

    st.PlayerPeople[1] = 14;  // Goths: always +1 for infantry
    army(257, 21, 20, 47, troop::kHeavyInfantry);
    UpdateArmyFieldPower(sim, 257);
    const int base = st.ArmyFieldPower[257];
    // The Goths' bonus adds 1 to the player's heavy infantry power just computed, while nation 3's
    // army keeps its 6.
    ApplyArmyPeopleBonuses(sim, 257);
    EXPECT_EQ(st.ArmyFieldPower[257], base + 1);
    army(10, 22, 20, 3, troop::kHeavyInfantry);  // not the player's
    st.ArmyFieldPower[10] = 6;
    ApplyArmyPeopleBonuses(sim, 10);
    EXPECT_EQ(st.ArmyFieldPower[10], 6);
}

}  // namespace
